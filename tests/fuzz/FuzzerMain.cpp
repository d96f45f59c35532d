// The libFuzzer entry of one fuzz program; TSB_FUZZ_TARGET names the target it runs.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return TSB_FUZZ_TARGET(data, size);
}
