#include "CACFUnknown.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
class ITestWidget : public IACFUnknown
{
public:
    virtual int32_t Value() = 0;

protected:
    ~ITestWidget() = default;
};

// {6B1D3C6E-0F9A-4E4B-9C1E-2D7A5B3C4E10}
constexpr acfIID IID_ITestWidget = {
    0x6B1D3C6E, 0x0F9A, 0x4E4B, {0x9C, 0x1E, 0x2D, 0x7A, 0x5B, 0x3C, 0x4E, 0x10}};
// {6B1D3C6E-0F9A-4E4B-9C1E-2D7A5B3C4E11}
constexpr acfIID IID_Unrelated = {
    0x6B1D3C6E, 0x0F9A, 0x4E4B, {0x9C, 0x1E, 0x2D, 0x7A, 0x5B, 0x3C, 0x4E, 0x11}};

// A host-visible object built the way the module builds its own: primary interface first,
// object base second, its own identifier accepted before the base's.
class TestWidget final : public ITestWidget, public CACFUnknown
{
public:
    explicit TestWidget(std::vector<std::string>& events) : mEvents(events) {}
    ~TestWidget() override { mEvents.push_back("destroyed"); }

    ACF_DECLARE_STANDARD_UNKNOWN()

    acfResult InternalQueryInterface(const acfIID& iid, void** ppOut) override
    {
        if (ppOut != nullptr && iid == IID_ITestWidget)
        {
            *ppOut = static_cast<ITestWidget*>(this);
            static_cast<ITestWidget*>(this)->AddRef();
            return ACF_OK;
        }
        return CACFUnknown::InternalQueryInterface(iid, ppOut);
    }

    void FinalRelease() override { mEvents.push_back("final release"); }

    int32_t Value() override { return 42; }

private:
    std::vector<std::string>& mEvents;
};

// Hands the object to a "host": one query for its interface, as a factory would.
ITestWidget* handOut(TestWidget* widget)
{
    void* out = nullptr;
    EXPECT_EQ(widget->GetOuterUnknown()->QueryInterface(IID_ITestWidget, &out), ACF_OK);
    return static_cast<ITestWidget*>(out);
}
} // namespace

TEST(CACFUnknown, LiveObjectCountFollowsConstructionAndFinalRelease)
{
    ASSERT_EQ(CACFUnknown::GetActiveObjectCount(), 0u) << "objects of an earlier test are still alive";
    std::vector<std::string> events;
    ITestWidget* parameters = handOut(new TestWidget(events));
    ITestWidget* gui = handOut(new TestWidget(events));
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), 2u);
    EXPECT_EQ(parameters->Release(), 0u);
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), 1u);
    EXPECT_EQ(gui->Release(), 0u);
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"final release", "destroyed", "final release", "destroyed"}));
}

TEST(CACFUnknown, UnknownQueryAddsOneReferenceAndKeepsIdentity)
{
    std::vector<std::string> events;
    ITestWidget* widget = handOut(new TestWidget(events));

    void* unknown = nullptr;
    ASSERT_EQ(widget->QueryInterface(IID_IACFUnknown, &unknown), ACF_OK);
    ASSERT_NE(unknown, nullptr);
    auto* asUnknown = static_cast<IACFUnknown*>(unknown);
    EXPECT_EQ(asUnknown->AddRef(), 3u); // the hand-out, the query, this one
    EXPECT_EQ(asUnknown->Release(), 2u);

    // Asked again through the unknown itself, the same identity comes back.
    void* again = nullptr;
    ASSERT_EQ(asUnknown->QueryInterface(IID_IACFUnknown, &again), ACF_OK);
    EXPECT_EQ(again, unknown);
    EXPECT_EQ(asUnknown->Release(), 2u);

    // And the primary interface through the unknown.
    void* primary = nullptr;
    ASSERT_EQ(asUnknown->QueryInterface(IID_ITestWidget, &primary), ACF_OK);
    EXPECT_EQ(primary, widget);
    EXPECT_EQ(static_cast<ITestWidget*>(primary)->Value(), 42);
    EXPECT_EQ(widget->Release(), 2u);

    EXPECT_EQ(asUnknown->Release(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(widget->Release(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"final release", "destroyed"}));
}

TEST(CACFUnknown, UnknownIdentifierIsRefusedWithoutReference)
{
    std::vector<std::string> events;
    ITestWidget* widget = handOut(new TestWidget(events));
    void* out = &events; // must be overwritten with null
    EXPECT_EQ(widget->QueryInterface(IID_Unrelated, &out), static_cast<acfResult>(0x80000004u));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(widget->AddRef(), 2u); // still just the hand-out's reference before this one
    widget->Release();
    EXPECT_EQ(widget->QueryInterface(IID_IACFUnknown, nullptr), ACF_E_POINTER);
    widget->Release();
    EXPECT_EQ(events.size(), 2u);
}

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
