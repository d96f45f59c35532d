#pragma once

#include "DspBase.h"

// A module that processes whole host blocks of single-precision samples in place.
class FxModuleBase : public DspBase
{
public:
    FxModuleBase();

    virtual void processStereo(float* left, float* right, int numSamples) = 0;
    virtual void processMono(float* samples, int numSamples) = 0;
};
