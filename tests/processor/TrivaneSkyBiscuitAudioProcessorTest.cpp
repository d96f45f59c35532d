/*
 * Tests the plugin's audio processor through the ProcessorTest fixture. It covers the processor's
 * identity and parameter table, which bus layouts it accepts, and how blocks behave before the
 * first prepare and while suspended. It checks how host-sent values are stored in the active
 * program and passed on to the fuzz model. It also checks how prepare and oversampling changes
 * drive the model's switch states. Some tests clear processor flags before acting, so that a flag
 * found set afterwards can only come from that action. Others call fuzz.timerCallback by hand
 * wherever the message thread's timer would run.
 */
#include "ParameterAt.h"
#include "ProcessorTestSupport.h"

#include <cmath>
#include <vector>

namespace
{
using Set = juce::AudioChannelSet;

// Each sample is 0.001 × (index + 1), positive on channel 0 and negated on every other channel, so
// no sample is zero and the channels differ. For example, sample 255 of channel 1 is -0.256.
juce::AudioBuffer<float> rampBuffer(int channels, int samples)
{
    juce::AudioBuffer<float> buffer(channels, samples);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < samples; ++i)
            buffer.setSample(c, i, 0.001f * static_cast<float>(i + 1) * (c == 0 ? 1.0f : -1.0f));

    return buffer;
}

// Compares exactly, with no tolerance, so any change a block makes counts as a difference. Buffers
// with different channel or sample counts are unequal.
bool buffersEqual(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (a.getSample(c, i) != b.getSample(c, i))
                return false;

    return true;
}
} // namespace

// The processor comes from the fixture. It must report no MIDI, no tail and no latency, have an
// editor, expose no host bypass parameter, and use its own preset file extension.
TEST_F(ProcessorTest, FactoryGivesTheNamedProcessorWithoutMidiOrTail)
{
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(processor->getName(), "Trivane Sky Biscuit");
    EXPECT_FALSE(processor->acceptsMidi());
    EXPECT_FALSE(processor->producesMidi());
    EXPECT_FALSE(processor->isMidiEffect());
    EXPECT_EQ(processor->getTailLengthSeconds(), 0.0);
    EXPECT_EQ(processor->getLatencySamples(), 0);
    EXPECT_TRUE(processor->hasEditor());
    EXPECT_EQ(processor->getBypassParameter(), nullptr);
    EXPECT_EQ(processor->presetExtension, "vtsbp");
}

// The identifiers and names are what hosts store in their sessions and what preset files
// name; the defaults are what a fresh instance and every fresh program hold.
TEST_F(ProcessorTest, ParametersMatchTheirHostIdentityAndDefaults)
{
    // numSteps, discrete and plainDefault are compared with parameterInfos, while hostSteps is
    // what the host-facing parameter object reports.
    struct Expected
    {
        const char* id;
        const char* name;
        int numSteps;
        bool discrete;
        float plainDefault;
        float normalisedDefault;
        int hostSteps;
    };

    // Continuous parameters report 0x7fffffff steps to the host. A choice reports its number of
    // choices, so type has 9 steps and reports 10, and oversampling has 3 and reports 4. onBypass
    // reports 2 although its info holds 0. Every plain default here equals its normalised one.
    const Expected expected[] = {
        {"TSB_000000", "onBypass", 0, false, 1.0f, 1.0f, 2},
        {"TSB_000010", "inputVol", 1, false, 0.5f, 0.5f, 0x7fffffff},
        {"TSB_000100", "type", 9, true, 0.0f, 0.0f, 10},
        {"TSB_000200", "sustain", 1, false, 0.547f, 0.547f, 0x7fffffff},
        {"TSB_000300", "tone", 1, false, 0.541f, 0.541f, 0x7fffffff},
        {"TSB_000400", "level", 1, false, 0.534f, 0.534f, 0x7fffffff},
        {"TSB_000500", "dryWet", 1, false, 1.0f, 1.0f, 0x7fffffff},
        {"TSB_000510", "oversampling", 3, true, 0.0f, 0.0f, 4},
    };

    const auto& parameters = processor->getParameters();
    ASSERT_EQ(parameters.size(), 8);
    ASSERT_EQ(processor->parameterInfos.size(), 8u);

    // The host's parameter list and parameterInfos share one order, so index i names the same
    // parameter in both.
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(expected[i].name);
        const auto& e = expected[i];
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*>(parameters[i]);
        ASSERT_NE(withId, nullptr);
        EXPECT_EQ(withId->paramID, e.id);
        // A maximum length of 100 keeps the name from being shortened.
        EXPECT_EQ(parameters[i]->getName(100), e.name);
        EXPECT_EQ(parameters[i]->getLabel(), "");
        EXPECT_EQ(parameters[i]->getNumSteps(), e.hostSteps);

        const auto& info = processor->parameterInfos[static_cast<size_t>(i)];
        EXPECT_EQ(info.parameterIndex, i);
        EXPECT_EQ(info.name, e.name);
        EXPECT_EQ(info.numSteps, e.numSteps);
        EXPECT_EQ(info.discrete, e.discrete);
        EXPECT_FLOAT_EQ(info.defaultValue, e.plainDefault);
        EXPECT_FLOAT_EQ(processor->getParameterDefaultValue(i), e.normalisedDefault);
        EXPECT_FLOAT_EQ(parameters[i]->getValue(), e.normalisedDefault);
        EXPECT_EQ(processor->getParameterInfoName(i), e.name);
    }

    // The choice at index 5 of the ten is checked by its text, and the four oversampling choices
    // are checked by their joined labels.
    EXPECT_EQ(processor->typeParam->choices[5], "V7 RUS BL");
    EXPECT_EQ(processor->typeParam->choices.size(), 10);
    EXPECT_EQ(processor->oversamplingParam->choices.joinIntoString("|"), "1 x|2 x|4 x|8 x");

    // Indices below zero and at or past the parameter count give a default and value of 0 and an
    // empty name. Setting a value at such an index is ignored.
    for (int index : {-1, 8, 1000})
    {
        EXPECT_EQ(processor->getParameterDefaultValue(index), 0.0f);
        EXPECT_EQ(processor->getParameterValue(index), 0.0f);
        EXPECT_EQ(processor->getParameterInfoName(index), "");
        processor->setParameterValue(index, 0.3f); // ignored, must not crash
    }
}

TEST_F(ProcessorTest, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    struct Case
    {
        Set in;
        Set out;
        bool withInputBus;
        bool supported;
    };

    // A layout is supported only when an input bus exists and matches the output, and both are
    // mono or stereo. Mismatched, surround, disabled and input-less layouts are refused.
    const Case cases[] = {
        {Set::mono(), Set::mono(), true, true},
        {Set::stereo(), Set::stereo(), true, true},
        {Set::mono(), Set::stereo(), true, false},
        {Set::stereo(), Set::mono(), true, false},
        {Set::disabled(), Set::stereo(), false, false},
        {Set::create5point1(), Set::create5point1(), true, false},
        {Set::stereo(), Set::create5point1(), true, false},
        {Set::disabled(), Set::disabled(), true, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in.getDescription() + " -> " + c.out.getDescription());
        juce::AudioProcessor::BusesLayout layout;

        // When withInputBus is false the layout has no input bus at all, which differs from having
        // a disabled one.
        if (c.withInputBus)
            layout.inputBuses.add(c.in);

        layout.outputBuses.add(c.out);
        EXPECT_EQ(processor->checkBusesLayoutSupported(layout), c.supported);
    }

    // The default layout is stereo in and out, enabled.
    EXPECT_EQ(processor->getBus(true, 0)->getName(), "Input");
    EXPECT_EQ(processor->getBus(false, 0)->getName(), "Output");
    EXPECT_EQ(processor->getTotalNumInputChannels(), 2);
    EXPECT_EQ(processor->getTotalNumOutputChannels(), 2);
}

// Before any prepareToPlay, a block is returned exactly as sent. The first pass runs in stereo,
// then both buses are switched to mono for the second.
TEST_F(ProcessorTest, PassesAudioUnchangedUntilTheFirstPrepare)
{
    juce::MidiBuffer midi;

    for (int channels : {2, 1})
    {
        SCOPED_TRACE(channels);
        const auto set = channels == 2 ? Set::stereo() : Set::mono();
        ASSERT_TRUE(processor->setChannelLayoutOfBus(true, 0, set));
        ASSERT_TRUE(processor->setChannelLayoutOfBus(false, 0, set));

        const auto input = rampBuffer(channels, 256);
        auto buffer = input;
        processor->processBlock(buffer, midi);
        EXPECT_TRUE(buffersEqual(buffer, input));
    }
}

TEST_F(ProcessorTest, OutputsSilenceWhileSuspended)
{
    processor->prepareToPlay(48000.0, 512);
    juce::MidiBuffer midi;

    // While suspended the whole block is zeroed. After resuming, the same ramp input gives a
    // non-zero output, so the silence came from the suspension.
    processor->suspendProcessing(true);
    auto buffer = rampBuffer(2, 512);
    processor->processBlock(buffer, midi);
    EXPECT_EQ(buffer.getMagnitude(0, 512), 0.0f);

    processor->suspendProcessing(false);
    buffer = rampBuffer(2, 512);
    processor->processBlock(buffer, midi);
    EXPECT_GT(buffer.getMagnitude(0, 512), 0.0f);
}

TEST_F(ProcessorTest, EmptyBlocksAreHarmless)
{
    processor->prepareToPlay(44100.0, 128);
    juce::MidiBuffer midi;

    // A buffer with no channels and one with channels but no samples must both pass without a
    // crash. The block that follows must still come out finite.
    juce::AudioBuffer<float> noChannels(0, 0);
    processor->processBlock(noChannels, midi);

    juce::AudioBuffer<float> noSamples(2, 0);
    processor->processBlock(noSamples, midi);

    auto buffer = rampBuffer(2, 128);
    processor->processBlock(buffer, midi);
    EXPECT_TRUE(std::isfinite(buffer.getMagnitude(0, 128)));
}

// The host's automation sends normalised values; the model gets the parameter's own value
// (a choice as index / 9). The program keeps what was sent, or for a switch or a choice the
// position the parameter takes.
TEST_F(ProcessorTest, HostChangesReachTheActiveChannelAndTheModel)
{
    // sent is the normalised value from the host, and stored is what program 0, channel 0 holds.
    // model is what the fuzz model receives.
    struct Case
    {
        int index;
        float sent;
        float stored;
        float model;
    };

    // A choice snaps to the nearest position: type at 0.3 gives 0.3 × 9 = 2.7, which rounds to 3,
    // so 3/9 is stored. onBypass at 0.7 snaps to 1. Tone is stored as sent, but the model sees it
    // at five decimal places, so 0.123456 becomes 0.12346.
    const Case cases[] = {
        {ParameterIndex::type, 1.0f, 1.0f, 1.0f},
        {ParameterIndex::type, 4.0f / 9.0f, 4.0f / 9.0f, 4.0f / 9.0f},
        {ParameterIndex::type, 0.3f, 3.0f / 9.0f, 3.0f / 9.0f},
        {ParameterIndex::oversampling, 2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f},
        {ParameterIndex::tone, 0.123456f, 0.123456f, 0.12346f},
        {ParameterIndex::onBypass, 0.0f, 0.0f, 0.0f},
        {ParameterIndex::onBypass, 0.7f, 1.0f, 1.0f},
        {ParameterIndex::dryWet, 0.25f, 0.25f, 0.25f},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(processor->getParameterInfoName(c.index) + " " + juce::String(c.sent));
        // Both flags are cleared first, so finding them set afterwards proves that this host
        // change raised them.
        processor->controlsNeedRefresh = false;
        processor->presetModifiedCheckPending = false;

        hostSets(*processor, c.index, c.sent);

        // values[0] is the channel these changes reach. values[1] and the other programs are
        // checked below to stay at their defaults.
        EXPECT_FLOAT_EQ(processor->programs[0].values[0][static_cast<size_t>(c.index)], c.stored);
        EXPECT_FLOAT_EQ(processor->getParameterValue(c.index), c.stored);
        EXPECT_FLOAT_EQ(processor->fuzz.getParameter(c.index), c.model);
        EXPECT_TRUE(processor->controlsNeedRefresh);
        EXPECT_TRUE(processor->presetModifiedCheckPending);
    }

    // Other programs and the inactive channel keep their defaults.
    EXPECT_FLOAT_EQ(processor->programs[0].values[1][ParameterIndex::tone], 0.541f);
    EXPECT_FLOAT_EQ(processor->programs[5].values[0][ParameterIndex::tone], 0.541f);
}

// Values a parameter cannot hold never reach the program or the model.
TEST_F(ProcessorTest, UnusableHostValuesAreKeptInsideTheParameterRange)
{
    // Every parameter receives NaN, ±infinity, out-of-range and huge values. What is stored, what
    // the model gets and what the parameter object reports must each stay within 0..1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    for (int index = 0; index < 8; ++index)
    {
        for (float sent : {nan, inf, -inf, -3.0f, 7.5f, 1e30f})
        {
            SCOPED_TRACE(juce::String(index) + " " + juce::String(sent));
            hostSets(*processor, index, sent);
            const float stored = processor->getParameterValue(index);
            const float model = processor->fuzz.getParameter(index);
            EXPECT_TRUE(stored >= 0.0f && stored <= 1.0f) << stored;
            EXPECT_TRUE(model >= 0.0f && model <= 1.0f) << model;
            // What the host reads back from the parameter object itself: for a value that is no
            // number, what the program holds and plays (the framework's parameters would keep
            // NaN, or turn it into "off" and the first choice).
            const float reported = tsbtest::parameterAt(*processor, index).getValue();
            EXPECT_TRUE(reported >= 0.0f && reported <= 1.0f) << reported;
            // For NaN, the value the parameter reports must match the one the program stores,
            // within 1e-5.
            if (std::isnan(sent))
            {
                EXPECT_NEAR(reported, stored, 1.0e-5f);
            }
        }
    }
}

TEST_F(ProcessorTest, ChangesBeforeTheFirstPrepareStartNoModelSideEffects)
{
    // Before prepare, the values reach the model but it is not in sync and its timer stays
    // stopped. Preparing brings it into sync, and only then does an oversampling change (here from
    // the last choice to the second) start the timer.
    hostSets(*processor, ParameterIndex::oversampling, 1.0f);
    hostSets(*processor, ParameterIndex::onBypass, 0.0f);

    EXPECT_FLOAT_EQ(processor->getParameterValue(ParameterIndex::oversampling), 1.0f);
    EXPECT_FLOAT_EQ(processor->fuzz.getParameter(ParameterIndex::oversampling), 1.0f);
    EXPECT_FLOAT_EQ(processor->fuzz.getParameter(ParameterIndex::onBypass), 0.0f);
    EXPECT_FALSE(processor->modelInSync);
    EXPECT_FALSE(processor->fuzz.isTimerRunning());

    processor->prepareToPlay(44100.0, 256);
    EXPECT_TRUE(processor->prepared);
    EXPECT_TRUE(processor->modelInSync);

    // Once in sync, an oversampling change starts the model's re-initialisation.
    hostSets(*processor, ParameterIndex::oversampling, 1.0f / 3.0f);
    EXPECT_TRUE(processor->fuzz.isTimerRunning());
}

TEST_F(ProcessorTest, PrepareTracksTheLargestBlockSize)
{
    struct Step
    {
        int samplesPerBlock;
        int blockSize;
        int maxBlockSize;
    };

    // blockSize follows the latest prepare, while maxBlockSize keeps the largest seen. 512 sets
    // both; 256 leaves the maximum at 512; 1024 raises it; 64 leaves it at 1024. The model's block
    // size follows the latest prepare.
    const Step steps[] = {{512, 512, 512}, {256, 256, 512}, {1024, 1024, 1024}, {64, 64, 1024}};

    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.samplesPerBlock);
        processor->prepareToPlay(48000.0, step.samplesPerBlock);
        EXPECT_EQ(processor->blockSize, step.blockSize);
        EXPECT_EQ(processor->maxBlockSize, step.maxBlockSize);
        EXPECT_EQ(processor->fuzz.getBlockSize(), step.blockSize);
    }

    // A block larger than any prepared one is still processed.
    juce::MidiBuffer midi;
    // 4096 samples is four times the largest prepared size, and the block must still come out
    // finite.
    auto buffer = rampBuffer(2, 4096);
    processor->processBlock(buffer, midi);
    EXPECT_TRUE(std::isfinite(buffer.getMagnitude(0, 4096)));
}

TEST_F(ProcessorTest, PrepareWithoutAUsableRateLeavesTheProcessorUnprepared)
{
    // A rate of zero, a negative rate and NaN all leave the processor unprepared. The next block
    // then passes unchanged, as it would before any prepare.
    for (double rate : {0.0, -44100.0, std::numeric_limits<double>::quiet_NaN()})
        processor->prepareToPlay(rate, 512);

    EXPECT_FALSE(processor->prepared);
    juce::MidiBuffer midi;
    const auto input = rampBuffer(2, 64);
    auto buffer = input;
    processor->processBlock(buffer, midi);
    EXPECT_TRUE(buffersEqual(buffer, input));
}

TEST_F(ProcessorTest, ABlockSizeOfZeroAtPrepareStillProcessesWhatTheHostSends)
{
    // A host may announce no block size and send its blocks afterwards: they are processed, and
    // an oversampling change runs through its fades as with any other block size.
    processor->prepareToPlay(48000.0, 0);
    juce::MidiBuffer midi;
    const auto input = rampBuffer(2, 256);
    auto buffer = input;
    processor->processBlock(buffer, midi);
    EXPECT_FALSE(buffersEqual(buffer, input)) << "the effect is on, yet the block passed unprocessed";

    hostSets(*processor, ParameterIndex::oversampling, 1.0f / 3.0f);
    bool wentSilent = false;
    // 400 blocks of 256 samples at 48 kHz is about 2.1 s. wentSilent latches once the silent state
    // is seen, and by the end the switch must be on again with the timer stopped.
    for (int block = 0; block < 400; ++block)
    {
        buffer = input;
        processor->processBlock(buffer, midi);
        wentSilent = wentSilent || processor->fuzz.getSwitchState() == BMFuzz::SwitchState::silent;
        processor->fuzz.timerCallback(); // what the message thread's timer does
    }
    EXPECT_TRUE(wentSilent);
    EXPECT_EQ(processor->fuzz.getSwitchState(), BMFuzz::SwitchState::on);
    EXPECT_FALSE(processor->fuzz.isTimerRunning());
}

TEST_F(ProcessorTest, AnOfflineRenderCompletesAnOversamplingChangeWithinTheBlocks)
{
    // A bounce runs faster than real time, and its host may pump no messages meanwhile: the
    // change of factor must not wait for the model's timer there, nor for the end of the block in
    // which the fade to silence ends. In real time it still waits for the timer.
    struct Case
    {
        bool offline;
        int blockSize;
    };
    // Holds the longest run of exact zeros from each offline case, so that the three block sizes
    // can be compared.
    std::vector<int> offlineSilences;
    for (const auto& c : {Case{true, 64}, Case{true, 512}, Case{true, 2999}, Case{false, 512}})
    {
        SCOPED_TRACE(juce::String(c.offline ? "offline, blocks of " : "real time, blocks of ") +
                     juce::String(c.blockSize));
        // Each case gets a fresh processor, so no switch state carries over from the one before.
        auto p = makeProcessor();
        p->setNonRealtime(c.offline);
        p->prepareToPlay(48000.0, c.blockSize);
        juce::MidiBuffer midi;
        int zeroRun = 0;
        int longestZeroRun = 0;
        // The loop runs 220 × 512 = 112640 samples. The change goes out in the first block
        // starting at or after sample 5120: at n = 5120 for blocks of 64 and 512, but at n = 5998
        // for blocks of 2999, since 2999 is below 5120.
        for (int n = 0; n < 220 * 512; n += c.blockSize)
        {
            if (n >= 10 * 512 && n < 10 * 512 + c.blockSize)
                hostSets(*p, ParameterIndex::oversampling, 1.0f / 3.0f);
            juce::AudioBuffer<float> buffer(2, c.blockSize);
            // The input lies between 0.1 and 0.5 and is never zero, so any exact zero in the
            // output comes from the processor.
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < c.blockSize; ++i)
                    buffer.setSample(ch, i, 0.3f + 0.2f * std::sin(0.05f * static_cast<float>(n + i)));
            p->processBlock(buffer, midi);
            for (int i = 0; i < c.blockSize; ++i)
            {
                zeroRun = buffer.getSample(0, i) == 0.0f ? zeroRun + 1 : 0;
                longestZeroRun = std::max(longestZeroRun, zeroRun);
            }
        }
        // Offline, the change must complete on its own, with oversampling index 1 applied, the
        // switch on, and at most 2 zeros in a row. In real time no timerCallback is ever called
        // here, so the model stays silent.
        if (c.offline)
        {
            EXPECT_LE(longestZeroRun, 2) << "samples of exact silence in a row where the fades meet";
            offlineSilences.push_back(longestZeroRun);
            EXPECT_EQ(p->fuzz.getSwitchState(), BMFuzz::SwitchState::on);
            EXPECT_EQ(p->fuzz.getAppliedSettings().oversamplingIndex, 1);
        }
        else
        {
            EXPECT_EQ(p->fuzz.getSwitchState(), BMFuzz::SwitchState::silent) << "waits for the timer";
        }
    }
    ASSERT_EQ(offlineSilences.size(), 3u);
    EXPECT_EQ(offlineSilences[0], offlineSilences[1]) << "the silence depends on the block size";
    EXPECT_EQ(offlineSilences[0], offlineSilences[2]) << "the silence depends on the block size";
}
