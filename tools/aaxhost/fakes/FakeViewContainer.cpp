/*
 * This is the view-container fake. The constructor registers the identifiers that QueryInterface
 * answers, and each operation records its name and arguments in `log` before it answers. GetType
 * and GetPtr return the public `type` and `nativeView` fields. The other operations return
 * `answer`, and SetViewSize also passes the requested size to `onSetViewSize` when it succeeds.
 */
#include "FakeViewContainer.h"

#include "AAX_UIDs.h"

aaxhost::FakeViewContainer::FakeViewContainer(const Versions& versions)
{
    // The base identifier is offered whatever the versions are, even for an empty set. It yields
    // the same pointer that unknown() returns.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFViewContainer*>(this));
    // With {1} alone, a module asking for the V2 identifier gets ACF_E_NOINTERFACE.
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXViewContainerV1, static_cast<AAX_IACFViewContainer*>(this));
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXViewContainerV2, static_cast<AAX_IACFViewContainer_V2*>(this));
}

// The fake has only self offers, so FakeUnknown's destructor has nothing to release here.
aaxhost::FakeViewContainer::~FakeViewContainer() = default;

int32_t aaxhost::FakeViewContainer::GetType()
{
    log.add("GetType");
    // The answer is `type` as the test set it. `answer` has no effect, because this call has no
    // result code.
    return type;
}

void* aaxhost::FakeViewContainer::GetPtr()
{
    log.add("GetPtr");
    return nativeView;
}

AAX_Result aaxhost::FakeViewContainer::GetModifiers(uint32_t* oModifiers)
{
    log.add("GetModifiers", oModifiers);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::SetViewSize(AAX_Point& iSize)
{
    log.add("SetViewSize", &iSize);
    // The callback runs only on success and only if a test has set it. With `answer` set to a
    // failure, the request still appears in `log`, but no resize is passed on.
    if (answer == AAX_SUCCESS && onSetViewSize)
        onSetViewSize(iSize);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::HandleParameterMouseDown(AAX_CParamID iParameterID,
                                                                uint32_t iModifiers)
{
    // Like the other mouse handlers, this one changes no state of the fake; it only records the
    // parameter and modifiers.
    log.add("HandleParameterMouseDown", iParameterID, iModifiers);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::HandleParameterMouseDrag(AAX_CParamID iParameterID,
                                                                uint32_t iModifiers)
{
    log.add("HandleParameterMouseDrag", iParameterID, iModifiers);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::HandleParameterMouseUp(AAX_CParamID iParameterID, uint32_t iModifiers)
{
    log.add("HandleParameterMouseUp", iParameterID, iModifiers);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::HandleMultipleParametersMouseDown(const AAX_CParamID* iParameterIDs,
                                                                         uint32_t iNumOfParams,
                                                                         uint32_t iModifiers)
{
    // Both the pointer and the count are recorded, so a test can see how many parameters one
    // gesture covered.
    log.add("HandleMultipleParametersMouseDown", iParameterIDs, iNumOfParams, iModifiers);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::HandleMultipleParametersMouseDrag(const AAX_CParamID* iParameterIDs,
                                                                         uint32_t iNumOfParams,
                                                                         uint32_t iModifiers)
{
    log.add("HandleMultipleParametersMouseDrag", iParameterIDs, iNumOfParams, iModifiers);
    return answer;
}

AAX_Result aaxhost::FakeViewContainer::HandleMultipleParametersMouseUp(const AAX_CParamID* iParameterIDs,
                                                                       uint32_t iNumOfParams,
                                                                       uint32_t iModifiers)
{
    log.add("HandleMultipleParametersMouseUp", iParameterIDs, iNumOfParams, iModifiers);
    return answer;
}
