#include "VelnorLookAndFeel.h"

#include "MouseActions.h"
#include "PixelChecks.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace
{
const juce::Colour grey{0xffa5a4a4};

// A component whose look-and-feel is cleared before the look-and-feel goes, as every owner
// in the product must do.
template <typename ComponentType>
struct Styled
{
    template <typename... Args>
    explicit Styled(juce::LookAndFeel& lookAndFeel, Args&&... args) : component(std::forward<Args>(args)...)
    {
        component.setLookAndFeel(&lookAndFeel);
    }
    ~Styled() { component.setLookAndFeel(nullptr); }
    ComponentType component;
};

// The brightest ink of the image: the colour text was drawn in, at its fully covered pixels.
juce::Colour strongestInk(const juce::Image& image)
{
    juce::Colour best{0x00000000};
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto c = image.getPixelAt(x, y);
                c.getAlpha() > best.getAlpha() ||
                (c.getAlpha() == best.getAlpha() && c.getBrightness() > best.getBrightness()))
                best = c;
    return best;
}
} // namespace

// The palette the editor's children see: grey text on black, white highlights, see-through
// text boxes. Each entry is the value the product shows, made from the shared colours.
TEST(VelnorLookAndFeel, ColourSchemeIsGreyOnBlack)
{
    const Velnor::LookAndFeel lookAndFeel;
    struct Entry
    {
        int id;
        juce::uint32 argb;
        const char* name;
    };
    const std::array<Entry, 26> entries{{
        {juce::ComboBox::backgroundColourId, 0xff2a2a2a, "combo background"},
        {juce::ComboBox::textColourId, 0xffd2d1d1, "combo text"},
        {juce::PopupMenu::backgroundColourId, 0xff171717, "menu background"},
        {juce::PopupMenu::textColourId, 0xffa5a4a4, "menu text"},
        {juce::PopupMenu::highlightedTextColourId, 0xffffffff, "menu highlighted text"},
        {juce::PopupMenu::highlightedBackgroundColourId, 0x1aa5a4a4, "menu highlight"},
        {juce::TextButton::textColourOffId, 0xffa5a4a4, "button text"},
        {juce::DrawableButton::backgroundOnColourId, 0x00000000, "drawable button on"},
        {juce::Label::textColourId, 0xffa5a4a4, "label text"},
        {juce::Label::backgroundWhenEditingColourId, 0x1aa5a4a4, "label editing"},
        {juce::TextEditor::highlightedTextColourId, 0xffffffff, "editor highlighted text"},
        {juce::TextEditor::focusedOutlineColourId, 0x00000000, "editor focus outline"},
        {juce::TextEditor::highlightColourId, 0x80a5a4a4, "editor highlight"},
        {juce::Slider::textBoxBackgroundColourId, 0x00000000, "slider box background"},
        {juce::Slider::textBoxHighlightColourId, 0x80a5a4a4, "slider box highlight"},
        {juce::Slider::textBoxOutlineColourId, 0x00000000, "slider box outline"},
        {juce::Slider::textBoxTextColourId, 0xffa5a4a4, "slider box text"},
        {juce::Slider::thumbColourId, 0xffa5a4a4, "slider thumb"},
        {juce::Slider::backgroundColourId, 0x26a5a4a4, "slider background"},
        {juce::Slider::trackColourId, 0x80a5a4a4, "slider track"},
        {juce::BubbleComponent::backgroundColourId, 0xff000000, "bubble background"},
        {juce::BubbleComponent::outlineColourId, 0xff000000, "bubble outline"},
        {juce::TooltipWindow::textColourId, 0xffc3c2c2, "tooltip text"},
        {juce::CaretComponent::caretColourId, 0xffffffff, "caret"},
        {juce::ListBox::backgroundColourId, 0xaa212121, "list background"},
        {juce::ListBox::outlineColourId, 0xff000000, "list outline"},
    }};
    for (const auto& e : entries)
        EXPECT_EQ(lookAndFeel.findColour(e.id).getARGB(), e.argb) << e.name;
}

// Two fonts, both from the embedded Open Sans: SemiBold 14 with a little extra kerning for
// everything but text buttons, which get Bold 17 whatever their height.
TEST(VelnorLookAndFeel, FontsComeFromTheEmbeddedOpenSans)
{
    Velnor::LookAndFeel lookAndFeel;
    juce::TextButton button;
    juce::ComboBox box;
    juce::Label label;
    label.setFont(juce::Font(40.0f, juce::Font::italic));
    juce::Slider slider;

    struct Case
    {
        const char* name;
        std::function<juce::Font()> font;
        const char* style;
        float height;
        float kerning;
    };
    const std::array<Case, 9> cases{{
        {"standard", [] { return Velnor::LookAndFeel::getStandardFont(); }, "SemiBold", 14.0f, 0.05f},
        {"button", [] { return Velnor::LookAndFeel::getButtonFont(); }, "Bold", 17.0f, 0.0f},
        {"text button 10", [&] { return lookAndFeel.getTextButtonFont(button, 10); }, "Bold", 17.0f, 0.0f},
        {"text button 60", [&] { return lookAndFeel.getTextButtonFont(button, 60); }, "Bold", 17.0f, 0.0f},
        {"popup menu", [&] { return lookAndFeel.getPopupMenuFont(); }, "SemiBold", 14.0f, 0.05f},
        {"combo box", [&] { return lookAndFeel.getComboBoxFont(box); }, "SemiBold", 14.0f, 0.05f},
        {"label holding a 40 pt font", [&] { return lookAndFeel.getLabelFont(label); }, "SemiBold", 14.0f,
         0.05f},
        {"slider pop-up", [&] { return lookAndFeel.getSliderPopupFont(slider); }, "SemiBold", 14.0f, 0.05f},
        {"standard again", [] { return Velnor::LookAndFeel::getStandardFont(); }, "SemiBold", 14.0f, 0.05f},
    }};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto font = c.font();
        EXPECT_EQ(font.getTypefaceName(), "Open Sans");
        EXPECT_EQ(font.getTypefaceStyle(), c.style);
        EXPECT_FLOAT_EQ(font.getHeight(), c.height);
        EXPECT_FLOAT_EQ(font.getExtraKerningFactor(), c.kerning);
        EXPECT_FALSE(font.isItalic());
    }
}

// Slider value pop-ups open above or below the slider, never to its sides.
TEST(VelnorLookAndFeel, SliderPopupsOpenAboveOrBelowOnly)
{
    Velnor::LookAndFeel lookAndFeel;
    juce::Slider slider;
    EXPECT_EQ(lookAndFeel.getSliderPopupPlacement(slider),
              juce::BubbleComponent::above | juce::BubbleComponent::below);
}

// Nothing gets a drop shadow from this look-and-feel.
TEST(VelnorLookAndFeel, MakesNoDropShadower)
{
    Velnor::LookAndFeel lookAndFeel;
    juce::Component any;
    EXPECT_EQ(lookAndFeel.createDropShadowerForComponent(any), nullptr);
}

// A window on screen that asks for a drop shadow gets none: the framework's own look puts
// shadow pieces beside it, this one puts nothing.
TEST(VelnorLookAndFeel, WindowsOnScreenCastNoShadow)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    Velnor::LookAndFeel velnor;
    juce::LookAndFeel_V4 framework;

    // A window is opaque: it paints all of itself, as every window of the product does.
    struct Window final : juce::TopLevelWindow
    {
        Window() : juce::TopLevelWindow("window", false) {}
        void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::darkgrey); }
    };

    // Windows made while a look-and-feel is the default take their shadow from it, as every
    // window does while the editor is open.
    const auto childrenBesideWindow = [](juce::LookAndFeel& lookAndFeel)
    {
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        int count = 0;
        {
            juce::Component parent;
            parent.setBounds(0, 0, 400, 300);
            parent.addToDesktop(0);
            parent.setVisible(true);
            Window window;
            window.setBounds(50, 50, 200, 100);
            parent.addAndMakeVisible(window);
            EXPECT_TRUE(tsbtest::deliverPostedMessages());
            count = parent.getNumChildComponents() - 1;
            parent.removeFromDesktop();
        }
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        return count;
    };

    EXPECT_GT(childrenBesideWindow(framework), 0) << "the framework's look should cast a shadow here";
    EXPECT_EQ(childrenBesideWindow(velnor), 0);
}

// A label drawn by the framework's own label painter uses the standard 14-point font, not the
// large font the label itself holds.
TEST(VelnorLookAndFeel, LabelsDrawInTheStandardFontWhateverTheirOwn)
{
    Velnor::LookAndFeel lookAndFeel;
    Styled<juce::Label> label(lookAndFeel, "label", "HH");
    label.component.setFont(juce::Font(60.0f));
    label.component.setBounds(0, 0, 200, 80);

    const auto image = tsbtest::renderComponent(label.component);
    {
        juce::Image picture(juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
        juce::Graphics g(picture);
        g.fillAll(juce::Colour{0xff000000});
        g.drawImageAt(image, 0, 0);
        tsbtest::saveArtefact(picture, "lookandfeel-label");
    }
    const auto ink = tsbtest::inkBounds(image);
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(Velnor::LookAndFeel::getStandardFont(), "HH", 0.0f, 0.0f);
    juce::Path outlines;
    glyphs.createPath(outlines);
    const auto standardCapitals = outlines.getBounds().getHeight();
    EXPECT_NEAR(static_cast<float>(ink.getHeight()), standardCapitals, 1.0f);
    EXPECT_TRUE(tsbtest::nearlySameColour(strongestInk(image), grey));
}

// A combo box is its background fill and nothing else: square corners, no outline, no arrow.
TEST(VelnorLookAndFeel, ComboBoxIsAFlatFillWithoutArrow)
{
    Velnor::LookAndFeel lookAndFeel;
    Styled<juce::ComboBox> box(lookAndFeel);
    box.component.setBounds(0, 0, 160, 26);
    const auto image = tsbtest::renderComponent(box.component);

    const juce::Colour fill{0xff2a2a2a};
    EXPECT_EQ(tsbtest::countPixels(image, image.getBounds(), [&](juce::Colour c) { return c != fill; }), 0);

    // A box given its own colour shows that colour.
    box.component.setColour(juce::ComboBox::backgroundColourId, juce::Colour{0xff336699});
    const auto own = tsbtest::renderComponent(box.component);
    EXPECT_EQ(own.getPixelAt(0, 0), juce::Colour{0xff336699});
    EXPECT_EQ(own.getPixelAt(150, 13), juce::Colour{0xff336699});

    // The box's text is drawn in the light grey of the scheme over the fill.
    box.component.removeColour(juce::ComboBox::backgroundColourId);
    box.component.addItem("V1 TRI REF", 1);
    box.component.setSelectedId(1, juce::dontSendNotification);
    const auto withText = tsbtest::renderComponent(box.component);
    tsbtest::saveArtefact(withText, "lookandfeel-combobox");
    EXPECT_GT(tsbtest::countPixels(withText, withText.getBounds(),
                                   [](juce::Colour c)
                                   { return tsbtest::nearlySameColour(c, juce::Colour{0xffd2d1d1}, 6); }),
              10);
    EXPECT_EQ(tsbtest::countPixels(withText, {130, 0, 30, 26}, [&](juce::Colour c) { return c != fill; }), 0)
        << "nothing is drawn where the framework puts its arrow";
}

// Text buttons are text only (no background, border or pressed state): grey when off, the
// button's on-colour when toggled on, half as opaque when disabled; a button narrower than
// its two indents draws nothing at all.
TEST(VelnorLookAndFeel, TextButtonsAreTextOnly)
{
    Velnor::LookAndFeel lookAndFeel;
    const juce::Colour on{0xffed562b};

    struct Case
    {
        const char* name;
        bool toggled;
        bool enabled;
        bool down;
        juce::Colour expected;
    };
    const std::array<Case, 5> cases{{
        {"off", false, true, false, grey},
        {"off pressed", false, true, true, grey},
        {"on", true, true, false, on},
        {"off disabled", false, false, false, grey.withMultipliedAlpha(0.5f)},
        {"on disabled", true, false, false, on.withMultipliedAlpha(0.5f)},
    }};

    juce::Image sheet(juce::Image::ARGB, 120, 40 * static_cast<int>(cases.size()), true);
    juce::Graphics(sheet).fillAll(juce::Colour{0xff000000});
    int row = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Styled<juce::TextButton> button(lookAndFeel, "SAVE");
        button.component.setColour(juce::TextButton::textColourOnId, on);
        button.component.setBounds(0, 0, 120, 40);
        button.component.setToggleState(c.toggled, juce::dontSendNotification);
        button.component.setEnabled(c.enabled);
        button.component.setState(c.down ? juce::Button::buttonDown : juce::Button::buttonNormal);

        const auto image = tsbtest::renderComponent(button.component);
        juce::Graphics(sheet).drawImageAt(image, 0, 40 * row++);

        EXPECT_TRUE(tsbtest::nearlySameColour(strongestInk(image), c.expected, 3));
        // Only text: the ink is a text-sized block in the middle, the corners stay clear.
        const auto ink = tsbtest::inkBounds(image, 0x10);
        EXPECT_TRUE(juce::Rectangle<int>(10, 8, 100, 24).contains(ink)) << ink.toString();
        EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0);
        EXPECT_EQ(image.getPixelAt(118, 38).getAlpha(), 0);
    }
    tsbtest::saveArtefact(sheet, "lookandfeel-textbuttons");

    // 6 pixels wide: both indents are 3, nothing is left for the text.
    Styled<juce::TextButton> narrow(lookAndFeel, "SAVE");
    narrow.component.setBounds(0, 0, 6, 30);
    EXPECT_TRUE(tsbtest::inkBounds(tsbtest::renderComponent(narrow.component), 1).isEmpty());
}

// The mouse over a text button turns its text white, also on a disabled button and on one
// toggled on; the check needs a real window for the mouse to be over.
TEST(VelnorLookAndFeel, HoveredTextButtonTurnsWhite)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    Velnor::LookAndFeel lookAndFeel;
    for (const bool enabled : {true, false})
    {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Styled<juce::TextButton> button(lookAndFeel, "SAVE");
        button.component.setBounds(100, 100, 120, 40);
        button.component.setEnabled(enabled);
        button.component.setToggleState(true, juce::dontSendNotification);
        button.component.setColour(juce::TextButton::textColourOnId, juce::Colour{0xffed562b});
        button.component.addToDesktop(0);
        button.component.setVisible(true);
        ASSERT_NE(button.component.getPeer(), nullptr);
        ASSERT_TRUE(tsbtest::deliverPostedMessages());

        const auto moveMouseTo = [&](juce::Point<int> local)
        { tsbtest::moveMouseTo(button.component, local); };

        moveMouseTo({60, 20});
        ASSERT_TRUE(tsbtest::messageLoopUntil("the mouse over the button",
                                              [&] { return button.component.isMouseOver(); }));
        EXPECT_TRUE(tsbtest::nearlySameColour(strongestInk(tsbtest::renderComponent(button.component)),
                                              juce::Colour{0xffffffff}, 3));

        // Mouse gone: back to the resting colour.
        moveMouseTo({400, 300});
        ASSERT_TRUE(tsbtest::messageLoopUntil("the mouse off the button",
                                              [&] { return !button.component.isMouseOver(); }));
        EXPECT_TRUE(tsbtest::nearlySameColour(
            strongestInk(tsbtest::renderComponent(button.component)),
            juce::Colour{0xffed562b}.withMultipliedAlpha(enabled ? 1.0f : 0.5f), 3));
        button.component.removeFromDesktop();
    }
}
