/*
 * Builds the five rows in index order, then maps each index to its row's first entry, the long
 * name.
 */
#include "InterfaceSizeTable.h"

InterfaceSizeTable::InterfaceSizeTable()
    : sizes{juce::StringArray{"ENORMOUS", "XL"}, juce::StringArray{"LARGE", "L"},
            juce::StringArray{"MEDIUM", "M"}, juce::StringArray{"SMALL", "S"},
            juce::StringArray{"MINI", "XS"}}
{
    for (int i = 0; i < sizes.size(); ++i)
        names.emplace(i, sizes.getReference(i)[0]);
}
