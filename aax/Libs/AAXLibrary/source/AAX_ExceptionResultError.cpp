/*
 * Turns a result code into an exception whose message is the code's name followed by its number in
 * parentheses.
 */
#include "AAX_ExceptionResultError.h"

#include "AAX_StringUtilities.h"

AAX::Exception::ResultError::ResultError(AAX_Result result)
    : Any(AAX::AsStringResult(result) + " (" + AAX::AsStringInt32(result) + ")"), mResult(result)
{
}

AAX::Exception::ResultError::~ResultError() = default;
