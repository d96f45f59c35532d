#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

// Where the product keeps its presets and its settings on disk.

// Documents/Velnor/Presets/TrivaneSkyBiscuit. With nameAsIs false every blank is taken out
// of the product's folder name (it has none, so both forms name the same folder).
juce::File getPresetFolder(bool nameAsIs);

// The file a stored preset path names: a full path stands for itself, a bare file name (as the
// programs start with) lies in the preset folder.
juce::File getPresetFile(const juce::String& path);

// "Init.<extension>" in the preset folder, whether or not it exists; extension has no dot.
juce::File getInitPresetFile(const juce::String& extension, bool nameAsIs);

// Points settingsFile at the product's settings file in the user's application-data folder
// and, only when no such file exists yet, writes tree there as XML. Failures leave no file
// behind and are not reported.
void createSettingsFileIfMissing(const juce::ValueTree& tree, juce::File& settingsFile);
