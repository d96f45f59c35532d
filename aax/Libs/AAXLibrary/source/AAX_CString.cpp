#include "AAX_CString.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace
{
// The exact decimal expansion of any double ends within this many digits after the point, so
// every further digit is a zero. The stream formats into a stack buffer sized by the precision;
// formatting only up to this bound and appending the zeros by hand gives the same text without
// letting a large precision exhaust the stack.
constexpr int32_t kMaxNonZeroFractionDigits = 1074;

const char* orEmpty(const char* iString)
{
    return iString != nullptr ? iString : "";
}
} // namespace

AAX_CString::AAX_CString(const char* iString) : mString(orEmpty(iString)) {}

AAX_CString::AAX_CString(const AAX_CString& iOther) : AAX_IString(), mString(iOther.mString) {}

AAX_CString::AAX_CString(const AAX_IString& iOther) : AAX_IString(), mString(orEmpty(iOther.Get())) {}

uint32_t AAX_CString::Length() const
{
    return static_cast<uint32_t>(mString.size());
}

uint32_t AAX_CString::MaxLength() const
{
    return kMaxStringLength;
}

const char* AAX_CString::Get() const
{
    return mString.c_str();
}

void AAX_CString::Set(const char* iString)
{
    mString.assign(orEmpty(iString));
}

AAX_IString& AAX_CString::operator=(const AAX_IString& iOther)
{
    // The other string may be this one: assign() copes with a source inside its own buffer.
    Set(iOther.Get());
    return *this;
}

AAX_IString& AAX_CString::operator=(const char* iString)
{
    Set(iString);
    return *this;
}

AAX_CString& AAX_CString::operator=(const AAX_CString& iOther)
{
    if (this != &iOther)
        mString = iOther.mString;
    return *this;
}

void AAX_CString::Clear()
{
    mString.clear();
}

AAX_CString& AAX_CString::Erase(uint32_t iPosition, uint32_t iCount)
{
    if (iPosition > mString.size())
        throw std::out_of_range("AAX_CString::Erase: position past the end");
    mString.erase(iPosition, iCount);
    return *this;
}

AAX_CString& AAX_CString::AppendNumber(double iNumber, int32_t iPrecision)
{
    const int32_t formattedDigits = std::min(iPrecision, kMaxNonZeroFractionDigits);
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.setf(std::ios_base::fixed, std::ios_base::floatfield);
    stream.precision(formattedDigits);
    stream << iNumber;
    mString += stream.str();
    if (iPrecision > formattedDigits && std::isfinite(iNumber))
        mString.append(static_cast<size_t>(iPrecision - formattedDigits), '0');
    return *this;
}

bool AAX_CString::ToDouble(double* oValue) const
{
    if (oValue == nullptr)
        return false;
    std::istringstream stream(mString);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    if (!(stream >> value))
    {
        *oValue = 0.0;
        return false;
    }
    *oValue = value;
    return true;
}

bool AAX_CString::operator!=(const char* iString) const
{
    return std::strcmp(mString.c_str(), orEmpty(iString)) != 0;
}

const char& AAX_CString::operator[](uint32_t iIndex) const
{
    return mString[iIndex];
}
