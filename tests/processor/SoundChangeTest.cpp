// Program changes, preset loads, state restores and A/B switches while audio plays: the sound
// changes over through short fades, never with a jump, and a value that automation sets in the
// middle of such a change is the one the circuit ends with. Automation of the mix alone glides.
#include "PatchXml.h"
#include "ProcessorTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 64;
// 0.5 ms: exactly one period of the 2 kHz test tone, so a window's level is steady while the
// sound is.
constexpr int window = 24;
constexpr double pi = 3.14159265358979323846;

using Values = std::array<float, 8>;

// The next block of the 2 kHz test tone into both channels of buffer, kept in input as well.
void nextToneBlock(juce::AudioBuffer<float>& buffer, std::vector<float>& input, float amplitude)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto n = static_cast<double>(input.size());
        const auto v =
            static_cast<float>(static_cast<double>(amplitude) * std::sin(2.0 * pi * 2000.0 * n / rate));
        input.push_back(v);
        buffer.setSample(0, i, v);
        buffer.setSample(1, i, v);
    }
}

// The host's audio thread and message thread taken in turn, so that every run is the same: a
// block as the framework's wrapper sends it (silence while processing is suspended), then a tick
// of the model's timer.
struct Player
{
    TrivaneSkyBiscuitAudioProcessor& processor;
    float amplitude;
    std::vector<float> input;
    std::vector<float> output;

    void play(int blocks)
    {
        juce::AudioBuffer<float> buffer(2, blockSize);
        juce::MidiBuffer midi;
        for (int block = 0; block < blocks; ++block)
        {
            nextToneBlock(buffer, input, amplitude);
            if (processor.isSuspended())
                buffer.clear();
            else
                processor.processBlock(buffer, midi);
            output.insert(output.end(), buffer.getReadPointer(0), buffer.getReadPointer(0) + blockSize);
            processor.fuzz.timerCallback();
        }
    }

    // Plays until the circuit has taken the new values and the new sound has steadied.
    void playThroughTheChange()
    {
        for (int block = 0; block < 6000 && processor.fuzz.isReloadPending(); ++block)
            play(1);
        play(600);
    }
};

// The level (RMS) of each 0.5 ms window from sample start on.
std::vector<float> windowLevels(const std::vector<float>& samples, std::size_t start)
{
    std::vector<float> levels;
    for (std::size_t at = start; at + window <= samples.size(); at += window)
    {
        double sum = 0.0;
        for (std::size_t n = at; n < at + window; ++n)
            sum += static_cast<double>(samples[n]) * static_cast<double>(samples[n]);
        levels.push_back(static_cast<float>(std::sqrt(sum / window)));
    }
    return levels;
}

enum class Change
{
    program,
    channel,
    preset,
    state
};

const char* name(Change change)
{
    switch (change)
    {
    case Change::program:
        return "program change";
    case Change::channel:
        return "A/B switch";
    case Change::preset:
        return "preset load";
    case Change::state:
        return "state restore";
    }
    return "";
}

// A loud first sound on channel A of program 0, the second one where the change takes it from.
class SoundChange
{
public:
    SoundChange(TrivaneSkyBiscuitAudioProcessor& p, Change kind, const Values& first, const Values& second)
        : processor(p), change(kind)
    {
        storeValues(processor.programs[0].values[0], first);
        processor.setCurrentProgram(0);
        if (change == Change::program)
            storeValues(processor.programs[1].values[0], second);
        if (change == Change::channel)
            storeValues(processor.programs[0].values[1], second);

        // A preset and a host state from another instance, whose live sound is the second one.
        auto other = createPluginFilter();
        auto& source = dynamic_cast<TrivaneSkyBiscuitAudioProcessor&>(*other);
        storeValues(source.programs[5].values[0], second);
        source.setCurrentProgram(5);
        source.writePatchXml(preset, true);
        source.getStateInformation(state);
        delete other;
    }

    void operator()()
    {
        switch (change)
        {
        case Change::program:
            processor.setCurrentProgram(1);
            break;
        case Change::channel:
            processor.selectChannel(1);
            break;
        case Change::preset:
            processor.readPatchXml(&preset, true);
            break;
        case Change::state:
            processor.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
            break;
        }
    }

private:
    TrivaneSkyBiscuitAudioProcessor& processor;
    Change change;
    juce::XmlElement preset{"x"};
    juce::MemoryBlock state;
};

// Normalised values in parameter order: on/bypass, input, variant, sustain, tone, level, dry/wet,
// oversampling.
const Values loud{1.0f, 0.5f, 0.0f, 0.547f, 0.541f, 0.9f, 1.0f, 0.0f};
const Values quiet{1.0f, 0.5f, 5.0f / 9.0f, 0.9f, 0.3f, 0.15f, 1.0f, 0.0f};

struct Step
{
    float size = 0.0f;
    std::size_t window = 0;
};

// The largest change of level from one 0.5 ms window to the next.
Step largestStep(const std::vector<float>& levels)
{
    Step largest;
    for (std::size_t w = 1; w < levels.size(); ++w)
        if (std::abs(levels[w] - levels[w - 1]) > largest.size)
            largest = {std::abs(levels[w] - levels[w - 1]), w};
    return largest;
}

Values with(Values values, int index, float value)
{
    values[static_cast<std::size_t>(index)] = value;
    return values;
}
} // namespace

TEST_F(ProcessorTest, TheSoundChangesOverThroughShortFadesWithoutAJump)
{
    struct Case
    {
        Change change;
        Values first;
        Values second;
        const char* what;
    };
    const Values bypassed = with(loud, ParameterIndex::onBypass, 0.0f);
    const Case cases[] = {
        {Change::program, loud, quiet, "on to on"},
        {Change::channel, loud, quiet, "on to on"},
        {Change::preset, loud, quiet, "on to on"},
        {Change::state, loud, quiet, "on to on"},
        {Change::program, loud, with(quiet, ParameterIndex::oversampling, 2.0f / 3.0f), "on to on at 4x"},
        {Change::program, loud, with(quiet, ParameterIndex::onBypass, 0.0f), "on to off"},
        {Change::preset, bypassed, quiet, "off to on"},
        {Change::program, bypassed, with(quiet, ParameterIndex::onBypass, 0.0f), "off to off"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(name(c.change)) + ", " + c.what);
        auto p = makeProcessor();
        SoundChange change(*p, c.change, c.first, c.second);
        p->prepareToPlay(rate, blockSize);
        // A quiet input, so that the fuzz (far louder) and the untouched input differ in level.
        Player player{*p, 0.05f, {}, {}};
        player.play(600);
        const std::size_t changedAt = player.output.size();
        change();
        player.playThroughTheChange();

        const auto applied = p->fuzz.getAppliedSettings();
        EXPECT_EQ(applied.variant, 5) << "the circuit did not take the new sound";
        EXPECT_EQ(applied.footswitch, c.second[ParameterIndex::onBypass] > 0.5f);
        EXPECT_EQ(applied.oversamplingIndex, juce::roundToInt(c.second[ParameterIndex::oversampling] * 3.0f));

        if (c.first[ParameterIndex::onBypass] < 0.5f && c.second[ParameterIndex::onBypass] < 0.5f)
        {
            EXPECT_TRUE(player.output == player.input) << "the bypassed input did not pass untouched";
            continue;
        }

        const auto levels = windowLevels(player.output, changedAt - 40 * window);
        const float before = levels[39];
        const float after = levels.back();
        EXPECT_GT(std::abs(before - after), 0.3f * std::max(before, after)) << "the two sounds are alike";
        const auto step = largestStep(levels);
        EXPECT_LT(step.size, 0.3f * std::max(before, after))
            << "from " << levels[step.window - 1] << " to " << levels[step.window] << " in 0.5 ms, window "
            << step.window << "; levels " << before << " before and " << after << " after the change";
    }
}

TEST_F(ProcessorTest, ASecondChangeDuringTheFadesTurnsThemRound)
{
    // An A/B switch two blocks into the fade-out of a program change, or two blocks into the
    // fade-in of the new program: the fades turn round from where they are, without a jump, and
    // the circuit ends with the last sound.
    const Values third{1.0f, 0.5f, 8.0f / 9.0f, 0.4f, 0.7f, 0.6f, 1.0f, 1.0f / 3.0f};
    for (const bool duringTheFadeIn : {false, true})
    {
        SCOPED_TRACE(duringTheFadeIn ? "during the fade-in" : "during the fade-out");
        auto p = makeProcessor();
        SoundChange change(*p, Change::program, loud, quiet);
        storeValues(p->programs[1].values[1], third);
        p->prepareToPlay(rate, blockSize);
        Player player{*p, 0.05f, {}, {}};
        player.play(600);
        const std::size_t changedAt = player.output.size();

        change();
        for (int block = 0; block < 6000 && duringTheFadeIn && p->fuzz.isReloadPending(); ++block)
            player.play(1);
        player.play(2);
        const auto fading =
            duringTheFadeIn ? BMFuzz::SwitchState::fadingInFromSilence : BMFuzz::SwitchState::fadingToSilence;
        EXPECT_EQ(p->fuzz.getSwitchState(), fading);
        p->selectChannel(1);
        player.playThroughTheChange();

        EXPECT_EQ(p->fuzz.getAppliedSettings().variant, 8);
        EXPECT_EQ(p->fuzz.getAppliedSettings().oversamplingIndex, 1);
        const auto levels = windowLevels(player.output, changedAt - 40 * window);
        const float loudest = *std::max_element(levels.begin(), levels.end());
        const auto step = largestStep(levels);
        EXPECT_LT(step.size, 0.3f * loudest) << "from " << levels[step.window - 1] << " to "
                                             << levels[step.window] << " in 0.5 ms, window " << step.window;
    }
}

TEST_F(ProcessorTest, WithNoBlocksComingAChangeStillReachesTheCircuit)
{
    // Before the first block, and once a stopped host has sent none for a while, there is nothing
    // to fade: the circuit takes the new sound at once.
    for (const int blocksBefore : {0, 20})
    {
        SCOPED_TRACE(blocksBefore);
        auto p = makeProcessor();
        SoundChange change(*p, Change::program, loud, quiet);
        p->prepareToPlay(rate, blockSize);
        Player player{*p, 0.05f, {}, {}};
        player.play(blocksBefore);

        change();
        ASSERT_TRUE(waitUntilTheCircuitHasTheValues(*p)) << "the circuit never took the new program";
        EXPECT_EQ(p->fuzz.getAppliedSettings().variant, 5);
        EXPECT_EQ(p->fuzz.getSwitchState(), BMFuzz::SwitchState::on);
    }
}

TEST_F(ProcessorTest, AutomationLandingWhileAChangeHandsAValueOverIsWhatTheCircuitEndsWith)
{
    // The host's automation moves "tone" just as the change hands the tone to the model: between
    // reading the parameter and storing the value, again and again. The model must end with the
    // value the parameter ends with, not with the one read before.
    for (const auto kind : {Change::program, Change::channel, Change::preset, Change::state})
    {
        SCOPED_TRACE(name(kind));
        auto p = makeProcessor();
        SoundChange change(*p, kind, loud, quiet);
        p->prepareToPlay(rate, blockSize);
        Player player{*p, 0.05f, {}, {}};
        player.play(20);

        const float landed[] = {0.61f, 0.62f, 0.63f};
        int landings = 0;
        bool landing = false;
        p->beforeModelStore = [&](int index)
        {
            if (index != ParameterIndex::tone || landing || landings == 3)
                return;
            landing = true;
            hostSets(*p, ParameterIndex::tone, landed[landings++]);
            landing = false;
        };
        change();
        p->beforeModelStore = nullptr;
        player.playThroughTheChange();

        ASSERT_GT(landings, 0) << "the change handed no tone to the model";
        const float live = liveValue(*p, ParameterIndex::tone);
        EXPECT_NEAR(live, landed[landings - 1], 1.0e-5f);
        EXPECT_EQ(p->fuzz.getParameter(ParameterIndex::tone), live);
        EXPECT_EQ(p->fuzz.getAppliedSettings().tone, live) << "the circuit kept a value read before";
    }
}

namespace
{
// The host's two threads as a host runs them, on a clock of the test's own, which the model's
// timer reads too when it tells whether blocks come: a block takes the time of the audio it
// carries, and meanwhile the message thread ticks the model's timer whenever a period has passed
// since the timer was (re)started or last ticked, as the framework's timer does (a start restarts
// the period). With a period shorter than a block, the timer ticks several times between two
// blocks; with no blocks (a stopped host), only the message thread's time passes. Every run is the
// same, however busy the machine.
class PacedHost
{
public:
    PacedHost(TrivaneSkyBiscuitAudioProcessor& p, int samplesPerBlock)
        : processor(p), blockLength(samplesPerBlock)
    {
        processor.fuzz.millisecondClock = [this] { return now; };
    }
    ~PacedHost() { processor.fuzz.millisecondClock = nullptr; }
    PacedHost(const PacedHost&) = delete;
    PacedHost& operator=(const PacedHost&) = delete;

    // Plays one block of the 2 kHz tone, then lets the message thread run for the block's time;
    // returns the switch state the block started in.
    BMFuzz::SwitchState play(std::vector<float>& input, std::vector<float>& output)
    {
        const auto state = playWhileTheMessageThreadIsBusy(input, output);
        wait(1000.0 * blockLength / rate);
        return state;
    }

    // A block that comes while the message thread is held up (in the middle of the timer's work):
    // no tick follows it.
    BMFuzz::SwitchState playWhileTheMessageThreadIsBusy(std::vector<float>& input, std::vector<float>& output)
    {
        noteTimerStarts();
        const auto state = processor.fuzz.getSwitchState();
        juce::AudioBuffer<float> buffer(2, blockLength);
        nextToneBlock(buffer, input, 0.05f);
        juce::MidiBuffer midi;
        processor.processBlock(buffer, midi);
        output.insert(output.end(), buffer.getReadPointer(0), buffer.getReadPointer(0) + blockLength);
        return state;
    }

    // The message thread's time passing with no block: between two blocks, or a stopped host.
    void wait(double milliseconds)
    {
        const double until = now + milliseconds;
        auto& timer = processor.fuzz;
        for (;;)
        {
            noteTimerStarts();
            if (!timer.isTimerRunning() || periodFrom + timer.getTimerInterval() > until)
                break;
            now = periodFrom + timer.getTimerInterval();
            periodFrom = now;
            timer.timerCallback();
        }
        now = until;
    }

private:
    void noteTimerStarts()
    {
        const unsigned starts = processor.fuzz.getTimerStarts();
        if (starts != startsSeen)
            periodFrom = now;
        startsSeen = starts;
    }

    TrivaneSkyBiscuitAudioProcessor& processor;
    int blockLength;
    double now = 0.0;
    double periodFrom = 0.0;
    unsigned startsSeen = 0;
};

float peak(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    float largest = 0.0f;
    for (std::size_t n = from; n < std::min(to, samples.size()); ++n)
        largest = std::max(largest, std::abs(samples[n]));
    return largest;
}

// An instance playing `values` from its first block.
std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> playingFromTheStart(const Values& values, int block)
{
    auto p = ProcessorTest::makeProcessor();
    storeValues(p->programs[0].values[0], values);
    p->setCurrentProgram(0);
    p->prepareToPlay(rate, block);
    return p;
}

struct Deviation
{
    float worst = 0.0f;
    std::size_t at = 0;
};

// How far the output, from sample `from` on, is from the sound of `values` (as an instance playing
// it from that sample has it) at a gain rising over `fade` samples; and the sound's peak.
Deviation fadeInDeviation(const std::vector<float>& output, std::size_t from, const std::vector<float>& input,
                          const Values& values, int block, int fade, float& soundPeak)
{
    auto fresh = playingFromTheStart(values, block);
    std::vector<float> sound(input.begin() + static_cast<std::ptrdiff_t>(from), input.end());
    std::vector<float> right = sound;
    const auto length = static_cast<std::size_t>(block);
    for (std::size_t at = 0; at < sound.size(); at += length)
        fresh->fuzz.processStereo(sound.data() + at, right.data() + at,
                                  static_cast<int>(std::min(length, sound.size() - at)));
    soundPeak = peak(sound, 0, 4800);

    Deviation deviation;
    float gain = 0.0f;
    for (std::size_t k = 0; k < sound.size() && from + k < output.size(); ++k)
    {
        const float expected = std::min(gain, 1.0f) * sound[k];
        if (std::abs(output[from + k] - expected) > deviation.worst)
            deviation = {std::abs(output[from + k] - expected), k};
        gain += 1.0f / static_cast<float>(fade);
    }
    return deviation;
}
} // namespace

TEST_F(ProcessorTest, EachChangeFadesTheOldSoundOutAndTheNewOneInWithABriefSilenceBetween)
{
    // Each kind of change while a host plays: the old sound, unchanged (its mix and input volume
    // included), fades out over the footswitch's 4.5 ms (a change of factor over a quarter of a
    // second); the silence between the fades lasts until the timer's next tick after the block that
    // ended the fade-out (a millisecond for a change of sound, its tenth of a second for a change of
    // factor); the new sound fades in over the same time as the old faded out. A host that re-sends
    // a value all along (its automation) must not hold the change up, and blocks longer than the
    // timer's period (the timer ticking many times between two) must not pass for a stopped host.
    enum class Kind
    {
        program,
        channel,
        preset,
        state,
        factor,
        factorWhileTheHostResendsTheFootswitch,
        // A program change made while a block runs, between its check that no change is under way
        // and its taking the requests that setters posted.
        programWithinABlock,
        // A program change made while a block runs, after it has taken a request (the host's
        // automation re-sending the variant) and before it reads the values the request asks for.
        programWhileABlockReadsTheRequestedValues,
        // A program change in a bounce: the circuit takes the new sound within the block where the
        // fade-out ends, and the fade-in follows there.
        programOffline
    };
    struct Case
    {
        Kind kind;
        const char* what;
        Values next;
        int block;
    };
    const Values atFactorTwo = with(loud, ParameterIndex::oversampling, 1.0f / 3.0f);
    const Case cases[] = {
        {Kind::program, "program change", quiet, 64},
        {Kind::channel, "A/B switch", quiet, 64},
        {Kind::preset, "preset load", quiet, 64},
        {Kind::state, "state restore", quiet, 64},
        {Kind::factor, "change of factor", atFactorTwo, 64},
        {Kind::factorWhileTheHostResendsTheFootswitch, "change of factor, footswitch re-sent", atFactorTwo,
         64},
        {Kind::program, "program change to a bypassed program", with(quiet, ParameterIndex::onBypass, 0.0f),
         64},
        {Kind::program, "program change to another mix only", with(loud, ParameterIndex::dryWet, 0.0f), 64},
        {Kind::channel, "A/B switch to another mix only", with(loud, ParameterIndex::dryWet, 0.3f), 64},
        {Kind::program, "program change to another input volume only",
         with(loud, ParameterIndex::inputVol, 0.1f), 64},
        {Kind::preset, "preset load of another input volume only", with(loud, ParameterIndex::inputVol, 1.0f),
         64},
        {Kind::programWithinABlock, "program change within a block", quiet, 64},
        {Kind::programWhileABlockReadsTheRequestedValues, "program change while a block reads the values",
         quiet, 64},
        {Kind::programOffline, "program change to another mix only, offline",
         with(loud, ParameterIndex::dryWet, 0.0f), 512},
        {Kind::program, "program change, ten ticks a block", quiet, 512},
        {Kind::program, "program change, long blocks", quiet, 4096},
        {Kind::factor, "change of factor, long blocks", atFactorTwo, 4096},
    };
    const int footswitchFade = 215;
    const int silenceFade = 12000;

    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.what) + ", blocks of " + juce::String(c.block));
        const bool factor = c.kind == Kind::factor || c.kind == Kind::factorWhileTheHostResendsTheFootswitch;
        const int fade = factor ? silenceFade : footswitchFade;
        // The timer's next tick after the block that ended the fade-out, and the block after it.
        const int longestSilence = (factor ? 4800 : 0) + 2 * c.block;
        const bool offline = c.kind == Kind::programOffline;
        const Change change = c.kind == Kind::channel  ? Change::channel
                              : c.kind == Kind::preset ? Change::preset
                              : c.kind == Kind::state  ? Change::state
                                                       : Change::program;
        auto p = makeProcessor();
        SoundChange soundChange(*p, change, loud, c.next);
        p->setNonRealtime(offline);
        p->prepareToPlay(rate, c.block);
        auto unchanged = playingFromTheStart(loud, c.block);
        PacedHost host(*p, c.block);
        PacedHost unchangedHost(*unchanged, c.block);
        std::vector<float> input, output, oldInput, oldSound;
        std::vector<BMFuzz::SwitchState> blockStates;
        std::size_t changedAt = std::numeric_limits<std::size_t>::max();
        const auto play = [&](int samples)
        {
            for (int done = 0; done < samples; done += c.block)
            {
                blockStates.push_back(host.play(input, output));
                unchangedHost.play(oldInput, oldSound);
                if (c.kind == Kind::factorWhileTheHostResendsTheFootswitch && output.size() > changedAt)
                    hostSets(*p, ParameterIndex::onBypass, 1.0f);
            }
        };
        play(static_cast<int>(0.4 * rate));
        if (c.kind == Kind::programWithinABlock || c.kind == Kind::programWhileABlockReadsTheRequestedValues)
        {
            const bool afterTheTake = c.kind == Kind::programWhileABlockReadsTheRequestedValues;
            // A value re-sent as it is: a request for the block to take, which changes nothing.
            if (afterTheTake)
                hostSets(*p, ParameterIndex::type, loud[ParameterIndex::type]);
            // The block that sees the change under way fades the old sound out from its start.
            changedAt = output.size();
            bool changed = false;
            auto& seam = afterTheTake ? p->fuzz.beforeRequestedValuesRead : p->fuzz.beforeRequestsTaken;
            seam = [&]
            {
                if (!std::exchange(changed, true))
                    soundChange();
            };
            blockStates.push_back(host.playWhileTheMessageThreadIsBusy(input, output));
            seam = nullptr;
            ASSERT_TRUE(changed) << (afterTheTake ? "the block did not come to reading the requested values"
                                                  : "the block did not come to taking the requests");
        }
        else
        {
            // The change comes just after a block, a whole block period before the next.
            blockStates.push_back(host.playWhileTheMessageThreadIsBusy(input, output));
            changedAt = output.size();
            if (factor)
                hostSets(*p, ParameterIndex::oversampling, c.next[ParameterIndex::oversampling]);
            else
                soundChange();
        }
        unchangedHost.playWhileTheMessageThreadIsBusy(oldInput, oldSound);
        host.wait(1000.0 * c.block / rate);
        unchangedHost.wait(1000.0 * c.block / rate);
        play(static_cast<int>(1.5 * rate));

        // The old sound, as the unchanged instance plays it, at the falling gain.
        const bool toInput = c.next[ParameterIndex::onBypass] < 0.5f;
        const float oldPeak = peak(oldSound, changedAt, changedAt + 4800);
        float gain = 1.0f;
        float worst = 0.0f;
        std::size_t worstAt = 0;
        for (std::size_t n = changedAt; n < changedAt + static_cast<std::size_t>(fade); ++n)
        {
            const float expected = gain * oldSound[n] + (toInput ? (1.0f - gain) * input[n] : 0.0f);
            if (std::abs(output[n] - expected) > worst)
            {
                worst = std::abs(output[n] - expected);
                worstAt = n - changedAt;
            }
            gain -= 1.0f / static_cast<float>(fade);
        }
        EXPECT_LT(worst, 0.001f * oldPeak) << "the fade-out is not the old sound at a falling gain: " << worst
                                           << " off, " << worstAt << " samples into it";

        // (A long fade's gains, summed sample by sample, may take a sample or two longer.)
        const std::size_t fadeOutEnd = changedAt + static_cast<std::size_t>(fade) + 2;
        if (toInput)
        {
            EXPECT_TRUE(std::equal(output.begin() + static_cast<std::ptrdiff_t>(fadeOutEnd), output.end(),
                                   input.begin() + static_cast<std::ptrdiff_t>(fadeOutEnd)))
                << "the bypassed input does not pass untouched after the fade";
            continue;
        }

        // The fade-in starts with the first block played from silence; offline, where the fade-out
        // ended (its first sample, at no gain, is silent too).
        std::size_t fadeInStart = 0;
        if (offline)
        {
            const auto silent =
                std::find(output.begin() + static_cast<std::ptrdiff_t>(changedAt), output.end(), 0.0f);
            const auto sounding = std::find_if(silent, output.end(), [](float v) { return v != 0.0f; });
            ASSERT_NE(sounding, output.end()) << "the new sound never faded in";
            fadeInStart = static_cast<std::size_t>(sounding - output.begin()) - 1;
            EXPECT_LE(sounding - silent, 2) << "samples of silence where the fades meet";
        }
        else
        {
            for (std::size_t b = fadeOutEnd / static_cast<std::size_t>(c.block);
                 b < blockStates.size() && fadeInStart == 0; ++b)
                if (blockStates[b] == BMFuzz::SwitchState::fadingInFromSilence)
                    fadeInStart = b * static_cast<std::size_t>(c.block);
            ASSERT_GT(fadeInStart, 0u) << "the new sound never faded in";
            const auto silence = static_cast<int>(fadeInStart - fadeOutEnd);
            EXPECT_TRUE(std::all_of(output.begin() + static_cast<std::ptrdiff_t>(fadeOutEnd),
                                    output.begin() + static_cast<std::ptrdiff_t>(fadeInStart),
                                    [](float v) { return v == 0.0f; }));
            EXPECT_LE(silence, longestSilence) << "samples of silence between the fades";
        }

        // The new sound as an instance playing it from the start of the fade-in has it.
        float newPeak = 0.0f;
        const auto fadeIn = fadeInDeviation(output, fadeInStart, input, c.next, c.block, fade, newPeak);
        EXPECT_LT(fadeIn.worst, 0.001f * newPeak)
            << "the fade-in is not the new sound at a rising gain: " << fadeIn.worst << " off, " << fadeIn.at
            << " samples into it";
    }
}

TEST_F(ProcessorTest, AFactorChangedWhileTheHostIsStoppedIsInPlaceFromTheFirstSampleOfPlayback)
{
    // The host stops (before the change, or in the middle of its fade to silence), the message loop
    // runs on. When playback starts again, half a second later, the circuit plays at the new factor
    // from the first sample, exactly as an instance prepared at that factor does: no fade to silence
    // and back, no dip.
    struct Case
    {
        bool footswitchOn;
        double stopsIntoTheFade; // milliseconds after the change, or before it (negative)
    };
    const Case cases[] = {{true, -1.0}, {false, -1.0}, {true, 40.0}};
    constexpr int block = 64;
    const double blockPeriod = 1000.0 * block / rate;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.footswitchOn ? "effect on" : "effect off") +
                     (c.stopsIntoTheFade < 0.0 ? ", stopped before the change"
                                               : ", stopped 40 ms into the fade to silence"));
        const Values before = with(loud, ParameterIndex::onBypass, c.footswitchOn ? 1.0f : 0.0f);
        const Values after = with(before, ParameterIndex::oversampling, 1.0f / 3.0f);
        auto p = playingFromTheStart(before, block);
        PacedHost host(*p, block);
        std::vector<float> input, output;
        for (int b = 0; b < 300; ++b)
            host.play(input, output);

        if (c.stopsIntoTheFade < 0.0)
            host.wait(200.0);
        hostSets(*p, ParameterIndex::oversampling, after[ParameterIndex::oversampling]);
        for (double played = 0.0; played < c.stopsIntoTheFade; played += blockPeriod)
            host.play(input, output);
        host.wait(500.0);

        auto prepared = playingFromTheStart(after, block);
        PacedHost referenceHost(*prepared, block);
        std::vector<float> playedInput, played, referenceInput, reference;
        for (int b = 0; b < 300; ++b)
        {
            host.play(playedInput, played);
            referenceHost.play(referenceInput, reference);
        }
        float largest = 0.0f;
        float difference = 0.0f;
        std::size_t worstAt = 0;
        for (std::size_t n = 0; n < played.size(); ++n)
        {
            largest = std::max(largest, std::abs(reference[n]));
            if (std::abs(played[n] - reference[n]) > difference)
            {
                difference = std::abs(played[n] - reference[n]);
                worstAt = n;
            }
        }
        EXPECT_EQ(p->fuzz.getAppliedSettings().oversamplingIndex, 1);
        EXPECT_LT(difference, 1e-4f * largest) << "playback did not start at the new factor: " << difference
                                               << " off, " << worstAt << " samples in";
    }
}

TEST_F(ProcessorTest, PlaybackStartingWhileAStoppedHostsChangeIsPutInPlaceFadesInFromSilence)
{
    // The host is stopped (or has not played yet); a change is made; its message loop, seeing no
    // blocks, puts the change in place at once (before the first block, the change itself does).
    // Playback starts while it does so (the blocks find the circuit being set up): they must not
    // pass the guitar untouched while the effect is on (the processed sound would then jump in);
    // silence instead, then the new sound fades in over the footswitch's time. When the new sound
    // is the bypass, the untouched input is the new sound from the first block, unless the host
    // stopped on silence: then the input comes back from that silence over the same time.
    enum class Stop
    {
        afterPlaying,
        beforeTheFirstBlock,
        // 40 ms into the fade to silence of a change of factor; the footswitch is turned off then.
        inTheFadeToSilence
    };
    struct Case
    {
        const char* what;
        Change change;
        Values first;
        Values next;
        bool factor;
        Stop stop;
    };
    const Values bypassed = with(loud, ParameterIndex::onBypass, 0.0f);
    const Values atFactorTwo = with(loud, ParameterIndex::oversampling, 1.0f / 3.0f);
    const Case cases[] = {
        {"program change", Change::program, loud, quiet, false, Stop::afterPlaying},
        {"change of factor", Change::program, loud, atFactorTwo, true, Stop::afterPlaying},
        {"program change from the bypass", Change::program, bypassed, quiet, false, Stop::afterPlaying},
        {"program change to the bypass", Change::program, loud, with(quiet, ParameterIndex::onBypass, 0.0f),
         false, Stop::afterPlaying},
        {"state restored before the first block", Change::state, loud, quiet, false,
         Stop::beforeTheFirstBlock},
        {"footswitch turned off while stopped in a change of factor's fade to silence", Change::program, loud,
         with(atFactorTwo, ParameterIndex::onBypass, 0.0f), true, Stop::inTheFadeToSilence},
    };
    constexpr int block = 256;
    constexpr int footswitchFade = 215;
    constexpr int blocksWhileSettingUp = 3;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto p = makeProcessor();
        SoundChange change(*p, c.change, c.first, c.next);
        p->prepareToPlay(rate, block);
        PacedHost host(*p, block);
        std::vector<float> input, output;
        if (c.stop != Stop::beforeTheFirstBlock)
            for (int b = 0; b < 100; ++b)
                host.play(input, output);
        if (c.stop == Stop::inTheFadeToSilence)
        {
            hostSets(*p, ParameterIndex::oversampling, c.next[ParameterIndex::oversampling]);
            for (int b = 0; b < 8; ++b)
                host.play(input, output);
            ASSERT_EQ(p->fuzz.getSwitchState(), BMFuzz::SwitchState::fadingToSilence);
        }
        else if (c.stop == Stop::afterPlaying)
        {
            host.wait(200.0);
        }

        // Playback starts while the message thread sets the circuit up for the change.
        int blocksPlayed = 0;
        p->fuzz.beforeStoredValuesRead = [&]
        {
            for (; blocksPlayed < blocksWhileSettingUp; ++blocksPlayed)
                host.playWhileTheMessageThreadIsBusy(input, output);
        };
        const std::size_t resumedAt = output.size();
        if (c.stop == Stop::inTheFadeToSilence)
            hostSets(*p, ParameterIndex::onBypass, 0.0f);
        else if (c.factor)
            hostSets(*p, ParameterIndex::oversampling, c.next[ParameterIndex::oversampling]);
        else
            change();
        ASSERT_TRUE(tsbtest::waitUntil(
            "the change put in place with no blocks coming", [&] { return blocksPlayed > 0; },
            [&] { host.wait(10.0); }));
        p->fuzz.beforeStoredValuesRead = nullptr;
        const std::size_t setUpAt = output.size();
        for (int b = 0; b < 40; ++b)
            host.play(input, output);

        const auto applied = p->fuzz.getAppliedSettings();
        EXPECT_EQ(applied.variant, juce::roundToInt(c.next[ParameterIndex::type] * 9.0f));
        EXPECT_EQ(applied.oversamplingIndex, juce::roundToInt(c.next[ParameterIndex::oversampling] * 3.0f));
        const auto from = [](std::vector<float>& v, std::size_t at)
        { return v.begin() + static_cast<std::ptrdiff_t>(at); };
        if (c.next[ParameterIndex::onBypass] < 0.5f && c.stop != Stop::inTheFadeToSilence)
        {
            EXPECT_TRUE(std::equal(from(output, resumedAt), output.end(), from(input, resumedAt)))
                << "the bypass did not pass the input untouched from the first block";
            continue;
        }
        EXPECT_TRUE(
            std::all_of(from(output, resumedAt), from(output, setUpAt), [](float v) { return v == 0.0f; }))
            << "blocks that came while the circuit was set up were not silent";

        // The new sound (the untouched input, for the bypass) as an instance playing it from the
        // first block after the set-up has it, fading in over the footswitch's time.
        float newPeak = 0.0f;
        const auto fadeIn = fadeInDeviation(output, setUpAt, input, c.next, block, footswitchFade, newPeak);
        EXPECT_LT(fadeIn.worst, 0.001f * newPeak)
            << "the new sound did not fade in from the silence: " << fadeIn.worst << " off, " << fadeIn.at
            << " samples after the set-up";
    }
}

namespace
{
// The largest step from one sample to the next in [from, to).
float largestSampleStep(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    float largest = 0.0f;
    for (std::size_t n = std::max<std::size_t>(from, 1); n < std::min(to, samples.size()); ++n)
        largest = std::max(largest, std::abs(samples[n] - samples[n - 1]));
    return largest;
}

// Plays a 110 Hz tone at -26 dBFS through p in blocks of `block`, calling `automate` before each
// block with the number of samples played so far; returns the left output.
std::vector<float> playLowTone(TrivaneSkyBiscuitAudioProcessor& p, int block, int samples,
                               const std::function<void(std::size_t)>& automate)
{
    const float amplitude = std::pow(10.0f, -26.0f / 20.0f);
    std::vector<float> output;
    juce::AudioBuffer<float> buffer(2, block);
    juce::MidiBuffer midi;
    while (output.size() < static_cast<std::size_t>(samples))
    {
        automate(output.size());
        for (int i = 0; i < block; ++i)
        {
            const auto n = static_cast<double>(output.size() + static_cast<std::size_t>(i));
            const auto v =
                static_cast<float>(static_cast<double>(amplitude) * std::sin(2.0 * pi * 110.0 * n / rate));
            buffer.setSample(0, i, v);
            buffer.setSample(1, i, v);
        }
        p.processBlock(buffer, midi);
        output.insert(output.end(), buffer.getReadPointer(0), buffer.getReadPointer(0) + block);
        p.fuzz.timerCallback();
    }
    return output;
}
} // namespace

TEST_F(ProcessorTest, AChangeOfTheMixGlidesWithoutAClick)
{
    // On a clean, low-gain setting the processed and the dry signal differ little from sample to
    // sample, so a mix that jumps between two samples is heard as a click: a host's automation of
    // DRY/WET, a double-click reset, a knob dragged (a new value every block). The mix glides from
    // the value it has to the new one instead, whatever the block size, and lands on the new mix
    // exactly (the dry signal alone at 0, the processed one alone at 1).
    struct Case
    {
        float from;
        float to;
        int block;
        // Blocks over which the knob is dragged from `from` to `to`, one new value each; 1 for a jump.
        int dragBlocks;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 512, 1}, {0.0f, 1.0f, 512, 1}, {1.0f, 0.5f, 512, 1}, {0.5f, 1.0f, 512, 1},
        {1.0f, 0.0f, 32, 1},  {0.0f, 1.0f, 32, 1},  {1.0f, 0.5f, 32, 1},  {0.5f, 1.0f, 32, 1},
        {1.0f, 0.0f, 32, 4},  {0.0f, 1.0f, 512, 4},
    };
    const Values lowGain{1.0f, 0.5f, 0.666f, 0.0f, 0.541f, 0.534f, 1.0f, 0.0f};
    const int length = static_cast<int>(rate);
    const std::size_t changedAt = static_cast<std::size_t>(rate / 2);
    const std::size_t steady = static_cast<std::size_t>(rate / 10);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.from) + " to " + juce::String(c.to) + ", blocks of " +
                     juce::String(c.block) +
                     (c.dragBlocks > 1 ? ", dragged over " + juce::String(c.dragBlocks) + " blocks" : ""));
        auto p = playingFromTheStart(with(lowGain, ParameterIndex::dryWet, c.from), c.block);
        int moves = 0;
        std::size_t movedAt = 0;
        const auto output = playLowTone(*p, c.block, length,
                                        [&](std::size_t played)
                                        {
                                            if (played < changedAt || moves == c.dragBlocks)
                                                return;
                                            if (moves++ == 0)
                                                movedAt = played;
                                            hostSets(*p, ParameterIndex::dryWet,
                                                     c.from + (c.to - c.from) * static_cast<float>(moves) /
                                                                  static_cast<float>(c.dragBlocks));
                                        });

        // An instance that played the new mix all along: the circuit is the same, only the mix differs.
        auto settled = playingFromTheStart(with(lowGain, ParameterIndex::dryWet, c.to), c.block);
        const auto newMix = playLowTone(*settled, c.block, length, [](std::size_t) {});

        const float before = largestSampleStep(output, movedAt - steady, movedAt);
        const float after = largestSampleStep(output, output.size() - steady, output.size());
        const float atTheChange = largestSampleStep(output, movedAt, output.size());
        EXPECT_LE(atTheChange, 2.0f * std::max(before, after))
            << "a step of " << atTheChange << " at the change, " << atTheChange / std::max(before, after)
            << " times the steady sound's largest (" << before << " before, " << after << " after)";
        EXPECT_TRUE(std::equal(output.end() - static_cast<std::ptrdiff_t>(steady), output.end(),
                               newMix.end() - static_cast<std::ptrdiff_t>(steady)))
            << "the mix did not land on the new value exactly";
    }
}
