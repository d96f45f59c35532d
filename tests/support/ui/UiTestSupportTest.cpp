#include "UiTestSupport.h"
#include "DisplayRequests.h"

#include <gtest/gtest.h>

namespace
{
// This program runs on a display without a window manager: nothing happens there unless the
// test does it, so an event the waiting leaves undelivered stays so.

// The framework hears of its display's events when the display connection has something to read;
// events that Xlib read off the connection while it waited for the answer to a request (a paint,
// a question about a window) it hears of only once the display sends something more. Here the
// test stands in for a window manager that frames the window: the framework's own connection is
// still waiting for an answer when the display's news of the frame comes in, and nothing follows.
// Once, on a busy machine, a panel test waited in vain for its window's frame in just this way.
TEST(MessageLoopUntil, DeliversTheEventsXlibHasAlreadyRead)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    juce::Component window;
    window.setSize(200, 100);
    window.addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    window.setVisible(true);
    auto* peer = window.getPeer();
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(tsbtest::messageLoopUntil("the window to be on the screen",
                                          [peer] { return tsbtest::askTheDisplayAbout(*peer).viewable; }));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    ASSERT_FALSE(peer->getFrameSizeIfPresent())
        << "a window manager framed the window: this test needs a display without one "
           "(scripts/with-display --no-window-manager)";

    const juce::BorderSize<int> frame(24, 2, 3, 4);
    ASSERT_TRUE(tsbtest::announceFrameExtents(*peer, frame));

    ASSERT_TRUE(tsbtest::messageLoopUntil("the framework to hear of its window's frame", [peer]
                                          { return static_cast<bool>(peer->getFrameSizeIfPresent()); }));
    EXPECT_EQ(*peer->getFrameSizeIfPresent(), frame);
}
} // namespace
