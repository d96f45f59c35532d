#pragma once

#include "CallLog.h"
#include "FakeUnknown.h"
#include "IACFComponentFactory.h"

#include <functional>
#include <vector>

namespace aaxhost
{
// The host's component factory. Each class the test registers is made by its creator; any
// other class is refused with ACF_E_NOINTERFACE. Every request is logged as
// CreateComponent(class,outer,interface).
class FakeComponentFactory final : public IACFComponentFactory, public FakeUnknown
{
public:
    using Creator = std::function<acfResult(const acfIID& iid, void** ppOut)>;

    FakeComponentFactory();

    void registerClass(const acfCLSID& clsid, Creator creator);
    // Every request for the class is answered by querying `object` (the factory holds a
    // reference to it).
    void registerObject(const acfCLSID& clsid, IACFUnknown* object);

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<IACFComponentFactory*>(this); }

    acfResult CreateComponent(const acfCLSID& clsid, IACFUnknown* pUnkOuter, const acfIID& iid,
                              void** ppOut) override;

    CallLog log;

private:
    ~FakeComponentFactory() override;

    struct Registration
    {
        acfCLSID clsid;
        Creator creator;
        IACFUnknown* heldObject;
    };
    std::vector<Registration> mClasses;
};
} // namespace aaxhost
