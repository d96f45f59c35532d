#pragma once

#include "AAX.h"

// A MIDI connection of the processing context. This plug-in declares none; the type exists so
// that processing code can name the context fields.
class AAX_IMIDINode
{
public:
    virtual ~AAX_IMIDINode() = default;
};
