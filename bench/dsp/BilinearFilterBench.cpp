// Per-sample cost of the two second-order bilinear filters that the circuit runs, in stereo:
// the immediate-switch filter of the transistor stages and the ramping filter of the tone
// stage, with the ramp running and finished. Each is measured through the inline per-sample
// call that an owner holding the filter by value uses, and through the virtual interface.
#include "ModuleBase.h"
#include "SZBase2s.h"
#include "SZBase2x.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{

constexpr int blockSize = 4096;
constexpr float rate = 352800.0f; // 44.1 kHz at 8x: the longest ramp, 8192 samples

struct Input
{
    std::vector<double> left, right;

    Input() : left(blockSize), right(blockSize)
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> signal(-1.0, 1.0);
        for (int i = 0; i < blockSize; ++i)
        {
            left[static_cast<size_t>(i)] = signal(random);
            right[static_cast<size_t>(i)] = signal(random);
        }
    }
};

const Input& input()
{
    static const Input signal;
    return signal;
}

// A transistor-stage band-pass and a tone-like network, alternated to keep a ramp going.
const double bandPassDen[3] = {1.0, 0.0402, 7.3e-6};
const double bandPassNum[3] = {0.0, -0.42, 0.0};
const double toneDen[3] = {154000.0, 0.0134, 2.9e-8};
const double toneNum[3] = {77000.0, 0.0069, 1.5e-8};

void reportPerPair(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * blockSize);
    state.counters["per_pair"] = benchmark::Counter(blockSize, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

template <typename Filter>
void runInline(Filter& filter, std::vector<double>& outLeft, std::vector<double>& outRight)
{
    const auto& in = input();
    for (size_t i = 0; i < blockSize; ++i)
    {
        double l = in.left[i], r = in.right[i];
        filter.tickStereo(l, r);
        outLeft[i] = l;
        outRight[i] = r;
    }
}

void runVirtual(ModuleBase& filter, std::vector<double>& outLeft, std::vector<double>& outRight)
{
    const auto& in = input();
    for (size_t i = 0; i < blockSize; ++i)
    {
        double l = in.left[i], r = in.right[i];
        filter.processStereo(l, r);
        outLeft[i] = l;
        outRight[i] = r;
    }
}

template <typename Filter>
void prepared(Filter& filter)
{
    filter.setSampleRate(rate);
    filter.setAnalogCoefficients(bandPassDen, bandPassNum);
}

// Hides the concrete type from the optimiser, so the call really goes through the vtable.
ModuleBase& opaque(ModuleBase& filter)
{
    ModuleBase* volatile pointer = &filter;
    return *pointer;
}

template <typename Filter, bool throughVirtual>
void steady(benchmark::State& state)
{
    Filter filter;
    prepared(filter);
    // Let any ramp finish before timing.
    std::vector<double> outLeft(blockSize), outRight(blockSize);
    for (int i = 0; i < 4; ++i)
        runInline(filter, outLeft, outRight);

    ModuleBase& base = opaque(filter);
    for (auto _ : state)
    {
        if constexpr (throughVirtual)
            runVirtual(base, outLeft, outRight);
        else
            runInline(filter, outLeft, outRight);
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
        benchmark::ClobberMemory();
    }
    reportPerPair(state);
}

// Every block of 4096 pairs installs a new prototype, which starts a fresh 8192-sample ramp,
// so the ramp never finishes. The transform itself is included; BM_SZBase2x_NewPrototype
// gives its cost, about a 4096th of which belongs to each pair.
template <bool throughVirtual>
void rampRunning(benchmark::State& state)
{
    SZBase2x filter;
    prepared(filter);
    std::vector<double> outLeft(blockSize), outRight(blockSize);
    ModuleBase& base = opaque(filter);
    bool flip = false;
    for (auto _ : state)
    {
        flip = !flip;
        filter.setAnalogCoefficients(flip ? toneDen : bandPassDen, flip ? toneNum : bandPassNum);
        if constexpr (throughVirtual)
            runVirtual(base, outLeft, outRight);
        else
            runInline(filter, outLeft, outRight);
        benchmark::DoNotOptimize(outLeft.data());
        benchmark::DoNotOptimize(outRight.data());
        benchmark::ClobberMemory();
    }
    reportPerPair(state);
}

void BM_SZBase2x_NewPrototype(benchmark::State& state)
{
    SZBase2x filter;
    filter.setSampleRate(rate);
    bool flip = false;
    for (auto _ : state)
    {
        flip = !flip;
        filter.setAnalogCoefficients(flip ? toneDen : bandPassDen, flip ? toneNum : bandPassNum);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK_TEMPLATE(steady, SZBase2s, false)->Name("BM_SZBase2s_Stereo_Inline");
BENCHMARK_TEMPLATE(steady, SZBase2s, true)->Name("BM_SZBase2s_Stereo_Virtual");
BENCHMARK_TEMPLATE(steady, SZBase2x, false)->Name("BM_SZBase2x_Stereo_RampFinished_Inline");
BENCHMARK_TEMPLATE(steady, SZBase2x, true)->Name("BM_SZBase2x_Stereo_RampFinished_Virtual");
BENCHMARK_TEMPLATE(rampRunning, false)->Name("BM_SZBase2x_Stereo_RampRunning_Inline");
BENCHMARK_TEMPLATE(rampRunning, true)->Name("BM_SZBase2x_Stereo_RampRunning_Virtual");
BENCHMARK(BM_SZBase2x_NewPrototype);

BENCHMARK_MAIN();
