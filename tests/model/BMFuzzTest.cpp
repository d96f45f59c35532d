#include "FuzzTestSupport.h"

#include "OversamplingAlignment.h"
#include "WaitUntil.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <thread>

namespace
{
using State = BMFuzz::SwitchState;
constexpr double pi = 3.14159265358979323846;

std::vector<float> constant(int length, float value)
{
    return std::vector<float>(static_cast<std::size_t>(length), value);
}

// The dry path on its own: the same filter pair as the oversampled circuit, from rest.
std::vector<float> aligned(const std::vector<float>& input, float rate, int factorIndex)
{
    OversamplingAlignment alignment;
    alignment.setSampleRate(rate);
    alignment.setOversamplingFactor(factorIndex);
    alignment.clear();
    alignment.initialise();
    alignment.update();
    std::vector<float> samples = input;
    alignment.processMono(samples.data(), static_cast<int>(samples.size()));
    return samples;
}

// Energy of harmonics 2..8 relative to the fundamental.
double harmonicRatio(const std::vector<float>& samples, std::size_t start, int length, double f, double rate)
{
    double fundamental = 0.0;
    double harmonics = 0.0;
    for (int k = 1; k <= 8; ++k)
    {
        std::complex<double> sum = 0.0;
        for (int n = 0; n < length; ++n)
            sum += static_cast<double>(samples[start + static_cast<std::size_t>(n)]) *
                   std::exp(std::complex<double>(0.0, -2.0 * pi * k * f * n / rate));
        (k == 1 ? fundamental : harmonics) += std::norm(sum);
    }
    return harmonics / fundamental;
}
} // namespace

TEST(BMFuzz, ParameterIndicesOutsideTheModelHaveNoNameNoDefaultAndNoEffect)
{
    BMFuzz fuzz;
    for (int index : {-1, 8, 100})
    {
        EXPECT_STREQ(fuzz.getParameterName(index), "");
        EXPECT_EQ(fuzz.getParameterDefault(index), 0.0f);
        fuzz.setParameter(index, 0.3f);
        fuzz.parameterChanged(index);
    }
    EXPECT_EQ(fuzz.getNumParameters(), 8);
    EXPECT_STREQ(fuzz.getName(), "BMFuzz");
}

// True bypass: with the footswitch off nothing touches the host's samples, whatever they
// are and whatever the other controls say. 0.5 counts as off.
TEST(BMFuzz, FootswitchOffPassesTheInputBitForBit)
{
    FuzzSettings rows[4];
    rows[0].onBypass = 0.0f;
    rows[1].onBypass = 0.5f;
    rows[1].type = variantValue(9);
    rows[1].oversampling = factorValue(3);
    rows[1].dryWet = 0.3f;
    rows[2].onBypass = 0.0f;
    rows[2].inputVolume = 1.0f;
    rows[2].sustain = 1.0f;
    rows[2].oversampling = factorValue(2);
    rows[3].onBypass = 0.2f;
    rows[3].level = 0.0f;
    rows[3].dryWet = 0.0f;
    rows[3].oversampling = factorValue(1);

    std::vector<float> input = testSignal(3000, 0.8f, 1);
    input[10] = std::numeric_limits<float>::quiet_NaN();
    input[11] = std::numeric_limits<float>::infinity();
    input[12] = -0.0f;
    input[13] = 1e-42f;
    input[14] = 3e38f;
    for (const FuzzSettings& settings : rows)
    {
        BMFuzz fuzz;
        prepareFuzz(fuzz, 48000.0f, 512, settings);
        std::vector<float> left = input;
        std::vector<float> right = input;
        renderStereo(fuzz, left, right, 512);
        std::vector<float> mono = input;
        renderMono(fuzz, mono, 700);
        EXPECT_TRUE(sameBits(left, input));
        EXPECT_TRUE(sameBits(right, input));
        EXPECT_TRUE(sameBits(mono, input));
        EXPECT_EQ(fuzz.getSwitchState(), State::off);
    }

    // Switched off while running: once the fade is over the input passes untouched again.
    BMFuzz fuzz;
    prepareFuzz(fuzz, 48000.0f, 256, FuzzSettings{});
    std::vector<float> warmUp = testSignal(2048, 0.5f, 2);
    std::vector<float> warmUpRight = warmUp;
    renderStereo(fuzz, warmUp, warmUpRight, 256);
    changeParameter(fuzz, 0, 0.0f);
    std::vector<float> fade = testSignal(256, 0.5f, 3);
    std::vector<float> fadeRight = fade;
    renderStereo(fuzz, fade, fadeRight, 256);
    EXPECT_EQ(fuzz.getSwitchState(), State::off);
    std::vector<float> left = input;
    std::vector<float> right = input;
    renderStereo(fuzz, left, right, 256);
    EXPECT_TRUE(sameBits(left, input));
    EXPECT_TRUE(sameBits(right, input));
}

// With the circuit silenced (level 0) and a constant input of 1 the output is the dry gain
// of the crossfade, which falls from 1 to 0 over int(0.0045 * rate) samples.
TEST(BMFuzz, FootswitchFadeLastsFourAndAHalfMilliseconds)
{
    struct Case
    {
        float rate;
        int length;
    };
    for (const Case& c : {Case{44100.0f, 198}, Case{48000.0f, 215}, Case{96000.0f, 431}, Case{32000.0f, 144}})
    {
        SCOPED_TRACE(c.rate);
        FuzzSettings settings;
        settings.onBypass = 0.0f;
        settings.level = 0.0f;
        BMFuzz fuzz;
        prepareFuzz(fuzz, c.rate, 1024, settings);
        changeParameter(fuzz, 0, 1.0f);
        std::vector<float> left = constant(1024, 1.0f);
        std::vector<float> right = left;
        fuzz.processStereo(left.data(), right.data(), 1024);

        EXPECT_EQ(fuzz.getFadeLength(), c.length);
        EXPECT_EQ(fuzz.getSwitchState(), State::on);
        const auto firstSilent = std::find(left.begin(), left.end(), 0.0f) - left.begin();
        EXPECT_GE(firstSilent, c.length);
        EXPECT_LE(firstSilent, c.length + 2);
        for (std::ptrdiff_t n = 1; n < firstSilent; ++n)
            ASSERT_LT(left[static_cast<std::size_t>(n)], left[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(std::all_of(left.begin() + firstSilent, left.end(), [](float v) { return v == 0.0f; }));
        EXPECT_TRUE(sameBits(left, right));
    }
}

TEST(BMFuzz, AFadeReversedHalfWayContinuesFromTheGainsReached)
{
    FuzzSettings settings;
    settings.onBypass = 0.0f;
    settings.level = 0.0f;
    BMFuzz fuzz;
    prepareFuzz(fuzz, 44100.0f, 512, settings);
    const float step = 1.0f / 198.0f;

    changeParameter(fuzz, 0, 1.0f);
    std::vector<float> first = constant(100, 1.0f);
    fuzz.processMono(first.data(), 100);
    EXPECT_EQ(fuzz.getSwitchState(), State::fadingIn);

    changeParameter(fuzz, 0, 0.0f);
    std::vector<float> second = constant(512, 1.0f);
    fuzz.processMono(second.data(), 512);
    EXPECT_EQ(fuzz.getSwitchState(), State::off);

    std::vector<float> all = first;
    all.insert(all.end(), second.begin(), second.end());
    EXPECT_NEAR(all[99], 1.0f - 99.0f * step, 1e-5f);
    for (std::size_t n = 1; n < all.size(); ++n)
        ASSERT_LE(std::fabs(all[n] - all[n - 1]), step * 1.001f) << n;
    EXPECT_LT(all[101], all[100] + step * 1.001f);
    EXPECT_GT(all[101], all[100]);
    EXPECT_EQ(all.back(), 1.0f);
}

// Dry/wet 0 leaves only the dry copy, delayed and filtered exactly like the oversampled
// path (and untouched at 1x).
TEST(BMFuzz, DryWetZeroGivesTheAlignedInput)
{
    for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
    {
        SCOPED_TRACE(factorIndex);
        FuzzSettings settings;
        settings.dryWet = 0.0f;
        settings.type = variantValue(6);
        settings.oversampling = factorValue(factorIndex);
        BMFuzz fuzz;
        prepareFuzz(fuzz, 48000.0f, 512, settings);
        const std::vector<float> input = testSignal(3000, 0.7f, 4);
        std::vector<float> left = input;
        std::vector<float> right = input;
        renderStereo(fuzz, left, right, 512);
        const std::vector<float> expected = factorIndex == 0 ? input : aligned(input, 48000.0f, factorIndex);
        EXPECT_TRUE(sameBits(left, expected));
        EXPECT_TRUE(sameBits(right, expected));
    }
}

// An oversampling change with the effect on: 0.25 s fade to silence, silence until the
// timer has re-initialised the circuit, then a 0.25 s fade in at the new factor. With dry/wet
// at 0 the processed signal is the aligned input, so every phase can be checked exactly.
TEST(BMFuzz, AnOversamplingChangeFadesToSilenceAndBackIn)
{
    const float rate = 48000.0f;
    const int block = 500;
    const int fade = 12000;
    FuzzSettings settings;
    settings.dryWet = 0.0f;
    BMFuzz fuzz;
    prepareFuzz(fuzz, rate, block, settings);

    changeParameter(fuzz, 7, factorValue(3));
    EXPECT_TRUE(fuzz.isTimerRunning());
    const std::vector<float> fadingOut = testSignal(fade + 2 * block, 0.6f, 5);
    std::vector<float> out = fadingOut;
    for (std::size_t done = 0; done < out.size(); done += static_cast<std::size_t>(block))
    {
        if (fuzz.getSwitchState() == State::fadingToSilence)
            fuzz.timerCallback(); // nothing to do while the fade runs
        fuzz.processMono(out.data() + done, block);
    }
    EXPECT_EQ(fuzz.getFadeLength(), fade);
    for (int n = 0; n < fade; n += 97)
        ASSERT_NEAR(out[static_cast<std::size_t>(n)],
                    fadingOut[static_cast<std::size_t>(n)] *
                        (1.0f - static_cast<float>(n) / static_cast<float>(fade)),
                    1e-4f)
            << n;
    EXPECT_TRUE(std::all_of(out.begin() + fade + 2, out.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(fuzz.getSwitchState(), State::silent);
    EXPECT_TRUE(fuzz.isTimerRunning());

    std::vector<float> stillSilent = testSignal(block, 0.6f, 6);
    fuzz.processMono(stillSilent.data(), block);
    EXPECT_TRUE(std::all_of(stillSilent.begin(), stillSilent.end(), [](float v) { return v == 0.0f; }));

    fuzz.timerCallback();
    EXPECT_FALSE(fuzz.isTimerRunning());
    EXPECT_EQ(fuzz.getSwitchState(), State::fadingInFromSilence);

    const std::vector<float> fadingIn = testSignal(fade + 4 * block, 0.6f, 7);
    out = fadingIn;
    renderMono(fuzz, out, block);
    const std::vector<float> expected = aligned(fadingIn, rate, 3);
    for (int n = 0; n < fade; n += 97)
        ASSERT_NEAR(
            out[static_cast<std::size_t>(n)],
            expected[static_cast<std::size_t>(n)] * (static_cast<float>(n) / static_cast<float>(fade)), 1e-4f)
            << n;
    EXPECT_TRUE(std::equal(out.begin() + fade + 2, out.end(), expected.begin() + fade + 2));
    EXPECT_EQ(fuzz.getSwitchState(), State::on);
}

TEST(BMFuzz, AnOversamplingChangeWithTheEffectOffLeavesTheOutputAlone)
{
    const float rate = 48000.0f;
    FuzzSettings settings;
    settings.onBypass = 0.0f;
    settings.dryWet = 0.0f;
    BMFuzz fuzz;
    prepareFuzz(fuzz, rate, 512, settings);

    changeParameter(fuzz, 7, factorValue(2));
    const std::vector<float> input = testSignal(4096, 0.6f, 8);
    std::vector<float> out = input;
    renderMono(fuzz, out, 512);
    fuzz.timerCallback();
    EXPECT_FALSE(fuzz.isTimerRunning());
    std::vector<float> after = input;
    renderMono(fuzz, after, 512);
    EXPECT_TRUE(sameBits(out, input));
    EXPECT_TRUE(sameBits(after, input));
    EXPECT_EQ(fuzz.getSwitchState(), State::off);

    // Switched on, it runs at the new factor: the dry path is the 4x filter pair.
    changeParameter(fuzz, 0, 1.0f);
    out = input;
    renderMono(fuzz, out, 512);
    const std::vector<float> expected = aligned(input, rate, 2);
    EXPECT_TRUE(std::equal(out.begin() + 300, out.end(), expected.begin() + 300));
}

// A host re-sending its automation writes the factor in use again, right after a prepare as much
// as later, and a value that rounds to that factor is the same factor: nothing changes, no fade,
// no silence.
TEST(BMFuzz, WritingTheFactorInUseChangesNothing)
{
    struct Case
    {
        int factorIndex;
        float written;
    };
    for (const Case& c :
         {Case{0, 0.0f}, Case{0, 0.1f}, Case{1, factorValue(1)}, Case{1, 0.4f}, Case{3, 0.9f}})
    {
        SCOPED_TRACE(juce::String(c.factorIndex) + " written as " + juce::String(c.written));
        FuzzSettings settings;
        settings.oversampling = factorValue(c.factorIndex);
        BMFuzz written, untouched;
        prepareFuzz(written, 48000.0f, 512, settings);
        prepareFuzz(untouched, 48000.0f, 512, settings);
        std::vector<float> warmUp = testSignal(4096, 0.5f, 8);
        std::vector<float> warmUpToo = warmUp;
        renderMono(written, warmUp, 512);
        renderMono(untouched, warmUpToo, 512);

        changeParameter(written, 7, c.written);
        const std::vector<float> input = testSignal(512 * 40, 0.5f, 9);
        std::vector<float> out = input;
        std::vector<float> expected = input;
        int blocksNotOn = 0;
        for (std::size_t at = 0; at < out.size(); at += 512)
        {
            written.processMono(out.data() + at, 512);
            untouched.processMono(expected.data() + at, 512);
            written.timerCallback();
            blocksNotOn += written.getSwitchState() == State::on ? 0 : 1;
        }
        EXPECT_EQ(blocksNotOn, 0) << "blocks that ended fading or silent, of " << out.size() / 512;
        EXPECT_TRUE(sameBits(out, expected));
        EXPECT_FALSE(written.isTimerRunning());
    }
}

// A new factor arriving while the model is already fading to silence or silent must not
// bring the old circuit back, and the refresh must run at the newest factor.
TEST(BMFuzz, FactorChangesInQuickSuccessionEndInOneRefreshAtTheLastFactor)
{
    const float rate = 48000.0f;
    FuzzSettings settings;
    settings.dryWet = 0.0f;
    BMFuzz fuzz;
    prepareFuzz(fuzz, rate, 500, settings);
    std::vector<float> block = testSignal(500, 0.5f, 10);

    changeParameter(fuzz, 7, factorValue(1));
    for (int n = 0; n < 10; ++n)
    {
        block = testSignal(500, 0.5f, 10);
        fuzz.processMono(block.data(), 500);
    }
    // The fade to silence goes on from where it was (5000 of 12000 samples).
    changeParameter(fuzz, 7, factorValue(2));
    const std::vector<float> input = testSignal(500, 0.5f, 10);
    block = input;
    fuzz.processMono(block.data(), 500);
    EXPECT_EQ(fuzz.getSwitchState(), State::fadingToSilence);
    EXPECT_NEAR(block[0] / input[0], 7000.0f / 12000.0f, 1e-3f);
    for (int n = 0; n < 20; ++n)
        fuzz.processMono(block.data(), 500);
    EXPECT_EQ(fuzz.getSwitchState(), State::silent);
    changeParameter(fuzz, 7, factorValue(3));
    block = testSignal(500, 0.5f, 10);
    fuzz.processMono(block.data(), 500);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](float v) { return v == 0.0f; }));

    // Refreshed at 8x; a change back to 1x during the fade-in turns round from the level
    // reached, 5000 of 12000 samples in.
    fuzz.timerCallback();
    const std::vector<float> inputA = testSignal(5000, 0.5f, 11);
    const std::vector<float> inputB = testSignal(8000, 0.5f, 12);
    std::vector<float> both = inputA;
    both.insert(both.end(), inputB.begin(), inputB.end());
    const std::vector<float> processed = aligned(both, rate, 3);
    std::vector<float> outA = inputA;
    renderMono(fuzz, outA, 500);
    EXPECT_EQ(fuzz.getSwitchState(), State::fadingInFromSilence);
    EXPECT_NEAR(outA[4999] / processed[4999], 4999.0f / 12000.0f, 1e-3f);

    changeParameter(fuzz, 7, factorValue(0));
    std::vector<float> outB = inputB;
    renderMono(fuzz, outB, 500);
    EXPECT_NEAR(outB[0] / processed[5000], 5000.0f / 12000.0f, 1e-3f);
    EXPECT_NEAR(outB[2500] / processed[7500], 2500.0f / 12000.0f, 1e-3f);
    EXPECT_TRUE(std::all_of(outB.begin() + 5002, outB.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(fuzz.getSwitchState(), State::silent);

    fuzz.timerCallback();
    const std::vector<float> after = testSignal(30000, 0.5f, 13);
    std::vector<float> out = after;
    renderMono(fuzz, out, 500);
    EXPECT_TRUE(std::equal(out.begin() + 12002, out.end(), after.begin() + 12002));
}

// Turning the effect off while it fades to silence must not lose the new factor: the
// circuit is re-initialised once the effect is off, and is at the new factor when it
// comes back on, also when the footswitch goes back on before the fade-out ended.
TEST(BMFuzz, AFactorChangeInterruptedByTheFootswitchIsNotLost)
{
    for (bool backOnAtOnce : {false, true})
    {
        SCOPED_TRACE(backOnAtOnce);
        const float rate = 48000.0f;
        FuzzSettings settings;
        settings.dryWet = 0.0f;
        BMFuzz fuzz;
        prepareFuzz(fuzz, rate, 500, settings);
        std::vector<float> block = testSignal(500, 0.5f, 12);

        changeParameter(fuzz, 7, factorValue(2));
        fuzz.processMono(block.data(), 500);
        changeParameter(fuzz, 0, 0.0f);
        if (backOnAtOnce)
        {
            // Back on half-way through the footswitch fade: the effect comes back, then
            // fades to silence for the refresh it still owes.
            fuzz.processMono(block.data(), 100);
            EXPECT_EQ(fuzz.getSwitchState(), State::fadingOut);
            changeParameter(fuzz, 0, 1.0f);
            for (int n = 0; n < 30; ++n)
                fuzz.processMono(block.data(), 500);
            EXPECT_EQ(fuzz.getSwitchState(), State::silent);
        }
        else
        {
            fuzz.processMono(block.data(), 500);
            EXPECT_EQ(fuzz.getSwitchState(), State::off);
        }
        EXPECT_TRUE(fuzz.isTimerRunning());
        fuzz.timerCallback();
        if (!backOnAtOnce)
        {
            EXPECT_EQ(fuzz.getSwitchState(), State::off);
            changeParameter(fuzz, 0, 1.0f);
        }

        const std::vector<float> input = testSignal(30000, 0.5f, 13);
        std::vector<float> out = input;
        renderMono(fuzz, out, 500);
        const std::vector<float> expected = aligned(input, rate, 2);
        EXPECT_TRUE(std::equal(out.begin() + 12002, out.end(), expected.begin() + 12002));
        EXPECT_EQ(fuzz.getSwitchState(), State::on);
        fuzz.timerCallback();
        EXPECT_FALSE(fuzz.isTimerRunning());
    }
}

// The footswitch turned off while the output is silent for a change of factor: once the circuit
// is re-initialised the untouched input rises from that silence instead of starting at full level.
TEST(BMFuzz, TheFootswitchTurnedOffDuringTheSilenceOfAFactorChangeBringsTheInputBackGradually)
{
    const float rate = 48000.0f;
    BMFuzz fuzz;
    prepareFuzz(fuzz, rate, 480, FuzzSettings{});
    std::vector<float> block = constant(480, 0.5f);
    changeParameter(fuzz, 7, factorValue(1));
    for (int n = 0; n < 100 && fuzz.getSwitchState() != State::silent; ++n)
    {
        block = constant(480, 0.5f);
        fuzz.processMono(block.data(), 480);
    }
    ASSERT_EQ(fuzz.getSwitchState(), State::silent);

    changeParameter(fuzz, 0, 0.0f);
    fuzz.timerCallback();
    std::vector<float> out = constant(static_cast<int>(rate / 2), 0.5f);
    renderMono(fuzz, out, 480);

    // From 0 to the input's 0.5 over the fade, by no more than one fade step per sample, then the
    // input itself.
    EXPECT_LT(out.front(), 0.001f);
    const float largestStep = 0.5f / static_cast<float>(fuzz.getFadeLength()) * 1.01f;
    for (std::size_t i = 1; i < out.size(); ++i)
        ASSERT_LE(std::abs(out[i] - out[i - 1]), largestStep) << "at sample " << i;
    EXPECT_EQ(out.back(), 0.5f);
    EXPECT_EQ(fuzz.getSwitchState(), State::off);
}

// The footswitch pressed while the output fades to silence for a change of factor, or back in
// from it: the output goes on from the level it has reached and fades over the footswitch's own
// 4.5 ms, whichever fade it interrupts, also when it is pressed again before that fade has ended.
// Turned off during the silence, the input rises from it; turned on again during that rise, the
// effect fades in from the level the input has reached (none of the effect is heard yet).
// With dry/wet at 0 the processed signal is the aligned tone, as loud as the input, so a step in
// the short-term level beyond what a footswitch fade makes is a jump.
TEST(BMFuzz, TheFootswitchDuringTheFadesOfAFactorChangeGoesOnFromTheLevelReached)
{
    constexpr float rate = 48000.0f;
    constexpr int block = 48;
    constexpr int window = 24; // one period of the 2 kHz tone
    constexpr int silenceFade = 12000;
    struct Case
    {
        State interrupted;
        float through;
        // Samples after the footswitch went off (after the input began to rise from the silence),
        // or never.
        int backOnAfter;
    };
    const Case cases[] = {
        {State::fadingToSilence, 0.1f, -1},
        {State::fadingToSilence, 0.5f, -1},
        {State::fadingToSilence, 0.9f, -1},
        {State::fadingInFromSilence, 0.1f, -1},
        {State::fadingInFromSilence, 0.5f, -1},
        {State::fadingInFromSilence, 0.9f, -1},
        {State::fadingToSilence, 0.5f, 96},
        {State::fadingInFromSilence, 0.5f, 96},
        {State::silent, 0.0f, 96},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(juce::String(c.interrupted == State::fadingToSilence ? "to silence"
                                  : c.interrupted == State::silent        ? "during the silence"
                                                                          : "in from silence") +
                     " at " + juce::String(c.through) + ", back on after " + juce::String(c.backOnAfter));
        FuzzSettings settings;
        settings.dryWet = 0.0f;
        BMFuzz fuzz;
        prepareFuzz(fuzz, rate, block, settings);
        std::vector<float> input;
        std::vector<float> output;
        const auto play = [&](int samples)
        {
            for (int done = 0; done < samples; done += block)
            {
                std::vector<float> samplesOfBlock(static_cast<std::size_t>(block));
                for (float& v : samplesOfBlock)
                {
                    v = 0.5f * static_cast<float>(
                                   std::sin(2.0 * pi * 2000.0 * static_cast<double>(input.size()) / 48000.0));
                    input.push_back(v);
                }
                // The message thread's turn comes before each block, so that a state a block
                // reaches holds until the next block.
                fuzz.timerCallback();
                fuzz.processMono(samplesOfBlock.data(), block);
                output.insert(output.end(), samplesOfBlock.begin(), samplesOfBlock.end());
            }
        };

        play(960);
        changeParameter(fuzz, 7, factorValue(1));
        if (c.interrupted != State::fadingToSilence)
            for (int n = 0; n < 1000 && fuzz.getSwitchState() != c.interrupted; ++n)
                play(block);
        play(static_cast<int>(c.through * silenceFade));
        ASSERT_EQ(fuzz.getSwitchState(), c.interrupted);
        const std::size_t pressedAt = output.size();
        changeParameter(fuzz, 0, 0.0f);
        if (c.backOnAfter > 0)
        {
            if (c.interrupted == State::silent)
                for (int n = 0; n < 1000 && fuzz.getSwitchState() != State::fadingOut; ++n)
                    play(block);
            play(c.backOnAfter);
            changeParameter(fuzz, 0, 1.0f);
        }
        play(static_cast<int>(rate));

        std::vector<float> levels;
        for (std::size_t at = pressedAt - 20 * window; at + window <= output.size(); at += window)
        {
            double sum = 0.0;
            for (std::size_t n = at; n < at + window; ++n)
                sum += static_cast<double>(output[n]) * static_cast<double>(output[n]);
            levels.push_back(static_cast<float>(std::sqrt(sum / window)));
        }
        // A footswitch fade moves the level of a window by 24 of its 215 steps at most.
        const float toneLevel = 0.5f / std::sqrt(2.0f);
        const float fadeStep = toneLevel * static_cast<float>(window) / 215.0f;
        std::size_t largest = 1;
        for (std::size_t w = 1; w < levels.size(); ++w)
            if (std::abs(levels[w] - levels[w - 1]) > std::abs(levels[largest] - levels[largest - 1]))
                largest = w;
        EXPECT_LE(std::abs(levels[largest] - levels[largest - 1]), 1.5f * fadeStep)
            << "from " << levels[largest - 1] << " to " << levels[largest] << " in 0.5 ms, window "
            << static_cast<int>(largest) - 20 << " after the footswitch";

        if (c.backOnAfter > 0)
        {
            EXPECT_EQ(fuzz.getSwitchState(), State::on);
            EXPECT_EQ(fuzz.getAppliedSettings().oversamplingIndex, 1);
        }
        else
        {
            EXPECT_EQ(fuzz.getSwitchState(), State::off);
            EXPECT_TRUE(std::equal(output.end() - block, output.end(), input.end() - block));
        }
    }
}

// A second change (a program change, a preset, an A/B switch) that starts storing its values at
// the moment a reload has checked that the first change's values are all stored, and before it has
// read them: the second change must still get its own reload, with its fades, once its last value
// is stored. And a prepare made while a change is storing its values keeps the sound the circuit
// had until that change is complete.
TEST(BMFuzz, AChangeStartingWhileAReloadReadsTheValuesStillGetsItsOwnReload)
{
    enum class Reloader
    {
        timerAfterTheFadeOut,
        timerWithTheHostStopped,
        prepare,
        prepareDuringTheChange
    };
    const char* names[] = {"the timer's reload after the fade-out",
                           "the timer's reload with the host stopped", "a prepare",
                           "a prepare while the values are being stored"};
    constexpr float rate = 48000.0f;
    constexpr int block = 512;
    FuzzSettings first;
    FuzzSettings second;
    second.type = variantValue(5);
    second.level = 0.2f;
    FuzzSettings third;
    third.type = variantValue(8);
    third.sustain = 0.9f;
    third.level = 0.8f;
    // Stores values as the processor does while it applies a program: each one, with its request.
    const auto store = [](BMFuzz& fuzz, const FuzzSettings& settings, std::initializer_list<int> indices)
    {
        const auto values = settings.values();
        for (const int i : indices)
            changeParameter(fuzz, i, values[static_cast<std::size_t>(i)]);
    };
    const auto allIndices = {0, 1, 2, 3, 4, 5, 6, 7};

    for (const auto reloader : {Reloader::timerAfterTheFadeOut, Reloader::timerWithTheHostStopped,
                                Reloader::prepare, Reloader::prepareDuringTheChange})
    {
        SCOPED_TRACE(names[static_cast<int>(reloader)]);
        BMFuzz fuzz;
        prepareFuzz(fuzz, rate, block, first);
        std::vector<float> samples = testSignal(block, 0.5f, 20);
        const auto play = [&](int blocks)
        {
            for (int n = 0; n < blocks; ++n)
            {
                samples = testSignal(block, 0.5f, 20);
                fuzz.processMono(samples.data(), block);
                fuzz.timerCallback();
            }
        };
        play(20);

        // The third program's first values arrive just as the reload has checked the second's.
        bool secondChangeStarted = false;
        fuzz.beforeStoredValuesRead = [&]
        {
            if (secondChangeStarted)
                return;
            fuzz.beginReload();
            store(fuzz, third, {2, 3});
            secondChangeStarted = true;
        };
        const auto prepareAgain = [&] { fuzz.prepareToPlay(rate, block, false, [] {}); };

        switch (reloader)
        {
        case Reloader::timerAfterTheFadeOut:
            fuzz.beginReload();
            store(fuzz, second, allIndices);
            fuzz.commitReload();
            for (int n = 0; n < 100 && fuzz.getSwitchState() != State::silent; ++n)
                fuzz.processMono(samples.data(), block);
            ASSERT_EQ(fuzz.getSwitchState(), State::silent);
            fuzz.timerCallback();
            break;
        case Reloader::timerWithTheHostStopped:
            fuzz.beginReload();
            store(fuzz, second, allIndices);
            fuzz.commitReload();
            ASSERT_TRUE(tsbtest::waitUntil(
                "the reload with no blocks coming", [&] { return secondChangeStarted; },
                [&]
                {
                    fuzz.timerCallback();
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }));
            break;
        case Reloader::prepare:
            prepareAgain();
            break;
        case Reloader::prepareDuringTheChange:
            fuzz.beginReload();
            store(fuzz, third, {2, 3});
            secondChangeStarted = true;
            prepareAgain();
            EXPECT_EQ(fuzz.getAppliedSettings().variant, 0) << "the prepare took a program half stored";
            EXPECT_EQ(fuzz.getAppliedSettings().sustain, first.sustain);
            break;
        }
        ASSERT_TRUE(secondChangeStarted);

        // While the third program is half stored, whatever is heard is one program whole.
        const auto isWhole = [](const BMFuzz::AppliedSettings& applied, const FuzzSettings& settings)
        {
            return applied.variant == static_cast<int>(std::lround(settings.type * 9.0f)) &&
                   applied.sustain == settings.sustain && applied.tone == settings.tone &&
                   applied.level == settings.level;
        };
        for (int n = 0; n < 20; ++n)
        {
            play(1);
            const auto applied = fuzz.getAppliedSettings();
            const bool heard = std::any_of(samples.begin(), samples.end(), [](float v) { return v != 0.0f; });
            EXPECT_TRUE(!heard || isWhole(applied, first) || isWhole(applied, second))
                << "block " << n << " plays a mixed setting: variant " << applied.variant << ", sustain "
                << applied.sustain << ", tone " << applied.tone << ", level " << applied.level;
        }

        store(fuzz, third, {5});
        store(fuzz, third, allIndices);
        fuzz.commitReload();
        EXPECT_TRUE(fuzz.isReloadPending()) << "the second change lost its reload";

        for (int n = 0; n < 200 && fuzz.isReloadPending(); ++n)
            play(1);
        play(10);
        const auto applied = fuzz.getAppliedSettings();
        EXPECT_EQ(applied.variant, 8);
        EXPECT_EQ(applied.sustain, third.sustain);
        EXPECT_EQ(applied.level, third.level);
        EXPECT_EQ(fuzz.getSwitchState(), State::on);
    }
}

// After a footswitch fade-out the circuit is cleared and then settled by the timer; the
// footswitch may come back before that without the block being held up.
TEST(BMFuzz, AFadeOutSchedulesASettlePassThatTheFootswitchCanOvertake)
{
    BMFuzz fuzz;
    prepareFuzz(fuzz, 48000.0f, 512, FuzzSettings{});
    std::vector<float> left = testSignal(512, 0.5f, 14);
    std::vector<float> right = left;
    changeParameter(fuzz, 0, 0.0f);
    fuzz.processStereo(left.data(), right.data(), 512);
    EXPECT_EQ(fuzz.getSwitchState(), State::off);
    EXPECT_TRUE(fuzz.isTimerRunning());
    fuzz.timerCallback();
    EXPECT_FALSE(fuzz.isTimerRunning());

    changeParameter(fuzz, 0, 1.0f);
    fuzz.processStereo(left.data(), right.data(), 512);
    EXPECT_EQ(fuzz.getSwitchState(), State::on);
    changeParameter(fuzz, 0, 0.0f);
    fuzz.processStereo(left.data(), right.data(), 512);
    changeParameter(fuzz, 0, 1.0f);
    const std::vector<float> input = testSignal(512, 0.5f, 15);
    left = input;
    right = input;
    fuzz.processStereo(left.data(), right.data(), 512);
    EXPECT_EQ(fuzz.getSwitchState(), State::on);
    EXPECT_FALSE(sameBits(left, input));
    fuzz.timerCallback();
    EXPECT_FALSE(fuzz.isTimerRunning());
}

// A 1 kHz sine at unity input gain drives every variant into clipping: each variant sounds
// different and stays finite and bounded, and more sustain means more harmonics.
TEST(BMFuzz, EveryVariantClipsDifferentlyAndSustainAddsHarmonics)
{
    const float rate = 48000.0f;
    std::vector<float> sine(9600);
    for (std::size_t n = 0; n < sine.size(); ++n)
        sine[n] = static_cast<float>(std::sin(2.0 * pi * 1000.0 * static_cast<double>(n) / 48000.0));

    std::vector<std::vector<float>> outputs;
    for (int variant = 0; variant < 10; ++variant)
    {
        FuzzSettings settings;
        settings.type = variantValue(variant);
        BMFuzz fuzz;
        prepareFuzz(fuzz, rate, 480, settings);
        std::vector<float> left = sine;
        std::vector<float> right = sine;
        renderStereo(fuzz, left, right, 480);
        float peak = 0.0f;
        for (float v : left)
        {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.01f) << variant;
        EXPECT_LT(peak, 3.6f) << variant;
        for (const auto& other : outputs)
            EXPECT_GT(std::inner_product(left.begin(), left.end(), other.begin(), 0.0, std::plus<>(),
                                         [](float a, float b) { return std::fabs(double(a) - double(b)); }),
                      1.0)
                << variant;
        outputs.push_back(left);
    }

    // At -40 dBFS the sustain control decides how hard the clipping stages are driven.
    std::vector<float> quiet = sine;
    for (float& v : quiet)
        v *= 0.01f;
    double previous = 0.0;
    for (float sustain : {0.0f, 0.5f, 1.0f})
    {
        FuzzSettings settings;
        settings.sustain = sustain;
        BMFuzz fuzz;
        prepareFuzz(fuzz, rate, 480, settings);
        std::vector<float> samples = quiet;
        renderMono(fuzz, samples, 480);
        const double ratio = harmonicRatio(samples, 4800, 4800, 1000.0, rate);
        EXPECT_GT(ratio, previous) << sustain;
        previous = ratio;
    }
    EXPECT_GT(previous, 0.2);
}

// A block longer than the prepared size gives exactly what a model prepared for it gives,
// also with a footswitch fade ending inside it.
TEST(BMFuzz, BlocksLongerThanThePreparedSizeAreProcessedWhole)
{
    for (bool fadeInside : {false, true})
    {
        for (int factorIndex : {0, 2})
        {
            FuzzSettings settings;
            settings.type = variantValue(2);
            settings.oversampling = factorValue(factorIndex);
            settings.dryWet = 0.7f;
            BMFuzz small, large, smallMono, largeMono;
            prepareFuzz(small, 44100.0f, 512, settings);
            prepareFuzz(large, 44100.0f, 4096, settings);
            prepareFuzz(smallMono, 44100.0f, 512, settings);
            prepareFuzz(largeMono, 44100.0f, 4096, settings);
            if (fadeInside)
                for (BMFuzz* fuzz : {&small, &large, &smallMono, &largeMono})
                    changeParameter(*fuzz, 0, 0.0f);

            const std::vector<float> input = testSignal(4096, 0.9f, 16);
            std::vector<float> a = input, b = input, c = input, d = input;
            std::vector<float> aRight = testSignal(4096, 0.4f, 17);
            std::vector<float> bRight = aRight;
            small.processStereo(a.data(), aRight.data(), 4096);
            large.processStereo(b.data(), bRight.data(), 4096);
            smallMono.processMono(c.data(), 4096);
            largeMono.processMono(d.data(), 4096);
            EXPECT_TRUE(sameBits(a, b));
            EXPECT_TRUE(sameBits(aRight, bRight));
            EXPECT_TRUE(sameBits(c, d));
            EXPECT_FALSE(sameBits(a, input));
            EXPECT_EQ(small.getBlockSize(), 512);
        }
    }
}

TEST(BMFuzz, MonoIsTheLeftChannelOfStereoWithEqualChannels)
{
    for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
    {
        FuzzSettings settings;
        settings.type = variantValue(8);
        settings.oversampling = factorValue(factorIndex);
        settings.dryWet = 0.6f;
        BMFuzz stereo, mono;
        prepareFuzz(stereo, 48000.0f, 256, settings);
        prepareFuzz(mono, 48000.0f, 256, settings);
        const std::vector<float> input = testSignal(2048, 0.8f, 18);
        std::vector<float> left = input, right = input, single = input;
        for (BMFuzz* fuzz : {&stereo, &mono})
        {
            changeParameter(*fuzz, 3, 0.9f);
            changeParameter(*fuzz, 1, 0.7f);
        }
        renderStereo(stereo, left, right, 256);
        renderMono(mono, single, 256);
        EXPECT_TRUE(sameBits(left, single)) << factorIndex;
        EXPECT_TRUE(sameBits(right, single)) << factorIndex;
    }
}

// Input that is not finite silences its block and leaves no trace in the circuit.
TEST(BMFuzz, NonFiniteInputSilencesItsBlockAndTheNextBlockIsFiniteAgain)
{
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()})
    {
        for (int factorIndex : {0, 3})
        {
            FuzzSettings settings;
            settings.oversampling = factorValue(factorIndex);
            settings.dryWet = 0.5f;
            BMFuzz fuzz;
            prepareFuzz(fuzz, 48000.0f, 256, settings);
            std::vector<float> left = testSignal(256, 0.5f, 19);
            std::vector<float> right = left;
            fuzz.processStereo(left.data(), right.data(), 256);

            left = testSignal(256, 0.5f, 20);
            right = left;
            right[100] = bad;
            fuzz.processStereo(left.data(), right.data(), 256);
            EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](float v) { return v == 0.0f; }));
            EXPECT_TRUE(std::all_of(right.begin(), right.end(), [](float v) { return v == 0.0f; }));

            for (int n = 0; n < 20; ++n)
            {
                left = testSignal(256, 0.5f, 21);
                right = left;
                fuzz.processStereo(left.data(), right.data(), 256);
                ASSERT_TRUE(std::all_of(left.begin(), left.end(), [](float v) { return std::isfinite(v); }));
                ASSERT_TRUE(
                    std::all_of(right.begin(), right.end(), [](float v) { return std::isfinite(v); }));
            }
            EXPECT_GT(*std::max_element(left.begin(), left.end()), 0.01f);
            EXPECT_TRUE(std::isfinite(fuzz.getMeterLevel()));
        }
    }
}

// Parameter values a host should never send leave the model working.
TEST(BMFuzz, UnusableParameterValuesAreHarmless)
{
    BMFuzz fuzz;
    prepareFuzz(fuzz, 48000.0f, 256, FuzzSettings{});
    changeParameter(fuzz, 3, std::numeric_limits<float>::quiet_NaN());
    changeParameter(fuzz, 1, std::numeric_limits<float>::infinity());
    changeParameter(fuzz, 2, 1e30f);
    changeParameter(fuzz, 7, -1e30f);
    EXPECT_EQ(fuzz.getParameter(3), 0.5f);
    std::vector<float> left, right;
    for (int n = 0; n < 40; ++n)
    {
        left = testSignal(4096, 0.5f, 22);
        right = left;
        renderStereo(fuzz, left, right, 256);
        fuzz.timerCallback();
    }
    EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_GT(*std::max_element(left.begin(), left.end()), 0.01f);
}

// The meter holds full scale for a sample at or above 1, falls by e in 0.2 s and snaps to 0
// below 2e-8; it reads the input after the input gain.
TEST(BMFuzz, MeterFollowsTheInputPeakAfterTheInputGain)
{
    FuzzSettings settings;
    BMFuzz fuzz;
    prepareFuzz(fuzz, 44100.0f, 441, settings);
    std::vector<float> spike = constant(441, 0.0f);
    spike.back() = 2.0f;
    std::vector<float> copy = spike;
    fuzz.processStereo(spike.data(), copy.data(), 441);
    EXPECT_EQ(fuzz.getMeterLevel(), 1.0f);

    std::vector<float> silence = constant(441, 0.0f);
    for (int n = 0; n < 20; ++n) // 0.2 s
    {
        std::vector<float> l = silence, r = silence;
        fuzz.processStereo(l.data(), r.data(), 441);
    }
    EXPECT_NEAR(fuzz.getMeterLevel(), std::exp(-1.0f), 2e-3f);
    for (int n = 0; n < 400; ++n)
    {
        std::vector<float> l = silence;
        fuzz.processMono(l.data(), 441);
    }
    EXPECT_EQ(fuzz.getMeterLevel(), 0.0f);

    changeParameter(fuzz, 1, 0.25f); // gain 0.5, ramped over 2048 samples of silence
    std::vector<float> ramp = constant(4410, 0.0f);
    fuzz.processMono(ramp.data(), 4410);
    std::vector<float> steady = constant(100, 0.8f);
    fuzz.processMono(steady.data(), 100);
    EXPECT_NEAR(fuzz.getMeterLevel(), 0.4f, 1e-4f);
}
