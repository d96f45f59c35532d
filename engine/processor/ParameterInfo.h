#pragma once

#include <juce_core/juce_core.h>

// What the processor, its patch XML and the editor need to know about one host parameter
// without going through the framework's parameter classes.
struct ParameterInfo final
{
    int parameterIndex = 0;
    // Also the "property" of the "Value" elements in patch documents.
    juce::String name;
    // 0 for a boolean, choices - 1 for a choice, the range's upper bound for a float.
    int numSteps = 0;
    bool discrete = false;
    // In plain units: 0 or 1, a choice index, or the float's own default.
    float defaultValue = 0.0f;
};
