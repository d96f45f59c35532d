#pragma once

#include "EditorWindow.h"
#include "ModuleSession.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_graphics/juce_graphics.h>

#include <chrono>
#include <ostream>

// The plug-in's editor in a window of the stand-in host's own, with audio playing through the
// plug-in at the pace of real time, as in a host's session: for a person to play with, for a
// picture of the window, and for tests that drive the window with real input and ask the host
// what reached it.
class EditorSession final
{
public:
    // loop is played round and round while the window is open; it must have the session's
    // channel count.
    EditorSession(ModuleSession& session, const juce::AudioBuffer<float>& loop);
    ~EditorSession();

    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // Makes the window and puts the editor into it; fails without an X display.
    juce::Result open();
    // Whether there is a display to show the window on (without one, open fails).
    bool hasDisplay() const noexcept { return mWindow.valid(); }

    // Answers the window, plays and idles for the given time; answers false when the person
    // closed the window.
    bool run(int milliseconds);
    // Runs until the window is closed.
    void runUntilClosed();

    // The window's content as the display shows it.
    juce::Image capture() const;
    juce::Result saveScreenshot(const juce::File& file) const;

    // The editor's size as the plug-in reports it to the host.
    juce::Point<int> viewSize() const;
    juce::Point<int> windowSize() const;

    // Reads commands from standard input, one a line, and answers each on out until "quit" or
    // the end of the input, keeping the window and the audio going meanwhile:
    //   window           "window ID": the host window's X identifier
    //   size             "size VIEW_W VIEW_H WINDOW_W WINDOW_H"
    //   audio            "audio CHANNELS RATE LENGTH PLAYED": the loop that plays (LENGTH
    //                    samples a channel) and how many samples have played so far
    //   params           "param ID NAME VALUE" per host parameter (normalised, as the host
    //                    reads it), then "end"
    //   automation       what the plug-in reported to the host since the last time, one a
    //                    line, then "end"
    //   state FILE       saves the plug-in's state chunk; "ok" or "error REASON"
    //   screenshot FILE  saves the window as PNG; "ok" or "error REASON"
    //   repaint          has the editor draw all of its window again, as when the window is
    //                    uncovered; "ok"
    //   quit             "bye", then the session ends
    void serve(std::ostream& out);

private:
    void idle();
    void answer(const juce::String& command, std::ostream& out, bool& quit);

    ModuleSession& mSession;
    const juce::AudioBuffer<float>& mLoop;
    EditorWindow mWindow;
    bool mOpen = false;
    int mPosition = 0;
    long long mPlayed = 0;
    std::chrono::steady_clock::time_point mStart;
};
