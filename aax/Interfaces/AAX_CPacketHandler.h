#pragma once

#include "AAX_Errors.h"
#include "AAX_IPacketHandler.h"

// Binds a packet handler to a member function of its owner: either one that takes only the
// packet or one that also takes the parameter identifier.
template <class TWorker>
class AAX_CPacketHandler final : public AAX_IPacketHandler
{
public:
    using CallBackProc = AAX_Result (TWorker::*)(AAX_CPacket&);
    using CallBackProcWithID = AAX_Result (TWorker::*)(AAX_CParamID, AAX_CPacket&);

    AAX_CPacketHandler(TWorker* iOwner, CallBackProc iProc) : mOwner(iOwner), mProc(iProc) {}
    AAX_CPacketHandler(TWorker* iOwner, CallBackProcWithID iProcWithID)
        : mOwner(iOwner), mProcWithID(iProcWithID)
    {
    }

    AAX_CPacketHandler* Clone() const override { return new AAX_CPacketHandler(*this); }

    // Without an owner there is nothing to call, as without a handler.
    AAX_Result Call(AAX_CParamID iParameterID, AAX_CPacket& ioPacket) const override
    {
        if (mOwner == nullptr)
            return AAX_ERROR_NULL_OBJECT;
        if (mProcWithID != nullptr)
            return (mOwner->*mProcWithID)(iParameterID, ioPacket);
        if (mProc != nullptr)
            return (mOwner->*mProc)(ioPacket);
        return AAX_ERROR_NULL_OBJECT;
    }

private:
    TWorker* mOwner = nullptr;
    CallBackProc mProc = nullptr;
    CallBackProcWithID mProcWithID = nullptr;
};
