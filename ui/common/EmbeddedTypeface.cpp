#include "EmbeddedTypeface.h"

#include <mutex>

EmbeddedTypeface::EmbeddedTypeface(const void* fontData, std::size_t fontDataSize) noexcept
    : data(fontData), size(fontDataSize)
{
}

juce::Typeface* EmbeddedTypeface::get() const
{
    if (auto* made = ready.load(std::memory_order_acquire))
        return made;

    // One lock for all embedded typefaces: the framework builds its shared font list on the
    // first typeface it makes, and that step is not safe to run on two threads at once.
    static std::mutex creation;
    const std::lock_guard<std::mutex> lock(creation);
    if (typeface == nullptr)
    {
        typeface = juce::Typeface::createSystemTypefaceFor(data, size);
        ready.store(typeface.get(), std::memory_order_release);
    }
    return typeface.get();
}
