/*
 * Checks the MIDI-learn path from a right press to a broadcast string. Velnor::MidiLearn builds a
 * menu where item 1 means learn and item 2 means clear, and formats the sender name, result and
 * parameter name into one message. The knob and the footswitch pass that message to their
 * ActionListeners. Menu tests run under the widgettest::MenuTest fixture, where chooseMenuItem
 * picks an item of the open menu. The chosen item's message arrives only through the message loop,
 * so each test waits for it before comparing the log.
 */
#include "MidiLearnMenu.h"
#include "Velnor4StateButton3PDTMidiLearn.h"
#include "VelnorKnobMidiLearn.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Collects broadcasts in the order they arrive, so comparing the whole array catches a missing,
// extra or reordered message.
class MessageLog final : public juce::ActionListener
{
public:
    void actionListenerCallback(const juce::String& message) override { messages.add(message); }
    juce::StringArray messages;
};

using widgettest::chooseMenuItem;
using widgettest::leftButton;
using widgettest::rightButton;
using MidiLearnMenu = widgettest::MenuTest;
} // namespace

TEST(MidiLearn, MessagesNameSenderRequestAndComponent)
{
    using Velnor::MidiLearn::messageFor;
    struct Case
    {
        const char* sender;
        int result;
        const char* name;
        const char* message;
    };
    // Result 1 gives "midiLearn" and 2 gives "midiClear"; any other result, whether 0 from a
    // dismissed menu or an unknown 3, must give an empty string.
    const Case cases[] = {
        {"VelnorKnobMidiLearn", 1, "drive", "VelnorKnobMidiLearn midiLearn paramName:drive"},
        {"VelnorKnobMidiLearn", 2, "drive", "VelnorKnobMidiLearn midiClear paramName:drive"},
        {"Velnor4StateButton3PDTMidiLearn", 1, "onSwitch_",
         "Velnor4StateButton3PDTMidiLearn midiLearn paramName:onSwitch_"},
        {"Velnor4StateButton3PDTMidiLearn", 2, "onSwitch_",
         "Velnor4StateButton3PDTMidiLearn midiClear paramName:onSwitch_"},
        {"VelnorKnobMidiLearn", 0, "drive", ""}, // dismissed
        {"VelnorKnobMidiLearn", 3, "drive", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageFor(c.sender, c.result, c.name), c.message) << c.sender << " result " << c.result;

    // The message text starts with these constants, so they must match the sender names used in
    // the cases above.
    EXPECT_STREQ(VelnorKnobMidiLearn::midiLearnSender, "VelnorKnobMidiLearn");
    EXPECT_STREQ(Velnor4StateButton3PDTMidiLearn::midiLearnSender, "Velnor4StateButton3PDTMidiLearn");
}

TEST(MidiLearn, MenuOffersLearnAndClear)
{
    const auto menu = Velnor::MidiLearn::createMenu();
    juce::StringArray texts;
    juce::Array<int> ids;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        texts.add(item.isSeparator ? "-" : item.text);
        ids.add(item.itemID);
        EXPECT_FALSE(item.isTicked);
        EXPECT_TRUE(item.isEnabled);
    }
    EXPECT_EQ(texts, juce::StringArray({"Learn", "-", "Clear Controllers"}));
    // The separator has item ID 0, which is why the expected IDs read 1, 0, 2.
    EXPECT_EQ(ids, juce::Array<int>({1, 0, 2}));
}

TEST_F(MidiLearnMenu, KnobRightClickBroadcastsTheChoice)
{
    VelnorKnobMidiLearn knob("drive");
    knob.setBounds(0, 0, 40, 40);
    MessageLog log;
    knob.addActionListener(&log);

    // The item ID doubles as the expected log size: one message after item 1 and two after item 2.
    for (const int item : {1, 2})
    {
        // For the knob, the right press itself opens the menu, so no mouseUp is needed before
        // choosing.
        knob.mouseDown(widgettest::mouseEvent(knob, {20, 20}, rightButton, {20, 20}));
        ASSERT_TRUE(chooseMenuItem(item));
        ASSERT_TRUE(tsbtest::messageLoopUntil("the chosen item's message",
                                              [&] { return log.messages.size() == item; }));
    }
    EXPECT_EQ(log.messages, juce::StringArray({"VelnorKnobMidiLearn midiLearn paramName:drive",
                                               "VelnorKnobMidiLearn midiClear paramName:drive"}));

    // A left press is the knob's own drag; no menu.
    knob.mouseDown(widgettest::mouseEvent(knob, {20, 20}, leftButton, {20, 20}));
    // No modal component means the left press opened no menu.
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
    knob.mouseUp(widgettest::mouseEvent(knob, {20, 20}, leftButton, {20, 20}));
    // The log is declared after the knob, so it is destroyed first; detaching it here leaves the
    // knob no pointer to a dead listener.
    knob.removeActionListener(&log);
}

TEST_F(MidiLearnMenu, FootswitchRightClickNeitherSwitchesNorClicks)
{
    Velnor4StateButton3PDTMidiLearn footswitch("onSwitch_");
    footswitch.setBounds(0, 0, 40, 40);
    footswitch.setVisible(true);
    MessageLog log;
    footswitch.addActionListener(&log);
    int clicks = 0;
    footswitch.onClick = [&] { ++clicks; };

    footswitch.mouseDown(widgettest::mouseEvent(footswitch, {20, 20}, rightButton, {20, 20}));
    // A right press must not put the switch into its down state.
    EXPECT_FALSE(footswitch.isDown());
    footswitch.mouseUp(widgettest::mouseEvent(footswitch, {20, 20}, rightButton, {20, 20}));
    // The footswitch opens its menu on the right release, so the item is chosen only after
    // mouseUp.
    ASSERT_TRUE(chooseMenuItem(1));
    ASSERT_TRUE(
        tsbtest::messageLoopUntil("the chosen item's message", [&] { return !log.messages.isEmpty(); }));
    EXPECT_EQ(log.messages,
              juce::StringArray({"Velnor4StateButton3PDTMidiLearn midiLearn paramName:onSwitch_"}));
    EXPECT_FALSE(footswitch.getToggleState());
    EXPECT_EQ(clicks, 0);

    // A dismissed menu broadcasts nothing.
    footswitch.mouseUp(widgettest::mouseEvent(footswitch, {20, 20}, rightButton, {20, 20}));
    // The second release opens a fresh menu, which must be open before it is closed unchosen.
    ASSERT_NE(juce::Component::getCurrentlyModalComponent(), nullptr);
    ASSERT_TRUE(tsbtest::closeMenus());
    EXPECT_EQ(log.messages.size(), 1);
    footswitch.removeActionListener(&log);
}

// The left button still switches the footswitch.
TEST(MidiLearn, FootswitchLeftClickSwitches)
{
    Velnor4StateButton3PDTMidiLearn footswitch("onSwitch_");
    footswitch.setBounds(0, 0, 40, 40);
    footswitch.setVisible(true);
    int clicks = 0;
    footswitch.onClick = [&] { ++clicks; };
    footswitch.mouseDown(widgettest::mouseEvent(footswitch, {20, 20}, leftButton, {20, 20}));
    EXPECT_TRUE(footswitch.isDown());
    footswitch.mouseUp(widgettest::mouseEvent(footswitch, {20, 20}, leftButton, {20, 20}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(footswitch.getToggleState());
}

// The menu outlives the click: a widget deleted while it is open is not spoken for.
TEST_F(MidiLearnMenu, ResultAfterTheWidgetIsGoneIsIgnored)
{
    // Held by unique_ptr so that the knob can be destroyed while its menu is still open.
    auto knob = std::make_unique<VelnorKnobMidiLearn>("drive");
    knob->setBounds(0, 0, 40, 40);
    MessageLog log;
    knob->addActionListener(&log);
    knob->mouseDown(widgettest::mouseEvent(*knob, {20, 20}, rightButton, {20, 20}));
    knob.reset();
    ASSERT_TRUE(chooseMenuItem(1));
    // Flushing posted messages first means the empty log shows the result was dropped, not just
    // delayed.
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_TRUE(log.messages.isEmpty());
}
