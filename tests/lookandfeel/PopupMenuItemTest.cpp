#include "VelnorLookAndFeel.h"

#include "PixelChecks.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
const juce::Colour grey{0xffa5a4a4};
const juce::Colour red{0xffff0000};
const juce::Rectangle<int> itemArea{0, 0, 200, 24};

struct Item
{
    bool separator = false;
    bool active = true;
    bool highlighted = false;
    bool ticked = false;
    bool subMenu = false;
    juce::String text{};
    juce::String shortcut{};
    const juce::Drawable* icon = nullptr;
};

juce::Image drawItem(Velnor::LookAndFeel& lookAndFeel, const Item& item, juce::Rectangle<int> area = itemArea)
{
    juce::Image image(juce::Image::ARGB, juce::jmax(1, area.getRight()), juce::jmax(1, area.getBottom()),
                      true);
    juce::Graphics g(image);
    lookAndFeel.drawPopupMenuItem(g, area, item.separator, item.active, item.highlighted, item.ticked,
                                  item.subMenu, item.text, item.shortcut, item.icon, nullptr);
    return image;
}

// A square icon in solid red, much larger than the icon column.
std::unique_ptr<juce::Drawable> redSquare()
{
    auto icon = std::make_unique<juce::DrawablePath>();
    juce::Path square;
    square.addRectangle(0.0f, 0.0f, 100.0f, 100.0f);
    icon->setPath(square);
    icon->setFill(red);
    return icon;
}

bool isInk(juce::Colour c)
{
    return c.getAlpha() >= 0x40;
}
} // namespace

// A ticked item without an icon shows a small filled triangle centred at (0.75 x icon column,
// 0.55 x row height) from the item's own corner, radius 0.2 x row height: not a tick mark.
// An item with an icon shows the icon, shrunk into the icon column, and never the tick.
TEST(VelnorPopupMenuItem, TickIsATriangleAndAnIconReplacesIt)
{
    Velnor::LookAndFeel lookAndFeel;
    const auto icon = redSquare();

    const auto ticked = drawItem(lookAndFeel, {false, true, false, true});
    // Row height 22: centre (10.5, 12.1), radius 4.4.
    const auto triangle = tsbtest::inkBounds(ticked);
    EXPECT_TRUE(juce::Rectangle<int>(6, 7, 10, 10).contains(triangle)) << triangle.toString();
    EXPECT_GE(triangle.getWidth(), 5);
    EXPECT_TRUE(tsbtest::nearlySameColour(ticked.getPixelAt(10, 12), grey));

    const auto withIcon = drawItem(lookAndFeel, {false, true, false, true, false, {}, {}, icon.get()});
    // Icon column x 6..20, the 100-pixel square shrunk to 14 and centred on the row.
    EXPECT_EQ(tsbtest::inkBounds(withIcon), (juce::Rectangle<int>{6, 5, 14, 14}));
    EXPECT_EQ(tsbtest::countPixels(withIcon, withIcon.getBounds(),
                                   [](juce::Colour c)
                                   { return isInk(c) && !tsbtest::nearlySameColour(c, red, 8); }),
              0)
        << "no tick drawn over or beside the icon";

    const auto plain = drawItem(lookAndFeel, {});
    EXPECT_TRUE(tsbtest::inkBounds(plain, 1).isEmpty());
}

// A 10-pixel item keeps the 14-point font: its text stands as tall as in a roomy item.
TEST(VelnorPopupMenuItem, LowItemKeepsTheFullFont)
{
    Velnor::LookAndFeel lookAndFeel;
    const auto roomy = drawItem(lookAndFeel, {false, true, false, false, false, "HH"}, {0, 0, 200, 40});
    const auto low = drawItem(lookAndFeel, {false, true, false, false, false, "HH"}, {0, 0, 200, 10});
    const auto roomyInk = tsbtest::inkBounds(roomy);
    const auto lowInk = tsbtest::inkBounds(low);
    ASSERT_FALSE(roomyInk.isEmpty());
    EXPECT_EQ(lowInk.getHeight(), roomyInk.getHeight());
    EXPECT_EQ(lowInk.getWidth(), roomyInk.getWidth());
}

// Text colours: grey at rest, white on the faint grey highlight when hovered (the highlight
// fills the item less one pixel), half-transparent grey when the item is inactive, where a
// hover changes nothing.
TEST(VelnorPopupMenuItem, TextColoursFollowTheItemState)
{
    Velnor::LookAndFeel lookAndFeel;
    struct Case
    {
        const char* name;
        bool active;
        bool highlighted;
        juce::Colour text;
        bool highlightFill;
    };
    const std::array<Case, 4> cases{{
        {"resting", true, false, grey, false},
        {"hovered", true, true, juce::Colour{0xffffffff}, true},
        {"inactive", false, false, grey.withMultipliedAlpha(0.5f), false},
        {"inactive, hovered", false, true, grey.withMultipliedAlpha(0.5f), false},
    }};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto image =
            drawItem(lookAndFeel, {false, c.active, c.highlighted, false, false, "Save Preset"});
        EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0);
        EXPECT_EQ(image.getPixelAt(199, 23).getAlpha(), 0);
        if (c.highlightFill)
        {
            EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(1, 1), juce::Colour{0x1aa5a4a4}, 3));
            EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(198, 22), juce::Colour{0x1aa5a4a4}, 3));
        }
        else
        {
            EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0);
        }
        const auto matching =
            tsbtest::countPixels(image, image.getBounds(),
                                 [&](juce::Colour p) { return tsbtest::nearlySameColour(p, c.text, 4); });
        EXPECT_GT(matching, 10);
    }
}

// A sub-menu item ends in a small open arrow at its right, inside the 3-pixel margin; an item
// without one leaves that place empty.
TEST(VelnorPopupMenuItem, SubMenuArrowAtTheRight)
{
    Velnor::LookAndFeel lookAndFeel;
    const juce::Rectangle<int> arrowPlace{185, 4, 12, 16};
    const auto withArrow = drawItem(lookAndFeel, {false, true, false, false, true});
    const auto arrow = tsbtest::inkBounds(withArrow);
    EXPECT_TRUE(arrowPlace.contains(arrow)) << arrow.toString();
    EXPECT_GE(arrow.getHeight(), 6);
    EXPECT_GE(arrow.getWidth(), 3);
    EXPECT_TRUE(tsbtest::inkBounds(drawItem(lookAndFeel, {}), arrowPlace, 1).isEmpty());
}

// A separator is a one-pixel grey line at alpha 0.3 across the item less 5 pixels each end,
// in the middle row; nothing else. Height 1 draws on the top row, height 0 draws nothing.
TEST(VelnorPopupMenuItem, SeparatorIsOneFaintLine)
{
    Velnor::LookAndFeel lookAndFeel;
    struct Case
    {
        int height;
        juce::Rectangle<int> line;
    };
    const std::array<Case, 3> cases{{{9, {5, 4, 90, 1}}, {1, {5, 0, 90, 1}}, {0, {}}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.height);
        juce::Image image(juce::Image::ARGB, 100, 12, true);
        {
            juce::Graphics g(image);
            lookAndFeel.drawPopupMenuItem(g, {0, 0, 100, c.height}, true, true, true, true, true, "ignored",
                                          "Ctrl+S", nullptr, nullptr);
        }
        EXPECT_EQ(tsbtest::inkBounds(image, 1), c.line);
        if (!c.line.isEmpty())
        {
            EXPECT_TRUE(
                tsbtest::nearlySameColour(image.getPixelAt(50, c.line.getY()), grey.withAlpha(0.3f), 3));
        }
    }
}

// The shortcut text sits at the right end of the text area in a smaller font; an empty one
// draws nothing there, and one too long for the item stays inside the text area.
TEST(VelnorPopupMenuItem, ShortcutTextOnTheRight)
{
    Velnor::LookAndFeel lookAndFeel;
    const juce::Rectangle<int> rightHalf{100, 0, 100, 24};
    EXPECT_TRUE(
        tsbtest::inkBounds(drawItem(lookAndFeel, {false, true, false, false, false, "Save"}), rightHalf, 1)
            .isEmpty());

    const auto withShortcut = drawItem(lookAndFeel, {false, true, false, false, false, "Save", "Ctrl+S"});
    const auto shortcut = tsbtest::inkBounds(withShortcut, rightHalf);
    ASSERT_FALSE(shortcut.isEmpty());
    EXPECT_GE(shortcut.getRight(), 188);
    EXPECT_LE(shortcut.getRight(), 191); // text area ends at 191
    // Smaller than the 14-point text on the left.
    const auto text = tsbtest::inkBounds(withShortcut, {0, 0, 100, 24});
    EXPECT_LT(shortcut.getHeight(), text.getHeight());

    const juce::Rectangle<int> narrowItem{0, 0, 80, 24};
    const auto longShortcut = drawItem(
        lookAndFeel, {false, true, false, false, false, {}, "Shift+Ctrl+Alt+Backspace+F12"}, narrowItem);
    const auto ink = tsbtest::inkBounds(longShortcut, 1);
    // Text area of an 80-pixel item: x 1 + 4 + 14 = 19 to 80 - 1 - 4 - 3 = 72.
    EXPECT_GE(ink.getX(), 19);
    EXPECT_LE(ink.getRight(), 72);
}

// The menu's own background: the popup black with a faint black frame.
TEST(VelnorPopupMenuItem, MenuBackgroundIsPopupBlackWithAFaintFrame)
{
    Velnor::LookAndFeel lookAndFeel;
    juce::Image image(juce::Image::ARGB, 60, 40, true);
    {
        juce::Graphics g(image);
        lookAndFeel.drawPopupMenuBackground(g, 60, 40);
    }
    EXPECT_EQ(image.getPixelAt(30, 20), juce::Colour{0xff171717});
    // The frame: 0x33000000 over 0xff171717.
    const auto frame = juce::Colour{0xff171717}.overlaidWith(juce::Colour{0x33000000});
    for (const auto& p : {juce::Point<int>{0, 0}, juce::Point<int>{59, 20}, juce::Point<int>{30, 39}})
        EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(p.x, p.y), frame, 1)) << p.toString();
}

// The picture of a whole menu: background and every kind of item, as the product shows them.
TEST(VelnorPopupMenuItem, MenuSheetArtefact)
{
    Velnor::LookAndFeel lookAndFeel;
    const auto icon = redSquare();
    const std::array<Item, 8> items{{
        {false, true, false, false, false, "Save Preset", "Ctrl+S"},
        {false, true, true, false, false, "Save Preset As..."},
        {false, true, false, true, false, "V1 TRI REF"},
        {false, true, false, false, false, "With Icon", {}, icon.get()},
        {true},
        {false, true, false, false, true, "Interface Size"},
        {false, false, false, false, false, "Open User Manual"},
        {false, true, false, true, false, "MEDIUM", "M"},
    }};
    constexpr int width = 220;
    juce::Image sheet(juce::Image::ARGB, width, 8 + 24 * static_cast<int>(items.size()), true);
    juce::Graphics g(sheet);
    lookAndFeel.drawPopupMenuBackground(g, sheet.getWidth(), sheet.getHeight());
    int y = 4;
    for (const auto& item : items)
    {
        const auto height = item.separator ? 9 : 24;
        juce::Graphics::ScopedSaveState state(g);
        g.setOrigin(0, y);
        lookAndFeel.drawPopupMenuItem(g, {0, 0, width, height}, item.separator, item.active, item.highlighted,
                                      item.ticked, item.subMenu, item.text, item.shortcut, item.icon,
                                      nullptr);
        y += height;
    }
    EXPECT_TRUE(tsbtest::saveArtefact(sheet, "lookandfeel-popupmenu").existsAsFile());
}
