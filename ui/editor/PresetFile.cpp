#include "PresetFile.h"

#include "PatchXml.h"
#include "RegularFileReader.h"
#include "SafeFileWriter.h"

namespace Velnor
{
std::unique_ptr<juce::XmlElement> PresetFile::read(const juce::File& file)
{
    juce::String text;

    if (RegularFileReader::readSmallText(file, text).failed())
        return nullptr;

    return PatchXml::parseDocument(text);
}

juce::Result PresetFile::write(const juce::XmlElement& document, const juce::File& target)
{
    const auto name = "'" + target.getFullPathName() + "'";

    if (target.isDirectory())
        return juce::Result::fail(name + " is a folder");

    const auto folder = target.getParentDirectory();

    if (!folder.isDirectory() && folder.createDirectory().failed())
        return juce::Result::fail("the folder '" + folder.getFullPathName() + "' cannot be created");

    juce::MemoryOutputStream text;
    document.writeTo(text, {});

    // The writer's words name the file and give the system's reason (a folder that may not be
    // written, a full disk).
    return SafeFileWriter::writeBytes(target, text.getMemoryBlock());
}

juce::File PresetFile::temporaryFor(const juce::File& target)
{
    return juce::TemporaryFile(target, juce::TemporaryFile::useHiddenFile).getFile();
}

bool PresetFile::isTemporary(const juce::File& file)
{
    // The framework's form: "." + name + "_temp" + a random number in hexadecimal, then, when
    // that name was taken, a count (after an underscore when the name ends in a digit).
    const auto name = file.getFileNameWithoutExtension();
    const auto marker = name.lastIndexOf("_temp");

    if (!name.startsWithChar('.') || marker < 1)
        return false;

    const auto rest = name.substring(marker + 5);
    const auto random = rest.upToFirstOccurrenceOf("_", false, false);
    const auto count = rest.fromFirstOccurrenceOf("_", false, false);
    return random.isNotEmpty() && random.containsOnly("0123456789abcdef") &&
           (!rest.containsChar('_') || (count.isNotEmpty() && count.containsOnly("0123456789")));
}
} // namespace Velnor
