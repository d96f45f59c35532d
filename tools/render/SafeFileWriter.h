#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Writes a file so that it is either complete or not there: the content goes to a temporary
// file beside the target, which replaces the target only once it has been written in full.
class SafeFileWriter final
{
public:
    SafeFileWriter() = delete;

    // write fills the temporary file it is given and says whether that worked.
    static juce::Result write(const juce::File& target, const std::function<bool(const juce::File&)>& write);

    static juce::Result writeBytes(const juce::File& target, const juce::MemoryBlock& bytes);
};
