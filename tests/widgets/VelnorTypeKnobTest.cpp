#include "VelnorTypeKnob.h"

#include "FrameworkAssertions.h"
#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using widgettest::chooseMenuItem;
using widgettest::leftButton;

const char* const variantNames[] = {"V1 TRI REF", "V1 TRI STD", "V2 RAM 47",  "V2 RAM WHT", "V2 RAM 75",
                                    "V7 RUS BLK", "V9 TRI NYC", "ACTON FUZZ", "EL SUSTAIN", "J CREATOR"};

void click(VelnorTypeKnob& knob, juce::Point<float> pressedAt, juce::Point<float> releasedAt)
{
    knob.mouseDown(widgettest::mouseEvent(knob, pressedAt, leftButton, pressedAt));
    knob.mouseUp(widgettest::mouseEvent(knob, releasedAt, leftButton, pressedAt, pressedAt != releasedAt));
}

// The open menu's items as the accessibility layer reports them: text and whether ticked.
struct MenuItemState
{
    juce::String text;
    bool ticked;
};

std::vector<MenuItemState> openMenuItems()
{
    std::vector<MenuItemState> items;
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
        for (auto* child : menu->getChildren())
            if (auto* handler = child->getAccessibilityHandler())
                items.push_back({handler->getTitle(), handler->getCurrentState().isChecked()});
    return items;
}

class VelnorTypeKnobMenu : public widgettest::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        if (IsSkipped())
            return;
        knob = std::make_unique<VelnorTypeKnob>("scaleKnob_");
        knob->setBounds(0, 0, 90, 24);
        knob->setImage(widgettest::makeStrip(10, 9, 3), 10);
    }
    std::unique_ptr<VelnorTypeKnob> knob;
};
} // namespace

TEST(VelnorTypeKnob, TenPositionsShowTheirFrames)
{
    VelnorTypeKnob knob("scaleKnob_");
    EXPECT_EQ(knob.getInterval(), 0.11111099272966385);
    knob.setBounds(0, 0, 36, 12);
    knob.setImage(widgettest::makeStrip(10, 9, 3), 10);

    std::vector<juce::Image> pictures;
    for (int k = 0; k < 10; ++k)
    {
        // As the editor shows a variant index.
        knob.setValue(static_cast<double>(static_cast<float>(k) / 9.0f), juce::dontSendNotification);
        EXPECT_NEAR(knob.getValue(), k * 0.11111099272966385, 1e-12);
        EXPECT_EQ(widgettest::frameShownBy(knob), k) << "variant " << k;
        EXPECT_EQ(juce::roundToInt(knob.getValue() * 9.0), k);
        pictures.push_back(tsbtest::renderComponent(knob, 2.0f));
    }
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "VelnorTypeKnob");
}

TEST(VelnorTypeKnob, MenuNamesTheTenVariantsAndTicksTheCurrentOne)
{
    for (int current = 0; current < 10; ++current)
    {
        const auto menu = VelnorTypeKnob::createVariantMenu(current);
        int id = 1;
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next(); ++id)
        {
            const auto& item = it.getItem();
            ASSERT_LE(id, 10);
            EXPECT_EQ(item.itemID, id);
            EXPECT_EQ(item.text, variantNames[id - 1]);
            EXPECT_TRUE(item.isEnabled);
            EXPECT_EQ(item.isTicked, id == current + 1) << "current " << current << " item " << id;
        }
        EXPECT_EQ(id, 11);
    }
}

// Open Sans SemiBold at 28 with the standard kerning; the Bold cut shares the family name, so
// the style tells the two apart.
TEST(VelnorTypeKnob, PopupFontIsSemiBoldAtTwentyEight)
{
    VelnorTypeKnob::PopupMenuFont2xLaf lookAndFeel;
    const auto font = lookAndFeel.getPopupMenuFont();
    EXPECT_FLOAT_EQ(font.getHeight(), 28.0f);
    EXPECT_FLOAT_EQ(font.getExtraKerningFactor(), 0.05f);
    EXPECT_EQ(font.getTypefaceName(), "Open Sans");
    EXPECT_EQ(font.getTypefaceStyle(), "SemiBold");
}

TEST_F(VelnorTypeKnobMenu, ClickOpensTheMenuAndAChoiceSetsTheVariant)
{
    int changes = 0;
    knob->onValueChange = [&] { ++changes; };
    knob->setValue(3.0f / 9.0f, juce::dontSendNotification);

    click(*knob, {40, 12}, {40, 12});
    const auto items = openMenuItems();
    ASSERT_EQ(items.size(), 10u);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(items[i].text, variantNames[i]);
        EXPECT_EQ(items[i].ticked, i == 3) << items[i].text;
    }
    tsbtest::saveArtefact(tsbtest::renderComponent(*juce::Component::getCurrentlyModalComponent()),
                          "VelnorTypeKnob_menu");

    ASSERT_TRUE(chooseMenuItem(10)); // "J CREATOR"
    ASSERT_TRUE(
        tsbtest::messageLoopUntil("the chosen variant to reach the knob", [&] { return changes > 0; }));
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(knob->getValue(), 0.99999893, 1e-8); // through the slider's step
    EXPECT_EQ(juce::roundToInt(knob->getValue() * 9.0), 9);
    EXPECT_EQ(widgettest::frameShownBy(*knob), 9);

    // A dismissed menu changes nothing.
    click(*knob, {40, 12}, {40, 12});
    ASSERT_NE(juce::Component::getCurrentlyModalComponent(), nullptr);
    ASSERT_TRUE(tsbtest::closeMenus());
    EXPECT_EQ(changes, 1);
}

TEST_F(VelnorTypeKnobMenu, OpensOnlyWhenReleasedWhereItWasPressed)
{
    click(*knob, {40, 12}, {41, 12}); // a pixel away: a drag
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);

    // A release without a fresh press never opens it either.
    click(*knob, {40, 12}, {40, 12});
    ASSERT_NE(juce::Component::getCurrentlyModalComponent(), nullptr);
    ASSERT_TRUE(tsbtest::closeMenus());
    knob->mouseUp(widgettest::mouseEvent(*knob, {40, 12}, leftButton, {40, 12}));
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
}

TEST_F(VelnorTypeKnobMenu, ChoiceAfterTheKnobIsGoneIsIgnored)
{
    click(*knob, {40, 12}, {40, 12});
    ASSERT_NE(juce::Component::getCurrentlyModalComponent(), nullptr);
    {
        // The menu draws with the knob's look, which goes with the knob.
        tsbtest::FrameworkAssertions assertions;
        knob.reset();
        EXPECT_EQ(assertions.reports(), "") << "the menu still used the knob's look";
    }
    ASSERT_TRUE(chooseMenuItem(2));
    ASSERT_TRUE(tsbtest::deliverPostedMessages()); // must not touch the deleted knob
    SUCCEED();
}

// A double-click: the first click opens the menu, the second belongs to it. Whether the second
// press still reaches the knob depends on how soon the menu has gone (it may close itself just
// before the press arrives, or take the press and close after it); either way no second menu
// opens and the knob keeps its variant (no return to the first one as a double-click on a plain
// knob would make).
TEST_F(VelnorTypeKnobMenu, SecondClickOfADoubleClickOnlyClosesTheMenu)
{
    const struct
    {
        const char* name;
        bool pressReachesTheKnob;
    } cases[] = {{"the menu closed before the second press", true},
                 {"the menu took the second press", false}};

    // As the editor sets it up: a double-click or an Alt-click returns it to the first variant.
    knob->setDoubleClickReturnValue(true, 0.0, juce::ModifierKeys::altModifier);
    int changes = 0;
    knob->onValueChange = [&] { ++changes; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        changes = 0;
        knob->setValue(3.0f / 9.0f, juce::dontSendNotification);
        const juce::Point<float> at{40, 12};

        click(*knob, at, at);
        ASSERT_NE(juce::Component::getCurrentlyModalComponent(), nullptr) << "the first click opens the menu";
        ASSERT_TRUE(tsbtest::closeMenus());

        const auto second = widgettest::mouseEvent(*knob, at, leftButton, at, false, 2);
        if (c.pressReachesTheKnob)
            knob->mouseDown(second);
        const auto released = widgettest::mouseEvent(*knob, at, {}, at, false, 2);
        knob->mouseUp(released);
        knob->mouseDoubleClick(released);
        ASSERT_TRUE(tsbtest::deliverPostedMessages());

        EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr) << "a second menu opened";
        EXPECT_EQ(juce::roundToInt(knob->getValue() * 9.0), 3);
        EXPECT_EQ(changes, 0);
        ASSERT_TRUE(tsbtest::closeMenus());
    }

    // A click after that is the knob's own again, and Alt-click still returns it to the first variant.
    click(*knob, {40, 12}, {40, 12});
    EXPECT_NE(juce::Component::getCurrentlyModalComponent(), nullptr);
    ASSERT_TRUE(tsbtest::closeMenus());
    const auto altPress = widgettest::mouseEvent(
        *knob, {40, 12}, leftButton.withFlags(juce::ModifierKeys::altModifier), {40, 12});
    changes = 0;
    knob->mouseDown(altPress);
    EXPECT_EQ(knob->getValue(), 0.0);
    EXPECT_EQ(changes, 1);
    knob->mouseUp(widgettest::mouseEvent(*knob, {40, 12}, {}, {40, 12}));
    ASSERT_TRUE(tsbtest::closeMenus());
}
