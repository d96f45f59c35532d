#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>

// A named list of choices with a label per choice index.
struct ChoiceMap final
{
    ChoiceMap(const juce::StringArray& choiceItems, const juce::String& mapName);

    // Choice index (0 for the first item) to its label.
    std::unordered_map<int, juce::String> labels;
    juce::StringArray items;
    juce::String name;
};
