#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <memory>

// WAV files in and out, through the framework's own WAV format classes.
class AudioFileIO final
{
public:
    AudioFileIO() = delete;

    static constexpr double lowestSampleRate = 8000.0;
    static constexpr double highestSampleRate = 384000.0;

    // Reads a mono or stereo WAV file whose rate the plug-in can run at. A file that does not begin
    // as a WAV file does ("RIFF" or "RF64", then "WAVE") is refused as not one, naming its kind
    // where it is a common one (FLAC, AIFF, Wave64...): "damaged" is said of WAV files only. One
    // whose samples are stored in a way the reader does not read (64-bit floating point, say) is
    // refused saying how they are stored and what is read. A file cut short within its header,
    // or before its first whole frame, holds no audio and is refused as such. A header that claims
    // more samples than the file holds (a download or a recording cut short in its samples) is
    // believed only as far as the file goes; the file is still read, and warning (where given)
    // says so with both counts. Otherwise warning is left empty.
    static juce::Result readWav(const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate,
                                juce::String* warning = nullptr);
    // The same for WAV data from any stream; `name` names it in messages.
    static juce::Result readWav(std::unique_ptr<juce::InputStream> stream, const juce::String& name,
                                juce::AudioBuffer<float>& audio, double& sampleRate,
                                juce::String* warning = nullptr);

    // Writes 32-bit float samples; the file is complete or not written at all.
    static juce::Result writeWav(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                 double sampleRate);
    // The bytes writeWav writes, for a caller that writes them with other files; `file` names the
    // file in messages.
    static juce::Result encodeWav(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                  double sampleRate, juce::MemoryBlock& bytes);
};
