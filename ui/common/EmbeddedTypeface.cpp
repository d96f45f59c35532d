#include "EmbeddedTypeface.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace
{
// One lock for all embedded typefaces: the framework builds its shared font list on the first
// typeface it makes, and that step is not safe to run on two threads at once. It also guards the
// list of typefaces, which the framework's shutdown goes through on its own thread. Like the list's
// start, it is ready before any static object is built, and never destroyed before one.
std::mutex creation;
} // namespace

const EmbeddedTypeface* EmbeddedTypeface::first = nullptr;
EmbeddedTypeface::Release* EmbeddedTypeface::release = nullptr;

// The framework deletes its shutdown objects as it shuts down, before its count of live objects is
// checked. This one is kept from the static pointer until then, so that a program that never shuts
// the framework down does not lose it.
class EmbeddedTypeface::Release final : private juce::DeletedAtShutdown
{
public:
    Release() = default;
    ~Release() override { releaseAll(); }

    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;
};

EmbeddedTypeface::EmbeddedTypeface(const void* fontData, std::size_t fontDataSize) noexcept
    : data(fontData), size(fontDataSize)
{
    const std::lock_guard<std::mutex> lock(creation);
    next = first;
    if (first != nullptr)
        first->previous = this;
    first = this;
}

EmbeddedTypeface::~EmbeddedTypeface()
{
    const std::lock_guard<std::mutex> lock(creation);
    (previous != nullptr ? previous->next : first) = next;
    if (next != nullptr)
        next->previous = previous;
}

juce::Typeface* EmbeddedTypeface::get() const
{
    if (auto* made = ready.load(std::memory_order_acquire))
        return made;

    const std::lock_guard<std::mutex> lock(creation);
    if (typeface == nullptr)
    {
        typeface = juce::Typeface::createSystemTypefaceFor(data, size);
        ready.store(typeface.get(), std::memory_order_release);
        if (release == nullptr)
            release = new Release();
    }
    return typeface.get();
}

void EmbeddedTypeface::releaseAll()
{
    const std::lock_guard<std::mutex> lock(creation);
    for (const auto* face = first; face != nullptr; face = face->next)
    {
        face->ready.store(nullptr, std::memory_order_release);
        face->typeface = nullptr;
    }
    release = nullptr;
}
