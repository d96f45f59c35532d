#pragma once

#include <juce_core/juce_core.h>

// Writes a file so that it is either complete or not there: the content goes to a temporary
// file beside the target, which replaces the target only once it has been written in full.
// A failure says which file, and the system's reason where the system gave one (a folder that
// may not be written, a full disk).
class SafeFileWriter final
{
public:
    SafeFileWriter() = delete;

    // The temporary file is read back before it replaces the target: the framework's file stream
    // does not notice a write cut short (a full disk or a file size limit taking only part of its
    // last block), and a file that lost its end must never pass for a saved one. A link is
    // written through, so the file it names is replaced and the link stays. A device or a pipe
    // (/dev/null, /dev/stdout into a pipe) is written in place instead, and fails when any write
    // or the close does.
    static juce::Result writeBytes(const juce::File& target, const juce::MemoryBlock& bytes);

    // Writes the bytes into the file and reads them back: true only when the file holds exactly
    // them. For callers that place their own temporary file.
    static bool writeAndReadBack(const juce::File& file, const juce::MemoryBlock& bytes);
};
