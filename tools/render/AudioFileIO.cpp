#include "AudioFileIO.h"

#include "SafeFileWriter.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <limits>
#include <memory>

juce::Result AudioFileIO::readWav(const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate)
{
    const auto name = "'" + file.getFullPathName() + "'";

    if (!file.existsAsFile())
        return juce::Result::fail("input file " + name + " does not exist");

    auto stream = file.createInputStream();

    if (stream == nullptr)
        return juce::Result::fail("cannot open input file " + name);

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader(wav.createReaderFor(stream.release(), true));

    if (reader == nullptr)
        return juce::Result::fail(name + " is not a readable WAV file");

    const auto channels = static_cast<int>(reader->numChannels);

    if (channels < 1 || channels > 2)
        return juce::Result::fail(name + " has " + juce::String(channels) +
                                  " channels; only mono and stereo files can be processed");

    if (!(reader->sampleRate >= lowestSampleRate && reader->sampleRate <= highestSampleRate))
        return juce::Result::fail(name + " has a sample rate of " + juce::String(reader->sampleRate) +
                                  " Hz; rates from 8000 to 384000 Hz can be processed");

    if (reader->lengthInSamples < 0 || reader->lengthInSamples > std::numeric_limits<int>::max())
        return juce::Result::fail(name + " is too long to process in one piece");

    const auto length = static_cast<int>(reader->lengthInSamples);
    audio.setSize(channels, length);

    if (!reader->read(&audio, 0, length, 0, true, channels > 1))
        return juce::Result::fail("could not read the samples of " + name);

    sampleRate = reader->sampleRate;
    return juce::Result::ok();
}

juce::Result AudioFileIO::writeWav(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                   double sampleRate)
{
    return SafeFileWriter::write(
        file,
        [&](const juce::File& temporary)
        {
            auto stream = temporary.createOutputStream();

            if (stream == nullptr)
                return false;

            juce::WavAudioFormat wav;
            std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(
                stream.get(), sampleRate, static_cast<unsigned int>(audio.getNumChannels()), 32, {}, 0));

            if (writer == nullptr)
                return false;

            stream.release(); // the writer owns it now

            const bool written =
                writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()) && writer->flush();
            writer.reset(); // finishes the header and closes the file
            return written;
        });
}
