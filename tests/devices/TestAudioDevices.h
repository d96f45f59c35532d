#pragma once

// A small audio device type of the tests' own (the test machines have no sound card), with a
// device manager that offers only such types. Nothing runs on its own: a test pushes a block
// through the device when it wants the manager to see input.

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>
#include <vector>

namespace tsbtest
{
// What the devices of one type offer.
struct TestDeviceSpec
{
    juce::StringArray inputChannels{"In 1", "In 2"};
    juce::StringArray outputChannels{"Out 1", "Out 2", "Out 3", "Out 4"};
    juce::Array<double> sampleRates{44100.0, 48000.0, 96000.0};
    juce::Array<int> bufferSizes{64, 256, 1024};
    bool hasControlPanel = false;
};

class TestAudioIODevice final : public juce::AudioIODevice
{
public:
    TestAudioIODevice(const juce::String& outputName, const juce::String& inputName,
                      const juce::String& deviceTypeName, const TestDeviceSpec& spec);
    ~TestAudioIODevice() override;

    juce::StringArray getOutputChannelNames() override;
    juce::StringArray getInputChannelNames() override;
    juce::Array<double> getAvailableSampleRates() override;
    juce::Array<int> getAvailableBufferSizes() override;
    int getDefaultBufferSize() override;
    juce::String open(const juce::BigInteger& inputChannels, const juce::BigInteger& outputChannels,
                      double sampleRate, int bufferSizeSamples) override;
    void close() override;
    bool isOpen() override;
    void start(juce::AudioIODeviceCallback* callback) override;
    void stop() override;
    bool isPlaying() override;
    juce::String getLastError() override;
    int getCurrentBufferSizeSamples() override;
    double getCurrentSampleRate() override;
    int getCurrentBitDepth() override;
    juce::BigInteger getActiveOutputChannels() const override;
    juce::BigInteger getActiveInputChannels() const override;
    int getOutputLatencyInSamples() override;
    int getInputLatencyInSamples() override;
    bool hasControlPanel() const override;
    bool showControlPanel() override;

    const juce::String outputName, inputName;

    // Runs one block through the running callback: every active input channel carries `value`.
    void process(float value, int numSamples);

private:
    TestDeviceSpec spec;
    bool opened = false;
    juce::AudioIODeviceCallback* callback = nullptr;
    juce::BigInteger activeInputs, activeOutputs;
    double rate = 0.0;
    int bufferSize = 0;
};

// Devices named by their input and output; an output named "Broken Out" cannot be opened.
class TestAudioIODeviceType final : public juce::AudioIODeviceType
{
public:
    TestAudioIODeviceType(const juce::String& deviceTypeName, juce::StringArray inputNames,
                          juce::StringArray outputNames, bool separateInputsAndOutputs, TestDeviceSpec spec);
    ~TestAudioIODeviceType() override;

    void scanForDevices() override;
    juce::StringArray getDeviceNames(bool wantInputNames) const override;
    int getDefaultDeviceIndex(bool forInput) const override;
    int getIndexOfDevice(juce::AudioIODevice* device, bool asInput) const override;
    bool hasSeparateInputsAndOutputs() const override;
    juce::AudioIODevice* createDevice(const juce::String& outputDeviceName,
                                      const juce::String& inputDeviceName) override;

private:
    const juce::StringArray inputNames, outputNames;
    const bool separate;
    const TestDeviceSpec spec;
};

// A device manager that knows only the device types given to it.
class TestDeviceManager final : public juce::AudioDeviceManager
{
public:
    explicit TestDeviceManager(std::vector<std::unique_ptr<juce::AudioIODeviceType>> types);
    ~TestDeviceManager() override;

    void createAudioDeviceTypes(juce::OwnedArray<juce::AudioIODeviceType>& types) override;

    // The open device as the test device it is, or none.
    TestAudioIODevice* testDevice();

private:
    std::vector<std::unique_ptr<juce::AudioIODeviceType>> pending;
};

// Switches the manager to another device type as a selector would, without the second and a
// half the framework waits after closing a running device (there is no real device to settle).
void switchDeviceType(juce::AudioDeviceManager& manager, const juce::String& typeName);

// The usual set-up: one type "Test Audio" with inputs "Test In" and outputs "Test Out" and
// "Broken Out", and a second type "Other Audio" with one combined device; the manager is
// initialised for 2 inputs and 2 outputs on the first type.
std::unique_ptr<TestDeviceManager> makeTestDeviceManager(TestDeviceSpec spec = {});
} // namespace tsbtest
