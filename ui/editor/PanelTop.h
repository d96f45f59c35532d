#pragma once

#include "AboutLaunch.h"
#include "ButtonGear.h"
#include "ButtonLogo.h"
#include "CurrentProgram.h"
#include "EditorLayout.h"
#include "MenuPreset.h"
#include "Page.h"
#include "PresetList.h"
#include "SharedConstants.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor::Trivane::Panel
{
// The header strip along the top of the editor: from left to right the logo (opens the About
// box), the menu button, the preset list, the A/B page and the settings button. It performs the
// switch between the two channels of the current program.
template <typename Processor, typename Editor>
class Top final : public juce::Component
{
public:
    // What the editor decides about the header when it builds it.
    struct Options
    {
        bool showSettingsButton = true;
        bool showExtraCredit = false;
        // The editor's default size; the menu's interface sizes are factors of it.
        int width = EditorLayout::defaultWidth;
        int height = EditorLayout::defaultHeight;
    };

    Top(Processor& processorToUse, Editor& editorToUse, const Options& options)
        : processor(processorToUse), editor(editorToUse), showSettingsButton(options.showSettingsButton),
          showExtraCredit(options.showExtraCredit), width(options.width), height(options.height)
    {
        setComponentID(topKey);

        logoButton = std::make_unique<Velnor::Button::Logo>();
        logoButton->onClick = [this] { About::launch(editor, showExtraCredit); };
        addAndMakeVisible(*logoButton);

        menu = std::make_unique<Menu::Preset<Processor, Editor>>(processor, editor, width, height);
        addAndMakeVisible(*menu);

        presetList = std::make_unique<List::Preset<Processor, Editor>>(processor, editor);
        addAndMakeVisible(*presetList);

        page = std::make_unique<Velnor::Page<Processor>>(processor);
        addAndMakeVisible(*page);

        for (int channel = 0; channel < 2; ++channel)
        {
            auto& button = *page->channelButtons[static_cast<size_t>(channel)];
            // In a radio pair the button that a click turns off reports a click too; only the
            // button that is on switches, so one click switches once.
            button.onClick = [this, &button, channel]
            {
                if (button.getToggleState())
                    switchChannel(channel, true);
            };
        }

        settingsButton = std::make_unique<Velnor::Button::Gear>();

        if (showSettingsButton)
            addAndMakeVisible(*settingsButton);
        else
            addChildComponent(*settingsButton);
    }

    ~Top() override = default;

    void paint(juce::Graphics& g) override { g.fillAll(panelBlack); }

    void resized() override
    {
        const auto bounds = getLocalBounds();
        auto area = bounds;

        logoButton->setBounds(area.removeFromLeft(30));
        area.removeFromLeft(70);
        menu->setBounds(area.removeFromLeft(30).reduced(4));
        settingsButton->setBounds(bounds.withTrimmedLeft(bounds.getWidth() - 30));
        page->setBounds(bounds.withTrimmedLeft(bounds.getWidth() - 127));
        presetList->setBounds(area.withWidth(juce::jmin(area.getWidth(), page->getX() - menu->getRight())));
    }

    // Makes channel (0 = A, 1 = B) of the current program the live one when apply is set (every
    // parameter takes the channel's stored value, the sound fades over to it, and the host is
    // told), then shows the channel's preset and the copy direction.
    void switchChannel(int channel, bool apply)
    {
        const auto which = juce::jlimit(0, 1, channel);

        if (apply)
            processor.selectChannel(which);

        presetList->showPreset(CurrentProgram::record(processor).presetPath[static_cast<size_t>(which)]);
        page->copyButton->setToggleState(which != 0, juce::dontSendNotification);
    }

    Processor& processor;
    Editor& editor;
    bool showSettingsButton;
    bool showExtraCredit;
    int width;
    int height;
    std::unique_ptr<Velnor::Button::Logo> logoButton;
    std::unique_ptr<Menu::Preset<Processor, Editor>> menu;
    std::unique_ptr<List::Preset<Processor, Editor>> presetList;
    std::unique_ptr<Velnor::Page<Processor>> page;
    std::unique_ptr<Velnor::Button::Gear> settingsButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Top)
};
} // namespace Velnor::Trivane::Panel
