#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <stdexcept>
#include <string>

namespace tsbtest
{
// A processor's parameter by its index. The framework's list answers null for an index it does
// not hold: a test asking for one has a fault of its own, which is thrown (and reported as a
// failure) rather than dereferenced. Checked here once, the compiler also sees that no caller
// dereferences null, which at full optimisation it otherwise suspects through every inlined read.
inline juce::AudioProcessorParameter& parameterAt(const juce::AudioProcessor& processor, int index)
{
    auto* parameter = processor.getParameters()[index];
    if (parameter == nullptr)
        throw std::out_of_range("the processor has no parameter " + std::to_string(index));
    return *parameter;
}
} // namespace tsbtest
