/*
 * Implements the component factory fake, which keeps an ordered list of class registrations and
 * routes each CreateComponent to the creator of the first matching class ID.
 */
#include "FakeComponentFactory.h"

#include "AAX_UIDs.h"

aaxhost::FakeComponentFactory::FakeComponentFactory()
{
    offerSelf(IID_IACFUnknown, static_cast<IACFComponentFactory*>(this));
    offerSelf(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(this));
}

// Drops the references that registerObject took; registrations made with registerClass hold no
// object and are skipped.
aaxhost::FakeComponentFactory::~FakeComponentFactory()
{
    for (const Registration& registration : mClasses)
        if (registration.heldObject != nullptr)
            registration.heldObject->Release();
}

void aaxhost::FakeComponentFactory::registerClass(const acfCLSID& clsid, Creator creator)
{
    mClasses.push_back({clsid, std::move(creator), nullptr});
}

void aaxhost::FakeComponentFactory::registerObject(const acfCLSID& clsid, IACFUnknown* object)
{
    // This AddRef is balanced by the Release in the destructor, so the object outlives every
    // request the factory routes to it.
    object->AddRef();
    mClasses.push_back(
        {clsid, [object](const acfIID& iid, void** ppOut) { return object->QueryInterface(iid, ppOut); },
         object});
}

acfResult aaxhost::FakeComponentFactory::CreateComponent(const acfCLSID& clsid, IACFUnknown* pUnkOuter,
                                                         const acfIID& iid, void** ppOut)
{
    // Logging comes before the pointer check, so even a call with a null ppOut leaves an entry.
    log.add("CreateComponent", clsid, static_cast<const void*>(pUnkOuter), iid);
    if (ppOut == nullptr)
        return ACF_E_POINTER;
    *ppOut = nullptr;
    // The search is linear and the first match wins, so when a class ID is registered twice the
    // earlier registration answers.
    for (const Registration& registration : mClasses)
        if (registration.clsid == clsid)
            return registration.creator(iid, ppOut);
    return ACF_E_NOINTERFACE;
}
