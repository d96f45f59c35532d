#include "AudioFileIO.h"
#include "HandMadeWav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
class AudioFileIOTest : public ::testing::Test
{
protected:
    juce::TemporaryFile file{".wav"};

    static juce::AudioBuffer<float> ramp(int channels, int frames)
    {
        juce::AudioBuffer<float> audio(channels, frames);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < frames; ++i)
                audio.setSample(c, i, static_cast<float>(i % 200) / 200.0f - 0.5f * static_cast<float>(c));
        return audio;
    }

    // The file's bytes, and the offset of the data chunk's size field.
    static juce::MemoryBlock bytesOf(const juce::File& wav, size_t& dataSizeField)
    {
        juce::MemoryBlock bytes;
        wav.loadFileAsData(bytes);
        const auto* data = static_cast<const char*>(bytes.getData());
        dataSizeField = 0;
        for (size_t i = 12; i + 8 <= bytes.getSize(); ++i)
            if (std::memcmp(data + i, "data", 4) == 0)
            {
                dataSizeField = i + 4;
                break;
            }
        return bytes;
    }

    // The file with one more chunk just before its sample data (which starts at dataChunk),
    // claiming claimedSize bytes and holding the given ones, padded to an even count.
    static juce::MemoryBlock withChunkBeforeData(const juce::MemoryBlock& original, size_t dataChunk,
                                                 const char* id, juce::uint32 claimedSize,
                                                 const std::string& contents)
    {
        juce::MemoryOutputStream out;
        out.write(original.getData(), dataChunk);
        out.write(id, 4);
        out.writeInt(static_cast<int>(claimedSize));
        out.write(contents.data(), contents.size());
        if (contents.size() % 2 != 0)
            out.writeByte(0);
        out.write(juce::addBytesToPointer(original.getData(), dataChunk), original.getSize() - dataChunk);
        auto bytes = out.getMemoryBlock();
        const auto riffSize =
            juce::ByteOrder::swapIfBigEndian(static_cast<juce::uint32>(bytes.getSize() - 8));
        std::memcpy(juce::addBytesToPointer(bytes.getData(), 4), &riffSize, sizeof riffSize);
        return bytes;
    }
};
} // namespace

TEST_F(AudioFileIOTest, ADataChunkLongerThanTheFileIsReadAsFarAsTheFileGoes)
{
    // A download cut short keeps the header of the whole file: the reader must take what is
    // there, at once, without allocating or processing what the header claims.
    constexpr int frames = 1000;
    const auto written = ramp(2, frames);
    ASSERT_TRUE(AudioFileIO::writeWav(file.getFile(), written, 48000.0).wasOk());
    size_t sizeField = 0;
    const auto original = bytesOf(file.getFile(), sizeField);
    ASSERT_GT(sizeField, 0u);

    // The warning that tells the user, with both counts; none when the file is whole.
    const struct
    {
        const char* what;
        juce::uint32 claimedDataBytes;
        size_t bytesCut;
        int expectedFrames;
        const char* warning;
    } cases[] = {
        {"the header tells the truth", frames * 8, 0, frames, ""},
        {"a hundred frames too many", (frames + 100) * 8, 0, frames,
         "ends early: its header announces 1100 frames, the file holds 1000 (only those are read)"},
        {"the last frame cut in half", frames * 8, 4, frames - 1,
         "announces 1000 frames, the file holds 999"},
        {"two gigabytes claimed", 0x7FFFFFF8u, 0, frames, "announces 268435455 frames, the file holds 1000"},
        {"four gigabytes claimed", 0xFFFFFFF0u, 400, frames - 50,
         "announces 536870910 frames, the file holds 950"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto bytes = original;
        const auto claimed = juce::ByteOrder::swapIfBigEndian(c.claimedDataBytes);
        std::memcpy(juce::addBytesToPointer(bytes.getData(), sizeField), &claimed, sizeof claimed);
        bytes.setSize(bytes.getSize() - c.bytesCut);
        ASSERT_TRUE(file.getFile().replaceWithData(bytes.getData(), bytes.getSize()));

        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        juce::String warning = "left from before";
        ASSERT_TRUE(AudioFileIO::readWav(file.getFile(), audio, rate, &warning).wasOk());
        if (*c.warning == '\0')
            EXPECT_EQ(warning, juce::String());
        else
        {
            EXPECT_TRUE(warning.startsWith("'" + file.getFile().getFullPathName() + "' ")) << warning;
            EXPECT_TRUE(warning.contains(c.warning)) << warning;
        }
        ASSERT_EQ(audio.getNumSamples(), c.expectedFrames);
        EXPECT_EQ(audio.getNumChannels(), 2);
        EXPECT_EQ(rate, 48000.0);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < c.expectedFrames; ++i)
                ASSERT_EQ(audio.getSample(ch, i), written.getSample(ch, i)) << ch << ", " << i;
    }
}

TEST_F(AudioFileIOTest, AnRF64FilesSizeTableIsBelievedAsFarAsTheFileGoesAndNoFurther)
{
    // An RF64 file gives the size of its sample data in its "ds64" table, 64 bits wide: a claim
    // larger than the file is a file cut short, read as far as it goes; one no file could hold is
    // damage, which the framework's reader would add to a position and overflow (found by fuzzing).
    constexpr int frames = 500;
    const auto written = ramp(1, frames);
    const auto original = tsbtest::handMadeWav(written, true, true);
    constexpr size_t dataSizeField = 28; // after "RF64", a size, "WAVE", "ds64", its length, the RIFF size

    const struct
    {
        const char* what;
        juce::uint64 claimedDataBytes;
        const char* says; // the warning when read, or the refusal
        bool read;
    } cases[] = {
        {"the table tells the truth", frames * 4, "", true},
        {"a hundred frames too many", (frames + 100) * 4,
         "ends early: its header announces 600 frames, the file holds 500", true},
        {"a petabyte", juce::uint64(1) << 50, "ends early: its header announces 281474976710656 frames",
         true},
        {"the largest signed size", 0x7FFFFFFFFFFFFFFFull,
         "is damaged: its RF64 size table claims 9223372036854775807 bytes of samples, more than any file "
         "can hold",
         false},
        {"a size with the top bit set", 0xFFFFFFFFFFFFFFF0ull,
         "is damaged: its RF64 size table claims 18446744073709551600 bytes", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto bytes = original;
        const auto claimed = juce::ByteOrder::swapIfBigEndian(c.claimedDataBytes);
        std::memcpy(juce::addBytesToPointer(bytes.getData(), dataSizeField), &claimed, sizeof claimed);

        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        juce::String warning;
        const auto result = AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(bytes, false),
                                                 "'in.wav'", audio, rate, &warning);
        if (!c.read)
        {
            ASSERT_TRUE(result.failed()) << audio.getNumSamples() << " samples read";
            EXPECT_TRUE(result.getErrorMessage().startsWith("'in.wav' " + juce::String(c.says)))
                << result.getErrorMessage();
            continue;
        }
        ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
        EXPECT_EQ(warning.isEmpty(), *c.says == '\0') << warning;
        EXPECT_TRUE(warning.contains(c.says)) << warning;
        ASSERT_EQ(audio.getNumSamples(), frames);
        EXPECT_EQ(audio.getSample(0, 321), written.getSample(0, 321));
    }

    // The limit is exact where the samples would begin at the file's end (80 bytes, all header):
    // the framework's reader adds the size, and a pad byte where it is odd, to that position.
    // INT64_MAX - 81 comes to INT64_MAX - 1; INT64_MAX - 80, odd, to INT64_MAX + 1.
    const auto empty = tsbtest::handMadeWav(juce::AudioBuffer<float>(1, 0), true, true);
    ASSERT_EQ(empty.getSize(), 80u);
    const struct
    {
        juce::uint64 claimedDataBytes;
        const char* says;
    } limits[] = {
        {0x7FFFFFFFFFFFFFFFull - 81,
         "ends before its first sample (its header announces 2305843009213693931 frames): it holds no audio"},
        {0x7FFFFFFFFFFFFFFFull - 80, "is damaged: its RF64 size table claims 9223372036854775727 bytes of "
                                     "samples, more than any file can hold"},
    };
    for (const auto& c : limits)
    {
        SCOPED_TRACE(juce::String(static_cast<juce::int64>(c.claimedDataBytes)) +
                     " bytes claimed, none held");
        auto bytes = empty;
        const auto claimed = juce::ByteOrder::swapIfBigEndian(c.claimedDataBytes);
        std::memcpy(juce::addBytesToPointer(bytes.getData(), dataSizeField), &claimed, sizeof claimed);
        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        const auto result = AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(bytes, false),
                                                 "'in.wav'", audio, rate);
        ASSERT_TRUE(result.failed()) << audio.getNumSamples() << " samples read";
        EXPECT_EQ(result.getErrorMessage(), "'in.wav' " + juce::String(c.says));
    }
}

TEST_F(AudioFileIOTest, AChunkClaimingMoreThanTheFileHoldsIsRefused)
{
    // The framework's reader allocates room for some chunks (sampler, broadcast, instrument data)
    // by the length their header claims: a damaged file of a few hundred bytes could ask for
    // gigabytes (found by fuzzing). Only the sample data may run past the end (a download cut
    // short); any other chunk that does marks the file as damaged.
    ASSERT_TRUE(AudioFileIO::writeWav(file.getFile(), ramp(1, 100), 44100.0).wasOk());
    size_t sizeField = 0;
    const auto original = bytesOf(file.getFile(), sizeField);
    const size_t dataChunk = sizeField - 4;

    for (const char* id : {"smpl", "bext", "inst", "LIST", "JUNK"})
    {
        SCOPED_TRACE(id);
        const auto damaged = withChunkBeforeData(original, dataChunk, id, 0x7FFFFF00u, std::string(64, '\0'));
        ASSERT_TRUE(file.getFile().replaceWithData(damaged.getData(), damaged.getSize()));

        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        const auto result = AudioFileIO::readWav(file.getFile(), audio, rate);
        ASSERT_TRUE(result.failed());
        EXPECT_TRUE(result.getErrorMessage().contains("is damaged")) << result.getErrorMessage();
        EXPECT_EQ(result.getErrorMessage().indexOfChar('\n'), -1);
    }
}

TEST_F(AudioFileIOTest, MetadataChunksNeverReachTheFrameworksParsers)
{
    // The framework's WAV reader parses some metadata chunks (iXML, axml) as XML and makes texts
    // of others without checking their bytes: a file's metadata could overflow its parser's stack,
    // hang it, or make it read past a text's end (found by fuzzing). The tools need the samples
    // only, and read them whatever the metadata holds.
    const auto written = ramp(2, 300);
    ASSERT_TRUE(AudioFileIO::writeWav(file.getFile(), written, 48000.0).wasOk());
    size_t sizeField = 0;
    const auto original = bytesOf(file.getFile(), sizeField);
    const size_t dataChunk = sizeField - 4;

    const std::string deep = "<a>" + juce::String::repeatedString("<b>", 300000).toStdString();
    struct Chunk
    {
        const char* id;
        std::string contents;
    };
    const Chunk cases[] = {
        {"iXML", deep},
        {"axml", deep},
        {"iXML", "<BWFXML><?x?>text</BWFXML>"},
        {"iXML", "<BWFXML>\xE2\x82"},
        {"LIST", std::string("adtl") + "labl" + std::string("\x08\x00\x00\x00", 4) +
                     "\x01\x00\x00\x00\xC3\xA9\xE2\x82"},
        {"Trkn", "\xF0\x9F"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto bytes = withChunkBeforeData(original, dataChunk, c.id,
                                               static_cast<juce::uint32>(c.contents.size()), c.contents);
        ASSERT_TRUE(file.getFile().replaceWithData(bytes.getData(), bytes.getSize()));

        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        ASSERT_TRUE(AudioFileIO::readWav(file.getFile(), audio, rate).wasOk());
        ASSERT_EQ(audio.getNumSamples(), 300);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 300; ++i)
                ASSERT_EQ(audio.getSample(ch, i), written.getSample(ch, i));
    }

    // An RF64 file keeps the true size of its sample data in its size table, and the reader goes
    // by that one: the 32-bit size in the data chunk's header may be anything (-1 by the
    // standard, the low bits by some writers). Metadata after the samples is as common there.
    // The walk must step past the samples (and their pad byte) by the table's size, as the
    // reader does. One byte off, it would take the chunk "udat" of 97 bytes (an odd size, whose
    // low byte is an 'a') for a second data chunk, leap by the table's size past the iXML chunk
    // after it, and leave that one for the framework's parser.
    const auto mono = ramp(1, 300);
    std::vector<std::vector<const Chunk*>> afterSamples;
    for (const auto& c : cases)
        afterSamples.push_back({&c});
    const Chunk readOneByteOnAsData{"udat", std::string(97, 'u')};
    afterSamples.push_back({&readOneByteOnAsData, &cases[0]});
    for (const auto& chunks : afterSamples)
        for (const juce::uint32 dataChunkSize : {0xFFFFFFFFu, 0u, 1u})
        {
            juce::String ids;
            for (const auto* c : chunks)
                ids << c->id << " (" << static_cast<int>(c->contents.size()) << " bytes) ";
            SCOPED_TRACE(ids + "after the samples of an RF64 file, 32-bit data size " +
                         juce::String(dataChunkSize));
            juce::MemoryOutputStream out;
            out << tsbtest::handMadeWav(mono, true, true);
            for (const auto* c : chunks)
            {
                out.write(c->id, 4);
                out.writeInt(static_cast<int>(c->contents.size()));
                out.write(c->contents.data(), c->contents.size());
                if (c->contents.size() % 2 != 0)
                    out.writeByte(0);
            }
            auto bytes = out.getMemoryBlock();
            auto* data = static_cast<char*>(bytes.getData());
            // The table's RIFF size, after "RF64", a size, "WAVE", "ds64" and its length, covers it.
            const auto riffSize =
                juce::ByteOrder::swapIfBigEndian(static_cast<juce::uint64>(bytes.getSize() - 8));
            std::memcpy(data + 20, &riffSize, sizeof riffSize);
            const auto dataSizeField =
                static_cast<size_t>(std::search(data, data + bytes.getSize(), "data", "data" + 4) - data + 4);
            const auto declared = juce::ByteOrder::swapIfBigEndian(dataChunkSize);
            std::memcpy(data + dataSizeField, &declared, sizeof declared);

            juce::AudioBuffer<float> audio;
            double rate = 0.0;
            const auto result = AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(bytes, false),
                                                     "'in.wav'", audio, rate);
            ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
            ASSERT_EQ(audio.getNumSamples(), 300);
            for (int i = 0; i < 300; ++i)
                ASSERT_EQ(audio.getSample(0, i), mono.getSample(0, i));
        }
}

TEST_F(AudioFileIOTest, FilesDeclaringOtherChannelCountsAreRefusedBeforeTheFrameworkReadsThem)
{
    // Only mono and stereo files can be processed. The framework's reader numbers the channels of
    // a file declaring more than 128 as values its channel type cannot hold (undefined behaviour,
    // found by fuzzing): such a file is refused before it reads the format.
    for (const int channels : {200, 3, 0})
    {
        SCOPED_TRACE(channels);
        juce::MemoryOutputStream wav;
        wav.write("RIFF", 4);
        wav.writeInt(4 + 8 + 40 + 8 + 8);
        wav.write("WAVEfmt ", 8);
        wav.writeInt(40);
        wav.writeShort(static_cast<short>(0xFFFE)); // extensible
        wav.writeShort(static_cast<short>(channels));
        wav.writeInt(48000);
        wav.writeInt(48000 * 4 * channels);
        wav.writeShort(static_cast<short>(4 * channels));
        wav.writeShort(32);
        wav.writeShort(22);
        wav.writeShort(32);
        wav.writeInt(0x3); // front left and right only
        wav.writeInt(3);   // float samples
        wav.writeShort(0);
        wav.writeShort(0x10);
        wav.write("\x80\x00\x00\xAA\x00\x38\x9B\x71", 8);
        wav.write("data", 4);
        wav.writeInt(8);
        wav.writeInt(0);
        wav.writeInt(0);
        ASSERT_TRUE(file.getFile().replaceWithData(wav.getData(), wav.getDataSize()));

        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        const auto result = AudioFileIO::readWav(file.getFile(), audio, rate);
        ASSERT_TRUE(result.failed());
        EXPECT_TRUE(result.getErrorMessage().contains("has " + juce::String(channels) + " channels"))
            << result.getErrorMessage();
    }
}

TEST_F(AudioFileIOTest, FilesWhoseSamplesComeBeforeTheirFormatAreRefusedNotReadAsEmpty)
{
    // The framework's reader counts the frames where it meets the sample data, by the frame size
    // of a format it has not read yet: such a file would read as one of no samples at all.
    const auto written = ramp(1, 500);

    for (const bool rf64 : {false, true})
        for (const bool formatFirst : {true, false})
        {
            SCOPED_TRACE(juce::String(rf64 ? "RF64" : "RIFF") +
                         (formatFirst ? ", format first" : ", data first"));
            const auto bytes = tsbtest::handMadeWav(written, rf64, formatFirst);
            ASSERT_TRUE(file.getFile().replaceWithData(bytes.getData(), bytes.getSize()));

            juce::AudioBuffer<float> audio;
            double rate = 0.0;
            const auto result = AudioFileIO::readWav(file.getFile(), audio, rate);
            if (formatFirst)
            {
                ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
                ASSERT_EQ(audio.getNumSamples(), written.getNumSamples());
                EXPECT_EQ(audio.getSample(0, 123), written.getSample(0, 123));
                continue;
            }
            ASSERT_TRUE(result.failed()) << audio.getNumSamples() << " samples read";
            EXPECT_TRUE(result.getErrorMessage().contains("has its sample data before its format chunk"))
                << result.getErrorMessage();
            EXPECT_EQ(result.getErrorMessage().indexOfChar('\n'), -1);
        }
}

// Files of other kinds, named .wav or not, are refused as not WAV files, with their kind where it
// is a common one; "damaged" is said only of a WAV file whose chunks are wrong. The reader goes by
// the first bytes: "RIFF" or "RF64", a size, then "WAVE".
TEST_F(AudioFileIOTest, WhatIsNotAWavFileIsSaidToBeNoneAndNotDamaged)
{
    const auto bytes = [](std::initializer_list<std::string> parts)
    {
        std::string joined;
        for (const auto& part : parts)
            joined += part;
        return joined;
    };
    const std::string wave64Riff("riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB\x04\xC1\x00\x00", 16);
    const std::string wave64Wave("wave\xF3\xAC\xD3\x11\x8C\xD1\x00\xC0\x4F\x8E\xDB\x8A", 16);
    const std::string big(4, '\x7F'); // a chunk size far beyond the end, little- or big-endian
    const std::string notWav = "' is not a WAV file";
    const std::string only = "; the tools read WAV files (RIFF or RF64) only";

    const struct
    {
        const char* what;
        std::string bytes;
        std::string says; // after the name
    } cases[] = {
        {"a RIFF file of another type", bytes({"RIFF", big, "AVI LIST", big, std::string(40, 'x')}),
         notWav + " (it is a RIFF file of type 'AVI ', not 'WAVE')" + only},
        {"an RF64 file of another type", bytes({"RF64", big, "XYZ\x01", "ds64", big, std::string(40, 'x')}),
         notWav + " (it is an RF64 file of type 'XYZ?', not 'WAVE')" + only},
        {"AIFF", bytes({"FORM", big, "AIFFCOMM", big, std::string(40, '\0')}),
         notWav + " (it is an AIFF file)" + only},
        {"AIFF-C", bytes({"FORM", big, "AIFCFVER", big, std::string(40, '\0')}),
         notWav + " (it is an AIFF-C file)" + only},
        {"FLAC", bytes({"fLaC", std::string("\x00\x00\x00\x22", 4), std::string(60, '\x10')}),
         notWav + " (it is a FLAC file)" + only},
        {"Wave64", bytes({wave64Riff, std::string(8, '\x7F'), wave64Wave, std::string(60, '\0')}),
         notWav + " (it is a Wave64 (W64) file)" + only},
        {"Ogg", bytes({"OggS", std::string(60, '\x01')}), notWav + " (it is an Ogg file)" + only},
        {"MP3", bytes({"ID3\x04", std::string(60, '\x01')}), notWav + " (it is an MP3 file)" + only},
        {"a text of 30 bytes and more", "this is some text and not audio at all, really\n", notWav + only},
        {"a short text", "notes\n", notWav + only},
        {"one byte", "R", "' ends within its WAV header (1 of its 12 bytes): it holds no audio"},
        {"a WAV header cut short", bytes({"RIFF", big, "WA"}),
         "' ends within its WAV header (10 of its 12 bytes): it holds no audio"},
        {"an RF64 header cut short", "RF6",
         "' ends within its WAV header (3 of its 12 bytes): it holds no audio"},
        {"nothing at all", "", "' is empty, not a WAV file"},
        // A WAV file whose chunk runs past the end is one, and damaged.
        {"a WAV file with a chunk too long", bytes({"RIFF", big, "WAVELIST", big, std::string(40, 'x')}),
         "' is damaged: a chunk claims more bytes than the file holds"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        const auto result = AudioFileIO::readWav(
            std::make_unique<juce::MemoryInputStream>(c.bytes.data(), c.bytes.size(), false), "'in.wav'",
            audio, rate);
        ASSERT_TRUE(result.failed());
        EXPECT_EQ(result.getErrorMessage().toStdString(), "'in.wav" + c.says);
    }
}

// A file cut within its header (a download or a copy stopped early) holds no audio, wherever the
// cut falls: in the RIFF header, the RF64 size table, the format chunk, a chunk before the
// samples, the sample data's own header or between two of them. It is said to end there (exit 1
// in the tools), not to be damaged, unreadable or a file of no samples. One cut within its first
// frame holds none either; from the first whole frame on, what it holds is read, with a warning.
TEST_F(AudioFileIOTest, AFileCutWithinItsHeaderIsSaidToEndThereAndHoldsNoAudio)
{
    constexpr int frames = 20;
    juce::MemoryOutputStream pcm;
    for (int i = 0; i < frames; ++i)
        pcm.writeShort(static_cast<short>(i * 1000 - 9000));
    const auto pcm16 = tsbtest::plainWav(1, 16, false, 1, pcm.getMemoryBlock());
    ASSERT_TRUE(AudioFileIO::writeWav(file.getFile(), ramp(2, frames), 48000.0).wasOk());
    juce::MemoryBlock float32;
    ASSERT_TRUE(file.getFile().loadFileAsData(float32));

    const struct
    {
        const char* what;
        juce::MemoryBlock bytes;
        int frameBytes;
    } files[] = {
        {"16-bit PCM, the 44-byte header", pcm16, 2},
        {"16-bit PCM with an odd-sized chunk before its samples",
         withChunkBeforeData(pcm16, 36, "LIST", 5, "INFOx"), 2},
        {"32-bit float stereo as the tools write it (a JUNK chunk before the format)", float32, 8},
        {"RF64, 32-bit float", tsbtest::handMadeWav(ramp(1, frames), true, true), 4},
    };
    for (const auto& f : files)
    {
        const auto* data = static_cast<const char*>(f.bytes.getData());
        const auto firstSample =
            static_cast<size_t>(std::search(data + 12, data + f.bytes.getSize(), "data", "data" + 4) - data) +
            8;
        ASSERT_EQ(f.bytes.getSize(), firstSample + static_cast<size_t>(frames * f.frameBytes)) << f.what;
        juce::AudioBuffer<float> whole;
        double rate = 0.0;
        ASSERT_TRUE(AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(f.bytes, false),
                                         "'in.wav'", whole, rate)
                        .wasOk())
            << f.what;

        for (size_t cut = 0; cut <= f.bytes.getSize(); ++cut)
        {
            SCOPED_TRACE(juce::String(f.what) + ", its samples from byte " + juce::String(firstSample) +
                         ", cut after " + juce::String(cut) + " bytes");
            juce::AudioBuffer<float> audio;
            juce::String warning;
            const auto result =
                AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(data, cut, false), "'in.wav'",
                                     audio, rate, &warning);
            const juce::String count(cut);
            const int held = cut < firstSample ? 0 : static_cast<int>(cut - firstSample) / f.frameBytes;
            if (held == 0)
            {
                ASSERT_TRUE(result.failed()) << audio.getNumSamples() << " frames read";
                EXPECT_EQ(result.getErrorMessage(),
                          cut == 0   ? "'in.wav' is empty, not a WAV file"
                          : cut < 12 ? "'in.wav' ends within its WAV header (" + count +
                                           " of its 12 bytes): it holds no audio"
                          : cut < firstSample
                              ? "'in.wav' ends within its WAV header (the file is " + count +
                                    " bytes long): it holds no audio"
                              : "'in.wav' ends before its first sample (its header announces " +
                                    juce::String(frames) + " frames): it holds no audio");
                continue;
            }
            ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
            EXPECT_EQ(warning, held == frames ? juce::String()
                                              : "'in.wav' ends early: its header announces " +
                                                    juce::String(frames) + " frames, the file holds " +
                                                    juce::String(held) + " (only those are read)");
            ASSERT_EQ(audio.getNumSamples(), held);
            for (int ch = 0; ch < audio.getNumChannels(); ++ch)
                for (int i = 0; i < held; ++i)
                    ASSERT_EQ(audio.getSample(ch, i), whole.getSample(ch, i)) << ch << ", " << i;
        }
    }
}

// The framework's reader reads samples stored as 8-, 16-, 24- or 32-bit integers (PCM) or as
// 32-bit floating point, in a plain format chunk or an extensible one. Others it refuses (64-bit
// floating point, compressed encodings) or takes for something they are not: 12- or 20-bit
// integers for silence, 16-bit floating point for 16-bit integers. Those are refused, saying how
// the file stores its samples and what is read.
TEST_F(AudioFileIOTest, SamplesStoredAsTheReaderCannotReadThemAreRefusedSayingWhatIsRead)
{
    const std::string notRead =
        ", which the tools do not read; they read WAV files of 8-, 16-, 24- or 32-bit "
        "integer (PCM) or 32-bit floating-point samples";
    const struct
    {
        const char* what;
        int formatTag;
        int bits;
        bool extensible;
        std::string sample;  // one sample, as stored: a half of full scale where it is read
        std::string refusal; // after the name; empty where the file is read
    } cases[] = {
        {"8-bit integers", 1, 8, false, "\xC0", ""},
        {"16-bit integers", 1, 16, false, std::string("\x00\x40", 2), ""},
        {"24-bit integers", 1, 24, false, std::string("\x00\x00\x40", 3), ""},
        {"32-bit integers", 1, 32, false, std::string("\x00\x00\x00\x40", 4), ""},
        {"32-bit floating point", 3, 32, false, std::string("\x00\x00\x00\x3F", 4), ""},
        {"24-bit integers, extensible", 1, 24, true, std::string("\x00\x00\x40", 3), ""},
        {"32-bit floating point, extensible", 3, 32, true, std::string("\x00\x00\x00\x3F", 4), ""},
        {"64-bit floating point", 3, 64, false, std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8),
         " holds 64-bit floating-point samples" + notRead},
        {"64-bit floating point, extensible", 3, 64, true, std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8),
         " holds 64-bit floating-point samples" + notRead},
        {"16-bit floating point", 3, 16, false, std::string("\x00\x38", 2),
         " holds 16-bit floating-point samples" + notRead},
        {"20-bit integers", 1, 20, false, std::string("\x00\x00\x08", 3),
         " holds 20-bit integer (PCM) samples" + notRead},
        {"12-bit integers", 1, 12, false, std::string("\x00\x40", 2),
         " holds 12-bit integer (PCM) samples" + notRead},
        {"mu-law", 7, 8, false, "\x9F",
         " holds samples in an encoding other than PCM or floating point (WAV format tag 0x0007)" + notRead},
        {"mu-law, extensible", 7, 8, true, "\x9F",
         " holds samples in an encoding other than PCM or floating point (WAV format tag 0x0007)" + notRead},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        juce::MemoryOutputStream samples;
        for (int i = 0; i < 100; ++i)
            samples.write(c.sample.data(), c.sample.size());
        const auto bytes = tsbtest::plainWav(c.formatTag, c.bits, c.extensible, 1, samples.getMemoryBlock());

        juce::AudioBuffer<float> audio;
        double rate = 0.0;
        const auto result = AudioFileIO::readWav(std::make_unique<juce::MemoryInputStream>(bytes, false),
                                                 "'in.wav'", audio, rate);
        if (!c.refusal.empty())
        {
            ASSERT_TRUE(result.failed()) << audio.getNumSamples() << " frames read, the first "
                                         << (audio.getNumSamples() > 0 ? audio.getSample(0, 0) : 0.0f);
            EXPECT_EQ(result.getErrorMessage().toStdString(), "'in.wav'" + c.refusal);
            continue;
        }
        ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
        ASSERT_EQ(audio.getNumSamples(), 100);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(audio.getSample(0, i), 0.5f) << i;
    }
}
