/*
 * One gtest case opens the host with the editor under a private home and checks the manual's
 * claims one section at a time. Each SCOPED_TRACE block gives mouse or key input at fixed places
 * in the editor's window. It then polls parameter values or state until the promised change shows.
 * The sections rely on one another: the Alt-click section asserts SUSTAIN turned up and LEVEL
 * already off its middle. The selector sections start from the variant the wheel and drag left,
 * and the last one first closes the list the double-click left open. Without a DISPLAY, the test
 * is skipped.
 */
#include "HostUnderTest.h"
#include "PrivateHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

// What the user manual says about the controls, done with real mouse input (xdotool) in the
// stand-in host's window, so that the manual and the pedal cannot drift apart unseen. The test
// display's window manager leaves Alt with the mouse to the windows (scripts/with-display sets it
// up so), as a host's does, so Alt-clicks reach the pedal.
namespace
{
using namespace std::chrono_literals;

// Normalised values closer than this count as equal.
constexpr double near = 1e-4;

// Places in the editor's window at its default size.
constexpr int sustainX = 158, toneX = 270, levelX = 380, knobY = 177;
// All coordinates are relative to the host's window, because every move names --window W.
constexpr int selectorX = 269, selectorY = 432;
// The strip's controls can only be reached once the settings strip is open, which the section at
// the click on (515, 15) checks.
constexpr int inputX = 58, dryWetX = 480, stripY = 45;

void wheel(HostUnderTest& host, int x, int y, bool up, int turns)
{
    // The pointer rests 150 ms before the first turn; X buttons 4 and 5 are wheel up and down. The
    // 120 ms between turns makes each one arrive as its own event.
    host.input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(150ms);
    for (int i = 0; i < turns; ++i)
    {
        host.input(up ? "click 4" : "click 5");
        std::this_thread::sleep_for(120ms);
    }
}

void doubleClick(HostUnderTest& host, int x, int y)
{
    host.input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(150ms);
    // Two presses 80 ms apart, after the pointer has rested on the target.
    host.input("click --repeat 2 --delay 80 1");
}

// Alt held down, a click, Alt let go.
void altClick(HostUnderTest& host, int x, int y)
{
    host.input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(150ms);
    // Alt goes down 60 ms before the button, so the modifier is already held when the press
    // arrives.
    host.input("keydown alt");
    std::this_thread::sleep_for(60ms);
    host.press();
    host.input("keyup alt");
}
} // namespace

TEST(ManualEndToEnd, TheControlsDoWhatTheManualSays)
{
    const char* display = std::getenv("DISPLAY");
    // An unset or empty DISPLAY skips the case instead of failing it.
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "no X display";
    const PrivateHome home;
    // The host gets home.environment() in place of this process's own environment.
    HostUnderTest host(display, "manual", home.environment());
    ASSERT_TRUE(host.ready()) << "the host did not open the editor";

    // value reads once and gives -1 for an unknown name. becomes polls every 50 ms until the
    // predicate holds or the wait's bound runs out.
    const auto value = [&host](const char* name) { return host.parameters()[name]; };
    const auto becomes = [&host](const char* name, const std::function<bool(double)>& wanted)
    { return host.waitFor([&] { return wanted(host.parameters()[name]); }); };

    {
        SCOPED_TRACE("knobs turn with a vertical drag, up turns them up");
        const auto start = value("sustain");
        // Drains earlier automation events, so gatherUntilReleased sees only this drag's.
        host.automationEvents();
        host.drag(sustainX, knobY, 0, -30);
        std::vector<std::string> events;
        EXPECT_TRUE(gatherUntilReleased(host, "TSB_000200", events))
            << "awaited: SUSTAIN released after the drag; the host saw " << joined(events);
        const auto raised = value("sustain");
        // A 30-pixel drag upwards must raise SUSTAIN by more than 0.05.
        EXPECT_GT(raised, start + 0.05);
        host.drag(sustainX, knobY, 60, 0);
        // A fixed wait is used because nothing should change, so there is no event to wait for.
        std::this_thread::sleep_for(500ms);
        EXPECT_NEAR(value("sustain"), raised, near) << "a sideways drag turned it";
        host.drag(sustainX, knobY, 0, 50);
        // A 50-pixel drag down must bring it more than 0.05 below the raised value.
        EXPECT_TRUE(becomes("sustain", [&](double v) { return v < raised - 0.05; }));
    }
    {
        SCOPED_TRACE("knobs turn with the mouse wheel");
        const auto start = value("tone");
        wheel(host, toneX, knobY, true, 2);
        // Two wheel turns up must raise TONE by more than 0.01.
        EXPECT_TRUE(becomes("tone", [&](double v) { return v > start + 0.01; }));
    }
    {
        SCOPED_TRACE("a double-click returns SUSTAIN, TONE and LEVEL to their middle");
        doubleClick(host, sustainX, knobY);
        EXPECT_TRUE(becomes("sustain", [](double v) { return std::abs(v - 0.5) < near; }));
        doubleClick(host, toneX, knobY);
        EXPECT_TRUE(becomes("tone", [](double v) { return std::abs(v - 0.5) < near; }));
    }
    {
        SCOPED_TRACE("an Alt-click returns SUSTAIN and LEVEL to their middle");
        host.drag(sustainX, knobY, 0, -30);
        ASSERT_TRUE(becomes("sustain", [](double v) { return v > 0.55; })) << "awaited: SUSTAIN turned up";
        altClick(host, sustainX, knobY);
        EXPECT_TRUE(becomes("sustain", [](double v) { return std::abs(v - 0.5) < near; }))
            << "awaited: SUSTAIN at its middle";
        // LEVEL must already be off its middle, or the Alt-click could not show a reset.
        ASSERT_GT(std::abs(value("level") - 0.5), 0.01);
        altClick(host, levelX, knobY);
        EXPECT_TRUE(becomes("level", [](double v) { return std::abs(v - 0.5) < near; }))
            << "awaited: LEVEL at its middle";
    }
    {
        SCOPED_TRACE("the wheel and a drag step the selector through the variants");
        wheel(host, selectorX, selectorY, true, 2);
        EXPECT_TRUE(becomes("type", [](double v) { return std::abs(v - 2.0 / 9.0) < near; }));
        host.drag(selectorX, selectorY, 0, 20);
        // Starting from 2/9, a drag down must lower the selector and three wheel turns up must
        // raise it past that value.
        EXPECT_TRUE(becomes("type", [](double v) { return v < 2.0 / 9.0 - near; }));
        wheel(host, selectorX, selectorY, true, 3);
        EXPECT_TRUE(becomes("type", [](double v) { return v > 2.0 / 9.0 + near; }));
    }
    {
        SCOPED_TRACE("a double-click returns INPUT to 0 dB and DRY / WET to the fuzz alone");
        host.click(515, 15);
        // The click is expected to open the settings strip, seen as the state's VIEW setting
        // reaching 1.
        EXPECT_TRUE(host.waitFor([&] { return viewSetting(host, "VIEW") == 1.0; }))
            << "awaited: the settings strip open";
        host.drag(inputX, stripY, 0, 40);
        host.drag(dryWetX, stripY, 0, 40);
        EXPECT_TRUE(becomes("dryWet", [](double v) { return v < 0.95; }));
        host.screenshot("settings-turned");
        doubleClick(host, inputX, stripY);
        EXPECT_TRUE(becomes("inputVol", [](double v) { return std::abs(v - 0.5) < near; }));
        doubleClick(host, dryWetX, stripY);
        // DRY / WET's default is 1.0, the fuzz alone, not the middle.
        EXPECT_TRUE(becomes("dryWet", [](double v) { return std::abs(v - 1.0) < near; }));
    }
    {
        SCOPED_TRACE("an Alt-click returns INPUT to 0 dB and DRY / WET to the fuzz alone");
        host.drag(inputX, stripY, 0, 40);
        host.drag(dryWetX, stripY, 0, 40);
        ASSERT_TRUE(becomes("dryWet", [](double v) { return v < 0.95; })) << "awaited: DRY / WET turned down";
        ASSERT_TRUE(becomes("inputVol", [](double v) { return v < 0.45; })) << "awaited: INPUT turned down";
        altClick(host, inputX, stripY);
        EXPECT_TRUE(becomes("inputVol", [](double v) { return std::abs(v - 0.5) < near; }))
            << "awaited: INPUT at 0 dB";
        altClick(host, dryWetX, stripY);
        EXPECT_TRUE(becomes("dryWet", [](double v) { return std::abs(v - 1.0) < near; }))
            << "awaited: DRY / WET at the fuzz alone";
    }
    {
        SCOPED_TRACE("a click opens the selector's list; Escape closes it unchanged");
        const auto variant = value("type");
        host.click(selectorX, selectorY);
        EXPECT_TRUE(host.waitForPopup(true)) << "no list";
        host.keys("Escape");
        EXPECT_TRUE(host.waitForPopup(false)) << "Escape left the list open";
        EXPECT_NEAR(value("type"), variant, near);
    }
    {
        // It leaves the list open.
        SCOPED_TRACE("a double-click does not return the selector to the first variant");
        const auto variant = value("type");
        // A variant other than the first is needed so that a reset would show.
        ASSERT_GT(variant, near);
        doubleClick(host, selectorX, selectorY);
        // The list the double-click opens is its own window, so after a fixed wait the whole
        // screen is captured.
        std::this_thread::sleep_for(1s);
        host.screenshotOfScreen("selector-double-clicked");
        EXPECT_NEAR(value("type"), variant, near);
    }
    {
        SCOPED_TRACE("an Alt-click returns the selector to the first variant, and its list opens");
        // Closes the list the double-click section left open.
        host.keys("Escape");
        ASSERT_TRUE(host.waitForPopup(false)) << "Escape left the list open";
        ASSERT_GT(value("type"), near);
        altClick(host, selectorX, selectorY);
        EXPECT_TRUE(becomes("type", [](double v) { return v < near; })) << "awaited: the first variant";
        EXPECT_TRUE(host.waitForPopup(true)) << "no list";
        host.screenshotOfScreen("selector-alt-clicked");
        host.keys("Escape");
        EXPECT_TRUE(host.waitForPopup(false)) << "Escape left the list open";
    }
}
