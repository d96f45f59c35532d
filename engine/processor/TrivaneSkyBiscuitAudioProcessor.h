#pragma once

#include "BMFuzz.h"
#include "ParameterInfo.h"
#include "ProgramRecord.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The plug-in's processor: eight host parameters, twelve two-channel programs, the patch
// documents for host state and preset files, and the fuzz circuit model that does the
// signal processing. The editor holds a reference to it and uses the public members below
// directly.
class TrivaneSkyBiscuitAudioProcessor final : public juce::AudioProcessor,
                                              public juce::AudioProcessorParameter::Listener
{
public:
    static constexpr int numPrograms = 12;
    static constexpr int numParameters = ProgramRecord::numValues;

    // Results of readPatchXml.
    enum ReadResult
    {
        readNothing = 0,
        presetApplied = 1,
        presetOfAnotherProduct = 2,
        presetFromNewerVersion = 4,
        stateRead = 5
    };

    TrivaneSkyBiscuitAudioProcessor();
    ~TrivaneSkyBiscuitAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    // Defined with the editor (ui/editor), which every program that links the processor links.
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;
    void getStateInformation(juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation(const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    void parameterValueChanged(int parameterIndex, float newValue) override;
    void parameterGestureChanged(int parameterIndex, bool gestureIsStarting) override;

    // Parameters by index, for the editor and the patch readers.
    void setParameterValue(int index, float value);
    float getParameterValue(int index) const;
    float getParameterDefaultValue(int index) const;
    juce::String getParameterInfoName(int index) const;
    void handleParameterChange(int index, float value);
    void notifyFuzzParameterChanged(int index);
    // Hands every live value to the model's store; the model takes them at its next prepare or
    // reload (the flag is not used).
    void sendAllParametersToFuzz(bool flag);
    // The model fades over to the live values again, as after a program change.
    void refreshFuzzIfPrepared();

    // Programs and channels.
    void initialisePrograms();
    // Makes channel (0 = A, 1 = B) of the current program the live one: every parameter takes
    // the value stored for it, and the sound changes over with a short fade out and in.
    void selectChannel(int channel);
    // True while a program change, preset load, state restore or A/B switch sets the live
    // parameters: what they change reaches the circuit only once all of them are set.
    bool isApplyingStoredValues() const noexcept { return applyingStoredValues.load() != 0; }

    // Patch documents.
    juce::XmlElement& writePatchXml(juce::XmlElement& root, bool presetOnly);
    juce::XmlElement& writeCurrentProgramXml(juce::XmlElement& root);
    int readPatchXml(const juce::XmlElement* root, bool presetOnly);
    bool isPresetModified(const juce::XmlElement* root) const;
    bool readCurrentProgramXml(const juce::XmlElement& root);
    void writeValueElements(juce::XmlElement& parent, int program, int channel) const;
    void writeValueElement(juce::XmlElement& parent, int program, int channel, int index, int numSteps,
                           bool discrete) const;
    void applyValueElements(const juce::XmlElement* first);
    void readValueElements(const juce::XmlElement* first, int program, int channel);
    void findValueElement(const juce::XmlElement& element, int& numSteps, float& value) const;

    // The document of the last host-state restore.
    std::unique_ptr<juce::XmlElement> storedState;
    int blockSize = 512;
    // The longest block the model's buffers have been grown for.
    int maxBlockSize = 0;
    std::atomic<int> currentProgram{0};
    std::array<ProgramRecord, numPrograms> programs;
    std::vector<ParameterInfo> parameterInfos;

    juce::AudioParameterBool* onBypassParam = nullptr;
    juce::AudioParameterFloat* inputVolParam = nullptr;
    juce::AudioParameterChoice* typeParam = nullptr;
    juce::AudioParameterFloat* sustainParam = nullptr;
    juce::AudioParameterFloat* toneParam = nullptr;
    juce::AudioParameterFloat* levelParam = nullptr;
    juce::AudioParameterFloat* dryWetParam = nullptr;
    juce::AudioParameterChoice* oversamplingParam = nullptr;

    // Set by the first prepareToPlay, never cleared.
    std::atomic<bool> prepared{false};
    // False while stored values are being applied, so that single changes then only reach
    // the model's cheap setters and the full re-push does the rest.
    std::atomic<bool> modelInSync{false};
    BMFuzz fuzz;

    // Shared with the editor.
    std::atomic<float> uiScale{1.0f};
    std::atomic<bool> settingsViewOpen{false};
    std::atomic<bool> presetModifiedCheckPending{false};
    std::atomic<bool> controlsNeedRefresh{false};
    std::atomic<bool> presetNameNeedsRefresh{false};
    // Asks the editor's next tick to show everything afresh: controls, preset name, modified mark.
    void raiseAllChangeFlags();
    juce::String presetExtension;

    // Runs between reading a parameter's value and handing it to the model, where a change made on
    // another thread can land. Empty in the plug-in; tests put such a change there.
    std::function<void(int index)> beforeModelStore;

private:
    int numParameterInfos() const { return static_cast<int>(parameterInfos.size()); }
    ProgramRecord& current() { return programs[static_cast<size_t>(currentProgram.load())]; }
    const ProgramRecord& current() const { return programs[static_cast<size_t>(currentProgram.load())]; }
    // The active channel as an index that is always valid, whatever was stored.
    static size_t channelOf(const ProgramRecord& program);
    juce::AudioProcessorParameter* parameter(int index) const;
    // The parameter's current normalised value as the model must see it.
    float modelValue(int index) const;
    // Hands the parameter's current value to the model's store.
    void pushToModel(int index);
    // Runs apply, which sets live parameters from stored or read values, while the model holds
    // back what they change; then the model fades the old sound out, takes every value and fades
    // the new one in. No block plays a half-applied program, preset or channel, and the audio
    // thread never waits for this one (processing is not suspended: that takes the lock the host
    // holds around every block).
    template <typename Apply>
    void applyStoredValues(Apply&& apply)
    {
        const bool reload = prepared;
        ++applyingStoredValues;
        if (reload)
            fuzz.beginReload();
        modelInSync = false;
        apply();
        if (reload)
        {
            sendAllParametersToFuzz(false);
            fuzz.commitReload();
        }
        --applyingStoredValues;
    }
    std::atomic<int> applyingStoredValues{0};
    // True on the framework's message thread; never takes a lock once that thread has been seen.
    bool onMessageThread();
    std::atomic<juce::Thread::ThreadID> messageThread{nullptr};
    // Sets every live parameter to the value stored in the program's active channel.
    void applyActiveChannel(const ProgramRecord& program);
    void readWholeState(const juce::XmlElement& root);
    void readViewSettings(const juce::XmlElement& root);
    void addParameterWithInfo(juce::RangedAudioParameter* newParameter);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TrivaneSkyBiscuitAudioProcessor)
};
