#pragma once

#include "acfbasetypes.h"

#include <sstream>
#include <string>
#include <vector>

namespace aaxhost
{
// The calls a host-side object received, each as "Operation(arg,arg,...)". Texts print as
// their contents, other pointers as addresses, so a test can build the entry it expects from
// the very arguments it passed.
class CallLog
{
public:
    template <class... Args>
    static std::string format(const char* operation, const Args&... args)
    {
        std::ostringstream out;
        out << operation << '(';
        bool first = true;
        const auto putOne = [&out, &first](const auto& argument)
        {
            if (!first)
                out << ',';
            first = false;
            put(out, argument);
        };
        (putOne(args), ...);
        static_cast<void>(putOne);
        out << ')';
        return out.str();
    }

    template <class... Args>
    void add(const char* operation, const Args&... args)
    {
        mEntries.push_back(format(operation, args...));
    }

    const std::vector<std::string>& entries() const noexcept { return mEntries; }
    bool empty() const noexcept { return mEntries.empty(); }
    // The most recent entry, "" when there is none.
    std::string last() const { return mEntries.empty() ? std::string() : mEntries.back(); }
    void clear() noexcept { mEntries.clear(); }

private:
    static void put(std::ostringstream& out, const char* text) { out << (text != nullptr ? text : "(null)"); }
    static void put(std::ostringstream& out, char* text) { put(out, static_cast<const char*>(text)); }
    static void put(std::ostringstream& out, const void* pointer) { out << pointer; }
    static void put(std::ostringstream& out, const acfUID& uid);
    template <class T>
    static void put(std::ostringstream& out, T* pointer)
    {
        out << static_cast<const void*>(pointer);
    }
    template <class T>
    static void put(std::ostringstream& out, const T& value)
    {
        out << value;
    }

    std::vector<std::string> mEntries;
};
} // namespace aaxhost
