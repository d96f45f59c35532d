#pragma once

// Product constants for the processor and the editor.

#include <juce_core/juce_core.h>

// Extension of single-preset files, without the dot.
inline const juce::String presetFileExtension{"vtsbp"};

inline const juce::String productPageUrl{"https://www.velnor.example/products/trivane-sky-biscuit/"};
