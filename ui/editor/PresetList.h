#pragma once

#include "Alert.h"
#include "ButtonNext.h"
#include "ButtonPrev.h"
#include "CurrentProgram.h"
#include "PresetFile.h"
#include "PresetFolder.h"
#include "PresetPaths.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor::List
{
// The preset list of the header: a combo box offering every preset file of the user's preset
// folder (one submenu per subfolder) with "previous" and "next" arrows over its right end.
// Choosing a preset loads it into the active channel of the current program; the box shows the
// channel's preset, marked with "*" while the sound differs from the file. The folder is read
// again on every press on the box, after every save and when the header is built.
template <typename Processor, typename Editor>
class Preset final : public juce::Component
{
public:
    // Rescans the folder before it opens its popup, so the popup always shows the disk.
    class ComboBox final : public juce::ComboBox
    {
    public:
        explicit ComboBox(Preset& owner) : juce::ComboBox(juce::String()), list(owner) {}
        ~ComboBox() override = default;

        void mouseDown(const juce::MouseEvent& e) override
        {
            list.refreshList();
            juce::ComboBox::mouseDown(e);
        }

    private:
        Preset& list;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ComboBox)
    };

    Preset(Processor& processorToUse, Editor& editorToUse) : processor(processorToUse), editor(editorToUse)
    {
        comboBox = std::make_unique<ComboBox>(*this);
        comboBox->setJustificationType(juce::Justification::centred);
        comboBox->setBufferedToImage(true);
        addAndMakeVisible(*comboBox);

        addNavigationButton(std::make_unique<Velnor::Button::Prev>(), -1);
        addNavigationButton(std::make_unique<Velnor::Button::Next>(), +1);

        comboBox->onChange = [this]
        {
            loadPreset(comboBox->getSelectedItemIndex());
            updateNavigationButtons(arrowPosition());
        };

        refreshList();
    }

    ~Preset() override = default;

    // Reads the preset folder again, rebuilds the box's menu and selects the channel's preset.
    void refreshList()
    {
        const auto folder = getPresetFolder(false);
        const auto pattern = "*." + processor.presetExtension;

        presetFiles.clearQuick();
        comboBox->clear(juce::dontSendNotification);

        int counter = 0;
        buildPresetMenu(*comboBox->getRootMenu(), folder, counter, pattern, presetFiles, true);
        selectCurrentPreset();
    }

    static juce::PopupMenu buildPresetMenu(juce::PopupMenu& menu, const juce::File& folder, int& counter,
                                           const juce::String& pattern, juce::Array<juce::File>& files,
                                           bool includeSubfolders)
    {
        return PresetFolder::buildPresetMenu(menu, folder, counter, pattern, files, includeSubfolders);
    }

    // Where a stored preset path stands in the list: a bare file name lies in the preset
    // folder. A preset that is not listed falls back to "Init"; -1 when that is missing too.
    int indexOfPreset(const juce::String& path) const
    {
        const auto index = presetFiles.indexOf(getPresetFile(path));

        if (index >= 0)
            return index;

        return presetFiles.indexOf(getInitPresetFile(processor.presetExtension, false));
    }

    // Shows the preset's name in the box, without selecting or loading anything, and sets the
    // arrows for the channel's preset: a switch of channel or program brings another preset
    // without a load.
    void showPreset(const juce::String& path)
    {
        const auto index = indexOfPreset(path);
        const auto text = juce::isPositiveAndBelow(index, presetFiles.size())
                              ? presetFiles.getReference(index).getFileNameWithoutExtension()
                              : juce::String();
        comboBox->setText(text, juce::dontSendNotification);
        updateNavigationButtons(arrowPosition());
    }

    // Marks the shown preset with "*" while the current values differ from its file.
    void checkModified()
    {
        const auto index = indexOfChannelPreset();

        if (!juce::isPositiveAndBelow(index, presetFiles.size()))
            return;

        const auto& file = presetFiles.getReference(index);

        if (!file.existsAsFile())
            return;

        const auto document = PresetFile::read(file);
        const auto name = file.getFileNameWithoutExtension();

        if (processor.isPresetModified(document.get()))
            showItemText(index, name + "*");
        else if (name != comboBox->getText())
            showItemText(index, name);
    }

    // Loads a listed preset into the active channel of the current program. A file that cannot
    // be read, or is not a preset of this product, changes nothing: the sound, the channel's
    // preset and the box stay as they were, and the user is told; the arrows go on from it.
    void loadPreset(int index)
    {
        processor.controlsNeedRefresh = true;
        processor.presetModifiedCheckPending = true;
        processor.updateHostDisplay();

        if (!juce::isPositiveAndBelow(index, presetFiles.size()))
            return;

        const auto file = presetFiles[index];
        const auto document = PresetFile::read(file);

        switch (processor.readPatchXml(document.get(), true))
        {
        case Processor::presetApplied:
            CurrentProgram::presetPath(processor) = file.getFullPathName();
            refused = {};
            return;

        case Processor::presetFromNewerVersion:
            CurrentProgram::presetPath(processor) = file.getFullPathName();
            refused = {};
            Velnor::Alert::showNewerPresetVersion(file.getFileName(), nullptr, {});
            return;

        case Processor::presetOfAnotherProduct:
            refuse(file, "is a preset of another product.");
            return;

        default:
            refuse(file, file.existsAsFile() ? "is damaged or is not a " + processor.getName() + " preset."
                                             : juce::String("cannot be found or cannot be read."));
            return;
        }
    }

    // Previous is off on the first preset, next on the last (and on an empty list).
    void updateNavigationButtons(int index)
    {
        const auto count = comboBox->getNumItems();
        navigationButtons[0]->setEnabled(index != 0);
        navigationButtons[1]->setEnabled(index == 0 || index != count - 1);
    }

    void resized() override
    {
        auto area = getLocalBounds().reduced(0, 3);
        comboBox->setBounds(area);

        auto arrows = area.withTrimmedRight(6).removeFromRight(24);
        navigationButtons[0]->setBounds(arrows.removeFromLeft(12));
        navigationButtons[1]->setBounds(arrows.removeFromLeft(12));
    }

    Processor& processor;
    Editor& editor;
    juce::OwnedArray<juce::Button> navigationButtons;
    juce::Array<juce::File> presetFiles;
    std::unique_ptr<ComboBox> comboBox;

private:
    void addNavigationButton(std::unique_ptr<juce::Button> button, int direction)
    {
        button->onClick = [this, direction] { step(direction); };
        addAndMakeVisible(*button);
        navigationButtons.add(button.release());
    }

    // Where the preset of the current program's active channel stands in the list.
    int indexOfChannelPreset() const { return indexOfPreset(CurrentProgram::presetPath(processor)); }

    // Where the preset that last failed to load stands in the list, while the channel still has
    // the preset that failure left in place; -1 otherwise.
    int indexOfRefused() const
    {
        if (refused.file == juce::File() || refused.channelPreset != CurrentProgram::presetPath(processor))
            return -1;
        return presetFiles.indexOf(refused.file);
    }

    // The arrows step from the channel's preset, or from a preset that just failed to load: from
    // the channel's preset every click would try the same file again, and the presets beyond it
    // could be reached only from the list. A step past either end selects nothing.
    void step(int direction)
    {
        comboBox->setSelectedItemIndex(arrowPosition() + direction, juce::sendNotificationAsync);
    }

    // The position the arrows step from and are enabled for. It is the channel's preset, not the
    // box's selection, which the box's text may leave empty: the item of a preset marked "*"
    // for one channel does not match its name shown for the other.
    int arrowPosition() const
    {
        const auto refusedIndex = indexOfRefused();
        return refusedIndex >= 0 ? refusedIndex : indexOfChannelPreset();
    }

    // Selects the channel's preset in the box (nothing when it is not listed), then sets the
    // arrows and the modified mark to match.
    void selectCurrentPreset()
    {
        comboBox->setSelectedItemIndex(indexOfChannelPreset(), juce::dontSendNotification);
        updateNavigationButtons(arrowPosition());
        checkModified();
    }

    void showItemText(int index, const juce::String& text)
    {
        comboBox->changeItemText(index + 1, text);
        comboBox->setText(text, juce::dontSendNotification);
    }

    void refuse(const juce::File& file, const juce::String& reason)
    {
        refused = {file, CurrentProgram::presetPath(processor)};
        selectCurrentPreset();
        Velnor::Alert::show(file.getFileName(), reason + "\nThe current sound is unchanged.", nullptr, {},
                            juce::MessageBoxIconType::WarningIcon);
    }

    // The preset that last failed to load, and the channel's preset it left in place.
    struct Refused
    {
        juce::File file;
        juce::String channelPreset;
    };
    Refused refused;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Preset)
};
} // namespace Velnor::List
