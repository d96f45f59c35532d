// What the AAX layer shares between host threads: reference counts, the packet dispatcher's
// dirty marks and the change counter. Built as a program of its own so that the ThreadSanitizer
// build runs it; every build checks that nothing is lost.
#include "EffectTestSupport.h"
#include "TestWidget.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
using aaxtest::handOut;
using aaxtest::ITestWidget;
using aaxtest::TestWidget;

// Counts its calls from whichever thread dispatches.
class TallyHandler final : public AAX_IPacketHandler
{
public:
    explicit TallyHandler(std::atomic<int>* calls) : mCalls(calls) {}
    AAX_IPacketHandler* Clone() const override { return new TallyHandler(*this); }
    AAX_Result Call(AAX_CParamID, AAX_CPacket& ioPacket) const override
    {
        mCalls->fetch_add(1);
        ioPacket.SetValue(1.0f);
        return AAX_ERROR_INVALID_ARGUMENT; // nothing is posted: the controller stays on one thread
    }

private:
    std::atomic<int>* mCalls;
};

TEST(PacketDispatcherThreads, MarkingAndDispatchingFromTwoThreadsLoseNoMark)
{
    AAX_CPacketDispatcher dispatcher;
    std::atomic<int> calls{0};
    const TallyHandler handler(&calls);
    ASSERT_EQ(dispatcher.RegisterPacket("Gain", 4, &handler), AAX_SUCCESS);
    dispatcher.Dispatch();
    calls = 0;

    // Every mark is followed by a dispatch on the other thread before the next mark, so each
    // must produce exactly one handler call. A lost mark would leave the marker waiting.
    constexpr int rounds = 2000;
    std::atomic<int> marked{0};
    std::atomic<bool> stuck{false};
    const auto yield = [] { std::this_thread::yield(); };
    std::thread marker(
        [&]
        {
            for (int i = 0; i < rounds && !stuck.load(); ++i)
            {
                if (!tsbtest::waitUntil(
                        "the handler call for the mark before", [&] { return calls.load() >= i; }, yield))
                {
                    stuck = true;
                    ADD_FAILURE() << "mark " << i - 1 << " was lost";
                    break;
                }
                dispatcher.SetDirty("Gain");
                marked.fetch_add(1);
            }
        });
    for (int i = 0; i < rounds && !stuck.load(); ++i)
    {
        if (!tsbtest::waitUntil(
                "the next mark", [&] { return marked.load() > i || stuck.load(); }, yield))
            stuck = true;
        dispatcher.Dispatch();
    }
    marker.join();
    EXPECT_EQ(calls.load(), rounds);
}
} // namespace

TEST(CACFUnknown, ReferencesFromManyThreadsDestroyOnce)
{
    std::vector<std::string> events;
    ITestWidget* widget = handOut(new TestWidget(events));
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    for (int i = 0; i < kThreads; ++i)
        widget->AddRef();

    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(
            [widget]
            {
                for (int round = 0; round < kRounds; ++round)
                {
                    widget->AddRef();
                    widget->Release();
                }
                widget->Release(); // this thread's own reference
            });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(widget->Release(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"final release", "destroyed"}));
}

TEST(EffectParametersThreads, HostUpdatesFromSeveralThreadsAreAllCounted)
{
    aaxtest::HostSide host;
    aaxtest::Held<aaxtest::TestEffect> effect(new aaxtest::TestEffect());
    host.answerFor(*effect);
    ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
    int32_t before = -1;
    ASSERT_EQ(effect->GetNumberOfChanges(&before), AAX_SUCCESS);

    // Each thread automates its own parameter; every update moves the value, so each counts.
    constexpr int rounds = 20000;
    const auto automate = [&](const char* identifier)
    {
        for (int i = 0; i < rounds; ++i)
            effect->UpdateParameterNormalizedValue(identifier, i % 2 == 0 ? 0.75 : 0.25,
                                                   AAX_eUpdateSource_Parameter);
    };
    std::thread gain(automate, "Gain");
    std::thread mix(automate, "Mix");
    gain.join();
    mix.join();

    int32_t after = -1;
    ASSERT_EQ(effect->GetNumberOfChanges(&after), AAX_SUCCESS);
    EXPECT_EQ(after - before, 2 * rounds);
}
