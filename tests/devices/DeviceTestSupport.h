#pragma once

// Finding the controls of the device-settings components the way a user does: by the texts
// on and beside them.

#include "AudioDeviceSelectorComponent.h"
#include "AudioDeviceSettingsPanel.h"
#include "TestAudioDevices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace tsbtest
{
template <typename Type>
std::vector<Type*> descendantsOfType(juce::Component& root)
{
    std::vector<Type*> found;
    for (auto* child : root.getChildren())
    {
        if (auto* typed = dynamic_cast<Type*>(child))
            found.push_back(typed);
        for (auto* deeper : descendantsOfType<Type>(*child))
            found.push_back(deeper);
    }
    return found;
}

// The control a label with this text is attached to, or none.
inline juce::Component* labelled(juce::Component& root, const juce::String& text)
{
    for (auto* label : descendantsOfType<juce::Label>(root))
        if (label->getText() == text && label->getAttachedComponent() != nullptr)
            return label->getAttachedComponent();
    return nullptr;
}

inline juce::Label* labelWithText(juce::Component& root, const juce::String& text)
{
    for (auto* label : descendantsOfType<juce::Label>(root))
        if (label->getText() == text)
            return label;
    return nullptr;
}

inline juce::TextButton* buttonWithText(juce::Component& root, const juce::String& text)
{
    for (auto* button : descendantsOfType<juce::TextButton>(root))
        if (button->getButtonText() == text)
            return button;
    return nullptr;
}

// A selector over the test devices, 500 wide, offering 0..maxInputs inputs and 0..maxOutputs
// outputs, MIDI inputs and output.
struct SelectorFixture
{
    explicit SelectorFixture(TestDeviceSpec spec = {}, bool hideAdvanced = false, int maxInputs = 2,
                             int maxOutputs = 4, bool stereoPairs = false)
        : manager(makeTestDeviceManager(spec)),
          selector(std::make_unique<Velnor::AudioDeviceSelectorComponent>(
              *manager, 0, maxInputs, 0, maxOutputs, true, true, stereoPairs, hideAdvanced))
    {
        selector->setSize(500, 700);
    }

    Velnor::AudioDeviceSettingsPanel* panel() const
    {
        const auto panels = descendantsOfType<Velnor::AudioDeviceSettingsPanel>(*selector);
        return panels.empty() ? nullptr : panels.front();
    }

    std::unique_ptr<TestDeviceManager> manager;
    std::unique_ptr<Velnor::AudioDeviceSelectorComponent> selector;
};
} // namespace tsbtest
