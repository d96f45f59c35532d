#pragma once

// A separate, smaller root for per-sample helpers that need a rate and a reset but neither a
// name nor the full module life cycle.
class CommonBase
{
public:
    CommonBase() = default;
    virtual ~CommonBase() = default;

    CommonBase(const CommonBase&) = default;
    CommonBase& operator=(const CommonBase&) = default;
    CommonBase(CommonBase&&) = default;
    CommonBase& operator=(CommonBase&&) = default;

    virtual void setSampleRate(float rate);
    virtual void reset();
    virtual void processStereo(double& left, double& right) = 0;
    virtual void processMono(double& sample) = 0;

protected:
    float sampleRate = 44100.0f;
};
