#include "ModuleSession.h"

#include "AAX_CString.h"
#include "DescriptionPrinter.h"
#include "RegularFileReader.h"
#include "RenderOptions.h"
#include "SafeFileWriter.h"
#include "SavedStateFile.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
constexpr AAX_CTypeID kFrameworkChunk = 0x6A756365; // 'juce'

// Turns a failing result into the wording shared by the error messages below.
juce::String describe(AAX_Result result)
{
    return "the module answered " + juce::String(result);
}
} // namespace

ModuleSession::ModuleSession(aaxhost::StandInHost& host) : mHost(host) {}

ModuleSession::~ModuleSession() = default;

juce::Result ModuleSession::open(int channels, double sampleRate)
{
    if (channels != 1 && channels != 2)
        return juce::Result::fail("the plug-in takes mono or stereo audio, not " + juce::String(channels) +
                                  " channels");

    const auto& effects = mHost.description().effects;
    if (effects.empty())
        return juce::Result::fail("the module described no effect");
    // Only the first effect is considered. Its components are tried in description order, and the
    // first one that matches wins.
    const auto& components = effects.front()->components;
    for (size_t index = 0; index < components.size(); ++index)
    {
        // The channel count comes from the input stem format alone; the output format is not
        // checked.
        const int32_t format = components[index]->properties().value(AAX_eProperty_InputStemFormat);
        if (static_cast<int>(AAX_STEM_FORMAT_CHANNEL_COUNT(format)) != channels)
            continue;
        // Effect index 0 and the loop's index name the component that just matched.
        mInstance = mHost.makeInstance(0, index, static_cast<AAX_CSampleRate>(sampleRate));
        if (const AAX_Result created = mInstance->create(); created != AAX_SUCCESS)
        {
            // Dropped on failure, so later calls see no instance instead of one that failed to
            // create.
            mInstance.reset();
            return juce::Result::fail("cannot make an instance: " + describe(created));
        }
        // Kept only on success, because play, render and preRoll size and check their buffers
        // against these values.
        mChannels = channels;
        mSampleRate = sampleRate;
        return juce::Result::ok();
    }
    return juce::Result::fail("the module offers no component for " + juce::String(channels) + " channels");
}

juce::Result ModuleSession::loadState(const juce::File& file)
{
    juce::MemoryBlock bytes;
    // The file is read before the instance is checked, so a bad file is reported even when there
    // is no instance.
    if (auto read = RegularFileReader::readSmallFile(file, bytes); read.failed())
        return juce::Result::fail("cannot read state file: " + read.getErrorMessage());
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");

    // The host interface has no answer for "this is not my state": the plug-in ignores a chunk it
    // cannot read and keeps its settings. So the host compares the plug-in's state before and
    // after: unchanged, and not what it was given, means the file was not taken.
    juce::MemoryBlock before;
    if (auto result = takeState(before); result.failed())
        return result;
    if (auto result = giveState(bytes); result.failed())
        return juce::Result::fail("cannot restore '" + file.getFullPathName() +
                                  "': " + result.getErrorMessage());
    juce::MemoryBlock after;
    if (auto result = takeState(after); result.failed())
        return result;
    // Example: the state before is A and the file holds B. If the plug-in ignores B, the state
    // after is A, equal to before and not B, so loading fails. If the file itself holds A, nothing
    // changes, but the load counts as taken.
    if (after == before && after != bytes)
        return juce::Result::fail(
            SavedStateFile::refusal(bytes, "'" + file.getFullPathName() + "'", "saved state of the plug-in") +
            " (it kept its settings)");
    return juce::Result::ok();
}

juce::Result ModuleSession::takeState(juce::MemoryBlock& state) const
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");
    std::vector<aaxhost::PluginInstance::Chunk> chunks;
    if (const AAX_Result result = mInstance->saveChunks(chunks); result != AAX_SUCCESS)
        return juce::Result::fail("cannot take the plug-in's chunks: " + describe(result));
    // Only the first chunk with the framework identifier is used; other chunks are ignored.
    for (const auto& chunk : chunks)
        if (chunk.identifier == kFrameworkChunk)
        {
            state = juce::MemoryBlock(chunk.chunk()->fData, static_cast<size_t>(chunk.chunk()->fSize));
            return juce::Result::ok();
        }
    return juce::Result::fail("the plug-in offers no state chunk");
}

juce::Result ModuleSession::giveState(const juce::MemoryBlock& state)
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");
    // Sized for the state's byte count. The bytes are copied into the chunk's own record, at the
    // offset of the fData field.
    auto chunk =
        aaxhost::PluginInstance::Chunk::make(kFrameworkChunk, static_cast<uint32_t>(state.getSize()));
    // An empty state (an empty file given to --state) has no bytes to point at.
    if (state.getSize() > 0)
        std::memcpy(chunk.record.data() + offsetof(AAX_SPlugInChunk, fData), state.getData(),
                    state.getSize());
    if (const AAX_Result result = mInstance->restoreChunk(chunk); result != AAX_SUCCESS)
        return juce::Result::fail(describe(result));
    return juce::Result::ok();
}

juce::Result ModuleSession::setInterfaceScale(float scale)
{
    juce::MemoryBlock state;
    if (auto result = takeState(state); result.failed())
        return result;
    // The framework's chunk is its binary wrapping of the plug-in's XML document, whose view
    // settings hold the scale.
    auto xml = juce::AudioProcessor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
    if (xml == nullptr)
        return juce::Result::fail("the plug-in's state is not the document it should be");
    juce::XmlElement* scaleElement = nullptr;
    // If several children carry the SCALE id, the last one found is the one changed.
    for (auto* child : xml->getChildIterator())
        if (child->getStringAttribute("id") == "SCALE")
            scaleElement = child;
    if (scaleElement == nullptr)
        return juce::Result::fail("the plug-in's state keeps no interface scale");
    scaleElement->setAttribute("value", static_cast<double>(scale));
    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary(*xml, changed);
    // The whole rewritten document goes back, so every other setting in it stays as it was.
    return giveState(changed);
}

juce::Result ModuleSession::play(const juce::AudioBuffer<float>& loop, int& position, int count)
{
    // An empty loop is refused, because the modulo below would divide by zero.
    if (mInstance == nullptr || loop.getNumChannels() != mChannels || loop.getNumSamples() == 0)
        return juce::Result::fail("the instance was made for other audio");
    juce::AudioBuffer<float> output(mChannels, hostBlockSize);
    for (int done = 0; done < count;)
    {
        position %= loop.getNumSamples();
        // Blocks also stop at the loop's end, so no read runs past it. For example, with blocks of
        // 512, a 1000-sample loop, position 900 and count 2000, the first block is 100 samples
        // long. The position then wraps to 0.
        const int length = std::min({hostBlockSize, count - done, loop.getNumSamples() - position});
        std::vector<const float*> in;
        for (int channel = 0; channel < mChannels; ++channel)
            in.push_back(loop.getReadPointer(channel, position));
        if (auto result = processBlock(in.data(), output.getArrayOfWritePointers(), length); result.failed())
            return result;
        // The position is the caller's, so the next call carries on from here. It may equal the
        // loop length until the next wrap.
        position += length;
        done += length;
    }
    return juce::Result::ok();
}

juce::Result ModuleSession::saveState(const juce::File& file)
{
    juce::MemoryBlock state;
    if (auto result = takeState(state); result.failed())
        return result;
    return SafeFileWriter::writeBytes(file, state);
}

juce::String ModuleSession::identifierOf(const juce::String& name)
{
    // A linear search by displayed name: the first parameter whose name matches wins, and an empty
    // result means none matched.
    for (const std::string& identifier : mInstance->parameterIDs())
    {
        AAX_CString shown;
        if (mInstance->parameters()->GetParameterName(identifier.c_str(), &shown) == AAX_SUCCESS &&
            name == juce::String::fromUTF8(shown.Get()))
            return juce::String(identifier);
    }
    return {};
}

juce::StringArray ModuleSession::parameterNames() const
{
    juce::StringArray names;
    if (mInstance == nullptr)
        return names;
    for (const std::string& identifier : mInstance->parameterIDs())
    {
        AAX_CString shown;
        // Parameters whose name cannot be read are left out of the list.
        if (mInstance->parameters()->GetParameterName(identifier.c_str(), &shown) == AAX_SUCCESS)
            names.add(juce::String::fromUTF8(shown.Get()));
    }
    return names;
}

juce::Result ModuleSession::setParameter(const juce::String& name, float normalisedValue)
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");
    const juce::String identifier = identifierOf(name);
    // The error lists the known names, so the caller can see what was meant.
    if (identifier.isEmpty())
        return RenderOptions::unknownParameter(name, parameterNames());
    if (const AAX_Result result = mInstance->automate(identifier.toStdString(), normalisedValue);
        result != AAX_SUCCESS)
        return juce::Result::fail("cannot set '" + name + "': " + describe(result));
    return juce::Result::ok();
}

juce::String ModuleSession::parameterText(const juce::String& name, float normalisedValue)
{
    if (mInstance == nullptr)
        return {};
    const juce::String identifier = identifierOf(name);
    AAX_CString text;
    // Any failure, including an unknown name, gives an empty string. The text is asked for with a
    // length limit of 1024.
    if (identifier.isEmpty() || mInstance->parameters()->GetParameterStringFromValue(
                                    identifier.toRawUTF8(), normalisedValue, &text, 1024) != AAX_SUCCESS)
        return {};
    return juce::String::fromUTF8(text.Get());
}

void ModuleSession::printParameters(std::ostream& out) const
{
    if (mInstance != nullptr)
        aaxhost::DescriptionPrinter::printParameters(out, *mInstance);
}

juce::Result ModuleSession::processBlock(const float* const* in, float* const* out, int count)
{
    if (const AAX_Result result = mInstance->process(in, out, count); result != AAX_SUCCESS)
        return juce::Result::fail("processing failed: " + describe(result));
    // Idle work runs after every block, so it keeps step with the audio instead of waiting for a
    // pause.
    if (const AAX_Result result = mInstance->idle(); result != AAX_SUCCESS)
        return juce::Result::fail("the plug-in's idle work failed: " + describe(result));
    return juce::Result::ok();
}

juce::Result ModuleSession::preRoll()
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");

    juce::AudioBuffer<float> silence(mChannels, hostBlockSize);
    juce::AudioBuffer<float> output(mChannels, hostBlockSize);
    silence.clear();
    // Example: a total of 96000 samples with blocks of 512 runs 188 whole blocks, 96256 samples,
    // because the loop always processes full blocks.
    const auto total = static_cast<int>(preRollSeconds * mSampleRate);
    const auto paced = static_cast<int>(pacedPreRollSeconds * mSampleRate);
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < total; done += hostBlockSize)
    {
        if (auto result = processBlock(silence.getArrayOfReadPointers(), output.getArrayOfWritePointers(),
                                       hostBlockSize);
            result.failed())
            return result;
        // Only the first paced samples run in real time. Each block waits until the clock reaches
        // the audio time at its end, measured from the start, so a slow block does not push the
        // later deadlines back.
        if (done < paced)
            std::this_thread::sleep_until(
                start +
                std::chrono::duration<double>(static_cast<double>(done + hostBlockSize) / mSampleRate));
    }
    return juce::Result::ok();
}

juce::Result ModuleSession::render(juce::AudioBuffer<float>& audio, double sampleRate)
{
    // The rate must match exactly, because the instance was created for that rate in open().
    if (mInstance == nullptr || audio.getNumChannels() != mChannels || sampleRate != mSampleRate)
        return juce::Result::fail("the instance was made for other audio");

    // The host's own buffers: the plug-in writes its outputs apart from its inputs.
    juce::AudioBuffer<float> input(audio);
    for (int start = 0; start < audio.getNumSamples(); start += hostBlockSize)
    {
        // The last block holds what remains, e.g. 1000 samples in blocks of 512 give 512 and then
        // 488.
        const int count = std::min(hostBlockSize, audio.getNumSamples() - start);
        std::vector<const float*> in;
        std::vector<float*> out;
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            in.push_back(input.getReadPointer(channel, start));
            // The output is written back into the caller's buffer, in place of the copied input.
            out.push_back(audio.getWritePointer(channel, start));
        }
        if (auto result = processBlock(in.data(), out.data(), count); result.failed())
            return result;
    }
    return juce::Result::ok();
}

juce::Result ModuleSession::setEditorWidth(int width)
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");
    // The scale is reset to 1 first, so the editor opens at its default size, which is then
    // measured.
    if (auto result = setInterfaceScale(1.0f); result.failed())
        return result;
    AAX_Point size{0.0f, 0.0f};
    // Opened without a window only to learn its size, and closed again at once.
    if (const AAX_Result opened = mInstance->openEditor(nullptr, &size, {}); opened != AAX_SUCCESS)
        return juce::Result::fail("cannot open the editor: " + describe(opened));
    if (const AAX_Result closed = mInstance->closeEditor(); closed != AAX_SUCCESS)
        return juce::Result::fail("cannot close the editor: " + describe(closed));
    // The fallback applies when the plug-in reports no width. Example: with a default width of
    // 600, asking for 900 gives a scale of 900.5 / 600, about 1.5008.
    const double defaultWidth = size.horz > 0.0f ? static_cast<double>(size.horz) : defaultEditorWidth;
    // Half a pixel more keeps the product from truncating to one pixel less. The plug-in takes a
    // kept scale below one half for none at all and opens at its default size, so a smaller width
    // asks for one half: the smallest size the scale can give.
    return setInterfaceScale(static_cast<float>(std::max((width + 0.5) / defaultWidth, smallestKeptScale)));
}

juce::Result ModuleSession::openEditor(EditorWindow& window, AAX_Point& size)
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");

    // The callback resizes the window whenever the plug-in changes its size. It captures the
    // window by reference, so the window must outlive the open editor.
    const AAX_Result opened = mInstance->openEditor(
        window.nativeView(), &size,
        [&window](const AAX_Point& newSize)
        { window.resize(static_cast<int>(newSize.horz), static_cast<int>(newSize.vert)); });
    if (opened != AAX_SUCCESS)
        return juce::Result::fail("cannot open the editor: " + describe(opened));
    // The window is sized once more from the size the plug-in reported while opening.
    window.resize(static_cast<int>(size.horz), static_cast<int>(size.vert));
    return juce::Result::ok();
}

juce::Result ModuleSession::showEditor(int milliseconds, std::ostream& out)
{
    if (mInstance == nullptr)
        return juce::Result::fail("no instance");

    // The window exists before the editor does; its size follows the editor's once known.
    EditorWindow window(defaultEditorWidth, defaultEditorHeight, editorWindowTitle);
    AAX_Point size{0.0f, 0.0f};
    if (auto opened = openEditor(window, size); opened.failed())
        return opened;
    // The instance's idle work is given to the window as its callback while the window runs for
    // the given time.
    window.run(milliseconds, [this] { mInstance->idle(); });
    // Reports the size, and whether the editor added a child to the window or there was no display
    // at all.
    out << "editor: " << size.horz << " x " << size.vert
        << (window.valid() ? (window.childCount() > 0 ? ", embedded in an X11 window" : ", not embedded")
                           : ", no display")
        << "\n";
    // Closed only after the window has run, so the editor stays open for the whole time asked for.
    if (const AAX_Result closed = mInstance->closeEditor(); closed != AAX_SUCCESS)
        return juce::Result::fail("cannot close the editor: " + describe(closed));
    return juce::Result::ok();
}
