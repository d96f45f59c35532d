#include "FuzzTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Pins the sound: the output of every circuit variant at every oversampling factor for one
// fixed input and one fixed sequence of control moves and footswitch fades. Two checks:
// - the exact output of the model as it stands (hashes of every bit, and three samples);
//   any change to the arithmetic (reordering, fusing, skipping work) shows up here. Run with
//   TSB_PRINT_REFERENCE=1 to print the table;
// - closeness to the output the model gave while every filter step still summed its terms
//   strictly from the first to the last (data/fuzz-output-sequential-sums.f32): the filters
//   may add their terms in any order, but the sound may move only by rounding.
namespace
{
struct Reference
{
    std::uint64_t stereoHash;
    std::uint64_t monoHash;
    float left1000;
    float right3000;
    float left6000;
};

struct Rendered
{
    std::vector<float> left;
    std::vector<float> right;
    std::vector<float> mono;
};

std::uint64_t hashBits(std::uint64_t hash, const std::vector<float>& samples)
{
    for (float v : samples)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 4; ++b)
        {
            hash ^= (bits >> (8 * b)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

constexpr std::uint64_t hashSeed = 14695981039346656037ull;
constexpr int blockSize = 512;
constexpr int numBlocks = 12;
constexpr int renderLength = blockSize * numBlocks;

// Control moves after block 3, a footswitch fade-out after block 6 and back on after
// block 7, so that the ramps, both fades and the circuit clearing are all covered.
void moveControls(BMFuzz& fuzz, int block)
{
    if (block == 3)
    {
        changeParameter(fuzz, 3, 0.2f);
        changeParameter(fuzz, 4, 0.8f);
        changeParameter(fuzz, 5, 0.9f);
        changeParameter(fuzz, 1, 0.4f);
    }
    if (block == 6)
        changeParameter(fuzz, 0, 0.0f);
    if (block == 7)
        changeParameter(fuzz, 0, 1.0f);
}

Rendered render(int variant, int factorIndex)
{
    FuzzSettings settings;
    settings.type = variantValue(variant);
    settings.oversampling = factorValue(factorIndex);
    settings.sustain = 0.7f;
    settings.tone = 0.35f;
    settings.level = 0.6f;
    settings.inputVolume = 0.6f;
    settings.dryWet = 0.85f;

    BMFuzz stereo, mono;
    prepareFuzz(stereo, 48000.0f, blockSize, settings);
    prepareFuzz(mono, 48000.0f, blockSize, settings);
    Rendered out{testSignal(renderLength, 0.9f, 100), testSignal(renderLength, 0.5f, 200), {}};
    out.mono = out.left;
    for (int block = 0; block < numBlocks; ++block)
    {
        moveControls(stereo, block);
        moveControls(mono, block);
        const std::size_t offset = static_cast<std::size_t>(block * blockSize);
        stereo.processStereo(out.left.data() + offset, out.right.data() + offset, blockSize);
        mono.processMono(out.mono.data() + offset, blockSize);
    }
    return out;
}

Reference summarise(const Rendered& r)
{
    return {hashBits(hashBits(hashSeed, r.left), r.right), hashBits(hashSeed, r.mono), r.left[1000],
            r.right[3000], r.left[6000]};
}

// clang-format off
const Reference references[10][4] = {
    {
        {0x36f777d21db47309ull, 0x297012b5a168d667ull, -0.192707494f, 0.151516497f, -0.201553494f},
        {0xb65bc7d36567339eull, 0x8255bfdc691c034bull, -0.195862502f, 0.18757391f, -0.204031348f},
        {0x6bc42da33ce9f4eaull, 0x9988e44263ca2a1eull, -0.196996182f, 0.171465933f, -0.243706867f},
        {0x7802e848e78d8dbaull, 0x41ab65b35dcf0a62ull, -0.198521376f, 0.18956016f, -0.235863596f},
    },
    {
        {0xb5b10046b1ff32aeull, 0xaa77c108bf4d92b3ull, -0.205231115f, 0.173175871f, -0.215718031f},
        {0xc4711ff9f9b884dfull, 0x501feb7e9d9540ceull, -0.221987009f, 0.150278777f, -0.195931226f},
        {0x6a0e3533843bc3baull, 0x0c1540e327080b16ull, -0.225342005f, 0.163955152f, -0.217210844f},
        {0xa907548635e85a28ull, 0x5bdd4710b9d26ad3ull, -0.227482438f, 0.157306984f, -0.225026503f},
    },
    {
        {0x9b78e921a2cbf75eull, 0xfe8df560739e88e4ull, -0.195750326f, 0.143524885f, -0.197656527f},
        {0xb7351a1624183ac8ull, 0xf125c66e57a8f811ull, -0.203110456f, 0.143851876f, -0.193756312f},
        {0x8b95f516f74b69d9ull, 0xddec9d52c53c4f74ull, -0.208994046f, 0.119866893f, -0.210455388f},
        {0xc1987cb3d061bc5bull, 0x81408d4792c75630ull, -0.213648722f, 0.113750994f, -0.19804731f},
    },
    {
        {0xd6f409d3c1757a65ull, 0xe9db86569d0cb608ull, -0.186918885f, 0.178779274f, -0.221252233f},
        {0xf6679931aa97f269ull, 0x1809cc01b2c11208ull, -0.202091843f, 0.178709477f, -0.226899013f},
        {0xa254433ad3c84a7cull, 0x66be33dec1902c22ull, -0.207636133f, 0.163231701f, -0.220125467f},
        {0x55468b375cb99362ull, 0xc581f1290819b76dull, -0.210558981f, 0.150814146f, -0.212981194f},
    },
    {
        {0xc7db260afad19230ull, 0xdbb3cb54b21a8216ull, -0.177997693f, 0.120816827f, -0.175119787f},
        {0x567ae51c83bc15faull, 0x93b70a839f67833cull, -0.182374001f, 0.127971649f, -0.144955993f},
        {0xf6e152be6596a41eull, 0x92e2b61854a419edull, -0.186435878f, 0.124863282f, -0.182543188f},
        {0xad65fb4975839856ull, 0x15b7cb5054fc509aull, -0.188585788f, 0.124354884f, -0.194826096f},
    },
    {
        {0xe6eea4945cd55b5full, 0x3f75ba9468cfcd8dull, -0.194527015f, 0.183098495f, -0.220156521f},
        {0xc25f2a443e78917full, 0x72287b823fd1922eull, -0.21483919f, 0.181106746f, -0.218994841f},
        {0x0f95c91ab3ea5fbdull, 0x822f0304bdf92cddull, -0.221327513f, 0.169716775f, -0.227697104f},
        {0xb9335f9e8b7b0ca3ull, 0x9a38ca4ae7467c3full, -0.223816365f, 0.143833101f, -0.220495522f},
    },
    {
        {0xa91b42426df8d124ull, 0x23fea3bcb6f03ed2ull, -0.194629371f, 0.160023838f, -0.207294464f},
        {0x866386d8e28cbabcull, 0x14db7722392cc7f5ull, -0.207595676f, 0.142083704f, -0.177811429f},
        {0x1658820ce49057c7ull, 0xb8f71f4ef9feaee9ull, -0.215391621f, 0.152994484f, -0.189949632f},
        {0x95a3a27a3bf20880ull, 0x5bc8d8417e794156ull, -0.219310224f, 0.141778439f, -0.208401561f},
    },
    {
        {0x5610499dc1f72d2cull, 0x2137fd526d7098a7ull, -0.186692148f, 0.177775741f, -0.218299568f},
        {0xc9f27e8b87a3f6eaull, 0x3ed611ba8302b285ull, -0.207301408f, 0.17791459f, -0.201116025f},
        {0xef45f47ae8e49a4full, 0x80d97f378ae89365ull, -0.21370928f, 0.164848417f, -0.207932591f},
        {0xc1fb0c5d03e729ffull, 0xbc872fd24e031610ull, -0.21677655f, 0.14334619f, -0.217431992f},
    },
    {
        {0x346c3427a809bb7eull, 0x0d52f2092216fe0cull, -0.205304965f, 0.167320803f, -0.221755922f},
        {0xbd58143b26d7ff5cull, 0x4b5144b7621c11d3ull, -0.218684912f, 0.133589208f, -0.191863507f},
        {0x47bed09ccfd357d9ull, 0x0648c39fecf6b952ull, -0.22550647f, 0.133547097f, -0.195209056f},
        {0x3c1a6a2634859d7bull, 0xdeec928cebb9638aull, -0.227439925f, 0.12680161f, -0.205859721f},
    },
    {
        {0x29590b0a1e686636ull, 0x008fcc50e6a7053bull, -0.187139243f, 0.18440339f, -0.219499111f},
        {0x9ea421a78cc04c67ull, 0xcdf68720f31d5a1bull, -0.206914842f, 0.174548119f, -0.206465572f},
        {0xa36c5c92077245b4ull, 0xcf7230fb8ccee7f3ull, -0.212694794f, 0.176675484f, -0.218276769f},
        {0x4ecc5f1dfd84a754ull, 0xff4bb06aa4e2bfb6ull, -0.216385558f, 0.159124091f, -0.22797209f},
    },
};
// clang-format on

// The output recorded while every filter step summed its terms strictly in order, for
// each variant (0..9) and factor index (0..3) the left then the right channel, as 32-bit
// little-endian floats. Mono equalled the left channel then, as it must now.
std::vector<float> sequentialSumOutput()
{
    const std::string path = std::string(TSB_MODEL_TEST_DATA_DIR) + "/fuzz-output-sequential-sums.f32";
    std::ifstream file(path, std::ios::binary);
    const std::size_t count = 10 * 4 * 2 * static_cast<std::size_t>(renderLength);
    std::vector<float> values(count);
    file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(count * sizeof(float)));
    if (!file || file.peek() != std::char_traits<char>::eof())
        return {};
    return values;
}

// Rounding-level closeness: 1e-6 of full scale at 1x, 2x and 4x. At 8x the low-pass's own
// rounding noise in double precision lies only about 74 dB below the signal, so any two
// summation orders differ by roughly that much; there the bound is 2e-3 of the peak.
double allowedDifference(int factorIndex, const float* old)
{
    if (factorIndex < 3)
        return 1e-6;
    float peak = 0.0f;
    for (int n = 0; n < renderLength; ++n)
        peak = std::max(peak, std::fabs(old[n]));
    return 2e-3 * static_cast<double>(peak);
}

// Index and size of the largest difference, or -1 when every sample is within the bound.
std::pair<int, double> worstBeyond(const std::vector<float>& actual, const float* old, double allowed)
{
    int worst = -1;
    double worstDifference = allowed;
    for (int n = 0; n < renderLength; ++n)
    {
        const double difference =
            std::fabs(static_cast<double>(actual[static_cast<std::size_t>(n)]) - static_cast<double>(old[n]));
        if (!(difference <= worstDifference))
        {
            worst = n;
            worstDifference = difference;
        }
    }
    return {worst, worstDifference};
}
} // namespace

TEST(BMFuzzReference, EveryVariantAtEveryFactorStaysWithinRoundingOfTheSequentialSums)
{
    const std::vector<float> old = sequentialSumOutput();
    ASSERT_FALSE(old.empty()) << "the recorded output could not be read";
    for (int variant = 0; variant < 10; ++variant)
    {
        for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
        {
            SCOPED_TRACE("variant " + std::to_string(variant) + ", factor index " +
                         std::to_string(factorIndex));
            const Rendered actual = render(variant, factorIndex);
            const float* const oldLeft =
                old.data() + static_cast<std::size_t>((variant * 4 + factorIndex) * 2 * renderLength);
            const float* const oldRight = oldLeft + renderLength;
            const struct
            {
                const char* name;
                const std::vector<float>& samples;
                const float* old;
            } channels[] = {{"left", actual.left, oldLeft},
                            {"right", actual.right, oldRight},
                            {"mono", actual.mono, oldLeft}};
            for (const auto& channel : channels)
            {
                const double allowed = allowedDifference(factorIndex, channel.old);
                const auto [sample, difference] = worstBeyond(channel.samples, channel.old, allowed);
                EXPECT_EQ(sample, -1) << channel.name << ": sample " << sample << " differs by " << difference
                                      << ", allowed " << allowed;
            }
        }
    }
}

TEST(BMFuzzReference, EveryVariantAtEveryFactorSoundsAsRecorded)
{
    const bool print = std::getenv("TSB_PRINT_REFERENCE") != nullptr;
    for (int variant = 0; variant < 10; ++variant)
    {
        if (print)
            std::printf("    {\n");
        for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
        {
            const Reference actual = summarise(render(variant, factorIndex));
            if (print)
                std::printf("        {0x%016llxull, 0x%016llxull, %.9gf, %.9gf, %.9gf},\n",
                            static_cast<unsigned long long>(actual.stereoHash),
                            static_cast<unsigned long long>(actual.monoHash),
                            static_cast<double>(actual.left1000), static_cast<double>(actual.right3000),
                            static_cast<double>(actual.left6000));

            const Reference& expected = references[variant][factorIndex];
            SCOPED_TRACE("variant " + std::to_string(variant) + ", factor index " +
                         std::to_string(factorIndex));
            EXPECT_EQ(actual.left1000, expected.left1000);
            EXPECT_EQ(actual.right3000, expected.right3000);
            EXPECT_EQ(actual.left6000, expected.left6000);
            EXPECT_EQ(actual.stereoHash, expected.stereoHash);
            EXPECT_EQ(actual.monoHash, expected.monoHash);
        }
        if (print)
            std::printf("    },\n");
    }
}
