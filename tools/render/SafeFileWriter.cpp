/*
 * Writes a file through a juce::TemporaryFile beside the target, after checking that the target is
 * not a folder and that its folder exists. The caller's callback fills the temporary file, which
 * then replaces the target; if either step fails, one error names the target.
 */
#include "SafeFileWriter.h"

juce::Result SafeFileWriter::write(const juce::File& target,
                                   const std::function<bool(const juce::File&)>& write)
{
    const auto folder = target.getParentDirectory();

    // Both checks come before the temporary file is made, so a bad target is refused with a
    // specific reason.
    if (target.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': it is a folder");

    if (!folder.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': folder '" +
                                  folder.getFullPathName() + "' does not exist");

    juce::TemporaryFile temporary(target);

    // The target is replaced only if the callback succeeded; otherwise the temporary file is
    // discarded and the target is not replaced.
    if (!write(temporary.getFile()) || !temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail("could not write '" + target.getFullPathName() + "'");

    return juce::Result::ok();
}

juce::Result SafeFileWriter::writeBytes(const juce::File& target, const juce::MemoryBlock& bytes)
{
    return write(target, [&bytes](const juce::File& file)
                 { return file.replaceWithData(bytes.getData(), bytes.getSize()); });
}
