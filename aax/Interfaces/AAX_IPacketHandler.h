#pragma once

#include "AAX.h"

class AAX_CPacket;

// Fills the data packet linked to a parameter when the host asks for coefficients.
class AAX_IPacketHandler
{
public:
    virtual ~AAX_IPacketHandler() = default;

    // The caller owns the copy.
    virtual AAX_IPacketHandler* Clone() const = 0;
    virtual AAX_Result Call(AAX_CParamID iParameterID, AAX_CPacket& ioPacket) const = 0;

protected:
    AAX_IPacketHandler() = default;
    AAX_IPacketHandler(const AAX_IPacketHandler&) = default;
    AAX_IPacketHandler& operator=(const AAX_IPacketHandler&) = default;
};
