#include "AudioFileIO.h"
#include "FuzzCheck.h"
#include "FuzzTargets.h"

#include <cstring>

int tsbfuzz::wavReading(const std::uint8_t* data, std::size_t size)
{
    juce::AudioBuffer<float> audio;
    double rate = 0.0;
    const auto result = AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(data, size, false),
                                             "input", audio, rate);
    // RIFF or RF64, a size, WAVE: what every WAV file begins with.
    const bool wavHeader = size >= 12 &&
                           (std::memcmp(data, "RIFF", 4) == 0 || std::memcmp(data, "RF64", 4) == 0) &&
                           std::memcmp(data + 8, "WAVE", 4) == 0;
    if (result.failed())
    {
        check(result.getErrorMessage().isNotEmpty(), "a refusal says why");
        check(wavHeader || !result.getErrorMessage().contains("damaged"),
              "only a WAV file is called damaged");
        return 0;
    }
    check(wavHeader, "only a WAV file is read");
    check(audio.getNumChannels() == 1 || audio.getNumChannels() == 2, "only mono and stereo are read");
    check(rate >= AudioFileIO::lowestSampleRate && rate <= AudioFileIO::highestSampleRate,
          "only usable rates are read");
    // Every sample frame takes at least one byte of the file: nothing is read that is not there.
    check(static_cast<std::size_t>(audio.getNumSamples()) <= size, "no more samples than the file holds");
    return 0;
}
