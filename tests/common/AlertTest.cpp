/*
 * GUI tests of the Alert helpers. Each helper is shown, the foremost AlertWindow is found, and its
 * name, description, icon and buttons are checked. A button is then clicked, or Escape pressed,
 * and the message loop is pumped until the box closes and the callback has run. A table pairs each
 * helper with the texts, buttons and icon it should show and whether it takes a callback. Every
 * test skips without a display, and the last keeps two boxes open at once to check that each
 * reports only to its own callback.
 */
#include "Alert.h"

#include "AlertActions.h"
#include "MouseActions.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace
{
using tsbtest::foremostAlert;
using tsbtest::waitForAlert;

// Buttons are gathered in child order, which the tests compare with the expected order; children
// that are not TextButtons are skipped.
std::vector<juce::TextButton*> buttonsOf(juce::AlertWindow& alert)
{
    std::vector<juce::TextButton*> buttons;
    for (auto* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*>(child))
            buttons.push_back(button);
    return buttons;
}

// show wraps a helper so every case takes a callback, and cases without one drop it; hasCallback
// tells the test whether to expect a call.
struct Case
{
    const char* name;
    std::function<void(Velnor::Alert::Callback)> show;
    juce::String title;
    juce::String message;
    juce::StringArray buttons;
    juce::MessageBoxIconType icon;
    bool hasCallback;
};

// The expected message is compared exactly, including its line breaks and the space before the
// final line break.
const juce::String newerVersionMessage{
    "was made using a newer version of Trivane Sky Biscuit\n"
    "To use this preset correctly, please install the newest version from: \n"
    "https://www.velnor.example/downloads/"};

// Titles and messages are exact expected strings; for example, confirmPresetOverwrite of "Crunch"
// must be titled "Crunch is already exist." as written.
std::vector<Case> cases()
{
    using Icon = juce::MessageBoxIconType;
    return {
        {"show",
         [](auto cb) { Velnor::Alert::show("Title", "Message", nullptr, std::move(cb), Icon::InfoIcon); },
         "Title",
         "Message",
         {"OK"},
         Icon::InfoIcon,
         true},
        {"askYesNo",
         [](auto cb) { Velnor::Alert::askYesNo("Question", "Really?", nullptr, std::move(cb)); },
         "Question",
         "Really?",
         {"YES", "NO"},
         Icon::QuestionIcon,
         true},
        {"showNewerPresetVersion",
         [](auto cb) { Velnor::Alert::showNewerPresetVersion("Crunch.vtsbp", nullptr, std::move(cb)); },
         "Crunch.vtsbp",
         newerVersionMessage,
         {"OK"},
         Icon::WarningIcon,
         true},
        {"confirmPresetOverwrite",
         [](auto cb) { Velnor::Alert::confirmPresetOverwrite("Crunch", nullptr, std::move(cb)); },
         "Crunch is already exist.",
         "Are you sure you want to overwrite this preset?",
         {"YES", "NO"},
         Icon::QuestionIcon,
         true},
        {"showUserManualNotFound",
         [](auto) { Velnor::Alert::showUserManualNotFound(nullptr); },
         "Trivane Sky Biscuit",
         "User Manual not found",
         {"OK"},
         Icon::WarningIcon,
         false},
        {"showImpulseResponsePathTooLong",
         [](auto) { Velnor::Alert::showImpulseResponsePathTooLong(nullptr); },
         "Impulse Response file name or location is too long",
         "Please choose another location with shorter name or location.",
         {"OK"},
         Icon::WarningIcon,
         false},
        {"showImpulseResponseFormatNotRecognised",
         [](auto) { Velnor::Alert::showImpulseResponseFormatNotRecognised(nullptr); },
         "Impulse Response file format not recognised",
         "Please choose another file.",
         {"OK"},
         Icon::WarningIcon,
         false},
    };
}
} // namespace

// Every alert shows its title, message, icon and buttons in order; pressing a button closes the
// box and hands the callback that button's position (YES 0, NO 1, OK 0). Alerts without a
// callback close just the same.
TEST(Alert, EachBoxShowsItsTextsAndReportsThePressedButton)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    for (const auto& c : cases())
    {
        SCOPED_TRACE(c.name);
        // Each press opens a fresh box: askYesNo runs twice, pressing YES (0) and then NO (1),
        // while each OK case runs once.
        for (int pressed = 0; pressed < c.buttons.size(); ++pressed)
        {
            SCOPED_TRACE(c.buttons[pressed]);
            // result and calls are reset for each press, so an earlier box's callback cannot count
            // here.
            std::optional<int> result;
            int calls = 0;
            c.show(
                [&](int r)
                {
                    result = r;
                    ++calls;
                });

            auto* alert = waitForAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->getName(), c.title);
            // The description must be the title, ". ", then the message; for example, "Question.
            // Really?".
            EXPECT_EQ(alert->getDescription(), c.title + ". " + c.message);
            EXPECT_EQ(alert->getAlertType(), c.icon);
            const auto buttons = buttonsOf(*alert);
            ASSERT_EQ(static_cast<int>(buttons.size()), c.buttons.size());
            for (int i = 0; i < c.buttons.size(); ++i)
                EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->getButtonText(), c.buttons[i]);

            // The picture is saved once, on the first pass of the overwrite case, before the click
            // closes the box.
            if (pressed == 0 && juce::String(c.name) == "confirmPresetOverwrite")
                tsbtest::saveArtefact(tsbtest::renderComponent(*alert), "alert-confirm-overwrite");

            tsbtest::click(*buttons[static_cast<std::size_t>(pressed)]);
            ASSERT_TRUE(
                tsbtest::messageLoopUntil("the alert to close", [] { return foremostAlert() == nullptr; }));
            // Posted messages are delivered before the callback is checked, so a callback sent
            // through the message queue has run by then.
            ASSERT_TRUE(tsbtest::deliverPostedMessages());
            if (c.hasCallback)
            {
                ASSERT_TRUE(result.has_value());
                EXPECT_EQ(*result, pressed);
                EXPECT_EQ(calls, 1);
            }
            else
            {
                // These wrappers never pass the lambda on, so calls stays 0; what matters is that
                // the box still closed.
                EXPECT_EQ(calls, 0);
            }
        }
    }
}

// Escape closes the overwrite question as a refusal: a result other than 0, so nothing is
// overwritten.
TEST(Alert, EscapeOnTheOverwriteQuestionRefuses)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    std::optional<int> result;
    Velnor::Alert::confirmPresetOverwrite("Crunch", nullptr, [&](int r) { result = r; });
    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->getPeer(), nullptr);
    // Escape is sent through the box's peer, as the window system would send it, so the peer must
    // exist.
    alert->getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
    ASSERT_TRUE(tsbtest::messageLoopUntil("the answer to the question", [&] { return result.has_value(); }));
    // Any non-zero result counts as a refusal; the exact value is not fixed.
    EXPECT_NE(*result, 0);
}

// A box given an owner window is shown all the same and reports to its own callback; two boxes
// open at once each report only to their own.
TEST(Alert, BoxWithOwnerAndBoxesSideBySide)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    // The owner is a real desktop window, so both boxes get a window on screen as their owner.
    juce::Component owner;
    owner.setBounds(100, 100, 300, 200);
    owner.addToDesktop(0);
    owner.setVisible(true);

    std::optional<int> first, second;
    Velnor::Alert::askYesNo("First", "One", &owner, [&](int r) { first = r; });
    auto* firstAlert = waitForAlert();
    ASSERT_NE(firstAlert, nullptr);
    EXPECT_EQ(firstAlert->getName(), "First");

    Velnor::Alert::show(
        "Second", "Two", &owner, [&](int r) { second = r; }, juce::MessageBoxIconType::InfoIcon);
    juce::AlertWindow* secondAlert = nullptr;
    // With both boxes open, scanning the desktop for an AlertWindow other than the first is how
    // the second box is told apart.
    const auto secondShown = [&]
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*>(desktop.getComponent(i));
                alert != nullptr && alert != firstAlert)
                secondAlert = alert;
        return secondAlert != nullptr;
    };
    ASSERT_TRUE(tsbtest::messageLoopUntil("the second alert to show", secondShown));
    EXPECT_EQ(secondAlert->getName(), "Second");

    // The second box's only button answers 0, and the first box must still be unanswered, so the
    // callbacks are not crossed.
    tsbtest::click(*buttonsOf(*secondAlert).front());
    ASSERT_TRUE(tsbtest::messageLoopUntil("the second alert's answer", [&] { return second.has_value(); }));
    EXPECT_EQ(*second, 0);
    EXPECT_FALSE(first.has_value());

    // back() is NO on the yes/no box, position 1.
    tsbtest::click(*buttonsOf(*firstAlert).back());
    ASSERT_TRUE(tsbtest::messageLoopUntil("the first alert's answer", [&] { return first.has_value(); }));
    EXPECT_EQ(*first, 1);
    owner.removeFromDesktop();
}
