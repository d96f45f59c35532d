#pragma once

#include "EditorLayout.h"

#include <juce_core/juce_core.h>

#include <memory>

// The editor's small settings file "TrivaneSkyBiscuit.setting" in Documents/Velnor/Settings: the
// window size new editors open with and whether the factory presets have been copied.
//
//   <velnorPluginProperty>
//     <PluginProperties defaultWidth="530" defaultHeight="650"/>
//     <PresetProperties v100Copied="true"/>
//   </velnorPluginProperty>
struct EditorSettings
{
    int baseWidth = EditorLayout::defaultWidth;
    int baseHeight = EditorLayout::defaultHeight;
    bool presetsCopied = false;

    bool operator==(const EditorSettings& other) const
    {
        return baseWidth == other.baseWidth && baseHeight == other.baseHeight &&
               presetsCopied == other.presetsCopied;
    }
};

class EditorSettingsFile final
{
public:
    EditorSettingsFile() = delete;

    // Documents/Velnor/Settings/TrivaneSkyBiscuit.setting.
    static juce::File defaultFile();

    // The settings a document holds: any root tag is accepted, the first child of each name is
    // read, and whatever is missing keeps its default. A size that is not a number reads as 0,
    // as the framework reads integers. A null document gives the defaults.
    static EditorSettings parse(const juce::XmlElement* document);
    static std::unique_ptr<juce::XmlElement> format(const EditorSettings& settings);

    // A missing or unreadable file gives the defaults.
    static EditorSettings read(const juce::File& file);
    // Writes beside the file and renames into place, so a crash or a full disk never leaves a
    // half-written file; the folders are made when missing. Answers whether it worked.
    static bool write(const juce::File& file, const EditorSettings& settings);
};
