/*
 * Routes every broken expectation to one replaceable handler, which by default prints it to stderr
 * and aborts.
 */
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace tsbfuzz
{
namespace
{
void printAndAbort(const char* expectation)
{
    std::fprintf(stderr, "fuzz target: expectation broken: %s\n", expectation);
    std::abort();
}

FailureHandler failureHandler = printAndAbort;
} // namespace

void setFailureHandler(FailureHandler handler)
{
    // Null restores the default, so fail never calls a null handler.
    failureHandler = handler != nullptr ? handler : printAndAbort;
}

void fail(const char* expectation)
{
    failureHandler(expectation);
}
} // namespace tsbfuzz
