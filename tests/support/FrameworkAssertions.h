#pragma once

// The framework's reports of its failed assertions. A Debug build checks them and reports each
// failure on the error stream ("JUCE Assertion failure in FILE:LINE"), then goes on as a Release
// build would; under a debugger it stops there. Most point at a fault that shows in no other way
// (a look-and-feel destroyed while a window still uses it), so a test of such a fault watches for
// them. A build without assertions makes no report: there the watch always comes back empty.
//
// While a watch lives, the error stream goes through it (message thread only): everything written
// still reaches the stream, when the watch ends, and the reports among it are kept.

#include <iostream>
#include <sstream>
#include <string>

namespace tsbtest
{
class FrameworkAssertions final
{
public:
    FrameworkAssertions() : previous(std::cerr.rdbuf(&written)) {}

    ~FrameworkAssertions()
    {
        std::cerr.rdbuf(previous);
        std::cerr << written.str() << std::flush;
    }

    FrameworkAssertions(const FrameworkAssertions&) = delete;
    FrameworkAssertions& operator=(const FrameworkAssertions&) = delete;

    // The reports so far, a line each; empty when there was none.
    std::string reports() const
    {
        std::istringstream lines(written.str());
        std::string line;
        std::string found;
        while (std::getline(lines, line))
            if (line.find("JUCE Assertion failure") != std::string::npos)
                found += line + "\n";
        return found;
    }

private:
    std::stringbuf written;
    std::streambuf* previous;
};
} // namespace tsbtest
