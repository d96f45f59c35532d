/*
 * Extends the first effect descriptor by one call, so a host offering only the first form lacks
 * it.
 */
#pragma once

#include "AAX_IACFEffectDescriptor.h"

// Host side, second version: control MIDI nodes.
class AAX_IACFEffectDescriptor_V2 : public AAX_IACFEffectDescriptor
{
public:
    virtual AAX_Result AddControlMIDINode(AAX_CTypeID inNodeID, AAX_EMIDINodeType inNodeType,
                                          const char* inNodeName, uint32_t inChannelMask) = 0;

protected:
    ~AAX_IACFEffectDescriptor_V2() = default;
};
