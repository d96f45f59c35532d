#pragma once

// What the labelled slider is made of in each of its three layouts, kept apart from the
// component so that it can be checked without painting: where its parts go, its label texts,
// its value texts and the colours of its two-sided mix.

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <utility>

namespace Velnor::SliderLayout
{
enum Layout
{
    gain = 0,    // gain in dB: a title and the value
    balance = 1, // left/right balance: a title, the value and the side ("L", "R", "CENTER")
    mix = 2      // two-sided mix: titles at both ends and the middle, a value under each end
};

// Labels the layout addresses (gain 2, balance 3, mix 5).
int labelCount(int layout);

// The label texts: the shared label set of the layout when there is one with enough texts,
// otherwise texts of our own; value labels start empty.
juce::StringArray labelTexts(int layout);

struct Bounds
{
    juce::Rectangle<int> slider;
    std::array<juce::Rectangle<int>, 5> labels;
};

// The slider along the top 15 pixels, the titles below it, the value labels in the bottom
// 15 pixels.
Bounds boundsFor(int layout, juce::Rectangle<int> localBounds);

// The inner slider's value text: "-INF dB" .. "+0.00 dB"; "50%" either side of an empty
// centre; the mix's "100%" .. "0%".
juce::String valueText(int layout, double value);

// The value a typed number sets through the given value label.
double valueFromNumber(int layout, int labelIndex, double number);

// The mix's two colours: grey darkening and turning orange as its own side grows. First is the
// side of the value, second the side of 1 - value.
std::pair<juce::Colour, juce::Colour> mixColours(double value);
} // namespace Velnor::SliderLayout
