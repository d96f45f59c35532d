#include "PresetPaths.h"

#include "ProductIdentity.h"
#include "SafeFileWriter.h"

juce::File getPresetFolder(bool nameAsIs)
{
    const juce::String name = ProductIdentity::productName;
    return ProductIdentity::presetsFolder.getChildFile(nameAsIs ? name : name.removeCharacters(" "));
}

juce::File getPresetFile(const juce::String& path)
{
    return getPresetFolder(false).getChildFile(path);
}

juce::File getInitPresetFile(const juce::String& extension, bool nameAsIs)
{
    return getPresetFolder(nameAsIs).getChildFile("Init." + extension);
}

void createSettingsFileIfMissing(const juce::ValueTree& tree, juce::File& settingsFile)
{
    const auto name = ProductIdentity::productName + ProductIdentity::settingsSuffix;
    settingsFile = ProductIdentity::productAppDataFolder.getChildFile(name);

    if (settingsFile.existsAsFile())
        return;

    const auto xml = tree.createXml();

    if (xml == nullptr || !ProductIdentity::productAppDataFolder.createDirectory())
        return;

    // A write cut short (a full disk) must not leave a half-written settings file, which would
    // then be kept for ever since an existing file is never written again.
    juce::MemoryOutputStream text;
    xml->writeTo(text, {});
    SafeFileWriter::writeBytes(settingsFile, text.getMemoryBlock());
}
