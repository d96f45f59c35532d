#include "HostUnderTest.h"
#include "PrivateHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

// The pedal face driven as a person drives it: the stand-in host loads the module and shows its
// editor in a window on the test's private virtual display with a window manager, the test moves the
// mouse and presses keys with xdotool (real X input events, no calls into the editor), and asks
// the host after each step what reached it: the plug-in's parameters as the host reads them, and
// the automation the plug-in reported. A picture of every step is kept under build/artefacts.
namespace
{
using namespace std::chrono_literals;

// Moves the pointer over each of the settings strip's knobs at the window's edges (INPUT at the
// left, DRY/WET at the right; window coordinates at interface scale 1) and checks that its value
// bubble lies whole inside the window.
void checkValueBubblesAreWhole(HostUnderTest& host, double scale, const std::string& step)
{
    const struct
    {
        const char* name;
        int x;
        int y;
    } knobs[] = {{"INPUT", 58, 45}, {"DRY/WET", 480, 45}};
    for (const auto& knob : knobs)
    {
        SCOPED_TRACE(knob.name);
        const auto x = static_cast<int>(knob.x * scale);
        const auto y = static_cast<int>(knob.y * scale);
        juce::Rectangle<int> bubble;
        // A bubble shows while the pointer moves over the knob and goes two seconds after it rests.
        const bool shown = host.waitFor(
            [&]
            {
                host.input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
                std::this_thread::sleep_for(100ms);
                host.input("mousemove --window W " + std::to_string(x + 1) + " " + std::to_string(y));
                std::this_thread::sleep_for(100ms);
                const auto others = host.pluginWindows();
                bubble = others.empty() ? juce::Rectangle<int>() : others.front();
                return !bubble.isEmpty();
            });
        ASSERT_TRUE(shown) << "awaited: the value bubble of " << knob.name;
        host.screenshotOfScreen(step + "-" +
                                juce::String(knob.name).replace("/", "").toLowerCase().toStdString());
        // A pixel for the rounding of the bubble's place on the screen.
        const auto window = host.editorOnScreen();
        EXPECT_TRUE(window.expanded(1).contains(bubble))
            << "the bubble " << bubble.toString() << " reaches out of the window " << window.toString();
    }
    // The pointer leaves the strip, and the bubble goes.
    host.input("mousemove --window W " + std::to_string(static_cast<int>(265 * scale)) + " " +
               std::to_string(static_cast<int>(300 * scale)));
    EXPECT_TRUE(host.waitFor([&] { return host.pluginWindows().empty(); })) << "awaited: the bubble gone";
}

constexpr double near = 1e-4;

// Renames the host's window and waits until the window manager shows the new name: the manager
// answers requests and input in the order they came, so by then it has answered whatever the step
// before asked of it.
void waitForTheWindowManager(HostUnderTest& host)
{
    static int round = 0;
    const auto name = "Trivane Sky Biscuit " + std::to_string(++round);
    host.input("set_window --name '" + name + "' W");
    EXPECT_TRUE(host.waitFor([&] { return host.titleShown() == name; }))
        << "awaited: the window manager to show the window's new name";
}

// A press on the screen at x, y, a movement outwards in small steps as a hand makes it, and a
// release.
void dragOnScreen(const HostUnderTest& host, int x, int y, int dx, int dy)
{
    host.input("mousemove " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(150ms);
    host.input("mousedown 1");
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
    {
        host.input("mousemove " + std::to_string(x + dx * i / steps) + " " +
                   std::to_string(y + dy * i / steps));
        std::this_thread::sleep_for(15ms);
    }
    host.input("mouseup 1");
}
} // namespace

TEST(EditorEndToEnd, APersonPlaysThePedalThroughTheHostsWindow)
{
    // The host gets a home of its own, with the factory presets installed for the editor to
    // copy into its preset folder when it first opens.
    const PrivateHome home;
    ASSERT_TRUE(home.installFactoryContent());

    // The test runner gives every user-interface test program an X display and window manager
    // of its own (scripts/with-display), so no other test's windows can take the focus or cover
    // the editor.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "no X display";
    HostUnderTest host(display, "editor-end-to-end", home.environment());
    ASSERT_TRUE(host.ready()) << "the host did not open the editor";
    ASSERT_EQ(host.viewSize(), juce::Point<int>(530, 650));
    host.automation();
    host.screenshot("00-opened");
    auto before = host.parameters();
    ASSERT_NEAR(before["sustain"], 0.547, near);

    {
        SCOPED_TRACE("turn SUSTAIN up by dragging");
        host.drag(158, 177, 0, -80);
        std::vector<std::string> events;
        EXPECT_TRUE(gatherUntilReleased(host, "TSB_000200", events))
            << "awaited: the knob released after a value; the host saw " << joined(events);
        int values = 0;
        const auto sustain = host.parameters()["sustain"];
        EXPECT_GT(sustain, 0.6);
        EXPECT_TRUE(heldFromFirstValueToLast(events, "TSB_000200", values))
            << "the host held the knob touched, by its own state, from the first value to the release: "
            << joined(events);
        EXPECT_GT(values, 1) << "a drag is many values";
        const auto requested = HostUnderTest::requestsIn(events);
        ASSERT_EQ(requested.count("TSB_000200"), 1u) << "the host saw the knob turn";
        EXPECT_NEAR(requested.at("TSB_000200"), sustain, near);
        EXPECT_EQ(requested.count("TSB_000300"), 0u) << "and nothing else";
        host.screenshot("01-sustain-turned");
    }
    {
        SCOPED_TRACE("pick a circuit variant from the selector's popup");
        host.click(269, 432);
        ASSERT_TRUE(host.waitForPopup(true)) << "the selector opened no popup";
        host.screenshotOfScreen("02-variant-popup");
        // Ten items of equal height: the fourth is "V2 RAM WHT".
        const auto menu = host.popupMenu();
        const int itemHeight = menu.getHeight() / 10;
        const auto chosen = [&] { return std::abs(host.parameters()["type"] - 3.0 / 9.0) < near; };
        const auto chooseFourthItem = [&]
        {
            host.input("mousemove " + std::to_string(menu.getCentreX()) + " " +
                       std::to_string(menu.getY() + itemHeight * 3 + itemHeight / 2));
            std::this_thread::sleep_for(200ms);
            host.press();
        };
        chooseFourthItem();
        // Once in many loaded runs the menu has let a click pass unseen and stayed open (the
        // framework's menu, not the pedal, which only hears the choice); a person clicks again.
        if (!host.waitFor(chosen, 3s) && !host.popupMenu().isEmpty())
        {
            std::cerr << "the variant popup stayed open after the click; clicking once more\n";
            host.screenshotOfScreen("02-variant-click-unseen");
            chooseFourthItem();
        }
        EXPECT_TRUE(host.waitFor(chosen));
        EXPECT_TRUE(host.waitForPopup(false)) << "the popup closed with the choice";
        const auto requested = host.automation();
        ASSERT_EQ(requested.count("TSB_000100"), 1u);
        EXPECT_NEAR(requested.at("TSB_000100"), 3.0 / 9.0, near);
        host.screenshot("02-variant-picked");
    }
    {
        SCOPED_TRACE("the selector's list leaves no picture behind");
        const auto beforeList = host.parameters();
        const auto listGone = [&] { return host.popupMenu().isEmpty(); };
        // The list opens; the pointer runs down its rows and back to the selector, whose second
        // click closes the list.
        host.click(269, 432);
        ASSERT_TRUE(host.waitForPopup(true)) << "the selector opened no list";
        const auto list = host.popupMenu();
        for (int row = 0; row < 10; ++row)
        {
            host.input("mousemove " + std::to_string(list.getCentreX()) + " " +
                       std::to_string(list.getY() + list.getHeight() * (2 * row + 1) / 20));
            std::this_thread::sleep_for(40ms);
        }
        host.click(269, 432);
        EXPECT_TRUE(host.waitFor(listGone)) << "awaited: the list closed by a second click on the selector";
        EXPECT_EQ(host.changedByAFullRepaint("02a-list-closed-by-click"), 0)
            << "the closed list's picture stayed on the face";
        // Double-clicks, quick to slow: the first click opens the list, the second closes it.
        for (const int delay : {60, 90, 120, 180, 250})
        {
            const auto step = "02b-double-click-" + std::to_string(delay) + "ms";
            SCOPED_TRACE(step);
            host.input("click --repeat 2 --delay " + std::to_string(delay) + " 1");
            EXPECT_EQ(host.changedByAFullRepaint(step), 0) << "the list's picture stayed on the face";
            EXPECT_TRUE(listGone()) << "a double-click left a list open";
        }
        const auto after = host.parameters();
        EXPECT_NEAR(after["type"], beforeList["type"], near) << "the variant stayed";
        EXPECT_EQ(after["onBypass"], beforeList["onBypass"]) << "the footswitch stayed";
        EXPECT_TRUE(host.automation().empty()) << "the host was asked to record nothing";
    }
    {
        SCOPED_TRACE("Escape closes the About box");
        // The box is 460 x 350 at interface scale 1, with its one-pixel border.
        const auto aboutBox = [&]
        {
            for (const auto& window : host.pluginWindows())
                if (std::abs(window.getWidth() - 461) <= 3 && std::abs(window.getHeight() - 351) <= 3)
                    return window;
            return juce::Rectangle<int>();
        };
        host.click(15, 15);
        ASSERT_TRUE(host.waitFor([&] { return !aboutBox().isEmpty(); }))
            << "awaited: the About box open after a click on the logo";
        host.screenshotOfScreen("02d-about-open");
        host.keys("Escape");
        EXPECT_TRUE(host.waitFor([&] { return aboutBox().isEmpty(); }))
            << "awaited: the About box closed by Escape";
        EXPECT_EQ(host.changedByAFullRepaint("02e-about-closed"), 0)
            << "the About box's picture stayed on the face";
    }
    {
        SCOPED_TRACE("click the footswitch");
        host.click(270, 494);
        EXPECT_TRUE(host.waitFor([&] { return host.parameters()["onBypass"] == 0.0; }));
        EXPECT_EQ(host.automation().count("TSB_000000"), 1u);
        host.screenshot("03-switched-off");
        host.click(270, 494);
        EXPECT_TRUE(host.waitFor([&] { return host.parameters()["onBypass"] == 1.0; }));
        EXPECT_EQ(host.automation().count("TSB_000000"), 1u);
        host.screenshot("03-switched-on");
    }
    {
        SCOPED_TRACE("open the settings strip and switch oversampling to 4x");
        host.click(515, 15);
        EXPECT_TRUE(host.waitFor([&] { return viewSetting(host, "VIEW") == 1.0; }))
            << "the session keeps the strip open";
        host.click(325, 46);
        EXPECT_TRUE(
            host.waitFor([&] { return std::abs(host.parameters()["oversampling"] - 2.0 / 3.0) < near; }));
        const auto requested = host.automation();
        ASSERT_EQ(requested.count("TSB_000510"), 1u);
        EXPECT_NEAR(requested.at("TSB_000510"), 2.0 / 3.0, near);
        host.screenshot("04-settings-4x");
        checkValueBubblesAreWhole(host, 1.0, "04-bubble");
    }
    {
        SCOPED_TRACE("click the chosen 4x again: a click that changes nothing tells the host nothing");
        host.click(325, 46);
        // The host hears the clicks in order: once it has heard the next one (8x), it has heard all
        // that the first brought.
        host.click(355, 46);
        EXPECT_TRUE(host.waitFor([&] { return std::abs(host.parameters()["oversampling"] - 1.0) < near; }));
        const auto events = host.automationEvents();
        const auto requests = std::count_if(events.begin(), events.end(),
                                            [](const std::string& event)
                                            { return event.rfind("request TSB_000510 ", 0) == 0; });
        EXPECT_EQ(requests, 1) << "the host was asked to record more than the change to 8x: "
                               << joined(events);
        host.click(325, 46);
        EXPECT_TRUE(
            host.waitFor([&] { return std::abs(host.parameters()["oversampling"] - 2.0 / 3.0) < near; }));
        host.automation();
    }
    const auto channelA = host.parameters();
    {
        SCOPED_TRACE("switch to B");
        host.click(460, 15);
        EXPECT_TRUE(host.waitFor([&] { return activeChannel(host).first == 1; }));
        // B still holds the defaults: every changed parameter goes back, and the host is told.
        EXPECT_TRUE(host.waitFor([&] { return std::abs(host.parameters()["sustain"] - 0.547) < near; }));
        const auto b = host.parameters();
        EXPECT_NEAR(b["type"], 0.0, near);
        EXPECT_NEAR(b["oversampling"], 0.0, near);
        const auto requested = host.automation();
        EXPECT_EQ(requested.count("TSB_000200"), 1u);
        EXPECT_EQ(requested.count("TSB_000100"), 1u);
        host.screenshot("05-channel-b");
    }
    juce::File picked;
    {
        SCOPED_TRACE("pick the next preset from the list");
        const auto [channel, pathBefore] = activeChannel(host);
        host.click(250, 15);
        ASSERT_TRUE(host.waitForPopup(true)) << "the preset list opened no popup";
        host.screenshotOfScreen("06-preset-list");
        host.keys("Down Return");
        EXPECT_TRUE(host.waitForPopup(false));
        EXPECT_TRUE(host.waitFor([&] { return activeChannel(host).second != pathBefore; }));
        picked = juce::File(activeChannel(host).second);
        ASSERT_TRUE(picked.existsAsFile()) << picked.getFullPathName();
        EXPECT_TRUE(host.waitFor(
            [&] { return std::abs(host.parameters()["sustain"] - presetValue(picked, "sustain")) < near; }));
        const auto now = host.parameters();
        EXPECT_NEAR(now["tone"], presetValue(picked, "tone"), near);
        EXPECT_NEAR(now["level"], presetValue(picked, "level"), near);
        EXPECT_NEAR(now["type"], presetValue(picked, "type") / 9.0, near);
        EXPECT_EQ(host.automation().count("TSB_000300"), 1u) << "the host saw the preset's values";
        host.screenshot("06-preset-picked");
    }
    {
        SCOPED_TRACE("change TONE and save over the preset after the question");
        host.drag(270, 177, 0, 60);
        std::vector<std::string> events;
        EXPECT_TRUE(gatherUntilReleased(host, "TSB_000300", events))
            << "awaited: the knob released after a value; the host saw " << joined(events);
        const auto tone = host.parameters()["tone"];
        EXPECT_GT(std::abs(tone - presetValue(picked, "tone")), 0.05);
        host.click(115, 15);
        ASSERT_TRUE(host.waitForPopup(true)) << "the menu did not open";
        host.screenshotOfScreen("07-menu");
        host.keys("Down Return");
        EXPECT_TRUE(host.waitForPopup(false));
        // The question's title names the preset: "<name> is already exist."
        ASSERT_TRUE(host.waitFor([&] { return !host.windowGeometry("is already exist").isEmpty(); }))
            << "awaited: the question before saving over the preset";
        host.screenshotOfScreen("07-save-question");
        host.keys("Return");
        EXPECT_TRUE(host.waitFor([&] { return std::abs(presetValue(picked, "tone") - tone) < near; }))
            << "the preset file holds the new tone";
        EXPECT_EQ(activeChannel(host).second, picked.getFullPathName());
        host.screenshot("07-saved");
    }
    const auto settled = host.parameters();
    {
        SCOPED_TRACE("resize from the corner");
        host.drag(524, 644, 265, 325);
        EXPECT_TRUE(host.waitFor([&] { return host.viewSize().x == 795; })) << host.viewSize().x;
        EXPECT_NEAR(host.viewSize().y, 975, 1);
        EXPECT_NEAR(viewSetting(host, "SCALE"), 1.5, 0.01) << "the session keeps the size";
        EXPECT_NEAR(host.parameters()["tone"], settled["tone"], near) << "resizing changes no sound";
        host.screenshot("08-resized-by-corner");
        checkValueBubblesAreWhole(host, 1.5, "08-bubble");
    }
    {
        SCOPED_TRACE("resize from the size menu");
        host.click(static_cast<int>(115 * 1.5), static_cast<int>(15 * 1.5));
        ASSERT_TRUE(host.waitForPopup(true));
        host.keys("Down Down Down Down Down Down Right");
        std::this_thread::sleep_for(300ms);
        host.screenshotOfScreen("09-size-menu");
        host.keys("Return");
        EXPECT_TRUE(host.waitForPopup(false));
        EXPECT_TRUE(host.waitFor([&] { return host.viewSize() == juce::Point<int>(375, 460); }))
            << host.viewSize().x;
        EXPECT_NEAR(viewSetting(host, "SCALE"), 375.0 / 530.0, 0.001);
        EXPECT_NEAR(host.parameters()["tone"], settled["tone"], near);
        host.screenshot("09-resized-small");
        checkValueBubblesAreWhole(host, 375.0 / 530.0, "09-bubble");
    }
    {
        SCOPED_TRACE("back to A, at the small size");
        const double scale = 375.0 / 530.0;
        host.click(static_cast<int>(418 * scale), static_cast<int>(15 * scale));
        EXPECT_TRUE(host.waitFor([&] { return activeChannel(host).first == 0; }));
        // A kept what was set there while B was played and saved.
        EXPECT_TRUE(host.waitFor(
            [&] { return std::abs(host.parameters()["sustain"] - channelA["sustain"]) < near; }));
        const auto a = host.parameters();
        EXPECT_NEAR(a["type"], 3.0 / 9.0, near);
        EXPECT_NEAR(a["oversampling"], 2.0 / 3.0, near);
        EXPECT_NEAR(a["tone"], channelA["tone"], near);
        host.screenshot("10-back-to-a");
    }
}

// A host's plug-in window follows the plug-in's size: resized from outside (by a program, by its
// frame, maximised), it keeps the editor's size and shows the editor whole, with nothing beside
// it; the editor's own corner still resizes it, and the window keeps that size in turn.
TEST(EditorEndToEnd, TheWindowKeepsTheEditorsSizeWhenResizedFromOutside)
{
    const PrivateHome home;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "no X display";
    HostUnderTest host(display, "outside-resize", home.environment());
    ASSERT_TRUE(host.ready()) << "the host did not open the editor";

    const struct
    {
        const char* name;
        std::function<void()> resize;
    } resizes[] = {
        {"a program asks for 800 x 600", [&] { host.input("windowsize W 800 600"); }},
        {"a person drags the frame's corner outwards",
         [&]
         {
             const auto frame = host.hostFrame();
             dragOnScreen(host, frame.getRight() - 1, frame.getBottom() - 1, 134, 65);
         }},
        {"a person double-clicks the title bar to maximise it",
         [&]
         {
             // The title bar is the frame's part above the window.
             const auto frame = host.hostFrame();
             const auto window = host.hostWindow();
             host.input("mousemove " + std::to_string(window.getCentreX()) + " " +
                        std::to_string((frame.getY() + window.getY()) / 2));
             std::this_thread::sleep_for(150ms);
             host.input("click --repeat 2 --delay 80 1");
         }},
    };
    // The editor draws its corner resizer darker while the pointer is near it: the pointer rests
    // away from the window for each picture.
    const auto faceShown = [&]
    {
        host.input("mousemove 0 0");
        return host.settledPicture();
    };
    const auto resizeFromOutside = [&](const std::string& stage)
    {
        const auto face = faceShown();
        for (const auto& step : resizes)
        {
            SCOPED_TRACE(stage + ": " + step.name);
            const auto editor = host.viewSize();
            step.resize();
            waitForTheWindowManager(host);
            const auto window = host.hostWindow();
            EXPECT_EQ(window.getWidth(), editor.x) << "the window is " << window.toString();
            EXPECT_EQ(window.getHeight(), editor.y) << "the window is " << window.toString();
            EXPECT_NEAR(window.getWidth() * 650.0 / 530.0, window.getHeight(), 1.0)
                << "the window lost the pedal's proportions: " << window.toString();
            const auto inside = host.windowsInsideTheHosts();
            ASSERT_EQ(inside.size(), 1u) << "the editor's window inside the host's";
            EXPECT_EQ(inside.front(), window) << "the editor (" << inside.front().toString()
                                              << ") does not fill the window (" << window.toString() << ")";
            host.screenshot("outside-resize-" + stage + "-" +
                            juce::String(step.name).replace(" ", "-").toStdString());
            EXPECT_EQ(HostUnderTest::differingPixels(faceShown(), face, 8), 0)
                << "the window shows something else than the editor's face (strips, or the face cut off)";
        }
    };
    resizeFromOutside("530");

    // The editor's own corner makes it larger; the window follows and keeps the new size.
    host.drag(524, 644, 265, 325);
    ASSERT_TRUE(host.waitFor([&] { return host.viewSize().x == 795; })) << host.viewSize().x;
    EXPECT_TRUE(host.waitFor([&] { return host.hostWindow().getWidth() == 795; }))
        << "awaited: the window to follow the editor's corner; it is " << host.hostWindow().toString();
    resizeFromOutside("795");
}
