#pragma once

// Value texts of the film-strip knobs: what each knob shows for its value 0..1, and how a typed
// number is turned back into a value. The number arrives already read from the text by the
// slider's own reading (blanks, a leading '+' and the suffix removed).

#include <juce_core/juce_core.h>

namespace Velnor::KnobText
{
// 0..10 in the general number format: "5.47", "10", "0".
juce::String tenStepText(double value);
double tenStepValue(double number);

// Output high-pass, 5 Hz to 1 kHz on a logarithmic sweep: "5.00 Hz" .. "1000.00 Hz".
juce::String outputFilterHpText(double value);
double outputFilterHpValue(double hertz);

// Output low-pass, 1 kHz to 20 kHz on a logarithmic sweep: "1000.00 Hz" .. "20000.00 Hz".
juce::String outputFilterLpText(double value);
double outputFilterLpValue(double hertz);

// -10.00 .. 10.00.
juce::String plusMinusTenText(double value);
double plusMinusTenValue(double number);

// 200 .. 800, truncated: "500 hz".
juce::String trebleBoosterFrequencyText(double value);

// Fifty positions: "-36", then "-24" .. "-1", "0", "+1" .. "+24".
juce::String pitchSemitoneText(double value);

// Linear gain 0..1 shown in decibels against half scale: "-Inf dB", "0.00 dB" at 0.5, "6.02 dB" at 1.
juce::String linearTwoDecibelText(double value);
// Reads the knob's own texts back: "-Inf dB" (any case) gives 0, a number of decibels the gain.
double linearTwoDecibelValue(const juce::String& text, double number);
} // namespace Velnor::KnobText
