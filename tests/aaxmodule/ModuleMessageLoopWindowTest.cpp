#include "ModuleMessageLoop.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <memory>
#include <thread>

// The module's message loop with real windows on a display, driven only by the host's idle
// calls, as the stand-in host drives it: what the display tells the windows reaches them even
// when nothing else happens on the display afterwards (no pointer moves, no key is pressed).
namespace
{
using namespace std::chrono_literals;

// A window that counts its paints; the first one is made once it is on screen.
class CountingWindow final : public juce::Component
{
public:
    // Opaque, as the editor is: a see-through window keeps a picture of its own with the display,
    // which needs no telling when it is uncovered.
    CountingWindow() { setOpaque(true); }

    int paints = 0;

    void paint(juce::Graphics& g) override
    {
        ++paints;
        g.fillAll(juce::Colours::darkblue);
    }
};

// Idles as a host does, every few milliseconds, until the condition holds; the bound only keeps
// a broken loop from hanging the run.
template <typename Condition>
bool idleUntil(Condition condition, std::chrono::milliseconds bound = 30s)
{
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        ModuleMessageLoop::dispatchPending();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Idles until the window has painted nothing for a while: everything the display had to say
// about its opening has been heard.
void idleUntilQuiet(const CountingWindow& window)
{
    auto lastPaints = window.paints;
    auto quietSince = std::chrono::steady_clock::now();
    idleUntil(
        [&]
        {
            if (window.paints != lastPaints)
            {
                lastPaints = window.paints;
                quietSince = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - quietSince > 500ms;
        });
}
} // namespace

// A popup (a list, a value bubble, the About box) closes over the editor while the pointer rests:
// destroying its window waits for the display's answer, and that wait reads the display's news
// that the window underneath was uncovered. The window must still hear it and paint again, or
// the closed popup's picture stays on it.
TEST(ModuleMessageLoopWindow, AWindowUncoveredByAClosingPopupPaintsAgain)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    CountingWindow window;
    window.setBounds(100, 100, 300, 200);
    window.addToDesktop(juce::ComponentPeer::windowIsTemporary);
    window.setVisible(true);
    ASSERT_TRUE(idleUntil([&] { return window.paints > 0; })) << "the window was never painted";

    auto popup = std::make_unique<CountingWindow>();
    popup->setBounds(150, 150, 120, 80);
    popup->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    popup->setVisible(true);
    popup->toFront(false);
    ASSERT_TRUE(idleUntil([&] { return popup->paints > 0; })) << "the popup was never painted";
    idleUntilQuiet(window);

    const auto paintsBefore = window.paints;
    popup.reset();
    EXPECT_TRUE(idleUntil([&] { return window.paints > paintsBefore; }, 10s))
        << "the window never heard that the closed popup uncovered it";
}
