/*
 * Converts knob values 0..1 into display strings and typed numbers back into values. The two
 * output-filter knobs share one logarithmic sweep; the other mappings are linear, truncated or
 * stepped. Each `*Value` function inverts its `*Text` partner.
 */
#include "KnobValueText.h"

#include <cmath>

namespace Velnor::KnobText
{
namespace
{
// The logarithmic sweep shared by the output filters: 81^v - 1 runs from 0 to 80.
constexpr double sweepBase = 81.0;
constexpr double sweepSpan = 80.0;

double sweepFrequency(double value, double lowest, double range)
{
    // 0.0125 is 1/80, so the factor runs 0..1. For the high-pass, value 0.5 gives (9 − 1) × 0.0125
    // × 995 + 5 = 104.5 Hz.
    return (std::pow(sweepBase, value) - 1.0) * 0.0125 * range + lowest;
}

// A typed frequency below the sweep's bottom has no logarithm; it means the lowest position
// rather than a value that is not a number.
double sweepValue(double hertz, double lowest, double range)
{
    // This inverts `sweepFrequency`: 104.5 Hz for the high-pass gives log(0.1 × 80 + 1) / log 81 =
    // 0.5. A frequency above the top is clamped to 1.
    const auto value = std::log((hertz - lowest) / range * sweepSpan + 1.0) / std::log(sweepBase);
    return std::isfinite(value) ? juce::jlimit(0.0, 1.0, value) : 0.0;
}

juce::String hertzText(double hertz)
{
    return juce::String(hertz, 2) + " Hz";
}
} // namespace

juce::String tenStepText(double value)
{
    return juce::String(value * 10.0);
}

double tenStepValue(double number)
{
    return number * 0.1;
}

juce::String outputFilterHpText(double value)
{
    return hertzText(sweepFrequency(value, 5.0, 995.0));
}

double outputFilterHpValue(double hertz)
{
    return sweepValue(hertz, 5.0, 995.0);
}

juce::String outputFilterLpText(double value)
{
    return hertzText(sweepFrequency(value, 1000.0, 19000.0));
}

double outputFilterLpValue(double hertz)
{
    return sweepValue(hertz, 1000.0, 19000.0);
}

juce::String plusMinusTenText(double value)
{
    // Value 0.25 gives "-5.00", and `plusMinusTenValue(-5)` returns (−5 + 10) × 0.05 = 0.25.
    return juce::String(value * 20.0 - 10.0, 2);
}

double plusMinusTenValue(double number)
{
    return (number + 10.0) * 0.05;
}

juce::String trebleBoosterFrequencyText(double value)
{
    // The cast truncates: value 0.999 gives 799.4, shown as "799 hz".
    return juce::String(static_cast<int>(value * 600.0 + 200.0)) + " hz";
}

juce::String pitchSemitoneText(double value)
{
    // Rounds to positions 0..49; value 0.1 gives round(4.9) = 5, which shows "-20". A value
    // outside 0..1 falls through to an empty text.
    const auto index = juce::roundToInt(value * 49.0);
    if (index == 0)
        return "-36";
    if (index >= 1 && index <= 24)
        return juce::String(index - 25);
    if (index == 25)
        return "0";
    if (index >= 26 && index <= 49)
        return "+" + juce::String(index - 25);
    return {};
}

juce::String linearTwoDecibelText(double value)
{
    if (value == 0.0)
        return "-Inf dB";
    // 20 log10(2v), through the natural logarithm.
    return juce::String(std::log(2.0 * value) * 8.685889638065037, 2) + " dB";
}

double linearTwoDecibelValue(const juce::String& text, double number)
{
    if (text.trim().startsWithIgnoreCase("-inf"))
        return 0.0;
    // Clamped, so any figure above 6.02 dB gives 1; 0 dB gives 0.5.
    return juce::jlimit(0.0, 1.0, 0.5 * std::pow(10.0, number / 20.0));
}
} // namespace Velnor::KnobText
