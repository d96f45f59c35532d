#pragma once

#include "PipedChild.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The stand-in host (aaxhost --gui --control) with the plug-in's editor open in a window on the
// test's display, answering the test's questions, and driven with real X input (xdotool). The
// pictures a test takes go into build/artefacts/<artefactFolder>.

struct Parameters
{
    std::map<std::string, double> byName;
    double operator[](const std::string& name) const
    {
        const auto found = byName.find(name);
        return found != byName.end() ? found->second : -1.0;
    }
};

class HostUnderTest final
{
public:
    // environment: variables the host gets in place of this process's own ("NAME=VALUE").
    HostUnderTest(std::string display, const std::string& artefactFolder,
                  const std::vector<std::string>& environment = {});
    ~HostUnderTest();

    bool ready() const { return !mWindow.empty(); }

    std::vector<std::string> ask(const std::string& command);
    Parameters parameters();
    // The values the plug-in asked the host to record, by parameter identifier, since the last call.
    std::map<std::string, double> automation();
    juce::Point<int> viewSize();
    std::unique_ptr<juce::XmlElement> state();

    void screenshot(const std::string& step);
    // The whole screen, for the steps whose popups and dialogs are windows of their own.
    void screenshotOfScreen(const std::string& step) const;

    // xdotool with the given command, against the host's window where it names "W".
    bool input(const std::string& commands) const;
    // The pointer comes to rest on the target before the button goes down, as a hand does.
    void click(int x, int y) const;
    // The button held down for a moment, as a finger holds it, where the pointer is.
    void press() const;
    // A press, a movement in small steps as a hand makes it, and a release.
    void drag(int x, int y, int dx, int dy) const;
    void keys(const std::string& names) const;

    // The geometry (x, y, width, height on the screen) of the visible window whose name matches
    // the pattern (xdotool's, anchored as given), empty when there is none.
    juce::Rectangle<int> windowGeometry(const std::string& namePattern) const;
    // The open popup menu, empty when none.
    juce::Rectangle<int> popupMenu() const;
    bool waitForPopup(bool open) const;

    // Asks until the condition holds; the bound only keeps a broken build from hanging the run.
    template <typename Condition>
    bool waitFor(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(15))
    {
        using namespace std::chrono_literals;
        for (auto waited = 0ms; waited < bound; waited += 50ms)
        {
            if (condition())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    const std::string& window() const { return mWindow; }

private:
    std::string mDisplay;
    juce::File mArtefacts;
    PipedChild mProcess;
    std::string mWindow;
};

// The active channel and its preset path of the current program, from the plug-in's state.
std::pair<int, juce::String> activeChannel(HostUnderTest& host);

// A view setting ("VIEW", "SCALE") the plug-in keeps in its state; -1 when there is none.
double viewSetting(HostUnderTest& host, const char* id);

// The value a preset file gives a parameter, normalised as the host shows it.
double presetValue(const juce::File& preset, const char* property);
