#pragma once

// The mouse of a real display, moved and clicked as a person would, for tests of components on
// screen (they need tsbtest::hasDisplay()). The pointer itself is moved, because the framework
// asks the display where the mouse is, and the component's window is told at once rather than
// waiting for the display's own motion event.

#include <juce_gui_basics/juce_gui_basics.h>

namespace tsbtest
{
// Moves the mouse to `local` in the coordinates of `component`, which must be showing.
inline void moveMouseTo(juce::Component& component, juce::Point<int> local)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return;
    const auto screen = component.localPointToGlobal(local);
    juce::Desktop::getInstance().getMainMouseSource().setScreenPosition(screen.toFloat());
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                           peer->globalToLocal(screen.toFloat()), juce::ModifierKeys::currentModifiers,
                           juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
}

// Presses and releases the left button at `local` in the coordinates of `component`.
inline void clickAt(juce::Component& component, juce::Point<int> local)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return;
    moveMouseTo(component, local);
    const auto position = peer->globalToLocal(component.localPointToGlobal(local).toFloat());
    for (const auto& mods :
         {juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), juce::ModifierKeys()})
    {
        juce::ModifierKeys::currentModifiers = mods;
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position, mods,
                               juce::MouseInputSource::defaultPressure,
                               juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }
}

// Clicks the middle of `target`, a component inside a window on screen.
inline void click(juce::Component& target)
{
    clickAt(target, target.getLocalBounds().getCentre());
}
} // namespace tsbtest
