#pragma once

// Names, version, folders, web addresses and legal and credit texts that identify the product
// and its maker. One set for the whole module, built at load and only read afterwards.
//
// The folders are resolved from the user's environment (HOME, XDG folders) when the module
// loads; a process that wants other folders must set its environment before that. The shared
// folder the factory content is installed into (the system's common application-data folder)
// can be moved with TSB_COMMON_DATA_DIR, so that a test or a private installation never reads or
// writes the system-wide one.

#include <juce_core/juce_core.h>

namespace ProductIdentity
{
// The product name as one word, as used in file and folder names.
extern const juce::String productName;
extern const juce::String makerName;
extern const juce::String versionString;
extern const juce::String manualSuffix;
extern const juce::String settingsSuffix;
extern const juce::String waveExtension;
extern const juce::String wildcardPrefix;
extern const juce::String waveFilePattern;

// The environment variable that moves the common application-data folder, and how its value is
// taken: an absolute path replaces the system's folder, anything else (unset, empty, relative)
// leaves the system's folder.
extern const char* const commonDataVariable;
juce::File resolveCommonDataFolder(const juce::String& overridePath);

extern const juce::File makerDocumentsFolder; // Documents/Velnor
extern const juce::File makerCommonFolder;    // (common application data)/Velnor
extern const juce::File productAppDataFolder; // (user application data)/TrivaneSkyBiscuit
extern const juce::File desktopFolder;
extern const juce::File librariesFolder;      // makerCommonFolder/Libraries
extern const juce::File userManualsFolder;    // makerCommonFolder/User Manuals
extern const juce::File defaultPresetsFolder; // makerCommonFolder/Default Presets
extern const juce::File miscFolder;           // makerCommonFolder/Misc
extern const juce::File settingsFolder;       // makerDocumentsFolder/Settings
extern const juce::File presetsFolder;        // makerDocumentsFolder/Presets

// The maker's site, ending in "/".
extern const juce::String siteUrl;
extern const juce::String shopUrl;

// Reverse-domain identifier of the product: written into and required from patch documents,
// and the effect identifier given to hosts.
extern const juce::String productIdentifier;

extern const juce::String companyName;
extern const juce::String trademarkLine;
// Copyright notice with the year the module was loaded.
extern const juce::String noticeLine;
extern const juce::String fftCreditLine;

// One entry per plug-in format, at the positions the framework's wrapper types had while RTAS
// still had one (5): 1 VST, 2 VST3, 3 AU, 4 AUv3, 5 RTAS, 6 AAX, then (names only) 7 Standalone,
// 8 Unity. The framework's current enumeration has no RTAS, so do not index these by it.
extern const juce::StringArray formatCreditLines;
extern const juce::StringArray formatNames;

extern const juce::String versionLabel;
} // namespace ProductIdentity
