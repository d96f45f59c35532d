/*
 * Checks how processChannels dispatches a block by input channel count. With one channel it runs
 * processMono on the left buffer and copies the result to the right. With two it runs
 * processStereo. With any other count it leaves both buffers alone. MarkingModel counts its calls
 * and changes samples in ways that tell the paths apart, while PassThroughModel keeps the
 * inherited processing to show that it passes audio through.
 */
#include "ModuleModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

// Marks each processed sample so that it is visible which buffers were touched and how.
class MarkingModel final : public ModuleModel
{
public:
    // The counters let each case check which block method processChannels chose and how many
    // times.
    int monoCalls = 0;
    int stereoCalls = 0;

    // Maps x to 2x + 1, so 1, 2, 3 become 3, 5, 7 and a processed sample cannot be mistaken for an
    // untouched one.
    void processMono(float* samples, int numSamples) override
    {
        ++monoCalls;
        for (int i = 0; i < numSamples; ++i)
            samples[i] = samples[i] * 2.0f + 1.0f;
    }

    // Negates the left channel and adds 10 to the right, so 4 becomes 14 and each buffer shows
    // which rule it went through.
    void processStereo(float* left, float* right, int numSamples) override
    {
        ++stereoCalls;
        for (int i = 0; i < numSamples; ++i)
        {
            left[i] = -left[i];
            right[i] = right[i] + 10.0f;
        }
    }

    void setParameter(int, float) override {}
    void parameterChanged(int) override {}
    float getParameterDefault(int) const override { return 0.0f; }
    const char* getParameterName(int) const override { return ""; }
    void setBlockSize(int, bool) override {}
    void allocateBuffers(int, bool) override {}
    void updateAllParameters() override {}
};

// Unlike MarkingModel, this model leaves processMono and processStereo to ModuleModel.
class PassThroughModel final : public ModuleModel
{
public:
    void setParameter(int, float) override {}
    void parameterChanged(int) override {}
    float getParameterDefault(int) const override { return 0.0f; }
    const char* getParameterName(int) const override { return ""; }
    void setBlockSize(int, bool) override {}
    void allocateBuffers(int, bool) override {}
    void updateAllParameters() override {}
};

// Holding the initialiser as a member keeps JUCE set up from before each test body until after it
// ends.
class ModuleModelTest : public ::testing::Test
{
    // The broadcaster base expects a message manager to exist.
    juce::ScopedJuceInitialiser_GUI juce;
};

} // namespace

TEST_F(ModuleModelTest, ProcessChannelsFollowsTheInputChannelCount)
{
    struct Case
    {
        int channels;
        std::vector<float> left, right;
        int monoCalls, stereoCalls;
    };
    // Channel counts of 0 and 3 both leave the buffers as given and call neither method.
    const std::vector<Case> cases = {
        {1, {3.0f, 5.0f, 7.0f}, {3.0f, 5.0f, 7.0f}, 1, 0}, // mono processed, copied to the right
        {2, {-1.0f, -2.0f, -3.0f}, {14.0f, 15.0f, 16.0f}, 0, 1},
        {0, {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, 0, 0},
        {3, {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, 0, 0},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.channels);
        MarkingModel model;
        model.setNumInputChannels(c.channels);
        std::vector<float> left = {1.0f, 2.0f, 3.0f};
        std::vector<float> right = {4.0f, 5.0f, 6.0f};

        model.processChannels(left.data(), right.data(), 3);

        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(model.monoCalls, c.monoCalls);
        EXPECT_EQ(model.stereoCalls, c.stereoCalls);
    }
}

TEST_F(ModuleModelTest, DefaultBlockOperationsPassAudioThrough)
{
    PassThroughModel model;
    EXPECT_STREQ(model.getName(), "ModuleModel");
    // A fresh model reports one input channel and one output channel.
    EXPECT_EQ(model.getNumInputChannels(), 1);
    EXPECT_EQ(model.getNumOutputChannels(), 1);

    std::array<float, 4> left = {0.5f, -0.25f, 0.0f, 1.0f};
    std::array<float, 4> right = {9.0f, 9.0f, 9.0f, 9.0f};
    // Two channels route to the inherited processStereo, which must leave both buffers unchanged.
    model.setNumInputChannels(2);
    model.processChannels(left.data(), right.data(), 4);
    EXPECT_EQ(left, (std::array<float, 4>{0.5f, -0.25f, 0.0f, 1.0f}));
    EXPECT_EQ(right, (std::array<float, 4>{9.0f, 9.0f, 9.0f, 9.0f}));
}
