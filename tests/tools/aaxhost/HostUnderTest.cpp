/*
 * Runs the host process with "--gui --control", talks to it one line at a time over its pipe, and
 * drives its window with real X input and X tools run through the shell on the test display. The
 * constructor waits for "ready" and asks for the window id. It then waits until the editor's
 * window is on screen and its picture stops changing; ready() reports only whether a window id
 * survived. ask() sends a command and gathers the reply lines, which the parameter, automation,
 * size and state queries parse. Pictures come from the host's own screenshot command or from
 * ImageMagick's import, and settled() repeats either until shots agree. Window places come from
 * xdotool and xwininfo output, and the free functions at the end read automation event lists and
 * the plug-in's saved state.
 */
#include "HostUnderTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

using namespace std::chrono_literals;

HostUnderTest::HostUnderTest(std::string display, const std::string& artefactFolder,
                             const std::vector<std::string>& environment)
    : mDisplay(std::move(display)), mArtefacts(juce::File(TSB_ARTEFACT_DIR).getChildFile(artefactFolder)),
      mProcess({TSB_AAXHOST_EXECUTABLE, "--gui", "--control"}, environment)
{
    // The host gets 60 seconds to print "ready". On any other line mWindow stays empty, so ready()
    // is false and the destructor sends nothing.
    if (mProcess.readLine(60s) != "ready")
        return;
    mProcess.send("window");
    // fromFirstOccurrenceOf gives an empty string when the reply lacks the "window " prefix, which
    // leaves the host not ready.
    mWindow = juce::String(mProcess.readLine()).fromFirstOccurrenceOf("window ", false, false).toStdString();
    // Ready for input once the window manager has placed the editor's window and the editor has
    // drawn it: the first pointer movement must not go astray on a busy machine.
    if (mWindow.empty())
        return;
    // waitFor polls every 50 ms, up to the header's default bound, for a plug-in window of the
    // host window's size.
    if (!waitFor([this] { return !editorOnScreen().isEmpty(); }))
    {
        std::cerr << "the editor's window never came on screen\n";
        // Clearing mWindow makes ready() false and keeps the destructor from sending a second
        // quit.
        mProcess.send("quit");
        mWindow.clear();
        return;
    }
    // The picture itself is discarded; the call only blocks until two screenshots 250 ms apart are
    // identical.
    settledPicture();
}

HostUnderTest::~HostUnderTest()
{
    // Only a host that got as far as having a window is told to quit. Reading one reply, bounded
    // at 5 seconds, waits for its answer before mProcess is destroyed.
    if (!mWindow.empty())
    {
        mProcess.send("quit");
        mProcess.readLine(5s);
    }
}

std::vector<std::string> HostUnderTest::ask(const std::string& command)
{
    mProcess.send(command);
    std::vector<std::string> lines;
    for (auto line = mProcess.readLine(); !line.empty() && line != "end"; line = mProcess.readLine())
    {
        lines.push_back(line);
        // rfind(prefix, 0) == 0 is a starts-with test: it looks for the prefix only at position 0.
        if (line == "ok" || line.rfind("error", 0) == 0 || line.rfind("size", 0) == 0)
            break;
    }
    return lines;
}

// A "param" line needs at least four words: the third is the name and the last the value. So
// "param a sustain b 0.62" stores 0.62 under "sustain". A later line with the same name overwrites
// an earlier one.
Parameters HostUnderTest::parameters()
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

// Only three-word "request ID VALUE" lines count; touch, current and release lines are skipped. A
// later request for the same id overwrites an earlier one, so the map keeps each parameter's last
// requested value.
std::map<std::string, double> HostUnderTest::requestsIn(const std::vector<std::string>& events)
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

// The first reply line is read as "size W H". StringArray returns an empty string for an index out
// of range, so a missing reply gives 0 by 0.
juce::Point<int> HostUnderTest::viewSize()
{
    const auto lines = ask("size");
    juce::StringArray words;
    words.addTokens(lines.empty() ? juce::String() : juce::String(lines.front()), " ", "");
    return {words[1].getIntValue(), words[2].getIntValue()};
}

// The host writes the plug-in's state into a temporary file and must answer exactly "ok"; any
// other reply gives null.
std::unique_ptr<juce::XmlElement> HostUnderTest::state()
{
    const auto file = juce::File::createTempFile(".state");
    if (ask("state " + file.getFullPathName().toStdString()) != std::vector<std::string>{"ok"})
        return nullptr;
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    file.deleteFile();
    // getXmlFromBinary reads the format AudioProcessor::copyXmlToBinary writes, and returns null
    // for anything else.
    return juce::AudioProcessor::getXmlFromBinary(bytes.getData(), static_cast<int>(bytes.getSize()));
}

void HostUnderTest::screenshot(const std::string& step)
{
    // The window server and the editor's repaint a moment to catch up with the last step.
    std::this_thread::sleep_for(400ms);
    // The artefact folder is created on demand, and each step's picture is named after the step,
    // overwriting a shot of the same name.
    mArtefacts.createDirectory();
    ask("screenshot " + mArtefacts.getChildFile(juce::String(step) + ".png").getFullPathName().toStdString());
}

void HostUnderTest::screenshotOfScreen(const std::string& step) const
{
    // ImageMagick captures the whole root window, so popups that are windows of their own appear
    // too. The exit status is ignored.
    mArtefacts.createDirectory();
    const auto file = mArtefacts.getChildFile(juce::String(step) + ".png").getFullPathName().toStdString();
    [[maybe_unused]] const int result =
        std::system(("import -display " + mDisplay + " -window root '" + file + "'").c_str());
}

bool HostUnderTest::input(const std::string& commands) const
{
    // Every capital W anywhere in the text becomes the host window's id. The command runs through
    // the shell on the test display, and true means xdotool exited with 0.
    auto text = juce::String(commands).replace("W", mWindow).toStdString();
    return std::system(("DISPLAY=" + mDisplay + " xdotool " + text).c_str()) == 0;
}

void HostUnderTest::click(int x, int y) const
{
    // With --window, x and y are relative to the host's window, not the screen.
    input("mousemove --window W " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(150ms);
    press();
}

void HostUnderTest::press() const
{
    input("mousedown 1");
    std::this_thread::sleep_for(60ms);
    input("mouseup 1");
}

// The button goes down at (x, y), then the pointer moves in 12 steps with integer division. For dy
// = -30: step 1 goes to y-2, step 6 to y-15 and step 12 to y-30, so the last move lands exactly on
// the target. At 15 ms a step, the whole move takes about 180 ms.
void HostUnderTest::drag(int x, int y, int dx, int dy) const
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

void HostUnderTest::keys(const std::string& names) const
{
    // --delay 80 spaces successive keys 80 ms apart.
    input("key --delay 80 " + names);
}

juce::Image HostUnderTest::picture()
{
    // The host writes its own screenshot into a temporary file. loadFrom gives an invalid Image
    // when the file is missing or unreadable, and differingPixels counts that as wholly different
    // from a valid picture.
    const auto file = juce::File::createTempFile(".png");
    ask("screenshot " + file.getFullPathName().toStdString());
    auto image = juce::ImageFileFormat::loadFrom(file);
    file.deleteFile();
    return image;
}

juce::Image HostUnderTest::pictureOfScreen(juce::Rectangle<int> area) const
{
    const auto file = juce::File::createTempFile(".png");
    // The crop reads WIDTHxHEIGHT+X+Y: an area at (535, 382) of 530 by 650 gives "-crop
    // 530x650+535+382". +repage drops the page offset, so the saved image starts at 0,0.
    const auto command = "import -display " + mDisplay + " -window root -crop " +
                         std::to_string(area.getWidth()) + "x" + std::to_string(area.getHeight()) + "+" +
                         std::to_string(area.getX()) + "+" + std::to_string(area.getY()) + " +repage '" +
                         file.getFullPathName().toStdString() + "'";
    [[maybe_unused]] const int result = std::system(command.c_str());
    auto image = juce::ImageFileFormat::loadFrom(file);
    file.deleteFile();
    return image;
}

// Takes one picture, then another every 250 ms, each compared with the one just before it. It
// stops once no more than blinking pixels differ. If waitUntil gives up, it prints a note and
// still returns the latest picture.
juce::Image HostUnderTest::settled(const std::function<juce::Image()>& take, int blinking)
{
    auto last = take();
    juce::Image settledImage;
    const bool settles = tsbtest::waitUntil(
        "a picture the same as the one before",
        [&]
        {
            std::this_thread::sleep_for(250ms);
            auto next = take();
            const bool same = differingPixels(last, next) <= blinking;
            // Comparing each shot with the previous one, not the first, lets a slow animation
            // finish before the picture counts as settled.
            last = next;
            return same;
        },
        [] {});
    if (!settles)
        std::cerr << "the picture never settled\n";
    return last;
}

juce::Image HostUnderTest::settledPicture()
{
    // With a blinking allowance of 0, the window must come out pixel for pixel the same twice in a
    // row.
    return settled([this] { return picture(); }, 0);
}

juce::Image HostUnderTest::settledPictureOfScreen(juce::Rectangle<int> area)
{
    // A text box's caret blinks: a line of pixels may come and go.
    return settled([this, area] { return pictureOfScreen(area); }, 40);
}

int HostUnderTest::differingPixels(const juce::Image& a, const juce::Image& b, int tolerance)
{
    // For an invalid first picture or different bounds, the result is the larger pixel count. For
    // example, 530x650 against an empty image gives 344500, so such a pair never passes a small
    // allowance.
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
            // A pixel counts when its largest red, green or blue difference exceeds tolerance;
            // alpha is ignored. With tolerance 8, red 100 against 109 counts, but 100 against 108
            // does not.
            differing += std::max({apart(p.getRed(), q.getRed()), apart(p.getGreen(), q.getGreen()),
                                   apart(p.getBlue(), q.getBlue())}) > tolerance
                             ? 1
                             : 0;
        }
    return differing;
}

int HostUnderTest::changedByAFullRepaint(const std::string& step)
{
    // The shown picture must settle before "repaint" is sent, so the comparison sees only what the
    // full redraw changes.
    const auto shown = settledPicture();
    ask("repaint");
    const auto repainted = settledPicture();
    mArtefacts.createDirectory();
    for (const auto& [picture, suffix] : {std::pair(shown, "-shown"), std::pair(repainted, "-repainted")})
    {
        juce::FileOutputStream out(mArtefacts.getChildFile(juce::String(step) + suffix + ".png"));
        if (out.openedOk())
        {
            // FileOutputStream opens an existing file at its end. Rewinding and truncating replace
            // a picture left by an earlier run instead of appending to it.
            out.setPosition(0);
            out.truncate();
            juce::PNGImageFormat().writeImageToStream(picture, out);
        }
    }
    return differingPixels(shown, repainted, 8);
}

std::vector<juce::Rectangle<int>> HostUnderTest::windowsOfThePlugIn() const
{
    // %@ hands every visible window with the host's process id to getwindowgeometry --shell. Its
    // X, Y, WIDTH and HEIGHT lines are parsed by geometries.
    return geometries("search --all --onlyvisible --pid " + std::to_string(mProcess.pid()) +
                      " --name '' getwindowgeometry --shell %@");
}

juce::Rectangle<int> HostUnderTest::editorOnScreen() const
{
    // The first plug-in window whose width and height equal the host window's is taken as the
    // editor. It is empty when none matches, which the constructor waits on.
    const auto host = geometries("getwindowgeometry --shell " + mWindow);
    for (const auto& window : windowsOfThePlugIn())
        if (!host.empty() && window.getWidth() == host.front().getWidth() &&
            window.getHeight() == host.front().getHeight())
            return window;
    return {};
}

std::vector<juce::Rectangle<int>> HostUnderTest::pluginWindows() const
{
    // Empty rectangles and the editor's own window are left out.
    const auto editor = editorOnScreen();
    std::vector<juce::Rectangle<int>> others;
    for (const auto& window : windowsOfThePlugIn())
        if (!window.isEmpty() && window != editor)
            others.push_back(window);
    return others;
}

std::vector<juce::Rectangle<int>> HostUnderTest::geometries(const std::string& command) const
{
    // xdotool walks every window on the display; one that goes away meanwhile (a value bubble, a
    // list, a window manager's frame) ends it with an X error and no answer at all, which would
    // read as "no windows". It is asked again until it gets through a whole answer.
    const auto line = "DISPLAY=" + mDisplay + " xdotool " + command + " 2>&1";
    std::vector<juce::Rectangle<int>> found;
    const auto answered = tsbtest::waitUntil(
        "xdotool to answer '" + command + "' without a window vanishing under it",
        [&]
        {
            // found is cleared on each try, so a retry never adds to a partial list from an
            // interrupted run.
            found.clear();
            // pclose is the deleter, so each try waits for xdotool to exit before the lambda
            // returns.
            std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(line.c_str(), "r"), ::pclose);
            if (pipe == nullptr)
                return false;
            bool cutShort = false;
            std::map<std::string, int> values;
            char text[256];
            while (std::fgets(text, sizeof text, pipe.get()) != nullptr)
            {
                const juce::String entry(text);
                cutShort = cutShort || entry.startsWith("X Error");
                const auto key = entry.upToFirstOccurrenceOf("=", false, false).trim().toStdString();
                // Each "KEY=VALUE" line updates values, and getIntValue reads the number after
                // "=".
                values[key] = entry.fromFirstOccurrenceOf("=", false, false).getIntValue();
                // Each window's report ends with its height.
                if (key == "HEIGHT")
                    found.emplace_back(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
            }
            // A run that printed an X error counts as failed and is retried 20 ms later.
            return !cutShort;
        },
        [] { std::this_thread::sleep_for(20ms); });
    if (!answered)
    {
        // On giving up, a non-fatal gtest failure records why, and an empty list is returned.
        ADD_FAILURE() << answered.message();
        found.clear();
    }
    return found;
}

namespace
{
// What a command prints, as lines.
juce::StringArray linesPrintedBy(const std::string& command)
{
    juce::StringArray lines;
    // A failed popen yields no lines. trimEnd drops the newline fgets keeps, and a line longer
    // than 511 characters arrives in pieces.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char text[512];
    while (pipe != nullptr && std::fgets(text, sizeof text, pipe.get()) != nullptr)
        lines.add(juce::String(text).trimEnd());
    return lines;
}

// The value after "label:" on the first line that has it.
juce::String valueAfter(const juce::StringArray& lines, const juce::String& label)
{
    // Leading spaces are ignored. The trimmed text after the label is returned, or an empty string
    // when no line has it, which getIntValue reads as 0.
    for (const auto& line : lines)
        if (line.trimStart().startsWith(label))
            return line.fromFirstOccurrenceOf(label, false, false).trim();
    return {};
}

juce::Rectangle<int> placeOnScreen(const juce::StringArray& info)
{
    // xwininfo's "Absolute upper-left" values are the screen position; any missing field reads as
    // 0.
    return {valueAfter(info, "Absolute upper-left X:").getIntValue(),
            valueAfter(info, "Absolute upper-left Y:").getIntValue(),
            valueAfter(info, "Width:").getIntValue(), valueAfter(info, "Height:").getIntValue()};
}
} // namespace

juce::Rectangle<int> HostUnderTest::hostWindow() const
{
    return placeOnScreen(
        linesPrintedBy("xwininfo -display " + mDisplay + " -id " + mWindow + " 2>/dev/null"));
}

juce::Rectangle<int> HostUnderTest::hostFrame() const
{
    const auto tree =
        linesPrintedBy("xwininfo -display " + mDisplay + " -tree -id " + mWindow + " 2>/dev/null");
    // Only the first word after the label, the parent's id, is kept; the rest of that line is
    // dropped.
    const auto parent = valueAfter(tree, "Parent window id:").upToFirstOccurrenceOf(" ", false, false);
    // Without a parent line, the frame is an empty rectangle.
    if (parent.isEmpty())
        return {};
    return placeOnScreen(
        linesPrintedBy("xwininfo -display " + mDisplay + " -id " + parent.toStdString() + " 2>/dev/null"));
}

std::vector<juce::Rectangle<int>> HostUnderTest::windowsInsideTheHosts() const
{
    // Each child's line ends with its size and place in the parent, then its place on the screen:
    // "0x600009 (has no name): ()  530x650+0+0  +535+382".
    std::vector<juce::Rectangle<int>> children;
    // listing turns on only after the "child:" or "children:" header, so ids printed earlier, such
    // as the root and the parent, are not taken as children.
    bool listing = false;
    for (const auto& line :
         linesPrintedBy("xwininfo -display " + mDisplay + " -children -id " + mWindow + " 2>/dev/null"))
    {
        if (line.endsWith("child:") || line.endsWith("children:"))
            listing = true;
        else if (listing && line.trim().startsWith("0x"))
        {
            juce::StringArray words;
            // Treating double quotes as quote characters keeps a quoted window name as one token,
            // so spaces in it cannot shift the last two words.
            words.addTokens(line, " ", "\"");
            words.removeEmptyStrings();
            if (words.size() < 2)
                continue;
            const auto size = words[words.size() - 2];
            const auto place = words[words.size() - 1];
            // For "530x650+0+0  +535+382": x is 535 (after the first "+") and y is 382 (after the
            // last). Width is 530 (before "x") and height is 650, since getIntValue stops at the
            // "+".
            children.emplace_back(place.fromFirstOccurrenceOf("+", false, false).getIntValue(),
                                  place.fromLastOccurrenceOf("+", false, false).getIntValue(),
                                  size.upToFirstOccurrenceOf("x", false, false).getIntValue(),
                                  size.fromFirstOccurrenceOf("x", false, false).getIntValue());
        }
    }
    return children;
}

std::string HostUnderTest::titleShown() const
{
    // "_NET_WM_VISIBLE_NAME(UTF8_STRING) = "Trivane Sky Biscuit""
    const auto answer = linesPrintedBy("xprop -display " + mDisplay + " -id " + mWindow +
                                       " _NET_WM_VISIBLE_NAME 2>/dev/null");
    // Only the first line is read. Without ` = "` there is no title, and an empty string is
    // returned.
    const auto line = answer.isEmpty() ? juce::String() : answer[0];
    if (!line.contains(" = \""))
        return {};
    // Drops the closing quote after the text.
    return line.fromFirstOccurrenceOf(" = \"", false, false).dropLastCharacters(1).toStdString();
}

juce::Rectangle<int> HostUnderTest::windowGeometry(const std::string& namePattern) const
{
    const auto found =
        geometries("search --onlyvisible --name '" + namePattern + "' getwindowgeometry --shell %@");
    // Only the first matching window is returned.
    return found.empty() ? juce::Rectangle<int>() : found.front();
}

juce::Rectangle<int> HostUnderTest::popupMenu() const
{
    // The anchors match only a window named exactly "menu".
    return windowGeometry("^menu$");
}

bool HostUnderTest::waitForPopup(bool open) const
{
    // A busy machine may take seconds to map or unmap a window.
    if (!tsbtest::waitUntil(
            open ? "a popup menu to open" : "the popup menu to close",
            [this, open] { return popupMenu().isEmpty() != open; },
            [] { std::this_thread::sleep_for(30ms); }))
        return false;
    // A menu takes no choice in the first moments after it appears (so that the release of the
    // click that opened it chooses nothing); a hand is never faster.
    std::this_thread::sleep_for(500ms);
    return true;
}

// Joins lines with ", ": {"a", "b"} gives "a, b", and no events give an empty string.
std::string joined(const std::vector<std::string>& events)
{
    std::string text;
    for (const auto& line : events)
        text += (text.empty() ? "" : ", ") + line;
    return text;
}

namespace
{
// Calls back with each of the control's events: its kind ("touch", "request", "release", ...) and,
// for a touch or a release, whether the host holds the control touched after it.
template <typename Visit>
void eventsOf(const std::vector<std::string>& events, const std::string& id, Visit visit)
{
    // The second word must be the control's id. Only a last word of exactly "touched" gives true,
    // so "untouched" and a request's value both give false.
    for (const auto& event : events)
    {
        juce::StringArray words;
        words.addTokens(juce::String(event), " ", "");
        if (words.size() >= 2 && words[1].toStdString() == id)
            visit(words[0], words[words.size() - 1] == "touched");
    }
}
} // namespace

// Trace: touch touched, request, request, release untouched gives held true, values 2 and a final
// touched of false, so the result is true. A request before any touch, or a release before a later
// request, makes held false.
bool heldFromFirstValueToLast(const std::vector<std::string>& events, const std::string& id, int& values)
{
    bool touched = false;
    bool letGoAfterAValue = false;
    values = 0;
    bool held = true;
    eventsOf(events, id,
             [&](const juce::String& kind, bool touchedAfter)
             {
                 if (kind == "touch" || kind == "release")
                 {
                     touched = touchedAfter;
                     // A let-go only counts once a value has arrived; releasing before the first
                     // request is allowed.
                     letGoAfterAValue = letGoAfterAValue || (!touched && values > 0);
                 }
                 else if (kind == "request")
                 {
                     held = held && touched && !letGoAfterAValue;
                     ++values;
                 }
             });
    return held && !touched;
}

// True when at least one request was seen and the last touch or release left the control
// untouched. For example, touch touched, request, release untouched gives true, while the same
// without the release gives false.
bool releasedAfterAValue(const std::vector<std::string>& events, const std::string& id)
{
    bool touched = false;
    bool valued = false;
    eventsOf(events, id,
             [&](const juce::String& kind, bool touchedAfter)
             {
                 if (kind == "touch" || kind == "release")
                     touched = touchedAfter;
                 valued = valued || kind == "request";
             });
    return valued && !touched;
}

bool gatherUntilReleased(HostUnderTest& host, const std::string& id, std::vector<std::string>& events)
{
    // automationEvents returns only what came since the last call, so each poll appends to events
    // and checks the whole list gathered so far.
    return host.waitFor(
        [&]
        {
            const auto more = host.automationEvents();
            events.insert(events.end(), more.begin(), more.end());
            return releasedAfterAValue(events, id);
        });
}

std::pair<int, juce::String> activeChannel(HostUnderTest& host)
{
    const auto state = host.state();
    if (state == nullptr)
        return {-1, {}};
    const auto* properties = state->getChildByName("Properties");
    // activePreset selects the program by child index. Without Properties, index 0 is tried, but
    // the program lookup then fails and gives -1.
    const int current = properties != nullptr ? properties->getIntAttribute("activePreset") : 0;
    const auto* program = properties != nullptr ? properties->getChildElement(current) : nullptr;
    if (program == nullptr)
        return {-1, {}};
    const int channel = program->getIntAttribute("activeChannel");
    const auto* channelElement = program->getChildElement(channel);
    // The channel number is returned even when its child element is missing; the path is then
    // empty.
    return {channel,
            channelElement != nullptr ? channelElement->getStringAttribute("presetPath") : juce::String()};
}

double viewSetting(HostUnderTest& host, const char* id)
{
    const auto state = host.state();
    if (state != nullptr)
        for (const auto* misc : state->getChildWithTagNameIterator("MISCELLANEOUS"))
            if (misc->getStringAttribute("id") == id)
                return misc->getDoubleAttribute("value");
    return -1.0;
}

double presetValue(const juce::File& preset, const char* property)
{
    const auto xml = juce::parseXML(preset);
    if (xml == nullptr)
        return -1.0;
    const auto* properties = xml->getChildByName("Properties");
    if (properties == nullptr)
        return -1.0;
    // The value is the text inside the child whose property attribute matches. Any missing file,
    // Properties element or match gives -1.
    for (const auto* value : properties->getChildIterator())
        if (value->getStringAttribute("property") == property)
            return value->getAllSubText().getDoubleValue();
    return -1.0;
}
