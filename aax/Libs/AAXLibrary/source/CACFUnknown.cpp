/*
 * Implements the reference counting and interface lookup shared by objects built on CACFUnknown.
 * This is done through an inner PrivateUnknown whose calls go to its owner, while a process-wide
 * counter tracks how many such objects exist.
 */
#include "CACFUnknown.h"

namespace
{
std::atomic<acfUInt32> gActiveObjectCount{0};
} // namespace

CACFUnknown::CACFUnknown() : mOuterUnknown(&mPrivateUnknown), mPrivateUnknown(*this)
{
    gActiveObjectCount.fetch_add(1);
}

CACFUnknown::~CACFUnknown()
{
    gActiveObjectCount.fetch_sub(1);
}

acfResult CACFUnknown::InitializeInstance()
{
    return ACF_OK;
}

void CACFUnknown::FinalRelease() {}

void CACFUnknown::DeleteThis()
{
    delete this;
}

acfResult CACFUnknown::InternalQueryInterface(const acfIID& iid, void** ppOut)
{
    if (ppOut == nullptr)
        return ACF_E_POINTER;
    *ppOut = nullptr;
    // Only IID_IACFUnknown is answered here, with an extra reference; other IDs leave the output
    // null.
    if (iid == IID_IACFUnknown)
    {
        *ppOut = static_cast<IACFUnknown*>(&mPrivateUnknown);
        mPrivateUnknown.AddRef();
        return ACF_OK;
    }
    return ACF_E_NOINTERFACE;
}

acfUInt32 CACFUnknown::InternalAddRef()
{
    return mReferenceCount.fetch_add(1) + 1;
}

acfUInt32 CACFUnknown::InternalRelease()
{
    // Uses the value from before the decrement, so the object is deleted exactly once, when it was
    // 1. The return value comes from the local after the object is gone, so a Release at 1 returns
    // 0.
    const acfUInt32 previous = mReferenceCount.fetch_sub(1);
    if (previous == 1)
    {
        FinalRelease();
        DeleteThis();
    }
    return previous - 1;
}

acfUInt32 CACFUnknown::GetActiveObjectCount() noexcept
{
    return gActiveObjectCount.load();
}

CACFUnknown::PrivateUnknown::~PrivateUnknown() = default;

acfResult CACFUnknown::PrivateUnknown::QueryInterface(const acfIID& iid, void** ppOut)
{
    return mOwner.InternalQueryInterface(iid, ppOut);
}

acfUInt32 CACFUnknown::PrivateUnknown::AddRef()
{
    return mOwner.InternalAddRef();
}

acfUInt32 CACFUnknown::PrivateUnknown::Release()
{
    return mOwner.InternalRelease();
}
