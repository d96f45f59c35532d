/*
 * Builds and lays out the settings strip. The constructor makes two knobs through makeKnob, four
 * oversampling toggles sharing one radio group id, the meter and four labels. resized places them
 * in three independent runs: the INPUT group from the left edge, the DRY/WET group from the right
 * edge and the oversampling group centred. The members are public so the editor can reach them.
 * This class itself sets only the knobs' starting values, their double-click values and their
 * popup texts.
 */
#pragma once

#include "ControlToggle.h"
#include "Knob.h"
#include "Meter.h"
#include "SharedConstants.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cmath>
#include <memory>

namespace Velnor::Trivane::Panel::Settings
{
// The settings strip under the header: INPUT knob with the input meter, the oversampling
// selector (four toggles "OFF", "2x", "4x", "8x") and the DRY/WET knob, on a dark veil over the
// artwork. The editor wires the controls to the parameters and keeps them in step.
template <typename Processor, typename Editor>
class Distortion final : public juce::Component
{
public:
    static constexpr int oversamplingRadioGroup = 9435;

    Distortion(Processor& processorToUse, Editor& editorToUse)
        : processor(processorToUse), editor(editorToUse)
    {
        setComponentID("FXSETTINGS");

        // A double-click, or an Alt-click, returns INPUT to 0.5 and DRY/WET to 1.0, fully wet.
        // INPUT's 0.5 shows as +0.00 dB in its popup, because 2 × 0.5 = 1. The starting values are
        // read from the parameters without sending a notification.
        inputKnob = makeKnob(0.5, processor.inputVolParam->get(), &inputValueToText);
        dryWetKnob = makeKnob(1.0, processor.dryWetParam->get(), &dryWetValueToText);

        const juce::StringArray toggleTexts{"OFF", "2x", "4x", "8x"};

        for (size_t i = 0; i < oversamplingToggles.size(); ++i)
        {
            // Index i also picks the text, so toggle 0 reads OFF and toggle 3 reads 8x.
            auto& toggle = oversamplingToggles[i];
            toggle = std::make_unique<Control::Toggle<Processor>>(processor);
            addAndMakeVisible(*toggle);
            toggle->button->setButtonText(toggleTexts[static_cast<int>(i)]);
            toggle->button->setRadioGroupId(oversamplingRadioGroup, juce::sendNotification);
        }

        inputMeter = std::make_unique<Velnor::Meter>();
        addAndMakeVisible(*inputMeter);

        inputLabel = makeLabel({}, "INPUT");
        oversamplingLabel = makeLabel("ovLabel_", "OVERSAMPLING");
        dryLabel = makeLabel({}, "DRY");
        wetLabel = makeLabel({}, "WET");
    }

    ~Distortion() override = default;

    // The INPUT knob's value popup: the model's input gain (twice the value) in decibels.
    static juce::String inputValueToText(double value)
    {
        const auto gain = 2.0f * static_cast<float>(value);
        // Worked example: value 0.25 gives gain 0.5, and 20 × log10(0.5) ≈ -6.02, shown as "-6.02
        // dB". A gain of zero or less, and anything below -100 dB, is held at -100 and shown as
        // -INF.
        const auto decibels = gain > 0.0f ? juce::jmax(20.0f * std::log10(gain), -100.0f) : -100.0f;

        juce::String text;

        if (decibels <= -100.0f)
            text << "-INF";
        else
            text << (decibels >= 0.0f ? "+" : "") << juce::String(decibels, 2);

        return text + " dB";
    }

    // The DRY/WET knob's value popup: both shares in percent.
    static juce::String dryWetValueToText(double value)
    {
        // The two shares always add up to 100; for example, 0.25 gives a wet share of 25 and a dry
        // share of 75.
        const auto wet = static_cast<float>(value) * 100.0f;
        return "Dry =" + juce::String(100.0f - wet) + "%, " + "Wet =" + juce::String(wet) + "%";
    }

    void paint(juce::Graphics& g) override
    {
        g.setColour(panelBlack);
        // Sets the colour's opacity to 0.7, so the artwork shows through the dark veil.
        g.setOpacity(0.7f);
        g.fillAll();
    }

    void resized() override
    {
        // Each group cuts from its own copy of the full area, so the three runs never take space
        // from one another; on a narrow strip they can overlap, since the left run needs 141
        // pixels and the right one 100.
        auto left = getLocalBounds().withTrimmedTop(1);
        auto right = left;
        auto middle = left;

        left.removeFromLeft(5);
        inputLabel->setBounds(left.removeFromLeft(38));
        inputKnob->setBounds(left.removeFromLeft(30));
        left.removeFromLeft(10);
        inputMeter->setBounds(left.removeFromLeft(58));

        wetLabel->setBounds(right.removeFromRight(30));
        right.removeFromRight(5);
        dryWetKnob->setBounds(right.removeFromRight(30));
        right.removeFromRight(5);
        dryLabel->setBounds(right.removeFromRight(30));

        // 210 is the oversampling group's width, 90 for the label plus 4 × 30 for the toggles, so
        // this centres the group; at a width of 500 it starts at 145.
        middle.removeFromLeft(juce::roundToInt((getWidth() - 210) * 0.5));
        oversamplingLabel->setBounds(middle.removeFromLeft(90));

        for (auto& toggle : oversamplingToggles)
            toggle->setBounds(middle.removeFromLeft(30));
    }

    Processor& processor;
    Editor& editor;
    std::unique_ptr<juce::Label> inputLabel;
    std::unique_ptr<Velnor::Knob> inputKnob;
    std::unique_ptr<Velnor::Meter> inputMeter;
    std::unique_ptr<juce::Label> oversamplingLabel;
    std::array<std::unique_ptr<Control::Toggle<Processor>>, 4> oversamplingToggles;
    std::unique_ptr<juce::Label> dryLabel;
    std::unique_ptr<Velnor::Knob> dryWetKnob;
    std::unique_ptr<juce::Label> wetLabel;

private:
    std::unique_ptr<Velnor::Knob> makeKnob(double doubleClickValue, float value,
                                           juce::String (*toText)(double))
    {
        auto knob = std::make_unique<Velnor::Knob>();
        knob->setDoubleClickReturnValue(true, doubleClickValue, juce::ModifierKeys::altModifier);
        knob->setValue(value, juce::dontSendNotification);
        // No parent yet, so the value popup opens on the desktop, above everything.
        knob->setPopupDisplayEnabled(true, true, getParentComponent(), 2000);
        // The slider calls this function for the text of its value popup.
        knob->textFromValueFunction = toText;
        addAndMakeVisible(*knob);
        return knob;
    }

    std::unique_ptr<juce::Label> makeLabel(const juce::String& name, const juce::String& text)
    {
        auto label = std::make_unique<juce::Label>(name);
        label->setFont(juce::Font(typefaceRegular));
        label->setText(text, juce::dontSendNotification);
        addAndMakeVisible(*label);
        return label;
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Distortion)
};
} // namespace Velnor::Trivane::Panel::Settings
