/*
 * Shows the plug-in's editor in the host's own window and keeps audio flowing through the plug-in
 * at wall-clock pace. open puts the editor into the window and starts the clock. Each run hands
 * the window loop an idle callback that either plays the samples owed since that start or lets the
 * instance idle. serve layers a line protocol on standard input over the same loop, polling input
 * only between 10-millisecond window runs so nothing blocks. The destructor closes the editor only
 * when open succeeded.
 */
#include "EditorSession.h"

#include "AAX_CString.h"
#include "SafeFileWriter.h"

#include <poll.h>
#include <unistd.h>

namespace
{
// At most this much audio is caught up in one idle round, so a stall never turns into a burst.
constexpr int maxCatchUpSamples = 8192;
} // namespace

// The window is made here at the default size and title; whether it reached a display is checked
// in open. Session and loop are held by reference, so both must outlive this object.
EditorSession::EditorSession(ModuleSession& session, const juce::AudioBuffer<float>& loop)
    : mSession(session), mLoop(loop),
      mWindow(ModuleSession::defaultEditorWidth, ModuleSession::defaultEditorHeight,
              ModuleSession::editorWindowTitle)
{
}

EditorSession::~EditorSession()
{
    // A failed or skipped open leaves nothing to close.
    if (mOpen)
        mSession.instance()->closeEditor();
}

juce::Result EditorSession::open()
{
    // The failure says whether DISPLAY is unset or set but unreachable.
    if (!mWindow.valid())
        return juce::Result::fail(
            "no X display to show the editor on (DISPLAY is " +
            juce::String(std::getenv("DISPLAY") != nullptr ? "not reachable" : "not set") + ")");
    AAX_Point size{0.0f, 0.0f};
    if (auto opened = mSession.openEditor(mWindow, size); opened.failed())
        return opened;
    mOpen = true;
    // Playback time counts from here, so nothing is owed at the moment the editor appears.
    mStart = std::chrono::steady_clock::now();
    mPlayed = 0;
    return juce::Result::ok();
}

void EditorSession::idle()
{
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
    // Samples owed are elapsed seconds times rate minus samples already counted: 0.5 s at 48000 Hz
    // with 20000 counted gives 4000.
    const auto due = static_cast<long long>(elapsed * mSession.sampleRate()) - mPlayed;
    // With less than a host block owed, the instance only idles and the shortfall carries over to
    // a later round.
    if (due >= ModuleSession::hostBlockSize)
    {
        const int count = static_cast<int>(std::min<long long>(due, maxCatchUpSamples));
        mSession.play(mLoop, mPosition, count);
        // All that was owed is counted as played, even past the cap. After a 2 s stall at 48000 Hz
        // only 8192 samples play and the other 87808 are dropped rather than burst out later.
        mPlayed += due;
    }
    else
        mSession.instance()->idle();
}

bool EditorSession::run(int milliseconds)
{
    // The window loop runs for the given time and calls idle between events; it answers false once
    // the window is closed.
    return mWindow.run(milliseconds, [this] { idle(); });
}

void EditorSession::runUntilClosed()
{
    // Runs in one-second slices until the window reports it was closed.
    while (run(1000))
    {
    }
}

juce::Point<int> EditorSession::viewSize() const
{
    AAX_Point size{0.0f, 0.0f};
    // Without an editor the view size stays 0 by 0.
    if (auto* editor = mSession.instance()->editor(); editor != nullptr)
        editor->GetViewSize(&size);
    return {static_cast<int>(size.horz), static_cast<int>(size.vert)};
}

juce::Point<int> EditorSession::windowSize() const
{
    int width = 0;
    int height = 0;
    mWindow.size(width, height);
    return {width, height};
}

juce::Image EditorSession::capture() const
{
    const auto size = windowSize();
    const auto pixels = mWindow.pixels(size.x, size.y);
    // A pixel count other than width times height means the read failed, and an invalid Image is
    // returned, which saveScreenshot reports.
    if (pixels.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y))
        return {};
    juce::Image image(juce::Image::RGB, size.x, size.y, false);
    const juce::Image::BitmapData data(image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            // Pixels are row-major, one value each, with red, green and blue in bits 16–23, 8–15
            // and 0–7; the top byte is ignored.
            const auto value =
                pixels[static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)];
            data.setPixelColour(x, y,
                                juce::Colour(static_cast<juce::uint8>((value >> 16) & 0xff),
                                             static_cast<juce::uint8>((value >> 8) & 0xff),
                                             static_cast<juce::uint8>(value & 0xff)));
        }
    return image;
}

juce::Result EditorSession::saveScreenshot(const juce::File& file) const
{
    const auto image = capture();
    if (!image.isValid())
        return juce::Result::fail(
            "cannot read the window's pixels (a window larger than the screen cannot be read)");
    juce::MemoryOutputStream bytes;
    juce::PNGImageFormat png;
    if (!png.writeImageToStream(image, bytes))
        return juce::Result::fail("cannot encode the picture");
    return SafeFileWriter::writeBytes(file, bytes.getMemoryBlock());
}

void EditorSession::answer(const juce::String& line, std::ostream& out, bool& quit)
{
    // The command is the first word; the trimmed rest is the argument, resolved against the
    // working directory even for commands that take none.
    const auto command = line.upToFirstOccurrenceOf(" ", false, false);
    const auto argument = line.fromFirstOccurrenceOf(" ", false, false).trim();
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(argument);
    // Prints "ok", or "error" followed by the reason.
    const auto report = [&out](const juce::Result& result)
    { out << (result.wasOk() ? juce::String("ok") : "error " + result.getErrorMessage()) << "\n"; };
    auto* instance = mSession.instance();

    if (command == "window")
        out << "window " << mWindow.id() << "\n";
    else if (command == "size")
    {
        const auto view = viewSize();
        const auto window = windowSize();
        out << "size " << view.x << " " << view.y << " " << window.x << " " << window.y << "\n";
    }
    else if (command == "audio")
        out << "audio " << mLoop.getNumChannels() << " " << mSession.sampleRate() << " "
            << mLoop.getNumSamples() << " " << mPlayed << "\n";
    else if (command == "params")
    {
        for (const auto& identifier : instance->parameterIDs())
        {
            double value = 0.0;
            AAX_CString name;
            instance->parameters()->GetParameterNormalizedValue(identifier.c_str(), &value);
            instance->parameters()->GetParameterName(identifier.c_str(), &name);
            out << "param " << identifier << " " << name.Get() << " " << value << "\n";
        }
        out << "end\n";
    }
    else if (command == "automation")
    {
        // takeEvents hands over what was gathered since the previous call, so each event is
        // reported once.
        for (const auto& event : instance->automation().takeEvents())
            out << event << "\n";
        out << "end\n";
    }
    else if (command == "state")
        report(argument.isEmpty() ? juce::Result::fail("state needs a file") : mSession.saveState(file));
    else if (command == "screenshot")
        report(argument.isEmpty() ? juce::Result::fail("screenshot needs a file") : saveScreenshot(file));
    else if (command == "repaint")
    {
        mWindow.exposeAll();
        out << "ok\n";
    }
    else if (command == "quit")
    {
        out << "bye\n";
        quit = true;
    }
    else
        out << "error unknown command '" << command << "'\n";
    // Flushing after every answer lets a process reading the other end see it at once.
    out.flush();
}

void EditorSession::serve(std::ostream& out)
{
    std::string pending;
    bool quit = false;
    out << "ready\n";
    out.flush();
    while (!quit)
    {
        // The window and audio run for 10 ms before input is looked at, and a closed window ends
        // serving just as quit does.
        if (!run(10))
            break;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // A zero timeout means poll never blocks; everything already waiting is read before the
        // window runs again.
        while (!quit && ::poll(&input, 1, 0) > 0)
        {
            char buffer[512];
            const auto got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // End of input or a read error ends the session.
            if (got <= 0)
            {
                quit = true;
                break;
            }
            pending.append(buffer, static_cast<size_t>(got));
            // Only complete lines are answered; a partial line stays in pending until its newline
            // arrives. Once quit is set, lines still pending go unanswered.
            for (auto end = pending.find('\n'); end != std::string::npos && !quit; end = pending.find('\n'))
            {
                const auto line = juce::String::fromUTF8(pending.substr(0, end).c_str()).trim();
                pending.erase(0, end + 1);
                // Blank lines get no answer.
                if (line.isNotEmpty())
                    answer(line, out, quit);
            }
        }
    }
}
