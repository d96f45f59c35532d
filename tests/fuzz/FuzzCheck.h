#pragma once

// What must hold for every input. A broken expectation is a finding: the fuzzer treats it as a
// crash and keeps the input; the replay test reports it as a failure of that input.
namespace tsbfuzz
{
using FailureHandler = void (*)(const char* expectation);

// By default a broken expectation is printed and the process aborts.
void setFailureHandler(FailureHandler handler);
void fail(const char* expectation);

inline void check(bool holds, const char* expectation)
{
    if (!holds)
        fail(expectation);
}
} // namespace tsbfuzz
