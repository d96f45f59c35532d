/*
 * Tests how the processor saves and restores its state in three forms: the host chunk, the
 * current-program chunk, and preset files that readPatchXml reads and isPresetModified compares.
 * The helpers build chunks by hand, parse the documents and take a Snapshot of everything a
 * restore may change. A test can then demand an exact round trip, or that a refused input left the
 * processor untouched. Later tests feed truncated, badly encoded, deeply nested, out-of-range and
 * randomly mutated documents, and expectSaneState checks that every stored and live value stays
 * within its parameter range.
 */
#include "ParameterAt.h"
#include "PatchXml.h"
#include "ProcessorTestSupport.h"

#include <cmath>
#include <random>

namespace
{
// Everything a restore may change, for "nothing changed" and round-trip comparisons.
struct Snapshot
{
    // One program as the processor holds it: its active channel, a preset path per channel and the
    // eight values of each channel, taken through channelValues.
    struct Program
    {
        int activeChannel = 0;
        std::array<juce::String, 2> presetPath;
        std::array<std::array<float, 8>, 2> values{};

        // Floats are compared with ==, so a snapshot matches only when every value is
        // bit-identical, not merely close.
        bool operator==(const Program& o) const
        {
            return activeChannel == o.activeChannel && presetPath == o.presetPath && values == o.values;
        }
    };

    int currentProgram = 0;
    // Twelve entries, indexed the same way as the processor's programs.
    std::array<Program, 12> programs;
    // The eight values the host sees, read through parameterAt's getValue, so it holds the
    // normalised values rather than the program records.
    std::array<float, 8> live{};
    float uiScale = 0.0f;
    bool settingsViewOpen = false;

    // Copies every field up front, so later changes to the processor do not alter a snapshot taken
    // before them.
    explicit Snapshot(const TrivaneSkyBiscuitAudioProcessor& p)
        : currentProgram(p.currentProgram), uiScale(p.uiScale), settingsViewOpen(p.settingsViewOpen)
    {
        for (size_t i = 0; i < programs.size(); ++i)
        {
            programs[i].activeChannel = p.programs[i].activeChannel;
            programs[i].presetPath = p.programs[i].presetPath;
            for (size_t c = 0; c < 2; ++c)
                programs[i].values[c] = p.programs[i].channelValues(c);
        }
        for (int i = 0; i < 8; ++i)
            live[static_cast<size_t>(i)] = tsbtest::parameterAt(p, i).getValue();
    }

    // The live values are part of the comparison, so a restore that moves only the parameters, or
    // only the stored programs, still counts as a change.
    bool operator==(const Snapshot& o) const
    {
        return currentProgram == o.currentProgram && live == o.live && uiScale == o.uiScale &&
               settingsViewOpen == o.settingsViewOpen && programs == o.programs;
    }
};

// Writes the full state form (second argument false; preset files pass true) under a throwaway
// root, on one line and without a header, so that whole documents compare as plain strings.
juce::String stateText(TrivaneSkyBiscuitAudioProcessor& p)
{
    juce::XmlElement root("x");
    return p.writePatchXml(root, false).toString(juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

// A host chunk holding the text as it is, in the framework's binary wrapping (a magic
// number, the text's length, the text and a terminating zero). Built by hand, so that damaged
// texts stay damaged.
juce::MemoryBlock chunkOfBytes(const std::string& textBytes)
{
    // The block is filled through the stream, so its contents come only from the writes below.
    juce::MemoryBlock block;
    juce::MemoryOutputStream out(block, false);
    // JUCE's MemoryOutputStream writes integers little-endian, which matches the check on a real
    // chunk in FreshStateIsTheDocumentedDocument.
    out.writeInt(0x21324356);
    // The length counts the text bytes only and leaves out the terminating zero, so a finished
    // chunk is 8 + length + 1 bytes long.
    out.writeInt(static_cast<int>(textBytes.size()));
    out.write(textBytes.data(), textBytes.size());
    out.writeByte(0);
    // Flushing settles the block's size to the bytes actually written before it is returned.
    out.flush();
    return block;
}

// The text goes out as UTF-8 through toStdString.
juce::MemoryBlock chunkOf(const juce::String& xmlText)
{
    return chunkOfBytes(xmlText.toStdString());
}

// The assertion stops only this helper, not the calling test; it shows when a test document meant
// to be well-formed fails to parse, so that a "nothing changed" result is not mistaken for a
// refused restore.
void restore(TrivaneSkyBiscuitAudioProcessor& p, const juce::String& xmlText)
{
    ASSERT_NE(juce::parseXML(xmlText), nullptr) << "test document does not parse";
    const auto block = chunkOf(xmlText);
    p.setStateInformation(block.getData(), static_cast<int>(block.getSize()));
}

// Builds a preset file like the one writePatchXml produces with true, with the preset version and
// product identifier as parameters so that the result-code tests can vary them; the values are
// spliced into Properties unchanged.
juce::String presetText(const juce::String& values, const juce::String& version = "1.0",
                        const juce::String& product = PatchXml::productIdentifier())
{
    return "<velnorPatch version=\"1.0\"><DeviceName>Trivane SkyBiscuit</DeviceName>"
           "<Properties deviceProductID=\"" +
           product + "\" deviceVersion=\"1.0.0\" presetVersion=\"" + version + "\">" + values +
           "</Properties></velnorPatch>";
}

// The text goes in unchecked, so tests can use "nan", "abc" or "1e999" as a number.
juce::String valueXml(const juce::String& property, const juce::String& text)
{
    return "<Value property=\"" + property + "\" type=\"number\">" + text + "</Value>";
}

// A text that does not parse gives a null document, which readPatchXml answers with 0.
int readPreset(TrivaneSkyBiscuitAudioProcessor& p, const juce::String& text)
{
    const auto xml = juce::parseXML(text);
    return p.readPatchXml(xml.get(), true);
}

// A text that does not parse gives a null document, which isPresetModified reports as unmodified.
bool modified(const TrivaneSkyBiscuitAudioProcessor& p, const juce::String& text)
{
    const auto xml = juce::parseXML(text);
    return p.isPresetModified(xml.get());
}

// Whatever a document did, nothing may be left that a parameter cannot hold.
void expectSaneState(const TrivaneSkyBiscuitAudioProcessor& p)
{
    // The current program must be a valid index into the twelve programs.
    ASSERT_GE(p.currentProgram.load(), 0);
    ASSERT_LT(p.currentProgram.load(), 12);
    // Only finiteness is required here; limits on the scale are checked by the tests that need
    // them.
    ASSERT_TRUE(std::isfinite(p.uiScale.load()));

    for (const auto& program : p.programs)
    {
        ASSERT_TRUE(program.activeChannel == 0 || program.activeChannel == 1);

        // A NaN fails this check as well, because both comparisons are false for it.
        for (const auto& channel : program.values)
            for (float v : channel)
                ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
    }

    // Covers every host parameter, not only the eight program values.
    for (auto* parameter : p.getParameters())
    {
        const float v = parameter->getValue();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
    }

    // The values held by fuzz must stay inside 0..1 as well.
    for (int i = 0; i < 8; ++i)
    {
        const float v = p.fuzz.getParameter(i);
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
    }
}
} // namespace

// A fresh processor must save exactly this document, down to its attribute order and number
// formatting.
TEST_F(ProcessorTest, FreshStateIsTheDocumentedDocument)
{
    juce::String channel;

    // The eight defaults of one channel, in parameter-index order; every channel of every program
    // carries the same ones.
    for (const auto* value : {"<Value property=\"onBypass\" type=\"boolean\">true</Value>",
                              "<Value property=\"inputVol\" type=\"number\">0.50000</Value>",
                              "<Value property=\"type\" type=\"number\">0</Value>",
                              "<Value property=\"sustain\" type=\"number\">0.54700</Value>",
                              "<Value property=\"tone\" type=\"number\">0.54100</Value>",
                              "<Value property=\"level\" type=\"number\">0.53400</Value>",
                              "<Value property=\"dryWet\" type=\"number\">1.00000</Value>",
                              "<Value property=\"oversampling\" type=\"number\">0</Value>"})
        channel += value;

    juce::String expected = "<velnorPatch version=\"1.0\"><DeviceName>Trivane SkyBiscuit</DeviceName>"
                            "<Properties deviceProductID=\"example.velnor.TrivaneSkyBiscuit\" "
                            "deviceVersion=\"1.0.0\" presetVersion=\"1.0\" activePreset=\"0\">";

    // Twelve presets, each holding two identical channels with the same default preset path.
    for (int p = 0; p < 12; ++p)
    {
        expected += "<Preset preset=\"" + juce::String(p) + "\" activeChannel=\"0\">";

        for (int c = 0; c < 2; ++c)
            expected += "<Channel channel=\"" + juce::String(c) +
                        "\" presetPath=\"V1 TRI REF Earth Movement.vtsbp\">" + channel + "</Channel>";

        expected += "</Preset>";
    }

    // The view is closed and the scale is 1.0 by default.
    expected +=
        "</Properties><MISCELLANEOUS id=\"VIEW\" value=\"0\"/><MISCELLANEOUS id=\"SCALE\" value=\"1.0\"/>"
        "</velnorPatch>";

    // The host chunk is the framework's binary wrapping of exactly that document.
    juce::MemoryBlock chunk;
    processor->getStateInformation(chunk);
    // Anything longer than the eight header bytes at least holds some text.
    ASSERT_GT(chunk.getSize(), 8u);
    // The chunk starts with the same magic number that chunkOfBytes writes, so the chunks built by
    // hand look like real ones.
    EXPECT_EQ(juce::ByteOrder::littleEndianInt(chunk.getData()), 0x21324356u);

    // The framework's own unwrapping must find the document inside the chunk.
    const auto xml =
        juce::AudioProcessor::getXmlFromBinary(chunk.getData(), static_cast<int>(chunk.getSize()));
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->toString(juce::XmlElement::TextFormat().singleLine().withoutHeader()), expected);
}

// Every program gets distinct values, so a restore that mixes up programs or channels cannot pass.
TEST_F(ProcessorTest, StateRestoresIntoANewProcessor)
{
    for (int p = 0; p < 12; ++p)
    {
        auto& program = processor->programs[static_cast<size_t>(p)];
        // Even programs use channel 0 and odd ones channel 1.
        program.activeChannel = p % 2;
        program.presetPath[0] = "/presets/Program " + juce::String(p) + " A.vtsbp";
        // Ampersand, angle brackets and quotes must survive XML escaping in an attribute.
        program.presetPath[1] = "Program & <" + juce::String(p) + "> \"B\".vtsbp";

        for (size_t c = 0; c < 2; ++c)
        {
            // The switch alternates with both program and channel: program 0 has channel 0 on and
            // channel 1 off, program 1 the reverse.
            program.values[c][0] = (p + static_cast<int>(c)) % 2 == 0 ? 1.0f : 0.0f;
            // Spreads the choice over indices 0..9; for example p = 9 gives 9 / 9.000001, just
            // under 1.0, and programs 10 and 11 wrap back to 0 and 1.
            program.values[c][2] = static_cast<float>(p % 10) / 9.000001f;
            // Distinct for every program and channel; for example p = 11, c = 1 gives 0.11 + 0.25
            // = 0.36.
            program.values[c][4] = 0.01f * static_cast<float>(p) + 0.25f * static_cast<float>(c);
            // Spreads the other choice over indices 0..3 in the same way.
            program.values[c][7] = static_cast<float>(p % 4) / 3.000001f;
        }
    }

    processor->setCurrentProgram(7);
    processor->settingsViewOpen = true;
    processor->uiScale = 1.5f;

    juce::MemoryBlock chunk;
    processor->getStateInformation(chunk);

    auto restored = makeProcessor();
    // Restoring into a brand-new processor shows that nothing survives from the source apart from
    // the chunk.
    restored->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));

    EXPECT_EQ(restored->getCurrentProgram(), 7);
    EXPECT_TRUE(restored->settingsViewOpen);
    EXPECT_FLOAT_EQ(restored->uiScale, 1.5f);
    // A successful restore keeps the parsed document; the refusal tests below expect it to stay
    // null instead.
    ASSERT_NE(restored->storedState, nullptr);

    for (size_t p = 0; p < 12; ++p)
    {
        SCOPED_TRACE(p);
        const auto& a = processor->programs[p];
        const auto& b = restored->programs[p];
        EXPECT_EQ(a.activeChannel, b.activeChannel);
        EXPECT_EQ(a.presetPath, b.presetPath);

        for (size_t c = 0; c < 2; ++c)
            for (size_t i = 0; i < 8; ++i)
            {
                // Choices come back as the index the parameter holds, floats to five decimals.
                const auto& info = processor->parameterInfos[i];
                // Values are compared as the text they save to, because a restore goes through
                // that text and need not return the exact float.
                EXPECT_EQ(PatchXml::valueText(info, a.values[c][i]),
                          PatchXml::valueText(info, b.values[c][i]))
                    << "channel " << c << " parameter " << i;
            }
    }

    // The live parameters must agree too, not only the stored programs.
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(liveValue(*restored, i), liveValue(*processor, i)) << i;

    // Saving the restored processor gives the same document again.
    EXPECT_EQ(stateText(*restored), stateText(*processor));
}

// The current-program chunk carries both channels of one program, and it is restored into whatever
// program is current in the target.
TEST_F(ProcessorTest, CurrentProgramStateRestoresBothChannelsOfTheCurrentProgram)
{
    processor->setCurrentProgram(3);
    processor->programs[3].presetPath[1] = "/x/Other.vtsbp";
    processor->selectChannel(1);
    // Channel 1 gets 0.9 and channel 0 gets 0.1, and channel 1 is left active, so the live sustain
    // after the restore tells which channel the restore selected.
    hostSets(*processor, ParameterIndex::sustain, 0.9f);
    processor->selectChannel(0);
    hostSets(*processor, ParameterIndex::sustain, 0.1f);
    processor->selectChannel(1);

    juce::MemoryBlock chunk;
    processor->getCurrentProgramStateInformation(chunk);

    auto restored = makeProcessor();
    // The chunk came from program 3 but must land in program 9, the current program of the target.
    restored->setCurrentProgram(9);
    restored->setCurrentProgramStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));

    const auto& program = restored->programs[9];
    EXPECT_EQ(program.activeChannel, 1);
    EXPECT_EQ(program.presetPath[1], "/x/Other.vtsbp");
    EXPECT_FLOAT_EQ(program.values[0][ParameterIndex::sustain], 0.1f);
    EXPECT_FLOAT_EQ(program.values[1][ParameterIndex::sustain], 0.9f);
    // The live parameter follows the restored active channel, which is 1.
    EXPECT_FLOAT_EQ(restored->sustainParam->get(), 0.9f);

    // Another root changes nothing.
    const Snapshot before(*restored);
    // Having a Properties element with an activeChannel attribute is not enough; the root decides.
    const auto other = chunkOf("<somethingElse><Properties activeChannel=\"0\"/></somethingElse>");
    restored->setCurrentProgramStateInformation(other.getData(), static_cast<int>(other.getSize()));
    EXPECT_TRUE(Snapshot(*restored) == before);
    // The reader reports the other root as not read.
    EXPECT_FALSE(restored->readCurrentProgramXml(juce::XmlElement("other")));
}

TEST_F(ProcessorTest, PresetFileCarriesTheActiveChannelOnly)
{
    processor->selectChannel(1);
    hostSets(*processor, ParameterIndex::tone, 0.3f);
    // 5 / 9 puts the choice at index 5.
    hostSets(*processor, ParameterIndex::type, 5.0f / 9.0f);

    juce::XmlElement root("x");
    const auto text = processor->writePatchXml(root, true)
                          .toString(juce::XmlElement::TextFormat().singleLine().withoutHeader());

    // Only channel 1's values appear, including tone 0.3 and type 5, with no Preset or Channel
    // elements and no view settings.
    EXPECT_EQ(text, presetText("<Value property=\"onBypass\" type=\"boolean\">true</Value>" +
                               valueXml("inputVol", "0.50000") + valueXml("type", "5") +
                               valueXml("sustain", "0.54700") + valueXml("tone", "0.30000") +
                               valueXml("level", "0.53400") + valueXml("dryWet", "1.00000") +
                               valueXml("oversampling", "0")));

    auto other = makeProcessor();
    // Prepared before the read, so the load also covers the model's state.
    other->prepareToPlay(44100.0, 256);
    EXPECT_EQ(readPreset(*other, text), TrivaneSkyBiscuitAudioProcessor::presetApplied);
    EXPECT_FLOAT_EQ(other->toneParam->get(), 0.3f);
    EXPECT_EQ(other->typeParam->getIndex(), 5);
    // The preset goes into the active channel of the current program, which is channel 0 of
    // program 0 in a fresh processor; channel 1 keeps its default 0.541.
    EXPECT_FLOAT_EQ(other->programs[0].values[0][ParameterIndex::tone], 0.3f);
    EXPECT_FLOAT_EQ(other->programs[0].values[1][ParameterIndex::tone], 0.541f);
    // After the load the model is reported in sync and processing is not left suspended.
    EXPECT_TRUE(other->modelInSync);
    EXPECT_FALSE(other->isSuspended());
    // A preset just loaded compares as unmodified against its own text.
    EXPECT_FALSE(other->isPresetModified(juce::parseXML(text).get()));
}

TEST_F(ProcessorTest, SwitchesAndChoicesAreSavedInThePositionTheyPlay)
{
    // A host value between a switch's or a choice's positions plays the position the parameter
    // takes; presets and states keep that position, and a preset just saved is not modified.
    const struct
    {
        // Parameter index, the normalised value the host sends, and the text expected in the saved
        // preset.
        int index;
        float sent;
        const char* text;
    } cases[] = {
        {ParameterIndex::onBypass, 0.3f, "false"}, {ParameterIndex::onBypass, 0.49f, "false"},
        {ParameterIndex::onBypass, 0.5f, "true"},  {ParameterIndex::onBypass, 0.7f, "true"},
        {ParameterIndex::type, 0.5f, "4"},         {ParameterIndex::type, 0.3f, "3"},
        {ParameterIndex::type, 0.95f, "9"},        {ParameterIndex::oversampling, 0.5f, "2"},
    };
    for (const auto& c : cases)
    {
        // A fresh processor for each case, so only the tested parameter differs from the defaults.
        auto p = makeProcessor();
        SCOPED_TRACE(p->getParameterInfoName(c.index) + " at " + juce::String(c.sent));
        hostSets(*p, c.index, c.sent);
        // What the parameter actually plays after the host's value, which both restore paths must
        // reproduce exactly.
        const float playing = liveValue(*p, c.index);

        juce::XmlElement root("x");
        p->writePatchXml(root, true);
        const auto* properties = root.getChildByName(PatchXml::propertiesTag);
        ASSERT_NE(properties, nullptr);
        // The Value elements sit under Properties in parameter-index order, so the parameter index
        // also picks its element.
        EXPECT_EQ(properties->getChildElement(c.index)->getAllSubText(), juce::String(c.text));
        // The position written must compare equal to the position played, or a preset would read
        // as modified the moment it is saved.
        EXPECT_FALSE(p->isPresetModified(&root));

        auto fromPreset = makeProcessor();
        // Reading the preset must give exactly the same live value, not just a nearby one.
        ASSERT_EQ(fromPreset->readPatchXml(&root, true), TrivaneSkyBiscuitAudioProcessor::presetApplied);
        EXPECT_EQ(liveValue(*fromPreset, c.index), playing);

        juce::MemoryBlock state;
        p->getStateInformation(state);
        auto fromState = makeProcessor();
        fromState->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
        EXPECT_EQ(liveValue(*fromState, c.index), playing);
        // The values held by fuzz must match between the source and the restored processor too.
        EXPECT_EQ(fromState->fuzz.getParameter(c.index), p->fuzz.getParameter(c.index));
    }

    // A value between a choice's positions written into a program directly (as the editor's A/B
    // copy writes) is compared by the index it is saved with.
    processor->programs[0].values[0][ParameterIndex::type] = 0.5f;
    // The stored 0.5 is saved as an index, and the check compares by that index rather than by the
    // raw value.
    juce::XmlElement root("x");
    processor->writePatchXml(root, true);
    EXPECT_FALSE(processor->isPresetModified(&root));
}

// The codes follow the preset version and the product identifier: a version above 1.0 gives 4,
// while 1.0, lower, unreadable or missing versions give 1, all of them applied; a wrong, empty or
// missing product gives 2 and nothing is applied; another root or a missing Properties element
// gives 0.
TEST_F(ProcessorTest, PresetResultCodes)
{
    struct Case
    {
        juce::String text;
        int result;
        bool applied;
    };

    const auto tone = valueXml("tone", "0.25000");
    const Case cases[] = {
        {presetText(tone, "1.1"), 4, true},
        {presetText(tone, "2"), 4, true},
        {presetText(tone, "1.0"), 1, true},
        {presetText(tone, "0.9"), 1, true},
        {presetText(tone, "nan"), 1, true},
        {presetText(tone, "1e999"), 1, true},
        {"<velnorPatch><Properties deviceProductID=\"" + PatchXml::productIdentifier() + "\">" + tone +
             "</Properties></velnorPatch>",
         1, true},
        {presetText(tone, "1.0", "example.velnor.SomethingElse"), 2, false},
        {presetText(tone, "1.0", ""), 2, false},
        {"<velnorPatch><Properties>" + tone + "</Properties></velnorPatch>", 2, false},
        {"<otherPatch><Properties deviceProductID=\"" + PatchXml::productIdentifier() + "\">" + tone +
             "</Properties></otherPatch>",
         0, false},
        {"<velnorPatch><DeviceName>Trivane SkyBiscuit</DeviceName></velnorPatch>", 0, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto p = makeProcessor();
        EXPECT_EQ(readPreset(*p, c.text), c.result);
        // 0.541 is the default tone, so it shows that nothing was applied.
        EXPECT_FLOAT_EQ(p->toneParam->get(), c.applied ? 0.25f : 0.541f);
        // No outcome, applied or refused, may leave processing suspended.
        EXPECT_FALSE(p->isSuspended());
    }

    // A null document reads as 0 in both the preset and the state form.
    EXPECT_EQ(processor->readPatchXml(nullptr, true), 0);
    EXPECT_EQ(processor->readPatchXml(nullptr, false), 0);
}

TEST_F(ProcessorTest, TruncatedPresetFilesAreNotDocuments)
{
    hostSets(*processor, ParameterIndex::tone, 0.9f);
    juce::XmlElement root("x");
    // The default format has a header and line breaks; trimEnd drops the final line break, so the
    // loop below stops one character short of the whole document.
    const auto text = processor->writePatchXml(root, true).toString().trimEnd();

    // Every strict prefix, from the empty text up to the text less its last character.
    for (int length = 0; length < text.length(); ++length)
    {
        // Each prefix either fails to parse or is refused by the reader; either way the result is
        // 0 and the tone stays at its default.
        const auto xml = PatchXml::parseDocument(text.substring(0, length));
        auto p = makeProcessor();
        ASSERT_EQ(p->readPatchXml(xml.get(), true), 0) << text.substring(0, length);
        ASSERT_FLOAT_EQ(p->toneParam->get(), 0.541f);
    }

    auto p = makeProcessor();
    // The whole text, with the line break put back, reads with result 1 and the tone 0.9.
    EXPECT_EQ(p->readPatchXml(PatchXml::parseDocument(text + "\n").get(), true), 1);
    EXPECT_FLOAT_EQ(p->toneParam->get(), 0.9f);
}

TEST_F(ProcessorTest, PresetChoicesAndBooleansReadBackAsTheFormatDefines)
{
    struct Case
    {
        const char* footswitchText;
        bool on;
    };

    // Surrounding blanks are allowed, but only the lowercase word counts as on: "TRUE", "1" and
    // "yes" all read as off.
    for (const auto& c : {Case{"true", true}, Case{" true ", true}, Case{"TRUE", false}, Case{"1", false},
                          Case{"yes", false}})
    {
        SCOPED_TRACE(c.footswitchText);
        auto p = makeProcessor();
        const auto text = presetText("<Value property=\"onBypass\" type=\"boolean\">" +
                                     juce::String(c.footswitchText) + "</Value>" + valueXml("type", "9"));
        // An odd boolean text does not stop the preset from being applied.
        EXPECT_EQ(readPreset(*p, text), 1);
        EXPECT_EQ(p->onBypassParam->get(), c.on);
        EXPECT_EQ(p->typeParam->getIndex(), 9);
        EXPECT_FLOAT_EQ(p->programs[0].values[0][ParameterIndex::type], static_cast<float>(9.0 / 9.000001));
        // The load's index / 9.000001 and the check's index / 9 count as equal.
        EXPECT_FALSE(modified(*p, text));
    }
}

TEST_F(ProcessorTest, ModifiedCheckUsesAThresholdOfOneHundredThousandth)
{
    // Reading this document sets tone to 0.4 and the choice at index 7 to position 2, so the
    // processor starts out matching it exactly.
    const auto text = presetText(valueXml("tone", "0.40000") + valueXml("oversampling", "2"));
    ASSERT_EQ(readPreset(*processor, text), 1);
    EXPECT_FALSE(modified(*processor, text));

    // A difference of 0.000005 is below the 0.00001 threshold.
    hostSets(*processor, ParameterIndex::tone, 0.400005f);
    EXPECT_FALSE(modified(*processor, text));

    // A difference of 0.00002 is above it.
    hostSets(*processor, ParameterIndex::tone, 0.40002f);
    EXPECT_TRUE(modified(*processor, text));

    hostSets(*processor, ParameterIndex::tone, 0.4f);
    // The tone matches again, so this change is detected by the choice position alone: 1.0 is not
    // position 2.
    hostSets(*processor, ParameterIndex::oversampling, 1.0f);
    EXPECT_TRUE(modified(*processor, text));

    // Unknown properties and unusable numbers are not differences; other roots never are.
    hostSets(*processor, ParameterIndex::oversampling, 2.0f / 3.0f);
    // Tone 0.4 matches, the unknown "nothing" property is skipped and level's "nan" cannot be
    // read, so none of them counts as a difference.
    EXPECT_FALSE(modified(*processor, presetText(valueXml("tone", "0.4") + valueXml("nothing", "5") +
                                                 valueXml("level", "nan"))));
    // Another root never counts as modified, even with a tone that differs.
    EXPECT_FALSE(modified(*processor, "<other>" + valueXml("tone", "0.9") + "</other>"));
    EXPECT_FALSE(processor->isPresetModified(nullptr));
}

// activePreset 12 lies one past the last program index, 11.
TEST_F(ProcessorTest, AnActivePresetOutsideTheProgramsSelectsProgramZeroChannelA)
{
    auto text = stateText(*processor);
    // Program 0 and program 5 are both given channel 1, so the outcome shows which program the
    // out-of-range choice reset.
    text = text.replace("activePreset=\"0\"", "activePreset=\"12\"");
    text = text.replace("<Preset preset=\"0\" activeChannel=\"0\">",
                        "<Preset preset=\"0\" activeChannel=\"1\">");
    text = text.replace("<Preset preset=\"5\" activeChannel=\"0\">",
                        "<Preset preset=\"5\" activeChannel=\"1\">");
    // Guards against the replacement silently matching nothing.
    ASSERT_TRUE(text.contains("activePreset=\"12\""));

    processor->setCurrentProgram(4);
    restore(*processor, text);

    // The restore falls back to program 0 and forces its channel to 0, while program 5 keeps the
    // channel its document gave it.
    EXPECT_EQ(processor->getCurrentProgram(), 0);
    EXPECT_EQ(processor->programs[0].activeChannel, 0);
    EXPECT_EQ(processor->programs[5].activeChannel, 1);
}

TEST_F(ProcessorTest, DocumentsBeyondTheWrittenShapesStayInsideTheRecords)
{
    juce::String channels;

    // Three channels, one more than a program holds, with tones 0.1, 0.2 and 0.3 and paths P0, P1
    // and P2.
    for (int c = 0; c < 3; ++c)
        channels += "<Channel channel=\"" + juce::String(c) + "\" presetPath=\"P" + juce::String(c) + "\">" +
                    valueXml("tone", juce::String(0.1 * (c + 1))) + "</Channel>";

    juce::String presets;

    // Fifteen presets, three more than there are programs; preset 2 asks for channel 7 and all
    // others ask for channel -3.
    for (int p = 0; p < 15; ++p)
        presets += "<Preset preset=\"" + juce::String(p) + "\" activeChannel=\"" +
                   juce::String(p == 2 ? 7 : -3) + "\">" + channels + "</Preset>";

    // The state form is read even though the product identifier is "x", while a preset with a
    // wrong product is refused.
    restore(*processor,
            "<velnorPatch><Properties deviceProductID=\"x\" deviceVersion=\"1.0.0\" presetVersion=\"1.0\" "
            "activePreset=\"2\">" +
                presets + "</Properties></velnorPatch>");

    expectSaneState(*processor);
    EXPECT_EQ(processor->getCurrentProgram(), 2);
    // Out-of-range channels are held to 0..1: 7 reads as 1 and -3 as 0.
    EXPECT_EQ(processor->programs[2].activeChannel, 1);
    EXPECT_EQ(processor->programs[11].activeChannel, 0);
    // The last real program still gets its own channels, while the surplus presets and the third
    // channel are dropped.
    EXPECT_EQ(processor->programs[11].presetPath[1], "P1");
    // The live tone comes from program 2 channel 1, whose tone is 0.2.
    EXPECT_FLOAT_EQ(processor->toneParam->get(), 0.2f);

    // The current-program form with three channels and a stray active channel.
    const auto chunk = chunkOf("<velnorPatch><Properties a=\"\" b=\"\" c=\"\" activeChannel=\"-9\">" +
                               channels + "</Properties></velnorPatch>");
    // Restores into program 2, which is still current; the stray activeChannel -9 reads as 0, so
    // the live tone becomes channel 0's 0.1.
    processor->setCurrentProgramStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    expectSaneState(*processor);
    EXPECT_EQ(processor->programs[2].activeChannel, 0);
    EXPECT_FLOAT_EQ(processor->toneParam->get(), 0.1f);
}

TEST_F(ProcessorTest, MissingAttributesReadAsEmptyOrZero)
{
    processor->settingsViewOpen = true;
    processor->programs[0].activeChannel = 1;
    // A Preset without a preset attribute and Channels without a channel attribute all read as
    // index 0; the view elements carry no value.
    restore(*processor, "<velnorPatch><Properties><Preset><Channel>" + valueXml("level", "0.75") +
                            "</Channel><Channel/></Preset></Properties>"
                            "<MISCELLANEOUS id=\"VIEW\"/><MISCELLANEOUS id=\"SCALE\"/></velnorPatch>");

    EXPECT_EQ(processor->getCurrentProgram(), 0);
    EXPECT_EQ(processor->programs[0].activeChannel, 0);
    EXPECT_EQ(processor->programs[0].presetPath[0], "");
    EXPECT_EQ(processor->programs[0].presetPath[1], "");
    // The level read from the first Channel survives the empty second Channel.
    EXPECT_FLOAT_EQ(processor->levelParam->get(), 0.75f);
    EXPECT_FALSE(processor->settingsViewOpen);
    // A missing scale value reads as 0, which is not the 1.0 that an unreadable "nan" gives below.
    EXPECT_EQ(processor->uiScale, 0.0f);
    // Programs the document does not mention keep what they had.
    EXPECT_EQ(processor->programs[1].presetPath[0], "V1 TRI REF Earth Movement.vtsbp");

    // Without the view elements the view settings stay as they are.
    processor->settingsViewOpen = true;
    processor->uiScale = 1.25f;
    // With no view elements at all, the view settings stay as they are.
    restore(*processor, "<velnorPatch><Properties/></velnorPatch>");
    EXPECT_TRUE(processor->settingsViewOpen);
    EXPECT_EQ(processor->uiScale, 1.25f);
}

TEST_F(ProcessorTest, HostileNumbersInAStateNeverReachAParameter)
{
    struct Case
    {
        const char* text;
        float tone; // what the program and parameter hold afterwards
    };

    // Values that cannot be read as a finite number keep the default 0.541; out-of-range numbers
    // are held to 0..1; "abc" reads as 0.
    const Case cases[] = {
        {"nan", 0.541f}, {"inf", 0.541f}, {"-inf", 0.541f}, {"1e999", 0.541f},
        {"-1", 0.0f},    {"1e30", 1.0f},  {"abc", 0.0f},    {"0.33333", 0.33333f},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto p = makeProcessor();
        // The same text also goes into the choice value and the scale, which expectSaneState
        // checks.
        restore(*p, "<velnorPatch><Properties activePreset=\"0\"><Preset activeChannel=\"0\"><Channel>" +
                        valueXml("tone", c.text) + valueXml("type", c.text) +
                        "</Channel></Preset></Properties><MISCELLANEOUS id=\"SCALE\" value=\"" + c.text +
                        "\"/></velnorPatch>");
        expectSaneState(*p);
        EXPECT_FLOAT_EQ(p->programs[0].values[0][ParameterIndex::tone], c.tone);
        EXPECT_FLOAT_EQ(p->toneParam->get(), c.tone);
    }

    // Absurd interface scales are limited, small ones are kept for the editor to handle.
    for (const auto& [text, scale] :
         {std::pair{"1e30", 4.0f}, std::pair{"-2", 0.0f}, std::pair{"0.4", 0.4f}, std::pair{"nan", 1.0f}})
    {
        auto p = makeProcessor();
        restore(*p, juce::String("<velnorPatch><MISCELLANEOUS id=\"SCALE\" value=\"") + text +
                        "\"/></velnorPatch>");
        EXPECT_FLOAT_EQ(p->uiScale, scale) << text;
    }
}

TEST_F(ProcessorTest, ChunksThatAreNotADocumentChangeNothing)
{
    hostSets(*processor, ParameterIndex::level, 0.2f);
    processor->uiScale = 1.25f;
    const Snapshot before(*processor);

    juce::MemoryBlock chunk;
    // The source differs from the target in tone and current program, so a full restore would
    // change the snapshot.
    auto source = makeProcessor();
    hostSets(*source, ParameterIndex::tone, 0.75f);
    source->setCurrentProgram(6);
    source->getStateInformation(chunk);
    const auto* bytes = static_cast<const char*>(chunk.getData());
    const int size = static_cast<int>(chunk.getSize());

    auto complete = makeProcessor();
    complete->setStateInformation(bytes, size);
    // The snapshot that only a complete chunk may produce.
    const Snapshot whole(*complete);

    // Every truncation of a real chunk, the framework header included; only the terminating
    // zero may go. (The framework's parser alone takes a text cut right after any "</" for a
    // complete document, closing the open elements itself.)
    for (int length = 0; length < size; ++length)
    {
        // A fresh target for each cut, prepared exactly like processor so that it matches before.
        auto target = makeProcessor();
        hostSets(*target, ParameterIndex::level, 0.2f);
        target->uiScale = 1.25f;
        target->setStateInformation(bytes, length);
        const Snapshot after(*target);
        // Only a cut of the last byte, the terminating zero, may restore the whole session; every
        // shorter cut must leave the target as it was.
        ASSERT_TRUE(after == before || (after == whole && length == size - 1)) << "length " << length;
    }

    // The same cuts of the text alone, its length in the header made to match: the parser takes
    // a text cut right after any "</" for a whole document, so the completeness check is all
    // that keeps such a chunk from restoring part of a session.
    const std::string text(bytes + 8, static_cast<size_t>(size - 9));
    // One target serves every cut, so a cut that changed anything would also spoil every check
    // after it.
    auto target = makeProcessor();
    hostSets(*target, ParameterIndex::level, 0.2f);
    target->uiScale = 1.25f;
    for (size_t length = 0; length < text.size(); ++length)
    {
        // The header's length is rewritten to match, so the framework unwraps the cut text and the
        // processor's own completeness check must refuse it.
        const auto cut = chunkOfBytes(text.substr(0, length));
        target->setStateInformation(cut.getData(), static_cast<int>(cut.getSize()));
        ASSERT_TRUE(Snapshot(*target) == before) << "text cut to " << length << " bytes";
    }
    // Blanks and a comment after the root are no cut.
    const auto annotated = chunkOfBytes(text + "\n<!-- my tweak -->\n");
    // The trailing blanks and comment do not stop the whole state from being restored.
    target->setStateInformation(annotated.getData(), static_cast<int>(annotated.getSize()));
    EXPECT_TRUE(Snapshot(*target) == whole);

    // A header that promises more text than the chunk holds.
    auto longer = chunk;
    // Raises the length in the second header word by 10 beyond the bytes actually present.
    static_cast<juce::uint32*>(longer.getData())[1] += 10;
    processor->setStateInformation(longer.getData(), static_cast<int>(longer.getSize()));
    EXPECT_TRUE(Snapshot(*processor) == before);

    const char garbage[] = "not a chunk at all, just some bytes";
    // Plain bytes, a null pointer with a nonzero size, and plain bytes as a current-program chunk
    // must each change nothing.
    processor->setStateInformation(garbage, sizeof(garbage));
    processor->setStateInformation(nullptr, 100);
    processor->setCurrentProgramStateInformation(garbage, sizeof(garbage));
    EXPECT_TRUE(Snapshot(*processor) == before);
    // No refused input leaves a stored document behind.
    EXPECT_EQ(processor->storedState, nullptr);

    // A document with another root is read as "finished" without touching anything.
    restore(*processor, "<someOtherPlugin><Properties activePreset=\"3\"/></someOtherPlugin>");
    EXPECT_TRUE(Snapshot(*processor) == before);
    // The other-root document is still kept as storedState, and reading it in the state form
    // returns 5 without touching anything.
    EXPECT_EQ(processor->readPatchXml(processor->storedState.get(), false), 5);
}

TEST_F(ProcessorTest, DeeplyNestedDocumentsAreRefusedBeforeTheyAreParsed)
{
    // A damaged session or preset whose elements nest a few hundred thousand levels deep would
    // overflow the stack of the framework's recursive parser: it is refused like any unreadable
    // document, and nothing changes.
    hostSets(*processor, ParameterIndex::level, 0.2f);
    processor->uiScale = 1.25f;
    const Snapshot before(*processor);

    // 300000 Preset elements are opened and never closed.
    const juce::String deep =
        "<velnorPatch version=\"1.0\"><Properties activePreset=\"3\">" +
        juce::String::repeatedString("<Preset preset=\"0\" activeChannel=\"1\">", 300000);
    // An entity declared as a reference to itself.
    const juce::String withDeclaration =
        "<!DOCTYPE velnorPatch [<!ENTITY e \"&e;\">]><velnorPatch>&e;</velnorPatch>";

    for (const juce::String& text : {deep, withDeclaration})
    {
        const auto chunk = chunkOf(text);
        processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        // Both chunk readers refuse before parsing, so no stored document appears.
        EXPECT_EQ(processor->storedState, nullptr);
        processor->setCurrentProgramStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        EXPECT_EQ(processor->storedState, nullptr);
        EXPECT_TRUE(Snapshot(*processor) == before);

        // The preset path refuses the same texts: parseDocument returns null, and a null document
        // reads as 0.
        const auto preset = PatchXml::parseDocument(text);
        EXPECT_EQ(preset, nullptr);
        EXPECT_EQ(processor->readPatchXml(preset.get(), true), 0);
        EXPECT_TRUE(Snapshot(*processor) == before);
    }
}

TEST_F(ProcessorTest, ChunksWhoseTextIsNotUtf8AreRefused)
{
    // The framework takes a chunk's text as UTF-8 without checking it, and its string functions
    // read past the end of a text that ends inside a multi-byte sequence (found by fuzzing).
    hostSets(*processor, ParameterIndex::level, 0.2f);
    const Snapshot before(*processor);
    // A fresh processor's state document supplies valid text to damage.
    const auto text = stateText(*makeProcessor());
    const std::string valid = text.toStdString();
    // Three encoding faults: a three-byte sequence cut off at the very end, two bytes that never
    // occur in UTF-8 placed mid-text, and a two-byte lead followed by an ASCII byte inside an
    // attribute.
    const std::string damaged[] = {
        valid + "\xE2\x82",
        valid.substr(0, valid.size() / 2) + "\xFF\xFE" + valid.substr(valid.size() / 2),
        valid.substr(0, valid.find("presetPath=\"") + 12) + "\xC3(" +
            valid.substr(valid.find("presetPath=\"") + 12),
    };
    for (const auto& bytes : damaged)
    {
        const auto chunk = chunkOfBytes(bytes);
        processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        EXPECT_EQ(processor->storedState, nullptr);
        EXPECT_TRUE(Snapshot(*processor) == before);
    }
}

// Random damage to a real document, from a fixed seed: whatever survives parsing is read by
// every reader, and no value may ever leave the parameter range.
TEST_F(ProcessorTest, MutatedDocumentsNeverBreakTheProcessor)
{
    // Channel 0 gets tone 0.3 and channel 1 is then made active, so the documents carry two
    // different channels.
    hostSets(*processor, ParameterIndex::tone, 0.3f);
    processor->selectChannel(1);
    const juce::String original = stateText(*processor);

    juce::XmlElement presetRoot("x");
    // The preset form in the default multi-line layout, so the mutations also hit line breaks and
    // indentation.
    const juce::String preset =
        processor->writePatchXml(presetRoot, true).toString(juce::XmlElement::TextFormat().withoutHeader());

    // Inserted tokens: out-of-range and unreadable numbers, stray element fragments, out-of-range
    // indices and lone markup characters.
    const juce::StringArray tokens{"nan",
                                   "-1",
                                   "1e30",
                                   "inf",
                                   "99999999999",
                                   "-2147483648",
                                   "<Preset>",
                                   "</Channel>",
                                   "<Channel presetPath=\"\">",
                                   "activeChannel=\"9\" ",
                                   "activePreset=\"-4\" ",
                                   "<Value property=\"tone\">",
                                   "true",
                                   "\"",
                                   "<",
                                   ">",
                                   "1e-400",
                                   "0.5",
                                   "12"};

    // A fixed seed makes all 1500 rounds the same on every run, so a failure can be reproduced.
    std::mt19937 random(20240611u);
    // Gives a number in [0, bound); bound must be positive.
    auto pick = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };

    auto mutate = [&](juce::String text)
    {
        // Between one and four edits per document.
        const int edits = 1 + pick(4);

        for (int e = 0; e < edits; ++e)
        {
            // position may equal the length, so an insertion can land at the very end.
            const int position = pick(text.length() + 1);

            switch (pick(4))
            {
            // Removes one to forty characters; substring clamps at the end of the text.
            case 0:
                text = text.substring(0, position) + text.substring(position + 1 + pick(40));
                break;
            // Inserts one of the tokens.
            case 1:
                text = text.substring(0, position) + tokens[pick(tokens.size())] + text.substring(position);
                break;
            // Repeats up to 199 characters that follow position; a length of 0 leaves the text
            // unchanged.
            case 2:
                text = text.substring(0, position) + text.substring(position, position + pick(200)) +
                       text.substring(position);
                break;
            // Replaces one character with a printable ASCII character, 32..126.
            default:
                text = text.substring(0, position) +
                       juce::String::charToString(static_cast<juce::juce_wchar>(32 + pick(95))) +
                       text.substring(position + 1);
                break;
            }
        }

        return text;
    };

    int parsed = 0;

    for (int round = 0; round < 1500; ++round)
    {
        // Even rounds mutate the state document and odd rounds the preset.
        const auto text = mutate(round % 2 == 0 ? original : preset);
        const auto xml = juce::parseXML(text);

        if (xml == nullptr)
            continue;

        ++parsed;
        // Every third round reads as a preset and the rest as states; the results are ignored,
        // since only the state left behind is checked.
        processor->readPatchXml(xml.get(), round % 3 == 0);
        processor->isPresetModified(xml.get());
        processor->readCurrentProgramXml(*xml);
        expectSaneState(*processor);

        // A failed ASSERT inside expectSaneState returns only from that helper, so the test checks
        // for fatal failures itself, reports the offending document and stops.
        if (::testing::Test::HasFatalFailure())
        {
            ADD_FAILURE() << "after document: " << text;
            return;
        }
    }

    // The loop is only worth something if most mutations still parse.
    EXPECT_GT(parsed, 300);
}

// The same damage with the model prepared, so that every restore also re-pushes the model.
TEST_F(ProcessorTest, MutatedStatesKeepAPreparedModelFinite)
{
    // Prepared, so every restore also sends the restored values to the model, and processBlock
    // below runs on them.
    processor->prepareToPlay(44100.0, 64);
    const juce::String original = stateText(*processor);
    // A fixed seed for repeatable rounds.
    std::mt19937 random(7u);
    juce::MidiBuffer midi;

    for (int round = 0; round < 40; ++round)
    {
        auto text = original;

        for (int e = 0; e < 3; ++e)
        {
            // position lies in [0, length), so each edit replaces an existing character.
            const int position = static_cast<int>(random() % static_cast<unsigned>(text.length()));
            // Swaps in one decimal digit, which keeps the document well-formed more often than the
            // wider mutations above.
            text = text.substring(0, position) + juce::String(static_cast<int>(random() % 10)) +
                   text.substring(position + 1);
        }

        const auto chunk = chunkOf(text);
        processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        expectSaneState(*processor);

        juce::AudioBuffer<float> buffer(2, 64);

        // A sine on channel 0, copied to channel 1, gives both channels the same nonzero input.
        for (int i = 0; i < 64; ++i)
            buffer.setSample(0, i, std::sin(0.1f * static_cast<float>(i)));

        buffer.copyFrom(1, 0, buffer, 0, 0, 64);
        processor->processBlock(buffer, midi);

        // Every output sample must be finite after each restore.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 64; ++i)
                ASSERT_TRUE(std::isfinite(buffer.getSample(c, i)));
    }
}

TEST_F(ProcessorTest, ValueElementsAreLookedUpInTheActiveChannel)
{
    // Channel 1 is made active and its choice set to the top position, 9.
    processor->selectChannel(1);
    hostSets(*processor, ParameterIndex::type, 1.0f);

    juce::XmlElement element("Value");
    element.setAttribute("property", "type");
    // The sentinels show whether the call wrote its outputs at all.
    int numSteps = -5;
    float value = -5.0f;
    processor->findValueElement(element, numSteps, value);
    // The choice reports 9 steps and channel 1's stored value 1.0, so the lookup read the active
    // channel.
    EXPECT_EQ(numSteps, 9);
    EXPECT_EQ(value, 1.0f);

    juce::XmlElement unknown("Value");
    unknown.setAttribute("property", "volume");
    numSteps = -5;
    processor->findValueElement(unknown, numSteps, value);
    // An unknown property leaves numSteps at the sentinel.
    EXPECT_EQ(numSteps, -5);
}
