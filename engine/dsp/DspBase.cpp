/*
 * Supplies the default life-cycle steps: prepare clears and then initialises, reset only clears,
 * and clear, initialise and update do nothing.
 */
#include "DspBase.h"

void DspBase::setSampleRate(float rate)
{
    sampleRate = rate;
}

float DspBase::getSampleRate() const
{
    return sampleRate;
}

const char* DspBase::getName() const
{
    return name != nullptr ? name : "";
}

void DspBase::prepare()
{
    clear();
    initialise();
}

void DspBase::clear() {}

void DspBase::reset()
{
    clear();
}

void DspBase::initialise() {}

void DspBase::update() {}
