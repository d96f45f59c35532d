#pragma once

// What the About box's tests share: the panels' fixture, with the box closed after each test.

#include "PanelTestSupport.h"

#include "AboutLaunch.h"

namespace abouttest
{
class AboutBoxTest : public paneltest::PanelTest
{
protected:
    ~AboutBoxTest() override
    {
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            modal->exitModalState(0);
        EXPECT_TRUE(tsbtest::deliverPostedMessages());
    }

    // The About window while it is open, or null.
    static Velnor::Trivane::About::DialogWindow* openBox()
    {
        return dynamic_cast<Velnor::Trivane::About::DialogWindow*>(
            juce::Component::getCurrentlyModalComponent());
    }
};
} // namespace abouttest
