/*
 * Provides fake audio hardware for the tests. A device type lists fixed device names, each device
 * reports channels, rates and buffer sizes from a TestDeviceSpec, and a device manager installs
 * these types in place of the platform's. makeTestDeviceManager builds one type with separate
 * input and output lists and one without, then initialises the manager for two inputs and two
 * outputs. Opening a device only records the requested settings; tests drive the audio callback by
 * calling process, which feeds a constant value to every active input. The output named "Broken
 * Out" never opens.
 */
#include "TestAudioDevices.h"

#include <utility>

namespace tsbtest
{
// The device takes its output's name, or its input's when it has no output; an empty name means
// that direction is absent.
TestAudioIODevice::TestAudioIODevice(const juce::String& output, const juce::String& input,
                                     const juce::String& deviceTypeName, const TestDeviceSpec& deviceSpec)
    : juce::AudioIODevice(output.isNotEmpty() ? output : input, deviceTypeName), outputName(output),
      inputName(input), spec(deviceSpec)
{
}

TestAudioIODevice::~TestAudioIODevice()
{
    // Closing stops any running callback, so it hears audioDeviceStopped before the device goes
    // away.
    close();
}

juce::StringArray TestAudioIODevice::getOutputChannelNames()
{
    // Channel names come from the spec only for a direction the device was created with.
    return outputName.isEmpty() ? juce::StringArray() : spec.outputChannels;
}

juce::StringArray TestAudioIODevice::getInputChannelNames()
{
    return inputName.isEmpty() ? juce::StringArray() : spec.inputChannels;
}

juce::Array<double> TestAudioIODevice::getAvailableSampleRates()
{
    return spec.sampleRates;
}

juce::Array<int> TestAudioIODevice::getAvailableBufferSizes()
{
    return spec.bufferSizes;
}

int TestAudioIODevice::getDefaultBufferSize()
{
    // The default buffer size is the spec's second size (index 1).
    return spec.bufferSizes[1];
}

juce::String TestAudioIODevice::open(const juce::BigInteger& inputChannels,
                                     const juce::BigInteger& outputChannels, double sampleRate,
                                     int bufferSizeSamples)
{
    // The failure is reported as the returned error text; nothing is recorded, so the device stays
    // closed.
    if (outputName == "Broken Out")
        return "The test device \"Broken Out\" cannot be opened";

    activeInputs = inputChannels;
    // setRange clears 256 bits starting at the channel count, so a request for channels 0–3 on a
    // two-channel device keeps only 0 and 1.
    activeInputs.setRange(getInputChannelNames().size(), 256, false);
    activeOutputs = outputChannels;
    activeOutputs.setRange(getOutputChannelNames().size(), 256, false);
    // A rate or size of zero or less leaves the choice to the device: the spec's second rate and
    // the default buffer size are used.
    rate = sampleRate > 0.0 ? sampleRate : spec.sampleRates[1];
    bufferSize = bufferSizeSamples > 0 ? bufferSizeSamples : getDefaultBufferSize();
    opened = true;
    return {};
}

void TestAudioIODevice::close()
{
    stop();
    opened = false;
}

bool TestAudioIODevice::isOpen()
{
    return opened;
}

void TestAudioIODevice::start(juce::AudioIODeviceCallback* newCallback)
{
    // Starting needs an open device and no callback already running, so a second start is ignored.
    // The callback hears audioDeviceAboutToStart before it is stored, so process cannot reach it
    // earlier.
    if (opened && newCallback != nullptr && callback == nullptr)
    {
        newCallback->audioDeviceAboutToStart(this);
        callback = newCallback;
    }
}

void TestAudioIODevice::stop()
{
    // std::exchange clears the callback before notifying it, so isPlaying is already false inside
    // audioDeviceStopped and a second stop does nothing.
    if (auto* old = std::exchange(callback, nullptr))
        old->audioDeviceStopped();
}

bool TestAudioIODevice::isPlaying()
{
    return callback != nullptr;
}

juce::String TestAudioIODevice::getLastError()
{
    return {};
}

int TestAudioIODevice::getCurrentBufferSizeSamples()
{
    return bufferSize;
}

double TestAudioIODevice::getCurrentSampleRate()
{
    return rate;
}

int TestAudioIODevice::getCurrentBitDepth()
{
    return 32;
}

juce::BigInteger TestAudioIODevice::getActiveOutputChannels() const
{
    return activeOutputs;
}

juce::BigInteger TestAudioIODevice::getActiveInputChannels() const
{
    return activeInputs;
}

int TestAudioIODevice::getOutputLatencyInSamples()
{
    return 0;
}

int TestAudioIODevice::getInputLatencyInSamples()
{
    return 0;
}

bool TestAudioIODevice::hasControlPanel() const
{
    return spec.hasControlPanel;
}

bool TestAudioIODevice::showControlPanel()
{
    return false;
}

void TestAudioIODevice::process(float value, int numSamples)
{
    if (callback == nullptr)
        return;

    // Buffers get at least one channel so they are never empty, but the callback is told the real
    // active counts, which can be zero.
    const auto numInputs = activeInputs.countNumberOfSetBits();
    const auto numOutputs = activeOutputs.countNumberOfSetBits();
    juce::AudioBuffer<float> inputs(juce::jmax(1, numInputs), numSamples);
    juce::AudioBuffer<float> outputs(juce::jmax(1, numOutputs), numSamples);
    // Every input channel carries the same constant, and the outputs start silent.
    for (int channel = 0; channel < inputs.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill(inputs.getWritePointer(channel), value, numSamples);
    outputs.clear();

    callback->audioDeviceIOCallbackWithContext(inputs.getArrayOfReadPointers(), numInputs,
                                               outputs.getArrayOfWritePointers(), numOutputs, numSamples, {});
}

TestAudioIODeviceType::TestAudioIODeviceType(const juce::String& deviceTypeName, juce::StringArray inputs,
                                             juce::StringArray outputs, bool separateInputsAndOutputs,
                                             TestDeviceSpec deviceSpec)
    : juce::AudioIODeviceType(deviceTypeName), inputNames(std::move(inputs)), outputNames(std::move(outputs)),
      separate(separateInputsAndOutputs), spec(std::move(deviceSpec))
{
}

TestAudioIODeviceType::~TestAudioIODeviceType() = default;

void TestAudioIODeviceType::scanForDevices() {}

juce::StringArray TestAudioIODeviceType::getDeviceNames(bool wantInputNames) const
{
    // Without separate lists, the output list answers requests for input names too.
    return wantInputNames && separate ? inputNames : outputNames;
}

int TestAudioIODeviceType::getDefaultDeviceIndex(bool) const
{
    // The first listed device is the default in either direction.
    return 0;
}

int TestAudioIODeviceType::getIndexOfDevice(juce::AudioIODevice* device, bool asInput) const
{
    // A device that isn't a TestAudioIODevice gives -1, as does a name missing from the list.
    auto* testDevice = dynamic_cast<TestAudioIODevice*>(device);
    if (testDevice == nullptr)
        return -1;
    return asInput && separate ? inputNames.indexOf(testDevice->inputName)
                               : outputNames.indexOf(testDevice->outputName);
}

bool TestAudioIODeviceType::hasSeparateInputsAndOutputs() const
{
    return separate;
}

juce::AudioIODevice* TestAudioIODeviceType::createDevice(const juce::String& outputDeviceName,
                                                         const juce::String& inputDeviceName)
{
    // Unknown names become empty, so that direction is absent, and a type without separate lists
    // uses the output for input as well. With neither side known, no device is made.
    const auto output = outputNames.contains(outputDeviceName) ? outputDeviceName : juce::String();
    const auto input =
        separate ? (inputNames.contains(inputDeviceName) ? inputDeviceName : juce::String()) : output;
    if (output.isEmpty() && input.isEmpty())
        return nullptr;
    return new TestAudioIODevice(output, input, getTypeName(), spec);
}

TestDeviceManager::TestDeviceManager(std::vector<std::unique_ptr<juce::AudioIODeviceType>> types)
    : pending(std::move(types))
{
}

TestDeviceManager::~TestDeviceManager()
{
    closeAudioDevice();
}

void TestDeviceManager::createAudioDeviceTypes(juce::OwnedArray<juce::AudioIODeviceType>& types)
{
    // Each pending type is released into the manager's array and the list is emptied, so a second
    // call adds nothing.
    for (auto& type : pending)
        types.add(type.release());
    pending.clear();
}

TestAudioIODevice* TestDeviceManager::testDevice()
{
    // The result is null when no device is open or the open one isn't a test device.
    return dynamic_cast<TestAudioIODevice*>(getCurrentAudioDevice());
}

void switchDeviceType(juce::AudioDeviceManager& manager, const juce::String& typeName)
{
    // The current device is closed first, and true is passed as treatAsChosenDevice.
    manager.closeAudioDevice();
    manager.setCurrentAudioDeviceType(typeName, true);
}

std::unique_ptr<TestDeviceManager> makeTestDeviceManager(TestDeviceSpec spec)
{
    std::vector<std::unique_ptr<juce::AudioIODeviceType>> types;
    // "Broken Out" sits beside a working output so tests can pick a device that fails to open.
    types.push_back(std::make_unique<TestAudioIODeviceType>(
        "Test Audio", juce::StringArray{"Test In"}, juce::StringArray{"Test Out", "Broken Out"}, true, spec));
    types.push_back(std::make_unique<TestAudioIODeviceType>("Other Audio", juce::StringArray{},
                                                            juce::StringArray{"Other Device"}, false, spec));
    auto manager = std::make_unique<TestDeviceManager>(std::move(types));
    // The arguments ask for 2 inputs and 2 outputs with no saved state, and for a default device
    // if none can be restored.
    manager->initialise(2, 2, nullptr, true);
    return manager;
}
} // namespace tsbtest
