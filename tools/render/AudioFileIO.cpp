#include "AudioFileIO.h"

#include "AudioFileKind.h"
#include "RegularFileReader.h"
#include "SafeFileWriter.h"
#include "SamplesOnlyWavStream.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstring>
#include <limits>
#include <memory>

namespace
{
juce::Result channelCountRefused(const juce::String& name, int channels)
{
    return juce::Result::fail(name + " has " + juce::String(channels) +
                              " channels; only mono and stereo files can be processed");
}

// How a file stores its samples, in a few words.
juce::String samplesStored(const SamplesOnlyWavStream::Encoding& encoding)
{
    const juce::String bits(encoding.bitsPerSample);
    if (encoding.formatTag == 3)
        return bits + "-bit floating-point samples";
    if (encoding.formatTag == 1)
        return bits + "-bit integer (PCM) samples";
    return "samples in an encoding other than PCM or floating point (WAV format tag 0x" +
           juce::String::toHexString(encoding.formatTag).paddedLeft('0', 4).toUpperCase() + ")";
}

// Fails unless the stream begins as a WAV file does: "RIFF" or "RF64", a size, then "WAVE". The
// chunks after that header are for the reader to judge; a file that ends within it holds no audio.
juce::Result checkWavHeader(juce::InputStream& stream, const juce::String& name)
{
    const auto start = stream.getPosition();
    char bytes[16] = {};
    const int count = juce::jmax(0, stream.read(bytes, static_cast<int>(sizeof bytes)));
    stream.setPosition(start);

    if (count == 0)
        return juce::Result::fail(name + " is empty, not a WAV file");

    // As far as the bytes go, the header of a RIFF or RF64 WAV file.
    const auto agrees = [&](int offset, const char* expected)
    {
        return std::memcmp(bytes + offset, expected,
                           static_cast<size_t>(juce::jlimit(0, 4, count - offset))) == 0;
    };
    if ((agrees(0, "RIFF") || agrees(0, "RF64")) && agrees(8, "WAVE"))
    {
        if (count < 12)
            return juce::Result::fail(name + " ends within its WAV header (" + juce::String(count) +
                                      " of its 12 bytes): it holds no audio");
        return juce::Result::ok();
    }

    auto kind = AudioFileKind::of(bytes, static_cast<size_t>(count));
    // What is missing from a RIFF file of another type.
    if (count >= 12 && (agrees(0, "RIFF") || agrees(0, "RF64")))
        kind << ", not 'WAVE'";
    return juce::Result::fail(name + " is not a WAV file" +
                              (kind.isEmpty() ? juce::String() : " (it is " + kind + ")") +
                              "; the tools read WAV files (RIFF or RF64) only");
}
} // namespace

juce::Result AudioFileIO::readWav(const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate,
                                  juce::String* warning)
{
    const auto name = "'" + file.getFullPathName() + "'";

    // A pipe would wait for a writer, or give a stream whose length reads as nothing.
    if (auto kind = RegularFileReader::check(file); kind.failed())
        return juce::Result::fail("cannot read input file: " + kind.getErrorMessage());

    auto stream = file.createInputStream();

    if (stream == nullptr)
        return juce::Result::fail("cannot open input file " + name);

    return readWav(std::move(stream), name, audio, sampleRate, warning);
}

juce::Result AudioFileIO::readWav(std::unique_ptr<juce::InputStream> stream, const juce::String& name,
                                  juce::AudioBuffer<float>& audio, double& sampleRate, juce::String* warning)
{
    if (warning != nullptr)
        warning->clear();

    if (stream == nullptr)
        return juce::Result::fail("cannot open input file " + name);

    // Anything else (FLAC, AIFF, Wave64, text) would be walked as WAV chunks and called damaged.
    if (auto header = checkWavHeader(*stream, name); header.failed())
        return header;

    const juce::int64 streamLength = stream->getTotalLength();
    auto samplesOnly = std::make_unique<SamplesOnlyWavStream>(std::move(stream));
    const juce::int64 dataStart = samplesOnly->getDataStart();

    if (samplesOnly->isDamaged())
        return juce::Result::fail(name + " is damaged: a chunk claims more bytes than the file holds");
    if (samplesOnly->endsWithinHeader())
        return juce::Result::fail(name + " ends within its WAV header (the file is " +
                                  juce::String(streamLength) + " bytes long): it holds no audio");
    if (const auto size = samplesOnly->getImpossibleDataSize(); size > 0)
        return juce::Result::fail(name + " is damaged: its RF64 size table claims " + juce::String(size) +
                                  " bytes of samples, more than any file can hold");
    if (const int channels = samplesOnly->getOtherChannelCount(); channels >= 0)
        return channelCountRefused(name, channels);
    if (samplesOnly->hasDataBeforeFormat())
        return juce::Result::fail(
            name + " has its sample data before its format chunk, an order the WAV reader "
                   "cannot follow; save the file again (audio editors write the format first)");
    if (const auto& encoding = samplesOnly->getUnreadableEncoding())
        return juce::Result::fail(name + " holds " + samplesStored(*encoding) +
                                  ", which the tools do not read; they read WAV files of 8-, 16-, 24- or "
                                  "32-bit integer (PCM) or 32-bit floating-point samples");

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader(wav.createReaderFor(samplesOnly.release(), true));

    if (reader == nullptr)
        return juce::Result::fail(name + " is not a readable WAV file");

    const auto channels = static_cast<int>(reader->numChannels);

    if (channels < 1 || channels > 2)
        return channelCountRefused(name, channels);

    if (!(reader->sampleRate >= lowestSampleRate && reader->sampleRate <= highestSampleRate))
        return juce::Result::fail(name + " has a sample rate of " + juce::String(reader->sampleRate) +
                                  " Hz; rates from 8000 to 384000 Hz can be processed");

    // The header's length is believed only as far as the stream goes: frames past its end would
    // come back as silence, after allocating and processing whatever the header claims.
    const juce::int64 frameBytes = juce::jmax(1, channels * static_cast<int>(reader->bitsPerSample) / 8);
    const juce::int64 framesHeld = (streamLength - juce::jmax<juce::int64>(dataStart, 0)) / frameBytes;
    const juce::int64 frames =
        juce::jlimit<juce::int64>(0, juce::jmax<juce::int64>(framesHeld, 0), reader->lengthInSamples);

    // Cut short where its samples begin, or within its first frame: as one cut within its header.
    if (frames == 0 && reader->lengthInSamples > 0)
        return juce::Result::fail(name + " ends before its first sample (its header announces " +
                                  juce::String(reader->lengthInSamples) + " frames): it holds no audio");
    if (frames > std::numeric_limits<int>::max())
        return juce::Result::fail(name + " is too long to process in one piece");

    const auto length = static_cast<int>(frames);
    audio.setSize(channels, length);

    if (!reader->read(&audio, 0, length, 0, true, channels > 1))
        return juce::Result::fail("could not read the samples of " + name);

    sampleRate = reader->sampleRate;

    if (warning != nullptr && frames < reader->lengthInSamples)
        *warning = name + " ends early: its header announces " + juce::String(reader->lengthInSamples) +
                   " frames, the file holds " + juce::String(frames) + " (only those are read)";
    return juce::Result::ok();
}

juce::Result AudioFileIO::writeWav(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                   double sampleRate)
{
    // The whole file is made in memory first, so that what reaches the disk can be checked.
    juce::MemoryBlock bytes;
    if (auto encoded = encodeWav(file, audio, sampleRate, bytes); encoded.failed())
        return encoded;
    return SafeFileWriter::writeBytes(file, bytes);
}

juce::Result AudioFileIO::encodeWav(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                    double sampleRate, juce::MemoryBlock& bytes)
{
    bytes.reset();
    {
        auto stream = std::make_unique<juce::MemoryOutputStream>(bytes, false);
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(
            stream.get(), sampleRate, static_cast<unsigned int>(audio.getNumChannels()), 32, {}, 0));

        if (writer == nullptr)
            return juce::Result::fail("cannot write '" + file.getFullPathName() + "' as a WAV file");

        stream.release(); // the writer owns it now

        if (!writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()) || !writer->flush())
            return juce::Result::fail("cannot write '" + file.getFullPathName() + "' as a WAV file");
    } // the writer finishes the header as it goes

    return juce::Result::ok();
}
