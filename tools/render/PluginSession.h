#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class TrivaneSkyBiscuitAudioProcessor;

// One plug-in instance driven the way a host drives it: created through the plug-in
// factory, given its settings (a saved state, a preset, single parameters through their
// parameter objects) before it is prepared, then fed host-sized blocks under its callback
// lock.
class PluginSession final
{
public:
    static constexpr int hostBlockSize = 512;

    PluginSession();
    ~PluginSession();

    juce::AudioProcessor& plugin() { return *processor; }

    juce::Result loadState(const juce::File& file);
    juce::Result loadPreset(const juce::File& file);
    juce::Result setParameter(const juce::String& name, float normalisedValue);
    // Every parameter's name, as setParameter takes it.
    juce::StringArray parameterNames() const;
    juce::Result saveState(const juce::File& file);
    juce::Result savePreset(const juce::File& file);
    // What saveState and savePreset write.
    juce::MemoryBlock stateBytes() const;
    juce::MemoryBlock presetBytes() const;

    // The text the plug-in shows for a parameter at a normalised value (e.g. a variant name).
    juce::String parameterText(const juce::String& name, float normalisedValue) const;

    // Prepares the plug-in for the buffer's channel count and rate and processes the whole
    // buffer in place, in blocks of hostBlockSize samples.
    juce::Result render(juce::AudioBuffer<float>& audio, double sampleRate);

private:
    juce::AudioProcessorParameter* findParameter(const juce::String& name) const;

    std::unique_ptr<juce::AudioProcessor> processor;
    // The same object, for the preset files only this plug-in knows how to read and write.
    TrivaneSkyBiscuitAudioProcessor* patches = nullptr;
};
