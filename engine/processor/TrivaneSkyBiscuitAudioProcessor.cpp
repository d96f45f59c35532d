/*
 * Keeps eight host parameters, twelve programs of two channels each, and the patch documents that
 * save and restore them. Each program record holds the normalised values that count, and the live
 * parameter objects show the active channel of the current program. A change from the host or
 * editor arrives through parameterValueChanged, is stored in the current program, and is pushed to
 * the fuzz model through pushToModel. Programs are switched with setCurrentProgram or
 * applyActiveChannel, which write the stored values back through the parameter objects. The host
 * chunk, the preset files and the current-program chunk are written and read with the PatchXml
 * vocabulary, and readers pick attributes by their position.
 */
#include "TrivaneSkyBiscuitAudioProcessor.h"

#include "FootswitchParameter.h"

#include "PatchXml.h"
#include "PresetPaths.h"
#include "SharedConstantsProduct.h"
#include "SharedConstantsText.h"

#include <cmath>

namespace
{
// Describes a parameter the way the processor, the patch documents and the editor use it.
ParameterInfo makeParameterInfo(const juce::RangedAudioParameter& parameter)
{
    // A boolean gets numSteps 0, a choice gets its last index, and a float gets the larger end of
    // its range. With unitRange that is 1, so its plain default is already normalised.
    ParameterInfo info;
    info.parameterIndex = parameter.getParameterIndex();
    info.name = parameter.getName(1024);

    if (dynamic_cast<const juce::AudioParameterBool*>(&parameter) != nullptr)
    {
        info.numSteps = 0;
        info.discrete = false;
        // The footswitch is made with default true, so its default here is 1.
        info.defaultValue = parameter.getDefaultValue() >= 0.5f ? 1.0f : 0.0f;
    }
    else if (const auto* choice = dynamic_cast<const juce::AudioParameterChoice*>(&parameter))
    {
        info.numSteps = choice->choices.size() - 1;
        info.discrete = true;
        // Rounded to the choice index: "type" starts at 0, and so does "oversampling" (three
        // steps, four choices).
        info.defaultValue = std::round(choice->convertFrom0to1(parameter.getDefaultValue()));
    }
    else
    {
        const auto& range = parameter.getNormalisableRange();
        info.numSteps = static_cast<int>(std::max(range.start, range.end));
        info.discrete = false;
        info.defaultValue = parameter.convertFrom0to1(parameter.getDefaultValue());
    }

    return info;
}

// Turns a ParameterInfo default back into the normalised value that programs store.
float normalisedDefault(const ParameterInfo& info)
{
    if (info.numSteps < 0)
        return 0.0f;

    if (info.numSteps == 0)
        return info.defaultValue;

    // The divisor is numSteps plus one millionth, matching how PatchXml loads a choice. For index
    // 5 of "type" (nine steps) this gives 5 / 9.000001, just under 5/9, which rounds back to index
    // 5.
    if (info.discrete)
        return info.defaultValue / (static_cast<float>(info.numSteps) + 0.000001f);

    // For the unit-range floats numSteps is 1, so a default of 0.547 stays 0.547.
    return info.defaultValue / static_cast<float>(info.numSteps);
}

juce::NormalisableRange<float> unitRange()
{
    // Start 0, end 1, interval 0.00001, skew 1, so a normalised value and a plain value are the
    // same number.
    return {0.0f, 1.0f, 0.00001f, 1.0f};
}

// The editor's largest window is twice the default width; anything far beyond that in a
// restored document is damage, and would overflow the editor's size arithmetic.
constexpr double largestUiScale = 4.0;
} // namespace

TrivaneSkyBiscuitAudioProcessor::TrivaneSkyBiscuitAudioProcessor()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo(), true)
                               .withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      presetExtension(presetFileExtension)
{
    // The parameters are added in the same order as the parameter indices. parameterInfos is
    // pushed in that order too, so index i of parameterInfos, of getParameters() and of each
    // program's values all name the same parameter.
    onBypassParam = new FootswitchParameter("TSB_000000", "onBypass", true);
    addParameterWithInfo(onBypassParam);

    inputVolParam = new juce::AudioParameterFloat("TSB_000010", "inputVol", unitRange(), 0.5f);
    addParameterWithInfo(inputVolParam);

    typeParam =
        new juce::AudioParameterChoice("TSB_000100", "type",
                                       {"V1 TRI REF", "V1 TRI STD", "V2 RAM 47", "V2 RAM WHT", "V2 RAM 75",
                                        "V7 RUS BL", "V9 TRI NYC", "ACTON FUZZ", "EL SUSTAIN", "J CREATOR"},
                                       0);
    addParameterWithInfo(typeParam);

    sustainParam = new juce::AudioParameterFloat("TSB_000200", "sustain", unitRange(), 0.547f);
    addParameterWithInfo(sustainParam);
    toneParam = new juce::AudioParameterFloat("TSB_000300", "tone", unitRange(), 0.541f);
    addParameterWithInfo(toneParam);
    levelParam = new juce::AudioParameterFloat("TSB_000400", "level", unitRange(), 0.534f);
    addParameterWithInfo(levelParam);
    dryWetParam = new juce::AudioParameterFloat("TSB_000500", "dryWet", unitRange(), 1.0f);
    addParameterWithInfo(dryWetParam);

    oversamplingParam =
        new juce::AudioParameterChoice("TSB_000510", "oversampling", {"1 x", "2 x", "4 x", "8 x"}, 0);
    addParameterWithInfo(oversamplingParam);

    // These flags are read elsewhere to decide what needs refreshing; they all start cleared.
    presetModifiedCheckPending = false;
    controlsNeedRefresh = false;
    presetNameNeedsRefresh = false;
    modelInSync = false;
    blockSize = 512;
    maxBlockSize = 0;

    // This must come after every parameter is added, since it walks parameterInfos and sets each
    // parameter object.
    initialisePrograms();
    // Until a prepareToPlay gets a usable rate, processBlock passes the input through unprocessed,
    // and changes are not forwarded to the model.
    prepared = false;
    // Hosts make their plug-ins on the message thread.
    onMessageThread();
}

TrivaneSkyBiscuitAudioProcessor::~TrivaneSkyBiscuitAudioProcessor()
{
    // Undoes the addListener made in addParameterWithInfo for each parameter.
    for (auto* p : getParameters())
        p->removeListener(this);
}

// Registers the parameter with the framework, records its info at the same index, and listens to
// it so host changes reach parameterValueChanged.
void TrivaneSkyBiscuitAudioProcessor::addParameterWithInfo(juce::RangedAudioParameter* newParameter)
{
    addParameter(newParameter);
    parameterInfos.push_back(makeParameterInfo(*newParameter));
    newParameter->addListener(this);
}

//==============================================================================
const juce::String TrivaneSkyBiscuitAudioProcessor::getName() const
{
    return "Trivane Sky Biscuit";
}

void TrivaneSkyBiscuitAudioProcessor::prepareToPlay(double sampleRate, int samplesPerBlock)
{
    // A host that gives no usable rate gets the unprocessed signal rather than a model
    // whose filters and fades were designed for a rate of zero.
    if (!(sampleRate > 0.0) || !std::isfinite(sampleRate) || samplesPerBlock < 0)
        return;

    // A block size of zero is accepted; only a negative one was turned away above.
    blockSize = samplesPerBlock;

    // The full re-push, with the rate and block size first, as one step of the model's: a host may
    // call this on its audio thread (for a block larger than any before), which must not wait for
    // the model's timer nor allocate. The buffers grow on the message thread only; a longer block
    // is processed in slices of them meanwhile, until a prepare on the message thread grows them.
    const bool growBuffers = maxBlockSize < samplesPerBlock && onMessageThread();
    // For example, a first prepare on the message thread with 512 samples grows the buffers to
    // 512. A later prepare with 1024 on the audio thread leaves maxBlockSize at 512.
    if (growBuffers)
        maxBlockSize = samplesPerBlock;
    // The model calls back into sendAllParametersToFuzz to take every stored value, as part of its
    // own prepare step.
    fuzz.prepareToPlay(static_cast<float>(sampleRate), blockSize, growBuffers,
                       [this] { sendAllParametersToFuzz(true); });
    prepared = true;
}

// Returns whether the caller is on the message thread. The first thread that the framework
// confirms as the message thread is remembered, and later calls only compare thread ids.
bool TrivaneSkyBiscuitAudioProcessor::onMessageThread()
{
    // The framework's own answer takes a lock, which the audio thread must not: once it has said
    // which thread the message thread is, that thread is known by its id.
    const auto self = juce::Thread::getCurrentThreadId();
    if (self == messageThread.load())
        return true;
    // Once a thread has been remembered, any other thread is answered false without asking the
    // framework.
    if (messageThread.load() != nullptr || !juce::MessageManager::existsAndIsCurrentThread())
        return false;
    messageThread.store(self);
    return true;
}

void TrivaneSkyBiscuitAudioProcessor::releaseResources() {}

void TrivaneSkyBiscuitAudioProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const int numChannels = buffer.getNumChannels();
    const int numIn = std::min(getTotalNumInputChannels(), numChannels);
    const int numOut = std::min(getTotalNumOutputChannels(), numChannels);
    const int numSamples = buffer.getNumSamples();

    // Output channels that have no matching input are cleared first, so they never carry stale
    // data, even when nothing else is done.
    for (int channel = numIn; channel < numOut; ++channel)
        buffer.clear(channel, 0, numSamples);

    // Before a valid prepare, the input is left as it is (a dry pass-through).
    if (!prepared)
        return;

    // While suspended, every output channel is silent rather than dry.
    if (isSuspended())
    {
        for (int channel = 0; channel < numOut; ++channel)
            buffer.clear(channel, 0, numSamples);
        return;
    }

    if (numChannels == 0 || numSamples == 0)
        return;

    fuzz.setNonRealtime(isNonRealtime());
    float* left = buffer.getWritePointer(0);

    if (numIn >= 2)
    {
        // With two inputs, the model processes both channels together.
        fuzz.processStereo(left, buffer.getWritePointer(1), numSamples);
        return;
    }

    // With a mono input, only channel 0 is processed, and it is copied to channel 1 when there is
    // a second output.
    fuzz.processMono(left, numSamples);

    if (numOut >= 2)
        buffer.copyFrom(1, 0, left, numSamples);
}

double TrivaneSkyBiscuitAudioProcessor::getTailLengthSeconds() const
{
    return 0.0;
}

bool TrivaneSkyBiscuitAudioProcessor::acceptsMidi() const
{
    return false;
}

bool TrivaneSkyBiscuitAudioProcessor::producesMidi() const
{
    return false;
}

bool TrivaneSkyBiscuitAudioProcessor::isMidiEffect() const
{
    return false;
}

bool TrivaneSkyBiscuitAudioProcessor::hasEditor() const
{
    return true;
}

bool TrivaneSkyBiscuitAudioProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    // Only mono or stereo is accepted, with the input matching the output: mono-in stereo-out is
    // refused.
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

//==============================================================================
void TrivaneSkyBiscuitAudioProcessor::parameterValueChanged(int parameterIndex, float newValue)
{
    // Indices outside the registered parameters are ignored.
    if (parameterIndex < 0 || parameterIndex >= numParameterInfos())
        return;

    // A host's wrapper hands its raw value to the parameter object before telling us; the
    // framework's parameters keep a value that is no number (and a switch or a choice turns it
    // into "off" or the first entry). The object goes back to the value the program holds, which
    // is what plays, without telling the host again.
    if (!std::isfinite(newValue))
        if (auto* p = parameter(parameterIndex))
            p->setValue(getParameterValue(parameterIndex));

    // The raw value is still passed on; handleParameterChange rejects a non-finite one and keeps
    // what the parameter object now holds.
    handleParameterChange(parameterIndex, newValue);
    // Every change marks the preset for a new check of whether it still matches its file.
    presetModifiedCheckPending = true;
}

// Gestures carry nothing the processor keeps.
void TrivaneSkyBiscuitAudioProcessor::parameterGestureChanged(int, bool) {}

void TrivaneSkyBiscuitAudioProcessor::handleParameterChange(int index, float value)
{
    if (index < 0 || index >= numParameterInfos())
        return;

    // A host may hand over anything; the program keeps only what a parameter can hold. A switch
    // or a choice keeps the position it takes (a host's 0.3 turns the footswitch off, "type" at
    // 0.6 plays the sixth variant), so that presets and states save what plays.
    const auto& info = parameterInfos[static_cast<size_t>(index)];
    // Only continuous floats take the host's value as it is (clamped to 0..1). Switches and
    // choices take the clamped position that the parameter object settled on.
    const bool stepped = info.numSteps == 0 || info.discrete;
    const float stored =
        std::isfinite(value) && !stepped ? PatchXml::clampNormalised(value) : modelValue(index);
    auto& program = current();
    // The value goes into the active channel of the current program, which is the one the
    // parameter objects show.
    program.values[channelOf(program)][static_cast<size_t>(index)].store(stored);
    controlsNeedRefresh = true;

    // Whatever was stored above, the model gets the parameter object's current value.
    pushToModel(index);

    // Once prepared, every change asks the model to apply it, also while stored values are being
    // applied: a change landing after the full re-push has read the values would otherwise never
    // reach the circuit. Requests made before the re-push reads the values it simply absorbs.
    if (prepared)
        fuzz.parameterChanged(index);
}

void TrivaneSkyBiscuitAudioProcessor::pushToModel(int index)
{
    // Another thread may change the same parameter meanwhile (automation during a program change)
    // and store its value first: whoever stores checks afterwards that the parameter still holds
    // what it stored, and stores again if not, so the model always ends with the newest value.
    float value = modelValue(index);
    for (;;)
    {
        // When set, beforeModelStore is called before each store, inside the retry loop.
        if (beforeModelStore)
            beforeModelStore(index);
        fuzz.setParameter(index, value);
        const float now = modelValue(index);
        if (now == value)
            break;
        value = now;
    }
}

void TrivaneSkyBiscuitAudioProcessor::setParameterValue(int index, float value)
{
    if (auto* p = parameter(index))
        p->setValueNotifyingHost(value);
}

// Reads from the program record, not from the parameter object, so it is the value saved and
// played.
float TrivaneSkyBiscuitAudioProcessor::getParameterValue(int index) const
{
    if (index < 0 || index >= numParameterInfos())
        return 0.0f;

    const auto& program = current();
    return program.values[channelOf(program)][static_cast<size_t>(index)];
}

// Gives the normalised default, in the same form as getParameterValue.
float TrivaneSkyBiscuitAudioProcessor::getParameterDefaultValue(int index) const
{
    if (index < 0 || index >= numParameterInfos())
        return 0.0f;

    return normalisedDefault(parameterInfos[static_cast<size_t>(index)]);
}

juce::String TrivaneSkyBiscuitAudioProcessor::getParameterInfoName(int index) const
{
    if (index < 0 || index >= numParameterInfos())
        return {};

    return parameterInfos[static_cast<size_t>(index)].name;
}

void TrivaneSkyBiscuitAudioProcessor::notifyFuzzParameterChanged(int index)
{
    // Forwards a change only after sendAllParametersToFuzz has pushed the full set once.
    if (modelInSync && index >= 0 && index < numParameters)
        fuzz.parameterChanged(index);
}

// The flag argument is not used.
void TrivaneSkyBiscuitAudioProcessor::sendAllParametersToFuzz(bool)
{
    // Only the model's store: the caller has the model take the values, by a prepare or by a
    // reload that fades over to them.
    for (int i = 0; i < numParameters; ++i)
        pushToModel(i);
    // Marks the model as holding a full set, which notifyFuzzParameterChanged requires.
    modelInSync = true;
}

void TrivaneSkyBiscuitAudioProcessor::refreshFuzzIfPrepared()
{
    // Before the first valid prepare there is no model state to refresh.
    if (prepared)
        applyStoredValues([] {});
}

// Writes the active channel's stored values back through the parameter objects. This notifies the
// host and runs each value through handleParameterChange again.
void TrivaneSkyBiscuitAudioProcessor::applyActiveChannel(const ProgramRecord& program)
{
    const auto& values = program.values[channelOf(program)];
    applyStoredValues(
        [this, &values]
        {
            for (int i = 0; i < numParameterInfos(); ++i)
                setParameterValue(i, values[static_cast<size_t>(i)].load());
        });
}

juce::AudioProcessorParameter* TrivaneSkyBiscuitAudioProcessor::parameter(int index) const
{
    // Null for any index outside parameterInfos, so callers can check for null instead of checking
    // the range again.
    if (index < 0 || index >= numParameterInfos())
        return nullptr;

    return getParameters()[index];
}

float TrivaneSkyBiscuitAudioProcessor::modelValue(int index) const
{
    const auto* p = parameter(index);
    // The object's value is clamped, so a NaN or out-of-range value never reaches the model or the
    // program.
    return p != nullptr ? PatchXml::clampNormalised(p->getValue()) : 0.0f;
}

size_t TrivaneSkyBiscuitAudioProcessor::channelOf(const ProgramRecord& program)
{
    // Any activeChannel other than 1 counts as channel A.
    return program.activeChannel == 1 ? 1u : 0u;
}

//==============================================================================
int TrivaneSkyBiscuitAudioProcessor::getNumPrograms()
{
    return numPrograms;
}

int TrivaneSkyBiscuitAudioProcessor::getCurrentProgram()
{
    return currentProgram;
}

void TrivaneSkyBiscuitAudioProcessor::initialisePrograms()
{
    // Every program and both of its channels start from the parameter defaults and the initial
    // preset path.
    currentProgram = 0;

    for (auto& program : programs)
    {
        program.activeChannel = 0;

        for (size_t c = 0; c < ProgramRecord::numChannels; ++c)
        {
            program.presetPath[c] = ProgramRecord::initialPresetPath;

            for (int i = 0; i < numParameterInfos(); ++i)
            {
                const float value = normalisedDefault(parameterInfos[static_cast<size_t>(i)]);
                program.values[c][static_cast<size_t>(i)] = value;
                // setValue changes the object without calling listeners, so starting up does not
                // loop back into handleParameterChange.
                parameter(i)->setValue(value);
            }
        }
    }
}

void TrivaneSkyBiscuitAudioProcessor::setCurrentProgram(int index)
{
    // The cast to unsigned also turns away negative indices: -1 becomes a huge number.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(numPrograms))
        return;

    currentProgram = index;
    // The stored values of the new program's active channel replace the live ones.
    applyActiveChannel(programs[static_cast<size_t>(index)]);
    raiseAllChangeFlags();
}

void TrivaneSkyBiscuitAudioProcessor::selectChannel(int channel)
{
    auto& program = current();
    // Out-of-range requests are clamped: 5 selects B and -2 selects A.
    program.activeChannel = juce::jlimit(0, 1, channel);
    applyActiveChannel(program);

    controlsNeedRefresh = true;
    presetModifiedCheckPending = true;
    updateHostDisplay();
}

const juce::String TrivaneSkyBiscuitAudioProcessor::getProgramName(int index)
{
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(numPrograms))
        return {};

    const auto& program = programs[static_cast<size_t>(index)];
    // The name is that of the preset file of the program's active channel. For the initial path it
    // is "V1 TRI REF Earth Movement".
    const auto& path = program.presetPath[channelOf(program)];

    if (path.isEmpty())
        return {};

    return getPresetFile(path).getFileNameWithoutExtension();
}

void TrivaneSkyBiscuitAudioProcessor::changeProgramName(int, const juce::String&) {}

// Raised after a program change, so the controls, the preset name and the modified check are all
// redone.
void TrivaneSkyBiscuitAudioProcessor::raiseAllChangeFlags()
{
    controlsNeedRefresh = true;
    presetNameNeedsRefresh = true;
    presetModifiedCheckPending = true;
}

//==============================================================================
void TrivaneSkyBiscuitAudioProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    juce::XmlElement root(PatchXml::rootTag);
    // Writes the whole state (every program plus view settings) in the framework's binary
    // wrapping, which parseChunk reads back.
    copyXmlToBinary(writePatchXml(root, false), destData);
}

void TrivaneSkyBiscuitAudioProcessor::getCurrentProgramStateInformation(juce::MemoryBlock& destData)
{
    juce::XmlElement root(PatchXml::rootTag);
    copyXmlToBinary(writeCurrentProgramXml(root), destData);
}

void TrivaneSkyBiscuitAudioProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    // The parsed document is kept in storedState. A chunk that fails parseChunk leaves the state
    // as it was.
    storedState = PatchXml::parseChunk(data, sizeInBytes);

    if (storedState != nullptr)
        readPatchXml(storedState.get(), false);
}

void TrivaneSkyBiscuitAudioProcessor::setCurrentProgramStateInformation(const void* data, int sizeInBytes)
{
    // This is the current-program form of the chunk, read by readCurrentProgramXml.
    storedState = PatchXml::parseChunk(data, sizeInBytes);

    if (storedState != nullptr)
        readCurrentProgramXml(*storedState);
}

// presetOnly writes the active channel of the current program only, as a preset file holds it.
// Otherwise it writes all programs and the view settings.
juce::XmlElement& TrivaneSkyBiscuitAudioProcessor::writePatchXml(juce::XmlElement& root, bool presetOnly)
{
    root.deleteAllChildElements();
    root.removeAllAttributes();
    root.setTagName(PatchXml::rootTag);
    root.setAttribute(PatchXml::versionAttribute, PatchXml::formatVersion);
    root.createNewChildElement(PatchXml::deviceNameTag)->addTextElement(PatchXml::deviceName);

    auto properties = std::make_unique<juce::XmlElement>(PatchXml::propertiesTag);
    // The attributes are written in this order: product id, device version, preset version, then
    // activePreset for a full state. Readers fetch them by position 0, 2 and 3.
    properties->setAttribute(PatchXml::productIdAttribute, PatchXml::productIdentifier());
    properties->setAttribute(PatchXml::deviceVersionAttribute, PatchXml::deviceVersion);
    properties->setAttribute(PatchXml::presetVersionAttribute, PatchXml::presetVersion);

    if (presetOnly)
    {
        const int program = currentProgram;
        writeValueElements(*properties, program,
                           static_cast<int>(channelOf(programs[static_cast<size_t>(program)])));
        root.addChildElement(properties.release());
        return root;
    }

    // The fourth attribute of Properties; readWholeState reads it as attribute 3.
    properties->setAttribute(PatchXml::activePresetAttribute, getCurrentProgram());

    for (int p = 0; p < numPrograms; ++p)
    {
        auto* preset = properties->createNewChildElement(PatchXml::presetTag);
        const auto& program = programs[static_cast<size_t>(p)];
        preset->setAttribute(PatchXml::presetAttribute, p);
        // Attribute 1 of each Preset element, after "preset"; readWholeState reads it by that
        // position.
        preset->setAttribute(PatchXml::activeChannelAttribute, static_cast<int>(channelOf(program)));

        for (int c = 0; c < ProgramRecord::numChannels; ++c)
        {
            auto* channel = preset->createNewChildElement(PatchXml::channelTag);
            channel->setAttribute(PatchXml::channelAttribute, c);
            // Attribute 1 of each Channel element, which the readers take as the preset path.
            channel->setAttribute(PatchXml::presetPathAttribute, program.presetPath[static_cast<size_t>(c)]);
            writeValueElements(*channel, p, c);
        }
    }

    root.addChildElement(properties.release());

    auto* view = root.createNewChildElement(miscellaneousKey);
    view->setAttribute(idId, viewKey);
    view->setAttribute(valueId, settingsViewOpen ? 1 : 0);

    auto* scale = root.createNewChildElement(miscellaneousKey);
    scale->setAttribute(idId, scaleKey);
    // Saved as written; readViewSettings clamps it to 0..largestUiScale on the way back.
    scale->setAttribute(valueId, static_cast<double>(uiScale.load()));

    return root;
}

juce::XmlElement& TrivaneSkyBiscuitAudioProcessor::writeCurrentProgramXml(juce::XmlElement& root)
{
    root.deleteAllChildElements();
    root.removeAllAttributes();
    root.setTagName(PatchXml::rootTag);
    root.setAttribute(PatchXml::versionAttribute, PatchXml::formatVersion);
    root.createNewChildElement(PatchXml::deviceNameTag)->addTextElement(PatchXml::deviceName);

    auto* properties = root.createNewChildElement(PatchXml::propertiesTag);
    properties->setAttribute(PatchXml::productIdAttribute, PatchXml::productIdentifier());
    properties->setAttribute(PatchXml::deviceVersionAttribute, PatchXml::deviceVersion);
    properties->setAttribute(PatchXml::presetVersionAttribute, PatchXml::presetVersion);

    const int programIndex = currentProgram;
    const auto& program = programs[static_cast<size_t>(programIndex)];
    // Here the fourth attribute of Properties is the active channel, which readCurrentProgramXml
    // reads as attribute 3.
    properties->setAttribute(PatchXml::activeChannelAttribute, static_cast<int>(channelOf(program)));

    for (int c = 0; c < ProgramRecord::numChannels; ++c)
    {
        auto* channel = properties->createNewChildElement(PatchXml::channelTag);
        channel->setAttribute(PatchXml::channelAttribute, c);
        channel->setAttribute(PatchXml::presetPathAttribute, program.presetPath[static_cast<size_t>(c)]);
        writeValueElements(*channel, programIndex, c);
    }

    return root;
}

void TrivaneSkyBiscuitAudioProcessor::writeValueElements(juce::XmlElement& parent, int program,
                                                         int channel) const
{
    // One Value element is written per parameter, in parameter order.
    for (int i = 0; i < numParameterInfos(); ++i)
    {
        const auto& info = parameterInfos[static_cast<size_t>(i)];
        writeValueElement(parent, program, channel, i, info.numSteps, info.discrete);
    }
}

void TrivaneSkyBiscuitAudioProcessor::writeValueElement(juce::XmlElement& parent, int program, int channel,
                                                        int index, int numSteps, bool discrete) const
{
    if (numSteps < 0 || index < 0 || index >= numParameterInfos())
        return;

    // A copy, so the numSteps and discrete passed in decide how the value is written without
    // changing parameterInfos.
    ParameterInfo info = parameterInfos[static_cast<size_t>(index)];
    info.numSteps = numSteps;
    info.discrete = discrete;

    const float v = programs[static_cast<size_t>(program)]
                        .values[static_cast<size_t>(channel)][static_cast<size_t>(index)]
                        .load();

    auto* element = parent.createNewChildElement(PatchXml::valueTag);
    element->setAttribute(PatchXml::propertyAttribute, info.name);
    element->setAttribute(PatchXml::typeAttribute, PatchXml::valueType(info));
    element->addTextElement(PatchXml::valueText(info, v));
}

// The result tells the caller what happened: readNothing, stateRead, presetOfAnotherProduct,
// presetFromNewerVersion or presetApplied.
int TrivaneSkyBiscuitAudioProcessor::readPatchXml(const juce::XmlElement* root, bool presetOnly)
{
    if (root == nullptr)
        return readNothing;

    if (!root->hasTagName(PatchXml::rootTag))
        return presetOnly ? readNothing : stateRead;

    if (!presetOnly)
    {
        readWholeState(*root);
        return stateRead;
    }

    const auto* properties = root->getChildByName(PatchXml::propertiesTag);

    if (properties == nullptr)
        return readNothing;

    // The first attribute must be the product id, as writePatchXml puts it first.
    if (properties->getAttributeValue(0) != PatchXml::productIdentifier())
        return presetOfAnotherProduct;

    // A preset is applied through the parameter objects, so the host is notified and each value is
    // stored by handleParameterChange.
    applyStoredValues([this, properties] { applyValueElements(properties->getFirstChildElement()); });

    // Attribute 2 is presetVersion. A missing or unreadable version counts as 0, so the preset is
    // reported as applied.
    const double version = PatchXml::readDouble(properties->getAttributeValue(2)).value_or(0.0);
    return version > PatchXml::newestKnownPresetVersion ? presetFromNewerVersion : presetApplied;
}

void TrivaneSkyBiscuitAudioProcessor::readWholeState(const juce::XmlElement& root)
{
    int selectedProgram = 0;
    int selectedChannel = 0;

    for (const auto* properties : root.getChildWithTagNameIterator(PatchXml::propertiesTag))
    {
        // The document's activePreset is compared against the position of each Preset element, not
        // its "preset" attribute.
        const int activePreset = PatchXml::readInt(properties->getAttributeValue(3));
        int i = 0;

        // Documents hold twelve programs of two channels; anything beyond that is ignored.
        for (const auto* presetElement = properties->getFirstChildElement();
             presetElement != nullptr && i < numPrograms;
             presetElement = presetElement->getNextElement(), ++i)
        {
            auto& program = programs[static_cast<size_t>(i)];
            // A missing or odd channel attribute reads as 0, and anything else above 1 becomes B.
            program.activeChannel =
                juce::jlimit(0, 1, PatchXml::readInt(presetElement->getAttributeValue(1)));
            int j = 0;

            for (const auto* channel = presetElement->getFirstChildElement();
                 channel != nullptr && j < ProgramRecord::numChannels;
                 channel = channel->getNextElement(), ++j)
            {
                program.presetPath[static_cast<size_t>(j)] = channel->getAttributeValue(1);

                // For example, with activePreset 3 and the fourth Preset on channel 1, program 3
                // channel B is selected. If nothing matches, program 0 channel A is selected.
                if (i == activePreset && j == program.activeChannel)
                {
                    selectedProgram = i;
                    selectedChannel = j;
                }

                // Values go straight into the record; the parameter objects change only when
                // setCurrentProgram applies the selected program.
                readValueElements(channel->getFirstChildElement(), i, j);
            }
        }
    }

    readViewSettings(root);

    currentProgram = selectedProgram;
    // This overrides the channel just read for that program, which matters only when no element
    // matched and program 0 was chosen.
    programs[static_cast<size_t>(selectedProgram)].activeChannel = selectedChannel;
    // The program is applied only after all programs and the view settings are read.
    setCurrentProgram(currentProgram);
}

void TrivaneSkyBiscuitAudioProcessor::readViewSettings(const juce::XmlElement& root)
{
    const juce::String view = viewKey;
    const juce::String scale = scaleKey;

    // Only the first element with the view key is used.
    for (const auto* element : root.getChildIterator())
    {
        if (element->getStringAttribute(idId) == view)
        {
            settingsViewOpen = element->getBoolAttribute(valueId, false);
            break;
        }
    }

    for (const auto* element : root.getChildIterator())
    {
        if (element->getStringAttribute(idId) == scale)
        {
            // An unreadable scale leaves uiScale as it was. 1e6 becomes 4 and a negative value
            // becomes 0.
            if (const auto value = PatchXml::readDouble(element->getStringAttribute(valueId)))
                uiScale = static_cast<float>(juce::jlimit(0.0, largestUiScale, *value));
            break;
        }
    }
}

void TrivaneSkyBiscuitAudioProcessor::readValueElements(const juce::XmlElement* first, int program,
                                                        int channel)
{
    // Guards the record indices; the unsigned casts also catch negatives.
    if (static_cast<unsigned>(program) >= static_cast<unsigned>(numPrograms) ||
        static_cast<unsigned>(channel) >= static_cast<unsigned>(ProgramRecord::numChannels))
        return;

    auto& values = programs[static_cast<size_t>(program)].values[static_cast<size_t>(channel)];

    for (const auto* element = first; element != nullptr; element = element->getNextElement())
    {
        // An element naming no known parameter, or holding no usable value, is skipped. The
        // parameter keeps whatever value it had before.
        const int j = PatchXml::findParameter(parameterInfos, *element);

        if (j < 0)
            continue;

        if (const auto value = PatchXml::readValue(parameterInfos[static_cast<size_t>(j)], *element))
            values[static_cast<size_t>(j)] = *value;
    }
}

void TrivaneSkyBiscuitAudioProcessor::applyValueElements(const juce::XmlElement* first)
{
    for (const auto* element = first; element != nullptr; element = element->getNextElement())
    {
        const int j = PatchXml::findParameter(parameterInfos, *element);

        if (j < 0)
            continue;

        // Unlike readValueElements, this goes through the parameter objects, so the host sees each
        // change.
        if (const auto value = PatchXml::readValue(parameterInfos[static_cast<size_t>(j)], *element))
            parameter(j)->setValueNotifyingHost(*value);
    }
}

bool TrivaneSkyBiscuitAudioProcessor::readCurrentProgramXml(const juce::XmlElement& root)
{
    if (!root.hasTagName(PatchXml::rootTag))
        return false;

    const int programIndex = currentProgram;
    auto& program = programs[static_cast<size_t>(programIndex)];
    // The counter runs across all Properties elements, so at most two channels are read in total.
    int counter = 0;

    for (const auto* properties : root.getChildWithTagNameIterator(PatchXml::propertiesTag))
    {
        // Attribute 3 of Properties is the active channel in this form of the document.
        program.activeChannel = juce::jlimit(0, 1, PatchXml::readInt(properties->getAttributeValue(3)));

        for (const auto* channel = properties->getFirstChildElement();
             channel != nullptr && counter < ProgramRecord::numChannels; channel = channel->getNextElement())
        {
            program.presetPath[static_cast<size_t>(counter)] = channel->getAttributeValue(1);
            readValueElements(channel->getFirstChildElement(), programIndex, counter);
            ++counter;
        }
    }

    // The record now holds the read values; this applies its active channel and raises the change
    // flags.
    setCurrentProgram(programIndex);
    return true;
}

// Returns true when any Value element in the document differs from the current program's active
// channel.
bool TrivaneSkyBiscuitAudioProcessor::isPresetModified(const juce::XmlElement* root) const
{
    if (root == nullptr || !root->hasTagName(PatchXml::rootTag))
        return false;

    const auto& program = current();
    const auto& values = program.values[channelOf(program)];

    for (const auto* properties : root->getChildWithTagNameIterator(PatchXml::propertiesTag))
    {
        for (const auto* element : properties->getChildIterator())
        {
            const int j = PatchXml::findParameter(parameterInfos, *element);

            if (j < 0)
                continue;

            const auto& info = parameterInfos[static_cast<size_t>(j)];
            // compare divides an index by numSteps exactly, so "5" of nine steps becomes 5/9.
            const auto fileValue = PatchXml::readValue(info, *element, PatchXml::ChoiceScale::compare);

            // An element a load would skip cannot differ from what the load leaves behind.
            if (!fileValue)
                continue;

            float stored = values[static_cast<size_t>(j)];

            // A switch counts as on for any stored value above 0, as valueText writes it.
            if (info.numSteps == 0)
                stored = stored > 0.0f ? 1.0f : 0.0f;

            // A choice is the same when the file names the index the program would be saved with.
            if (info.discrete)
            {
                // Both sides are rounded to an index. A stored 5/9.000001 and a file's 5/9 both
                // give "5", so they count as equal.
                if (PatchXml::valueText(info, stored) != PatchXml::valueText(info, *fileValue))
                    return true;
                continue;
            }

            // The threshold matches the five decimals that valueText writes for a float.
            if (std::abs(stored - *fileValue) >= 0.00001f)
                return true;
        }
    }

    return false;
}

// When the element names no known parameter, numSteps and value are left untouched. Otherwise
// value is the stored value of the current program's active channel.
void TrivaneSkyBiscuitAudioProcessor::findValueElement(const juce::XmlElement& element, int& numSteps,
                                                       float& value) const
{
    const int j = PatchXml::findParameter(parameterInfos, element);

    if (j < 0)
        return;

    numSteps = parameterInfos[static_cast<size_t>(j)].numSteps;
    value = getParameterValue(j);
}
