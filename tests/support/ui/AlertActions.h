#pragma once

// Alert windows on a real display, found and waited for as a person sees them, for tests of
// the boxes the interface raises (they need tsbtest::hasDisplay()).

#include "UiTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tsbtest
{
// The foremost alert window that is showing, or none.
inline juce::AlertWindow* foremostAlert()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* alert = dynamic_cast<juce::AlertWindow*>(desktop.getComponent(i)))
            if (alert->isVisible())
                return alert;
    return nullptr;
}

// Waits for an alert (the framework shows them a turn of the message loop later), then delivers
// what showing it posted; answers the alert, or none once the generous bound has passed.
inline juce::AlertWindow* waitForAlert()
{
    EXPECT_TRUE(messageLoopUntil("an alert to show", [] { return foremostAlert() != nullptr; }));
    EXPECT_TRUE(deliverPostedMessages());
    return foremostAlert();
}
} // namespace tsbtest
