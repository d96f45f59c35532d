#pragma once

#include <juce_core/juce_core.h>

// Reads the files a user or a host session names: regular files only. A device may never end
// (the whole of /dev/zero is no file to load into memory) and a pipe may never open, so anything
// else is refused at once with a line that says what it is.
class RegularFileReader final
{
public:
    RegularFileReader() = delete;

    // Presets, saved states and the settings file are a few kilobytes; anything far larger is
    // none of them and is not read into memory.
    static constexpr juce::int64 smallFileLimit = 1 << 20;

    // Ok when the file is a regular file (links followed); otherwise the failure names the file
    // and says what it is instead: missing, a folder, or something that is not a file.
    static juce::Result check(const juce::File& file);

    // The whole of a regular file of at most smallFileLimit bytes.
    static juce::Result readSmallFile(const juce::File& file, juce::MemoryBlock& bytes);
    // The same, as text (UTF-8 or UTF-16 with its byte-order mark): a preset document.
    static juce::Result readSmallText(const juce::File& file, juce::String& text);
};
