#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::List
{
// The scan behind the preset list: a folder's subfolders become submenus (first, each built
// the same way), its preset files become items, both groups in natural, case-insensitive order
// of their names. Hidden entries and the temporaries a crashed save leaves behind are left out. Item ids
// count up from one across all levels in menu order, and the files are collected in that same order, so that
// item id k stands for files[k - 1].
class PresetFolder final
{
public:
    PresetFolder() = delete;

    // Adds the folder's entries to menu and returns a copy of it. counter holds the last id
    // given out and is shared by all levels. Folders reached again through a symbolic link
    // that leads back up the tree are left out, so a link cycle cannot recurse for ever.
    static juce::PopupMenu buildPresetMenu(juce::PopupMenu& menu, const juce::File& folder, int& counter,
                                           const juce::String& pattern, juce::Array<juce::File>& files,
                                           bool includeSubfolders);

    // Ascending by file name (with extension, without path): runs of digits compare by value
    // ("Fuzz 2" before "Fuzz 10") and case does not count.
    static void sortByName(juce::Array<juce::File>& entries);

private:
    static void addEntries(juce::PopupMenu& menu, const juce::File& folder, int& counter,
                           const juce::String& pattern, juce::Array<juce::File>& files,
                           bool includeSubfolders, juce::StringArray& openFolders);
};
} // namespace Velnor::List
