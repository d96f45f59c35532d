/*
 * Defines the product's identity constants, each built once at load from definitions above it in
 * this file and from the environment. Folders come from the framework's special locations, and the
 * shared content folders hang under one common folder that an absolute path in an environment
 * variable can replace.
 */
#include "ProductIdentity.h"

namespace ProductIdentity
{
namespace
{
juce::File special(juce::File::SpecialLocationType type)
{
    return juce::File::getSpecialLocation(type);
}
} // namespace

const char* const commonDataVariable = "TSB_COMMON_DATA_DIR";

juce::File resolveCommonDataFolder(const juce::String& overridePath)
{
    // Only an absolute path is taken; an unset, empty or relative value leaves the system's common
    // application-data folder.
    if (juce::File::isAbsolutePath(overridePath))
        return juce::File(overridePath);
    return special(juce::File::commonApplicationDataDirectory);
}

// Defined in declaration order: each value is built from values above it in this file only.
const juce::String productName{"TrivaneSkyBiscuit"};
const juce::String makerName{"Velnor"};
const juce::String versionString{"1.0.0"};
const juce::String manualSuffix{" Manual.pdf"};
const juce::String settingsSuffix{".settings"};
const juce::String waveExtension{"wav"};
const juce::String wildcardPrefix{"*."};
// Joins the prefix and the extension into "*.wav".
const juce::String waveFilePattern{wildcardPrefix + waveExtension};

const juce::File makerDocumentsFolder{special(juce::File::userDocumentsDirectory).getChildFile(makerName)};
// The variable is read once here, at load; the four folders under it below move with it, while the
// settings and presets folders stay under the user's documents.
const juce::File makerCommonFolder{
    resolveCommonDataFolder(juce::SystemStats::getEnvironmentVariable(commonDataVariable, {}))
        .getChildFile(makerName)};
const juce::File productAppDataFolder{
    special(juce::File::userApplicationDataDirectory).getChildFile(productName)};
const juce::File desktopFolder{special(juce::File::userDesktopDirectory)};
const juce::File librariesFolder{makerCommonFolder.getChildFile("Libraries")};
const juce::File userManualsFolder{makerCommonFolder.getChildFile("User Manuals")};
const juce::File defaultPresetsFolder{makerCommonFolder.getChildFile("Default Presets")};
const juce::File miscFolder{makerCommonFolder.getChildFile("Misc")};
const juce::File settingsFolder{makerDocumentsFolder.getChildFile("Settings")};
const juce::File presetsFolder{makerDocumentsFolder.getChildFile("Presets")};

const juce::String siteUrl{"https://www.velnor.example/"};
const juce::String shopUrl{siteUrl + "shop"};

// Reverse-domain form ending in the one-word product name, so it changes with that name.
const juce::String productIdentifier{"example.velnor." + productName};

const juce::String companyName{"Velnor Audio Works"};
const juce::String trademarkLine{makerName + " and Trivane Sky Biscuit are trademarks of " + companyName +
                                 "."};
const juce::String noticeLine{juce::String::charToString(0x00a9) + " " +
                              juce::String(juce::Time::getCurrentTime().getYear()) + " " + companyName + "."};
const juce::String fftCreditLine{"FFTReal by Laurent de Soras."};

// Entry 0 is empty so that the formats sit at positions 1 to 6.
const juce::StringArray formatCreditLines{"",
                                          "VST by Steinberg Media Technologies, GmbH.",
                                          "VST3 by Steinberg Media Technologies, GmbH.",
                                          "AU by Apple Computer, Inc.",
                                          "AUv3 by Apple Computer, Inc.",
                                          "RTAS by Avid Technology, Inc.",
                                          "AAX by Avid Technology, Inc."};
// Shares the positions of the credit lines and adds two names past them, at 7 and 8, that have no
// credit line.
const juce::StringArray formatNames{"", "VST2.4", "VST3", "AU", "AUv3", "RTAS", "AAX", "Standalone", "Unity"};

const juce::String versionLabel{"Version :"};
} // namespace ProductIdentity
