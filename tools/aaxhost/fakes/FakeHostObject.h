#pragma once

#include "FakeUnknown.h"

namespace aaxhost
{
// A bare host object (what the host hands to start-up and registration): it answers
// IID_IACFUnknown and whatever else the test offers through it.
class FakeHostObject final : public IACFUnknown, public FakeUnknown
{
public:
    FakeHostObject();

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<IACFUnknown*>(this); }

    template <class Interface>
    void offer(const acfIID& iid, Interface* other)
    {
        offerOther(iid, other);
    }
    // The query succeeds but yields no pointer.
    void offerNothing(const acfIID& iid) { offerNull(iid); }

private:
    ~FakeHostObject() override;
};
} // namespace aaxhost
