/*
 * This file maps each picture name to the function that renders it. A caller can list every entry
 * to draw them all, or look one up by name.
 */
#include "ArtSet.h"

#include "EnclosureArt.h"
#include "FootswitchArt.h"
#include "KnobArt.h"
#include "LedArt.h"
#include "MarkArt.h"
#include "SelectorArt.h"

const std::vector<ArtSet::Entry>& ArtSet::entries()
{
    // This is built once on the first call. Each picture is drawn only when its `draw` is invoked.
    static const std::vector<Entry> all{
        {"background", [] { return EnclosureArt::background(); }},
        {"footswitch", [] { return FootswitchArt::strip(); }},
        {"led", [] { return LedArt::strip(); }},
        {"knob", [] { return KnobArt::strip(); }},
        {"selector", [] { return SelectorArt::strip(); }},
        {"about", [] { return MarkArt::strip(); }},
    };
    return all;
}

const ArtSet::Entry* ArtSet::find(const juce::String& name)
{
    // This is a linear, case-sensitive search that returns the first entry with the same name.
    for (const auto& entry : entries())
        if (name == entry.name)
            return &entry;
    return nullptr;
}
