#include "EmbeddedTypeface.h"

#include <TsbFonts.h>

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

// Editors of several plug-in instances may touch the typefaces first from different threads;
// each typeface must still be made once and be the same object for everyone.
TEST(EmbeddedTypeface, FirstUseFromManyThreadsMakesOneTypeface)
{
    // Started as in the module, and shut down at the end with the framework's own font list: left
    // running, that list would be reported as leaked when the program ends.
    const juce::ScopedJuceInitialiser_GUI framework;
    const EmbeddedTypeface regular{TsbFonts::OpenSans_400Regular_ttf,
                                   static_cast<std::size_t>(TsbFonts::OpenSans_400Regular_ttfSize)};
    const EmbeddedTypeface bold{TsbFonts::OpenSans_700Bold_ttf,
                                static_cast<std::size_t>(TsbFonts::OpenSans_700Bold_ttfSize)};

    constexpr int threadCount = 8;
    std::array<juce::Typeface*, threadCount> seen{};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back(
            [&, i]
            {
                while (!go.load())
                    std::this_thread::yield();
                seen[static_cast<std::size_t>(i)] = (i % 2 == 0 ? regular : bold).get();
            });
    go = true;
    for (auto& thread : threads)
        thread.join();

    ASSERT_NE(regular.get(), nullptr);
    ASSERT_NE(bold.get(), nullptr);
    EXPECT_NE(regular.get(), bold.get());
    for (int i = 0; i < threadCount; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i % 2 == 0 ? regular.get() : bold.get()) << i;

    EXPECT_EQ(regular->getStyle(), "Regular");
    EXPECT_EQ(juce::Typeface::Ptr(bold)->getStyle(), "Bold");
}

// The framework's shutdown (in the module: the last instance and editor gone) lets the typeface go
// with the framework's own font caches, before the framework counts the objects still alive;
// the next use, on whichever thread, makes it again, and it sets text as before. This program
// starts no framework around its tests, so each scope here is a whole run of it.
TEST(EmbeddedTypeface, TheFrameworksShutdownLetsTheTypefaceGoAndTheNextUseMakesItAgain)
{
    const EmbeddedTypeface regular{TsbFonts::OpenSans_400Regular_ttf,
                                   static_cast<std::size_t>(TsbFonts::OpenSans_400Regular_ttfSize)};
    const auto widthWith = [](juce::Typeface* typeface) {
        return juce::Font(juce::Typeface::Ptr(typeface)).withHeight(28.0f).getStringWidthFloat("TRIVANE SKY");
    };

    juce::Typeface::Ptr first;
    float width = 0.0f;
    {
        const juce::ScopedJuceInitialiser_GUI framework;
        first = regular.get();
        ASSERT_NE(first, nullptr);
        width = widthWith(first.get());
    }
    EXPECT_EQ(first->getReferenceCount(), 1) << "the typeface is still held after the framework's shutdown";

    const juce::ScopedJuceInitialiser_GUI framework;
    constexpr int threadCount = 4;
    std::array<juce::Typeface*, threadCount> seen{};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] { seen[static_cast<std::size_t>(i)] = regular.get(); });
    for (auto& thread : threads)
        thread.join();
    auto* const again = regular.get();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first.get()) << "made again";
    for (auto* typeface : seen)
        EXPECT_EQ(typeface, again);
    EXPECT_FLOAT_EQ(widthWith(again), width);
}
