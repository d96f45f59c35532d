/*
 * Parses the factory preset list. After a '#' comment is cut off, each line reads name | key value
 * | ... and becomes one FactoryPreset; its variant comes from the start of its name, and its
 * fields are converted from panel units to normalised values. Parsing stops at the first bad line,
 * with its one-based line number in the message. presets is cleared first, so after a failure it
 * holds only the presets from lines before the bad one.
 */
#include "FactoryPresetTable.h"

#include <cmath>
#include <limits>
#include <optional>

namespace
{
// The input knob's gain is twice its value: 0.5 is unity, 1 is +6.02 dB.
constexpr double maxInputDecibels = 6.0206;

std::optional<double> number(const juce::String& text)
{
    // Only "-inf" in any case and plain decimals pass; exponents such as 1e3 and any other text
    // give no value.
    const auto trimmed = text.trim();
    if (trimmed.equalsIgnoreCase("-inf"))
        return -std::numeric_limits<double>::infinity();
    if (trimmed.isEmpty() || !trimmed.containsOnly("0123456789.+-"))
        return std::nullopt;
    return trimmed.getDoubleValue();
}

// The variant whose name begins the preset's name; the longest match wins.
int variantOf(const juce::String& name, const juce::StringArray& variantNames)
{
    // A variant name must be followed by a space: for "A B warm" a variant "A B" beats "A", and a
    // name that is only a variant matches nothing.
    int found = -1;
    for (int i = 0; i < variantNames.size(); ++i)
        if (name.startsWith(variantNames[i] + " ") &&
            (found < 0 || variantNames[i].length() > variantNames[found].length()))
            found = i;
    return found;
}

juce::Result applyField(const juce::String& field, FactoryPreset& preset)
{
    // A field with no space gets an empty value, which fails as having no number.
    const auto key = field.upToFirstOccurrenceOf(" ", false, false).trim();
    const auto value = number(field.fromFirstOccurrenceOf(" ", false, false));
    if (!value.has_value())
        return juce::Result::fail("'" + field + "' has no number");

    const double v = *value;
    const auto inRange = [v](double low, double high) { return v >= low && v <= high; };
    if (key == "sustain" || key == "tone" || key == "level")
    {
        if (!inRange(0.0, 10.0))
            return juce::Result::fail(key + " must lie from 0 to 10");
        auto& target = key == "sustain" ? preset.sustain : key == "tone" ? preset.tone : preset.level;
        // A knob setting of 7.5 stores 0.75.
        target = FactoryPresetTable::knobToNormalised(v);
    }
    else if (key == "input")
    {
        // There is no lower bound, so -inf passes, and the 0.001 allowance lets values up to about
        // 6.0216 through.
        if (!(v <= maxInputDecibels + 0.001))
            return juce::Result::fail("input must be at most +6.02 dB");
        preset.inputVol = FactoryPresetTable::decibelsToInputVol(v);
    }
    else if (key == "wet")
    {
        if (!inRange(0.0, 100.0))
            return juce::Result::fail("wet must lie from 0 to 100 %");
        preset.dryWet = FactoryPresetTable::percentToDryWet(v);
    }
    else
        return juce::Result::fail("unknown field '" + key + "'");
    return juce::Result::ok();
}
} // namespace

float FactoryPresetTable::knobToNormalised(double knob)
{
    return static_cast<float>(knob / 10.0);
}

float FactoryPresetTable::decibelsToInputVol(double decibels)
{
    if (std::isinf(decibels) && decibels < 0.0)
        return 0.0f;
    // The gain is 10^(dB/20) halved: 0 dB gives 0.5, -6.02 dB about 0.25 and 6.0206 dB about 1,
    // and the clamp keeps the result within 0 to 1.
    return static_cast<float>(juce::jlimit(0.0, 1.0, std::pow(10.0, decibels / 20.0) * 0.5));
}

float FactoryPresetTable::percentToDryWet(double percent)
{
    return static_cast<float>(percent / 100.0);
}

juce::Result FactoryPresetTable::parse(const juce::String& text, const juce::StringArray& variantNames,
                                       std::vector<FactoryPreset>& presets)
{
    presets.clear();
    juce::StringArray lines;
    lines.addLines(text);
    for (int lineIndex = 0; lineIndex < lines.size(); ++lineIndex)
    {
        const auto line = lines[lineIndex].upToFirstOccurrenceOf("#", false, false).trim();
        if (line.isEmpty())
            continue;
        const auto where = "line " + juce::String(lineIndex + 1) + ": ";

        juce::StringArray fields;
        fields.addTokens(line, "|", "");
        fields.trim();

        FactoryPreset preset;
        preset.name = fields[0];
        if (preset.name.isEmpty() || preset.name.containsAnyOf("/\\:*?\"<>"))
            return juce::Result::fail(where + "the name must be a plain file name");
        preset.variant = variantOf(preset.name, variantNames);
        if (preset.variant < 0)
            return juce::Result::fail(where + "'" + preset.name + "' does not begin with a circuit variant");
        // Names are compared case-insensitively, so two names that differ only in case count as
        // the same preset.
        for (const auto& existing : presets)
            if (existing.name.equalsIgnoreCase(preset.name))
                return juce::Result::fail(where + "'" + preset.name + "' is listed twice");

        // Fields are applied in order, so a key given twice keeps its last value, and keys left
        // out keep whatever FactoryPreset starts with.
        for (int i = 1; i < fields.size(); ++i)
            if (auto applied = applyField(fields[i], preset); applied.failed())
                return juce::Result::fail(where + applied.getErrorMessage());
        presets.push_back(preset);
    }
    return juce::Result::ok();
}
