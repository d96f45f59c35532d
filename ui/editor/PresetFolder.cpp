/*
 * Builds a nested popup menu from a preset folder by recursing through addEntries. counter and
 * files are passed down through every level, so ids and files stay in step. openFolders holds the
 * resolved paths of the folders being expanded above the current one. At each level the subfolders
 * come first, then the files, each group sorted by sortByName.
 */
#include "PresetFolder.h"

#include "PresetFile.h"

#include <algorithm>
#include <filesystem>

namespace Velnor::List
{
namespace
{
juce::String canonicalPath(const juce::File& folder)
{
    std::error_code error;
    const auto path = std::filesystem::canonical(folder.getFullPathName().toStdString(), error);
    // When the path cannot be resolved (a missing folder, no access), the plain path is used
    // instead, and the cycle check then compares unresolved paths.
    return error ? folder.getFullPathName() : juce::String(path.string());
}

juce::Array<juce::File> sortedChildren(const juce::File& folder, int whatToLookFor,
                                       const juce::String& pattern)
{
    // Hidden entries are dropped from every scan. Links are followed, which is why addEntries
    // needs its own check against cycles.
    auto children = folder.findChildFiles(whatToLookFor | juce::File::ignoreHiddenFiles, false, pattern,
                                          juce::File::FollowSymlinks::yes);
    PresetFolder::sortByName(children);
    return children;
}
} // namespace

juce::PopupMenu PresetFolder::buildPresetMenu(juce::PopupMenu& menu, const juce::File& folder, int& counter,
                                              const juce::String& pattern, juce::Array<juce::File>& files,
                                              bool includeSubfolders)
{
    juce::StringArray openFolders;
    addEntries(menu, folder, counter, pattern, files, includeSubfolders, openFolders);
    return menu;
}

void PresetFolder::addEntries(juce::PopupMenu& menu, const juce::File& folder, int& counter,
                              const juce::String& pattern, juce::Array<juce::File>& files,
                              bool includeSubfolders, juce::StringArray& openFolders)
{
    const auto here = canonicalPath(folder);
    openFolders.add(here);

    if (includeSubfolders)
    {
        for (const auto& sub : sortedChildren(folder, juce::File::findDirectories, "*"))
        {
            // A subfolder whose resolved path is still open above is a link back up the tree, and
            // skipping it bounds the recursion. For example, a link Presets/Loop that points to
            // Presets resolves to the open root's path and is left out.
            if (openFolders.contains(canonicalPath(sub)))
                continue;

            juce::PopupMenu subMenu;
            addEntries(subMenu, folder.getChildFile(sub.getFileName()), counter, pattern, files, true,
                       openFolders);
            menu.addSubMenu(sub.getFileName(), subMenu, true);
        }
    }

    for (const auto& preset : sortedChildren(folder, juce::File::findFiles, pattern))
    {
        if (PresetFile::isTemporary(preset))
            continue;

        menu.addItem(++counter, preset.getFileNameWithoutExtension(), true, false);
        files.add(preset);
    }

    // Removed on the way back out, so a folder reached through two separate branches that do not
    // form a cycle is listed under each of them.
    openFolders.removeString(here);
}

void PresetFolder::sortByName(juce::Array<juce::File>& entries)
{
    // A merge sort: whatever the names, it never reads outside the array, even should the
    // natural comparison not order some odd names consistently.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const juce::File& a, const juce::File& b)
                     {
                         const auto byName = a.getFileName().compareNatural(b.getFileName(), false);
                         // Names that differ only in case get a fixed order, so that a rescan never
                         // swaps them.
                         return byName != 0 ? byName < 0 : a.getFileName().compare(b.getFileName()) < 0;
                     });
}
} // namespace Velnor::List
