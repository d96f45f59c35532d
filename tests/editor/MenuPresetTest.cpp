#include "PanelTestSupport.h"

#include "MouseActions.h"
#include "PatchXml.h"
#include "PresetFile.h"
#include "ProductIdentity.h"
#include "WithoutFileRights.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using namespace paneltest;

class MenuPresetTest : public PanelTest
{
protected:
    using Menu = Velnor::Trivane::Menu::Preset<Processor, StandInEditor>;

    // The temporary folder is removed as each test's fixture is destroyed; tests that need it
    // create it themselves.
    ~MenuPresetTest() override { elsewhere.deleteRecursively(); }

    // A folder outside the preset folder, in the system's temporary folder.
    const juce::File elsewhere = juce::File::createTempFile("elsewhere");

    Menu& menu() { return *top().menu; }

    // Every value of the current channel as a freshly made processor reads it back from a file.
    std::vector<float> valuesReadBackFrom(const juce::File& file)
    {
        // A fresh processor, so every value read comes from the file alone and not from the
        // processor under test. If nothing is read the expectation fails, but the defaults are
        // still returned for comparison.
        auto other = makeProcessor();
        const auto document = Velnor::PresetFile::read(file);
        EXPECT_NE(other->readPatchXml(document.get(), true), Processor::readNothing)
            << file.getFullPathName();
        std::vector<float> values;
        // One value per parameter index from 0 to numParameters - 1, in the same order as
        // currentValues, so the two compare element by element.
        for (int i = 0; i < Processor::numParameters; ++i)
            values.push_back(other->getParameterValue(i));
        return values;
    }

    std::vector<float> currentValues()
    {
        std::vector<float> values;
        for (int i = 0; i < Processor::numParameters; ++i)
            values.push_back(processor->getParameterValue(i));
        return values;
    }

    void setSound()
    {
        // The tone of 0.123 is the value later tests look for in a written file.
        processor->toneParam->setValueNotifyingHost(0.123f);
        processor->sustainParam->setValueNotifyingHost(0.9f);
        *processor->typeParam = 7;
        *processor->oversamplingParam = 2;
        *processor->onBypassParam = false;
    }

    // Puts a state into the processor as a host restores a session, with channel A of program 0
    // given the preset path (none at all when path is null).
    void restoreSessionWithPath(const char* path)
    {
        juce::MemoryBlock state;
        processor->getStateInformation(state);
        // The processor's own state is taken, one attribute is edited and the whole is written
        // back, so everything else in the session stays as it was.
        auto document = Processor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
        ASSERT_NE(document, nullptr);
        // The first child of Properties and its first child are taken as program 0 and its channel
        // A.
        auto* channel = document->getChildByName("Properties")->getChildElement(0)->getChildElement(0);
        ASSERT_NE(channel, nullptr);
        if (path != nullptr)
            channel->setAttribute("presetPath", path);
        else
            channel->removeAttribute("presetPath");
        // Written back in the same binary form that getXmlFromBinary read.
        Processor::copyXmlToBinary(*document, state);
        processor->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    }

    // The desktop's own save dialog while it is open.
    static juce::FileChooserDialogBox* saveDialog()
    {
        auto& desktop = juce::Desktop::getInstance();
        // Searches from the last desktop component down, so the newest visible dialog is found
        // first. Null once the dialog is closed or hidden, which the tests poll for.
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* dialog = dynamic_cast<juce::FileChooserDialogBox*>(desktop.getComponent(i)))
                if (dialog->isVisible())
                    return dialog;
        return nullptr;
    }

    template <typename Type>
    static Type* childOf(juce::Component& root, const std::function<bool(Type&)>& wanted = {})
    {
        // Depth-first: a child is tested before its own children, and the first match in that
        // order is returned. An empty predicate accepts any component of Type.
        for (auto* child : root.getChildren())
        {
            if (auto* typed = dynamic_cast<Type*>(child); typed != nullptr && (!wanted || wanted(*typed)))
                return typed;
            if (auto* found = childOf<Type>(*child, wanted))
                return found;
        }
        return nullptr;
    }

    // The dialog's own click on one of its buttons (the end-to-end test clicks it with the mouse).
    static void press(juce::Component& root, const juce::String& buttonText)
    {
        // Matched on the exact button text. A missing button fails the calling test.
        auto* button = childOf<juce::Button>(root, [&buttonText](juce::Button& b)
                                             { return b.getButtonText() == buttonText; });
        ASSERT_NE(button, nullptr) << buttonText.toStdString();
        button->triggerClick();
    }

    static juce::StringArray namesShownIn(juce::FileChooserDialogBox& dialog)
    {
        juce::StringArray names;
        // Empty when no file list has been built yet. The directory contents list fills in the
        // background, so callers poll until an expected name appears.
        if (auto* list = childOf<juce::FileListComponent>(dialog))
            for (int i = 0; i < list->directoryContentsList.getNumFiles(); ++i)
                names.add(list->directoryContentsList.getFile(i).getFileName());
        return names;
    }

    static juce::StringArray outline(const juce::PopupMenu& menu, const juce::String& indent = {})
    {
        juce::StringArray lines;
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        {
            const auto& item = it.getItem();
            // For example a normal item reads "3 Go to Preset Folder...", a separator reads "---",
            // and a disabled, ticked item would read "5 Resize to Medium (disabled) (ticked)". The
            // items of a submenu follow their parent's line, indented two more spaces.
            auto line = indent + (item.isSeparator ? juce::String("---")
                                                   : juce::String(item.itemID) + " " + item.text);
            if (!item.isSeparator && (!item.isEnabled || item.isTicked))
                line << (item.isEnabled ? "" : " (disabled)") << (item.isTicked ? " (ticked)" : "");
            lines.add(line);
            if (item.subMenu != nullptr)
                lines.addArray(outline(*item.subMenu, indent + "  "));
        }
        return lines;
    }
};

TEST_F(MenuPresetTest, MenuHoldsEveryItemInOrder)
{
    const auto popup = menu().buildMenu();

    // The submenu's parent item carries ID 0, and the whole list ends with a separator.
    EXPECT_EQ(
        outline(popup),
        juce::StringArray({"1 Save Preset", "2 Save Preset As...", "---", "3 Go to Preset Folder...", "---",
                           "9 User Manual", "---", "10 Visit Velnor", "---", "0 User Interface Size",
                           "  4 Resize to Small", "  5 Resize to Medium", "  6 Resize to Large",
                           "  7 Resize to X-Large", "  ---", "  8 Set current as default", "---"}));
}

TEST_F(MenuPresetTest, SizeItemsResizeTheEditorFromTheDefaultSize)
{
    // Each case gives the editor size one item must produce. uiScale is the width over 530, the
    // medium width; for Large that is 750 / 530, about 1.415. The cases come in mixed order, so
    // each resize starts from a different size.
    const struct
    {
        int id;
        int width;
        int height;
    } cases[] = {{Menu::resizeLargeItem, 750, 919},
                 {Menu::resizeSmallItem, 375, 460},
                 {Menu::resizeXLargeItem, 1060, 1300},
                 {Menu::resizeMediumItem, 530, 650}};

    for (const auto& c : cases)
    {
        menu().handleMenuResult(c.id);
        EXPECT_EQ(editor().getWidth(), c.width) << c.id;
        EXPECT_EQ(editor().getHeight(), c.height) << c.id;
        EXPECT_FLOAT_EQ(processor->uiScale, static_cast<float>(c.width) / 530.0f) << c.id;
    }

    // Resizing alone writes no settings file; only "Set current as default" does.
    EXPECT_EQ(editor().settingsFileWrites, 0);
}

TEST_F(MenuPresetTest, SetCurrentAsDefaultRemembersTheWindowSize)
{
    // Small first, so the default then stored is 375 by 460 and not the starting size.
    menu().handleMenuResult(Menu::resizeSmallItem);
    menu().handleMenuResult(Menu::setDefaultSizeItem);

    EXPECT_EQ(editor().baseWidth_, 375);
    EXPECT_EQ(editor().baseHeight_, 460);
    EXPECT_EQ(editor().settingsFileWrites, 1);
}

TEST_F(MenuPresetTest, FolderSiteAndManualItemsGoToTheDesktop)
{
    // The folder is removed first, so the item must create it before handing it to the desktop.
    presetFolder().deleteRecursively();
    menu().handleMenuResult(Menu::presetFolderItem);
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0], presetFolder());
    EXPECT_TRUE(presetFolder().isDirectory());

    menu().handleMenuResult(Menu::visitMakerItem);
    ASSERT_EQ(services.browsed.size(), 1u);
    EXPECT_EQ(services.browsed[0].toString(false), ProductIdentity::siteUrl);

    const auto manual = services.manualsFolder.getChildFile("TrivaneSkyBiscuit Manual.pdf");
    writeText(manual, "%PDF-1.4");
    menu().handleMenuResult(Menu::userManualItem);
    ASSERT_EQ(services.opened.size(), 2u);
    EXPECT_EQ(services.opened[1], manual);
    manual.deleteFile();

    // IDs with no action: 0 (menu dismissed), the submenu's own ID, the unused IDs 11, 12 and 99,
    // and -1. None of them may open, browse or raise an alert.
    for (const int id : {0, static_cast<int>(Menu::interfaceSizeMenu), 11, 12, 99, -1})
        menu().handleMenuResult(id);
    EXPECT_EQ(services.opened.size(), 2u);
    EXPECT_EQ(services.browsed.size(), 1u);
    EXPECT_EQ(foremostAlert(), nullptr);
}

TEST_F(MenuPresetTest, MissingManualIsReported)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    // With the manuals folder gone, the manual cannot be found, so nothing is opened and an alert
    // is shown instead.
    services.manualsFolder.deleteRecursively();
    menu().handleMenuResult(Menu::userManualItem);

    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getDescription(), "Trivane Sky Biscuit. User Manual not found");
    EXPECT_TRUE(services.opened.empty());
    EXPECT_TRUE(answerAlert("OK"));
}

TEST_F(MenuPresetTest, SavePresetAsksFirstAndNoSavesNothing)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the question";

    // The target is the initial bare preset path inside the preset folder. The flag is cleared, so
    // the test can see whether a save sets it again.
    const auto target = presetFolder().getChildFile("V1 TRI REF Earth Movement.vtsbp");
    writeText(target, "the old file");
    setSound();
    processor->presetModifiedCheckPending = false;

    menu().handleMenuResult(Menu::savePresetItem);
    auto* question = waitForAlert();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getName(), "V1 TRI REF Earth Movement is already exist.");
    EXPECT_TRUE(answerAlert("NO"));
    // Runs the handling the answer posted, so the checks see its full effect.
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(target.loadFileAsString(), "the old file");
    EXPECT_EQ(presetPath(0), "V1 TRI REF Earth Movement.vtsbp");
    EXPECT_FALSE(processor->presetModifiedCheckPending);
}

TEST_F(MenuPresetTest, SavePresetWithYesWritesWhatTheProcessorReadsBack)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the question";

    setSound();
    menu().handleMenuResult(Menu::savePresetItem);
    EXPECT_TRUE(answerAlert("YES"));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    // The initial preset path is a bare name: the file goes into the preset folder.
    const auto target = presetFolder().getChildFile("V1 TRI REF Earth Movement.vtsbp");
    ASSERT_TRUE(target.existsAsFile());
    const auto expected = currentValues();
    const auto readBack = valuesReadBackFrom(target);
    ASSERT_EQ(readBack.size(), expected.size());
    // The tolerance allows for rounding of the values as they are written to the file.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(readBack[i], expected[i], 1e-5f) << "parameter " << i;

    EXPECT_EQ(presetPath(0), "V1 TRI REF Earth Movement.vtsbp");
    // A finished save sets the pending check, shows the name without its extension in the combo
    // box, and lists the one file.
    EXPECT_TRUE(processor->presetModifiedCheckPending);
    EXPECT_EQ(top().presetList->comboBox->getText(), "V1 TRI REF Earth Movement");
    EXPECT_EQ(top().presetList->presetFiles.size(), 1);
}

TEST_F(MenuPresetTest, SaveAsWritesTheChosenFileAndListsIt)
{
    setSound();
    // Channel B becomes current, so Save As names channel B's preset, and channel A keeps the
    // initial path.
    processor->selectChannel(1);
    processor->toneParam->setValueNotifyingHost(0.77f);
    services.answer = presetFolder().getChildFile("Mine/New One");

    menu().handleMenuResult(Menu::savePresetAsItem);
    // The chooser's result arrives through the message loop, so the test waits for channel B's
    // path to change.
    ASSERT_TRUE(tsbtest::messageLoopUntil("the chosen file to become channel B's preset", [this]
                                          { return presetPath(1) != "V1 TRI REF Earth Movement.vtsbp"; }));

    const auto written = presetFolder().getChildFile("Mine/New One.vtsbp");
    EXPECT_EQ(services.chooserTitle, "Save");
    EXPECT_EQ(services.chooserStart, presetFolder());
    EXPECT_EQ(services.chooserPattern, "*.vtsbp");
    EXPECT_NE(menu().fileChooser, nullptr);

    ASSERT_TRUE(written.existsAsFile());
    EXPECT_NEAR(valuesReadBackFrom(written)[Index::tone], 0.77f, 1e-5f);
    EXPECT_EQ(presetPath(1), written.getFullPathName());
    EXPECT_EQ(presetPath(0), "V1 TRI REF Earth Movement.vtsbp");

    auto& list = *top().presetList;
    EXPECT_EQ(list.presetFiles, juce::Array<juce::File>({written}));
    EXPECT_EQ(list.comboBox->getText(), "New One");
    // In the list's combo box a sub-folder appears as an item with a submenu; here "Mine" is the
    // first item.
    juce::PopupMenu::MenuItemIterator items(*list.comboBox->getRootMenu());
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.getItem().text, "Mine");
    ASSERT_NE(items.getItem().subMenu, nullptr);
}

// The desktop's own dialog (the framework's, with no external dialog program on the path),
// worked as a person works it: it shows the folder's presets, and saving as an existing one asks
// first, whether the dialog asks about the name as typed or the pedal about the name its
// extension makes.
TEST_F(MenuPresetTest, SaveAsShowsThePresetsAndAsksBeforeOverwritingOne)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the dialog";

    // Two presets let the test wait for the slower-listed name and then check the other. Lead's
    // bytes are kept so each pass can restore them.
    const auto lead = writePresetFile(presetFolder().getChildFile("Lead.vtsbp"), {{"tone", "0.20000"}});
    writePresetFile(presetFolder().getChildFile("Rhythm.vtsbp"), {{"tone", "0.30000"}});
    juce::MemoryBlock original;
    ASSERT_TRUE(lead.loadFileAsData(original));
    setSound();
    services.desktopChooser = true;

    // Each case runs twice, kept and overwritten, which makes four passes. "typed" is what goes
    // into the dialog's file name box, and the last three fields are the expected question's name
    // and its two answer buttons.
    const struct
    {
        const char* typed;
        const char* question;
        const char* no;
        const char* yes;
    } cases[] = {{"Lead.vtsbp", "File already exists", "Cancel", "Overwrite"},
                 {"Lead", "Lead is already exist.", "NO", "YES"}};

    for (const auto& c : cases)
        for (const bool overwrite : {false, true})
        {
            SCOPED_TRACE(juce::String(c.typed) + (overwrite ? ", overwritten" : ", kept"));
            ASSERT_TRUE(lead.replaceWithData(original.getData(), original.getSize()));
            // Reset each pass, so a kept pass can check that the path did not change.
            presetPath(0) = "V1 TRI REF Earth Movement.vtsbp";

            menu().handleMenuResult(Menu::savePresetAsItem);
            ASSERT_TRUE(
                tsbtest::messageLoopUntil("the save dialog to open", [] { return saveDialog() != nullptr; }))
                << "no save dialog";
            auto& dialog = *saveDialog();
            ASSERT_TRUE(tsbtest::messageLoopUntil("the dialog to list the presets", [&dialog]
                                                  { return namesShownIn(dialog).contains("Rhythm.vtsbp"); }))
                << "the dialog shows " << namesShownIn(dialog).joinIntoString(", ");
            EXPECT_TRUE(namesShownIn(dialog).contains("Lead.vtsbp"));
            tsbtest::saveArtefact(dialog.createComponentSnapshot(dialog.getLocalBounds()),
                                  "editor-save-as-dialog");

            auto* browser = childOf<juce::FileBrowserComponent>(dialog);
            ASSERT_NE(browser, nullptr);
            // Puts the name into the dialog's file name box as a person would type it.
            browser->setFileName(c.typed);
            press(dialog, "Save");
            ASSERT_TRUE(tsbtest::messageLoopUntil("the overwrite question",
                                                  [] { return foremostAlert() != nullptr; }))
                << "saved over an existing preset without asking";
            EXPECT_EQ(foremostAlert()->getName(), c.question);
            ASSERT_TRUE(answerAlert(overwrite ? c.yes : c.no));

            if (!overwrite)
            {
                // If the dialog is still open after the refusal it is cancelled, so the next pass
                // waits for a fresh one.
                if (auto* stillOpen = saveDialog())
                    press(*stillOpen, "Cancel");
                ASSERT_TRUE(tsbtest::messageLoopUntil("the save dialog to close",
                                                      [] { return saveDialog() == nullptr; }));
                ASSERT_TRUE(tsbtest::deliverPostedMessages());
                juce::MemoryBlock now;
                ASSERT_TRUE(lead.loadFileAsData(now));
                EXPECT_TRUE(now == original) << "the preset changed";
                EXPECT_EQ(presetPath(0), "V1 TRI REF Earth Movement.vtsbp");
                continue;
            }

            // Only an overwrite names Lead by its full path and writes the tone set by setSound
            // into it.
            EXPECT_TRUE(tsbtest::messageLoopUntil("the channel to name the preset",
                                                  [&] { return presetPath(0) == lead.getFullPathName(); }));
            EXPECT_NEAR(valuesReadBackFrom(lead)[Index::tone], 0.123f, 1e-5f);
        }
}

// A session's channel may hold any path. "Save Preset" writes over a preset in the preset folder
// or one of its existing sub-folders after its question; any other path goes to the save dialog,
// which shows where the file would go, and no folder is made for it.
TEST_F(MenuPresetTest, SavePresetOverwritesUnseenOnlyInsideThePresetFolder)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the question";

    const auto& outside = elsewhere;
    // A folder outside the preset folder, and an existing sub-folder inside it. "escaping" begins
    // with the preset folder's path but climbs out of it with "..".
    ASSERT_TRUE(outside.createDirectory());
    ASSERT_TRUE(presetFolder().getChildFile("Leads").createDirectory());
    const auto escaping = presetFolder().getFullPathName() + "/../../../escaped.vtsbp";

    // Only paths inside the preset folder, in a folder that exists, get the question. Every other
    // path opens the dialog instead. The dialog starts on the file itself when it is a .vtsbp file
    // in an existing folder, and on the preset folder otherwise, as for a missing folder or
    // another extension.
    const struct
    {
        juce::String path;
        bool asked;
        juce::File dialogStart;
    } cases[] = {
        {"Leads/Mine.vtsbp", true, {}},
        {presetFolder().getChildFile("Leads/Mine.vtsbp").getFullPathName(), true, {}},
        {"../../.bashrc", false, presetFolder()},
        {escaping, false, juce::File(escaping)},
        {outside.getChildFile("victim.txt").getFullPathName(), false, presetFolder()},
        {outside.getChildFile("Theirs.vtsbp").getFullPathName(), false, outside.getChildFile("Theirs.vtsbp")},
        {"Missing/Deeper/New.vtsbp", false, presetFolder()},
        {outside.getChildFile("Missing/New.vtsbp").getFullPathName(), false, presetFolder()},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // A file to lose where the test owns the folder; elsewhere none may appear.
        const auto target = getPresetFile(c.path);
        const bool folderThere = target.getParentDirectory().isDirectory();
        // "precious" is written only where the folder exists and lies inside the preset folder or
        // the test's own folder. Nothing is ever made at a path such as the home folder's .bashrc.
        const bool placed = folderThere && (target.isAChildOf(presetFolder()) || target.isAChildOf(outside));
        if (placed)
            writeText(target, "precious");
        restoreSessionWithPath(c.path.toRawUTF8());
        ASSERT_EQ(presetPath(0), c.path);
        // The count is taken before each case, so exactly one more dialog, or none, can be
        // checked.
        const auto dialogsBefore = services.choosersOpened;
        services.answer = juce::File();

        menu().handleMenuResult(Menu::savePresetItem);

        if (c.asked)
        {
            ASSERT_TRUE(tsbtest::messageLoopUntil("the overwrite question",
                                                  [] { return foremostAlert() != nullptr; }));
            EXPECT_EQ(foremostAlert()->getName(),
                      target.getFileNameWithoutExtension() + " is already exist.");
            EXPECT_TRUE(answerAlert("NO"));
            EXPECT_EQ(services.choosersOpened, dialogsBefore);
        }
        else
        {
            ASSERT_TRUE(tsbtest::messageLoopUntil("the save dialog to open", [&]
                                                  { return services.choosersOpened == dialogsBefore + 1; }))
                << "the save dialog did not open";
            ASSERT_TRUE(tsbtest::deliverPostedMessages());
            // After the dialog opens, no question naming the preset may follow it.
            EXPECT_EQ(foremostAlert(), nullptr) << "asked a question that names only the preset";
            EXPECT_EQ(services.chooserStart, c.dialogStart);
        }

        EXPECT_EQ(presetPath(0), c.path);
        if (placed)
            EXPECT_EQ(target.loadFileAsString(), "precious");
        else
            EXPECT_FALSE(target.exists());
        // A missing folder such as Missing/Deeper must still be missing afterwards.
        EXPECT_EQ(target.getParentDirectory().isDirectory(), folderThere) << "a folder was made";
    }
}

// The question is asynchronous: a host may restore a session while it is open, and the channel's
// preset may then lie anywhere. "YES" saves over the channel's preset as it is then, under the
// same rule: one outside the preset folder goes to the save dialog, and nothing is written there.
TEST_F(MenuPresetTest, SavePresetChecksTheChannelsPresetAgainAfterTheQuestion)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the question";

    // One preset outside the preset folder and one inside it. The session first names the inside
    // one; while the question is open it is restored to name the outside one.
    const auto theirs = elsewhere.getChildFile("Theirs.vtsbp");
    writeText(theirs, "precious");
    writeText(presetFolder().getChildFile("Mine.vtsbp"), "mine");
    restoreSessionWithPath("Mine.vtsbp");
    setSound();
    // The dialog that "YES" leads to is cancelled, so nothing at all may be written.
    services.answer = juce::File();

    menu().handleMenuResult(Menu::savePresetItem);
    auto* question = waitForAlert();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getName(), "Mine is already exist.");
    restoreSessionWithPath(theirs.getFullPathName().toRawUTF8());
    EXPECT_TRUE(answerAlert("YES"));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(theirs.loadFileAsString(), "precious") << "written outside the preset folder unseen";
    // The file the question named is also untouched, because the save follows the channel's path
    // as it is when the answer comes.
    EXPECT_EQ(presetFolder().getChildFile("Mine.vtsbp").loadFileAsString(), "mine");
    EXPECT_EQ(presetPath(0), theirs.getFullPathName());
    EXPECT_TRUE(tsbtest::messageLoopUntil("the save dialog to open",
                                          [this] { return services.choosersOpened == 1; }));
    EXPECT_EQ(services.chooserStart, theirs);
}

// A preset the user saved outside the preset folder is saved again through the dialog, which
// starts on it.
TEST_F(MenuPresetTest, APresetSavedOutsideTheFolderSavesAgainThroughTheDialog)
{
    const auto gig = elsewhere.getChildFile("Gig.vtsbp");
    // The first Save As picks a file outside the preset folder. The answer stays set, so the
    // second dialog picks it again.
    ASSERT_TRUE(gig.getParentDirectory().createDirectory());
    services.answer = gig;
    menu().handleMenuResult(Menu::savePresetAsItem);
    ASSERT_TRUE(tsbtest::messageLoopUntil("the channel to name the saved preset",
                                          [&] { return presetPath(0) == gig.getFullPathName(); }));

    setSound();
    menu().handleMenuResult(Menu::savePresetItem);
    // Two dialogs in all: the first from Save As, the second from Save Preset.
    ASSERT_TRUE(tsbtest::messageLoopUntil("the save dialog to open a second time",
                                          [this] { return services.choosersOpened == 2; }));
    EXPECT_EQ(services.chooserStart, gig);
    // The write follows the dialog through the message loop, so the file is polled until it holds
    // the new tone.
    EXPECT_TRUE(tsbtest::messageLoopUntil(
        "the preset file to hold the new tone",
        [&] { return std::abs(valuesReadBackFrom(gig)[Index::tone] - 0.123f) < 1e-5f; }));
    EXPECT_EQ(presetPath(0), gig.getFullPathName());
}

// A session whose channel has an empty or no preset path: "Save Preset" has nothing to write
// over and asks for a file in the preset folder.
TEST_F(MenuPresetTest, SavePresetWithoutAChannelPresetAsksForAFile)
{
    // An empty attribute and a removed one must both read back as an empty path. Each pass picks a
    // differently named file, so a new write shows in each.
    for (const char* path : {"", static_cast<const char*>(nullptr)})
    {
        SCOPED_TRACE(path == nullptr ? "no path" : "empty path");
        restoreSessionWithPath(path);
        ASSERT_EQ(presetPath(0), "");
        const auto chosen = presetFolder().getChildFile(path == nullptr ? "First.vtsbp" : "Second.vtsbp");
        services.answer = chosen;

        menu().handleMenuResult(Menu::savePresetItem);
        ASSERT_TRUE(tsbtest::messageLoopUntil("the channel to name the chosen file",
                                              [&] { return presetPath(0) == chosen.getFullPathName(); }))
            << "the save dialog did not open";
        EXPECT_EQ(services.chooserStart, presetFolder());
        EXPECT_TRUE(chosen.existsAsFile());
        EXPECT_EQ(foremostAlert(), nullptr);
    }
}

TEST_F(MenuPresetTest, CancelledSaveAsWritesNothing)
{
    // An empty answer is a cancel; the preset folder, which starts empty, must stay empty.
    services.answer = juce::File();
    menu().handleMenuResult(Menu::savePresetAsItem);
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(presetFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ(presetPath(0), "V1 TRI REF Earth Movement.vtsbp");
}

TEST_F(MenuPresetTest, SaveAsGivesTheFileThePresetExtensionTheListLooksFor)
{
    // The extension is kept when it is already there. It is added when missing even after a dot,
    // so "Fuzz 2.5" becomes "Fuzz 2.5.vtsbp". An upper-case extension is written in lower case.
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {{"Lead.vtsbp", "Lead.vtsbp"}, {"Fuzz 2.5", "Fuzz 2.5.vtsbp"}, {"Wall.VTSBP", "Wall.vtsbp"}};

    for (const auto& c : cases)
    {
        services.answer = presetFolder().getChildFile(c.chosen);
        menu().handleMenuResult(Menu::savePresetAsItem);
        ASSERT_TRUE(tsbtest::deliverPostedMessages());
        EXPECT_TRUE(presetFolder().getChildFile(c.written).existsAsFile()) << c.chosen;
        EXPECT_EQ(presetPath(0), presetFolder().getChildFile(c.written).getFullPathName()) << c.chosen;
    }
}

TEST_F(MenuPresetTest, FailedSaveIsReportedAndChangesNothing)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    // savePreset is called directly with the full path, with no question first. Under the 64-byte
    // file size limit a write of more than that fails.
    const auto existing = writeText(presetFolder().getChildFile("Keep.vtsbp"), "the old preset");
    const auto channelPreset = presetPath(0);
    processor->presetModifiedCheckPending = false;

    // A disk that fills up half-way.
    tsbtest::withFileSizeLimit(64, [&] { menu().savePreset(existing.getFullPathName()); });

    // The old contents survive the failed write, and the path and the flag stay as they were.
    EXPECT_EQ(existing.loadFileAsString(), "the old preset");
    EXPECT_EQ(presetPath(0), channelPreset);
    EXPECT_FALSE(processor->presetModifiedCheckPending);
    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->getDescription().contains("could not be saved")) << alert->getDescription();
    EXPECT_TRUE(answerAlert("OK"));

    // A folder that cannot exist: the channel keeps its preset.
    writeText(presetFolder().getChildFile("plain"), "a file, not a folder");
    services.answer = presetFolder().getChildFile("plain/Inside.vtsbp");
    menu().handleMenuResult(Menu::savePresetAsItem);
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_TRUE(answerAlert("OK"));
    EXPECT_EQ(presetPath(0), channelPreset);
}

// The alert says why the system refused the save, in the system's words: a preset folder that may
// not be written (root, as the tests run in CI, gives up the rights that let it write there) and a
// disk that fills up half-way.
TEST_F(MenuPresetTest, FailedSaveSaysWhyInTheAlert)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    const auto existing = writeText(presetFolder().getChildFile("Keep.vtsbp"), "the old preset");
    const auto folder = presetFolder().getFullPathName();
    processor->presetModifiedCheckPending = false;

    // The folder is made read-only (0555). Inside withoutFileRights, canMakeFilesIn must fail,
    // which proves the refusal is real even when the tests run as root.
    ASSERT_EQ(chmod(folder.toRawUTF8(), 0555), 0);
    tsbtest::withoutFileRights(
        [&]
        {
            ASSERT_FALSE(tsbtest::canMakeFilesIn(presetFolder()));
            menu().savePreset(existing.getFullPathName());
        });
    // Write permission is restored before the alert is read, so the folder can be cleaned up
    // whatever the checks find.
    chmod(folder.toRawUTF8(), 0755);
    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    // std::strerror gives the expected reason in the running system's own words, so the text
    // matches its C library.
    const juce::String says = "The preset could not be saved: could not write '" +
                              existing.getFullPathName() + "': " + juce::String(std::strerror(EACCES));
    EXPECT_TRUE(alert->getDescription().endsWith(says)) << alert->getDescription();
    EXPECT_TRUE(answerAlert("OK"));

    // The same save under a file size limit must end with the system's text for EFBIG.
    tsbtest::withFileSizeLimit(64, [&] { menu().savePreset(existing.getFullPathName()); });
    alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->getDescription().endsWith(juce::String("': ") + juce::String(std::strerror(EFBIG))))
        << alert->getDescription();
    EXPECT_TRUE(answerAlert("OK"));
    EXPECT_EQ(existing.loadFileAsString(), "the old preset");
}

// A preset the user may not replace stays as it is, whether "Save Preset" is answered "YES" or
// "Save Preset As..." picks it: one that is write-protected (their own or another user's), and
// another user's that anyone may write, in a folder with the sticky bit that is not theirs either
// (as /tmp), where only a file's owner may replace it. The alert says why and names the file, and
// the channel keeps its preset. (Root, as the tests run in CI, gives up the rights that let it
// write and replace any file.)
TEST_F(MenuPresetTest, APresetTheUserMayNotReplaceIsKeptAndTheAlertSaysWhy)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the question and the alert";

    const auto name = presetPath(0);
    const auto target = presetFolder().getChildFile(name);
    const auto folder = presetFolder().getFullPathName();
    // 65534 serves as another user's ID. Only a process allowed to give files away can chown to
    // it.
    constexpr uid_t nobody = 65534;
    const struct
    {
        const char* what;
        mode_t mode;
        uid_t owner;
        bool stickyFolder;
        juce::String says;
    } cases[] = {
        {"write-protected, the user's own", 0444, getuid(), false, std::strerror(EACCES)},
        {"write-protected, another user's", 0444, nobody, false, std::strerror(EACCES)},
        {"another user's in a folder with the sticky bit", 0666, nobody, true,
         juce::String(std::strerror(EPERM)) +
             " (the file is another user's, in a folder that lets only a file's owner replace it)"},
    };
    bool othersSkipped = false;
    // Three cases, each with Save Preset and with Save As, make six passes.
    for (const auto& c : cases)
        for (const bool saveAs : {false, true})
        {
            SCOPED_TRACE(juce::String(c.what) + (saveAs ? ", Save Preset As" : ", Save Preset"));
            writeText(target, "the old preset");
            ASSERT_EQ(chmod(target.getFullPathName().toRawUTF8(), c.mode), 0);
            // Where chown fails, for a user other than root, the pass is skipped and noted. The
            // whole test is then reported as skipped after the remaining passes have run.
            if (c.owner != getuid() && chown(target.getFullPathName().toRawUTF8(), c.owner, c.owner) != 0)
            {
                othersSkipped = true;
                continue;
            }
            if (c.stickyFolder)
            {
                // A folder with the sticky bit, writable by all and owned by another user, as /tmp
                // is.
                ASSERT_TRUE(chown(folder.toRawUTF8(), nobody, nobody) == 0 &&
                            chmod(folder.toRawUTF8(), 01777) == 0);
            }
            setSound();
            processor->presetModifiedCheckPending = false;

            if (saveAs)
            {
                services.answer = target;
                // File rights are given up only around the save itself, so setup and cleanup keep
                // the test's own rights.
                tsbtest::withoutFileRights(
                    [&]
                    {
                        menu().handleMenuResult(Menu::savePresetAsItem);
                        ASSERT_TRUE(tsbtest::deliverPostedMessages());
                    });
            }
            else
            {
                menu().handleMenuResult(Menu::savePresetItem);
                auto* question = waitForAlert();
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->getName(), target.getFileNameWithoutExtension() + " is already exist.");
                tsbtest::withoutFileRights(
                    [&]
                    {
                        EXPECT_TRUE(answerAlert("YES"));
                        ASSERT_TRUE(tsbtest::deliverPostedMessages());
                    });
            }
            // The folder's mode and owner are put back on every pass, before the checks and the
            // delete.
            chmod(folder.toRawUTF8(), 0755);
            chown(folder.toRawUTF8(), getuid(), getgid());

            auto* alert = waitForAlert();
            ASSERT_NE(alert, nullptr) << "no alert";
            const auto says = "The preset could not be saved: could not write '" + target.getFullPathName() +
                              "': " + c.says;
            EXPECT_TRUE(alert->getDescription().endsWith(says)) << alert->getDescription();
            EXPECT_TRUE(answerAlert("OK"));
            EXPECT_EQ(target.loadFileAsString(), "the old preset");
            EXPECT_EQ(presetPath(0), name);
            EXPECT_FALSE(processor->presetModifiedCheckPending);
            // Exactly one entry in the folder: nothing is left beside the target after the refused
            // save.
            EXPECT_EQ(presetFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
            // Removed so the next pass writes the target anew with its own mode and owner.
            ASSERT_TRUE(target.deleteFile());
        }
    if (othersSkipped)
        GTEST_SKIP() << "another user's presets: only a user who may give files away (root) can make them";
}

TEST_F(MenuPresetTest, MenuButtonOpensThePopupAndItsChoiceIsCarriedOut)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the popup";

    showOnScreen();
    // A real mouse click; the popup counts as open once it is the modal component.
    tsbtest::click(*menu().menuButton);
    ASSERT_TRUE(tsbtest::messageLoopUntil(
        "the header menu to open", [] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    // Down to "Go to Preset Folder..." and choose it with the keyboard, as a person could.
    auto* popup = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE(popup, nullptr);
    // The popup is drawn with the menu's own look and feel.
    EXPECT_EQ(&popup->getLookAndFeel(), &menu().menuLookAndFeel);
    tsbtest::saveArtefact(popup->createComponentSnapshot(popup->getLocalBounds(), true, 2.0f),
                          "panels-header-menu");
    auto* peer = popup->getPeer();
    ASSERT_NE(peer, nullptr);
    // From no highlight, the first Down reaches "Save Preset", the second "Save Preset As...", and
    // the third skips the separator to "Go to Preset Folder...".
    for (int i = 0; i < 3; ++i)
        peer->handleKeyPress(juce::KeyPress(juce::KeyPress::downKey));
    peer->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));

    ASSERT_TRUE(tsbtest::messageLoopUntil("the preset folder to be opened",
                                          [this] { return !services.opened.empty(); }));
    EXPECT_EQ(services.opened[0], presetFolder());
    // Choosing an item also closes the popup.
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
}
} // namespace
