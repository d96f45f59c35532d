/*
 * Drives the whole model with one second of synthetic input at 48 kHz, block by block, and turns
 * the iteration count into a real-time factor. makeInput and prepare give every run the same input
 * and settings. Each timed iteration copies the next block into a buffer, which the model
 * processes in place, and wraps around at the end of the input. main strips --table and in its
 * place adds flags for ten repetitions of the stereo factors only. TableReporter prints the usual
 * report, keeps each run's factor and prints the table after all runs.
 */
#include "BMFuzz.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Real-time factor of the model: seconds of audio processed per CPU second on one thread,
// at 48 kHz in blocks of 512 with the effect on. The counter "x_realtime" is that factor.
//
// With --table the program runs each stereo factor ten times and prints the best and the
// median real-time factor beside the target of each factor, as a Markdown table.
// BMFuzz/blocks/... process a fixed number of blocks, for counting instructions under
// callgrind (scripts/bench --instructions).
namespace
{
constexpr float rate = 48000.0f;
constexpr int blockSize = 512;
constexpr int inputLength = 48000;
constexpr int countedBlocks = 200;

// A plucked-string-like test input: decaying harmonics with a little noise, peak about 0.5.
std::vector<float> makeInput(std::uint32_t seed)
{
    std::vector<float> samples(static_cast<std::size_t>(inputLength));
    std::uint32_t state = seed;
    float phase = 0.0f;
    for (std::size_t n = 0; n < samples.size(); ++n)
    {
        // A 32-bit linear congruential step that wraps modulo 2^32 through unsigned overflow; the
        // top 24 bits divided by 2^24 give [0, 1), shifted to [-0.5, 0.5).
        state = state * 1664525u + 1013904223u;
        const float noise = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        // Falls from 1 towards 0 and restarts every 12000 samples, which is four plucks per
        // second.
        const float envelope = 1.0f - static_cast<float>(n % 12000) / 12000.0f;
        phase += 196.0f / rate;
        if (phase >= 1.0f)
            phase -= 1.0f;
        // saw * (1 - saw * saw) is zero at both -1 and 1, so the wrap of the phase makes no jump.
        const float saw = 2.0f * phase - 1.0f;
        samples[n] = 0.5f * envelope * (0.8f * saw * (1.0f - saw * saw) * 2.5f + 0.05f * noise);
    }
    return samples;
}

void prepare(BMFuzz& fuzz, int factorIndex)
{
    const float values[8] = {1.0f, 0.5f, 3.0f / 9.0f, 0.7f,
                             0.5f, 0.6f, 1.0f,        static_cast<float>(factorIndex) / 3.0f};
    fuzz.setSampleRate(rate);
    fuzz.setBlockSize(blockSize, true);
    // Rate and block size are set before prepare; the parameters are then applied together by
    // updateAllParameters.
    fuzz.prepare();
    for (int i = 0; i < 8; ++i)
        fuzz.setParameter(i, values[i]);
    fuzz.updateAllParameters();
}

void reportRealTime(benchmark::State& state)
{
    // For example, 9375 iterations are 9375 * 512 / 48000 = 100 s of audio; kIsRate divides this
    // by the measured time, so if that time is 1 s the counter reads 100x.
    const double audioSeconds =
        static_cast<double>(state.iterations()) * blockSize / static_cast<double>(rate);
    state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

void stereo(benchmark::State& state)
{
    BMFuzz fuzz;
    prepare(fuzz, static_cast<int>(state.range(0)));
    const std::vector<float> inputLeft = makeInput(1);
    const std::vector<float> inputRight = makeInput(2);
    std::vector<float> left(blockSize), right(blockSize);
    std::size_t position = 0;
    for (auto _ : state)
    {
        std::copy_n(inputLeft.begin() + static_cast<std::ptrdiff_t>(position), blockSize, left.begin());
        std::copy_n(inputRight.begin() + static_cast<std::ptrdiff_t>(position), blockSize, right.begin());
        fuzz.processStereo(left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        // The modulus 47488 keeps position below it, so position + 512 never passes the 48000
        // input samples.
        position = (position + blockSize) % (inputLength - blockSize);
    }
    reportRealTime(state);
}

void mono(benchmark::State& state)
{
    BMFuzz fuzz;
    prepare(fuzz, static_cast<int>(state.range(0)));
    const std::vector<float> input = makeInput(1);
    std::vector<float> samples(blockSize);
    std::size_t position = 0;
    for (auto _ : state)
    {
        std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(position), blockSize, samples.begin());
        fuzz.processMono(samples.data(), blockSize);
        benchmark::DoNotOptimize(samples.data());
        position = (position + blockSize) % (inputLength - blockSize);
    }
    reportRealTime(state);
}

constexpr int tableRepetitions = 10;
// Matches only the stereo runs registered under that name, not the BMFuzz/blocks/ runs or the mono
// run.
const char* const tableFilter = "^BMFuzz/processStereo/";
constexpr double targets[4] = {1000.0, 300.0, 150.0, 70.0};

// Keeps the real-time factor of every repetition of every stereo factor, besides printing
// the usual console report.
class TableReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports)
        {
            const auto counter = run.counters.find("x_realtime");
            // With repetitions the library also reports aggregates such as mean and median; only
            // per-repetition runs that carry the counter are kept.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || counter == run.counters.end())
                continue;
            // Repetitions of one factor share the same argument string, so each key collects ten
            // values.
            factors[run.run_name.args].push_back(counter->second.value);
        }
    }

    void printTable() const
    {
        std::printf("\n| factor | best | median of %d | target |\n|---|---|---|---|\n", tableRepetitions);
        for (const auto& [args, values] : factors)
        {
            // The index is the text after the last '/', or the whole string when there is none,
            // since npos + 1 wraps to 0; index 2 prints as 4x.
            const int index = std::atoi(args.substr(args.rfind('/') + 1).c_str());
            std::vector<double> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            const std::size_t n = sorted.size();
            // With ten values the median is the mean of sorted[4] and sorted[5].
            const double median = n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
            std::printf("| %dx | %.0fx | %.0fx | %.0fx |\n", 1 << index, sorted.back(), median,
                        index >= 0 && index < 4 ? targets[index] : 0.0);
        }
    }

private:
    std::map<std::string, std::vector<double>> factors;
};
} // namespace

BENCHMARK(stereo)->Name("BMFuzz/processStereo/factorIndex")->DenseRange(0, 3);
BENCHMARK(mono)->Name("BMFuzz/processMono/factorIndex")->Arg(3);
BENCHMARK(stereo)
    ->Name("BMFuzz/blocks/processStereo/factorIndex")
    ->DenseRange(0, 3)
    ->Iterations(countedBlocks);

int main(int argc, char** argv)
{
    bool table = false;
    std::vector<char*> args;
    // --table is removed here because Initialize leaves unknown flags in place, and
    // ReportUnrecognizedArguments would then stop the program.
    for (int i = 0; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--table") == 0)
            table = true;
        else
            args.push_back(argv[i]);
    }
    // Built outside the if, so the pointers pushed into args stay valid until the runs end.
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(tableRepetitions);
    std::string filter = std::string("--benchmark_filter=") + tableFilter;
    if (table)
    {
        args.push_back(repetitions.data());
        args.push_back(filter.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (table)
        reporter.printTable();
    benchmark::Shutdown();
    return 0;
}
