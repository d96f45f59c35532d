/*
 * Makes processors through the plug-in's own factory and checks the state a restore leaves behind.
 * It also checks that a parsed XML document nests within the limit enforced before parsing.
 */
#include "FuzzProcessor.h"

#include "FuzzCheck.h"
#include "PatchXml.h"
#include "XmlTreeDepth.h"

#include <cmath>

namespace tsbfuzz
{
std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> makeProcessor()
{
    // A failed check may throw (in replay), so the raw pointer is owned at once and deleted on
    // that path.
    std::unique_ptr<juce::AudioProcessor> created(createPluginFilter());
    auto* concrete = dynamic_cast<TrivaneSkyBiscuitAudioProcessor*>(created.get());
    check(concrete != nullptr, "the plug-in factory makes the processor");
    // Ownership is handed over only after the cast succeeds, so the object is never deleted twice.
    created.release();
    return std::unique_ptr<TrivaneSkyBiscuitAudioProcessor>(concrete);
}

void checkProcessorIsSane(const TrivaneSkyBiscuitAudioProcessor& processor)
{
    const auto inRange = [](float v) { return v >= 0.0f && v <= 1.0f; };
    const int current = processor.currentProgram;
    check(current >= 0 && current < TrivaneSkyBiscuitAudioProcessor::numPrograms,
          "the current program exists");
    // Every program is checked, not just the current one, since a restore can fill any of them.
    for (const auto& program : processor.programs)
    {
        const int channel = program.activeChannel;
        check(channel == 0 || channel == 1, "the active channel is A or B");
        for (const auto& values : program.values)
            for (const auto& value : values)
                check(inRange(value.load()), "every stored value lies in 0..1");
    }
    for (auto* parameter : processor.getParameters())
        check(inRange(parameter->getValue()), "every parameter holds a value in 0..1");
    const float scale = processor.uiScale;
    // isfinite rejects NaN and infinity, which the range checks alone would let through for NaN.
    check(std::isfinite(scale) && scale >= 0.0f && scale <= 4.0f, "the interface scale is usable");
}

void checkNesting(const juce::XmlElement* document)
{
    // No document (nothing parsed) passes.
    if (document != nullptr)
        check(xmlTreeDepth(*document) <= PatchXml::maximumNesting,
              "a document parsed after the nesting check nests within its limit");
}
} // namespace tsbfuzz
