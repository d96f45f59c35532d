#pragma once

#include "AAX.h"

#include <cstdint>
#include <cstring>
#include <vector>

// One data packet for a field of the processing context: the bytes posted to the host's
// real-time side when a linked parameter has changed. The payload starts with room for eight
// bytes, so four- and eight-byte values never allocate once the packet exists.
class AAX_CPacket final
{
public:
    explicit AAX_CPacket(AAX_CFieldIndex iFieldIndex)
        : mFieldIndex(iFieldIndex), mPayload(kInitialCapacity, 0)
    {
    }

    AAX_CFieldIndex GetID() const noexcept { return mFieldIndex; }
    bool IsDirty() const noexcept { return mDirty; }
    void SetDirty(bool iDirty) noexcept { mDirty = iDirty; }
    // Bytes to post.
    uint32_t GetSize() const noexcept { return mSize; }
    const void* GetData() const noexcept { return mPayload.data(); }

    // Makes the payload exactly iSize bytes (new bytes are zero) and the posted size iSize;
    // answers the first byte.
    void* Resize(uint32_t iSize)
    {
        mPayload.resize(iSize == 0 ? 1 : iSize, 0);
        mSize = iSize;
        return mPayload.data();
    }

    // Stores one value as the whole payload.
    template <typename T>
    void SetValue(const T& iValue)
    {
        std::memcpy(Resize(static_cast<uint32_t>(sizeof(T))), &iValue, sizeof(T));
    }

private:
    static constexpr size_t kInitialCapacity = 8;

    AAX_CFieldIndex mFieldIndex;
    bool mDirty = true;
    uint32_t mSize = 0;
    std::vector<uint8_t> mPayload;
};
