#pragma once

#include <juce_core/juce_core.h>

// The first-run copy of the factory presets into the user's preset folder.
class FactoryPresetCopy final
{
public:
    FactoryPresetCopy() = delete;

    struct Folders
    {
        // The installed presets of this version, and of all versions as a fallback.
        juce::File firstSource;
        juce::File fallbackSource;
        // The user's preset folder.
        juce::File destination;
    };

    // Where the installed factory presets are (the shared application-data folder, which
    // TSB_COMMON_DATA_DIR may move) and where the user's presets go.
    static Folders installedFolders();

    // Copies the presets unless alreadyCopied and answers the new "copied" state: true once the
    // first source has been copied. The fallback source is copied only when the first one is
    // missing and the destination does not exist yet, and does not count as copied, so later
    // editors try the first source again. Files of the same name in the destination are
    // replaced; others are left alone.
    static bool copy(bool alreadyCopied, const Folders& folders);
};
