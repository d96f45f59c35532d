#pragma once

#include "AAX.h"

#include <set>

// Holds the result of one operation and throws AAX::Exception::ResultError when a result that
// is not accepted is checked. Assigning a result checks it at once; constructing from one does
// not. After a failed check the holder is back at AAX_SUCCESS and remembers the failing code.
class AAX_CheckedResult
{
public:
    AAX_CheckedResult(AAX_Result result = AAX_SUCCESS);

    AAX_CheckedResult& operator=(AAX_Result result);

    void Check();

    AAX_Result LastResult() const noexcept { return mLastResult; }
    // 0 until a check has failed, then the code that failed.
    AAX_Result LastError() const noexcept { return mLastError; }

private:
    AAX_Result mLastResult;
    AAX_Result mLastError;
    std::set<AAX_Result> mAcceptedResults;
};
