/*
 * Checks AAX::AsStringResult against the result codes and AAX::AsStringInt32 against decimal text.
 * kNamedCodes pairs each code with its own identifier, spelled by the NAMED macro, so a renamed or
 * renumbered code shows up as a mismatch. The same table checks the enum values, which must run
 * from -20001 downward without gaps in table order. Codes outside the named run must fall into the
 * plug-in range or the unknown case.
 */
#include "AAX_StringUtilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace
{
// Each named code next to its own spelling, so the name table cannot drift from the codes.
#define NAMED(code)                                                                                          \
    {                                                                                                        \
        code, #code                                                                                          \
    }

// #code stringizes the macro argument, so each name is exactly the identifier written in the
// entry.
const std::vector<std::pair<AAX_Result, const char*>> kNamedCodes = {
    NAMED(AAX_SUCCESS),
    NAMED(AAX_ERROR_INVALID_PARAMETER_ID),
    NAMED(AAX_ERROR_INVALID_STRING_CONVERSION),
    NAMED(AAX_ERROR_INVALID_METER_INDEX),
    NAMED(AAX_ERROR_NULL_OBJECT),
    NAMED(AAX_ERROR_OLDER_VERSION),
    NAMED(AAX_ERROR_INVALID_CHUNK_INDEX),
    NAMED(AAX_ERROR_INVALID_CHUNK_ID),
    NAMED(AAX_ERROR_INCORRECT_CHUNK_SIZE),
    NAMED(AAX_ERROR_UNIMPLEMENTED),
    NAMED(AAX_ERROR_INVALID_PARAMETER_INDEX),
    NAMED(AAX_ERROR_NOT_INITIALIZED),
    NAMED(AAX_ERROR_ACF_ERROR),
    NAMED(AAX_ERROR_INVALID_METER_TYPE),
    NAMED(AAX_ERROR_CONTEXT_ALREADY_HAS_METERS),
    NAMED(AAX_ERROR_NULL_COMPONENT),
    NAMED(AAX_ERROR_PORT_ID_OUT_OF_RANGE),
    NAMED(AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS),
    NAMED(AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS),
    NAMED(AAX_ERROR_FIFO_FULL),
    NAMED(AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD),
    NAMED(AAX_ERROR_POST_PACKET_FAILED),
    NAMED(AAX_RESULT_PACKET_STREAM_NOT_EMPTY),
    NAMED(AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE),
    NAMED(AAX_ERROR_MIXER_THREAD_FALLING_BEHIND),
    NAMED(AAX_ERROR_INVALID_FIELD_INDEX),
    NAMED(AAX_ERROR_MALFORMED_CHUNK),
    NAMED(AAX_ERROR_TOD_BEHIND),
    NAMED(AAX_RESULT_NEW_PACKET_POSTED),
    NAMED(AAX_ERROR_PLUGIN_NOT_AUTHORIZED),
    NAMED(AAX_ERROR_PLUGIN_NULL_PARAMETER),
    NAMED(AAX_ERROR_NOTIFICATION_FAILED),
    NAMED(AAX_ERROR_INVALID_VIEW_SIZE),
    NAMED(AAX_ERROR_SIGNED_INT_OVERFLOW),
    NAMED(AAX_ERROR_NO_COMPONENTS),
    NAMED(AAX_ERROR_DUPLICATE_EFFECT_ID),
    NAMED(AAX_ERROR_DUPLICATE_TYPE_ID),
    NAMED(AAX_ERROR_EMPTY_EFFECT_NAME),
    NAMED(AAX_ERROR_UNKNOWN_PLUGIN),
    NAMED(AAX_ERROR_PROPERTY_UNDEFINED),
    NAMED(AAX_ERROR_INVALID_PATH),
    NAMED(AAX_ERROR_UNKNOWN_ID),
    NAMED(AAX_ERROR_UNKNOWN_EXCEPTION),
    NAMED(AAX_ERROR_INVALID_ARGUMENT),
    NAMED(AAX_ERROR_NULL_ARGUMENT),
    NAMED(AAX_ERROR_INVALID_INTERNAL_DATA),
    NAMED(AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW),
};
#undef NAMED
} // namespace

TEST(AAX_StringUtilities, EveryNamedCodeHasItsOwnName)
{
    for (const auto& [code, name] : kNamedCodes)
        EXPECT_EQ(AAX::AsStringResult(code), name) << code;
}

TEST(AAX_StringUtilities, NamedFailuresRunWithoutGapsFromMinus20001)
{
    // The enum values themselves: the name of -20000 - n is the n-th entry.
    for (size_t n = 1; n < kNamedCodes.size(); ++n)
        EXPECT_EQ(kNamedCodes[n].first, -20000 - static_cast<AAX_Result>(n)) << kNamedCodes[n].second;
}

TEST(AAX_StringUtilities, PluginRangeAndUnknownCodes)
{
    // The plug-in range runs from -21000 to -20600 inclusive, and one step beyond either end,
    // -21001 or -20599, is unknown. -20047 is one past the last named code (n = 46), and -20000 is
    // neither success nor a named failure. Positive codes, -1 and the int32 extremes are unknown
    // too, and 20700 shows that the sign matters.
    const std::vector<std::pair<AAX_Result, const char*>> cases = {
        {-21000, "plug-in defined error"},   {-20800, "plug-in defined error"},
        {-20600, "plug-in defined error"},   {-21001, "<unknown error code>"},
        {-20599, "<unknown error code>"},    {-20047, "<unknown error code>"},
        {-20051, "<unknown error code>"},    {-20000, "<unknown error code>"},
        {1, "<unknown error code>"},         {-1, "<unknown error code>"},
        {INT32_MAX, "<unknown error code>"}, {INT32_MIN, "<unknown error code>"},
        {20700, "<unknown error code>"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(AAX::AsStringResult(code), name) << code;
}

TEST(AAX_StringUtilities, DecimalText)
{
    EXPECT_EQ(AAX::AsStringInt32(0), "0");
    EXPECT_EQ(AAX::AsStringInt32(-20004), "-20004");
    // INT32_MIN has no positive counterpart in int32, yet its text must still come out whole.
    EXPECT_EQ(AAX::AsStringInt32(INT32_MIN), "-2147483648");
    EXPECT_EQ(AAX::AsStringInt32(INT32_MAX), "2147483647");
}
