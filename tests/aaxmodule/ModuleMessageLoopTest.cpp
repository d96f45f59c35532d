#include "ModuleMessageLoop.h"
#include "AAX_Init.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <chrono>
#include <thread>

// The module's message loop, as the host's idle calls run it: what is pending is delivered on
// the thread that made the message manager, and nowhere else.
namespace
{
class CountedMessage final : public juce::CallbackMessage
{
public:
    explicit CountedMessage(std::atomic<int>& count) : mCount(count) {}
    void messageCallback() override { ++mCount; }

private:
    std::atomic<int>& mCount;
};

class CountingTimer final : public juce::Timer
{
public:
    std::atomic<int> ticks{0};
    void timerCallback() override { ++ticks; }
};

class ModuleMessageLoopTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    std::atomic<int> delivered{0};

    void post(int count)
    {
        for (int i = 0; i < count; ++i)
            (new CountedMessage(delivered))->post();
    }
};
} // namespace

TEST_F(ModuleMessageLoopTest, TheHostsIdleCallDeliversWhatIsPending)
{
    post(3);
    EXPECT_EQ(delivered, 0);
    // The library's idle entry reaches the module's loop.
    AAXRunPlatformIdle();
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(ModuleMessageLoop::dispatchPending(), 0);
}

TEST_F(ModuleMessageLoopTest, AnotherThreadDeliversNothing)
{
    post(2);
    int dispatchedElsewhere = -1;
    std::thread other([&] { dispatchedElsewhere = ModuleMessageLoop::dispatchPending(); });
    other.join();
    EXPECT_EQ(dispatchedElsewhere, 0);
    EXPECT_EQ(delivered, 0);

    EXPECT_GT(ModuleMessageLoop::dispatchPending(), 0);
    EXPECT_EQ(delivered, 2);
}

TEST_F(ModuleMessageLoopTest, TimersComeDueWhileTheHostIdles)
{
    CountingTimer timer;
    timer.startTimer(10);
    // The host idles every few milliseconds.
    EXPECT_TRUE(tsbtest::waitUntil(
        "three timer ticks while the host idles", [&timer] { return timer.ticks >= 3; },
        []
        {
            ModuleMessageLoop::dispatchPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }));
    timer.stopTimer();
}

TEST(ModuleMessageLoop, WithoutAMessageManagerThereIsNothingToRun)
{
    ASSERT_EQ(juce::MessageManager::getInstanceWithoutCreating(), nullptr);
    EXPECT_EQ(ModuleMessageLoop::dispatchPending(), 0);
}
