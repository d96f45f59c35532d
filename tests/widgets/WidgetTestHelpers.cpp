/*
 * Helpers for the widget tests. makeStrip builds synthetic film strips whose frames carry their
 * own index in the red channel. frameAt reads that index back from a pixel, and frameShownBy
 * renders a component and reads its centre pixel. The file also lays pictures side by side for
 * saved artefacts, makes mouse events, picks popup-menu items by keyboard, keeps a component on
 * the desktop, and counts repaint requests through a cached image that paints nothing.
 */
#include "WidgetTestHelpers.h"

#include "UiTestSupport.h"

namespace widgettest
{
// Red is 2·frame, which fits a byte only up to frame 127. Because * and % bind before +, frame 3
// gives red 6, green 55 + 201 % 200 = 56 and blue 55 + 339 % 200 = 194.
juce::Colour frameColour(int frame)
{
    // Green and blue only make neighbouring frames look different in the pictures.
    return juce::Colour::fromRGB(static_cast<juce::uint8>(2 * frame),
                                 static_cast<juce::uint8>(55 + frame * 67 % 200),
                                 static_cast<juce::uint8>(55 + frame * 113 % 200));
}

juce::Image makeStrip(int frameCount, int width, int height)
{
    // Frames are stacked vertically, frame k filling rows k·height up to (k+1)·height. The image
    // starts cleared to transparent.
    juce::Image strip(juce::Image::ARGB, width, height * frameCount, true);
    juce::Graphics g(strip);
    for (int k = 0; k < frameCount; ++k)
    {
        g.setColour(frameColour(k));
        g.fillRect(0, k * height, width, height);
    }
    return strip;
}

int frameAt(const juce::Image& image, int x, int y)
{
    // Red 110 reads as (110 + 1) / 2 = 55, and a red of 109, a step lower, reads as 55 too.
    const auto pixel = image.getPixelAt(x, y);
    // Pixels below 250 alpha are treated as nothing drawn, so edges blended with transparency do
    // not read as a frame.
    if (pixel.getAlpha() < 250)
        return -1;
    // Red carries twice the frame, so that a rounding step at the frame's edges still reads right.
    return (pixel.getRed() + 1) / 2;
}

int frameShownBy(juce::Component& component)
{
    // Rendered off-screen through tsbtest; the centre pixel is the one that is read.
    const auto image = tsbtest::renderComponent(component);
    return frameAt(image, image.getWidth() / 2, image.getHeight() / 2);
}

juce::Image sideBySide(const std::vector<juce::Image>& pictures, int gap)
{
    // The width starts at one gap and grows by each picture plus a gap. For example, two 48-pixel
    // pictures with gap 8 give 8 + 56 + 56 = 120.
    int width = gap;
    int height = 0;
    for (const auto& picture : pictures)
    {
        width += picture.getWidth() + gap;
        height = juce::jmax(height, picture.getHeight());
    }

    // jmax keeps the sheet at least one pixel wide when the gap is 0 and the list is empty.
    juce::Image sheet(juce::Image::ARGB, juce::jmax(1, width), height + 2 * gap, true);
    juce::Graphics g(sheet);
    g.fillAll(juce::Colour(0xff202020));
    int x = gap;
    for (const auto& picture : pictures)
    {
        g.drawImageAt(picture, x, gap);
        x += picture.getWidth() + gap;
    }
    return sheet;
}

juce::MouseEvent mouseEvent(juce::Component& component, juce::Point<float> position,
                            juce::ModifierKeys modifiers, juce::Point<float> mouseDownPosition, bool dragged,
                            int numberOfClicks)
{
    // One timestamp serves both as the event time and as the mouse-down time.
    const auto now = juce::Time::getCurrentTime();
    // The component is both the event component and the originator, so positions are in its own
    // coordinates.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, modifiers,
                            juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation,
                            juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                            juce::MouseInputSource::defaultTiltY, &component, &component, now,
                            mouseDownPosition, now, numberOfClicks, dragged);
}

bool chooseMenuItem(int itemNumber)
{
    auto* menu = juce::Component::getCurrentlyModalComponent();
    if (menu == nullptr)
        return false;
    // Each down key moves the highlight one item. For example, chooseMenuItem(10) presses down ten
    // times and then return.
    for (int i = 0; i < itemNumber; ++i)
        menu->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    menu->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    // True only means the keys were sent. The chosen item's result reaches its callback later,
    // through the message loop.
    return true;
}

OnScreen::OnScreen(juce::Component& shown) : component(shown)
{
    // Style flags of 0.
    component.addToDesktop(0);
    component.setVisible(true);
}

OnScreen::~OnScreen()
{
    // The component must outlive this object, which keeps only a reference.
    component.removeFromDesktop();
}

void MenuTest::SetUp()
{
    // Without a display the test is skipped before any menu is made.
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "menus need a display";
}

void MenuTest::TearDown()
{
    // Closing menus left open keeps one test's modal menu from leaking into the next test.
    EXPECT_TRUE(tsbtest::closeMenus());
}

namespace
{
// Stands in as the component's cached image. Its paint does nothing, so the component stops being
// drawn. Both invalidate overrides count one request each.
class CountingImage final : public juce::CachedComponentImage
{
public:
    explicit CountingImage(std::shared_ptr<int> target) : counter(std::move(target)) {}

    void paint(juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++*counter;
        return false;
    }
    bool invalidate(const juce::Rectangle<int>&) override
    {
        ++*counter;
        return false;
    }
    void releaseResources() override {}

private:
    // Shared with RepaintProbe, so the count stays readable after the component takes the image.
    std::shared_ptr<int> counter;
};
} // namespace

RepaintProbe::RepaintProbe(juce::Component& component) : counter(std::make_shared<int>(0))
{
    // The component takes ownership of the cached image.
    component.setCachedComponentImage(new CountingImage(counter));
    *counter = 0; // installing the probe repaints once
}
} // namespace widgettest
