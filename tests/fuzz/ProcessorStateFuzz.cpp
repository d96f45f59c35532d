/*
 * Restores the fuzz bytes as host state into a fresh processor and checks it. It then checks that
 * saving that state and restoring it into another fresh processor saves the identical bytes.
 * Finally, it restores the same bytes as a current-program state into a third processor.
 */
#include "FuzzCheck.h"
#include "FuzzProcessor.h"
#include "FuzzTargets.h"

#include <algorithm>
#include <climits>

int tsbfuzz::processorState(const std::uint8_t* data, std::size_t size)
{
    // setStateInformation takes an int, so sizes above INT_MAX are clamped.
    const int length = static_cast<int>(std::min<std::size_t>(size, INT_MAX));

    auto restored = makeProcessor();
    restored->setStateInformation(data, length);
    checkNesting(restored->storedState.get());
    checkProcessorIsSane(*restored);

    // Whatever was restored saves into a state that restores to exactly the same state.
    juce::MemoryBlock saved;
    restored->getStateInformation(saved);
    // A fresh processor, so the second restore cannot inherit anything from the first.
    auto again = makeProcessor();
    again->setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    check(again->storedState != nullptr, "a saved state restores");
    juce::MemoryBlock savedAgain;
    again->getStateInformation(savedAgain);
    check(saved == savedAgain, "a restored state saves as it was saved");

    auto current = makeProcessor();
    current->setCurrentProgramStateInformation(data, length);
    checkNesting(current->storedState.get());
    checkProcessorIsSane(*current);
    return 0;
}
