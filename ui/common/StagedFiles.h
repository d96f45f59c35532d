#pragma once

#include <juce_core/juce_core.h>

#include <signal.h>

// The temporary files the writers have made beside their targets and not yet moved into place,
// kept where a signal handler can reach them. A program ended by Ctrl+C, a closed terminal or kill
// (SIGINT, SIGHUP, SIGTERM) removes them on its way out, so that a write cut short leaves its
// targets as they were and nothing beside them, and the program still ends by the signal, as its
// caller expects. Only a program that asks for it (removeOnSignals, from its main) gets the
// handlers: a plug-in never touches the signal handling of the host it runs in.
class StagedFiles final
{
public:
    StagedFiles() = delete;

    // How many temporaries are held at once; one more is written all the same, but not removed
    // by a signal.
    static constexpr int capacity = 16;

    // Holds a temporary's name from before the file is made until after it is gone (moved into
    // place or removed), so that the handler may remove a file that is no longer there, but never
    // misses one that is. Removing the name a temporary had never touches the target it became.
    class Entry final
    {
    public:
        Entry() = default;
        explicit Entry(const juce::File& temporary);
        ~Entry();
        Entry(Entry&& other) noexcept;
        Entry& operator=(Entry&& other) noexcept;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        void release() noexcept;

        int mPlace = -1;
    };

    // While one exists, staged files are being moved into place, which a signal must not cut in
    // two: the calling thread holds the signals back, a handler on another thread leaves its signal
    // to this one, and the program ends by it once every file is in place. Without the handlers it
    // does nothing.
    class MovingIntoPlace final
    {
    public:
        MovingIntoPlace();
        ~MovingIntoPlace();
        MovingIntoPlace(const MovingIntoPlace&) = delete;
        MovingIntoPlace& operator=(const MovingIntoPlace&) = delete;

    private:
        bool mActive = false;
        sigset_t mMask;
    };

    // Installs the handlers for the signals the program does not ignore: one started by nohup
    // keeps ignoring hang-ups.
    static void removeOnSignals();
};
