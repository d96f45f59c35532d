#include "HostUnderTest.h"
#include "PrivateHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

// "Save Preset As..." worked as a person works it, through the module and the stand-in host on the
// test's display with real mouse and keyboard input (xdotool): the save dialog shows the presets
// already in the preset folder, and picking one of them to save over asks first; "no" leaves
// every preset as it was, "yes" writes the sound the pedal has. The host finds no external dialog
// program (zenity, kdialog) on its search path, so the dialog is the framework's own, whatever
// this machine has installed. Pictures of the steps go to build/artefacts/save-preset-as/.
namespace
{
using namespace std::chrono_literals;

constexpr double near = 1e-4;

// Every preset file in the folder, with its bytes.
std::map<juce::String, juce::MemoryBlock> presetFiles(const juce::File& folder)
{
    std::map<juce::String, juce::MemoryBlock> files;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, true, "*.vtsbp"))
        entry.getFile().loadFileAsData(files[entry.getFile().getFullPathName()]);
    return files;
}

// The files whose bytes differ between two readings (or that appeared or went).
juce::StringArray changed(const std::map<juce::String, juce::MemoryBlock>& before,
                          const std::map<juce::String, juce::MemoryBlock>& after)
{
    juce::StringArray names;
    for (const auto& [name, bytes] : after)
        if (const auto old = before.find(name); old == before.end() || !(old->second == bytes))
            names.add(name);
    for (const auto& [name, bytes] : before)
        if (after.count(name) == 0)
            names.add(name);
    return names;
}

// The framework's save dialog in the host: its window is named after the dialog's title. Places
// in it are given from its top-left corner (the first entry of its file list) and from its
// bottom-right corner (its buttons), as the framework lays it out.
class SaveDialog final
{
public:
    explicit SaveDialog(HostUnderTest& hostToUse) : host(hostToUse) {}

    // Open, and its file list filled (the framework reads the folder on a thread of its own).
    bool waitUntilOpen()
    {
        if (!host.waitFor([this] { return !(geometry = host.windowGeometry("^Save$")).isEmpty(); }))
            return false;
        host.settledPictureOfScreen(geometry);
        return true;
    }

    bool waitUntilClosed()
    {
        return host.waitFor([this] { return host.windowGeometry("^Save$").isEmpty(); });
    }

    void clickFirstPreset() const { clickAt(100, 94); }
    void clickSave() const { clickAt(geometry.getWidth() - 55, geometry.getHeight() - 24); }
    void clickCancel() const { clickAt(geometry.getWidth() - 144, geometry.getHeight() - 24); }

private:
    void clickAt(int x, int y) const
    {
        host.input("mousemove " + std::to_string(geometry.getX() + x) + " " +
                   std::to_string(geometry.getY() + y));
        std::this_thread::sleep_for(150ms);
        host.press();
        std::this_thread::sleep_for(300ms);
    }

    HostUnderTest& host;
    juce::Rectangle<int> geometry;
};
} // namespace

TEST(SavePresetAsEndToEnd, SavingOverAListedPresetAsksFirst)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "no X display";

    // A home of the host's own, where the editor copies the factory presets when it first
    // opens, and a search path with no program on it.
    const PrivateHome home;
    ASSERT_TRUE(home.installFactoryContent());
    const juce::TemporaryFile emptyFolder;
    ASSERT_TRUE(emptyFolder.getFile().createDirectory());
    auto environment = home.environment();
    environment.push_back("PATH=" + emptyFolder.getFile().getFullPathName().toStdString());
    HostUnderTest host(display, "save-preset-as", environment);
    ASSERT_TRUE(host.ready()) << "the host did not open the editor";

    // A sound no factory preset has: TONE turned well away from where it starts.
    const auto toneBefore = host.parameters()["tone"];
    host.automationEvents();
    host.drag(270, 177, 0, -70);
    std::vector<std::string> events;
    ASSERT_TRUE(gatherUntilReleased(host, "TSB_000300", events))
        << "awaited: TONE released after the drag; the host saw " << joined(events);
    const auto tone = host.parameters()["tone"];
    ASSERT_GT(std::abs(tone - toneBefore), 0.05);
    const auto presetsBefore = presetFiles(home.presetFolder());
    ASSERT_FALSE(presetsBefore.empty()) << "no presets were copied into the preset folder";

    for (const bool overwrite : {false, true})
    {
        SCOPED_TRACE(overwrite ? "answered to overwrite" : "answered not to overwrite");
        const auto step = std::string(overwrite ? "2" : "1");

        host.click(115, 15);
        ASSERT_TRUE(host.waitForPopup(true)) << "the menu did not open";
        host.keys("Down Down Return");
        EXPECT_TRUE(host.waitForPopup(false));

        SaveDialog dialog(host);
        ASSERT_TRUE(dialog.waitUntilOpen()) << "no save dialog";
        host.screenshotOfScreen(step + "-dialog");
        dialog.clickFirstPreset();
        host.screenshotOfScreen(step + "-preset-picked");
        dialog.clickSave();

        ASSERT_TRUE(
            host.waitFor([&] { return !host.windowGeometry("^File already exists$").isEmpty(); }, 30s))
            << "no question before saving over a listed preset (see the pictures of this step)";
        std::this_thread::sleep_for(500ms);
        host.screenshotOfScreen(step + "-question");

        if (!overwrite)
        {
            // The question's second button, "Cancel", answers to Escape; then the dialog is
            // cancelled too.
            host.keys("Escape");
            EXPECT_TRUE(
                host.waitFor([&] { return host.windowGeometry("^File already exists$").isEmpty(); }, 30s));
            dialog.clickCancel();
            ASSERT_TRUE(dialog.waitUntilClosed()) << "the dialog stayed open";
            std::this_thread::sleep_for(1s);
            EXPECT_EQ(changed(presetsBefore, presetFiles(home.presetFolder())), juce::StringArray())
                << "a preset changed";
            continue;
        }

        // "Overwrite", the first button, answers to Return.
        host.keys("Return");
        ASSERT_TRUE(dialog.waitUntilClosed()) << "the dialog stayed open";
        juce::StringArray written;
        EXPECT_TRUE(host.waitFor(
            [&] { return (written = changed(presetsBefore, presetFiles(home.presetFolder()))).size() == 1; },
            30s))
            << written.joinIntoString(", ");
        ASSERT_EQ(written.size(), 1);
        EXPECT_NEAR(presetValue(juce::File(written[0]), "tone"), tone, near);
        EXPECT_EQ(activeChannel(host).second, written[0]);
        host.screenshot(step + "-saved");
    }
}
