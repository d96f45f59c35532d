#include "SafeFileWriter.h"

juce::Result SafeFileWriter::writeBytes(const juce::File& target, const juce::MemoryBlock& bytes)
{
    const auto folder = target.getParentDirectory();

    if (target.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': it is a folder");

    if (!folder.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': folder '" +
                                  folder.getFullPathName() + "' does not exist");

    juce::TemporaryFile temporary(target);

    if (!writeAndReadBack(temporary.getFile(), bytes) || !temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail("could not write '" + target.getFullPathName() + "'");

    return juce::Result::ok();
}

bool SafeFileWriter::writeAndReadBack(const juce::File& file, const juce::MemoryBlock& bytes)
{
    {
        juce::FileOutputStream out(file);

        // The stream opens an existing file at its end: start it afresh, or the bytes would be
        // added to whatever the file held.
        if (!out.openedOk() || !out.setPosition(0) || out.truncate().failed())
            return false;

        if (bytes.getSize() > 0 && !out.write(bytes.getData(), bytes.getSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    juce::MemoryBlock written;
    // (The framework's comparison may not be given two empty blocks.)
    return file.loadFileAsData(written) && written.getSize() == bytes.getSize() &&
           (bytes.isEmpty() || written == bytes);
}
