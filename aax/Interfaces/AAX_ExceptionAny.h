#pragma once

#include <string>

namespace AAX
{
namespace Exception
{
// A failure travelling inside the binding. It never crosses the module boundary: the entry
// points turn it back into a result code. The full message is built once, at construction.
class Any
{
public:
    explicit Any(std::string description);
    Any(std::string description, std::string function, std::string line);
    Any(const Any&) = default;
    Any(Any&&) = default;
    Any& operator=(const Any&) = default;
    Any& operator=(Any&&) = default;
    virtual ~Any();

    // Zero-terminated full message: the description, then " func:" and the function and
    // " line:" and the line when they are not empty.
    const char* What() const noexcept { return mWhat.c_str(); }
    const std::string& Desc() const noexcept { return mDesc; }
    const std::string& Function() const noexcept { return mFunction; }
    const std::string& Line() const noexcept { return mLine; }

private:
    std::string mDesc;
    std::string mFunction;
    std::string mLine;
    std::string mWhat;
};
} // namespace Exception
} // namespace AAX
