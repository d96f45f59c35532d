#pragma once

#include "Alert.h"
#include "ButtonHamburger.h"
#include "CurrentProgram.h"
#include "MenuLookAndFeel.h"
#include "PatchXml.h"
#include "PresetFile.h"
#include "PresetPaths.h"
#include "ProductIdentity.h"
#include "SystemServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <map>
#include <memory>

namespace Velnor::Trivane::Menu
{
// The header's menu button and its popup: saving the channel's preset (over the file, after a
// question, or under a new name), the preset folder, the user manual, the maker's site, and the
// interface sizes with "Set current as default".
template <typename Processor, typename Editor>
class Preset final : public juce::Component
{
public:
    enum ItemId
    {
        savePresetItem = 1,
        savePresetAsItem = 2,
        presetFolderItem = 3,
        resizeSmallItem = 4,
        resizeMediumItem = 5,
        resizeLargeItem = 6,
        resizeXLargeItem = 7,
        setDefaultSizeItem = 8,
        userManualItem = 9,
        visitMakerItem = 10,
        interfaceSizeMenu = 13
    };

    Preset(Processor& processorToUse, Editor& editorToUse, int width, int height)
        : processor(processorToUse), editor(editorToUse), baseWidth(width), baseHeight(height)
    {
        itemTexts = {{savePresetItem, "Save Preset"},
                     {savePresetAsItem, "Save Preset As..."},
                     {presetFolderItem, "Go to Preset Folder..."},
                     {userManualItem, "User Manual"},
                     {visitMakerItem, "Visit Velnor"},
                     {interfaceSizeMenu, "User Interface Size"},
                     {resizeSmallItem, "Resize to Small"},
                     {resizeMediumItem, "Resize to Medium"},
                     {resizeLargeItem, "Resize to Large"},
                     {resizeXLargeItem, "Resize to X-Large"},
                     {setDefaultSizeItem, "Set current as default"}};

        menuButton = std::make_unique<Velnor::Button::Hamburger>();
        addAndMakeVisible(*menuButton);
        menuButton->onClick = [this] { showMenu(); };
    }

    ~Preset() override { menuLookAndFeel.takeOffDesktopWindows(); }

    void resized() override { menuButton->setBounds(getLocalBounds()); }

    // The popup as the button shows it: every item enabled and unticked.
    juce::PopupMenu buildMenu()
    {
        auto main = menuOf({savePresetItem, savePresetAsItem, separator, presetFolderItem, separator,
                            userManualItem, separator, visitMakerItem, separator});
        main.addSubMenu(itemTexts[interfaceSizeMenu],
                        menuOf({resizeSmallItem, resizeMediumItem, resizeLargeItem, resizeXLargeItem,
                                separator, setDefaultSizeItem}),
                        true);
        main.addSeparator();
        main.setLookAndFeel(&menuLookAndFeel);
        return main;
    }

    void showMenu()
    {
        buildMenu().showMenuAsync(juce::PopupMenu::Options().withTargetComponent(menuButton.get()),
                                  [safe = juce::Component::SafePointer<Preset>(this)](int id)
                                  {
                                      if (auto* menu = safe.getComponent())
                                          menu->handleMenuResult(id);
                                  });
    }

    void handleMenuResult(int id)
    {
        switch (id)
        {
        case savePresetItem:
            confirmAndSave();
            break;
        case savePresetAsItem:
            chooseAndSave();
            break;
        case presetFolderItem:
            SystemServices::get().openWithSystem(userPresetFolder());
            break;
        case resizeSmallItem:
        case resizeMediumItem:
        case resizeLargeItem:
        case resizeXLargeItem:
            resize(sizeFactor(id));
            break;
        case setDefaultSizeItem:
            rememberSizeAsDefault();
            break;
        case userManualItem:
            openUserManual();
            break;
        case visitMakerItem:
            SystemServices::get().openInBrowser(juce::URL(ProductIdentity::siteUrl));
            break;
        default:
            break;
        }
    }

    // Writes the current channel as a preset file and makes it the channel's preset. A bare
    // file name lies in the preset folder; missing folders on the way are made. A file that
    // cannot be written is reported and changes nothing: an existing file keeps its old content
    // and the channel its old preset.
    void savePreset(const juce::String& path)
    {
        const auto file = getPresetFile(path);
        juce::XmlElement document(PatchXml::rootTag);
        processor.writePatchXml(document, true);

        if (const auto written = PresetFile::write(document, file); written.failed())
        {
            Velnor::Alert::show(processor.getName(),
                                "The preset could not be saved: " + written.getErrorMessage(), this, {},
                                juce::MessageBoxIconType::WarningIcon);
            return;
        }

        CurrentProgram::presetPath(processor) = path;
        processor.presetModifiedCheckPending = true;
        editor.topPanel_->presetList->refreshList();
        editor.topPanel_->presetList->showPreset(path);
    }

    // The interface-size items as factors of the default size.
    static double sizeFactor(int id)
    {
        switch (id)
        {
        case resizeSmallItem:
            return 0.7071;
        case resizeLargeItem:
            return 1.4142;
        case resizeXLargeItem:
            return 2.0;
        default:
            return 1.0;
        }
    }

    Processor& processor;
    Editor& editor;
    int baseWidth;
    int baseHeight;
    Menu::LookAndFeel menuLookAndFeel;
    std::unique_ptr<Velnor::Button::Hamburger> menuButton;
    std::unique_ptr<juce::FileChooser> fileChooser;
    std::map<int, juce::String> itemTexts;

private:
    static constexpr int separator = 0;

    juce::PopupMenu menuOf(std::initializer_list<int> ids)
    {
        juce::PopupMenu menu;

        for (const auto id : ids)
        {
            if (id == separator)
                menu.addSeparator();
            else
                menu.addItem(id, itemTexts[id]);
        }

        return menu;
    }

    // The preset folder, made when missing so that the save dialog and the file manager open
    // there.
    static juce::File userPresetFolder()
    {
        const auto folder = getPresetFolder(false);

        if (!folder.isDirectory())
            folder.createDirectory();

        return folder;
    }

    // "Save Preset" writes over the channel's preset after a question that names only the
    // preset, so it does so only for a file in the preset folder or one of its existing
    // sub-folders: the places the list offers presets from. Any other path (a session can hold
    // whatever path a crafted or damaged file gives it, "../../.bashrc" as well as an absolute
    // one) goes to the save dialog instead, which shows where the file goes and creates no
    // folder on the way; so does a channel with no preset of its own.
    void confirmAndSave()
    {
        const auto& path = CurrentProgram::presetPath(processor);

        if (!mayOverwriteUnseen(path))
        {
            chooseAndSave(suggestionFor(path));
            return;
        }

        Velnor::Alert::confirmPresetOverwrite(getPresetFile(path).getFileNameWithoutExtension(), this,
                                              [safe = juce::Component::SafePointer<Preset>(this)](int result)
                                              {
                                                  if (auto* menu = safe.getComponent();
                                                      menu != nullptr && result == 0)
                                                      menu->saveOverChannelPreset();
                                              });
    }

    // After the question: the channel's preset as it is now (a host may have changed it
    // meanwhile), under the same rule.
    void saveOverChannelPreset()
    {
        const auto path = CurrentProgram::presetPath(processor);

        if (mayOverwriteUnseen(path))
            savePreset(path);
        else
            chooseAndSave(suggestionFor(path));
    }

    static bool mayOverwriteUnseen(const juce::String& path)
    {
        const auto folder = getPresetFolder(false);
        const auto file = getPresetFile(path);
        const auto parent = file.getParentDirectory();
        return path.isNotEmpty() && file.isAChildOf(folder) && (parent == folder || parent.isDirectory());
    }

    // Where the save dialog starts for a channel's preset: on the preset itself when it is one
    // in a folder that exists, so that saving it again takes one more click; otherwise in the
    // preset folder.
    juce::File suggestionFor(const juce::String& path) const
    {
        if (path.isEmpty())
            return {};

        const auto file = getPresetFile(path);
        return file.hasFileExtension(processor.presetExtension) && file.getParentDirectory().isDirectory()
                   ? file
                   : juce::File();
    }

    // The dialog lists the folder's presets and asks before the user picks an existing file.
    void chooseAndSave(const juce::File& suggestion = {})
    {
        SystemServices::get().chooseFileToSave(
            fileChooser, "Save", suggestion != juce::File() ? suggestion : userPresetFolder(),
            "*." + processor.presetExtension,
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                juce::FileBrowserComponent::warnAboutOverwriting,
            [safe = juce::Component::SafePointer<Preset>(this)](const juce::File& chosen)
            {
                if (auto* menu = safe.getComponent(); menu != nullptr && chosen.getFileName().isNotEmpty())
                    menu->saveChosen(chosen);
            });
    }

    // The dialog asked about the name as the user gave it; when only the added extension makes
    // it the name of an existing preset, the question is asked here.
    void saveChosen(const juce::File& chosen)
    {
        const auto file = withPresetExtension(chosen);

        if (file == chosen || !file.exists())
        {
            savePreset(file.getFullPathName());
            return;
        }

        Velnor::Alert::confirmPresetOverwrite(
            file.getFileNameWithoutExtension(), this,
            [safe = juce::Component::SafePointer<Preset>(this), file](int result)
            {
                if (auto* menu = safe.getComponent(); menu != nullptr && result == 0)
                    menu->savePreset(file.getFullPathName());
            });
    }

    // The save dialog's filter does not add the extension by itself on every desktop, and the
    // list only shows files whose extension matches exactly where names are case-sensitive; a
    // preset saved without it would never show up.
    juce::File withPresetExtension(const juce::File& file) const
    {
        const auto& extension = processor.presetExtension;

        if (file.getFileExtension() == "." + extension)
            return file;

        if (file.hasFileExtension(extension))
            return file.withFileExtension(extension);

        return file.getSiblingFile(file.getFileName() + "." + extension);
    }

    void resize(double factor)
    {
        editor.setSize(juce::roundToInt(baseWidth * factor), juce::roundToInt(baseHeight * factor));
    }

    void rememberSizeAsDefault()
    {
        if (const auto* window = getTopLevelComponent())
        {
            editor.baseWidth_ = window->getWidth();
            editor.baseHeight_ = window->getHeight();
            editor.writeSettingsFile();
        }
    }

    void openUserManual()
    {
        const auto manual = SystemServices::get().userManualsFolder().getChildFile(
            ProductIdentity::productName + ProductIdentity::manualSuffix);

        if (manual.existsAsFile())
            SystemServices::get().openWithSystem(manual);
        else
            Velnor::Alert::showUserManualNotFound(nullptr);
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Preset)
};
} // namespace Velnor::Trivane::Menu
