#include "TrivaneSkyBiscuitAudioProcessor.h"

// The one entry the framework's plug-in wrappers (and our own command-line host) use to
// create the processor; the caller owns the result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TrivaneSkyBiscuitAudioProcessor();
}
