#pragma once

#include "BMFuzz.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// The model's timer needs a message manager; the tests call timerCallback themselves, so no
// dispatch loop runs and every test stays deterministic.
class JuceEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override { initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { initialiser.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
};

inline ::testing::Environment* const juceEnvironment =
    ::testing::AddGlobalTestEnvironment(new JuceEnvironment);

// Normalised values of the eight parameters, in parameter order.
struct FuzzSettings
{
    float onBypass = 1.0f;
    float inputVolume = 0.5f;
    float type = 0.0f;
    float sustain = 0.5f;
    float tone = 0.5f;
    float level = 0.5f;
    float dryWet = 1.0f;
    float oversampling = 0.0f;

    std::array<float, 8> values() const
    {
        return {onBypass, inputVolume, type, sustain, tone, level, dryWet, oversampling};
    }
};

inline float variantValue(int variant)
{
    return static_cast<float>(variant) / 9.0f;
}

inline float factorValue(int factorIndex)
{
    return static_cast<float>(factorIndex) / 3.0f;
}

// What the processor does on every prepareToPlay.
inline void prepareFuzz(BMFuzz& fuzz, float rate, int blockSize, const FuzzSettings& settings)
{
    fuzz.setSampleRate(rate);
    fuzz.setBlockSize(blockSize, true);
    fuzz.prepare();
    const auto values = settings.values();
    for (int i = 0; i < 8; ++i)
        fuzz.setParameter(i, values[static_cast<std::size_t>(i)]);
    fuzz.updateAllParameters();
}

// A parameter change as the processor forwards it while the model is in sync.
inline void changeParameter(BMFuzz& fuzz, int index, float value)
{
    fuzz.setParameter(index, value);
    fuzz.parameterChanged(index);
}

inline void renderStereo(BMFuzz& fuzz, std::vector<float>& left, std::vector<float>& right, int blockSize)
{
    for (std::size_t done = 0; done < left.size();)
    {
        const int length =
            static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(blockSize), left.size() - done));
        fuzz.processStereo(left.data() + done, right.data() + done, length);
        done += static_cast<std::size_t>(length);
    }
}

inline void renderMono(BMFuzz& fuzz, std::vector<float>& samples, int blockSize)
{
    for (std::size_t done = 0; done < samples.size();)
    {
        const int length = static_cast<int>(
            std::min<std::size_t>(static_cast<std::size_t>(blockSize), samples.size() - done));
        fuzz.processMono(samples.data() + done, length);
        done += static_cast<std::size_t>(length);
    }
}

// A deterministic test signal without library maths: a rounded triangle at about 440 Hz
// (at 48 kHz) plus a little pseudo-random noise, never exactly zero.
inline std::vector<float> testSignal(int length, float amplitude, std::uint32_t seed)
{
    std::vector<float> samples(static_cast<std::size_t>(length));
    std::uint32_t state = seed * 2654435761u + 1u;
    for (std::size_t n = 0; n < samples.size(); ++n)
    {
        state = state * 1664525u + 1013904223u;
        const float noise = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        const float phase = static_cast<float>(n % 109) / 109.0f;
        const float triangle = phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        samples[n] =
            amplitude * (0.9f * triangle * (1.5f - 0.5f * triangle * triangle) + 0.1f * noise) + 1e-6f;
    }
    return samples;
}

inline bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}
