/*
 * Maps knob values, proportions and button states onto frame indices of a vertical strip, and
 * draws the chosen frame. geometryFor fixes the frame size from the image. The frameFor functions
 * pick an index, and drawFrame turns that index into a source rectangle through frameSource.
 */
#include "FilmStrip.h"

#include <cmath>

namespace Velnor::FilmStrip
{
Geometry geometryFor(const juce::Image& image, int frameCount, const Geometry& previous)
{
    if (!image.isValid())
        return {0, previous.frameWidth, previous.frameHeight};

    if (frameCount < 1)
        return {0, image.getWidth(), 0};

    return {frameCount, image.getWidth(), image.getHeight() / frameCount};
}

int frameForProportion(float proportion, int frameCount)
{
    // With 11 frames a proportion of 0.5 gives frame 5. A frame count of 0 makes the product
    // negative, and the result is clamped to 0.
    const auto frame =
        juce::roundToInt(static_cast<double>(frameCount - 1) * static_cast<double>(proportion));
    return juce::jmax(0, frame);
}

int frameForKnobValue(double value, double minimum, double maximum, int frameCount)
{
    if (frameCount < 1)
        return 0;

    const auto span = maximum - minimum;
    // An empty range (minimum equal to maximum) gives proportion 0, and so frame 0, instead of a
    // division by zero.
    const auto proportion = span != 0.0 ? (value - minimum) / span : 0.0;
    // With 11 frames over 0..10, a value of 3.2 gives 3.2, rounded up to frame 4.
    const auto frame = std::ceil(static_cast<double>(frameCount - 1) * proportion);

    // The slider keeps its value inside the range; the limit only keeps a broken range (or a
    // not-a-number value) from turning into an undefined conversion.
    if (!(frame >= 0.0))
        return 0;
    // A value past the maximum is clamped to the last frame: proportion 1.2 with 11 frames gives
    // 12, which becomes 10.
    return static_cast<int>(juce::jmin(frame, static_cast<double>(frameCount - 1)));
}

int frameForButton(ButtonStrip strip, const ButtonState& state)
{
    switch (strip)
    {
    // A momentary button uses frame 0 when idle, 1 under the pointer and 2 while pressed; the
    // on-highlighted frame doubles as the pressed look.
    case ButtonStrip::offHighlightedOn:
        if (!state.clickingTogglesState)
            return state.down ? 2 : (state.highlighted ? 1 : 0);
        if (state.toggledOn)
            return state.highlighted ? 2 : 3;
        return state.highlighted ? 1 : 0;

    case ButtonStrip::footswitch:
        // A momentary footswitch always shows frame 0.
        if (!state.clickingTogglesState)
            return 0;
        if (state.toggledOn)
            return state.down ? 3 : 2;
        return state.down ? 1 : 0;

    case ButtonStrip::footswitchLed:
        // A momentary LED footswitch shows the on frame 2 while pressed. Toggled on, it shows
        // frame 2 only while the LED is lit and falls back to the off frame 0 otherwise.
        if (!state.clickingTogglesState)
            return state.down ? 2 : 0;
        if (state.toggledOn)
            return state.down ? 3 : (state.ledOn ? 2 : 0);
        return state.down ? 1 : 0;
    }
    // Reached only by a value outside the three enumerators, which gets frame 0.
    return 0;
}

juce::Rectangle<int> frameSource(const Geometry& geometry, int frame)
{
    // Frame 3 of a strip with 100-pixel frames starts at y 300. A frame past the last one lies
    // below the image.
    return {0, frame * geometry.frameHeight, geometry.frameWidth, geometry.frameHeight};
}

void drawFrame(juce::Graphics& g, const juce::Image& image, const Geometry& geometry, int frame,
               juce::Rectangle<int> destination)
{
    // A geometry with zero sizes, from a missing image or a zero frame count, draws nothing.
    if (!image.isValid() || geometry.frameWidth <= 0 || geometry.frameHeight <= 0)
        return;

    const auto source = frameSource(geometry, frame);
    // The final false draws the image in its own colours rather than filling its alpha with the
    // current brush.
    g.drawImage(image, destination.getX(), destination.getY(), destination.getWidth(),
                destination.getHeight(), source.getX(), source.getY(), source.getWidth(), source.getHeight(),
                false);
}
} // namespace Velnor::FilmStrip
