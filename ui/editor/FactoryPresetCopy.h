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
    // first source has been copied. Files of the same name in the destination are replaced;
    // others are left alone.
    //
    // The copy replaces presets the user may change afterwards, so it must never run twice: the
    // flag is recorded as it happens, not when the editor closes (a host that dies meanwhile
    // would copy again over the user's edits). "Not copied" is recorded before the copy starts,
    // and when even that cannot be written nothing is copied, so an unwritable settings folder
    // never leads to copy after copy; later editors try again. "Copied" is recorded as soon as
    // the copy is made; a host that dies during the copy itself leaves "not copied", and the
    // next editor completes it before the user could have changed anything.
    //
    // The fallback source is copied only when the first one is missing and the destination
    // does not exist yet (so it can replace nothing), and does not count as copied, so later
    // editors try the first source again.
    static bool copy(bool alreadyCopied, const Folders& folders, const Record& record);
};
