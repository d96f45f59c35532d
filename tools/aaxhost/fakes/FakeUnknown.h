#pragma once

#include "IACFUnknown.h"

#include <atomic>
#include <set>
#include <vector>

namespace aaxhost
{
// Interface versions (1, 2, ...) a fake offers.
using Versions = std::set<int>;

// Reference counting and query answering for the host-side fakes. A fake is born with one
// reference (its creator's) and deletes itself on its last release. It answers exactly the
// identifiers it was told to offer: interfaces of its own, interfaces of another object (a
// reference to which it holds), or a deliberate success with a null pointer.
class FakeUnknown
{
public:
    FakeUnknown(const FakeUnknown&) = delete;
    FakeUnknown& operator=(const FakeUnknown&) = delete;

    acfUInt32 refCount() const noexcept { return mReferences.load(); }

    // Fakes constructed and not yet destroyed, process-wide.
    static int liveObjects() noexcept;

protected:
    FakeUnknown();
    virtual ~FakeUnknown();

    acfResult query(const acfIID& iid, void** ppOut);
    acfUInt32 addRef();
    acfUInt32 release();

    // `self` is this object seen as the interface the identifier names.
    void offerSelf(const acfIID& iid, void* self);
    // `other` is another object seen as the interface the identifier names; this fake holds a
    // reference to it until it is destroyed.
    template <class Interface>
    void offerOther(const acfIID& iid, Interface* other)
    {
        addOffer(iid, static_cast<void*>(other), static_cast<IACFUnknown*>(other));
    }
    void offerNull(const acfIID& iid);

private:
    struct Offer
    {
        acfIID iid;
        void* answer;
        IACFUnknown* other;
        bool answersNull;
    };

    void addOffer(const acfIID& iid, void* answer, IACFUnknown* other);
    const Offer* find(const acfIID& iid) const;

    std::atomic<acfUInt32> mReferences{1};
    std::vector<Offer> mOffers;
};
} // namespace aaxhost

// The three IACFUnknown operations of a fake, once for all its interface chains.
#define AAXHOST_FAKE_UNKNOWN()                                                                               \
    acfResult QueryInterface(const acfIID& iid, void** ppOut) override                                       \
    {                                                                                                        \
        return query(iid, ppOut);                                                                            \
    }                                                                                                        \
    acfUInt32 AddRef() override                                                                              \
    {                                                                                                        \
        return addRef();                                                                                     \
    }                                                                                                        \
    acfUInt32 Release() override                                                                             \
    {                                                                                                        \
        return release();                                                                                    \
    }
