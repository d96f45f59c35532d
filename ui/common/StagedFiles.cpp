#include "StagedFiles.h"

#include <atomic>
#include <climits>

#include <pthread.h>
#include <unistd.h>

namespace
{
constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What a handler may touch: fixed storage and lock-free atomics only.
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// A place holds a name while its stamp is odd. The stamp moves on whenever a name comes or goes, so
// a handler that read a name while another thread let it go and filled the place anew sees the
// stamp changed and leaves the name it read (it may be a mixture) alone. The name's characters are
// atomics, written with release and read with acquire: a character of a newer name read by the
// handler then guarantees that it sees the stamp moved on, without a fence (which the thread
// sanitizer cannot follow).
static_assert(std::atomic<char>::is_always_lock_free);
struct Place
{
    std::atomic<bool> taken{false};
    std::atomic<unsigned> stamp{0};
    std::atomic<char> name[PATH_MAX];
};

Place places[StagedFiles::capacity];
std::atomic<bool> handlersInstalled{false};

// How many threads are moving files into place (the low byte), the signal that came meanwhile (the
// next one), and whether a thread is ending the program (the bit above).
std::atomic<unsigned> moving{0};
constexpr unsigned countMask = 0xffu;
constexpr unsigned signalShift = 8;
constexpr unsigned signalMask = 0xffu << signalShift;
constexpr unsigned ending = 1u << 16;

sigset_t handledSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : handledSignals)
        sigaddset(&set, signalNumber);
    return set;
}

// Another thread ends the program: this one waits for that.
[[noreturn]] void waitForTheEnd() noexcept
{
    for (;;)
        ::pause();
}

[[noreturn]] void removeStagedAndEndBy(int signalNumber) noexcept
{
    for (auto& place : places)
    {
        const unsigned before = place.stamp.load(std::memory_order_acquire);
        if ((before & 1u) == 0)
            continue;
        char name[PATH_MAX];
        for (std::size_t i = 0; i < sizeof name; ++i)
            if ((name[i] = place.name[i].load(std::memory_order_acquire)) == '\0')
                break;
        name[sizeof name - 1] = '\0';
        if (place.stamp.load(std::memory_order_relaxed) == before)
            ::unlink(name);
    }

    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signalNumber, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
    // (Not reached: the signal's default action ends the program.)
    ::_exit(128 + signalNumber);
}

void onSignal(int signalNumber)
{
    for (unsigned word = moving.load();;)
    {
        if ((word & ending) != 0)
            waitForTheEnd();
        const bool filesMoving = (word & countMask) != 0;
        const unsigned next = filesMoving ? (word & ~signalMask) | (unsigned(signalNumber) << signalShift)
                                          : ending | (unsigned(signalNumber) << signalShift);
        if (!moving.compare_exchange_weak(word, next))
            continue;
        if (filesMoving)
            return; // the thread that moves them ends the program once they are in place
        removeStagedAndEndBy(signalNumber);
    }
}
} // namespace

StagedFiles::Entry::Entry(const juce::File& temporary)
{
    const auto& path = temporary.getFullPathName();
    const auto length = path.getNumBytesAsUTF8();
    if (length >= PATH_MAX)
        return;
    for (int index = 0; index < capacity; ++index)
    {
        auto& place = places[index];
        if (place.taken.exchange(true, std::memory_order_acquire))
            continue;
        const char* const characters = path.toRawUTF8();
        for (std::size_t i = 0; i <= length; ++i)
            place.name[i].store(characters[i], std::memory_order_release);
        place.stamp.fetch_add(1, std::memory_order_release);
        mPlace = index;
        return;
    }
}

StagedFiles::Entry::~Entry()
{
    release();
}

StagedFiles::Entry::Entry(Entry&& other) noexcept : mPlace(other.mPlace)
{
    other.mPlace = -1;
}

StagedFiles::Entry& StagedFiles::Entry::operator=(Entry&& other) noexcept
{
    if (this != &other)
    {
        release();
        mPlace = other.mPlace;
        other.mPlace = -1;
    }
    return *this;
}

void StagedFiles::Entry::release() noexcept
{
    if (mPlace < 0)
        return;
    auto& place = places[mPlace];
    place.stamp.fetch_add(1, std::memory_order_release);
    place.taken.store(false, std::memory_order_release);
    mPlace = -1;
}

StagedFiles::MovingIntoPlace::MovingIntoPlace()
{
    if (!handlersInstalled.load())
        return;
    const auto set = handledSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &mMask);
    for (unsigned word = moving.load();;)
    {
        if ((word & ending) != 0)
            waitForTheEnd();
        if (moving.compare_exchange_weak(word, word + 1))
            break;
    }
    mActive = true;
}

StagedFiles::MovingIntoPlace::~MovingIntoPlace()
{
    if (!mActive)
        return;
    for (unsigned word = moving.load();;)
    {
        const unsigned signalNumber = (word & signalMask) >> signalShift;
        const bool last = (word & countMask) == 1;
        const unsigned next = last && signalNumber != 0 ? ending | (word & signalMask) : word - 1;
        if (!moving.compare_exchange_weak(word, next))
            continue;
        if (last && signalNumber != 0)
            removeStagedAndEndBy(static_cast<int>(signalNumber));
        break;
    }
    // A signal held back meanwhile comes now, and ends the program from here.
    ::pthread_sigmask(SIG_SETMASK, &mMask, nullptr);
}

void StagedFiles::removeOnSignals()
{
    handlersInstalled.store(true);
    struct sigaction handler = {};
    handler.sa_handler = onSignal;
    // One signal at a time; an interrupted call goes on where the handler lets the program go on.
    handler.sa_mask = handledSet();
    handler.sa_flags = SA_RESTART;
    for (const int signalNumber : handledSignals)
    {
        struct sigaction current = {};
        if (::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            ::sigaction(signalNumber, &handler, nullptr);
    }
}
