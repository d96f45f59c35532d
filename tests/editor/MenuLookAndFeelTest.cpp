#include "MenuLookAndFeel.h"

#include "PanelTestSupport.h"
#include "PixelChecks.h"

namespace
{
using namespace paneltest;
using MenuLookAndFeel = Velnor::Trivane::Menu::LookAndFeel;

class MenuLookAndFeelTest : public PanelTest
{
};

// A combo box drawn by it is a flat fill, with a grey arrow at its right end only when asked
// for, and its text starts after the indent.
TEST_F(MenuLookAndFeelTest, ComboBoxIsFlatWithAnOptionalArrow)
{
    MenuLookAndFeel lookAndFeel;
    EXPECT_FALSE(lookAndFeel.showArrow);

    juce::ComboBox box;
    box.setLookAndFeel(&lookAndFeel);
    box.setBounds(0, 0, 120, 24);
    box.addItem("Warm Wall", 1);
    box.setSelectedId(1);
    const auto arrowArea = juce::Rectangle<int>(106, 0, 14, 24);
    const auto grey = [](juce::Colour c)
    { return tsbtest::nearlySameColour(c, juce::Colour(0xffa5a4a4), 40); };

    const auto plain = tsbtest::renderComponent(box);
    EXPECT_TRUE(tsbtest::nearlySameColour(plain.getPixelAt(110, 2), juce::Colour(0xff2a2a2a)));
    EXPECT_EQ(tsbtest::countPixels(plain, arrowArea, grey), 0);

    lookAndFeel.showArrow = true;
    lookAndFeel.textIndent = 20;
    box.resized();
    const auto withArrow = tsbtest::renderComponent(box);
    tsbtest::saveArtefact(tsbtest::renderComponent(box, 3.0f), "panels-menu-combo");
    EXPECT_GT(tsbtest::countPixels(withArrow, arrowArea, grey), 5);

    // The label starts after the indent and stops before the arrow.
    const auto* label = dynamic_cast<juce::Label*>(box.getChildComponent(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBounds(), juce::Rectangle<int>(20, 0, 86, 24));
    box.setLookAndFeel(nullptr);
}
} // namespace
