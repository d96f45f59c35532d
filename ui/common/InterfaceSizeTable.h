#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>

// The five interface sizes by long name and short code. The table carries no scale factor:
// the interface-size menu keeps its own factors.
class InterfaceSizeTable final
{
public:
    InterfaceSizeTable();

    // Size index to long name; holds exactly the indices of `sizes`.
    std::unordered_map<int, juce::String> names;

    // One row per size, in index order: long name, short code.
    juce::Array<juce::StringArray> sizes;
};
