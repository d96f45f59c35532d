#pragma once

#include "PluginInstance.h"
#include "StandInHost.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <memory>
#include <ostream>

// One plug-in instance reached only through the module, the way an AAX host reaches it: settings
// go in as host automation and chunks, audio through the process procedure in host-sized blocks.
class ModuleSession final
{
public:
    static constexpr int hostBlockSize = 512;

    explicit ModuleSession(aaxhost::StandInHost& host);
    ~ModuleSession();

    // Makes the instance for audio of this many channels at this rate; everything else needs it.
    juce::Result open(int channels, double sampleRate);

    // The plug-in's own state file (its framework chunk).
    juce::Result loadState(const juce::File& file);
    juce::Result saveState(const juce::File& file);
    // By the parameter's name as the host shows it.
    juce::Result setParameter(const juce::String& name, float normalisedValue);
    juce::String parameterText(const juce::String& name, float normalisedValue);

    juce::Result render(juce::AudioBuffer<float>& audio, double sampleRate);

    // Opens the editor for the given time, in a window of its own when there is a display, and
    // closes it again; reports the view size and whether it was embedded.
    juce::Result showEditor(int milliseconds, std::ostream& out);

private:
    juce::String identifierOf(const juce::String& name);

    aaxhost::StandInHost& mHost;
    std::unique_ptr<aaxhost::PluginInstance> mInstance;
    int mChannels = 0;
    double mSampleRate = 0.0;
};
