#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

// Every picture the generator draws, by the name its embedded file carries.
class ArtSet final
{
public:
    struct Entry
    {
        const char* name;
        std::function<juce::Image()> draw;
    };

    static const std::vector<Entry>& entries();

    // Nullptr for an unknown name.
    static const Entry* find(const juce::String& name);
};
