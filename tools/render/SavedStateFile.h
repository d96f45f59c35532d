#pragma once

#include <juce_core/juce_core.h>

// The words that refuse a file given as a saved session state (--state) which the plug-in did not
// take. A user who gave the wrong file, or a file that was cut short, hears which: the state's
// kind of file, cut short, or a file of another kind.
class SavedStateFile final
{
public:
    SavedStateFile() = delete;

    // Why the file `name` (quoted), holding these bytes, is not a `savedState` ("saved ... state",
    // without an article): empty; a saved state (the framework's wrapping of a document) that ends
    // before the length its header gives; a WAV file or another common audio file; a preset file;
    // another XML document. For anything else, that it is not one.
    static juce::String refusal(const juce::MemoryBlock& bytes, const juce::String& name,
                                const juce::String& savedState);
};
