#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace Velnor
{
// The program record the live parameters show, and its active channel, as the panels reach
// them in the processor. Indices are kept in range whatever a restored state stored.
struct CurrentProgram final
{
    CurrentProgram() = delete;

    template <typename Processor>
    static auto& record(Processor& processor)
    {
        const auto index = juce::jlimit(0, static_cast<int>(processor.programs.size()) - 1,
                                        static_cast<int>(processor.currentProgram));
        return processor.programs[static_cast<std::size_t>(index)];
    }

    template <typename Processor>
    static std::size_t activeChannel(Processor& processor)
    {
        return record(processor).activeChannel == 1 ? 1u : 0u;
    }

    // The preset file of the active channel: a bare file name (in the preset folder) or a
    // full path.
    template <typename Processor>
    static juce::String& presetPath(Processor& processor)
    {
        return record(processor).presetPath[activeChannel(processor)];
    }
};
} // namespace Velnor
