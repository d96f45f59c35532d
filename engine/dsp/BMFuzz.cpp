#include "BMFuzz.h"

#include "DiodeCurve.h"
#include "FloatBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

namespace
{
struct ParameterDescription
{
    const char* name;
    float defaultValue;
};

constexpr ParameterDescription parameters[BMFuzz::numModelParameters] = {
    {"OnBypass", 1.0f}, {"InputVolume", 0.5f}, {"Type", 0.0f},   {"Sustain", 0.5f},
    {"Tone", 0.5f},     {"Level", 0.5f},       {"DryWet", 1.0f}, {"Oversampling", 0.0f},
};

constexpr float footswitchFadeSeconds = 0.0045f;
constexpr double silenceFadeSeconds = 0.25;
constexpr float settleSeconds = 0.35f;
constexpr float meterFloor = 0.00000002f;
constexpr int minimumBufferCapacity = 512;
// The timer's period while a reload waits: the silence between the fades is the reload's own
// few milliseconds, not a tenth of a second.
constexpr int reloadTimerMilliseconds = 1;
constexpr int timerMilliseconds = 100;
// No block for this many block periods (and at least the floor) means the host has stopped.
constexpr double blockPeriodsWithoutAudio = 4.0;
constexpr double noBlocksFloorMilliseconds = 50.0;

// A normalised choice value times its number of steps, rounded to the nearest index with
// ties to even. Values far outside 0..1 give an index outside the range, which the
// receivers ignore; the limit only keeps the conversion to int defined.
int choiceIndex(float value, float steps)
{
    const double scaled = static_cast<double>(value * steps);
    return static_cast<int>(std::nearbyint(std::clamp(scaled, -1.0e6, 1.0e6)));
}

} // namespace

BMFuzz::BMFuzz()
{
    name = "BMFuzz";
    numParameters = numModelParameters;

    for (int i = 0; i < numModelParameters; ++i)
        setParameter(i, parameters[i].defaultValue);

    meterLevel.store(0.0f, std::memory_order_relaxed);
    curveLoaded = true;
    curveMin = DiodeCurve::minInput;
    curveMax = DiodeCurve::maxInput;
    curveSize = DiodeCurve::size;
    curve = std::make_unique<float[]>(static_cast<std::size_t>(curveSize));
    std::copy(DiodeCurve::values, DiodeCurve::values + curveSize, curve.get());

    chain.setDiode1Range(curveMin, curveMax, curveSize);
    chain.setDiode1Table(curve.get());
    chain.setDiode2Range(curveMin, curveMax, curveSize);
    chain.setDiode2Table(curve.get());

    ready = false;
    clear();
    initialise();
}

BMFuzz::~BMFuzz()
{
    {
        const std::lock_guard<std::mutex> lock(timerControl);
        stopTimer();
        timerInterval = 0;
    }
    // Waits for a block or a timer pass still running on another thread.
    acquireExclusive();
}

//==============================================================================
// Engine ownership

void BMFuzz::acquireExclusive() noexcept
{
    for (;;)
    {
        int expected = engineOwner.load(std::memory_order_relaxed);
        if ((expected == engineFree || expected == engineHandedOver) &&
            engineOwner.compare_exchange_weak(expected, engineExclusive, std::memory_order_acquire,
                                              std::memory_order_relaxed))
            return;
        std::this_thread::yield();
    }
}

bool BMFuzz::tryAcquireForBlock(int& owner) noexcept
{
    int expected = engineFree;
    if (engineOwner.compare_exchange_strong(expected, engineAudio, std::memory_order_acquire,
                                            std::memory_order_relaxed))
        return true;
    owner = expected;

    // While the circuit waits to be settled, the footswitch may turn the effect on again:
    // take the engine back rather than waiting for the timer. Offline, the blocks do the
    // timer's work themselves.
    const bool footswitchBeforeSettle = settlePending.load() && !refreshPending.load() && !reloadWanted() &&
                                        (pendingRequests.load() & footswitchRequest) != 0;
    if (expected == engineHandedOver &&
        (footswitchBeforeSettle || nonRealtime.load(std::memory_order_relaxed)))
    {
        if (engineOwner.compare_exchange_strong(expected, engineAudio, std::memory_order_acquire,
                                                std::memory_order_relaxed))
            return true;
        owner = expected;
    }
    return false;
}

void BMFuzz::releaseEngine() noexcept
{
    const SwitchState s = state();
    const bool quiet = s == SwitchState::off || s == SwitchState::silent;
    if (refreshOwed.load() && quiet)
        refreshPending.store(true);
    // A settle pass only makes sense while the effect stays off.
    if (s != SwitchState::off)
        settlePending.store(false);

    const bool handOver = refreshPending.load() || settlePending.load() || reloadDue();
    engineOwner.store(handOver ? engineHandedOver : engineFree, std::memory_order_release);
}

bool BMFuzz::timerWorkMayCome() const noexcept
{
    if (engineOwner.load() != engineFree)
        return true;
    if ((pendingRequests.load() & (footswitchRequest | oversamplingRequest)) != 0)
        return true;
    if (refreshOwed.load() || refreshPending.load() || settlePending.load() || isReloadPending() ||
        prepareOwed.load())
        return true;
    const SwitchState s = state();
    return s == SwitchState::fadingOut || s == SwitchState::fadingToSilence || s == SwitchState::silent;
}

void BMFuzz::raiseRequest(Request request) noexcept
{
    pendingRequests.fetch_or(request);
}

//==============================================================================
// Life cycle

void BMFuzz::setSampleRate(float rate)
{
    acquireExclusive();
    setSampleRateOwned(rate);
    releaseEngine();
}

void BMFuzz::setSampleRateOwned(float rate)
{
    sampleRate = rate;
    inputSmoother.setSampleRate(rate);
    mixSmoother.setSampleRate(rate);
    chain.setSampleRate(rate);
    dryAligner.setSampleRate(rate);
    noteBlockPeriod();
}

void BMFuzz::noteBlockPeriod() noexcept
{
    if (sampleRate > 0.0f)
        noBlocksMilliseconds.store(std::max(noBlocksFloorMilliseconds, blockPeriodsWithoutAudio * 1000.0 *
                                                                           static_cast<double>(blockSize) /
                                                                           static_cast<double>(sampleRate)));
}

void BMFuzz::clear()
{
    acquireExclusive();
    clearEngine();
    releaseEngine();
}

void BMFuzz::clearEngine()
{
    inputSmoother.clear();
    chain.clear();
    dryAligner.clear();
}

void BMFuzz::initialise()
{
    acquireExclusive();
    initialiseOwned();
    releaseEngine();
}

void BMFuzz::initialiseOwned()
{
    inputSmoother.initialise();
    mixSmoother.initialise();
    chain.initialise();
    dryAligner.initialise();
}

void BMFuzz::reset()
{
    acquireExclusive();
    clearEngine();
    const bool scheduleSettle = hasProcessed.load();
    if (scheduleSettle)
        settlePending.store(true);
    releaseEngine();
    if (scheduleSettle)
        runTimerAtMost(timerMilliseconds);
}

void BMFuzz::update()
{
    acquireExclusive();
    updateBypassCrossfade(footswitchTarget.load());
    inputSmoother.update();
    refreshAll(settingsForSetUp(), silenceFadeLength());
    releaseEngine();
}

void BMFuzz::setBlockSize(int size, bool grew)
{
    acquireExclusive();
    setBlockSizeOwned(size, grew);
    releaseEngine();
}

void BMFuzz::setBlockSizeOwned(int size, bool grew)
{
    blockSize = size;
    allocate(size, grew);
    noteBlockPeriod();
}

bool BMFuzz::acquireForPrepare(float rate, int size, bool grew) noexcept
{
    for (;;)
    {
        int owner = engineOwner.load();
        if (owner == engineFree || owner == engineHandedOver)
        {
            if (!engineOwner.compare_exchange_weak(owner, engineExclusive, std::memory_order_acquire,
                                                   std::memory_order_relaxed))
                continue;
            // This prepare supersedes one left to the timer that it could not yet take up.
            prepareOwed.store(false);
            owedGrew.store(false);
            return true;
        }
        if (!timerAtWork(owner))
        {
            // A block (or a setter) on another thread: it ends soon.
            std::this_thread::yield();
            continue;
        }

        // The timer re-initialises the circuit: it prepares when it is done.
        owedRate.store(rate);
        owedSize.store(size);
        if (grew)
            owedGrew.store(true);
        prepareOwed.store(true);
        if (timerAtWork(engineOwner.load()) || !prepareOwed.exchange(false))
            return false;
        // The timer was done before it saw the prepare: it is ours again.
    }
}

void BMFuzz::releaseAfterWork()
{
    for (;;)
    {
        // The values are in the store by now.
        while (prepareOwed.exchange(false))
            prepareOwned(owedRate.load(), owedSize.load(), owedGrew.exchange(false), [] {});
        releaseEngine();
        if (!prepareOwed.load())
            return;

        // A prepare came just before the release. Take the engine back for it; if a block has it
        // meanwhile, a later tick does (and if the timer has it, its own release).
        int owner = engineOwner.load();
        if (timerAtWork(owner))
            return;
        if ((owner != engineFree && owner != engineHandedOver) ||
            !engineOwner.compare_exchange_strong(owner, engineTimer, std::memory_order_acquire,
                                                 std::memory_order_relaxed))
        {
            runTimerAtMost(reloadTimerMilliseconds);
            return;
        }
    }
}

void BMFuzz::allocateBuffers(int size, bool reallocate)
{
    acquireExclusive();
    allocate(size, reallocate);
    releaseEngine();
}

void BMFuzz::allocate(int size, bool reallocate)
{
    // Never less than a minimum: a host that announces no block size (0) still sends blocks,
    // which are processed in slices of the buffers' length.
    const int count = std::max(size, minimumBufferCapacity);
    // Buffers are made only when asked for (and the first time): blocks longer than they are
    // are processed in slices of their length.
    if (reallocate || bufferCapacity == 0)
    {
        for (auto* buffers : {fadeBuffer, dryBuffer})
            for (int c = 0; c < 2; ++c)
                buffers[c] = std::make_unique<float[]>(static_cast<std::size_t>(count));
        mixGains = std::make_unique<float[]>(static_cast<std::size_t>(count));
        bufferCapacity = count;
    }
    for (auto* buffers : {fadeBuffer, dryBuffer})
        for (int c = 0; c < 2; ++c)
            std::fill_n(buffers[c].get(), bufferCapacity, 0.0f);
}

void BMFuzz::updateAllParameters()
{
    acquireExclusive();
    updateAllParametersOwned();
    releaseEngine();
}

void BMFuzz::updateAllParametersOwned()
{
    if (!curveLoaded)
        return;

    // The stored values are not written back (another thread may store a newer one meanwhile):
    // the refresh reads them, and so does the reload of every change begun before.
    const AppliedSettings settings = settingsForSetUp();
    refreshAll(settings, silenceFadeLength());

    meterLevel.store(0.0f, std::memory_order_relaxed);
    meterDecay = std::exp(-1000.0f / (sampleRate * 200.0f));

    landOnOrOff(settings.footswitch);
}

BMFuzz::AppliedSettings BMFuzz::settingsForSetUp()
{
    // While a change is storing its values they are half old, half new: the circuit keeps the
    // settings it had until that change's commit reloads it (unless it never had any).
    AppliedSettings settings;
    if (readStoredSettings(settings))
        return settings;
    return appliedOversamplingIndex >= 0 ? keptSettings() : storedSettings();
}

void BMFuzz::landOnOrOff(bool on) noexcept
{
    footswitchApplied = on;
    if (footswitchApplied)
    {
        wetGain = 1.0f;
        dryGain = 0.0f;
        setState(SwitchState::on);
    }
    else
    {
        wetGain = 0.0f;
        dryGain = 1.0f;
        setState(SwitchState::off);
    }
    wetSilent = false;
    refreshPending.store(false);
}

//==============================================================================
// Parameters

float BMFuzz::getParameterDefault(int index) const
{
    return index >= 0 && index < numModelParameters ? parameters[index].defaultValue : 0.0f;
}

const char* BMFuzz::getParameterName(int index) const
{
    return index >= 0 && index < numModelParameters ? parameters[index].name : "";
}

void BMFuzz::setParameter(int index, float value)
{
    if (index < 0 || index >= numParameters)
        return;
    // A value that is not a number would poison every stage it reaches; keep the last one.
    if (!std::isfinite(value))
        return;

    parameterStore[static_cast<std::size_t>(index)].store(value);
    switch (index)
    {
    case 0:
        footswitchTarget.store(value > 0.5f);
        break;
    case 1:
        // The blocks take it up (followLiveMix), or a change's reload with the rest of its values.
        inputGain.store(2.0f * value);
        break;
    case 2:
        variantIndex.store(choiceIndex(value, 9.0f));
        break;
    case 3:
        sustainValue.store(value);
        break;
    case 4:
        toneValue.store(value);
        break;
    case 5:
        levelValue.store(value);
        break;
    case 6:
        dryWet.store(value);
        break;
    case 7:
        oversamplingIndex.store(choiceIndex(value, 3.0f));
        break;
    default:
        break;
    }
}

float BMFuzz::getParameter(int index) const
{
    return index >= 0 && index < numModelParameters ? parameterStore[static_cast<std::size_t>(index)].load()
                                                    : 0.0f;
}

float* BMFuzz::getParameters() const
{
    return nullptr;
}

void BMFuzz::parameterChanged(int index)
{
    switch (index)
    {
    case 0:
        raiseRequest(footswitchRequest);
        // A fade-out ends in a settle pass that the timer runs.
        runTimerAtMost(timerMilliseconds);
        break;
    case 2:
        raiseRequest(stagesRequest);
        break;
    case 3:
        raiseRequest(sustainRequest);
        break;
    case 4:
        raiseRequest(toneRequest);
        break;
    case 5:
        raiseRequest(levelRequest);
        break;
    case 7:
        startOversamplingChange();
        break;
    default:
        break;
    }
}

void BMFuzz::setOnBypass(bool on)
{
    footswitchTarget.store(on);
}

void BMFuzz::setInputGain(float gain)
{
    inputGain.store(gain);
}

void BMFuzz::setDryWet(float value)
{
    dryWet.store(value);
}

void BMFuzz::setOversamplingIndex(int index)
{
    oversamplingIndex.store(index);
}

void BMFuzz::startOversamplingChange()
{
    raiseRequest(oversamplingRequest);
    runTimerAtMost(timerMilliseconds);
}

//==============================================================================
// Applying changes (engine owned)

void BMFuzz::syncChainControls(const AppliedSettings& settings)
{
    chain.setVariant(settings.variant);
    chain.setSustain(settings.sustain);
    chain.setTone(settings.tone);
    chain.setLevel(settings.level);
}

void BMFuzz::noteStagesApplied() noexcept
{
    applied.variant = chain.getVariant();
    applied.sustain = chain.getSustain();
    applied.tone = chain.getTone();
    applied.level = chain.getLevel();
}

void BMFuzz::applyRequests()
{
    followLiveMix();
    // Values stored for a reload wait for it: the old sound must not change while it fades out.
    // The count is read before the check, the requests are taken, the values they ask for are read,
    // and only then is the count read again (load-bearing, as in readStoredSettings): a change that
    // began in between may have posted some of these requests, or stored some of these values, for
    // itself. Then the requests are given back for its reload to answer, and nothing read is applied.
    // Checked before the reads, a change beginning between the check and the reads would reach the
    // old sound.
    const unsigned asked = reloadsAsked.load();
    if (asked != reloadsTaken.load())
        return;
    if (beforeRequestsTaken)
        beforeRequestsTaken();
    const unsigned requests = pendingRequests.exchange(0);
    if (requests == 0)
        return;
    const AppliedSettings wanted = readRequestedValues();
    if (reloadHolds.load() != 0 || reloadsAsked.load() != asked)
    {
        pendingRequests.fetch_or(requests);
        return;
    }

    if ((requests & (stagesRequest | sustainRequest | toneRequest | levelRequest)) != 0)
    {
        syncChainControls(wanted);
        if ((requests & stagesRequest) != 0)
        {
            chain.updateStages();
            noteStagesApplied();
        }
        if ((requests & sustainRequest) != 0)
        {
            chain.updateSustain();
            applied.sustain = chain.getSustain();
        }
        if ((requests & toneRequest) != 0)
        {
            chain.updateTone();
            applied.tone = chain.getTone();
        }
        if ((requests & levelRequest) != 0)
        {
            chain.updateLevel();
            applied.level = chain.getLevel();
        }
    }
    if ((requests & footswitchRequest) != 0)
        updateBypassCrossfade(wanted.footswitch);
    if ((requests & oversamplingRequest) != 0)
        beginOversamplingChange(wanted.oversamplingIndex);
}

BMFuzz::AppliedSettings BMFuzz::readRequestedValues()
{
    if (beforeRequestedValuesRead)
        beforeRequestedValuesRead();
    return storedSettings();
}

void BMFuzz::followLiveMix() noexcept
{
    // Outside a change, automation of the mix and of the input volume is heard from the next block
    // (both glide there). A change's own values wait for its reload, so that the old sound fades out
    // as it was. Read before the check: a value stored by a change already begun is then seen with
    // that change counted, and held back.
    const float mix = dryWet.load();
    const float gain = inputGain.load();
    if (reloadWanted())
        return;
    applied.dryWet = mix;
    applied.inputGain = gain;
    mixSmoother.setTarget(mix);
    inputSmoother.setTarget(gain);
}

void BMFuzz::updateBypassCrossfade(bool target)
{
    if (footswitchApplied == target)
        return;

    // From what is heard now, whichever fade is under way: a fade reversed half-way continues from
    // the gains reached, and one pressed during a fade to or from silence starts from the level of
    // the processed signal there, with none of the input yet.
    takeAudibleGains();
    footswitchApplied = target;
    startFade(target ? SwitchState::fadingIn : SwitchState::fadingOut, footswitchFadeLength());
}

void BMFuzz::takeAudibleGains() noexcept
{
    switch (state())
    {
    case SwitchState::off:
        dryGain = 1.0f;
        wetGain = 0.0f;
        break;
    case SwitchState::on:
        dryGain = 0.0f;
        wetGain = 1.0f;
        break;
    case SwitchState::silent:
        dryGain = 0.0f;
        wetGain = 0.0f;
        break;
    case SwitchState::fadingToSilence:
    case SwitchState::fadingInFromSilence:
        // There the dry gain weighs silence.
        dryGain = 0.0f;
        break;
    case SwitchState::fadingOut:
        if (wetSilent)
            wetGain = 0.0f;
        break;
    case SwitchState::fadingIn:
        break;
    }
    wetSilent = false;
}

void BMFuzz::continueFromSilence() noexcept
{
    // The last block was silence: from there, over the footswitch's time, to what the switch
    // plays now.
    switch (state())
    {
    case SwitchState::on:
    case SwitchState::fadingIn:
    case SwitchState::fadingInFromSilence:
        wetGain = 0.0f;
        dryGain = 1.0f; // silence
        wetSilent = false;
        startFade(SwitchState::fadingInFromSilence, footswitchFadeLength());
        break;
    case SwitchState::off:
    case SwitchState::fadingOut:
        wetGain = 1.0f; // silence
        dryGain = 0.0f;
        wetSilent = true;
        startFade(SwitchState::fadingOut, footswitchFadeLength());
        break;
    case SwitchState::fadingToSilence:
        wetGain = 0.0f;
        dryGain = 1.0f;
        break;
    case SwitchState::silent:
        break;
    }
}

int BMFuzz::footswitchFadeLength() const noexcept
{
    return static_cast<int>(sampleRate * footswitchFadeSeconds);
}

int BMFuzz::silenceFadeLength() const noexcept
{
    return static_cast<int>(static_cast<double>(sampleRate) * silenceFadeSeconds);
}

void BMFuzz::startFade(SwitchState fading, int length) noexcept
{
    fadeLength = std::max(1, length);
    fadeStep = 1.0f / static_cast<float>(fadeLength);
    const bool towardsWet = fading == SwitchState::fadingIn || fading == SwitchState::fadingInFromSilence;
    const float rising = towardsWet ? wetGain : dryGain;
    const float falling = towardsWet ? dryGain : wetGain;
    // The rising gain goes on at the fade's pace from where it is; the falling one reaches nothing on
    // the same sample.
    fallStep = rising + falling < 1.0f && rising < 1.0f ? falling * fadeStep / (1.0f - rising) : fadeStep;
    setState(fading);
}

void BMFuzz::beginOversamplingChange(int index)
{
    if (index == appliedOversamplingIndex)
        return;
    appliedOversamplingIndex = index;
    refreshOwed.store(true);

    switch (state())
    {
    case SwitchState::on:
        beginFadeToSilence();
        break;
    case SwitchState::fadingInFromSilence:
        // Turn round from the gains reached instead of jumping back to full level.
        startFade(SwitchState::fadingToSilence, fadeLength);
        break;
    default:
        // Already fading to silence or silent: the refresh takes the newest factor. Off:
        // the refresh happens at once. During a footswitch fade: when it has ended.
        break;
    }
}

void BMFuzz::beginFadeToSilence()
{
    wetGain = 1.0f;
    dryGain = 0.0f;
    startFade(SwitchState::fadingToSilence, silenceFadeLength());
}

void BMFuzz::refreshAll(const AppliedSettings& settings, int fadeInLength)
{
    appliedOversamplingIndex = settings.oversamplingIndex;
    syncChainControls(settings);
    chain.setOversamplingFactor(appliedOversamplingIndex);
    dryAligner.setOversamplingFactor(appliedOversamplingIndex);
    applied.dryWet = settings.dryWet;
    applied.inputGain = settings.inputGain;
    mixSmoother.setTarget(settings.dryWet);
    inputSmoother.setTarget(settings.inputGain);

    // A new sound starts with its own mix and gain, not with a glide from the old sound's.
    mixSmoother.jumpToTarget();
    inputSmoother.jumpToTarget();
    chain.reinitialise();
    noteStagesApplied();
    dryAligner.clear();
    dryAligner.update();
    settle();

    // Nothing of the old circuit is heard any more. From what is (silence, or the untouched input
    // while the effect was off) towards the footswitch's setting; the footswitch's own fades where
    // the input comes or goes.
    takeAudibleGains();
    const float input = dryGain;
    footswitchApplied = settings.footswitch;
    if (footswitchApplied && input > 0.0f)
    {
        wetGain = 0.0f;
        startFade(SwitchState::fadingIn, footswitchFadeLength());
    }
    else if (footswitchApplied)
    {
        dryGain = 1.0f; // silence, all of it
        wetGain = 0.0f;
        startFade(SwitchState::fadingInFromSilence, fadeInLength);
    }
    else if (input < 1.0f)
    {
        // The footswitch went off while the output was silent: from that silence up to the
        // untouched input, not a jump to it.
        wetGain = 1.0f - input; // silence
        wetSilent = true;
        startFade(SwitchState::fadingOut, footswitchFadeLength());
    }
    else
    {
        wetGain = 0.0f;
        setState(SwitchState::off);
    }

    refreshPending.store(false);
    refreshOwed.store(false);
    settlePending.store(false);
}

void BMFuzz::settle()
{
    ready = false;
    const int n = static_cast<int>(sampleRate * settleSeconds);
    for (int i = 0; i < n; ++i)
    {
        double left = 0.0;
        double right = 0.0;
        chain.processSampleStereo(left, right);
    }
    ready = true;
}

void BMFuzz::completeTimerWork()
{
    // While values are stored for a reload nothing may read them; once they are all there, the
    // reload does the rest (a refresh or a settle owed meanwhile included).
    if (reloadWanted())
    {
        if (reloadDue())
            reload(false);
        return;
    }

    // The audio thread hands the engine over with refreshPending already set when a refresh is
    // owed and the switch is quiet (releaseEngine); offline, the blocks call this before that.
    const SwitchState s = state();
    const bool quiet = s == SwitchState::off || s == SwitchState::silent;
    if (refreshPending.load() || (refreshOwed.load() && quiet))
    {
        // (A change that begins to store its values meanwhile reloads instead, at its commit.)
        AppliedSettings settings;
        if (readStoredSettings(settings))
            refreshAll(settings, silenceFadeLength());
    }
    else if (settlePending.load())
    {
        settlePending.store(false);
        if (s == SwitchState::off)
            settle();
    }
}

void BMFuzz::timerCallback()
{
    int expected = engineHandedOver;
    if (engineOwner.compare_exchange_strong(expected, engineTimer, std::memory_order_acquire,
                                            std::memory_order_relaxed))
    {
        completeTimerWork();
        releaseAfterWork();
    }
    else if (prepareOwed.load())
    {
        expected = engineFree;
        if (engineOwner.compare_exchange_strong(expected, engineTimer, std::memory_order_acquire,
                                                std::memory_order_relaxed))
            releaseAfterWork();
    }
    else
    {
        refreshIfAudioStopped();
    }

    const std::lock_guard<std::mutex> lock(timerControl);
    const int interval = isReloadPending() ? reloadTimerMilliseconds : timerMilliseconds;
    if (!timerWorkMayCome())
    {
        stopTimer();
        timerInterval = 0;
        // Work posted between the check and the stop must not be left without a timer.
        if (timerWorkMayCome())
        {
            startTimer(interval);
            timerInterval = interval;
            timerStarts.fetch_add(1, std::memory_order_relaxed);
        }
    }
    else if (timerInterval != interval)
    {
        startTimer(interval);
        timerInterval = interval;
        timerStarts.fetch_add(1, std::memory_order_relaxed);
    }
}

void BMFuzz::runTimerAtMost(int interval)
{
    // Starting a running timer again puts its next tick off by a whole period: a stream of
    // parameter changes would keep the pending work from ever being done.
    const std::lock_guard<std::mutex> lock(timerControl);
    if (timerInterval != 0 && timerInterval <= interval)
        return;
    startTimer(interval);
    timerInterval = interval;
    timerStarts.fetch_add(1, std::memory_order_relaxed);
}

//==============================================================================
// Reloads

void BMFuzz::beginReload() noexcept
{
    // The hold first (load-bearing, with the reader's order in readStoredSettings): a reader that
    // sees this change counted also sees its values being stored. Swapped, a reader could take the
    // change as read while its values are still to come, and the change would lose its reload.
    reloadHolds.fetch_add(1);
    reloadsAsked.fetch_add(1);
}

void BMFuzz::commitReload()
{
    if (reloadHolds.fetch_sub(1) != 1)
        return;

    // Nothing has been played yet, so there is nothing to fade: the values are taken at once, as
    // a prepare takes them.
    int expected = engineFree;
    if (!hasProcessed.load() &&
        engineOwner.compare_exchange_strong(expected, engineAtOnce, std::memory_order_acquire,
                                            std::memory_order_relaxed))
    {
        reload(true);
        releaseAfterWork();
        return;
    }
    runTimerAtMost(reloadTimerMilliseconds);
}

bool BMFuzz::reloadDue() const noexcept
{
    if (!reloadWanted() || reloadHolds.load() != 0)
        return false;
    const SwitchState s = state();
    return s == SwitchState::off || s == SwitchState::silent;
}

BMFuzz::AppliedSettings BMFuzz::storedSettings() const noexcept
{
    AppliedSettings settings;
    settings.footswitch = footswitchTarget.load();
    settings.inputGain = inputGain.load();
    settings.variant = variantIndex.load();
    settings.sustain = sustainValue.load();
    settings.tone = toneValue.load();
    settings.level = levelValue.load();
    settings.dryWet = dryWet.load();
    settings.oversamplingIndex = oversamplingIndex.load();
    return settings;
}

BMFuzz::AppliedSettings BMFuzz::keptSettings() const noexcept
{
    AppliedSettings settings = applied;
    settings.footswitch = footswitchApplied;
    settings.oversamplingIndex = appliedOversamplingIndex;
    return settings;
}

bool BMFuzz::readStoredSettings(AppliedSettings& settings)
{
    // The orders here and in beginReload are load-bearing; each slip that swaps one passes a quiet
    // test and, under a race, loses a change or fades in a set mixing two. The count is read before
    // the holds are checked: a change counted after that read keeps its own reload. Its values are
    // read after the check and checked again afterwards: a change that began meanwhile may have
    // stored some of them, and that set is not taken (its commit reloads).
    const unsigned asked = reloadsAsked.load();
    if (reloadHolds.load() != 0)
        return false;
    if (beforeStoredValuesRead)
        beforeStoredValuesRead();
    // Every request made so far is answered by the values read next (taken before they are read: a
    // value stored meanwhile keeps its request, or is read); later ones stay pending for a block.
    pendingRequests.store(0);
    settings = storedSettings();
    if (reloadHolds.load() != 0 || reloadsAsked.load() != asked)
        return false;
    reloadsTaken.store(asked);
    return true;
}

void BMFuzz::steerTowardsReload()
{
    // Until the last value is stored the old sound plays on; then it fades out from the level it
    // has, over the footswitch's time: towards silence when the new sound is on, towards the
    // untouched input when it is off.
    if (!reloadWanted() || reloadHolds.load() != 0)
        return;

    switch (state())
    {
    case SwitchState::on:
        wetGain = 1.0f;
        dryGain = 0.0f;
        if (footswitchTarget.load())
        {
            startFade(SwitchState::fadingToSilence, footswitchFadeLength());
        }
        else
        {
            footswitchApplied = false;
            startFade(SwitchState::fadingOut, footswitchFadeLength());
        }
        break;
    case SwitchState::fadingInFromSilence:
    case SwitchState::fadingToSilence:
        // No slower than the footswitch (a change of factor fades over a quarter of a second).
        startFade(SwitchState::fadingToSilence, footswitchFadeLength());
        break;
    case SwitchState::fadingIn:
        footswitchApplied = false;
        startFade(SwitchState::fadingOut, fadeLength);
        break;
    case SwitchState::off:
    case SwitchState::fadingOut:
    case SwitchState::silent:
        break;
    }
}

void BMFuzz::reload(bool atOnce)
{
    // (A change storing its values since the caller looked reloads at its commit; until then the
    // circuit keeps what it has, silence after the fade-out.)
    AppliedSettings settings;
    if (!readStoredSettings(settings))
        return;
    // The new sound fades in over the footswitch's time, from the silence the old one faded to or
    // from the untouched input.
    refreshAll(settings, footswitchFadeLength());
    if (atOnce)
        landOnOrOff(settings.footswitch);
}

bool BMFuzz::audioStopped()
{
    const unsigned blocks = blocksProcessed.load(std::memory_order_relaxed);
    const double now = millisecondClock ? millisecondClock() : juce::Time::getMillisecondCounterHiRes();
    if (blocks != blocksSeenByTimer)
    {
        blocksSeenByTimer = blocks;
        blocksLastSeenAt = now;
        return false;
    }
    return now - blocksLastSeenAt >= noBlocksMilliseconds.load();
}

void BMFuzz::refreshIfAudioStopped()
{
    // Message thread. A stopped host sends no blocks to fade out in or to hand the engine over in:
    // once none has come for a few block periods, what would fade over (a reload, a change of
    // factor) is done at once, and playback starts with the new sound from its first sample.
    const bool reloadReady = reloadWanted() && reloadHolds.load() == 0;
    const bool factorChange = refreshOwed.load() || (pendingRequests.load() & oversamplingRequest) != 0;
    if ((!reloadReady && !factorChange) || !audioStopped())
        return;

    int expected = engineFree;
    if (!engineOwner.compare_exchange_strong(expected, engineAtOnce, std::memory_order_acquire,
                                             std::memory_order_relaxed))
        return;
    if (reloadWanted())
    {
        reload(true);
    }
    else
    {
        // The request is taken before the factor is read (load-bearing: the other order loses a
        // factor written in between), so a factor written meanwhile keeps its request.
        pendingRequests.fetch_and(~static_cast<unsigned>(oversamplingRequest));
        AppliedSettings settings;
        if ((refreshOwed.load() || oversamplingIndex.load() != appliedOversamplingIndex) &&
            readStoredSettings(settings))
        {
            refreshAll(settings, silenceFadeLength());
            landOnOrOff(settings.footswitch);
        }
    }
    releaseAfterWork();
}

//==============================================================================
// Processing

void BMFuzz::processStereo(float* left, float* right, int numSamples)
{
    float* const channels[2] = {left, right};
    processWithEngine<2>(channels, numSamples);
}

void BMFuzz::processMono(float* samples, int numSamples)
{
    float* const channels[2] = {samples, nullptr};
    processWithEngine<1>(channels, numSamples);
}

template <int NumChannels>
void BMFuzz::processWithEngine(float* const* channels, int numSamples)
{
    hasProcessed.store(true, std::memory_order_relaxed);
    blocksProcessed.fetch_add(1, std::memory_order_relaxed);
    int owner = engineFree;
    if (!tryAcquireForBlock(owner))
    {
        outputWithoutEngine<NumChannels>(channels, numSamples, owner);
        return;
    }
    applyRequests();
    processBlock<NumChannels>(channels, numSamples);
    releaseEngine();
}

template <int NumChannels>
void BMFuzz::outputWithoutEngine(float* const* channels, int numSamples, int owner) noexcept
{
    // The engine is with the timer (or being prepared): the switch is silent or off, or
    // about to fade in from silence.
    const SwitchState s = state();
    bool silence = s == SwitchState::silent || s == SwitchState::fadingToSilence ||
                   s == SwitchState::fadingInFromSilence;
    // Playback starting while the timer does a stopped host's change at once: the switch may still
    // say on, but nothing processed can be played; the untouched input instead would be a jump to
    // the effect when the work is done.
    if (owner == engineAtOnce && (silence || footswitchTarget.load()))
    {
        silence = true;
        resumeFromSilence.store(true, std::memory_order_relaxed);
    }
    if (silence)
        for (int c = 0; c < NumChannels; ++c)
            std::fill_n(channels[c], numSamples, 0.0f);
}

template <int NumChannels>
void BMFuzz::processBlock(float* const* channels, int numSamples)
{
    if (resumeFromSilence.exchange(false, std::memory_order_relaxed))
        continueFromSilence();
    // The footswitch brought the effect back before the settle pass ran: it is not needed.
    if (state() != SwitchState::off)
        settlePending.store(false);
    const bool offline = nonRealtime.load(std::memory_order_relaxed);
    if (offline)
        completeTimerWork();
    if (refreshPending.load() || settlePending.load())
    {
        // Waiting for the timer: nothing may touch the circuit.
        outputWithoutEngine<NumChannels>(channels, numSamples, engineAudio);
        return;
    }
    if (!ready && state() != SwitchState::silent)
        return;
    if (state() == SwitchState::on && refreshOwed.load())
        beginFadeToSilence();
    steerTowardsReload();

    // Blocks longer than the buffers are processed in pieces rather than allocating here.
    const int sliceLength = bufferCapacity;
    if (sliceLength <= 0)
        return;
    for (int offset = 0; offset < numSamples;)
    {
        float* slice[2] = {channels[0] + offset, NumChannels == 2 ? channels[1] + offset : nullptr};
        // Offline, a fade that reaches silence (or the bypass) stops the slice there, and what the
        // timer would do follows at once, within the block.
        offset += processSlice<NumChannels>(slice, std::min(sliceLength, numSamples - offset), offline);
        if (offline)
            completeTimerWork();
    }
}

template <int NumChannels>
int BMFuzz::processSlice(float* const* channels, int numSamples, bool stopWhenQuiet)
{
    const SwitchState s = state();
    if (s == SwitchState::off)
        return numSamples;
    if (s == SwitchState::silent)
    {
        for (int c = 0; c < NumChannels; ++c)
            std::fill_n(channels[c], numSamples, 0.0f);
        return numSamples;
    }

    // Input that is not finite would leave every filter of the circuit at NaN for ever:
    // output silence for this block and start the circuit afresh.
    bool finite = true;
    for (int c = 0; c < NumChannels; ++c)
        finite = finite && FloatBlock::allFinite(channels[c], numSamples);
    if (!finite)
    {
        for (int c = 0; c < NumChannels; ++c)
            std::fill_n(channels[c], numSamples, 0.0f);
        chain.clear();
        dryAligner.clear();
        return numSamples;
    }

    if (s == SwitchState::on)
    {
        processWet<NumChannels>(channels, numSamples);
        return numSamples;
    }

    // A fade. The input is kept for the fades to or from it, and for the samples after the end of
    // a fade that the caller processes again in the next state.
    for (int c = 0; c < NumChannels; ++c)
        std::copy_n(channels[c], numSamples, fadeBuffer[c].get());
    if (wetSilent)
        for (int c = 0; c < NumChannels; ++c)
            std::fill_n(channels[c], numSamples, 0.0f);
    else
        processWet<NumChannels>(channels, numSamples);
    const int end = fade<NumChannels>(s, channels, numSamples);

    const SwitchState now = state();
    if (s == SwitchState::fadingOut && now == SwitchState::off)
    {
        // Faded out: clear the circuit now and let the timer settle it on silence (unless the
        // fade came from silence: the circuit has just been settled and has not run since).
        if (!wetSilent)
        {
            clearEngine();
            if (hasProcessed.load(std::memory_order_relaxed))
                settlePending.store(true);
        }
        wetSilent = false;
    }
    if (end == numSamples)
        return numSamples;

    const int rest = numSamples - end;
    if (now == SwitchState::off || (stopWhenQuiet && now == SwitchState::silent))
        for (int c = 0; c < NumChannels; ++c)
            std::copy_n(fadeBuffer[c].get() + end, rest, channels[c] + end);
    else if (now == SwitchState::silent)
        for (int c = 0; c < NumChannels; ++c)
            std::fill_n(channels[c] + end, rest, 0.0f);
    // After a fade-in the rest is the processed signal, already in place.

    const bool quiet = now == SwitchState::off || now == SwitchState::silent;
    return stopWhenQuiet && quiet ? end : numSamples;
}

// Both fades move the two gains by one step per sample in opposite directions until the
// rising one reaches 1; only which gain rises differs. The dry side is the kept input, or
// silence. Returns the samples written up to the one at which the fade ended, or -1 while it
// goes on.
template <int NumChannels, bool TowardsWet, bool DrySilent>
int BMFuzz::crossfade(float* const* channels, int numSamples)
{
    float dry = dryGain;
    float wet = wetGain;
    float& rising = TowardsWet ? wet : dry;
    float& falling = TowardsWet ? dry : wet;
    int end = -1;
    for (int i = 0; i < numSamples; ++i)
    {
        for (int c = 0; c < NumChannels; ++c)
            channels[c][i] = dry * (DrySilent ? 0.0f : fadeBuffer[c].get()[i]) + wet * channels[c][i];
        if (rising >= 1.0f)
        {
            falling = 0.0f;
            rising = 1.0f;
            end = i + 1;
            break;
        }
        falling -= fallStep;
        rising += fadeStep;
    }
    dryGain = dry;
    wetGain = wet;
    return end;
}

// Runs the fade of the given state; at its end the switch moves on. Returns the samples up to
// that end, or all of them while it goes on.
template <int NumChannels>
int BMFuzz::fade(SwitchState fading, float* const* channels, int numSamples)
{
    int end = -1;
    SwitchState next = fading;
    switch (fading)
    {
    case SwitchState::fadingIn:
        end = crossfade<NumChannels, true, false>(channels, numSamples);
        next = SwitchState::on;
        break;
    case SwitchState::fadingInFromSilence:
        end = crossfade<NumChannels, true, true>(channels, numSamples);
        next = SwitchState::on;
        break;
    case SwitchState::fadingOut:
        end = crossfade<NumChannels, false, false>(channels, numSamples);
        next = SwitchState::off;
        break;
    case SwitchState::fadingToSilence:
        end = crossfade<NumChannels, false, true>(channels, numSamples);
        next = SwitchState::silent;
        break;
    case SwitchState::off:
    case SwitchState::on:
    case SwitchState::silent:
        return numSamples;
    }
    if (end < 0)
        return numSamples;
    setState(next);
    return end;
}

template <int NumChannels>
void BMFuzz::processWet(float* const* channels, int numSamples)
{
    if (!curveLoaded)
        return;

    for (int c = 0; c < NumChannels; ++c)
        std::copy_n(channels[c], numSamples, dryBuffer[c].get());

    float* const left = channels[0];
    float* const right = channels[NumChannels - 1];
    float* const dryLeft = dryBuffer[0].get();
    float* const dryRight = dryBuffer[NumChannels - 1].get();

    if constexpr (NumChannels == 2)
        inputSmoother.processStereo(left, right, numSamples);
    else
        inputSmoother.processMono(left, numSamples);

    // The meter shows the input after the input gain, before the circuit.
    float level = meterLevel.load(std::memory_order_relaxed);
    const float decay = meterDecay;
    const auto follow = [&level, decay](float v)
    {
        if (v > level)
            level = v;
        else
        {
            level = level * decay;
            if (level < meterFloor)
                level = 0.0f;
        }
    };
    // The peaks four at a time, the follower (which depends on the level before) one by one.
    int i = 0;
    for (; i + 4 <= numSamples; i += 4)
    {
        float peaks[4];
        FloatBlock::clampedPeaks4(left + i, right + i, peaks);
        for (float v : peaks)
            follow(v);
    }
    for (; i < numSamples; ++i)
        follow(FloatBlock::clampedPeak(left[i], right[i]));
    meterLevel.store(level, std::memory_order_relaxed);

    // When both run at the same factor, the dry aligner's filters are stepped together with
    // the chain's own (each filter sees its frames in the same order, so the results are the
    // same): the coefficients are read once for both and the recursions overlap.
    float* const dryChannels[2] = {dryLeft, dryRight};
    const bool alignAlongside =
        dryAligner.getAppliedIndex() == chain.getAppliedIndex() && dryAligner.getAppliedIndex() >= 1;
    if (!alignAlongside ||
        !chain.processWithDryPath<NumChannels>(channels, dryChannels, numSamples, dryAligner.filters()))
    {
        if constexpr (NumChannels == 2)
        {
            dryAligner.processStereo(dryLeft, dryRight, numSamples);
            chain.processStereo(left, right, numSamples);
        }
        else
        {
            dryAligner.processMono(dryLeft, numSamples);
            chain.processMono(left, numSamples);
        }
    }

    // A new mix glides in as the input gain does (a jump between two samples clicks); a block
    // with no glide under way mixes at the one value.
    const float mix = mixSmoother.getCurrentGain();
    if (!mixSmoother.isRamping() && mixSmoother.getTarget() == mix)
    {
        const float dryMix = 1.0f - mix;
        for (int c = 0; c < NumChannels; ++c)
            FloatBlock::mix(channels[c], dryBuffer[c].get(), numSamples, dryMix, mix);
        return;
    }
    // The smoother's gain for each sample: what it makes of a block of ones.
    float* const wetGains = mixGains.get();
    std::fill_n(wetGains, numSamples, 1.0f);
    mixSmoother.processMono(wetGains, numSamples);
    for (int c = 0; c < NumChannels; ++c)
        FloatBlock::mixGliding(channels[c], dryBuffer[c].get(), wetGains, numSamples);
}
