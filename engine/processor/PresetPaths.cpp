#include "PresetPaths.h"

#include "ProductIdentity.h"

juce::File getPresetFolder(bool nameAsIs)
{
    const juce::String name = ProductIdentity::productName;
    return ProductIdentity::presetsFolder.getChildFile(nameAsIs ? name : name.removeCharacters(" "));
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

    // Written beside the target and moved into place, so that a failed write never leaves a
    // half-written settings file that would then be kept for ever.
    juce::TemporaryFile temporary(settingsFile);

    if (xml->writeTo(temporary.getFile(), {}))
        temporary.overwriteTargetFileWithTemporary();
}
