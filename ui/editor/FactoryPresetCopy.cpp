#include "FactoryPresetCopy.h"

#include "PresetPaths.h"
#include "ProductIdentity.h"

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
        const bool copied = folders.firstSource.copyDirectoryTo(folders.destination);
        if (copied)
            record(true);
        return copied;
    }
    if (!folders.destination.isDirectory() && folders.fallbackSource.isDirectory())
        folders.fallbackSource.copyDirectoryTo(folders.destination);
    return false;
}
