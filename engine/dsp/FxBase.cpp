/*
 * Plain accessors over the parameter array, block size and tempo, which concrete models fill in.
 */
#include "FxBase.h"

float FxBase::getParameter(int index) const
{
    return parameterValues != nullptr ? parameterValues[index] : 0.0f;
}

float* FxBase::getParameters() const
{
    return parameterValues;
}

int FxBase::getNumParameters() const
{
    return numParameters;
}

int FxBase::getBlockSize() const
{
    return blockSize;
}

// Only stored; nothing here reacts to a tempo change.
void FxBase::setTempo(float bpm)
{
    tempo = bpm;
}

float FxBase::getTempo() const
{
    return tempo;
}
