// Cost of the oversampling filters per host-rate stereo sample pair: M up-sampling and M
// down-sampling filter steps per channel, as the wet path runs them around its chain, and
// the dry-path alignment block that does the same on its own.
#include "OversamplingAlignment.h"
#include "OversamplingBase2.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
// Host-rate stereo pairs per timed iteration, the unit that reportPerPair divides the time by.
constexpr int blockSize = 512;

// The seed is fixed, so every run and every factor filters the same noise.
std::vector<float> noise(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> signal(-1.0f, 1.0f);
    std::vector<float> samples(blockSize);
    for (float& s : samples)
        s = signal(random);
    return samples;
}

void reportPerPair(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * blockSize);
    state.counters["pair"] = benchmark::Counter(blockSize, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void filterPairAroundChain(benchmark::State& state)
{
    const int index = static_cast<int>(state.range(0));
    // The argument is the factor's index: 1, 2 and 3 give factors 2, 4 and 8.
    const int factor = 1 << index;
    OversamplingBase2 oversampler;
    oversampler.setHostRate(48000.0f);
    oversampler.setOversamplingFactor(index);
    // Same order as BMAllstages::reinitialise uses: applyRateLimit before
    // OversamplingBase2::reinitialise.
    oversampler.applyRateLimit();
    oversampler.reinitialise();
    const std::vector<float> left = noise(1), right = noise(2);
    std::vector<float> outLeft(blockSize), outRight(blockSize);

    for (auto _ : state)
    {
        for (int n = 0; n < blockSize; ++n)
        {
            const std::size_t i = static_cast<std::size_t>(n);
            // Scaled by the factor, as the wet path scales each zero-stuffed host sample to keep
            // its level.
            double l = static_cast<double>(left[i]) * factor;
            double r = static_cast<double>(right[i]) * factor;
            oversampler.upFilterStereo(l, r);
            // Down-sampling runs straight after up-sampling, with no stages in between, so only
            // the filters' cost is timed; this first output is the one kept.
            oversampler.downFilterStereo(l, r);
            outLeft[i] = static_cast<float>(l);
            outRight[i] = static_cast<float>(r);
            // The other factor - 1 frames pass through both filters as zeros and their outputs are
            // dropped: at factor 4 a host pair costs four up and four down steps per channel.
            for (int k = 1; k < factor; ++k)
            {
                double zl = 0.0, zr = 0.0;
                oversampler.upFilterStereo(zl, zr);
                oversampler.downFilterStereo(zl, zr);
            }
        }
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
        benchmark::ClobberMemory();
    }
    reportPerPair(state);
}
BENCHMARK(filterPairAroundChain)->DenseRange(1, 3)->ArgName("factorIndex");

void dryPathAlignment(benchmark::State& state)
{
    OversamplingAlignment alignment;
    alignment.setSampleRate(48000.0f);
    // Takes the index, not the factor.
    alignment.setOversamplingFactor(static_cast<int>(state.range(0)));
    alignment.clear();
    alignment.initialise();
    alignment.update();
    const std::vector<float> left = noise(3), right = noise(4);
    std::vector<float> blockLeft(blockSize), blockRight(blockSize);

    for (auto _ : state)
    {
        // processStereo works in place, so the input is restored outside the timing; otherwise
        // each iteration would filter the previous iteration's output.
        state.PauseTiming();
        blockLeft = left;
        blockRight = right;
        state.ResumeTiming();
        alignment.processStereo(blockLeft.data(), blockRight.data(), blockSize);
        benchmark::DoNotOptimize(blockLeft.data());
        benchmark::DoNotOptimize(blockRight.data());
        benchmark::ClobberMemory();
    }
    reportPerPair(state);
}
BENCHMARK(dryPathAlignment)->DenseRange(1, 3)->ArgName("factorIndex");
} // namespace

BENCHMARK_MAIN();
