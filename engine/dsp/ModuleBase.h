#pragma once

#include "DspBase.h"

// A module that processes one double-precision sample (or one sample pair) in place and is
// called by the block module owning it. Left and right keep separate signal state; mono
// processing runs on the left channel's state.
class ModuleBase : public DspBase
{
public:
    ModuleBase();

    virtual void processStereo(double& left, double& right) = 0;
    virtual void processMono(double& sample) = 0;
};
