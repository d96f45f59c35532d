#pragma once

#include <juce_core/juce_core.h>

#include <vector>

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

    // A file and what it is to hold.
    struct Content
    {
        juce::File target;
        juce::MemoryBlock bytes;
    };

    // Several files as one: every temporary is written and read back before any of them replaces
    // its target, so that a failure on one leaves all the targets as they were. Devices and pipes,
    // which nothing can take back, are written after the temporaries and before the files are
    // replaced. Only a replacement refused after others were made (a fault none of the checks made
    // beforehand could foresee) can leave some files new and the rest old; the result says which.
    // A program that removes staged files on signals (StagedFiles) ends by a signal that comes
    // while the files are staged with none of them replaced, and by one that comes while they
    // are replaced once all of them are.
    static juce::Result writeAll(const std::vector<Content>& files);

    // The file a write to `target` replaces: the one a link names, through every link on the way;
    // for a file not made yet, its name in its folder with the folder's links resolved; the target
    // itself where its folder is not there. Two targets are written into one file when this gives
    // the same file for both.
    static juce::File fileWrittenFor(const juce::File& target);

    // What can be known before anything is written: that the target is no folder and its folder
    // exists (a file in a folder's place is named as such), and that the user may write an
    // existing target and replace it (not a file the system refuses them to write, nor another
    // user's file in a folder with the sticky bit, as /tmp). A device or a pipe passes.
    // writeBytes and writeAll check the same, in the same words.
    static juce::Result checkTarget(const juce::File& target);

    // Writes the bytes into the file and reads them back: true only when the file holds exactly
    // them. For callers that place their own temporary file.
    static bool writeAndReadBack(const juce::File& file, const juce::MemoryBlock& bytes);
};
