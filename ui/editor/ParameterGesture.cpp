/*
 * Turns each notified change of one slider into a host parameter change wrapped in change
 * gestures. The drag callbacks set held, and gestureOpen records whether a begin has been sent
 * without its end. Together they keep every change of one hold inside a single gesture. A change
 * made while the slider is not held goes through setAtOnce as a gesture of its own.
 */
#include "ParameterGesture.h"

void ParameterGesture::setAtOnce(juce::RangedAudioParameter& parameter, float normalisedValue)
{
    if (parameter.getValue() == normalisedValue)
        return;
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost(normalisedValue);
    parameter.endChangeGesture();
}

ParameterGesture::ParameterGesture(juce::Slider& sliderToFollow, juce::RangedAudioParameter& parameterToSet,
                                   ToNormalised toNormalisedValue)
    : slider(sliderToFollow), parameter(parameterToSet), toNormalised(std::move(toNormalisedValue))
{
    slider.addListener(this);
}

ParameterGesture::~ParameterGesture()
{
    slider.removeListener(this);
    if (gestureOpen)
        parameter.endChangeGesture();
}

void ParameterGesture::sliderValueChanged(juce::Slider*)
{
    const auto value = toNormalised(slider.getValue());
    if (!held)
    {
        setAtOnce(parameter, value);
        return;
    }
    if (parameter.getValue() == value)
        return;
    // The gesture opens on the first change that really moves the value, not when the drag starts,
    // so a hold that moves nothing sends no begin and no end.
    if (!gestureOpen)
    {
        parameter.beginChangeGesture();
        gestureOpen = true;
    }
    parameter.setValueNotifyingHost(value);
}

void ParameterGesture::sliderDragStarted(juce::Slider*)
{
    held = true;
}

void ParameterGesture::sliderDragEnded(juce::Slider*)
{
    held = false;
    // The end is sent only when a begin was sent, so the host never sees an end without its begin.
    if (gestureOpen)
        parameter.endChangeGesture();
    gestureOpen = false;
}
