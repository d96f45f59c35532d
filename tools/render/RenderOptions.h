#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// The command line of the render tool. Parsing checks the form of every argument (a value
// is a finite number from 0 to 1); whether a parameter name exists is for the plug-in to say,
// and checkNames compares the settings with the names it gives.
class RenderOptions final
{
public:
    juce::File inputFile;
    juce::File outputFile;
    juce::File presetFile;
    juce::File stateFile;
    juce::File saveStateFile;
    juce::File savePresetFile;
    // Normalised values by parameter name, in the order given; a later one wins.
    std::vector<std::pair<juce::String, float>> settings;
    bool help = false;

    // Without input, output or files to save, the tool renders its demo phrase.
    bool isDemo() const;

    // What the input is for: a render writes its result to --out, so --in needs --out and --out
    // needs --in. A front end that plays the input in a window (the stand-in host's editor) takes
    // --in alone and writes no audio: it refuses --out itself, with its own reason.
    enum class Input
    {
        rendered,
        played
    };

    // Relative paths are taken from the current working directory.
    static juce::Result parse(const juce::StringArray& arguments, RenderOptions& options,
                              Input input = Input::rendered);

    // Fails when an output (--out, --save-state, --save-preset) is the same file as an input
    // (--in, --state, --preset) or as another output, naming both options: the run would replace
    // what it reads, or keep only one of two files. The same file is the same one through links
    // (its device and inode), or, for one not made yet, the same place with the links in its
    // folder resolved. A session or a preset updated in place (--state s --save-state s, --preset
    // p --save-preset p) is what those pairs are for. A usage error, found before any file is read.
    juce::Result checkFilesApart() const;

    // Fails on the first setting whose name is not one of the known ones, listing those; a usage
    // error like a bad value, found before any file is read.
    juce::Result checkNames(const juce::StringArray& known) const;
    // The refusal of one name, in the words every front end uses.
    static juce::Result unknownParameter(const juce::String& name, const juce::StringArray& known);

    // The help text; moreOptions are the front end's own option lines.
    static juce::String usage(const juce::String& program, bool withPresets = true,
                              const juce::String& moreOptions = {});
};
