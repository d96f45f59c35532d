/*
 * Tests that the factory preset table turns the pedal's own terms into normalised parameter
 * values, and that it refuses malformed lines with the line number and a reason. It also checks
 * that the shipped table covers every circuit variant and includes a preset matching the
 * processor's default program. The presets are written to a temporary folder by
 * FactoryPresetWriter, and each file is loaded into a fresh processor, whose parameters must match
 * the table or the processor's defaults. Each test opens the framework's GUI scope before anything
 * else.
 */
#include "FactoryPresetTable.h"
#include "FactoryPresetWriter.h"
#include "ParameterAt.h"
#include "PatchXml.h"
#include "TrivaneSkyBiscuitAudioProcessor.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
const juce::StringArray& variants()
{
    // Built once per process and shared by every test; a preset's variant is an index into this
    // list.
    static const juce::StringArray names = FactoryPresetWriter::variantNames();
    return names;
}

std::vector<FactoryPreset> shippedPresets()
{
    std::vector<FactoryPreset> presets;
    const auto parsed = FactoryPresetTable::parse(juce::File(TSB_FACTORY_PRESET_TABLE).loadFileAsString(),
                                                  variants(), presets);
    // EXPECT rather than ASSERT because gtest's ASSERT works only in functions returning void; a
    // failure is still recorded, and whatever was parsed is returned.
    EXPECT_TRUE(parsed.wasOk()) << parsed.getErrorMessage();
    return presets;
}

// The parameter values a fresh processor takes from a preset file, and the circuit variant it
// then shows.
std::array<float, 8> loadedValues(const juce::File& file, int& result, juce::String& variant)
{
    // A fresh processor for each file, so values from an earlier preset cannot stand in for
    // missing ones.
    TrivaneSkyBiscuitAudioProcessor processor;
    const auto xml = PatchXml::parseDocument(file.loadFileAsString());
    result = processor.readPatchXml(xml.get(), true);
    std::array<float, 8> values{};
    for (int i = 0; i < 8; ++i)
        values[static_cast<size_t>(i)] = tsbtest::parameterAt(processor, i).getValue();
    // Parameter 2 is read as text to give the variant's name rather than its normalised value.
    variant = tsbtest::parameterAt(processor, 2).getCurrentValueAsText();
    return values;
}
} // namespace

TEST(FactoryPresetTable, ReadsThePedalsTermsIntoNormalisedValues)
{
    // The processors made here expect the framework's message thread, as inside any host.
    const juce::ScopedJuceInitialiser_GUI framework;
    std::vector<FactoryPreset> presets;
    // Comment lines, blank lines and text after '#' are skipped; fields follow the name, each
    // after a '|'.
    const auto parsed =
        FactoryPresetTable::parse("# a comment line\n"
                                  "\n"
                                  "V2 RAM WHT Glass Fuzz | sustain 6.2 | tone 7.3 | level 10 | "
                                  "input -6.0206 | wet 85  # trailing comment\n"
                                  "J CREATOR Plain\n"
                                  "V1 TRI STD Silent Input | input -inf | wet 0\n",
                                  variants(), presets);
    ASSERT_TRUE(parsed.wasOk()) << parsed.getErrorMessage();
    ASSERT_EQ(presets.size(), 3u);

    EXPECT_EQ(presets[0].name, "V2 RAM WHT Glass Fuzz");
    EXPECT_EQ(presets[0].variant, 3);
    // The 0 to 10 knob terms divide by ten: sustain 6.2 gives 0.62, tone 7.3 gives 0.73 and level
    // 10 gives 1; wet 85, on a 0 to 100 scale, gives 0.85.
    EXPECT_FLOAT_EQ(presets[0].sustain.value_or(-1.0f), 0.62f);
    EXPECT_FLOAT_EQ(presets[0].tone.value_or(-1.0f), 0.73f);
    EXPECT_FLOAT_EQ(presets[0].level.value_or(-1.0f), 1.0f);
    // -6.0206 dB is a gain of 0.5, and the expected 0.25 is that gain over 2, the gain of the
    // +6.02 dB ceiling; the -inf on the third line gives 0.
    EXPECT_NEAR(presets[0].inputVol.value_or(-1.0f), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(presets[0].dryWet.value_or(-1.0f), 0.85f);

    // Fields left out are left to the processor's defaults.
    EXPECT_EQ(presets[1].variant, 9);
    for (const auto& field :
         {presets[1].sustain, presets[1].tone, presets[1].level, presets[1].inputVol, presets[1].dryWet})
        EXPECT_FALSE(field.has_value());

    // The third line shows that a field given as -inf or 0 is kept as a value of 0, not treated as
    // left out.
    EXPECT_EQ(presets[2].variant, 1);
    EXPECT_FLOAT_EQ(presets[2].inputVol.value_or(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(presets[2].dryWet.value_or(-1.0f), 0.0f);
    EXPECT_FALSE(presets[2].sustain.has_value());
}

TEST(FactoryPresetTable, RefusesLinesThatAreNoPreset)
{
    // The processors made here expect the framework's message thread, as inside any host.
    const juce::ScopedJuceInitialiser_GUI framework;
    struct Case
    {
        const char* line;
        const char* reason;
    };
    // "V1 TRI REF" with no name after it is refused as no variant, and "A/B" is refused because
    // the name becomes a file name with ".vtsbp" added.
    const Case cases[] = {
        {"FUZZ FACE Nope | sustain 5", "does not begin with a circuit variant"},
        {"V1 TRI REF", "does not begin with a circuit variant"},
        {"V1 TRI REF A/B | sustain 5", "plain file name"},
        {"V1 TRI REF Loud | sustain 11", "from 0 to 10"},
        {"V1 TRI REF Loud | tone -1", "from 0 to 10"},
        {"V1 TRI REF Loud | input 7", "at most +6.02 dB"},
        {"V1 TRI REF Loud | wet 120", "from 0 to 100"},
        {"V1 TRI REF Loud | sustain", "no number"},
        {"V1 TRI REF Loud | sustain five", "no number"},
        {"V1 TRI REF Loud | drive 5", "unknown field 'drive'"},
    };
    for (const auto& c : cases)
    {
        std::vector<FactoryPreset> presets;
        // The bad line comes second, after a good one, so the message must number lines from 1 and
        // count every line read.
        const auto parsed =
            FactoryPresetTable::parse(juce::String("V1 TRI REF Fine\n") + c.line, variants(), presets);
        EXPECT_TRUE(parsed.failed()) << c.line;
        EXPECT_TRUE(parsed.getErrorMessage().startsWith("line 2: ")) << parsed.getErrorMessage();
        EXPECT_TRUE(parsed.getErrorMessage().contains(c.reason))
            << c.line << ": " << parsed.getErrorMessage();
    }

    std::vector<FactoryPreset> presets;
    EXPECT_TRUE(FactoryPresetTable::parse("V1 TRI REF Same\nv1 tri ref same\n", variants(), presets).failed())
        << "names differing only in case would collide on case-insensitive file systems";
}

TEST(FactoryPresets, CoverEveryVariantAndStartWithThePedalsDefault)
{
    // The processors made here expect the framework's message thread, as inside any host.
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto presets = shippedPresets();
    ASSERT_EQ(variants().size(), 10);
    std::map<int, int> perVariant;
    for (const auto& preset : presets)
        ++perVariant[preset.variant];
    // operator[] starts a missing variant at 0, so a variant with no preset fails here instead of
    // being skipped.
    for (int variant = 0; variant < variants().size(); ++variant)
        EXPECT_GE(perVariant[variant], 2) << variants()[variant];

    // Every fresh program points at this preset, so it must hold exactly the defaults, or a new
    // instance would show its name as modified.
    TrivaneSkyBiscuitAudioProcessor processor;
    const auto defaultName = processor.getProgramName(0);
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&defaultName](const FactoryPreset& p) { return p.name == defaultName; });
    ASSERT_NE(found, presets.end()) << defaultName;
    const auto folder = juce::File::createTempFile("presets");
    // Only the default preset is written, and it is read back from the file named after it.
    ASSERT_TRUE(FactoryPresetWriter::writeAll({*found}, folder).wasOk());
    const auto xml = PatchXml::parseDocument(folder.getChildFile(defaultName + ".vtsbp").loadFileAsString());
    ASSERT_NE(xml, nullptr);
    EXPECT_FALSE(processor.isPresetModified(xml.get()));
    folder.deleteRecursively();
}

TEST(FactoryPresets, AreWrittenAsPresetsTheProcessorLoadsBack)
{
    // The processors made here expect the framework's message thread, as inside any host.
    const juce::ScopedJuceInitialiser_GUI framework;
    auto presets = shippedPresets();
    // And one whose line gives nothing but its name.
    std::vector<FactoryPreset> bare;
    // A line with a name only, appended so that a preset with every field absent is also written
    // and loaded back.
    ASSERT_TRUE(FactoryPresetTable::parse("J CREATOR Plain", variants(), bare).wasOk());
    presets.insert(presets.end(), bare.begin(), bare.end());
    TrivaneSkyBiscuitAudioProcessor fresh;
    const auto defaultOf = [&fresh](int index)
    { return tsbtest::parameterAt(fresh, index).getDefaultValue(); };

    const auto folder = juce::File::createTempFile("presets");
    // A file from an earlier run whose preset has been renamed since.
    ASSERT_TRUE(folder.getChildFile("Old Name.vtsbp").create().wasOk());
    ASSERT_TRUE(folder.getChildFile("notes.txt").create().wasOk());

    ASSERT_TRUE(FactoryPresetWriter::writeAll(presets, folder).wasOk());
    EXPECT_FALSE(folder.getChildFile("Old Name.vtsbp").exists());
    EXPECT_TRUE(folder.getChildFile("notes.txt").exists()) << "only preset files are cleared";
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles, "*.vtsbp"),
              static_cast<int>(presets.size()));

    for (const auto& preset : presets)
    {
        int result = 0;
        juce::String variant;
        const auto values = loadedValues(folder.getChildFile(preset.name + ".vtsbp"), result, variant);
        EXPECT_EQ(result, TrivaneSkyBiscuitAudioProcessor::presetApplied) << preset.name;
        // The variant the name begins with, as the processor names it.
        EXPECT_EQ(variant, variants()[preset.variant]) << preset.name;
        // Pairs of parameter index and expected value: 0 and 7 must come out at 1 and 0 for every
        // preset, and the others at the table's value or, where the line left it out, the fresh
        // processor's default.
        const std::pair<size_t, float> expected[] = {{0, 1.0f},
                                                     {1, preset.inputVol.value_or(defaultOf(1))},
                                                     {3, preset.sustain.value_or(defaultOf(3))},
                                                     {4, preset.tone.value_or(defaultOf(4))},
                                                     {5, preset.level.value_or(defaultOf(5))},
                                                     {6, preset.dryWet.value_or(defaultOf(6))},
                                                     {7, 0.0f}};
        for (const auto& [index, value] : expected)
            EXPECT_NEAR(values[index], value, 1e-5f) << preset.name << " parameter " << index;
    }
    folder.deleteRecursively();
}
