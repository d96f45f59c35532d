/*
 * Drives one plug-in instance for the command-line tools. State files and preset files are read in
 * full and parsed before the processor sees them. Parameters are looked up by their displayed
 * names. render sets the bus layout, prepares the processor, processes the buffer in place one
 * host-sized block at a time and then releases it. Settings must be applied before render, because
 * render is what prepares the processor.
 */
#include "PluginSession.h"

#include "PatchXml.h"
#include "RegularFileReader.h"
#include "RenderOptions.h"
#include "SafeFileWriter.h"
#include "SavedStateFile.h"
#include "TrivaneSkyBiscuitAudioProcessor.h"

namespace
{
// Single quotes keep a path with spaces readable inside an error message.
juce::String quoted(const juce::File& file)
{
    return "'" + file.getFullPathName() + "'";
}
} // namespace

PluginSession::PluginSession() : processor(createPluginFilter())
{
    // This is the same object as processor, viewed as the concrete type so that the preset methods
    // can call its own readPatchXml and writePatchXml.
    patches = dynamic_cast<TrivaneSkyBiscuitAudioProcessor*>(processor.get());
}

PluginSession::~PluginSession() = default;

juce::Result PluginSession::loadState(const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (auto read = RegularFileReader::readSmallFile(file, bytes); read.failed())
        return juce::Result::fail("cannot read state file: " + read.getErrorMessage());

    // The cast to int is needed because both the chunk parser and setStateInformation take an int
    // size.
    const auto size = static_cast<int>(bytes.getSize());
    const auto xml = PatchXml::parseChunk(bytes.getData(), size);

    // The bytes are parsed and their root tag is checked first, so the processor is only ever
    // handed a chunk whose root is PatchXml::rootTag; anything else is refused with the text
    // SavedStateFile::refusal builds from those bytes.
    if (xml == nullptr || !xml->hasTagName(PatchXml::rootTag))
        return juce::Result::fail(
            SavedStateFile::refusal(bytes, quoted(file), "saved Trivane Sky Biscuit state"));

    // The processor gets the raw bytes it would get from a host, not the element parsed above.
    processor->setStateInformation(bytes.getData(), size);
    return juce::Result::ok();
}

juce::Result PluginSession::loadPreset(const juce::File& file)
{
    juce::String text;

    if (auto read = RegularFileReader::readSmallText(file, text); read.failed())
        return juce::Result::fail("cannot read preset file: " + read.getErrorMessage());

    const auto xml = PatchXml::parseDocument(text);

    if (xml == nullptr)
        return juce::Result::fail(quoted(file) + " is not a complete XML document");

    // A preset from a newer version still counts as loaded, the same as one applied cleanly. Only
    // the other-product result and every other result are refused.
    switch (patches->readPatchXml(xml.get(), true))
    {
    case TrivaneSkyBiscuitAudioProcessor::presetApplied:
    case TrivaneSkyBiscuitAudioProcessor::presetFromNewerVersion:
        break;
    case TrivaneSkyBiscuitAudioProcessor::presetOfAnotherProduct:
        return juce::Result::fail(quoted(file) + " is a preset of another product");
    default:
        return juce::Result::fail(quoted(file) + " is not a preset file");
    }

    // As the editor does: the loaded file becomes the active channel's preset.
    auto& program = patches->programs[static_cast<size_t>(patches->getCurrentProgram())];
    // Slot 1 is used only when activeChannel is exactly 1; any other value writes slot 0.
    program.presetPath[program.activeChannel == 1 ? 1u : 0u] = file.getFullPathName();
    return juce::Result::ok();
}

juce::AudioProcessorParameter* PluginSession::findParameter(const juce::String& name) const
{
    // This is a linear search on the name truncated to 1024 characters, and the first parameter
    // with that name wins.
    for (auto* parameter : processor->getParameters())
        if (parameter->getName(1024) == name)
            return parameter;

    return nullptr;
}

juce::Result PluginSession::setParameter(const juce::String& name, float normalisedValue)
{
    auto* parameter = findParameter(name);

    if (parameter == nullptr)
        return RenderOptions::unknownParameter(name, parameterNames());

    // The value is set inside a begin/end gesture, the way a host reports a user's change.
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost(normalisedValue);
    parameter->endChangeGesture();
    return juce::Result::ok();
}

juce::StringArray PluginSession::parameterNames() const
{
    juce::StringArray names;

    for (auto* parameter : processor->getParameters())
        names.add(parameter->getName(1024));

    return names;
}

juce::String PluginSession::parameterText(const juce::String& name, float normalisedValue) const
{
    const auto* parameter = findParameter(name);
    // An unknown name gives an empty string rather than a failure.
    return parameter != nullptr ? parameter->getText(normalisedValue, 1024) : juce::String();
}

juce::Result PluginSession::saveState(const juce::File& file)
{
    return SafeFileWriter::writeBytes(file, stateBytes());
}

juce::Result PluginSession::savePreset(const juce::File& file)
{
    return SafeFileWriter::writeBytes(file, presetBytes());
}

juce::MemoryBlock PluginSession::stateBytes() const
{
    juce::MemoryBlock bytes;
    processor->getStateInformation(bytes);
    return bytes;
}

juce::MemoryBlock PluginSession::presetBytes() const
{
    // The root element carries the same tag that loadState requires of a state chunk.
    juce::XmlElement root(PatchXml::rootTag);
    patches->writePatchXml(root, true);
    juce::MemoryOutputStream text;
    root.writeTo(text, {});
    return text.getMemoryBlock();
}

juce::Result PluginSession::render(juce::AudioBuffer<float>& audio, double sampleRate)
{
    const int channels = audio.getNumChannels();
    // Any count other than 1 picks the stereo set, but the check below refuses it. For example,
    // with 6 channels the count test is already true, so setBusesLayout is never called.
    const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(set);
    layout.outputBuses.add(set);

    if ((channels != 1 && channels != 2) || !processor->setBusesLayout(layout))
        return juce::Result::fail("the plug-in cannot process " + juce::String(channels) + " channels");

    // The rate and block size are set before prepareToPlay, so the processor's own getters agree
    // with what it was prepared for.
    processor->setRateAndBufferSizeDetails(sampleRate, hostBlockSize);
    processor->prepareToPlay(sampleRate, hostBlockSize);

    juce::MidiBuffer midi;

    // For example, 1200 samples are processed as blocks of 512, 512 and 176.
    for (int start = 0; start < audio.getNumSamples(); start += hostBlockSize)
    {
        const int length = std::min(hostBlockSize, audio.getNumSamples() - start);
        // The block refers to audio's own channel memory from start onward, so processing writes
        // straight into the caller's buffer.
        juce::AudioBuffer<float> block(audio.getArrayOfWritePointers(), channels, start, length);

        // What every plug-in wrapper does around the callback.
        const juce::ScopedLock lock(processor->getCallbackLock());

        // A suspended processor gets no callback, and its block is output as silence.
        if (processor->isSuspended())
            block.clear();
        else
            processor->processBlock(block, midi);
    }

    // Each render prepares and releases once, so calling render again prepares the processor anew.
    processor->releaseResources();
    return juce::Result::ok();
}
