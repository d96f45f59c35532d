#include "ChoiceMap.h"

ChoiceMap::ChoiceMap(const juce::StringArray& choiceItems, const juce::String& mapName)
    : items(choiceItems), name(mapName)
{
    // Keyed from 0 so that the keys are the choice indices the parameters use; every item gets
    // a key and no key points past the list.
    for (int i = 0; i < items.size(); ++i)
        labels.emplace(i, items[i]);
}
