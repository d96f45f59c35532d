#pragma once

#include "ButtonCopy.h"
#include "CurrentProgram.h"
#include "SharedConstants.h"
#include "VelnorLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace Velnor
{
// The A/B page of the header: the channel buttons "A" and "B" (a radio pair whose clicks the
// header turns into channel switches) with the copy button between them, which copies the
// stored values of the channel that is on into the other one.
template <typename Processor>
class Page final : public juce::Component
{
public:
    // The channel buttons' text only: white while on, dim while off, grey under the mouse.
    class LookAndFeel final : public Velnor::LookAndFeel
    {
    public:
        LookAndFeel() = default;

        void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}

        void drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool) override
        {
            g.setFont(getTextButtonFont(button, button.getHeight()));

            if (button.isMouseOver())
                g.setColour(greyColour);
            else
                g.setColour(button.getToggleState() ? juce::Colours::white : greyColour.darker(0.5f));

            g.drawText(button.getButtonText(), 0, 0, button.getWidth(), button.getHeight(),
                       juce::Justification::centred, true);
        }

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LookAndFeel)
    };

    static constexpr int radioGroup = 99999;
    static constexpr int channelButtonWidth = 30;
    static constexpr int copyButtonWidth = 12;

    explicit Page(Processor& processorToUse)
    {
        channelNames.add("A");
        channelNames.add("B");

        copyButton = std::make_unique<Velnor::Button::Copy>();
        copyButton->setBufferedToImage(true);
        addAndMakeVisible(*copyButton);

        for (size_t i = 0; i < channelButtons.size(); ++i)
        {
            const auto& name = channelNames[static_cast<int>(i)];
            auto& button = channelButtons[i];
            // The name is the button's text too.
            button = std::make_unique<juce::TextButton>(name);
            button->setRadioGroupId(radioGroup, juce::sendNotification);
            button->setClickingTogglesState(true);
            button->setLookAndFeel(&pageLookAndFeel);
            addAndMakeVisible(*button);
        }

        copyButton->onClick = [this, &processorToUse]
        {
            if (channelButtons[0]->getToggleState())
                copyChannel(processorToUse, 0, 1);
            else if (channelButtons[1]->getToggleState())
                copyChannel(processorToUse, 1, 0);
        };

        channelButtons[CurrentProgram::activeChannel(processorToUse)]->setToggleState(true,
                                                                                      juce::sendNotification);
    }

    ~Page() override
    {
        for (auto& button : channelButtons)
            button->setLookAndFeel(nullptr);
    }

    // Copies the stored values of channel from of the current program over those of channel to.
    // Nothing else changes: no parameter, no flag, no preset path; the copy is heard once the
    // user switches to that channel.
    static void copyChannel(Processor& processor, int from, int to)
    {
        auto& values = CurrentProgram::record(processor).values;
        const auto source = static_cast<size_t>(juce::jlimit(0, 1, from));
        const auto target = static_cast<size_t>(juce::jlimit(0, 1, to));
        const auto count = juce::jmin(processor.parameterInfos.size(), values[source].size());

        for (size_t i = 0; i < count; ++i)
            values[target][i] = values[source][i].load();
    }

    void resized() override
    {
        auto area = getLocalBounds();
        channelButtons[0]->setBounds(area.removeFromLeft(channelButtonWidth));
        copyButton->setBounds(area.removeFromLeft(copyButtonWidth));
        channelButtons[1]->setBounds(area.removeFromLeft(channelButtonWidth));
    }

    std::array<std::unique_ptr<juce::TextButton>, 2> channelButtons;
    std::unique_ptr<Velnor::Button::Copy> copyButton;
    juce::StringArray channelNames;

private:
    LookAndFeel pageLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Page)
};
} // namespace Velnor
