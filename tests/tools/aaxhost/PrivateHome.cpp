/*
 * Makes a fresh folder in the temporary folder to serve as the host's home, hands out paths and
 * environment variables that point into it, installs factory content into its common-data folder,
 * and deletes all of it on destruction.
 */
#include "PrivateHome.h"

#include <cstdlib>

PrivateHome::PrivateHome()
    : folder(juce::File::createTempFile("host-home")), commonData(folder.getChildFile("common-data"))
{
    folder.createDirectory();
}

PrivateHome::~PrivateHome()
{
    folder.deleteRecursively();
}

juce::File PrivateHome::presetFolder() const
{
    return folder.getChildFile("Documents/Velnor/Presets/TrivaneSkyBiscuit");
}

juce::File PrivateHome::settingsFile() const
{
    return folder.getChildFile("Documents/Velnor/Settings/TrivaneSkyBiscuit.setting");
}

std::vector<std::string> PrivateHome::environment() const
{
    const auto home = folder.getFullPathName().toStdString();
    return {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_DATA_HOME=" + home + "/.local/share",
            "XDG_CACHE_HOME=" + home + "/.cache",
            "TSB_COMMON_DATA_DIR=" + commonData.getFullPathName().toStdString()};
}

bool PrivateHome::installFactoryContent() const
{
    // Setting TSB_COMMON_DATA_DIR for this one command sends the install into commonData; the
    // quotes keep paths with spaces as single words.
    const auto command = "TSB_COMMON_DATA_DIR='" + commonData.getFullPathName() + "' '" +
                         TSB_INSTALL_CONTENT + "' '" TSB_BUILD_DIR "'";
    return std::system(command.toRawUTF8()) == 0;
}
