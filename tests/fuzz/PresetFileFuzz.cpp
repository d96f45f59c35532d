#include "FuzzCheck.h"
#include "FuzzProcessor.h"
#include "FuzzTargets.h"
#include "PatchXml.h"

#include <algorithm>
#include <climits>
#include <cmath>

int tsbfuzz::presetFile(const std::uint8_t* data, std::size_t size)
{
    // As a file's bytes become text when the preset list or the render tool loads it.
    const auto text =
        juce::String::createStringFromData(data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
    const auto document = PatchXml::parseDocument(text);
    checkNesting(document.get());

    auto loaded = makeProcessor();
    const int result = loaded->readPatchXml(document.get(), true);
    check(result == TrivaneSkyBiscuitAudioProcessor::readNothing ||
              result == TrivaneSkyBiscuitAudioProcessor::presetApplied ||
              result == TrivaneSkyBiscuitAudioProcessor::presetOfAnotherProduct ||
              result == TrivaneSkyBiscuitAudioProcessor::presetFromNewerVersion,
          "a preset load answers one of its result codes");
    checkProcessorIsSane(*loaded);
    loaded->isPresetModified(document.get());

    if (result != TrivaneSkyBiscuitAudioProcessor::presetApplied &&
        result != TrivaneSkyBiscuitAudioProcessor::presetFromNewerVersion)
        return 0;

    // A preset saved right after loading one is not modified, and loads to the same values.
    juce::XmlElement saved("x");
    loaded->writePatchXml(saved, true);
    check(!loaded->isPresetModified(&saved), "a preset just saved is not modified");
    auto reloaded = makeProcessor();
    check(reloaded->readPatchXml(&saved, true) == TrivaneSkyBiscuitAudioProcessor::presetApplied,
          "a saved preset loads");
    for (int i = 0; i < TrivaneSkyBiscuitAudioProcessor::numParameters; ++i)
    {
        const auto& info = loaded->parameterInfos[static_cast<size_t>(i)];
        const float before = loaded->getParameters()[i]->getValue();
        const float after = reloaded->getParameters()[i]->getValue();
        // Floats are saved to five decimals; switches and choices exactly.
        const float tolerance = info.numSteps == 0 || info.discrete ? 0.0f : 2.0e-5f;
        check(std::fabs(before - after) <= tolerance, "a saved preset loads to the values it was saved from");
    }
    return 0;
}
