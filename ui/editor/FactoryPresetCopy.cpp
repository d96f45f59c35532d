/*
 * Locates the installed factory presets and copies them into the user's preset folder. copyMissing
 * walks the source tree recursively and adds only the entries the destination lacks. copy records
 * the flag through the caller's callback before and after the copy.
 */
#include "FactoryPresetCopy.h"

#include "PresetPaths.h"
#include "ProductIdentity.h"

namespace
{
// Copies what the destination lacks, sub-folders too, and leaves whatever it has, even a link that
// leads nowhere. Answers whether everything missing could be copied.
bool copyMissing(const juce::File& source, const juce::File& destination)
{
    // An existing folder counts as success. A failure here ends this branch before any of its
    // files or sub-folders are tried.
    if (!destination.createDirectory())
        return false;

    bool complete = true;
    for (const auto& file : source.findChildFiles(juce::File::findFiles, false))
    {
        const auto target = destination.getChildFile(file.getFileName());
        // The copy runs before complete is checked, so one failed file does not skip the rest.
        // exists() is false for a link that leads nowhere, which is why the link test is separate.
        if (!target.exists() && !target.isSymbolicLink())
            complete = file.copyFileTo(target) && complete;
    }
    for (const auto& folder : source.findChildFiles(juce::File::findDirectories, false))
        complete = copyMissing(folder, destination.getChildFile(folder.getFileName())) && complete;
    return complete;
}
} // namespace

FactoryPresetCopy::Folders FactoryPresetCopy::installedFolders()
{
    const auto installed = ProductIdentity::defaultPresetsFolder.getChildFile(ProductIdentity::productName);
    return {installed.getChildFile("Ver." + ProductIdentity::versionString), installed.getChildFile("All"),
            getPresetFolder(false)};
}

bool FactoryPresetCopy::copy(bool alreadyCopied, const Folders& folders, const Record& record)
{
    if (alreadyCopied)
        return true;
    if (folders.firstSource.isDirectory())
    {
        if (!record(false))
            return false;
        const bool copied = copyMissing(folders.firstSource, folders.destination);
        // The answer is the copy's own result; whether recording "copied" succeeded does not
        // change it.
        if (copied)
            record(true);
        return copied;
    }
    if (!folders.destination.isDirectory() && folders.fallbackSource.isDirectory())
        copyMissing(folders.fallbackSource, folders.destination);
    return false;
}
