#include "Meter.h"

#include "SharedConstantsControls.h"
#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Centre of bar k (1..10) in the meter's pixels: the shapes are fitted, centred, into the
// bounds less 4 at the sides and 7 at top and bottom.
juce::Point<int> barCentre(const Velnor::Meter& meter, int bar)
{
    const auto area = meter.getLocalBounds().toFloat().reduced(4.0f, 7.0f);
    const auto fit = juce::RectanglePlacement(juce::RectanglePlacement::centred)
                         .getTransformToFit(meterPaths[0].getBounds(), area);
    return meterPaths[bar].getBounds().getCentre().transformedBy(fit).roundToInt();
}

// Number of bars lit from the left, checking that the lit ones carry their colours and the
// others only the faint background.
int litBars(Velnor::Meter& meter)
{
    const auto image = tsbtest::renderComponent(meter);
    int lit = 0;
    for (int bar = 1; bar <= 10; ++bar)
    {
        const auto centre = barCentre(meter, bar);
        const auto pixel = image.getPixelAt(centre.x, centre.y);
        if (pixel.getAlpha() == 255)
        {
            const auto expected = bar <= 6   ? juce::Colour(0xff6fbe44)
                                  : bar <= 9 ? juce::Colour(0xfffed402)
                                             : juce::Colour(0xffc72026);
            EXPECT_EQ(pixel, expected) << "bar " << bar;
            EXPECT_EQ(lit, bar - 1) << "bars light from the left";
            ++lit;
        }
        else
        {
            // Grey 0xffa5a4a4 at alpha 0.08.
            EXPECT_NEAR(pixel.getAlpha(), 20, 1) << "bar " << bar;
            EXPECT_NEAR(pixel.getRed(), 0xa5, 8) << "bar " << bar;
        }
    }
    return lit;
}
} // namespace

TEST(Meter, LightsTruncatedTenthsOfTheLevel)
{
    EXPECT_EQ(Velnor::Meter::barsLitFor(0.09f), 0);
    EXPECT_EQ(Velnor::Meter::barsLitFor(0.1f), 1);
    EXPECT_EQ(Velnor::Meter::barsLitFor(0.7f), 7);
    EXPECT_EQ(Velnor::Meter::barsLitFor(0.999f), 9);
    EXPECT_EQ(Velnor::Meter::barsLitFor(1.0f), 10);
    EXPECT_EQ(Velnor::Meter::barsLitFor(-0.05f), 0);
    // A hot or broken input signal: the ends of the scale, never an overflow.
    EXPECT_EQ(Velnor::Meter::barsLitFor(3.0f), 11);
    EXPECT_EQ(Velnor::Meter::barsLitFor(std::numeric_limits<float>::infinity()), 11);
    EXPECT_EQ(Velnor::Meter::barsLitFor(-std::numeric_limits<float>::infinity()), -1);
    EXPECT_EQ(Velnor::Meter::barsLitFor(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Meter, DrawsLitBarsOverTheFaintMeter)
{
    Velnor::Meter meter;
    meter.setBounds(0, 0, 232, 120);

    struct Case
    {
        float level;
        int lit;
    };
    const Case cases[] = {{0.0f, 0}, {0.09f, 0}, {0.1f, 1}, {0.65f, 6}, {0.7f, 7}, {0.999f, 9}, {1.0f, 10}};
    std::vector<juce::Image> pictures;
    for (const auto& c : cases)
    {
        meter.setLevel(c.level);
        EXPECT_EQ(litBars(meter), c.lit) << "level " << c.level;
        pictures.push_back(tsbtest::renderComponent(meter));
    }
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "Meter");

    // Nothing outside the fitted shape: the corners stay empty.
    const auto image = tsbtest::renderComponent(meter);
    EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(230, 118).getAlpha(), 0);
}

// Out-of-range levels: above full scale the ten bars and nothing more; below zero nothing at all.
TEST(Meter, OutOfRangeLevels)
{
    Velnor::Meter meter;
    meter.setBounds(0, 0, 232, 120);
    meter.setLevel(1.5f);
    EXPECT_EQ(litBars(meter), 10);

    meter.setLevel(-0.5f); // level -5
    const auto image = tsbtest::renderComponent(meter);
    for (int bar = 1; bar <= 10; ++bar)
    {
        const auto centre = barCentre(meter, bar);
        EXPECT_EQ(image.getPixelAt(centre.x, centre.y).getAlpha(), 0) << "bar " << bar;
    }
}
