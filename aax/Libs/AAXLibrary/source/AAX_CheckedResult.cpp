/*
 * Holds a result code and throws a ResultError when a code outside the accepted set is checked.
 * Only AAX_SUCCESS is accepted, and assignment checks automatically.
 */
#include "AAX_CheckedResult.h"

#include "AAX_CHostServices.h"
#include "AAX_ExceptionResultError.h"

// Construction does not check; the caller must call Check.
AAX_CheckedResult::AAX_CheckedResult(AAX_Result result)
    : mLastResult(result), mLastError(AAX_SUCCESS), mAcceptedResults{AAX_SUCCESS}
{
}

AAX_CheckedResult& AAX_CheckedResult::operator=(AAX_Result result)
{
    mLastResult = result;
    Check();
    return *this;
}

void AAX_CheckedResult::Check()
{
    if (mAcceptedResults.count(mLastResult) != 0)
        return;

    const AAX::Exception::ResultError error(mLastResult);
    mLastError = mLastResult;
    // The failing code moves to mLastError and mLastResult resets, so another Check on this object
    // does not throw again.
    mLastResult = AAX_SUCCESS;
    AAX_CHostServices::Trace(AAX_eTracePriorityHost_Normal, "AAX_CheckedResult - throwing %s", error.What());
    throw error;
}
