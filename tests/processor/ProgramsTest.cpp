/*
 * Checks the processor's twelve program slots, each holding two channels (A and B) of eight
 * normalised values in host parameter order, a preset path per channel and an active-channel
 * index. The tests write these records directly or through host automation, then change program or
 * channel and check that the live parameters, the model's store and the refresh flags follow the
 * stored channel. They also check that a program's name comes from its active channel's preset
 * file, and that out-of-range program or channel numbers never read or write outside the records.
 */
#include "ProcessorTestSupport.h"

#include <array>

namespace
{
// What every fresh program holds on both channels, in host parameter order; tests below also use
// it to check that program 0 is left untouched.
const std::array<float, 8> defaults{1.0f, 0.5f, 0.0f, 0.547f, 0.541f, 0.534f, 1.0f, 0.0f};

// Compares all eight values and reports the index of any that differs.
void expectChannelValues(const ProgramRecord::ChannelValues& actual, const std::array<float, 8>& expected)
{
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "parameter " << i;
}
} // namespace

TEST_F(ProcessorTest, FreshProgramsAllHoldTheDefaults)
{
    EXPECT_EQ(processor->getNumPrograms(), 12);
    EXPECT_EQ(processor->getCurrentProgram(), 0);

    for (int p = 0; p < 12; ++p)
    {
        SCOPED_TRACE(p);
        const auto& program = processor->programs[static_cast<size_t>(p)];
        EXPECT_EQ(program.activeChannel, 0);
        // The name is the default preset's file name without its extension.
        EXPECT_EQ(processor->getProgramName(p), "V1 TRI REF Earth Movement");

        for (int c = 0; c < 2; ++c)
        {
            EXPECT_EQ(program.presetPath[static_cast<size_t>(c)], "V1 TRI REF Earth Movement.vtsbp");
            expectChannelValues(program.values[static_cast<size_t>(c)], defaults);
        }
    }

    // Indices outside 0 to 11 give an empty name rather than reading past the slots.
    EXPECT_EQ(processor->getProgramName(-1), "");
    EXPECT_EQ(processor->getProgramName(12), "");
}

TEST_F(ProcessorTest, ProgramNameFollowsTheActiveChannelsPresetFile)
{
    auto& program = processor->programs[3];
    // An absolute path and a relative one both lose their directory and extension in the name.
    program.presetPath[0] = "/somewhere/else/Fuzzy Lead.vtsbp";
    program.presetPath[1] = "Sub/Octave Thing.vtsbp";
    EXPECT_EQ(processor->getProgramName(3), "Fuzzy Lead");

    program.activeChannel = 1;
    EXPECT_EQ(processor->getProgramName(3), "Octave Thing");

    // An empty path on the active channel gives an empty name.
    program.presetPath[1] = "";
    EXPECT_EQ(processor->getProgramName(3), "");
}

TEST_F(ProcessorTest, ProgramChangeAppliesTheStoredChannelToTheParameters)
{
    auto& target = processor->programs[4];
    target.activeChannel = 1;
    // Worked mapping: type 6/9 times 9 gives variant index 6, oversampling 1/3 times 3 gives index
    // 1, and 0 turns the footswitch off.
    storeValues(target.values[1], {0.0f, 0.25f, 6.0f / 9.0f, 0.1f, 0.2f, 0.3f, 0.4f, 1.0f / 3.0f});

    // Cleared first so the test can see the program change raise each flag again.
    processor->controlsNeedRefresh = false;
    processor->presetNameNeedsRefresh = false;
    processor->presetModifiedCheckPending = false;

    processor->setCurrentProgram(4);

    EXPECT_EQ(processor->getCurrentProgram(), 4);
    EXPECT_FALSE(processor->onBypassParam->get());
    EXPECT_EQ(processor->typeParam->getIndex(), 6);
    EXPECT_EQ(processor->oversamplingParam->getIndex(), 1);
    EXPECT_FLOAT_EQ(processor->toneParam->get(), 0.2f);
    // Read from the model's store to show the values reached the circuit's side as well as the
    // parameters.
    EXPECT_FLOAT_EQ(processor->fuzz.getParameter(ParameterIndex::level), 0.3f);
    EXPECT_TRUE(processor->controlsNeedRefresh);
    EXPECT_TRUE(processor->presetNameNeedsRefresh);
    EXPECT_TRUE(processor->presetModifiedCheckPending);
    EXPECT_FALSE(processor->isSuspended());
    // Not prepared yet: the values are in the model's store, but no full re-push ran.
    EXPECT_FALSE(processor->modelInSync);

    // Program 0 kept its own values.
    expectChannelValues(processor->programs[0].values[0], defaults);

    // Once prepared, a program change runs the full re-push, so modelInSync holds; program 0
    // brings back its default footswitch and tone.
    processor->prepareToPlay(44100.0, 512);
    processor->setCurrentProgram(0);
    EXPECT_TRUE(processor->modelInSync);
    EXPECT_TRUE(processor->onBypassParam->get());
    EXPECT_FLOAT_EQ(processor->toneParam->get(), 0.541f);
}

TEST_F(ProcessorTest, ProgramIndicesOutsideTheTwelveSlotsChangeNothing)
{
    hostSets(*processor, ParameterIndex::tone, 0.9f);
    processor->controlsNeedRefresh = false;

    // Includes the lowest int, so a negative or huge index must also leave program 0 current.
    for (int index : {12, -1, 1000, std::numeric_limits<int>::min()})
    {
        processor->setCurrentProgram(index);
        EXPECT_EQ(processor->getCurrentProgram(), 0);
    }

    // Tone keeps the automated value and no refresh is flagged, so a rejected index reapplies
    // nothing.
    EXPECT_FLOAT_EQ(processor->toneParam->get(), 0.9f);
    EXPECT_FALSE(processor->controlsNeedRefresh);
}

TEST_F(ProcessorTest, EachChannelKeepsItsOwnSettings)
{
    processor->prepareToPlay(48000.0, 256);
    const float toneA = processor->toneParam->get();

    // Automation after this writes into channel B's record of the current program.
    processor->selectChannel(1);
    EXPECT_EQ(processor->programs[0].activeChannel, 1);
    hostSets(*processor, ParameterIndex::tone, 0.8f);
    // A type of 1.0 times 9 is variant index 9.
    hostSets(*processor, ParameterIndex::type, 1.0f);

    processor->controlsNeedRefresh = false;
    processor->presetModifiedCheckPending = false;
    processor->selectChannel(0);

    EXPECT_FLOAT_EQ(processor->toneParam->get(), toneA);
    EXPECT_EQ(processor->typeParam->getIndex(), 0);
    EXPECT_FLOAT_EQ(processor->fuzz.getParameter(ParameterIndex::tone), toneA);
    EXPECT_TRUE(processor->controlsNeedRefresh);
    EXPECT_TRUE(processor->presetModifiedCheckPending);
    EXPECT_TRUE(processor->modelInSync);
    EXPECT_FALSE(processor->isSuspended());

    processor->selectChannel(1);
    EXPECT_FLOAT_EQ(processor->toneParam->get(), 0.8f);
    EXPECT_EQ(processor->typeParam->getIndex(), 9);
    // Each channel's record keeps its own tone.
    EXPECT_FLOAT_EQ(processor->programs[0].values[0][ParameterIndex::tone], toneA);
    EXPECT_FLOAT_EQ(processor->programs[0].values[1][ParameterIndex::tone], 0.8f);

    // Channel numbers other than A and B never index outside the record.
    processor->selectChannel(7);
    EXPECT_EQ(processor->programs[0].activeChannel, 1);
    processor->selectChannel(-2);
    EXPECT_EQ(processor->programs[0].activeChannel, 0);
}

// The editor writes the active channel directly; a stray number must not make the
// processor read or write outside the record.
TEST_F(ProcessorTest, AStrayActiveChannelIsTreatedAsChannelA)
{
    processor->programs[0].activeChannel = 5;
    hostSets(*processor, ParameterIndex::level, 0.25f);
    // With the stray index, the automated value is stored in channel A's record, and a program
    // change reads it back from there.
    EXPECT_FLOAT_EQ(processor->programs[0].values[0][ParameterIndex::level], 0.25f);
    EXPECT_FLOAT_EQ(processor->getParameterValue(ParameterIndex::level), 0.25f);
    processor->setCurrentProgram(0);
    EXPECT_FLOAT_EQ(processor->levelParam->get(), 0.25f);
}
