#pragma once

// Root of every DSP module of the circuit model. A module is driven through a fixed life cycle:
// setSampleRate, prepare (= clear + initialise), parameter setters, update, then processing.
// Setters only store; update is where coefficients are recomputed, so that a burst of setter
// calls costs one recomputation.
class DspBase
{
public:
    DspBase() = default;
    virtual ~DspBase() = default;

    DspBase(const DspBase&) = default;
    DspBase& operator=(const DspBase&) = default;
    DspBase(DspBase&&) = default;
    DspBase& operator=(DspBase&&) = default;

    virtual void setSampleRate(float rate);
    virtual float getSampleRate() const;

    // Never null: a module without a name reports an empty text.
    virtual const char* getName() const;

    virtual void prepare();
    virtual void clear();
    virtual void reset();
    virtual void initialise();
    virtual void update();

protected:
    float sampleRate = 44100.0f;
    const char* name = nullptr;
};
