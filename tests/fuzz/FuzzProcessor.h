#pragma once

#include "TrivaneSkyBiscuitAudioProcessor.h"

#include <memory>

// The processor as the targets that read patch documents use it.
namespace tsbfuzz
{
// A processor as the plug-in's wrappers make it, not prepared: restoring never reaches the
// model's timer or the audio side, so each input runs quickly and on its own.
std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> makeProcessor();

// What must hold whatever a document did: every stored and live value a parameter can hold,
// valid program and channel indices, a usable interface scale.
void checkProcessorIsSane(const TrivaneSkyBiscuitAudioProcessor& processor);

// A document that was parsed nests no deeper than the limit checked before parsing.
void checkNesting(const juce::XmlElement* document);
} // namespace tsbfuzz
