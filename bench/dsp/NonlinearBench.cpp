// Cost of the two memoryless non-linearities per stereo sample pair, on input that visits
// every region: below the limiter's knee, inside it and above it; the whole diode curve
// and beyond both of its ends.
#include "Diode1TableReader.h"
#include "DiodeCurve.h"
#include "OpampLimiter.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
constexpr int blockSize = 512;

std::vector<double> uniform(double low, double high, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> signal(low, high);
    std::vector<double> samples(blockSize);
    for (double& s : samples)
        s = signal(random);
    return samples;
}

void reportPerPair(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * blockSize);
    state.counters["pair"] = benchmark::Counter(blockSize, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

template <typename Module>
void runStereo(benchmark::State& state, Module& module, double low, double high)
{
    const std::vector<double> left = uniform(low, high, 1), right = uniform(low, high, 2);
    std::vector<double> outLeft(blockSize), outRight(blockSize);
    for (auto _ : state)
    {
        for (std::size_t n = 0; n < left.size(); ++n)
        {
            double l = left[n], r = right[n];
            module.processStereoInline(l, r);
            outLeft[n] = l;
            outRight[n] = r;
        }
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
        benchmark::ClobberMemory();
    }
    reportPerPair(state);
}

void opampLimiter(benchmark::State& state)
{
    OpampLimiter limiter;
    runStereo(state, limiter, -5.0, 5.0);
}
BENCHMARK(opampLimiter);

// Only the knee calls the logarithm and the exponential: the worst case.
void opampLimiterInsideKnee(benchmark::State& state)
{
    OpampLimiter limiter;
    runStereo(state, limiter, 4.16, 4.65);
}
BENCHMARK(opampLimiterInsideKnee);

void diodeTableReader(benchmark::State& state)
{
    Diode1TableReader reader;
    reader.setRange(DiodeCurve::minInput, DiodeCurve::maxInput, DiodeCurve::size);
    reader.setTable(DiodeCurve::values);
    runStereo(state, reader, -5.0, 5.0);
}
BENCHMARK(diodeTableReader);
} // namespace

BENCHMARK_MAIN();
