#pragma once

#include <juce_core/juce_core.h>

#include <functional>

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

    // Writes the "copied" flag where the next editor reads it; answers whether it was written.
    using Record = std::function<bool(bool copied)>;

    // Where the installed factory presets are (the shared application-data folder, which
    // TSB_COMMON_DATA_DIR may move) and where the user's presets go.
    static Folders installedFolders();

    // Copies the presets unless alreadyCopied and answers the new "copied" state: true once the
    // first source has been copied. Only the files the destination lacks are copied: a file it
    // has is never replaced, whatever it holds. The user may have saved over a factory preset, and
    // the record of the first copy lives apart from the presets, in the settings file, which can
    // be deleted (to reset the window size), damaged, or missing on a new computer whose documents
    // folder was synced; the copy then runs again over a folder in use.
    //
    // A copy that runs again brings back the factory presets the user deleted, so it runs once
    // where that can be recorded: the flag is recorded as it happens, not when the editor closes
    // (a host that dies meanwhile would copy again). "Not copied" is recorded before the copy
    // starts, and when even that cannot be written nothing is copied, so an unwritable settings
    // folder never leads to copy after copy; later editors try again. "Copied" is recorded as
    // soon as the copy is made; a host that dies during the copy itself leaves "not copied", and
    // the next editor completes it.
    //
    // The fallback source is copied only when the first one is missing and the destination
    // does not exist yet, and does not count as copied, so later editors try the first source
    // again.
    static bool copy(bool alreadyCopied, const Folders& folders, const Record& record);
};
