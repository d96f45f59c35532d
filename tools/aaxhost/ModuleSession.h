#pragma once

#include "EditorWindow.h"
#include "PluginInstance.h"
#include "StandInHost.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <memory>
#include <ostream>

// One plug-in instance reached only through the module, the way an AAX host reaches it: settings
// go in as host automation and chunks, audio through the process procedure in host-sized blocks.
class ModuleSession final
{
public:
    static constexpr int hostBlockSize = 512;

    explicit ModuleSession(aaxhost::StandInHost& host);
    ~ModuleSession();

    // Makes the instance for audio of this many channels at this rate; everything else needs it.
    juce::Result open(int channels, double sampleRate);

    // The plug-in's own state file (its framework chunk).
    juce::Result loadState(const juce::File& file);
    juce::Result saveState(const juce::File& file);
    // What saveState writes: the plug-in's own state as its framework chunk holds it.
    juce::Result takeState(juce::MemoryBlock& state) const;
    // By the parameter's name as the host shows it.
    juce::Result setParameter(const juce::String& name, float normalisedValue);
    // Every parameter's name as the host shows it, as setParameter takes it.
    juce::StringArray parameterNames() const;
    juce::String parameterText(const juce::String& name, float normalisedValue);
    // Every host parameter with its identifier, steps and default.
    void printParameters(std::ostream& out) const;

    // Runs the instance on silence as a host's engine runs before playback starts, so that
    // settings whose work the plug-in does on the host's main thread (an oversampling change
    // re-initialises the circuit from the plug-in's timer) are complete, and their fades over,
    // before the first sample that is rendered. The first part keeps the pace of real time so
    // that the plug-in's timers come due as they would in a host.
    static constexpr double pacedPreRollSeconds = 0.6;
    static constexpr double preRollSeconds = 1.2;
    juce::Result preRoll();

    // Processes the audio in host-sized blocks, idling between them as the host's main thread does.
    juce::Result render(juce::AudioBuffer<float>& audio, double sampleRate);

    // The window a host opens for the editor before the editor tells its size (the plug-in's
    // default size), and its title.
    static constexpr int defaultEditorWidth = 530;
    static constexpr int defaultEditorHeight = 650;
    static constexpr const char* editorWindowTitle = "Trivane Sky Biscuit";

    // Puts the editor into the window (no native view without a display) and has the window take
    // the editor's size, and follow every size it asks for afterwards, as a host's window does.
    juce::Result openEditor(EditorWindow& window, AAX_Point& size);

    // Opens the editor for the given time, in a window of its own when there is a display, and
    // closes it again; reports the view size and whether it was embedded.
    juce::Result showEditor(int milliseconds, std::ostream& out);

    // Processes count samples of loop, starting at position (which moves on and wraps round), in
    // host-sized blocks with the host's idle work after each; the output is not kept. The loop
    // must have the instance's channel count.
    juce::Result play(const juce::AudioBuffer<float>& loop, int& position, int count);

    // Sets the interface scale the plug-in keeps in its state (the editor opens at that scale),
    // as a host restores a session saved with the window at another size.
    juce::Result setInterfaceScale(float scale);

    // Sets the interface scale so that the editor opens this wide (within its limits). The editor
    // opens at its default width times the scale, and that default is the plug-in's own (a person
    // may have made another size the default); the host learns it by opening the editor once,
    // without a window, at scale 1.
    juce::Result setEditorWidth(int width);
    // The smallest interface scale the plug-in keeps; it opens at its default size below it.
    static constexpr double smallestKeptScale = 0.5;

    aaxhost::PluginInstance* instance() const noexcept { return mInstance.get(); }
    int channels() const noexcept { return mChannels; }
    double sampleRate() const noexcept { return mSampleRate; }

private:
    juce::String identifierOf(const juce::String& name);
    // The plug-in's own state back from what takeState gave.
    juce::Result giveState(const juce::MemoryBlock& state);
    juce::Result processBlock(const float* const* in, float* const* out, int count);

    aaxhost::StandInHost& mHost;
    std::unique_ptr<aaxhost::PluginInstance> mInstance;
    int mChannels = 0;
    double mSampleRate = 0.0;
};
