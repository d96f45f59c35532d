/*
 * Builds an exception message from a description, optionally followed by the function and line
 * where it arose.
 */
#include "AAX_ExceptionAny.h"

#include <utility>

namespace
{
// For example, ("bad", "Run", "12") gives "bad func:Run line:12", and empty parts are left out.
std::string composeWhat(const std::string& description, const std::string& function, const std::string& line)
{
    std::string what = description;
    if (!function.empty())
        what += " func:" + function;
    if (!line.empty())
        what += " line:" + line;
    return what;
}
} // namespace

AAX::Exception::Any::Any(std::string description) : Any(std::move(description), std::string(), std::string())
{
}

// mWhat reads the other members, so it must be declared after them to see their moved-in values.
AAX::Exception::Any::Any(std::string description, std::string function, std::string line)
    : mDesc(std::move(description)), mFunction(std::move(function)), mLine(std::move(line)),
      mWhat(composeWhat(mDesc, mFunction, mLine))
{
}

AAX::Exception::Any::~Any() = default;
