#pragma once

#include "RateBands.h"
#include "SZBase.h"

#include <cstdint>

// Bilinear filter that moves to a new prototype by crossfading the outputs of the old filter,
// which keeps running on its own history, and of the new one, which starts from silence. The
// fade runs when restart() is called before the new prototype; otherwise a change after a
// finished fade switches at once to the new filter with an empty history.
template <std::size_t Order>
class SZCrossfadeBase : public SZBase
{
public:
    using Section = DirectFormOne<Order>;
    using Coefficients = typename Section::Coefficients;

    explicit SZCrossfadeBase(int defaultLength)
    {
        setFadeLength(defaultLength);
        SZCrossfadeBase::clear();
        SZCrossfadeBase::initialise();
    }

    // A fade in progress is neither restarted nor ended; it simply uses the new length.
    void setSampleRate(float rate) final
    {
        SZBase::setSampleRate(rate);
        setFadeLength(64 << RateBands::bandOf(rate));
    }

    void clear() final
    {
        left = {};
        right = {};
    }

    void initialise() final
    {
        first = true;
        counter = 0;
        active = false;
        newSet = {};
        oldSet = {};
    }

    void restart() final
    {
        counter = 0;
        active = false;
    }

    void setAnalogCoefficients(const double* den, const double* num) final
    {
        if (!transform<Order>(den, num, sampleRate, newSet))
            return;

        if (first)
        {
            oldSet = newSet;
            first = false;
        }
        left.fresh.clear();
        right.fresh.clear();
        active = true;
    }

    void processStereo(double& l, double& r) final { tickStereo(l, r); }
    void processMono(double& sample) final { tickMono(sample); }

    // One fade step per call, shared by both channels.
    void tickStereo(double& l, double& r) noexcept
    {
        const bool fading = counter < fadeLength;
        const double position = static_cast<double>(counter) / fadeLengthAsDouble;
        l = processChannel(left, l, fading, position);
        r = processChannel(right, r, fading, position);
        if (fading)
            ++counter;
    }

    void tickMono(double& sample) noexcept
    {
        const bool fading = counter < fadeLength;
        sample = processChannel(left, sample, fading, static_cast<double>(counter) / fadeLengthAsDouble);
        if (fading)
            ++counter;
    }

private:
    struct Channel
    {
        Section fresh;
        Section old;
        double held = 0.0;
    };

    void setFadeLength(int length) noexcept
    {
        fadeLength = length;
        fadeLengthAsDouble = static_cast<double>(length);
    }

    double processChannel(Channel& channel, double input, bool fading, double position) noexcept
    {
        double freshOutput = channel.held;
        if (active)
        {
            freshOutput = channel.fresh.processShifted(newSet, input);
            channel.held = channel.fresh.lastStored();
        }
        else
        {
            channel.fresh.clear();
        }

        if (fading)
        {
            const double oldOutput = channel.old.processShifted(oldSet, input);
            return (1.0 - position) * oldOutput + position * freshOutput;
        }

        oldSet = newSet;
        channel.old = channel.fresh;
        return freshOutput;
    }

    Coefficients newSet;
    Coefficients oldSet;
    Channel left;
    Channel right;
    bool active = false;
    std::int16_t counter = 0;
    bool first = true;
    int fadeLength = 64;
    double fadeLengthAsDouble = 64.0;
};
