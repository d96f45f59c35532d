#pragma once

// Small fixtures of the widget tests: synthetic film strips whose frames tell themselves apart
// by colour, synthetic mouse events, and a probe that counts repaint requests.

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace widgettest
{
// Opaque colour of frame k (k < 128): red carries 2k; neighbours differ in green and blue.
juce::Colour frameColour(int frame);

// A strip of frameCount frames of width x height pixels, frame k filled with frameColour(k).
juce::Image makeStrip(int frameCount, int width, int height);

// The frame whose colour is at (x, y), or -1 where nothing opaque was drawn.
int frameAt(const juce::Image& image, int x, int y);

// The frame shown at the centre of the component, painted off-screen.
int frameShownBy(juce::Component& component);

// The pictures side by side on a dark background, for the artefact of a widget's states.
juce::Image sideBySide(const std::vector<juce::Image>& pictures, int gap = 8);

// A mouse event on the component at the given position, as the framework would deliver it.
juce::MouseEvent mouseEvent(juce::Component& component, juce::Point<float> position,
                            juce::ModifierKeys modifiers, juce::Point<float> mouseDownPosition,
                            bool dragged = false, int numberOfClicks = 1);

inline const juce::ModifierKeys leftButton{juce::ModifierKeys::leftButtonModifier};
inline const juce::ModifierKeys rightButton{juce::ModifierKeys::rightButtonModifier};

// Picks item n (1 = the first selectable) of the open menu by keyboard, as a user would.
// Done straight after the menu opened, before the message loop runs: the menu closes itself
// once it sees no window of the program focused, which a shared test display does not promise.
// Answers false when no menu is open.
bool chooseMenuItem(int itemNumber);

// Tests of real popup menus: skipped without a display; menus left open are closed after.
class MenuTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// The component on the desktop, shown, while this lives: where a person edits a text box. A
// label's text editor takes the keyboard focus as it opens, and only a component on screen can
// have it (the framework asserts so). Needs a display.
class OnScreen final
{
public:
    explicit OnScreen(juce::Component& shown);
    ~OnScreen();

    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;

private:
    juce::Component& component;
};

// Counts the component's repaint requests from now on. The component must be visible; it is
// no longer painted normally afterwards (render copies before installing the probe).
class RepaintProbe final
{
public:
    explicit RepaintProbe(juce::Component& component);
    int count() const noexcept { return *counter; }

private:
    std::shared_ptr<int> counter;
};
} // namespace widgettest
