#pragma once

#include "FxBase.h"

#include <juce_events/juce_events.h>

// The top-level model as the processor sees it: parameters, channel counts and a change
// broadcaster. The block operations default to passing the input through unchanged.
class ModuleModel : public FxBase, public juce::ActionBroadcaster
{
public:
    ModuleModel();

    void processStereo(float* left, float* right, int numSamples) override;
    void processMono(float* samples, int numSamples) override;

    virtual void setNumInputChannels(int n);
    virtual int getNumInputChannels() const;
    virtual void setNumOutputChannels(int n);
    virtual int getNumOutputChannels() const;

    virtual bool queryCapability() const;
    virtual void setUserValueA(int value);
    virtual int getUserValueA() const;
    virtual void setUserValueB(int value);
    virtual int getUserValueB() const;
    virtual int isFlagSet() const;
    virtual void setFlag();
    virtual void clearFlag();

    // Mono input is processed once and duplicated to the right buffer; channel counts other
    // than one or two leave both buffers as they are.
    virtual void processChannels(float* left, float* right, int numSamples);

protected:
    int flag = 0;
    int userValueA = 0;
    int userValueB = 0;
    int numInputChannels = 1;
    int numOutputChannels = 1;
};
