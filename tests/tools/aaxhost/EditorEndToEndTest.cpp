#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// The pedal face driven as a person drives it: the stand-in host loads the module and shows its
// editor in a window on the test's private virtual display with a window manager, the test moves the
// mouse and presses keys with xdotool (real X input events, no calls into the editor), and asks
// the host after each step what reached it: the plug-in's parameters as the host reads them, and
// the automation the plug-in reported. A picture of every step is kept under build/artefacts.
namespace
{
using namespace std::chrono_literals;

const juce::File artefacts = juce::File(TSB_ARTEFACT_DIR).getChildFile("editor-end-to-end");

// A child process with its standard input and output as pipes; stopped (by its own id) when gone.
class Child final
{
public:
    explicit Child(const std::vector<std::string>& arguments)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawnp(&mPid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            mPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        mInput = toChild[1];
        mOutput = fromChild[0];
    }

    ~Child()
    {
        if (mInput >= 0)
            ::close(mInput);
        if (mPid > 0)
        {
            // A moment to end by itself (the host ends on "quit" or a closed input), then stopped.
            for (int i = 0; i < 100 && !exited(); ++i)
                std::this_thread::sleep_for(20ms);
            if (!exited())
            {
                ::kill(mPid, SIGTERM);
                ::waitpid(mPid, nullptr, 0);
            }
        }
        if (mOutput >= 0)
            ::close(mOutput);
    }

    bool running() const { return mPid > 0; }
    pid_t pid() const { return mPid; }

    void send(const std::string& line) const
    {
        const std::string text = line + "\n";
        [[maybe_unused]] const auto written = ::write(mInput, text.data(), text.size());
    }

    // One line of output, or empty after the time-out.
    std::string readLine(std::chrono::milliseconds timeout = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (true)
        {
            if (const auto newline = mPending.find('\n'); newline != std::string::npos)
            {
                auto line = mPending.substr(0, newline);
                mPending.erase(0, newline + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd output{mOutput, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&output, 1, static_cast<int>(left.count())) <= 0)
                return {};
            char buffer[1024];
            const auto got = ::read(mOutput, buffer, sizeof buffer);
            if (got <= 0)
                return {};
            mPending.append(buffer, static_cast<size_t>(got));
        }
    }

private:
    bool exited()
    {
        if (mExited)
            return true;
        mExited = ::waitpid(mPid, nullptr, WNOHANG) == mPid;
        return mExited;
    }

    pid_t mPid = -1;
    int mInput = -1;
    int mOutput = -1;
    bool mExited = false;
    std::string mPending;
};

struct Parameters
{
    std::map<std::string, double> byName;
    double operator[](const std::string& name) const
    {
        const auto found = byName.find(name);
        return found != byName.end() ? found->second : -1.0;
    }
};

// The stand-in host with the editor open, answering the test's questions.
class Host final
{
public:
    explicit Host(std::string display)
        : mDisplay(std::move(display)), mProcess({TSB_AAXHOST_EXECUTABLE, "--gui", "--control"})
    {
        if (mProcess.readLine(60s) != "ready")
            return;
        mProcess.send("window");
        mWindow =
            juce::String(mProcess.readLine()).fromFirstOccurrenceOf("window ", false, false).toStdString();
    }

    ~Host()
    {
        if (!mWindow.empty())
        {
            mProcess.send("quit");
            mProcess.readLine(5s);
        }
    }

    bool ready() const { return !mWindow.empty(); }

    std::vector<std::string> ask(const std::string& command)
    {
        mProcess.send(command);
        std::vector<std::string> lines;
        for (auto line = mProcess.readLine(); !line.empty() && line != "end"; line = mProcess.readLine())
        {
            lines.push_back(line);
            if (line == "ok" || line.rfind("error", 0) == 0 || line.rfind("size", 0) == 0)
                break;
        }
        return lines;
    }

    Parameters parameters()
    {
        Parameters values;
        for (const auto& line : ask("params"))
        {
            juce::StringArray words;
            words.addTokens(juce::String(line), " ", "");
            if (words.size() >= 4 && words[0] == "param")
                values.byName[words[2].toStdString()] = words[words.size() - 1].getDoubleValue();
        }
        return values;
    }

    // What the plug-in reported to the host since the last call, in order ("touch ID",
    // "request ID VALUE", "current ID VALUE", "release ID").
    std::vector<std::string> automationEvents() { return ask("automation"); }

    // The values the plug-in asked the host to record, by parameter identifier, since the last call.
    std::map<std::string, double> automation() { return requestsIn(automationEvents()); }

    static std::map<std::string, double> requestsIn(const std::vector<std::string>& events)
    {
        std::map<std::string, double> requested;
        for (const auto& line : events)
        {
            juce::StringArray words;
            words.addTokens(juce::String(line), " ", "");
            if (words.size() == 3 && words[0] == "request")
                requested[words[1].toStdString()] = words[2].getDoubleValue();
        }
        return requested;
    }

    juce::Point<int> viewSize()
    {
        const auto lines = ask("size");
        juce::StringArray words;
        words.addTokens(lines.empty() ? juce::String() : juce::String(lines.front()), " ", "");
        return {words[1].getIntValue(), words[2].getIntValue()};
    }

    std::unique_ptr<juce::XmlElement> state()
    {
        const auto file = juce::File::createTempFile(".state");
        if (ask("state " + file.getFullPathName().toStdString()) != std::vector<std::string>{"ok"})
            return nullptr;
        juce::MemoryBlock bytes;
        file.loadFileAsData(bytes);
        file.deleteFile();
        return juce::AudioProcessor::getXmlFromBinary(bytes.getData(), static_cast<int>(bytes.getSize()));
    }

    void screenshot(const std::string& step)
    {
        // The window server and the editor's repaint a moment to catch up with the last step.
        std::this_thread::sleep_for(400ms);
        artefacts.createDirectory();
        ask("screenshot " +
            artefacts.getChildFile(juce::String(step) + ".png").getFullPathName().toStdString());
    }

    // The whole screen, for the steps whose popups are windows of their own.
    void screenshotOfScreen(const std::string& step) const
    {
        artefacts.createDirectory();
        const auto file = artefacts.getChildFile(juce::String(step) + ".png").getFullPathName().toStdString();
        [[maybe_unused]] const int result =
            std::system(("import -display " + mDisplay + " -window root '" + file + "'").c_str());
    }

    // The window's picture as the display shows it.
    juce::Image picture()
    {
        const auto file = juce::File::createTempFile(".png");
        ask("screenshot " + file.getFullPathName().toStdString());
        auto image = juce::ImageFileFormat::loadFrom(file);
        file.deleteFile();
        return image;
    }

    // The window's picture once it has settled: taken until two in a row are the same.
    juce::Image settledPicture()
    {
        auto last = picture();
        for (auto waited = 0ms; waited < 30s; waited += 250ms)
        {
            std::this_thread::sleep_for(250ms);
            auto next = picture();
            if (differingPixels(last, next) == 0)
                return next;
            last = next;
        }
        std::cerr << "the window's picture never settled\n";
        return last;
    }

    // How many pixels differ between two pictures of the window by more than tolerance in a
    // colour (all of them when the sizes differ).
    static int differingPixels(const juce::Image& a, const juce::Image& b, int tolerance = 0)
    {
        if (!a.isValid() || a.getBounds() != b.getBounds())
            return std::max(a.getWidth() * a.getHeight(), b.getWidth() * b.getHeight());
        int differing = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt(x, y);
                const auto q = b.getPixelAt(x, y);
                const auto apart = [](juce::uint8 u, juce::uint8 v)
                { return std::abs(static_cast<int>(u) - static_cast<int>(v)); };
                differing += std::max({apart(p.getRed(), q.getRed()), apart(p.getGreen(), q.getGreen()),
                                       apart(p.getBlue(), q.getBlue())}) > tolerance
                                 ? 1
                                 : 0;
            }
        return differing;
    }

    // How many pixels of the settled picture change when the editor is made to draw all of its
    // window again: none, unless something left a picture on the face that is not the editor's.
    // A pixel counts when a colour moves by more than a few steps: a part of the artwork drawn
    // scaled on its own comes out a step or two apart from the same part drawn with the rest.
    // Both pictures are kept as artefacts.
    int changedByAFullRepaint(const std::string& step)
    {
        const auto shown = settledPicture();
        ask("repaint");
        const auto repainted = settledPicture();
        artefacts.createDirectory();
        for (const auto& [picture, suffix] : {std::pair(shown, "-shown"), std::pair(repainted, "-repainted")})
        {
            juce::FileOutputStream out(artefacts.getChildFile(juce::String(step) + suffix + ".png"));
            if (out.openedOk())
            {
                out.setPosition(0);
                out.truncate();
                juce::PNGImageFormat().writeImageToStream(picture, out);
            }
        }
        return differingPixels(shown, repainted, 8);
    }

    // The windows the plug-in shows, with their places on the screen, each found by the host's
    // process id that the framework puts on its windows.
    std::vector<juce::Rectangle<int>> windowsOfThePlugIn() const
    {
        return geometries("search --all --onlyvisible --pid " + std::to_string(mProcess.pid()) +
                          " --name '' getwindowgeometry --shell %@");
    }

    // The editor's place on the screen: the plug-in's window inside the host's, of its size (the
    // display reports the host's own window, which the window manager frames, elsewhere).
    juce::Rectangle<int> editorOnScreen() const
    {
        const auto host = geometries("getwindowgeometry --shell " + mWindow);
        for (const auto& window : windowsOfThePlugIn())
            if (!host.empty() && window.getWidth() == host.front().getWidth() &&
                window.getHeight() == host.front().getHeight())
                return window;
        return {};
    }

    // The places on the screen of the windows the plug-in shows besides the editor itself: its
    // lists, value bubbles, the About box.
    std::vector<juce::Rectangle<int>> pluginWindows() const
    {
        const auto editor = editorOnScreen();
        std::vector<juce::Rectangle<int>> others;
        for (const auto& window : windowsOfThePlugIn())
            if (!window.isEmpty() && window != editor)
                others.push_back(window);
        return others;
    }

    // xdotool with the given command, against the host's window where it names "W".
    bool input(const std::string& commands) const
    {
        auto text = juce::String(commands).replace("W", mWindow).toStdString();
        return std::system(("DISPLAY=" + mDisplay + " xdotool " + text).c_str()) == 0;
    }

    // The pointer comes to rest on the target before the button goes down, as a hand does.
    void click(int x, int y) const
    {
        input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
        std::this_thread::sleep_for(150ms);
        press();
    }

    // The button held down for a moment, as a finger holds it, where the pointer is.
    void press() const
    {
        input("mousedown 1");
        std::this_thread::sleep_for(60ms);
        input("mouseup 1");
    }

    // A press, a movement in small steps as a hand makes it, and a release.
    void drag(int x, int y, int dx, int dy) const
    {
        input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
        {
            input("mousemove --window W " + std::to_string(x + dx * i / steps) + " " +
                  std::to_string(y + dy * i / steps));
            std::this_thread::sleep_for(15ms);
        }
        input("mouseup 1");
    }

    void keys(const std::string& names) const { input("key --delay 80 " + names); }

    // The geometry (x, y, width, height on the screen) of the open popup menu, empty when none.
    juce::Rectangle<int> popupMenu() const
    {
        const auto found = geometries("search --onlyvisible --name '^menu$' getwindowgeometry --shell %@");
        return found.empty() ? juce::Rectangle<int>() : found.front();
    }

    // The geometries (on the screen) that an xdotool command reporting them prints, in order.
    std::vector<juce::Rectangle<int>> geometries(const std::string& command) const
    {
        std::vector<juce::Rectangle<int>> found;
        const auto line = "DISPLAY=" + mDisplay + " xdotool " + command + " 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(line.c_str(), "r"), ::pclose);
        if (pipe == nullptr)
            return found;
        std::map<std::string, int> values;
        char text[256];
        while (std::fgets(text, sizeof text, pipe.get()) != nullptr)
        {
            const juce::String entry(text);
            const auto key = entry.upToFirstOccurrenceOf("=", false, false).trim().toStdString();
            values[key] = entry.fromFirstOccurrenceOf("=", false, false).getIntValue();
            // Each window's report ends with its height.
            if (key == "HEIGHT")
                found.emplace_back(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
        }
        return found;
    }

    bool waitForPopup(bool open) const
    {
        for (int i = 0; i < 100; ++i)
        {
            if (popupMenu().isEmpty() != open)
            {
                // A menu takes no choice in the first moments after it appears (so that the
                // release of the click that opened it chooses nothing); a hand is never faster.
                std::this_thread::sleep_for(500ms);
                return true;
            }
            std::this_thread::sleep_for(30ms);
        }
        return false;
    }

    // Asks until the condition holds; the bound only keeps a broken build from hanging the run.
    template <typename Condition>
    bool waitFor(Condition condition, std::chrono::milliseconds bound = 15s)
    {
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
    Child mProcess;
    std::string mWindow;
};

// The active channel and its preset path of the current program, from the plug-in's state.
std::pair<int, juce::String> activeChannel(Host& host)
{
    const auto state = host.state();
    if (state == nullptr)
        return {-1, {}};
    const auto* properties = state->getChildByName("Properties");
    const int current = properties != nullptr ? properties->getIntAttribute("activePreset") : 0;
    const auto* program = properties != nullptr ? properties->getChildElement(current) : nullptr;
    if (program == nullptr)
        return {-1, {}};
    const int channel = program->getIntAttribute("activeChannel");
    const auto* channelElement = program->getChildElement(channel);
    return {channel,
            channelElement != nullptr ? channelElement->getStringAttribute("presetPath") : juce::String()};
}

// A view setting ("VIEW", "SCALE") the plug-in keeps in its state; -1 when there is none.
double viewSetting(Host& host, const char* id)
{
    const auto state = host.state();
    if (state != nullptr)
        for (const auto* misc : state->getChildWithTagNameIterator("MISCELLANEOUS"))
            if (misc->getStringAttribute("id") == id)
                return misc->getDoubleAttribute("value");
    return -1.0;
}

// The value a preset file gives a parameter, normalised as the host shows it.
double presetValue(const juce::File& preset, const char* property)
{
    const auto xml = juce::parseXML(preset);
    if (xml == nullptr)
        return -1.0;
    for (const auto* value : xml->getChildByName("Properties")->getChildIterator())
        if (value->getStringAttribute("property") == property)
            return value->getAllSubText().getDoubleValue();
    return -1.0;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += (text.empty() ? "" : ", ") + line;
    return text;
}

// Whether the host saw the control touched from the first value it was asked to record to the
// last: touches and releases nest (the host's parameter also wraps each value in a touch of its
// own), and the count of open touches must never fall to none between two values, and be none
// at the end. Counts the values.
bool heldFromFirstValueToLast(const std::vector<std::string>& events, const std::string& id, int& values)
{
    int touches = 0;
    bool letGoAfterAValue = false;
    values = 0;
    for (const auto& event : events)
    {
        juce::StringArray words;
        words.addTokens(juce::String(event), " ", "");
        if (words.size() < 2 || words[1].toStdString() != id)
            continue;
        if (words[0] == "touch")
            ++touches;
        else if (words[0] == "release")
        {
            --touches;
            letGoAfterAValue = letGoAfterAValue || (touches == 0 && values > 0);
        }
        else if (words[0] == "request")
        {
            if (touches == 0 || letGoAfterAValue)
                return false;
            ++values;
        }
    }
    return touches == 0;
}

// Moves the pointer over each of the settings strip's knobs at the window's edges (INPUT at the
// left, DRY/WET at the right; window coordinates at interface scale 1) and checks that its value
// bubble lies whole inside the window.
void checkValueBubblesAreWhole(Host& host, double scale, const std::string& step)
{
    const struct
    {
        const char* name;
        int x;
        int y;
    } knobs[] = {{"INPUT", 58, 45}, {"DRY/WET", 480, 45}};
    for (const auto& knob : knobs)
    {
        SCOPED_TRACE(knob.name);
        const auto x = static_cast<int>(knob.x * scale);
        const auto y = static_cast<int>(knob.y * scale);
        juce::Rectangle<int> bubble;
        // A bubble shows while the pointer moves over the knob and goes two seconds after it rests.
        const bool shown = host.waitFor(
            [&]
            {
                host.input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
                std::this_thread::sleep_for(100ms);
                host.input("mousemove --window W " + std::to_string(x + 1) + " " + std::to_string(y));
                std::this_thread::sleep_for(100ms);
                const auto others = host.pluginWindows();
                bubble = others.empty() ? juce::Rectangle<int>() : others.front();
                return !bubble.isEmpty();
            });
        ASSERT_TRUE(shown) << "awaited: the value bubble of " << knob.name;
        host.screenshotOfScreen(step + "-" +
                                juce::String(knob.name).replace("/", "").toLowerCase().toStdString());
        // A pixel for the rounding of the bubble's place on the screen.
        const auto window = host.editorOnScreen();
        EXPECT_TRUE(window.expanded(1).contains(bubble))
            << "the bubble " << bubble.toString() << " reaches out of the window " << window.toString();
    }
    // The pointer leaves the strip, and the bubble goes.
    host.input("mousemove --window W " + std::to_string(static_cast<int>(265 * scale)) + " " +
               std::to_string(static_cast<int>(300 * scale)));
    EXPECT_TRUE(host.waitFor([&] { return host.pluginWindows().empty(); })) << "awaited: the bubble gone";
}

constexpr double near = 1e-4;
} // namespace

TEST(EditorEndToEnd, APersonPlaysThePedalThroughTheHostsWindow)
{
    // The factory presets, installed where the test runner's shared folder is and copied by the
    // editor into the (temporary) user's preset folder when it first opens.
    ASSERT_EQ(std::system(
                  ("'" + juce::String(TSB_INSTALL_CONTENT).toStdString() + "' '" TSB_BUILD_DIR "'").c_str()),
              0);

    // The test runner gives every user-interface test program an X display and window manager
    // of its own (scripts/with-display), so no other test's windows can take the focus or cover
    // the editor.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "no X display";
    Host host(display);
    ASSERT_TRUE(host.ready()) << "the host did not open the editor";
    ASSERT_EQ(host.viewSize(), juce::Point<int>(530, 650));
    std::this_thread::sleep_for(1500ms);
    host.automation();
    host.screenshot("00-opened");
    auto before = host.parameters();
    ASSERT_NEAR(before["sustain"], 0.547, near);

    {
        SCOPED_TRACE("turn SUSTAIN up by dragging");
        host.drag(158, 177, 0, -80);
        EXPECT_TRUE(host.waitFor([&] { return host.parameters()["sustain"] > 0.6; }));
        const auto sustain = host.parameters()["sustain"];
        const auto events = host.automationEvents();
        int values = 0;
        EXPECT_TRUE(heldFromFirstValueToLast(events, "TSB_000200", values))
            << "the host saw the knob touched, every value, then released: " << joined(events);
        EXPECT_GT(values, 1) << "a drag is many values";
        const auto requested = Host::requestsIn(events);
        ASSERT_EQ(requested.count("TSB_000200"), 1u) << "the host saw the knob turn";
        EXPECT_NEAR(requested.at("TSB_000200"), sustain, near);
        EXPECT_EQ(requested.count("TSB_000300"), 0u) << "and nothing else";
        host.screenshot("01-sustain-turned");
    }
    {
        SCOPED_TRACE("pick a circuit variant from the selector's popup");
        host.click(269, 432);
        ASSERT_TRUE(host.waitForPopup(true)) << "the selector opened no popup";
        host.screenshotOfScreen("02-variant-popup");
        // Ten items of equal height: the fourth is "V2 RAM WHT".
        const auto menu = host.popupMenu();
        const int itemHeight = menu.getHeight() / 10;
        const auto chosen = [&] { return std::abs(host.parameters()["type"] - 3.0 / 9.0) < near; };
        const auto chooseFourthItem = [&]
        {
            host.input("mousemove " + std::to_string(menu.getCentreX()) + " " +
                       std::to_string(menu.getY() + itemHeight * 3 + itemHeight / 2));
            std::this_thread::sleep_for(200ms);
            host.press();
        };
        chooseFourthItem();
        // Once in many loaded runs the menu has let a click pass unseen and stayed open (the
        // framework's menu, not the pedal, which only hears the choice); a person clicks again.
        if (!host.waitFor(chosen, 3s) && !host.popupMenu().isEmpty())
        {
            std::cerr << "the variant popup stayed open after the click; clicking once more\n";
            host.screenshotOfScreen("02-variant-click-unseen");
            chooseFourthItem();
        }
        EXPECT_TRUE(host.waitFor(chosen));
        EXPECT_TRUE(host.waitForPopup(false)) << "the popup closed with the choice";
        const auto requested = host.automation();
        ASSERT_EQ(requested.count("TSB_000100"), 1u);
        EXPECT_NEAR(requested.at("TSB_000100"), 3.0 / 9.0, near);
        host.screenshot("02-variant-picked");
    }
    {
        SCOPED_TRACE("the selector's list leaves no picture behind");
        const auto beforeList = host.parameters();
        const auto listGone = [&] { return host.popupMenu().isEmpty(); };
        // The list opens; the pointer runs down its rows and back to the selector, whose second
        // click closes the list.
        host.click(269, 432);
        ASSERT_TRUE(host.waitForPopup(true)) << "the selector opened no list";
        const auto list = host.popupMenu();
        for (int row = 0; row < 10; ++row)
        {
            host.input("mousemove " + std::to_string(list.getCentreX()) + " " +
                       std::to_string(list.getY() + list.getHeight() * (2 * row + 1) / 20));
            std::this_thread::sleep_for(40ms);
        }
        host.click(269, 432);
        EXPECT_TRUE(host.waitFor(listGone)) << "awaited: the list closed by a second click on the selector";
        EXPECT_EQ(host.changedByAFullRepaint("02a-list-closed-by-click"), 0)
            << "the closed list's picture stayed on the face";
        // Double-clicks, quick to slow: the first click opens the list, the second closes it.
        for (const int delay : {60, 90, 120, 180, 250})
        {
            const auto step = "02b-double-click-" + std::to_string(delay) + "ms";
            SCOPED_TRACE(step);
            host.input("click --repeat 2 --delay " + std::to_string(delay) + " 1");
            EXPECT_TRUE(host.waitFor(listGone)) << "awaited: no list open after the double-click";
            EXPECT_EQ(host.changedByAFullRepaint(step), 0) << "the list's picture stayed on the face";
            EXPECT_TRUE(listGone()) << "a double-click left a list open";
        }
        const auto after = host.parameters();
        EXPECT_NEAR(after["type"], beforeList["type"], near) << "the variant stayed";
        EXPECT_EQ(after["onBypass"], beforeList["onBypass"]) << "the footswitch stayed";
        EXPECT_TRUE(host.automation().empty()) << "the host was asked to record nothing";
    }
    {
        SCOPED_TRACE("Escape closes the About box");
        // The box is 460 x 350 at interface scale 1, with its one-pixel border.
        const auto aboutBox = [&]
        {
            for (const auto& window : host.pluginWindows())
                if (std::abs(window.getWidth() - 461) <= 3 && std::abs(window.getHeight() - 351) <= 3)
                    return window;
            return juce::Rectangle<int>();
        };
        host.click(15, 15);
        ASSERT_TRUE(host.waitFor([&] { return !aboutBox().isEmpty(); }))
            << "awaited: the About box open after a click on the logo";
        host.screenshotOfScreen("02d-about-open");
        host.keys("Escape");
        EXPECT_TRUE(host.waitFor([&] { return aboutBox().isEmpty(); }))
            << "awaited: the About box closed by Escape";
        EXPECT_EQ(host.changedByAFullRepaint("02e-about-closed"), 0)
            << "the About box's picture stayed on the face";
    }
    {
        SCOPED_TRACE("click the footswitch");
        host.click(270, 494);
        EXPECT_TRUE(host.waitFor([&] { return host.parameters()["onBypass"] == 0.0; }));
        EXPECT_EQ(host.automation().count("TSB_000000"), 1u);
        host.screenshot("03-switched-off");
        host.click(270, 494);
        EXPECT_TRUE(host.waitFor([&] { return host.parameters()["onBypass"] == 1.0; }));
        EXPECT_EQ(host.automation().count("TSB_000000"), 1u);
        host.screenshot("03-switched-on");
    }
    {
        SCOPED_TRACE("open the settings strip and switch oversampling to 4x");
        host.click(515, 15);
        EXPECT_TRUE(host.waitFor([&] { return viewSetting(host, "VIEW") == 1.0; }))
            << "the session keeps the strip open";
        host.click(325, 46);
        EXPECT_TRUE(
            host.waitFor([&] { return std::abs(host.parameters()["oversampling"] - 2.0 / 3.0) < near; }));
        const auto requested = host.automation();
        ASSERT_EQ(requested.count("TSB_000510"), 1u);
        EXPECT_NEAR(requested.at("TSB_000510"), 2.0 / 3.0, near);
        host.screenshot("04-settings-4x");
        checkValueBubblesAreWhole(host, 1.0, "04-bubble");
    }
    const auto channelA = host.parameters();
    {
        SCOPED_TRACE("switch to B");
        host.click(460, 15);
        EXPECT_TRUE(host.waitFor([&] { return activeChannel(host).first == 1; }));
        // B still holds the defaults: every changed parameter goes back, and the host is told.
        EXPECT_TRUE(host.waitFor([&] { return std::abs(host.parameters()["sustain"] - 0.547) < near; }));
        const auto b = host.parameters();
        EXPECT_NEAR(b["type"], 0.0, near);
        EXPECT_NEAR(b["oversampling"], 0.0, near);
        const auto requested = host.automation();
        EXPECT_EQ(requested.count("TSB_000200"), 1u);
        EXPECT_EQ(requested.count("TSB_000100"), 1u);
        host.screenshot("05-channel-b");
    }
    juce::File picked;
    {
        SCOPED_TRACE("pick the next preset from the list");
        const auto [channel, pathBefore] = activeChannel(host);
        host.click(250, 15);
        ASSERT_TRUE(host.waitForPopup(true)) << "the preset list opened no popup";
        host.screenshotOfScreen("06-preset-list");
        host.keys("Down Return");
        EXPECT_TRUE(host.waitForPopup(false));
        EXPECT_TRUE(host.waitFor([&] { return activeChannel(host).second != pathBefore; }));
        picked = juce::File(activeChannel(host).second);
        ASSERT_TRUE(picked.existsAsFile()) << picked.getFullPathName();
        EXPECT_TRUE(host.waitFor(
            [&] { return std::abs(host.parameters()["sustain"] - presetValue(picked, "sustain")) < near; }));
        const auto now = host.parameters();
        EXPECT_NEAR(now["tone"], presetValue(picked, "tone"), near);
        EXPECT_NEAR(now["level"], presetValue(picked, "level"), near);
        EXPECT_NEAR(now["type"], presetValue(picked, "type") / 9.0, near);
        EXPECT_EQ(host.automation().count("TSB_000300"), 1u) << "the host saw the preset's values";
        host.screenshot("06-preset-picked");
    }
    {
        SCOPED_TRACE("change TONE and save over the preset after the question");
        host.drag(270, 177, 0, 60);
        EXPECT_TRUE(host.waitFor(
            [&] { return std::abs(host.parameters()["tone"] - presetValue(picked, "tone")) > 0.05; }));
        const auto tone = host.parameters()["tone"];
        host.click(115, 15);
        ASSERT_TRUE(host.waitForPopup(true)) << "the menu did not open";
        host.screenshotOfScreen("07-menu");
        host.keys("Down Return");
        EXPECT_TRUE(host.waitForPopup(false));
        std::this_thread::sleep_for(700ms);
        host.screenshotOfScreen("07-save-question");
        host.keys("Return");
        EXPECT_TRUE(host.waitFor([&] { return std::abs(presetValue(picked, "tone") - tone) < near; }))
            << "the preset file holds the new tone";
        EXPECT_EQ(activeChannel(host).second, picked.getFullPathName());
        host.screenshot("07-saved");
    }
    const auto settled = host.parameters();
    {
        SCOPED_TRACE("resize from the corner");
        host.drag(524, 644, 265, 325);
        EXPECT_TRUE(host.waitFor([&] { return host.viewSize().x == 795; })) << host.viewSize().x;
        EXPECT_NEAR(host.viewSize().y, 975, 1);
        EXPECT_NEAR(viewSetting(host, "SCALE"), 1.5, 0.01) << "the session keeps the size";
        EXPECT_NEAR(host.parameters()["tone"], settled["tone"], near) << "resizing changes no sound";
        host.screenshot("08-resized-by-corner");
        checkValueBubblesAreWhole(host, 1.5, "08-bubble");
    }
    {
        SCOPED_TRACE("resize from the size menu");
        host.click(static_cast<int>(115 * 1.5), static_cast<int>(15 * 1.5));
        ASSERT_TRUE(host.waitForPopup(true));
        host.keys("Down Down Down Down Down Down Right");
        std::this_thread::sleep_for(300ms);
        host.screenshotOfScreen("09-size-menu");
        host.keys("Return");
        EXPECT_TRUE(host.waitForPopup(false));
        EXPECT_TRUE(host.waitFor([&] { return host.viewSize() == juce::Point<int>(375, 460); }))
            << host.viewSize().x;
        EXPECT_NEAR(viewSetting(host, "SCALE"), 375.0 / 530.0, 0.001);
        EXPECT_NEAR(host.parameters()["tone"], settled["tone"], near);
        host.screenshot("09-resized-small");
        checkValueBubblesAreWhole(host, 375.0 / 530.0, "09-bubble");
    }
    {
        SCOPED_TRACE("back to A, at the small size");
        const double scale = 375.0 / 530.0;
        host.click(static_cast<int>(418 * scale), static_cast<int>(15 * scale));
        EXPECT_TRUE(host.waitFor([&] { return activeChannel(host).first == 0; }));
        // A kept what was set there while B was played and saved.
        EXPECT_TRUE(host.waitFor(
            [&] { return std::abs(host.parameters()["sustain"] - channelA["sustain"]) < near; }));
        const auto a = host.parameters();
        EXPECT_NEAR(a["type"], 3.0 / 9.0, near);
        EXPECT_NEAR(a["oversampling"], 2.0 / 3.0, near);
        EXPECT_NEAR(a["tone"], channelA["tone"], near);
        host.screenshot("10-back-to-a");
    }
}
