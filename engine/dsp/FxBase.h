#pragma once

#include "FxModuleBase.h"

// Block module with a plug-in parameter interface. A parameter change is split into a cheap
// store (setParameter) and the expensive side effects (parameterChanged), so that the caller
// decides when recomputation and fades happen.
class FxBase : public FxModuleBase
{
public:
    FxBase() = default;

    virtual void setParameter(int index, float value) = 0;
    virtual void parameterChanged(int index) = 0;
    virtual float getParameterDefault(int index) const = 0;

    // Reads the stored array without checking the index; 0 when the model has no array.
    virtual float getParameter(int index) const;
    virtual float* getParameters() const;
    virtual const char* getParameterName(int index) const = 0;
    virtual int getNumParameters() const;

    virtual void setBlockSize(int size, bool grew) = 0;
    virtual int getBlockSize() const;
    virtual void allocateBuffers(int size, bool reallocate) = 0;

    virtual void setTempo(float bpm);
    virtual float getTempo() const;

    virtual void updateAllParameters() = 0;

protected:
    // Allocated and freed by the concrete model.
    float* parameterValues = nullptr;
    int numParameters = 0;
    int blockSize = 0;
    float tempo = 120.0f;
};
