#pragma once

#include "CACFUnknown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aaxtest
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
inline ITestWidget* handOut(TestWidget* widget)
{
    void* out = nullptr;
    EXPECT_EQ(widget->GetOuterUnknown()->QueryInterface(IID_ITestWidget, &out), ACF_OK);
    return static_cast<ITestWidget*>(out);
}
} // namespace aaxtest
