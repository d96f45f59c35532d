#pragma once

#include "AAX.h"

#include <string>

namespace AAX
{
// The name of a result code: "AAX_SUCCESS", the name of a named failure, "plug-in defined
// error" for the plug-in range, "<unknown error code>" for anything else.
std::string AsStringResult(AAX_Result result);

// The code as signed decimal text.
std::string AsStringInt32(int32_t value);
} // namespace AAX
