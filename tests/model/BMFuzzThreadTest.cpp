#include "FuzzTestSupport.h"

#include "OversamplingAlignment.h"
#include "OversamplingBase2.h"
#include "WaitUntil.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

// One thread processes blocks back to back while another moves every control, and the
// model's timer runs on this test's message thread, as in a host. Run under ThreadSanitizer
// it shows that the threads never touch the same state unsynchronised; in every build it
// shows that the output stays finite and within what the circuit can produce.
namespace
{
// Sum of |h| of a filter: the largest output it can give for inputs of magnitude 1.
double downFilterGain(int factorIndex)
{
    OversamplingBase2 filters;
    filters.setHostRate(48000.0f);
    filters.setOversamplingFactor(factorIndex);
    filters.applyRateLimit();
    filters.reinitialise();
    double sum = 0.0;
    for (int n = 0; n < 200000; ++n)
    {
        double h = n == 0 ? 1.0 : 0.0;
        filters.downFilterMono(h);
        sum += std::fabs(h);
    }
    return sum;
}

double alignmentGain(int factorIndex)
{
    OversamplingAlignment alignment;
    alignment.setSampleRate(48000.0f);
    alignment.setOversamplingFactor(factorIndex);
    alignment.clear();
    alignment.initialise();
    alignment.update();
    std::vector<float> h(40000, 0.0f);
    h[0] = 1.0f;
    alignment.processMono(h.data(), static_cast<int>(h.size()));
    double sum = 0.0;
    for (float v : h)
        sum += std::fabs(static_cast<double>(v));
    return sum;
}

// Inputs stay within +-1. The dry copy is bounded by the alignment filters; the processed
// signal by the limiters (4.4), the level stage (twice its input, plus what a level move
// during a coefficient ramp can add), the output gain 0.4 and the down-sampling filter.
// Mixes and crossfades never exceed the larger of their two sides.
double outputBound()
{
    double bound = 1.0;
    for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
    {
        bound = std::max(bound, alignmentGain(factorIndex));
        bound = std::max(bound, 0.4 * 3.0 * 4.4000001 * downFilterGain(factorIndex));
    }
    return bound * 1.001;
}
} // namespace

TEST(BMFuzzThreads, MovingEveryControlWhileProcessingIsRaceFreeFiniteAndBounded)
{
    const double bound = outputBound();
    FuzzSettings settings;
    settings.dryWet = 0.8f;
    BMFuzz fuzz;
    prepareFuzz(fuzz, 48000.0f, 256, settings);

    std::atomic<bool> stopAudio{false};
    std::atomic<int> nonFinite{0};
    std::atomic<int> outOfBound{0};
    std::atomic<long> blocks{0};
    float worst = 0.0f;

    std::thread audio(
        [&]
        {
            std::uint32_t seed = 1;
            while (!stopAudio.load())
            {
                std::vector<float> left = testSignal(256, 0.95f, seed++);
                std::vector<float> right = testSignal(256, 0.7f, seed++);
                fuzz.processStereo(left.data(), right.data(), 256);
                for (std::size_t n = 0; n < left.size(); ++n)
                {
                    for (float v : {left[n], right[n]})
                    {
                        if (!std::isfinite(v))
                            nonFinite.fetch_add(1);
                        else if (static_cast<double>(std::fabs(v)) > bound)
                            outOfBound.fetch_add(1);
                        worst = std::max(worst, std::fabs(v));
                    }
                }
                blocks.fetch_add(1);
                std::this_thread::yield();
            }
        });

    std::atomic<bool> moved{false};
    std::thread mover(
        [&]
        {
            std::mt19937 random(7);
            std::uniform_int_distribution<int> pick(0, 7);
            std::uniform_real_distribution<float> position(0.0f, 1.0f);
            for (int move = 0; move < 4000; ++move)
            {
                // Every move waits for a block processed since the one before, so processing and
                // moves interleave however loaded the machine is.
                const long before = blocks.load();
                const auto processed = tsbtest::waitUntil(
                    "a block processed between two moves", [&] { return blocks.load() > before; },
                    [] { std::this_thread::yield(); });
                EXPECT_TRUE(processed);
                if (!processed)
                    break;
                const int index = pick(random);
                float value = position(random);
                if (index == 0)
                    value = value < 0.5f ? 0.0f : 1.0f;
                else if (index == 2)
                    value = variantValue(static_cast<int>(value * 9.99f));
                else if (index == 7)
                    value = factorValue(static_cast<int>(value * 3.99f));
                changeParameter(fuzz, index, value);
                // Now and then a pause that lets the timer do its work between moves.
                if (move % 50 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // End in a known state: blocks take the last changes, the timer sets the circuit up
            // for the new factor, and the switch comes on again. A change of factor taken during
            // the footswitch's fade waits for its end: the block after the one that ends the fade
            // starts the fade to silence, so "on" must still hold two blocks after it was seen.
            changeParameter(fuzz, 0, 1.0f);
            changeParameter(fuzz, 7, factorValue(2));
            const long last = blocks.load() + 1;
            long onSince = -1;
            const auto staysOn = [&]
            {
                const long now = blocks.load();
                if (fuzz.getSwitchState() != BMFuzz::SwitchState::on)
                    onSince = -1;
                else if (onSince < 0)
                    onSince = now;
                return onSince >= 0 && now >= onSince + 2 && now > last;
            };
            EXPECT_TRUE(tsbtest::waitUntil("the switch on again, and still on two blocks later", staysOn));
            stopAudio.store(true);
            moved.store(true);
        });

    // The model's timer runs on this thread's message loop meanwhile. (Stopping the framework's
    // dispatch loop would stop it for good, and a repeated run of this test would get no timer.)
    EXPECT_TRUE(tsbtest::waitUntil(
        "the moves to end", [&moved] { return moved.load(); },
        [] { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); }, std::chrono::minutes(10)));
    mover.join();
    audio.join();

    EXPECT_EQ(nonFinite.load(), 0);
    EXPECT_EQ(outOfBound.load(), 0) << "largest output " << worst << ", bound " << bound;
    EXPECT_GT(worst, 0.05f);
    EXPECT_EQ(fuzz.getSwitchState(), BMFuzz::SwitchState::on);
    EXPECT_TRUE(std::isfinite(fuzz.getMeterLevel()));
}

TEST(BMFuzzThreads, ParameterValuesAreReadWhileAnotherThreadStoresThem)
{
    // The host's automation thread stores values while the editor (or a state save) reads them.
    BMFuzz fuzz;
    constexpr int stores = 20000;
    std::atomic<bool> storing{true};
    std::thread automation(
        [&]
        {
            for (int i = 0; i < stores; ++i)
                fuzz.setParameter(i % 8, static_cast<float>(i % 97) / 96.0f);
            storing.store(false);
        });
    float seen = 0.0f;
    while (storing.load())
        for (int index = 0; index < 8; ++index)
            seen = std::max(seen, fuzz.getParameter(index));
    automation.join();

    EXPECT_LE(seen, 1.0f);
    for (int index = 0; index < 8; ++index)
    {
        const int last = stores - 8 + index;
        EXPECT_EQ(fuzz.getParameter(index), static_cast<float>(last % 97) / 96.0f) << index;
    }
}

TEST(BMFuzzThreads, APrepareOnAnotherThreadDuringWorkDoneAtOnceIsLeftToThatWork)
{
    // A change with no blocks coming is put in place at once, settling included. A host's audio
    // thread preparing meanwhile (for a longer block) must not wait for all of that: the prepare
    // is left to the work, which makes it when it is done.
    constexpr float rate = 48000.0f;
    constexpr int longerBlock = 2048;
    BMFuzz fuzz;
    prepareFuzz(fuzz, rate, 256, FuzzSettings{});
    FuzzSettings next;
    next.type = variantValue(5);

    std::thread audioThread;
    std::atomic<bool> prepareReturned{false};
    bool returnedDuringTheWork = false;
    fuzz.beforeStoredValuesRead = [&]
    {
        if (audioThread.joinable())
            return;
        audioThread = std::thread(
            [&]
            {
                fuzz.prepareToPlay(rate, longerBlock, true, [] {});
                prepareReturned = true;
            });
        returnedDuringTheWork = tsbtest::waitUntil("the prepare to return while the change is put in place",
                                                   [&] { return prepareReturned.load(); });
    };
    // Before the first block there is nothing to fade: the commit puts the change in place itself.
    fuzz.beginReload();
    const auto values = next.values();
    for (int i = 0; i < 8; ++i)
        changeParameter(fuzz, i, values[static_cast<std::size_t>(i)]);
    fuzz.commitReload();
    fuzz.beforeStoredValuesRead = nullptr;
    ASSERT_TRUE(audioThread.joinable()) << "the change was not put in place at once";
    audioThread.join();

    EXPECT_TRUE(returnedDuringTheWork);
    EXPECT_FALSE(fuzz.isReloadPending());
    EXPECT_EQ(fuzz.getAppliedSettings().variant, 5);
    EXPECT_EQ(fuzz.getBlockSize(), longerBlock) << "the prepare left to the work was not made";
    EXPECT_EQ(fuzz.getBufferCapacity(), longerBlock);
}
