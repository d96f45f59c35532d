#include "DemoPhrase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The lag in [minLag, maxLag] at which the left channel best matches itself, refined to a
// fraction of a sample by a parabola through the peak.
double strongestPeriod(const juce::AudioBuffer<float>& audio, int start, int length, int minLag, int maxLag)
{
    auto correlation = [&](int lag)
    {
        double sum = 0.0;

        for (int i = start; i < start + length; ++i)
            sum +=
                static_cast<double>(audio.getSample(0, i)) * static_cast<double>(audio.getSample(0, i + lag));

        return sum;
    };

    int best = minLag;

    for (int lag = minLag; lag <= maxLag; ++lag)
        if (correlation(lag) > correlation(best))
            best = lag;

    const double a = correlation(best - 1);
    const double b = correlation(best);
    const double c = correlation(best + 1);
    return best + 0.5 * (a - c) / (a - 2.0 * b + c);
}
} // namespace

TEST(DemoPhrase, IsAFewSecondsOfStereoAtHalfScaleAndTheSameEveryTime)
{
    const auto phrase = DemoPhrase::render();
    EXPECT_EQ(phrase.getNumChannels(), 2);
    EXPECT_NEAR(phrase.getNumSamples() / DemoPhrase::defaultSampleRate, 4.8, 0.001);
    EXPECT_FLOAT_EQ(phrase.getMagnitude(0, phrase.getNumSamples()), 0.5f);

    const auto again = DemoPhrase::render();

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < phrase.getNumSamples(); ++i)
            ASSERT_EQ(phrase.getSample(c, i), again.getSample(c, i));

    // Every note sounds: no second of the phrase (but the tail) is silent.
    for (int second = 0; second < 4; ++second)
    {
        const int start = static_cast<int>(second * DemoPhrase::defaultSampleRate);
        EXPECT_GT(phrase.getRMSLevel(0, start, 24000), 0.005f) << second;
    }
}

// The strings are tuned: the sustained E at 3 s (164.81 Hz) and the single B at 1.5 s
// (246.94 Hz) have their periods, at two sample rates.
TEST(DemoPhrase, StringsPlayInTune)
{
    struct Case
    {
        double sampleRate;
        double time;
        double frequency;
    };

    for (const auto& c :
         {Case{48000.0, 3.2, 164.81}, Case{48000.0, 1.55, 246.94}, Case{44100.0, 3.2, 164.81}})
    {
        SCOPED_TRACE(juce::String(c.sampleRate) + " " + juce::String(c.frequency));
        const auto phrase = DemoPhrase::render(c.sampleRate);
        const double period = c.sampleRate / c.frequency;
        const auto lag = strongestPeriod(phrase, static_cast<int>(c.time * c.sampleRate), 4096,
                                         static_cast<int>(period * 0.8), static_cast<int>(period * 1.2));
        // Within 5 cents.
        EXPECT_NEAR(1200.0 * std::log2(lag / period), 0.0, 5.0) << lag << " vs " << period;
    }
}
