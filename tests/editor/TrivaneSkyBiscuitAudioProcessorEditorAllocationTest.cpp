#include "EditorCloser.h"
#include "FrameworkAssertions.h"
#include "TrivaneSkyBiscuitAudioProcessorEditor.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Allocations on the test's thread can be made to fail: the one after the given number from
// now throws, as it would with the memory exhausted. Only that one, so that the unwinding that
// follows allocates normally.
namespace
{
thread_local long long allocationsBeforeFailure = -1;
thread_local long long allocationsMade = 0;

void* allocate(std::size_t size)
{
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0)
        throw std::bad_alloc();
    ++allocationsMade;
    if (auto* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
// An editor whose construction fails part-way (here: memory runs out) is gone without its
// destructor: whatever it registered itself with by then would point at freed memory, which the
// next editor to close would hand to the framework as its default look-and-feel. Its members still
// go, its look-and-feel among them, which nothing may use by then (the framework's default, the
// editor itself): a build with the framework's assertions reports a look destroyed while in use.
TEST(EditorAllocation, AnEditorThatFailsToBuildLeavesNothingBehind)
{
    TrivaneSkyBiscuitAudioProcessor processor;

    // The first editor also builds what the framework keeps for good (fonts, timers, caches);
    // the next ones allocate the same each time.
    OpenEditor(processor.createEditorIfNeeded()).reset();
    allocationsMade = 0;
    OpenEditor measured(processor.createEditorIfNeeded());
    const auto allocationsPerEditor = allocationsMade;
    measured.reset();
    ASSERT_GT(allocationsPerEditor, 100);

    // The last allocations of the construction, made when everything is built but the timer.
    for (const long long fromTheEnd : {1, 2, 3, 5, 8, 13, 21, 34, 55, 89})
    {
        SCOPED_TRACE("failing allocation " + std::to_string(fromTheEnd) + " from the end");
        tsbtest::FrameworkAssertions assertions;
        allocationsBeforeFailure = allocationsPerEditor - fromTheEnd;
        juce::AudioProcessorEditor* editor = nullptr;
        try
        {
            editor = processor.createEditorIfNeeded();
        }
        catch (const std::bad_alloc&)
        {
        }
        allocationsBeforeFailure = -1;
        EXPECT_EQ(editor, nullptr) << "the construction did not fail";
        EXPECT_EQ(assertions.reports(), "");
        OpenEditor(editor).reset();

        // Another editor comes and goes; then something is drawn with the default look-and-feel.
        OpenEditor(processor.createEditorIfNeeded()).reset();
        juce::TextButton button("after");
        button.setSize(80, 24);
        tsbtest::renderComponent(button);
        EXPECT_EQ(dynamic_cast<Velnor::LookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    }
}
} // namespace
