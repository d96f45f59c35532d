/*
 * Shared helpers for the module tests. One host, made on first use, loads, starts and registers
 * the module for the whole test program, and createdInstance builds its instances from that host.
 * The other helpers make a seeded test signal, push a signal through an instance block by block,
 * read a parameter's normalized value, and poll an editor window until its picture settles.
 * Failures are recorded as non-fatal gtest failures, not thrown, so callers get a null, empty or
 * partly filled result and go on.
 */
#include "ModuleTestSupport.h"

#include "WaitUntil.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace moduletest
{
const char* modulePath()
{
    return TSB_AAX_MODULE_PATH;
}

aaxhost::StandInHost& sharedHost()
{
    // The function-local static runs the lambda once, on the first call, and every later call
    // returns that same host. If loading fails, the failure is reported once and the unloaded host
    // is still returned, so callers fail later instead of getting a null.
    static std::unique_ptr<aaxhost::StandInHost> host = []
    {
        auto made = std::make_unique<aaxhost::StandInHost>(modulePath());
        if (!made->module().loaded())
            ADD_FAILURE() << made->module().error();
        else
        {
            // Start-up and registration run only when the library loaded; they are EXPECTs, so the
            // host is kept whether or not they succeed.
            EXPECT_EQ(made->startup(), ACF_OK);
            EXPECT_EQ(made->registerPlugin(), ACF_OK);
        }
        return made;
    }();
    return *host;
}

std::vector<std::vector<float>> testSignal(int channels, int samples, uint32_t seed)
{
    // Seeding with the caller's seed makes the noise, and so the whole signal, repeat exactly on
    // every run that uses the same seed.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
    std::vector<std::vector<float>> signal(static_cast<size_t>(channels),
                                           std::vector<float>(static_cast<size_t>(samples)));
    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < samples; ++i)
        {
            // Time always assumes 48 kHz, so sample 48000 is t = 1 s. Channel c gets a tone of 110
            // + 55c Hz (110 Hz, then 165 Hz) plus a shared 1234.5 Hz partial. The peak is at most
            // 0.4 + 0.2 + 0.05 = 0.65.
            const double t = static_cast<double>(i) / 48000.0;
            const double tone = 0.4 * std::sin(2.0 * M_PI * (110.0 + 55.0 * channel) * t) +
                                0.2 * std::sin(2.0 * M_PI * 1234.5 * t);
            signal[static_cast<size_t>(channel)][static_cast<size_t>(i)] =
                static_cast<float>(tone) + noise(random);
        }
    return signal;
}

std::vector<float*> pointersTo(std::vector<std::vector<float>>& channels)
{
    // The pointers stay valid only while the channel vectors are neither resized nor destroyed.
    std::vector<float*> pointers;
    for (auto& channel : channels)
        pointers.push_back(channel.data());
    return pointers;
}

std::unique_ptr<aaxhost::PluginInstance> createdInstance(size_t component)
{
    auto instance = sharedHost().makeInstance(0, component, 48000.0f);
    if (instance == nullptr)
    {
        ADD_FAILURE() << "no component " << component;
        return nullptr;
    }
    // A failed create() is only an EXPECT, so the instance is returned even when it was not
    // created.
    const AAX_Result created = instance->create();
    EXPECT_EQ(created, AAX_SUCCESS);
    return instance;
}

std::vector<std::vector<float>> processThrough(aaxhost::PluginInstance& instance,
                                               const std::vector<std::vector<float>>& signal, int blockSize)
{
    // Length comes from the first channel. An empty signal gives numOutputs empty channels and no
    // process call; the output channel count follows the instance, not the signal.
    const size_t length = signal.empty() ? 0 : signal.front().size();
    std::vector<std::vector<float>> output(static_cast<size_t>(instance.numOutputs()),
                                           std::vector<float>(length));
    for (size_t start = 0; start < length; start += static_cast<size_t>(blockSize))
    {
        // The last block is cut short: 1000 samples in blocks of 256 run at 0, 256 and 512 with
        // 256 samples each, then at 768 with 232.
        const auto count = static_cast<int32_t>(std::min(static_cast<size_t>(blockSize), length - start));
        // The pointers are offset to start, so each call reads and writes the current block in
        // place.
        std::vector<const float*> in;
        for (const auto& channel : signal)
            in.push_back(channel.data() + start);
        std::vector<float*> out;
        for (auto& channel : output)
            out.push_back(channel.data() + start);
        EXPECT_EQ(instance.process(in.data(), out.data(), count), AAX_SUCCESS);
    }
    return output;
}

double hostValue(aaxhost::PluginInstance& instance, const char* identifier)
{
    // The start value, -1, lies outside the normalized 0..1 range. If the call fails without
    // writing value, the caller sees a value no parameter can have.
    double value = -1.0;
    EXPECT_EQ(instance.parameters()->GetParameterNormalizedValue(identifier, &value), AAX_SUCCESS)
        << identifier;
    return value;
}

bool waitUntilDrawn(const EditorWindow& window, int width, int height, std::vector<unsigned long>& picture,
                    const std::function<void()>& idle)
{
    // Each look counts as painted when two neighbouring pixels differ, and as settled when it
    // equals the look stored in picture; the new look is then stored for the next call. An empty
    // first look is never painted, so at least two looks are needed: looks A, B, B give false,
    // false, true.
    const auto drawn = [&]
    {
        auto now = window.pixels(width, height);
        const bool painted =
            !now.empty() && std::adjacent_find(now.begin(), now.end(), std::not_equal_to<>()) != now.end();
        const bool same = now == picture;
        picture = std::move(now);
        return painted && same;
    };
    // The idle callback runs between looks; the result tells whether drawn turned true before
    // waitUntil stopped trying.
    return tsbtest::waitUntil("the editor drawn in the host's window", drawn, idle);
}
} // namespace moduletest
