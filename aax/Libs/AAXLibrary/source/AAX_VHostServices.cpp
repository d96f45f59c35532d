/*
 * Gives a plug-in the host's assert, trace and stack-trace services. The constructor creates one
 * component per interface version through the host's component factory and leaves a version empty
 * when its creation fails. Each call uses the one version that has it: tracing the first, stack
 * traces the second, assert handling the third.
 */
#include "AAX_VHostServices.h"

#include "AAX_UIDs.h"
#include "IACFComponentFactory.h"

namespace
{
template <class T>
void createThrough(CACFInterfacePtr<IACFComponentFactory>& factory, const acfCLSID& clsid, const acfIID& iid,
                   CACFInterfacePtr<T>& into)
{
    void* raw = nullptr;
    // Any non-negative result counts as success, but only a non-null pointer is attached.
    if (factory->CreateComponent(clsid, nullptr, iid, &raw) >= 0 && raw != nullptr)
        into.attach(static_cast<T*>(raw));
}
} // namespace

AAX_VHostServices::AAX_VHostServices(IACFUnknown* hostObject)
{
    CACFInterfacePtr<IACFComponentFactory> factory;
    if (hostObject == nullptr || factory.query(hostObject, IID_IACFComponentFactory) < 0)
        return;

    createThrough(factory, AAXCompatibility_HostServices, IID_IAAXHostServicesV1, mV1);
    createThrough(factory, AAXCompatibility_HostServices, IID_IAAXHostServicesV2, mV2);
    createThrough(factory, AAXCompatibility_HostServices, IID_IAAXHostServicesV3, mV3);
}

AAX_VHostServices::~AAX_VHostServices() = default;

AAX_Result AAX_VHostServices::HandleAssertFailure(const char* iFile, int32_t iLine, const char* iCondition,
                                                  int32_t iFlags) const
{
    // A missing third version gives AAX_ERROR_NULL_OBJECT here, whereas a missing second version
    // in StackTrace gives AAX_ERROR_UNIMPLEMENTED.
    if (!mV3)
        return AAX_ERROR_NULL_OBJECT;
    return mV3->HandleAssertFailure(iFile, iLine, iCondition, iFlags);
}

AAX_Result AAX_VHostServices::Trace(int32_t iPriority, const char* iMessage) const
{
    if (!mV1)
        return AAX_ERROR_NULL_OBJECT;
    return mV1->Trace(iPriority, iMessage);
}

AAX_Result AAX_VHostServices::StackTrace(int32_t iTracePriority, int32_t iStackTracePriority,
                                         const char* iMessage) const
{
    if (!mV2)
        return AAX_ERROR_UNIMPLEMENTED;
    return mV2->StackTrace(iTracePriority, iStackTracePriority, iMessage);
}
