#include "VelnorImage.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

using widgettest::frameShownBy;

TEST(VelnorImage, LedShowsItsOnAndOffFrames)
{
    VelnorImage led("onBypassled_");
    led.setBounds(0, 0, 16, 16);
    led.setImage(widgettest::makeStrip(4, 8, 8), 4);

    EXPECT_EQ(frameShownBy(led), 0);
    led.setValue(1.0f);
    const auto on = tsbtest::renderComponent(led);
    EXPECT_EQ(frameShownBy(led), 3);
    led.setValue(0.0f);
    const auto off = tsbtest::renderComponent(led);
    EXPECT_EQ(frameShownBy(led), 0);
    led.setValue(0.5f); // 1.5 rounds to the even frame
    EXPECT_EQ(frameShownBy(led), 2);

    // The frame is stretched over the whole component.
    const auto image = tsbtest::renderComponent(led);
    EXPECT_EQ(widgettest::frameAt(image, 1, 1), 2);
    EXPECT_EQ(widgettest::frameAt(image, 14, 14), 2);

    tsbtest::saveArtefact(widgettest::sideBySide({off, on}), "VelnorImage");
}

TEST(VelnorImage, DrawsNothingWithoutImageOrPastTheStrip)
{
    VelnorImage led("led");
    led.setBounds(0, 0, 16, 16);
    led.setValue(1.0f);
    EXPECT_EQ(frameShownBy(led), -1);

    led.setImage(widgettest::makeStrip(4, 8, 8), 4);
    led.setValue(2.0f); // frame 6 of 4
    EXPECT_EQ(frameShownBy(led), -1);

    // A null image takes the picture away.
    led.setValue(0.0f);
    led.setImage(juce::Image(), 4);
    EXPECT_EQ(frameShownBy(led), -1);
}

// The editor reports the LED 24 times a second; a steady state must not repaint.
TEST(VelnorImage, RepaintsOnlyWhenTheFrameChanges)
{
    VelnorImage led("led");
    led.setBounds(0, 0, 16, 16);
    led.setImage(widgettest::makeStrip(4, 8, 8), 4);
    led.setVisible(true);
    const widgettest::RepaintProbe repaints(led);

    led.setValue(0.0f);
    EXPECT_EQ(repaints.count(), 0);
    led.setValue(1.0f);
    EXPECT_EQ(repaints.count(), 1);
    led.setValue(1.0f);
    led.setValue(0.9f); // still frame 3
    EXPECT_EQ(repaints.count(), 1);
    led.setValue(0.0f);
    EXPECT_EQ(repaints.count(), 2);
}
