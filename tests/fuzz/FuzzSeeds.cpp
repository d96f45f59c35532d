// Writes the seed inputs of the fuzz targets: files this project itself writes (host states,
// current-program states, preset files, controls chunks, WAV files), so that the fuzzers start
// from what real sessions and files look like. Run once with the corpus folder as argument; the
// seeds are kept in the repository:  build/tests/fuzz/tsb_fuzz_seeds tests/fuzz/corpus
#include "AAX_CChunkDataParser.h"
#include "AudioFileIO.h"
#include "FuzzChunks.h"
#include "FuzzProcessor.h"
#include "PatchXml.h"
#include "SafeFileWriter.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>
#include <memory>

namespace
{
// Set by any seed that could not be written, so that the run fails rather than leaving a
// corpus with gaps behind an exit status of success.
bool anyFailed = false;

void report(const juce::Result& result)
{
    if (result.failed())
    {
        std::cerr << result.getErrorMessage() << "\n";
        anyFailed = true;
    }
}

void write(const juce::File& file, const void* data, size_t size)
{
    file.getParentDirectory().createDirectory();
    report(SafeFileWriter::writeBytes(file, juce::MemoryBlock(data, size)));
}

// A processor moved away from its defaults in every way a session can be.
std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> editedProcessor()
{
    auto processor = tsbfuzz::makeProcessor();
    for (size_t p = 0; p < processor->programs.size(); ++p)
    {
        auto& program = processor->programs[p];
        program.activeChannel = static_cast<int>(p % 2);
        program.presetPath[1] = "/home/someone/Documents/Velnor/Presets/TrivaneSkyBiscuit/Lead " +
                                juce::String(static_cast<int>(p)) + ".vtsbp";
        for (size_t c = 0; c < 2; ++c)
            for (size_t i = 1; i < 7; ++i)
                program.values[c][i] = static_cast<float>((p * 5 + c * 3 + i * 7) % 13) / 12.0f;
    }
    processor->setCurrentProgram(7);
    processor->getParameters()[0]->setValueNotifyingHost(0.0f);
    processor->getParameters()[7]->setValueNotifyingHost(2.0f / 3.0f);
    processor->uiScale = 1.5f;
    processor->settingsViewOpen = true;
    return processor;
}

void writeStates(const juce::File& folder)
{
    for (const bool edited : {false, true})
    {
        auto processor = edited ? editedProcessor() : tsbfuzz::makeProcessor();
        const juce::String name = edited ? "edited" : "default";
        juce::MemoryBlock state;
        processor->getStateInformation(state);
        write(folder.getChildFile("seed-" + name + "-state"), state.getData(), state.getSize());
        juce::MemoryBlock current;
        processor->getCurrentProgramStateInformation(current);
        write(folder.getChildFile("seed-" + name + "-current-program"), current.getData(), current.getSize());
    }
}

void writePresets(const juce::File& folder)
{
    for (const bool edited : {false, true})
    {
        auto processor = edited ? editedProcessor() : tsbfuzz::makeProcessor();
        juce::XmlElement root(PatchXml::rootTag);
        processor->writePatchXml(root, true);
        // As the render tool and the editor save a preset.
        juce::MemoryOutputStream text;
        root.writeTo(text, {});
        const auto& bytes = text.getMemoryBlock();
        write(folder.getChildFile(edited ? "seed-edited.vtsbp" : "seed-default.vtsbp"), bytes.getData(),
              bytes.getSize());
    }
}

std::vector<std::uint8_t> controlsChunk(bool edited)
{
    auto* effect = new tsbfuzz::FuzzEffect();
    effect->AddRef();
    effect->Initialize(nullptr);
    if (edited)
        for (const auto* identifier : {"TSB_000000", "TSB_000100", "TSB_000300", "TSB_000510"})
            effect->SetParameterNormalizedValue(identifier, 0.25);
    uint32_t size = 0;
    effect->GetChunkSize(tsbfuzz::FuzzEffect::controlsChunk, &size);
    tsbfuzz::ChunkRecord saved(tsbfuzz::FuzzEffect::controlsChunk, size);
    effect->GetChunk(tsbfuzz::FuzzEffect::controlsChunk, saved.chunk());
    effect->Uninitialize();
    effect->Release();
    return saved.data();
}

void writeChunks(const juce::File& parserFolder, const juce::File& controlsFolder)
{
    for (const bool edited : {false, true})
    {
        const auto data = controlsChunk(edited);
        const juce::String name = edited ? "seed-edited-controls" : "seed-default-controls";
        write(controlsFolder.getChildFile(name), data.data(), data.size());
        write(parserFolder.getChildFile(name), data.data(), data.size());
    }

    // Every kind of entry the parser writes.
    AAX_CChunkDataParser parser;
    parser.AddDouble("Gain", 0.5);
    parser.AddInt32("Steps", -3);
    parser.AddString("Name", AAX_CString("Trivane"));
    parser.AddDouble("", 1.0e-300);
    tsbfuzz::ChunkRecord record(tsbfuzz::FuzzEffect::controlsChunk,
                                static_cast<size_t>(parser.GetChunkDataSize()));
    parser.GetChunkData(record.chunk());
    const auto data = record.data();
    write(parserFolder.getChildFile("seed-every-kind"), data.data(), data.size());
}

void writeWavs(const juce::File& folder)
{
    folder.createDirectory();
    for (const int channels : {1, 2})
    {
        juce::AudioBuffer<float> audio(channels, 64);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < 64; ++i)
                audio.setSample(c, i, static_cast<float>(i % 16) / 16.0f - 0.5f * static_cast<float>(c));
        report(AudioFileIO::writeWav(folder.getChildFile(channels == 1 ? "seed-mono.wav" : "seed-stereo.wav"),
                                     audio, channels == 1 ? 44100.0 : 48000.0));
    }

    // The commonest file a user brings: 16-bit integer samples, in the format chunk every
    // recorder writes, read by another branch of the reader than the tools' own float.
    juce::MemoryBlock pcm;
    {
        std::unique_ptr<juce::AudioFormatWriter> writer(juce::WavAudioFormat().createWriterFor(
            new juce::MemoryOutputStream(pcm, false), 48000.0, 2, 16, {}, 0));
        juce::AudioBuffer<float> audio(2, 32);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 32; ++i)
                audio.setSample(c, i, static_cast<float>(i % 8) / 8.0f - 0.5f * static_cast<float>(c));
        if (writer == nullptr || !writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()))
            report(juce::Result::fail("cannot make the 16-bit WAV seed"));
    }
    write(folder.getChildFile("seed-pcm16.wav"), pcm.getData(), pcm.getSize());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: tsb_fuzz_seeds CORPUS_FOLDER\n";
        return 2;
    }
    // The processor expects the framework's message thread, as it has inside any host.
    const juce::ScopedJuceInitialiser_GUI framework;
    const juce::File corpus = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    writeStates(corpus.getChildFile("processor_state"));
    writePresets(corpus.getChildFile("preset_file"));
    writeChunks(corpus.getChildFile("chunk_parser"), corpus.getChildFile("controls_chunk"));
    writeWavs(corpus.getChildFile("wav_reading"));
    return anyFailed ? 1 : 0;
}
