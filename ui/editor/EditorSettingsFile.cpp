/*
 * Maps EditorSettings to and from a small XML tree. parse fills a default-built struct from the
 * plugin and preset children, and format builds the same tree back, so their output reads back to
 * equal settings. read and write go through the preset file reader and writer, so the settings
 * file is handled like a preset. read relies on parse taking a null document, which is what an
 * unreadable file yields.
 */
#include "EditorSettingsFile.h"

#include "PresetFile.h"
#include "ProductIdentity.h"

namespace
{
constexpr const char* rootTag = "velnorPluginProperty";
constexpr const char* pluginTag = "PluginProperties";
constexpr const char* presetTag = "PresetProperties";
constexpr const char* widthAttribute = "defaultWidth";
constexpr const char* heightAttribute = "defaultHeight";
constexpr const char* copiedAttribute = "v100Copied";
} // namespace

juce::File EditorSettingsFile::defaultFile()
{
    return ProductIdentity::settingsFolder.getChildFile(ProductIdentity::productName + ".setting");
}

EditorSettings EditorSettingsFile::parse(const juce::XmlElement* document)
{
    EditorSettings settings;
    if (document == nullptr)
        return settings;
    if (const auto* plugin = document->getChildByName(pluginTag))
    {
        // Each lookup passes the field's current value as its fallback, so an absent defaultWidth
        // stays 530 and an absent defaultHeight stays 650.
        settings.baseWidth = plugin->getIntAttribute(widthAttribute, settings.baseWidth);
        settings.baseHeight = plugin->getIntAttribute(heightAttribute, settings.baseHeight);
    }
    if (const auto* presets = document->getChildByName(presetTag))
        settings.presetsCopied = presets->getBoolAttribute(copiedAttribute, false);
    return settings;
}

std::unique_ptr<juce::XmlElement> EditorSettingsFile::format(const EditorSettings& settings)
{
    auto document = std::make_unique<juce::XmlElement>(rootTag);
    auto* plugin = document->createNewChildElement(pluginTag);
    plugin->setAttribute(widthAttribute, settings.baseWidth);
    plugin->setAttribute(heightAttribute, settings.baseHeight);
    // The flag is written as the words "true" or "false", which getBoolAttribute reads back to the
    // same value.
    document->createNewChildElement(presetTag)->setAttribute(copiedAttribute,
                                                             settings.presetsCopied ? "true" : "false");
    return document;
}

EditorSettings EditorSettingsFile::read(const juce::File& file)
{
    // Read like a preset: a damaged or hostile file (cut short, nested without end, huge) must
    // leave the editor at its defaults rather than take the host down with it.
    const auto document = Velnor::PresetFile::read(file);
    return parse(document.get());
}

bool EditorSettingsFile::write(const juce::File& file, const EditorSettings& settings)
{
    // The tree from format lives only until this call returns. Only whether the write succeeded is
    // passed on; the Result's error message is not kept.
    return Velnor::PresetFile::write(*format(settings), file).wasOk();
}
