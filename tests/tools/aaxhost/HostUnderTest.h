#pragma once

#include "PipedChild.h"
#include "WaitUntil.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <chrono>
#include <functional>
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
    // What the plug-in reported to the host since the last call, in order ("touch ID STATE",
    // "request ID VALUE", "current ID VALUE", "release ID STATE"; STATE is "touched" or
    // "untouched", as the host holds the control after that touch or release).
    std::vector<std::string> automationEvents() { return ask("automation"); }
    // The values the plug-in asked the host to record, by parameter identifier, since the last call.
    std::map<std::string, double> automation() { return requestsIn(automationEvents()); }
    static std::map<std::string, double> requestsIn(const std::vector<std::string>& events);
    juce::Point<int> viewSize();
    std::unique_ptr<juce::XmlElement> state();

    void screenshot(const std::string& step);
    // The whole screen, for the steps whose popups and dialogs are windows of their own.
    void screenshotOfScreen(const std::string& step) const;

    // The window's picture as the display shows it.
    juce::Image picture();
    // The window's picture once it has settled: taken until two in a row are the same.
    juce::Image settledPicture();
    // The same for an area of the screen, for the windows of the plug-in's dialogs.
    juce::Image pictureOfScreen(juce::Rectangle<int> area) const;
    juce::Image settledPictureOfScreen(juce::Rectangle<int> area);
    // How many pixels differ between two pictures of the window by more than tolerance in a
    // colour (all of them when the sizes differ).
    static int differingPixels(const juce::Image& a, const juce::Image& b, int tolerance = 0);
    // How many pixels of the settled picture change when the editor is made to draw all of its
    // window again: none, unless something left a picture on the face that is not the editor's.
    // A pixel counts when a colour moves by more than a few steps: a part of the artwork drawn
    // scaled on its own comes out a step or two apart from the same part drawn with the rest.
    // Both pictures are kept as artefacts.
    int changedByAFullRepaint(const std::string& step);

    // The windows the plug-in shows, with their places on the screen, each found by the host's
    // process id that the framework puts on its windows.
    std::vector<juce::Rectangle<int>> windowsOfThePlugIn() const;
    // The editor's place on the screen: the plug-in's window inside the host's, of its size (the
    // display reports the host's own window, which the window manager frames, elsewhere).
    juce::Rectangle<int> editorOnScreen() const;
    // The places on the screen of the windows the plug-in shows besides the editor itself: its
    // lists, value bubbles, the About box.
    std::vector<juce::Rectangle<int>> pluginWindows() const;

    // xdotool with the given command, against the host's window where it names "W".
    bool input(const std::string& commands) const;
    // The pointer comes to rest on the target before the button goes down, as a hand does.
    void click(int x, int y) const;
    // The button held down for a moment, as a finger holds it, where the pointer is.
    void press() const;
    // A press, a movement in small steps as a hand makes it, and a release.
    void drag(int x, int y, int dx, int dy) const;
    void keys(const std::string& names) const;

    // The host's own window as the display has it (its place on the screen and its size), the
    // window manager's frame round it, and the windows inside it (the editor's), read with
    // xwininfo.
    juce::Rectangle<int> hostWindow() const;
    juce::Rectangle<int> hostFrame() const;
    std::vector<juce::Rectangle<int>> windowsInsideTheHosts() const;
    // The host window's name as the window manager shows it (empty without one).
    std::string titleShown() const;

    // The geometry (x, y, width, height on the screen) of the visible window whose name matches
    // the pattern (xdotool's, anchored as given), empty when there is none.
    juce::Rectangle<int> windowGeometry(const std::string& namePattern) const;
    // The open popup menu, empty when none.
    juce::Rectangle<int> popupMenu() const;
    bool waitForPopup(bool open) const;
    // The geometries (on the screen) that an xdotool command reporting them prints, in order.
    std::vector<juce::Rectangle<int>> geometries(const std::string& command) const;

    // Asks until the condition holds; the bound only keeps a broken build from hanging the run.
    template <typename Condition>
    bool waitFor(Condition condition, std::chrono::milliseconds bound = tsbtest::generousWait)
    {
        return tsbtest::waitUntil(
            "the host's answer", condition,
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }, bound);
    }

private:
    // Pictures taken until two in a row differ in no more than the blinking number of pixels.
    juce::Image settled(const std::function<juce::Image()>& take, int blinking);

    std::string mDisplay;
    juce::File mArtefacts;
    PipedChild mProcess;
    std::string mWindow;
};

// The host's record as one line, for failure messages.
std::string joined(const std::vector<std::string>& events);

// Whether the host held the control touched, by its own state, from the first value it was asked
// to record to the last, and let it go at the end: every value arrives while the host holds it
// touched, and the host never lets go between two values. Counts the values.
bool heldFromFirstValueToLast(const std::vector<std::string>& events, const std::string& id, int& values);

// Whether the host, by its own state, let the control go after a value, as at the end of a drag.
bool releasedAfterAValue(const std::vector<std::string>& events, const std::string& id);

// Gathers what the host hears until it lets the control with that identifier go after a value:
// a busy machine delivers a drag's moves and its release long after xdotool sent them. False
// when that never comes; events holds what came.
bool gatherUntilReleased(HostUnderTest& host, const std::string& id, std::vector<std::string>& events);

// The active channel and its preset path of the current program, from the plug-in's state.
std::pair<int, juce::String> activeChannel(HostUnderTest& host);

// A view setting ("VIEW", "SCALE") the plug-in keeps in its state; -1 when there is none.
double viewSetting(HostUnderTest& host, const char* id);

// The value a preset file gives a parameter, normalised as the host shows it.
double presetValue(const juce::File& preset, const char* property);
