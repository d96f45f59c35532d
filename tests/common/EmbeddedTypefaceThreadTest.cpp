#include "EmbeddedTypeface.h"

#include <TsbFonts.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

// Editors of several plug-in instances may touch the typefaces first from different threads;
// each typeface must still be made once and be the same object for everyone.
TEST(EmbeddedTypeface, FirstUseFromManyThreadsMakesOneTypeface)
{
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
