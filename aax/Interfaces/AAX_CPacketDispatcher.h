#pragma once

#include "AAX.h"
#include "AAX_CPacket.h"
#include "AAX_IPacketHandler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

class AAX_IController;
class AAX_IEffectParameters;

// Links parameter identifiers to data packets of the processing context. A change of a linked
// parameter marks its packet dirty; the host's request for coefficients lets each dirty packet's
// handler fill it and posts it through the controller. Marking and dispatching come on different
// host threads; the dispatcher's recursive lock serialises them and lets a handler call back into
// the owner (and from there into the dispatcher) on the same thread.
class AAX_CPacketDispatcher final
{
public:
    AAX_CPacketDispatcher();
    ~AAX_CPacketDispatcher();

    AAX_CPacketDispatcher(const AAX_CPacketDispatcher&) = delete;
    AAX_CPacketDispatcher& operator=(const AAX_CPacketDispatcher&) = delete;

    // Neither pointer is owned.
    void Initialize(AAX_IController* iController, AAX_IEffectParameters* iOwner);

    // Links iParameterID to the packet of field iPortID (made on first use) with a copy of
    // iHandler. A negative port links the identifier to no packet.
    AAX_Result RegisterPacket(AAX_CParamID iParameterID, AAX_CFieldIndex iPortID,
                              const AAX_IPacketHandler* iHandler);
    // The same with GenerateSingleValuePacket as handler: the packet carries the parameter's
    // current value.
    AAX_Result RegisterPacket(AAX_CParamID iParameterID, AAX_CFieldIndex iPortID);

    AAX_Result SetDirty(AAX_CParamID iParameterID);
    // Fills and posts every dirty packet; answers the result of the last post, 0 without one.
    AAX_Result Dispatch();

    // Fills the packet with the parameter's value: a bool as a 32-bit integer, a float, a 32-bit
    // integer, or a double, whichever the parameter answers first.
    AAX_Result GenerateSingleValuePacket(AAX_CParamID iParameterID, AAX_CPacket& ioPacket);

    // Whether the dispatcher has its lock (it works unlocked when the lock could not be made).
    bool HasLock() const noexcept { return mLock != nullptr; }

private:
    class ScopedLock;

    struct Lock
    {
        std::mutex mutex;
        // Thread that holds the mutex, 0 when free.
        std::atomic<uint32_t> owner{0};
    };

    struct Link
    {
        AAX_CPacket* packet;
        std::unique_ptr<AAX_IPacketHandler> handler;
    };

    std::map<AAX_CFieldIndex, std::unique_ptr<AAX_CPacket>> mPackets;
    // Ordered by identifier, links of one identifier in the order of registration.
    std::multimap<std::string, Link, std::less<>> mLinks;
    AAX_IController* mController = nullptr;
    AAX_IEffectParameters* mOwner = nullptr;
    std::unique_ptr<Lock> mLock;
};
