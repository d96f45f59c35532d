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
        {0xb900b23d37d6e6eeull, 0x3a2e001e89713d9bull, -0.195862502f, 0.18757391f, -0.204031348f},
        {0x83a2abed971c5651ull, 0xcd8f05eb6900bebdull, -0.196996182f, 0.171465933f, -0.243706852f},
        {0x543f04d527b56c18ull, 0x6640a9e10274f2eeull, -0.198417664f, 0.189519793f, -0.235833362f},
    },
    {
        {0xb5b10046b1ff32aeull, 0xaa77c108bf4d92b3ull, -0.205231115f, 0.173175871f, -0.215718031f},
        {0x5ebbd402e05ba036ull, 0x501feb7e9d9540ceull, -0.221987009f, 0.150278777f, -0.195931226f},
        {0xe84812883e378a1full, 0xda5ab59b35613290ull, -0.225342005f, 0.163955152f, -0.217210829f},
        {0x8511dc634b361d0cull, 0x91c0d741933aea51ull, -0.227421731f, 0.157322705f, -0.225069478f},
    },
    {
        {0x9b78e921a2cbf75eull, 0xfe8df560739e88e4ull, -0.195750326f, 0.143524885f, -0.197656527f},
        {0xb7351a1624183ac8ull, 0xf125c66e57a8f811ull, -0.203110456f, 0.143851876f, -0.193756312f},
        {0xaeaf29f0fc2c5420ull, 0x20b910da7da2aab8ull, -0.208994046f, 0.119866893f, -0.210455388f},
        {0x4b5834010c64a11bull, 0x6796d65c13bef767ull, -0.213613749f, 0.113800064f, -0.198052168f},
    },
    {
        {0xd6f409d3c1757a65ull, 0xe9db86569d0cb608ull, -0.186918885f, 0.178779274f, -0.221252233f},
        {0xf6679931aa97f269ull, 0x1809cc01b2c11208ull, -0.202091843f, 0.178709477f, -0.226899013f},
        {0x873ad65353f6b013ull, 0xb02d8700152479a2ull, -0.207636133f, 0.163231671f, -0.220125452f},
        {0x6a4af3d6fcf9b34full, 0x82155c0e94525f94ull, -0.210483938f, 0.150824577f, -0.212913424f},
    },
    {
        {0xc7db260afad19230ull, 0xdbb3cb54b21a8216ull, -0.177997693f, 0.120816827f, -0.175119787f},
        {0x17dcf5f4e5e015f5ull, 0x617663d7b7cd3ff4ull, -0.182374001f, 0.127971649f, -0.144955993f},
        {0xf8ef46d100b28d5dull, 0xdf6e1de79dae2233ull, -0.186435893f, 0.124863282f, -0.182543188f},
        {0x62a405545efe14c2ull, 0xccf71afc4d2b2b6eull, -0.188518286f, 0.12431103f, -0.19485268f},
    },
    {
        {0xe6eea4945cd55b5full, 0x3f75ba9468cfcd8dull, -0.194527015f, 0.183098495f, -0.220156521f},
        {0xff3dbb8ab6d6e553ull, 0x1b1ae6fc7de3644aull, -0.21483919f, 0.181106746f, -0.218994841f},
        {0x20369a5aa8fb19edull, 0xfc6d3e2831c0d853ull, -0.221327513f, 0.169716775f, -0.227697104f},
        {0x8d620a046aaa9ef9ull, 0x3905dd81ab83c22cull, -0.223758578f, 0.143816203f, -0.220456243f},
    },
    {
        {0xa91b42426df8d124ull, 0x23fea3bcb6f03ed2ull, -0.194629371f, 0.160023838f, -0.207294464f},
        {0x0d8f75b51ab2a720ull, 0xe8c041ebf66831b9ull, -0.207595676f, 0.142083704f, -0.177811429f},
        {0xc0fd85545e8d4b5aull, 0xdaf6db4fb0b71273ull, -0.215391621f, 0.152994484f, -0.189949632f},
        {0x7186941f42027e9eull, 0xfe1fac9734cfb558ull, -0.219245583f, 0.141837507f, -0.208335459f},
    },
    {
        {0x5610499dc1f72d2cull, 0x2137fd526d7098a7ull, -0.186692148f, 0.177775741f, -0.218299568f},
        {0x1250dfa1b17fec86ull, 0x2d44f6f8a9209719ull, -0.207301408f, 0.17791459f, -0.201116025f},
        {0xcdaf6043a36e077dull, 0x66b7fdf83fa832f0ull, -0.213709295f, 0.164848417f, -0.207932591f},
        {0xd592e2f4ee76be2cull, 0x9d48941f0eb9c6caull, -0.216715127f, 0.143378213f, -0.217408091f},
    },
    {
        {0x346c3427a809bb7eull, 0x0d52f2092216fe0cull, -0.205304965f, 0.167320803f, -0.221755922f},
        {0x26c000d0dcf8c9c9ull, 0x8904ba51b7064f92ull, -0.218684912f, 0.133589208f, -0.191863507f},
        {0x07336df0949079a6ull, 0xb8cc275046d22992ull, -0.22550647f, 0.133547083f, -0.195209056f},
        {0x128d90cc74631a55ull, 0xb601324564bde081ull, -0.227379471f, 0.1267813f, -0.205853045f},
    },
    {
        {0x29590b0a1e686636ull, 0x008fcc50e6a7053bull, -0.187139243f, 0.18440339f, -0.219499111f},
        {0x9ea421a78cc04c67ull, 0xcdf68720f31d5a1bull, -0.206914842f, 0.174548119f, -0.206465572f},
        {0xca2520e40344e06eull, 0x2cf4991addabe206ull, -0.212694779f, 0.176675469f, -0.218276769f},
        {0xf1900f3ec384e092ull, 0x140076430f62f0e3ull, -0.216347426f, 0.159144431f, -0.227979258f},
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
