#include "PresetFile.h"

#include "PatchXml.h"
#include "SafeFileWriter.h"

namespace Velnor
{
std::unique_ptr<juce::XmlElement> PresetFile::read(const juce::File& file)
{
    if (!file.existsAsFile() || file.getSize() > maximumSize)
        return nullptr;

    juce::FileInputStream in(file);

    if (!in.openedOk())
        return nullptr;

    return PatchXml::parseDocument(in.readEntireStreamAsString());
}

juce::Result PresetFile::write(const juce::XmlElement& document, const juce::File& target)
{
    const auto name = "'" + target.getFullPathName() + "'";

    if (target.isDirectory())
        return juce::Result::fail(name + " is a folder");

    const auto folder = target.getParentDirectory();

    if (!folder.isDirectory() && folder.createDirectory().failed())
        return juce::Result::fail("the folder '" + folder.getFullPathName() + "' cannot be created");

    // Hidden, so that a temporary left behind by a crash never shows up among the presets.
    juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);

    juce::MemoryOutputStream text;
    document.writeTo(text, {});

    if (!SafeFileWriter::writeAndReadBack(temporary.getFile(), text.getMemoryBlock()))
        return juce::Result::fail(name + " cannot be written (is the folder writable, is the disk full?)");

    if (!temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail(name + " cannot be replaced");

    return juce::Result::ok();
}
} // namespace Velnor
