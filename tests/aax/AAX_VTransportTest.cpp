/*
 * Checks the transport proxy in three ways. It forwards fifteen operations across three host
 * versions: ten from version 1, four from version 2 and one from version 3. It behaves as expected
 * over a host offering only version 1. It takes one reference per version it obtains and releases
 * all of them on destruction, including the case of a proxy made from null.
 */
#include "AAX_VTransport.h"

#include "AaxTestSupport.h"
#include "FakeTransport.h"

#include <gtest/gtest.h>

using aaxhost::FakeTransport;
using aaxhost::Versions;
using aaxtest::ForwardCase;
using aaxtest::hostCall;

TEST(AAX_VTransport, ForwardsEachOperationToItsVersion)
{
    // These out-variables are shared by several cases; each case still runs against a freshly made
    // fake, so earlier cases leave nothing behind.
    double tempo = 0;
    int32_t a = 0, b = 0;
    bool flag = false;
    int64_t t1 = 0, t2 = 0, t3 = 0;
    uint32_t ticks = 0;
    AAX_EFrameRate rate{};
    AAX_EFeetFramesRate feetRate{};
    // The value 123456789012 exceeds 2^32 (about 4.29e9), so the expected entry matches only if
    // the full 64-bit location reaches the host without being cut.
    const int64_t location = 123456789012;

    using P = AAX_VTransport;
    // Version-1 operations answer AAX_ERROR_NULL_OBJECT when their version is absent; version-2
    // and version-3 operations answer AAX_ERROR_UNIMPLEMENTED.
    const std::vector<ForwardCase<P>> cases = {
        {"GetCurrentTempo", 1, [&](P& p) { return p.GetCurrentTempo(&tempo); },
         hostCall("GetCurrentTempo", &tempo), AAX_ERROR_NULL_OBJECT},
        {"GetCurrentMeter", 1, [&](P& p) { return p.GetCurrentMeter(&a, &b); },
         hostCall("GetCurrentMeter", &a, &b), AAX_ERROR_NULL_OBJECT},
        {"IsTransportPlaying", 1, [&](P& p) { return p.IsTransportPlaying(&flag); },
         hostCall("IsTransportPlaying", &flag), AAX_ERROR_NULL_OBJECT},
        {"GetCurrentTickPosition", 1, [&](P& p) { return p.GetCurrentTickPosition(&t1); },
         hostCall("GetCurrentTickPosition", &t1), AAX_ERROR_NULL_OBJECT},
        {"GetCurrentLoopPosition", 1, [&](P& p) { return p.GetCurrentLoopPosition(&flag, &t1, &t2); },
         hostCall("GetCurrentLoopPosition", &flag, &t1, &t2), AAX_ERROR_NULL_OBJECT},
        {"GetCurrentNativeSampleLocation", 1, [&](P& p) { return p.GetCurrentNativeSampleLocation(&t1); },
         hostCall("GetCurrentNativeSampleLocation", &t1), AAX_ERROR_NULL_OBJECT},
        {"GetCustomTickPosition", 1, [&](P& p) { return p.GetCustomTickPosition(&t1, location); },
         hostCall("GetCustomTickPosition", &t1, location), AAX_ERROR_NULL_OBJECT},
        {"GetBarBeatPosition", 1, [&](P& p) { return p.GetBarBeatPosition(&a, &b, &t3, location); },
         hostCall("GetBarBeatPosition", &a, &b, &t3, location), AAX_ERROR_NULL_OBJECT},
        {"GetTicksPerQuarter", 1, [&](P& p) { return p.GetTicksPerQuarter(&ticks); },
         hostCall("GetTicksPerQuarter", &ticks), AAX_ERROR_NULL_OBJECT},
        {"GetCurrentTicksPerBeat", 1, [&](P& p) { return p.GetCurrentTicksPerBeat(&ticks); },
         hostCall("GetCurrentTicksPerBeat", &ticks), AAX_ERROR_NULL_OBJECT},
        {"GetTimelineSelectionStartPosition", 2,
         [&](P& p) { return p.GetTimelineSelectionStartPosition(&t1); },
         hostCall("GetTimelineSelectionStartPosition", &t1), AAX_ERROR_UNIMPLEMENTED},
        {"GetTimeCodeInfo", 2, [&](P& p) { return p.GetTimeCodeInfo(&rate, &a); },
         hostCall("GetTimeCodeInfo", &rate, &a), AAX_ERROR_UNIMPLEMENTED},
        {"GetFeetFramesInfo", 2, [&](P& p) { return p.GetFeetFramesInfo(&feetRate, &t1); },
         hostCall("GetFeetFramesInfo", &feetRate, &t1), AAX_ERROR_UNIMPLEMENTED},
        {"IsMetronomeEnabled", 2, [&](P& p) { return p.IsMetronomeEnabled(&a); },
         hostCall("IsMetronomeEnabled", &a), AAX_ERROR_UNIMPLEMENTED},
        {"GetHDTimeCodeInfo", 3, [&](P& p) { return p.GetHDTimeCodeInfo(&rate, &t2); },
         hostCall("GetHDTimeCodeInfo", &rate, &t2), AAX_ERROR_UNIMPLEMENTED},
    };
    // Every case runs over {1, 2, 3}, then over that set minus its own version; for example,
    // GetHDTimeCodeInfo also runs over {1, 2}.
    aaxtest::expectForwarding<P, FakeTransport>(
        cases, {1, 2, 3}, [](const Versions& v) { return aaxtest::makeFake<FakeTransport>(v); });
}

TEST(AAX_VTransport, HostWithOnlyTheFirstVersion)
{
    // This fake offers version 1 only, so everything from versions 2 and 3 must be answered by the
    // proxy itself.
    auto host = aaxtest::makeFake<FakeTransport>(Versions{1});
    AAX_VTransport transport(host->unknown());
    double tempo = 0;
    int64_t position = 0;
    AAX_EFrameRate rate{};
    int32_t offset = 0;
    // The answer field is left unset here, and the result expected back from the host is
    // AAX_SUCCESS.
    EXPECT_EQ(transport.GetCurrentTempo(&tempo), AAX_SUCCESS);
    // The next three calls need versions 2 and 3, which this host lacks, so each one is refused
    // without contacting the host.
    EXPECT_EQ(transport.GetTimelineSelectionStartPosition(&position), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(transport.GetTimeCodeInfo(&rate, &offset), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(transport.GetHDTimeCodeInfo(&rate, &position), AAX_ERROR_UNIMPLEMENTED);
    // A single log entry proves that only GetCurrentTempo reached the host.
    EXPECT_EQ(host->log.entries().size(), 1u);
}

TEST(AAX_VTransport, ReleasesEveryVersionItHolds)
{
    auto host = aaxtest::makeFake<FakeTransport>(Versions{1, 2, 3});
    {
        AAX_VTransport transport(host->unknown());
        // The count of 4 is the test's own reference plus one for each of the three versions the
        // proxy queried.
        EXPECT_EQ(host->refCount(), 4u);
    }
    // Back to 1: destroying the proxy released all three version references.
    EXPECT_EQ(host->refCount(), 1u);

    // A proxy over null holds no version, so even a version-1 operation gets the missing answer.
    AAX_VTransport empty(nullptr);
    double tempo = 0;
    EXPECT_EQ(empty.GetCurrentTempo(&tempo), AAX_ERROR_NULL_OBJECT);
}
