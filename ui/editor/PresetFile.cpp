#include "PresetFile.h"

#include "PatchXml.h"
#include "RegularFileReader.h"
#include "SafeFileWriter.h"

namespace Velnor
{
std::unique_ptr<juce::XmlElement> PresetFile::read(const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (RegularFileReader::readSmallFile(file, bytes).failed())
        return nullptr;

    return PatchXml::parseDocument(
        juce::String::createStringFromData(bytes.getData(), static_cast<int>(bytes.getSize())));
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
