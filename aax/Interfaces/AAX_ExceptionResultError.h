#pragma once

#include "AAX.h"
#include "AAX_ExceptionAny.h"

namespace AAX
{
namespace Exception
{
// A failed result code as an exception; its message is the code's name and decimal value,
// e.g. "AAX_ERROR_NULL_OBJECT (-20004)".
class ResultError : public Any
{
public:
    explicit ResultError(AAX_Result result);
    ResultError(const ResultError&) = default;
    ResultError(ResultError&&) = default;
    ResultError& operator=(const ResultError&) = default;
    ResultError& operator=(ResultError&&) = default;
    ~ResultError() override;

    AAX_Result Result() const noexcept { return mResult; }

private:
    AAX_Result mResult;
};
} // namespace Exception
} // namespace AAX
