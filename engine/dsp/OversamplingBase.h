#pragma once

#include "OversamplingBase2.h"

// Like OversamplingBase2, but it hides factor changes itself: a new request fades the
// down-sampled output out at the old factor, reinitialise switches the filters and fades
// back in at the new one. The fade lengths count oversampled samples, so both last the
// same time (16384 host samples) at every factor.
class OversamplingBase
{
public:
    enum FadeState
    {
        fadingOut = 0,
        muted = 1,
        fadingIn = 2,
        steady = 3
    };

    OversamplingBase();
    virtual ~OversamplingBase() = default;

    virtual void prepare();
    virtual void clear();
    virtual void initialise();
    virtual void setOversamplingFactor(int index);
    // Lowers the request as the host rate demands; a changed request starts the fade-out.
    virtual void applyRateLimit();
    // Loads the filters of the requested index, zeroes their histories and starts the fade-in.
    virtual void reinitialise();

    void setHostRate(float rate) noexcept { chain.setHostRate(rate); }
    float getOversampledRate() const noexcept { return chain.getOversampledRate(); }
    int getRequestedIndex() const noexcept { return chain.getRequestedIndex(); }
    int getAppliedIndex() const noexcept { return chain.getAppliedIndex(); }
    bool isEnabled() const noexcept { return chain.isEnabled(); }
    FadeState getFadeState() const noexcept { return fadeState; }
    double getFadeGain() const noexcept { return fadeGain; }

    // Oversampled samples a fade lasts when it runs at the given factor index.
    static int fadeLengthFor(int index) noexcept;

    void upFilterMono(double& x) noexcept { chain.upFilterMono(x); }
    void upFilterStereo(double& left, double& right) noexcept { chain.upFilterStereo(left, right); }
    // The fade applies also at 1x, where the filters themselves pass the signal through, so
    // that a change to or from 1x is as smooth as any other.
    void downFilterMono(double& x) noexcept
    {
        chain.downFilterMono(x);
        if (fadeState != steady)
        {
            advanceFade();
            x = faded(x);
        }
    }
    void downFilterStereo(double& left, double& right) noexcept
    {
        chain.downFilterStereo(left, right);
        if (fadeState != steady)
        {
            advanceFade(); // one step per sample pair
            left = faded(left);
            right = faded(right);
        }
    }

protected:
    OversamplingBase(const OversamplingBase&) = delete;
    OversamplingBase& operator=(const OversamplingBase&) = delete;

    // The factor, its rate limit and the filters; this class only adds the fades around changes.
    OversamplingBase2 chain;

    double fadeGain = 1.0;
    FadeState fadeState = steady;
    int lastChangeIndex = 0;
    int fadeOutLength = 16384;
    int fadeInLength = 16384;
    double fadeOutStep = 1.0 / 16384.0;
    double fadeInStep = 1.0 / 16384.0;

private:
    void advanceFade() noexcept
    {
        if (fadeState == fadingOut)
        {
            fadeGain -= fadeOutStep;
            if (fadeGain <= 0.0)
            {
                fadeGain = 0.0;
                fadeState = muted;
            }
        }
        else if (fadeState == fadingIn)
        {
            fadeGain += fadeInStep;
            if (fadeGain >= 1.0)
            {
                fadeGain = 1.0;
                fadeState = steady;
            }
        }
    }

    double faded(double x) const noexcept { return fadeState == muted ? 0.0 : x * fadeGain; }
};
