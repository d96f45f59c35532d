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
//
// The framework's shutdown (when the last of its users in the module has gone: the last plug-in
// instance and editor) lets every embedded typeface go, with the framework's own font caches; the
// next use makes it again. Held until the module's static objects are destroyed, the typefaces
// would outlive the framework's count of its objects, which would report them as leaked.
class EmbeddedTypeface final
{
public:
    EmbeddedTypeface(const void* fontData, std::size_t fontDataSize) noexcept;
    ~EmbeddedTypeface();

    EmbeddedTypeface(const EmbeddedTypeface&) = delete;
    EmbeddedTypeface& operator=(const EmbeddedTypeface&) = delete;

    // May be called from any thread; the first call (the first after a shutdown of the framework)
    // makes the typeface, which stays valid until the framework shuts down.
    juce::Typeface* get() const;

    operator juce::Typeface::Ptr() const { return get(); }
    juce::Typeface* operator->() const { return get(); }
    juce::Typeface& operator*() const { return *get(); }

private:
    class Release;
    // Lets the typeface of every embedded typeface go.
    static void releaseAll();

    const void* data;
    std::size_t size;
    mutable std::atomic<juce::Typeface*> ready{nullptr};
    mutable juce::Typeface::Ptr typeface;

    // Every embedded typeface alive, in a list for the framework's shutdown to go through; and the
    // object the shutdown deletes, while there is a typeface made since the last shutdown.
    static const EmbeddedTypeface* first;
    mutable const EmbeddedTypeface* previous = nullptr;
    mutable const EmbeddedTypeface* next = nullptr;
    static Release* release;
};
