/*
 * Links parameter identifiers to outgoing packets and to the handlers that fill them. SetDirty
 * marks every packet linked to a parameter. Dispatch runs the handler of each dirty packet, posts
 * the packet through the controller and clears its flag. Initialize must supply the controller and
 * owner before anything can be posted or the default single-value handler can read parameters.
 * Every registry operation takes one lock that the holding thread may take again, so a handler
 * re-entering the dispatcher from Dispatch does not block.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_CPacketHandler.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IParameter.h"

#include <new>
#include <string_view>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// The kernel's thread identifier: never 0, so 0 can mean "no owner".
uint32_t currentThreadId() noexcept
{
    return static_cast<uint32_t>(::syscall(SYS_gettid));
}
} // namespace

// Takes the dispatcher's lock unless this thread already holds it; only the guard that took the
// lock gives it back, so nested calls on one thread neither block nor release early.
class AAX_CPacketDispatcher::ScopedLock final
{
public:
    explicit ScopedLock(Lock* iLock) : mLock(iLock)
    {
        if (mLock == nullptr)
            return;
        const uint32_t self = currentThreadId();
        // This thread already holds the lock further up the stack. mTook stays false, so this
        // guard will not release it.
        if (mLock->owner.load() == self)
            return;
        mLock->mutex.lock();
        mLock->owner.store(self);
        mTook = true;
    }

    ~ScopedLock()
    {
        if (!mTook || mLock->owner.load() != currentThreadId())
            return;
        mLock->owner.store(0);
        mLock->mutex.unlock();
    }

    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    Lock* mLock;
    bool mTook = false;
};

AAX_CPacketDispatcher::AAX_CPacketDispatcher() : mLock(new (std::nothrow) Lock) {}

AAX_CPacketDispatcher::~AAX_CPacketDispatcher()
{
    {
        // Clears under the lock so another holder finishes first. The lock is freed only after
        // this block, because the guard's destructor still uses it.
        const ScopedLock guard(mLock.get());
        mLinks.clear();
        mPackets.clear();
    }
    mLock.reset();
}

void AAX_CPacketDispatcher::Initialize(AAX_IController* iController, AAX_IEffectParameters* iOwner)
{
    mController = iController;
    mOwner = iOwner;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket(AAX_CParamID iParameterID, AAX_CFieldIndex iPortID,
                                                 const AAX_IPacketHandler* iHandler)
{
    const ScopedLock guard(mLock.get());

    AAX_CPacket* packet = nullptr;
    // A negative port stores the handler with no packet, and SetDirty and Dispatch skip such
    // links.
    if (iPortID >= 0)
    {
        // Packets are shared per port. Registering "Gain" and "Mix" on port 3 makes a single
        // packet 3 that either parameter can mark dirty.
        auto& slot = mPackets[iPortID];
        if (slot == nullptr)
            slot = std::make_unique<AAX_CPacket>(iPortID);
        packet = slot.get();
    }

    // The handler is cloned, so the caller's handler, such as the one on the stack below, may go
    // away after this call.
    std::unique_ptr<AAX_IPacketHandler> clone(iHandler != nullptr ? iHandler->Clone() : nullptr);
    mLinks.emplace(std::string(iParameterID != nullptr ? iParameterID : ""), Link{packet, std::move(clone)});
    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket(AAX_CParamID iParameterID, AAX_CFieldIndex iPortID)
{
    const AAX_CPacketHandler<AAX_CPacketDispatcher> handler(
        this, &AAX_CPacketDispatcher::GenerateSingleValuePacket);
    return RegisterPacket(iParameterID, iPortID, &handler);
}

AAX_Result AAX_CPacketDispatcher::SetDirty(AAX_CParamID iParameterID)
{
    // A link registered with a null identifier is stored under "" and cannot be marked dirty
    // through a null identifier.
    if (iParameterID == nullptr)
        return AAX_SUCCESS;

    const ScopedLock guard(mLock.get());
    const auto range = mLinks.equal_range(std::string_view(iParameterID));
    for (auto link = range.first; link != range.second; ++link)
        if (link->second.packet != nullptr)
            link->second.packet->SetDirty(true);
    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::Dispatch()
{
    const ScopedLock guard(mLock.get());

    AAX_Result result = AAX_SUCCESS;
    // With packet 3 shared by "Gain" and "Mix", SetDirty("Gain") followed by Dispatch generates
    // packet 3 once. That happens under whichever link comes first in mLinks order, and the flag
    // is then cleared, so the other link skips it.
    for (auto& [identifier, link] : mLinks)
    {
        AAX_CPacket* const packet = link.packet;
        if (packet == nullptr || !packet->IsDirty())
            continue;

        const AAX_Result generated =
            link.handler != nullptr ? link.handler->Call(identifier.c_str(), *packet) : AAX_ERROR_NULL_OBJECT;
        // Only the last PostPacket result is returned. A failed generation is not reported, and
        // its packet is still marked clean, so it waits for the next SetDirty.
        if (generated == AAX_SUCCESS && mController != nullptr)
            result = mController->PostPacket(packet->GetID(), packet->GetData(), packet->GetSize());
        packet->SetDirty(false);
    }
    return result;
}

AAX_Result AAX_CPacketDispatcher::GenerateSingleValuePacket(AAX_CParamID iParameterID, AAX_CPacket& ioPacket)
{
    if (mOwner == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    AAX_IParameter* parameter = nullptr;
    if (mOwner->GetParameter(iParameterID, &parameter) != AAX_SUCCESS || parameter == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    double doubleValue = 0.0;

    // The first getter that succeeds picks the payload type. A parameter that reads as bool is
    // sent as int32 0 or 1 even if it would also give a float.
    if (parameter->GetValueAsBool(&boolValue))
        ioPacket.SetValue<int32_t>(boolValue ? 1 : 0);
    else if (parameter->GetValueAsFloat(&floatValue))
        ioPacket.SetValue(floatValue);
    else if (parameter->GetValueAsInt32(&intValue))
        ioPacket.SetValue(intValue);
    else if (parameter->GetValueAsDouble(&doubleValue))
        ioPacket.SetValue(doubleValue);
    else
        return AAX_ERROR_NULL_OBJECT;
    return AAX_SUCCESS;
}
