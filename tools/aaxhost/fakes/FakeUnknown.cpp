/*
 * This file keeps a fake's reference count, its list of offered identifiers and a count of live
 * fakes for the whole process. Derived constructors register offers, each query searches them in
 * registration order, and any object that an offer borrows is released when the fake dies.
 */
#include "FakeUnknown.h"

namespace
{
// Atomic, so fakes made and destroyed on different threads still keep the count exact.
std::atomic<int> gLiveFakes{0};
} // namespace

aaxhost::FakeUnknown::FakeUnknown()
{
    gLiveFakes.fetch_add(1);
}

aaxhost::FakeUnknown::~FakeUnknown()
{
    // Only offers made through addOffer hold a reference. Self and null offers have no `other`, so
    // they are skipped.
    for (const Offer& offer : mOffers)
        if (offer.other != nullptr)
            offer.other->Release();
    gLiveFakes.fetch_sub(1);
}

int aaxhost::FakeUnknown::liveObjects() noexcept
{
    return gLiveFakes.load();
}

const aaxhost::FakeUnknown::Offer* aaxhost::FakeUnknown::find(const acfIID& iid) const
{
    for (const Offer& offer : mOffers)
        if (offer.iid == iid)
            return &offer;
    return nullptr;
}

acfResult aaxhost::FakeUnknown::query(const acfIID& iid, void** ppOut)
{
    if (ppOut == nullptr)
        return ACF_E_POINTER;
    *ppOut = nullptr;
    const Offer* offer = find(iid);
    if (offer == nullptr)
        return ACF_E_NOINTERFACE;
    // This answers success with a null pointer and adds no reference.
    if (offer->answersNull)
        return ACF_OK;
    // The reference goes to the object handed out: the borrowed one if the offer has one,
    // otherwise this fake.
    if (offer->other != nullptr)
        offer->other->AddRef();
    else
        addRef();
    *ppOut = offer->answer;
    return ACF_OK;
}

acfUInt32 aaxhost::FakeUnknown::addRef()
{
    return mReferences.fetch_add(1) + 1;
}

acfUInt32 aaxhost::FakeUnknown::release()
{
    // From 1, fetch_sub returns 1, so remaining is 0 and the fake deletes itself. The return reads
    // only the local, never a member after the delete.
    const acfUInt32 remaining = mReferences.fetch_sub(1) - 1;
    if (remaining == 0)
        delete this;
    return remaining;
}

void aaxhost::FakeUnknown::offerSelf(const acfIID& iid, void* self)
{
    mOffers.push_back({iid, self, nullptr, false});
}

void aaxhost::FakeUnknown::addOffer(const acfIID& iid, void* answer, IACFUnknown* other)
{
    // `other` must not be null, because it is AddRef'd without a check.
    other->AddRef();
    mOffers.push_back({iid, answer, other, false});
}

void aaxhost::FakeUnknown::offerNull(const acfIID& iid)
{
    mOffers.push_back({iid, nullptr, nullptr, true});
}
