/*
 * Supplies the default top-level model. Block processing passes audio through unchanged, and the
 * channel counts, two user values and a flag are kept as plain fields for the processor to read
 * back. processChannels picks processMono or processStereo by the input channel count.
 */
#include "ModuleModel.h"

#include <algorithm>

ModuleModel::ModuleModel()
{
    name = "ModuleModel";
}

// Leaves both buffers untouched, so a model that overrides neither method is a pass-through.
void ModuleModel::processStereo(float*, float*, int) {}

void ModuleModel::processMono(float*, int) {}

void ModuleModel::setNumInputChannels(int n)
{
    numInputChannels = n;
}

int ModuleModel::getNumInputChannels() const
{
    return numInputChannels;
}

void ModuleModel::setNumOutputChannels(int n)
{
    numOutputChannels = n;
}

int ModuleModel::getNumOutputChannels() const
{
    return numOutputChannels;
}

bool ModuleModel::queryCapability() const
{
    return false;
}

void ModuleModel::setUserValueA(int value)
{
    userValueA = value;
}

int ModuleModel::getUserValueA() const
{
    return userValueA;
}

void ModuleModel::setUserValueB(int value)
{
    userValueB = value;
}

int ModuleModel::getUserValueB() const
{
    return userValueB;
}

// Returns the stored int: 1 after setFlag, 0 after clearFlag or construction.
int ModuleModel::isFlagSet() const
{
    return flag;
}

void ModuleModel::setFlag()
{
    flag = 1;
}

void ModuleModel::clearFlag()
{
    flag = 0;
}

void ModuleModel::processChannels(float* left, float* right, int numSamples)
{
    const int channels = getNumInputChannels();

    if (channels == 1)
    {
        processMono(left, numSamples);
        // The right buffer receives the processed mono samples, so it must hold numSamples floats;
        // a count of zero or less copies nothing.
        if (numSamples > 0)
            std::copy(left, left + numSamples, right);
    }
    else if (channels == 2)
    {
        processStereo(left, right, numSamples);
    }
}
