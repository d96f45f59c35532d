#pragma once

#include "BMAllstages.h"
#include "ModuleModel.h"
#include "OversamplingAlignment.h"
#include "SmoothVolumeFx.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The fuzz circuit model as the processor sees it: eight normalised parameters, a switch
// that crossfades between the untouched input and the processed signal, a dry/wet mix with
// a dry copy aligned to the oversampled path, and a peak meter of the input.
//
// Threads. Blocks are processed on the audio thread; parameters arrive on whichever thread
// sets them; the timer runs on the message thread. Everything that processing reads or
// writes (the chain, the dry aligner, the smoother's ramp, the switch and its gains, the
// block buffers) belongs to one "engine owner" at a time, handed over through one atomic:
// - Parameter setters only store atomics; their side effects (stage recomputation,
//   footswitch fades, an oversampling change) are posted as request bits that the owner
//   applies at the start of its next block, so a stage is never recomputed while it
//   processes and no coefficient set is ever read half-written.
// - The audio thread takes the engine for each block without waiting; if it cannot, the
//   block passes untouched (or silent when the switch is silent), as while settling.
// - When the circuit needs re-initialising (after the fade to silence) or settling (after
//   a footswitch fade-out), the audio thread hands the engine over and keeps outputting
//   silence or the untouched input until the timer has done that work on the message
//   thread. The audio thread never starts or stops the timer: that takes a lock.
// - setSampleRate, setBlockSize, prepare and updateAllParameters wait for the engine, as
//   they are not real-time operations. prepareToPlay (all of them in one) waits for a block on
//   another thread at most: work of the timer's in progress takes it over when it ends.
// - A reload (every stored value changed at once: a program change, a preset load, a state
//   restore, an A/B switch) never stops the audio thread: between beginReload and commitReload
//   the new values are stored while the blocks go on with the old sound and apply none of the
//   requests they raise; then the blocks fade out over the footswitch's 4.5 ms (to silence, or to
//   the untouched input when the new footswitch is off), hand the engine over, the circuit is
//   re-initialised with the stored values (by the timer at a short interval; offline within the
//   block, where the fade ends) and the output fades back in. The mix and the input volume are
//   values of the sound like the others: the old ones until the old sound has faded out. With no
//   blocks coming (a stopped host) the reload, or a change of factor, is made at once, landing on
//   or off like a prepare; blocks that come meanwhile (playback starting) are silent while the
//   effect is on, and the sound fades in from that silence.
//   A set of values is taken only when no change stored any of it while it was read; otherwise
//   the circuit keeps what it has (silence, after a fade-out) until that change's commit reloads.
class BMFuzz final : public ModuleModel, public juce::Timer
{
public:
    enum class SwitchState : int
    {
        off = 0,
        fadingIn = 1,
        on = 2,
        fadingOut = 3,
        fadingInFromSilence = 4,
        fadingToSilence = 5,
        silent = 6
    };

    static constexpr int numModelParameters = 8;

    BMFuzz();
    ~BMFuzz() override;

    BMFuzz(const BMFuzz&) = delete;
    BMFuzz& operator=(const BMFuzz&) = delete;
    BMFuzz(BMFuzz&&) = delete;
    BMFuzz& operator=(BMFuzz&&) = delete;

    void setSampleRate(float rate) override;
    void clear() override;
    // Clears the circuit; once some block has been processed, also lets the timer settle it.
    void reset() override;
    void initialise() override;
    void update() override;
    void processStereo(float* left, float* right, int numSamples) override;
    void processMono(float* samples, int numSamples) override;

    void setParameter(int index, float value) override;
    void parameterChanged(int index) override;
    // The values are shared between threads, one atomic each, so there is no plain array to
    // hand out: getParameters() answers null; getParameter reads one value (0 outside 0..7).
    float getParameter(int index) const override;
    float* getParameters() const override;
    float getParameterDefault(int index) const override;
    const char* getParameterName(int index) const override;
    void setBlockSize(int size, bool grew) override;
    void allocateBuffers(int size, bool reallocate) override;
    void updateAllParameters() override;

    void timerCallback() override;

    // The steps of a prepare in their order (setSampleRate, setBlockSize, prepare, then
    // storeValues, which stores every parameter's value, then updateAllParameters) with the engine
    // held throughout. Never waits for the timer's work: a host may prepare on the audio thread
    // (for a block larger than any before). While the timer re-initialises the circuit, the
    // prepare is left to it, to run (with the values stored by then) when that work is done.
    template <typename StoreValues>
    void prepareToPlay(float rate, int size, bool grew, StoreValues&& storeValues)
    {
        if (!acquireForPrepare(rate, size, grew))
            return;
        prepareOwned(rate, size, grew, storeValues);
        releaseEngine();
    }

    // Brackets the storing of a whole set of new values (see the threads note above). Brackets may
    // overlap, on several threads; the reload waits for the last commit.
    void beginReload() noexcept;
    void commitReload();
    // True from beginReload until the circuit has been re-initialised with the values stored.
    bool isReloadPending() const noexcept { return reloadWanted() || reloadHolds.load() != 0; }

    // True while the host renders offline (a bounce). The work the timer does on the message
    // thread in real time (re-initialising the circuit after a change of factor, settling it
    // after a fade-out) is then done within the blocks: a host rendering faster than real time,
    // perhaps pumping no messages meanwhile, would otherwise get seconds (or no end) of silence.
    void setNonRealtime(bool offline) noexcept { nonRealtime.store(offline, std::memory_order_relaxed); }

    void setOnBypass(bool on);
    void setInputGain(float gain);
    void setDryWet(float value);
    void setOversamplingIndex(int index);
    void startOversamplingChange();

    // Peak of the input after the input gain, 0..1, falling by a factor e in 0.2 s.
    float getMeterLevel() const noexcept { return meterLevel.load(std::memory_order_relaxed); }
    SwitchState getSwitchState() const noexcept { return switchState.load(std::memory_order_relaxed); }
    // Samples of the fade most recently started.
    int getFadeLength() const noexcept { return fadeLength; }
    // Samples the block buffers hold: longer blocks are processed in slices of this length. Read
    // while no block is being processed.
    int getBufferCapacity() const noexcept { return bufferCapacity; }
    // Times the timer has been started or restarted, each of which puts its next tick a whole
    // period off. For tests that tick the timer themselves, as the message thread would.
    unsigned getTimerStarts() const noexcept { return timerStarts.load(std::memory_order_relaxed); }

    // A whole sound: the model reads the stored values into one to set the circuit up with it.
    // getAppliedSettings gives the one the circuit was last set up with (the stages recomputed for
    // a variant and controls, the factor it was re-initialised for, the footswitch position the
    // output switch heads for, the mix and input gain the blocks play or glide to), for tests and
    // diagnostics; read while no block is being processed.
    struct AppliedSettings
    {
        bool footswitch = true;
        // Twice the input volume.
        float inputGain = 1.0f;
        int variant = 0;
        float sustain = 0.0f;
        float tone = 0.0f;
        float level = 0.0f;
        float dryWet = 1.0f;
        int oversamplingIndex = 0;
    };
    AppliedSettings getAppliedSettings() const noexcept
    {
        AppliedSettings settings = applied;
        settings.footswitch = footswitchApplied;
        settings.oversamplingIndex = chain.getRequestedIndex();
        return settings;
    }

    // Runs between a reload's check that every value of a change is stored and its reading them,
    // where another change can start, with the engine held (blocks coming then find it taken).
    // Empty in the plug-in; tests start a change there, or play blocks.
    std::function<void()> beforeStoredValuesRead;
    // Runs on the audio thread between a block's check that no change is under way and its taking
    // the requests that setters posted, where a change can start. Empty in the plug-in; tests start
    // a change there.
    std::function<void()> beforeRequestsTaken;
    // Runs on the audio thread when a block has taken the requests that setters posted, just before
    // it reads the values they ask for, where a change can start. Empty in the plug-in; tests start a
    // change there.
    std::function<void()> beforeRequestedValuesRead;
    // The timer's clock, in milliseconds, by which it tells that no blocks come. Empty in the
    // plug-in (the system's clock); tests that play at a pace of their own give theirs.
    std::function<double()> millisecondClock;

    // Written by the audio thread only; the editor's meter reads it.
    std::atomic<float> meterLevel{0.0f};

private:
    enum EngineOwner : int
    {
        engineFree = 0,
        engineAudio = 1,
        engineHandedOver = 2,
        engineTimer = 3,
        engineExclusive = 4,
        // The timer doing at once what would otherwise fade (a stopped host's reload or change of
        // factor), with the switch possibly on: a block finding this must not pass the input.
        engineAtOnce = 5
    };
    static bool timerAtWork(int owner) noexcept { return owner == engineTimer || owner == engineAtOnce; }

    enum Request : unsigned
    {
        footswitchRequest = 1u << 0,
        stagesRequest = 1u << 1,
        sustainRequest = 1u << 2,
        toneRequest = 1u << 3,
        levelRequest = 1u << 4,
        oversamplingRequest = 1u << 5
    };

    void acquireExclusive() noexcept;
    // On failure, owner is who has the engine.
    bool tryAcquireForBlock(int& owner) noexcept;
    void releaseEngine() noexcept;
    bool acquireForPrepare(float rate, int size, bool grew) noexcept;
    // Releases the engine after the timer's work (or a reload made at once), doing first a
    // prepare left to it. Never on the audio thread: it may start the timer.
    void releaseAfterWork();
    bool timerWorkMayCome() const noexcept;
    void raiseRequest(Request request) noexcept;
    // Starts the timer, or makes it tick sooner; never later than it would.
    void runTimerAtMost(int interval);

    // The following run with the engine owned.
    template <typename StoreValues>
    void prepareOwned(float rate, int size, bool grew, StoreValues&& storeValues)
    {
        setSampleRateOwned(rate);
        setBlockSizeOwned(size, grew);
        clearEngine();
        initialiseOwned();
        storeValues();
        updateAllParametersOwned();
    }
    void setSampleRateOwned(float rate);
    void setBlockSizeOwned(int size, bool grew);
    void initialiseOwned();
    void updateAllParametersOwned();
    void applyRequests();
    AppliedSettings readRequestedValues();
    void followLiveMix() noexcept;
    void steerTowardsReload();
    bool reloadWanted() const noexcept { return reloadsAsked.load() != reloadsTaken.load(); }
    bool reloadDue() const noexcept;
    AppliedSettings storedSettings() const noexcept;
    AppliedSettings keptSettings() const noexcept;
    bool readStoredSettings(AppliedSettings& settings);
    AppliedSettings settingsForSetUp();
    void reload(bool atOnce);
    void refreshIfAudioStopped();
    bool audioStopped();
    void landOnOrOff(bool on) noexcept;
    void noteBlockPeriod() noexcept;
    void completeTimerWork();
    void noteStagesApplied() noexcept;
    void syncChainControls(const AppliedSettings& settings);
    void continueFromSilence() noexcept;
    void updateBypassCrossfade(bool target);
    void beginOversamplingChange(int index);
    void beginFadeToSilence();
    int footswitchFadeLength() const noexcept;
    int silenceFadeLength() const noexcept;
    void takeAudibleGains() noexcept;
    void startFade(SwitchState fading, int length) noexcept;
    void refreshAll(const AppliedSettings& settings, int fadeInLength);
    void settle();
    void clearEngine();
    void allocate(int size, bool reallocate);

    // A block with the engine taken for it, or passed on as outputWithoutEngine has it when the
    // engine is elsewhere.
    template <int NumChannels>
    void processWithEngine(float* const* channels, int numSamples);
    template <int NumChannels>
    void processBlock(float* const* channels, int numSamples);
    template <int NumChannels>
    int processSlice(float* const* channels, int numSamples, bool stopWhenQuiet);
    template <int NumChannels>
    void processWet(float* const* channels, int numSamples);
    template <int NumChannels, bool TowardsWet, bool DrySilent>
    int crossfade(float* const* channels, int numSamples);
    template <int NumChannels>
    int fade(SwitchState fading, float* const* channels, int numSamples);
    template <int NumChannels>
    void outputWithoutEngine(float* const* channels, int numSamples, int owner) noexcept;

    void setState(SwitchState state) noexcept { switchState.store(state, std::memory_order_relaxed); }
    SwitchState state() const noexcept { return switchState.load(std::memory_order_relaxed); }

    // Parameter values, stored by the thread that sets a parameter.
    std::array<std::atomic<float>, numModelParameters> parameterStore{};
    std::atomic<bool> footswitchTarget{true};
    std::atomic<float> inputGain{1.0f};
    std::atomic<int> variantIndex{0};
    std::atomic<float> sustainValue{0.0f};
    std::atomic<float> toneValue{0.0f};
    std::atomic<float> levelValue{0.0f};
    std::atomic<float> dryWet{1.0f};
    std::atomic<int> oversamplingIndex{0};
    std::atomic<unsigned> pendingRequests{0};

    // Hand-over between the audio thread and the timer.
    std::atomic<int> engineOwner{engineFree};
    std::atomic<bool> refreshPending{false};
    std::atomic<bool> settlePending{false};
    std::atomic<bool> refreshOwed{false};
    std::atomic<bool> hasProcessed{false};
    std::atomic<SwitchState> switchState{SwitchState::off};
    std::atomic<bool> nonRealtime{false};
    // Reloads: appliers storing values now; the changes begun so far, and the newest of them whose
    // values the circuit has read. A reader takes only the changes begun before it checked that no
    // values were being stored, so a change begun after the check keeps its own reload.
    std::atomic<int> reloadHolds{0};
    std::atomic<unsigned> reloadsAsked{0};
    std::atomic<unsigned> reloadsTaken{0};
    // Counted by the audio thread, so that the timer can tell when no blocks come.
    std::atomic<unsigned> blocksProcessed{0};
    std::atomic<double> noBlocksMilliseconds{50.0};
    // A prepare that found the timer at work, for it to run afterwards.
    std::atomic<bool> prepareOwed{false};
    std::atomic<float> owedRate{0.0f};
    std::atomic<int> owedSize{0};
    std::atomic<bool> owedGrew{false};
    // The period the timer was last started with, 0 while stopped; starts and stops (never on the
    // audio thread) go through the lock.
    std::mutex timerControl;
    int timerInterval = 0;
    std::atomic<unsigned> timerStarts{0};
    // The timer's own record of when blocks last came (message thread only).
    unsigned blocksSeenByTimer = 0;
    double blocksLastSeenAt = 0.0;
    // A block was silent for want of the engine while the timer worked at once: the next block
    // with the engine goes on from that silence. Written and read by the audio thread.
    std::atomic<bool> resumeFromSilence{false};

    // The engine: touched only by its current owner.
    BMAllstages chain;
    SmoothVolumeFx inputSmoother;
    // The dry/wet mix, gliding to each new value as the input gain does.
    SmoothVolumeFx mixSmoother;
    OversamplingAlignment dryAligner;
    bool curveLoaded = false;
    bool footswitchApplied = true;
    bool ready = false;
    int bufferCapacity = 0;
    std::unique_ptr<float[]> fadeBuffer[2];
    std::unique_ptr<float[]> dryBuffer[2];
    // Per block while the mix glides: the weight of the processed signal at each sample.
    std::unique_ptr<float[]> mixGains;
    int fadeLength = 1;
    // Per sample, the rising gain moves by fadeStep and the falling one by fallStep, so that both
    // arrive together also when a fade starts where the two do not add up to one (a footswitch
    // pressed while the output fades to or from silence).
    float fadeStep = 1.0f;
    float fallStep = 1.0f;
    // In the footswitch's fades, the weights of the processed signal and of the untouched input; in
    // the fades to and from silence, of the processed signal and of silence.
    float wetGain = 1.0f;
    float dryGain = 0.0f;
    // The processed side of a fade is silence: a fade from silence to the untouched input.
    bool wetSilent = false;
    float meterDecay = 0.0f;
    // The factor the circuit was last re-initialised for; -1 until it has been.
    int appliedOversamplingIndex = -1;
    // The controls the stages were last recomputed with, and the mix and input gain the blocks
    // play or glide to; the footswitch and the factor of getAppliedSettings are read where the
    // engine keeps them.
    AppliedSettings applied;

    float curveMin = -4.5f;
    float curveMax = 4.5f;
    int curveSize = 8193;
    std::unique_ptr<float[]> curve;
};
