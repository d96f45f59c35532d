#pragma once

// Constants of the controls: choice lists, text keys, the wide strip layout and the meter
// shapes the meter draws. Each is one program-wide object (an inline variable) built at load
// in declaration order, so it is ready before any static object of a file that includes this
// header; it is only read afterwards.

#include "MeterPaths.h"

#include <juce_graphics/juce_graphics.h>

inline const juce::StringArray outClipChoices{"OUT", "CLIP"};

inline const juce::String osKey{"OS"};
inline const juce::String syncKey{"SYNC"};
inline const juce::String stereoKey{"STEREO"};
inline const juce::String linkKey{"LINK"};
inline const juce::String pingPongKey{"PINGPONG"};

inline const juce::StringArray oversamplingChoices{"OFF", "2x", "4x", "8x"};

// Label sets of the slider kinds; none is defined, so a slider finds no labels here.
inline const juce::Array<juce::StringArray> sliderLabelSets;

// Texts of the pan slider: full left, full right, centre.
inline const juce::StringArray panChoices{"L", "R", "CENTER"};

// Header strip layout: the strip, then the centred preset area inside it.
inline const juce::Array<juce::Rectangle<int>> stripLayoutWide{juce::Rectangle<int>{0, 0, 650, 30},
                                                               juce::Rectangle<int>{130, 3, 390, 24}};

inline const juce::Array<juce::Path> meterPaths = createMeterPaths();
