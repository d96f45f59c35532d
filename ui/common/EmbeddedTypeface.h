#pragma once

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <cstddef>

// A typeface made from font data embedded in the module, usable wherever a
// juce::Typeface::Ptr is expected.
//
// The typeface is made on first use rather than at load: making one reads the system's font
// configuration through the framework's XML parser, whose own static objects are not yet
// built while other files' static objects are initialised, so a typeface made at load would
// crash the module before any of its code runs.
class EmbeddedTypeface final
{
public:
    EmbeddedTypeface(const void* fontData, std::size_t fontDataSize) noexcept;

    EmbeddedTypeface(const EmbeddedTypeface&) = delete;
    EmbeddedTypeface& operator=(const EmbeddedTypeface&) = delete;

    // May be called from any thread; the first call makes the typeface.
    juce::Typeface* get() const;

    operator juce::Typeface::Ptr() const { return get(); }
    juce::Typeface* operator->() const { return get(); }
    juce::Typeface& operator*() const { return *get(); }

private:
    const void* data;
    std::size_t size;
    mutable std::atomic<juce::Typeface*> ready{nullptr};
    mutable juce::Typeface::Ptr typeface;
};
