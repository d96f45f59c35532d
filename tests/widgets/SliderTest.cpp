/*
 * Tests the SliderLayout functions for the gain, balance and mix layouts, then the Velnor::Slider
 * component built on them. The functions turn a layout and a value into label text, a typed number
 * into a value, the component bounds into slider and label rectangles, and a mix value into a pair
 * of colours. Velnor::Slider wraps an inner juce::Slider and labels addressed by index. Label 0 is
 * the title, label 1 holds the value for gain and balance, label 2 is the balance side, and labels
 * 3 and 4 hold the mix values. A value set without notification reaches the labels only through
 * updateLabels. Text set on a value label with synchronous notification sets the inner slider's
 * value.
 */
#include "Slider.h"
#include "SliderLayout.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

using namespace Velnor::SliderLayout;

namespace
{
// Expected colours of labels and track pixels; orange is reached only through mixColours.
const juce::Colour grey{0xffa5a4a4};
const juce::Colour skyBlue{0xff61d0ff};
const juce::Colour rose{0xffeb364b};
const juce::Colour orange{0xffed562b};

// getLabel returns null for an index the layout lacks (label 3 of a balance slider), so these
// helpers must only be called with existing labels.
juce::String textOf(Velnor::Slider& slider, int label)
{
    return slider.getLabel(label)->getText();
}

juce::Colour colourOf(Velnor::Slider& slider, int label)
{
    return slider.getLabel(label)->findColour(juce::Label::textColourId);
}

// The text a value label is left with when a user types into it, on screen.
juce::String typeInto(juce::Label& label, const juce::String& typed)
{
    // The editor is opened with the label's top-level component on screen, and the tests skip
    // typing when there is no display.
    const widgettest::OnScreen shown(*label.getTopLevelComponent());
    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    // A sentinel string makes a missing editor fail the comparison instead of crashing.
    if (editor == nullptr)
        return "<no editor>";
    // Clearing first means the returned text is only what the editor's input filter let through
    // from the typed string.
    editor->setText({}, false);
    editor->insertTextAtCaret(typed);
    const auto kept = editor->getText();
    // The editor is closed after its text has been read, so the result is the filtered text and
    // not the label's committed text.
    label.hideEditor(true);
    return kept;
}
} // namespace

TEST(SliderLayout, ValueTexts)
{
    struct Case
    {
        int layout;
        double value;
        const char* text;
    };
    // Gain shows 20·log10(value): 0.5 gives -6.02 dB and 0.0001 gives -80.00 dB. Balance shows the
    // distance from 0.5 as a share of half the range: 0.25 gives 50%, and 0.4975 gives 0.5%, which
    // rounds to 0%. Mix shows (1 - value) × 100.
    const Case cases[] = {
        {gain, 0.0, "-INF dB"}, {gain, 1.0, "+0.00 dB"}, {gain, 0.5, "-6.02 dB"}, {gain, 0.0001, "-80.00 dB"},
        {balance, 0.25, "50%"}, {balance, 0.0, "100%"},  {balance, 0.5, ""},      {balance, 0.75, "50%"},
        {balance, 1.0, "100%"}, {balance, 0.4975, "0%"}, {mix, 0.0, "100%"},      {mix, 1.0, "0%"},
        {mix, 0.25, "75%"},     {mix, 0.005, "100%"}, // 99.5 rounds to even
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueText(c.layout, c.value), c.text) << "layout " << c.layout << " value " << c.value;
}

TEST(SliderLayout, TypedNumbersSetValues)
{
    struct Case
    {
        int layout;
        int label;
        double number;
        double value;
    };
    // Gain inverts decibels as 10^(dB/20): -6.0206 gives 0.5, -99 gives about 1.122e-5, and -100
    // drops to 0. Balance maps 0.5 + n/200, so 50 gives 0.75. Mix label 3 takes 1 - n/100, while
    // label 4 takes n/100.
    const Case cases[] = {
        {gain, 1, 0.0, 1.0},        {gain, 1, -6.0206, 0.5},  {gain, 1, -100.0, 0.0},
        {gain, 1, -99.0, 1.122e-5}, {balance, 1, 50.0, 0.75}, {balance, 1, -100.0, 0.0},
        {mix, 3, 75.0, 0.25},       {mix, 4, 75.0, 0.75},     {mix, 3, 0.0, 1.0},
        {mix, 4, 100.0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(valueFromNumber(c.layout, c.label, c.number), c.value, 1e-4)
            << "layout " << c.layout << " label " << c.label << " typed " << c.number;
}

TEST(SliderLayout, BoundsPerLayout)
{
    // In a 200 by 45 component the slider gets the top 15 rows and the labels share the 30 below.
    // Gain and balance split the width into halves, and mix splits it into 50, 100 and 50.
    const juce::Rectangle<int> local{0, 0, 200, 45};
    using R = juce::Rectangle<int>;

    const auto gainBounds = boundsFor(gain, local);
    EXPECT_EQ(gainBounds.slider, R(0, 0, 200, 15));
    EXPECT_EQ(gainBounds.labels[0], R(0, 15, 100, 30));
    EXPECT_EQ(gainBounds.labels[1], R(100, 15, 100, 30));

    const auto balanceBounds = boundsFor(balance, local);
    EXPECT_EQ(balanceBounds.labels[0], R(0, 15, 100, 30));
    EXPECT_EQ(balanceBounds.labels[2], R(100, 15, 100, 30));
    EXPECT_EQ(balanceBounds.labels[1], R(153, 30, 38, 15)); // ends 9 short of the right edge

    const auto mixBounds = boundsFor(mix, local);
    EXPECT_EQ(mixBounds.labels[0], R(0, 15, 50, 30));
    EXPECT_EQ(mixBounds.labels[1], R(150, 15, 50, 30));
    EXPECT_EQ(mixBounds.labels[2], R(50, 15, 100, 30));
    // The two mix value labels are 38 wide and sit 15 in from each edge: 15 to 53 on the left and
    // 147 to 185 on the right.
    EXPECT_EQ(mixBounds.labels[3], R(15, 30, 38, 15));
    EXPECT_EQ(mixBounds.labels[4], R(147, 30, 38, 15));

    // Too narrow for the value labels: they are clipped to what is left, never negative.
    const auto narrow = boundsFor(mix, {0, 0, 40, 20});
    // At width 40, label 3 starts at 15 and keeps the 25 pixels left, and label 4 is clipped at x
    // 0 to 25. The height of 20 moves both labels up to y 5, with 15 rows each.
    EXPECT_EQ(narrow.labels[3], R(15, 5, 25, 15));
    EXPECT_EQ(narrow.labels[4], R(0, 5, 25, 15));
    // Here the slider keeps the full 10 rows.
    EXPECT_EQ(boundsFor(balance, {0, 0, 40, 10}).slider, R(0, 0, 40, 10));
}

TEST(SliderLayout, MixColoursWarmTheirOwnSide)
{
    // mixColours returns (first, second); the two swap between the ends of the range.
    const auto [fullFirst, fullSecond] = mixColours(1.0);
    EXPECT_EQ(fullFirst, orange);
    EXPECT_EQ(fullSecond, grey);
    const auto [noneFirst, noneSecond] = mixColours(0.0);
    EXPECT_EQ(noneFirst, grey);
    EXPECT_EQ(noneSecond, orange);

    // Half way both sides agree: grey darkened, a little orange.
    const auto [halfFirst, halfSecond] = mixColours(0.5);
    EXPECT_EQ(halfFirst, halfSecond);
    EXPECT_LT(halfFirst.getBrightness(), grey.getBrightness());
    EXPECT_GT(halfFirst.getRed(), halfFirst.getBlue());
}

TEST(SliderLayout, LabelTextsCoverEveryAddressedLabel)
{
    // Each layout must supply at least as many texts as it has labels; layout 7 is unknown and
    // gets none.
    for (const int layout : {gain, balance, mix})
        EXPECT_GE(labelTexts(layout).size(), labelCount(layout)) << "layout " << layout;
    EXPECT_TRUE(labelTexts(7).isEmpty());
}

TEST(Slider, BalanceShowsSideAndColour)
{
    Velnor::LookAndFeel ownersLook;
    Velnor::Slider slider(balance);
    slider.setBounds(0, 0, 200, 45);
    // The value label takes the look of the slider's owner; the title keeps the slider's own.
    slider.setLookAndFeel(&ownersLook);
    // Only value label 1 follows the owner's look and feel, so the title and the side label keep
    // the slider's own.
    EXPECT_EQ(&slider.getLabel(1)->getLookAndFeel(), &ownersLook);
    EXPECT_NE(&slider.getLabel(0)->getLookAndFeel(), &ownersLook);
    ASSERT_NE(slider.getLabel(2), nullptr);
    // A balance slider has labels 0 to 2 only.
    EXPECT_EQ(slider.getLabel(3), nullptr);

    struct Case
    {
        double value;
        const char* text;
        const char* side;
        juce::Colour colour;
    };
    // At 0.8 the distance from the centre is 0.3, and 0.3/0.5 gives 60% on the right side.
    const Case cases[] = {{0.25, "50%", "L", skyBlue}, {0.5, "", "CENTER", grey}, {0.8, "60%", "R", rose}};
    for (const auto& c : cases)
    {
        slider.getSlider().setValue(c.value, juce::dontSendNotification);
        slider.updateLabels();
        EXPECT_EQ(textOf(slider, 1), c.text);
        EXPECT_EQ(textOf(slider, 2), c.side);
        EXPECT_EQ(colourOf(slider, 2), c.colour);
    }

    // The side label is text only; the value label takes typed numbers.
    bool clicks = true;
    bool childClicks = true;
    // getInterceptsMouseClicks writes into both flags; only the first is checked.
    slider.getLabel(2)->getInterceptsMouseClicks(clicks, childClicks);
    EXPECT_FALSE(clicks);
    // "50" typed on the balance value label gives 0.5 + 50/200 = 0.75.
    slider.getLabel(1)->setText("50", juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ(slider.getSlider().getValue(), 0.75);
}

TEST(Slider, GainShowsDecibelsAndTakesThem)
{
    Velnor::Slider slider(gain);
    slider.setBounds(0, 0, 200, 45);
    int changes = 0;
    slider.getSlider().onValueChange = [&] { ++changes; };

    slider.getSlider().setValue(0.0, juce::dontSendNotification);
    slider.updateLabels();
    EXPECT_EQ(textOf(slider, 1), "-INF dB");
    slider.getSlider().setValue(1.0, juce::dontSendNotification);
    slider.updateLabels();
    EXPECT_EQ(textOf(slider, 1), "+0.00 dB");

    // -6 dB gives 10^(-6/20) ≈ 0.50119.
    slider.getLabel(1)->setText("-6", juce::sendNotificationSync);
    EXPECT_NEAR(slider.getSlider().getValue(), 0.50119, 1e-5);
    // The change callback is counted only after posted messages are delivered, and exactly one
    // change must result.
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(changes, 1);

    EXPECT_TRUE(slider.getLabel(1)->isEditableOnSingleClick());
    EXPECT_FALSE(slider.getLabel(1)->isEditableOnDoubleClick());

    // At most six characters of a signed number.
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "typing needs the slider on screen";
    // Letters are dropped and input stops at six characters, so "-12.5dB34" keeps "-12.53".
    EXPECT_EQ(typeInto(*slider.getLabel(1), "-12.5dB34"), "-12.53");
}

TEST(Slider, MixShowsBothSidesInTheirColours)
{
    Velnor::Slider slider(mix);
    slider.setBounds(0, 0, 200, 45);
    slider.getSlider().setValue(0.25, juce::dontSendNotification);
    slider.updateLabels();
    EXPECT_EQ(textOf(slider, 3), "75%");
    EXPECT_EQ(textOf(slider, 4), "25%");
    const auto [first, second] = mixColours(0.25);
    // The colours cross over: label 3 takes the second mix colour and label 4 the first.
    EXPECT_EQ(colourOf(slider, 3), second);
    EXPECT_EQ(colourOf(slider, 4), first);

    slider.getLabel(4)->setText("60", juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ(slider.getSlider().getValue(), 0.6);
    slider.getLabel(3)->setText("60", juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ(slider.getSlider().getValue(), 0.4);
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "typing needs the slider on screen";
    // Here the filter keeps digits only and stops at three, so "1-2.34" keeps "123".
    EXPECT_EQ(typeInto(*slider.getLabel(3), "1-2.34"), "123");
}

TEST(Slider, InnerSliderDefaultsAndLabelsFollowItsVisibility)
{
    Velnor::Slider slider(mix);
    slider.setBounds(0, 0, 200, 45);
    auto& inner = slider.getSlider();
    EXPECT_EQ(inner.getSliderStyle(), juce::Slider::LinearHorizontal);
    EXPECT_EQ(inner.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_TRUE(inner.isDoubleClickReturnEnabled());
    EXPECT_EQ(inner.getDoubleClickReturnValue(), 0.5);
    EXPECT_EQ(inner.getBounds(), juce::Rectangle<int>(0, 0, 200, 15));
    EXPECT_EQ(slider.getLabel(3)->getBounds(), juce::Rectangle<int>(15, 30, 38, 15));

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(slider.getLabel(i)->isVisible());
    // Hiding the inner slider must hide all five labels, and showing it again brings them back.
    inner.setVisible(false);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(slider.getLabel(i)->isVisible()) << "label " << i;
    inner.setVisible(true);
    EXPECT_TRUE(slider.getLabel(4)->isVisible());
}

// The track: the value's part in the track colour (gain), blue or rose towards the centre
// (balance), the mix's two colours either side (mix).
TEST(Slider, TrackColours)
{
    std::vector<juce::Image> pictures;
    // Row 7 lies inside the 15-row track strip.
    const auto trackPixel = [](const juce::Image& image, int x) { return image.getPixelAt(x, 7); };

    Velnor::Slider gainSlider(gain);
    gainSlider.setBounds(0, 0, 200, 45);
    gainSlider.getSlider().setValue(0.75, juce::dontSendNotification);
    gainSlider.updateLabels();
    auto image = tsbtest::renderComponent(gainSlider);
    pictures.push_back(image);
    const auto valuePart = trackPixel(image, 40);
    const auto restPart = trackPixel(image, 196);
    EXPECT_GT(valuePart.getAlpha(), restPart.getAlpha()); // 0x80 grey over 0x26 grey
    // Compositing 0x80 over 0x26 gives 128 + 38 × 127 / 255 ≈ 146.
    EXPECT_NEAR(valuePart.getAlpha(), 0x80 + 0x26 * (255 - 0x80) / 255, 4);

    Velnor::LookAndFeel ownersLook;
    Velnor::Slider balanceSlider(balance);
    balanceSlider.setLookAndFeel(&ownersLook);
    balanceSlider.setBounds(0, 0, 200, 45);
    // Each probe lies between the thumb and the centre (x 100): 80 for 0.25 and 130 for 0.8. The
    // outer points at 20 and 190 must not carry the side colour.
    for (const auto& [value, colour, probeX] : {std::tuple{0.25, skyBlue, 80}, std::tuple{0.8, rose, 130}})
    {
        balanceSlider.getSlider().setValue(value, juce::dontSendNotification);
        balanceSlider.updateLabels();
        image = tsbtest::renderComponent(balanceSlider);
        pictures.push_back(image);
        EXPECT_EQ(trackPixel(image, probeX), colour) << "balance " << value;
        EXPECT_NE(trackPixel(image, probeX < 100 ? 20 : 190), colour) << "outside the centre's side";
    }

    Velnor::Slider mixSlider(mix);
    mixSlider.setBounds(0, 0, 200, 45);
    mixSlider.getSlider().setValue(0.7, juce::dontSendNotification);
    mixSlider.updateLabels();
    image = tsbtest::renderComponent(mixSlider);
    pictures.push_back(image);
    const auto [first, second] = mixColours(0.7);
    EXPECT_EQ(trackPixel(image, 40), first);
    EXPECT_EQ(trackPixel(image, 185), second);

    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "Slider");
}
