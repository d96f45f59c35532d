/*
 * Turns AAX result codes and 32-bit integers into readable strings. Named failure codes form a
 * dense run from -20001 downward, so a code maps to a name by its distance from -20001. Codes
 * inside the plug-in range get one generic label, and anything else gets a fixed fallback.
 */
#include "AAX_StringUtilities.h"

#include <array>
#include <cinttypes>
#include <cstdio>

namespace
{
// Names of -20001, -20002, ... in order: entry n - 1 names code -20000 - n.
constexpr std::array<const char*, 46> kFailureNames = {
    "AAX_ERROR_INVALID_PARAMETER_ID",
    "AAX_ERROR_INVALID_STRING_CONVERSION",
    "AAX_ERROR_INVALID_METER_INDEX",
    "AAX_ERROR_NULL_OBJECT",
    "AAX_ERROR_OLDER_VERSION",
    "AAX_ERROR_INVALID_CHUNK_INDEX",
    "AAX_ERROR_INVALID_CHUNK_ID",
    "AAX_ERROR_INCORRECT_CHUNK_SIZE",
    "AAX_ERROR_UNIMPLEMENTED",
    "AAX_ERROR_INVALID_PARAMETER_INDEX",
    "AAX_ERROR_NOT_INITIALIZED",
    "AAX_ERROR_ACF_ERROR",
    "AAX_ERROR_INVALID_METER_TYPE",
    "AAX_ERROR_CONTEXT_ALREADY_HAS_METERS",
    "AAX_ERROR_NULL_COMPONENT",
    "AAX_ERROR_PORT_ID_OUT_OF_RANGE",
    "AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS",
    "AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS",
    "AAX_ERROR_FIFO_FULL",
    "AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD",
    "AAX_ERROR_POST_PACKET_FAILED",
    "AAX_RESULT_PACKET_STREAM_NOT_EMPTY",
    "AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE",
    "AAX_ERROR_MIXER_THREAD_FALLING_BEHIND",
    "AAX_ERROR_INVALID_FIELD_INDEX",
    "AAX_ERROR_MALFORMED_CHUNK",
    "AAX_ERROR_TOD_BEHIND",
    "AAX_RESULT_NEW_PACKET_POSTED",
    "AAX_ERROR_PLUGIN_NOT_AUTHORIZED",
    "AAX_ERROR_PLUGIN_NULL_PARAMETER",
    "AAX_ERROR_NOTIFICATION_FAILED",
    "AAX_ERROR_INVALID_VIEW_SIZE",
    "AAX_ERROR_SIGNED_INT_OVERFLOW",
    "AAX_ERROR_NO_COMPONENTS",
    "AAX_ERROR_DUPLICATE_EFFECT_ID",
    "AAX_ERROR_DUPLICATE_TYPE_ID",
    "AAX_ERROR_EMPTY_EFFECT_NAME",
    "AAX_ERROR_UNKNOWN_PLUGIN",
    "AAX_ERROR_PROPERTY_UNDEFINED",
    "AAX_ERROR_INVALID_PATH",
    "AAX_ERROR_UNKNOWN_ID",
    "AAX_ERROR_UNKNOWN_EXCEPTION",
    "AAX_ERROR_INVALID_ARGUMENT",
    "AAX_ERROR_NULL_ARGUMENT",
    "AAX_ERROR_INVALID_INTERNAL_DATA",
    "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW",
};

// Ties the table's length to the last named code: with 46 entries the last code must be -20046, so
// adding a code without a name, or a name without a code, stops the build.
static_assert(AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW == -20000 - static_cast<int32_t>(kFailureNames.size()),
              "one name for every named failure");
} // namespace

std::string AAX::AsStringResult(AAX_Result result)
{
    if (result == AAX_SUCCESS)
        return "AAX_SUCCESS";

    // Computed in 64 bits so that no code, however far out, overflows the offset.
    const int64_t position = -20001 - static_cast<int64_t>(result);
    // Example: -20001 gives position 0, the first name, and -20046 gives 45, the last. Positive
    // codes give negative positions, which fall through to the checks below.
    if (position >= 0 && position < static_cast<int64_t>(kFailureNames.size()))
        return kFailureNames[static_cast<size_t>(position)];

    // In unsigned arithmetic a code below AAX_ERROR_PLUGIN_BEGIN wraps to a very large offset, so
    // the single comparison below checks both ends of the range, with END included.
    const auto offsetInPluginRange =
        static_cast<uint32_t>(result) - static_cast<uint32_t>(static_cast<int32_t>(AAX_ERROR_PLUGIN_BEGIN));
    if (offsetInPluginRange <= static_cast<uint32_t>(AAX_ERROR_PLUGIN_END - AAX_ERROR_PLUGIN_BEGIN))
        return "plug-in defined error";

    return "<unknown error code>";
}

std::string AAX::AsStringInt32(int32_t value)
{
    // Sixteen bytes hold the longest value, -2147483648, which needs 11 characters plus the
    // terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%" PRId32, value);
    return buffer;
}
