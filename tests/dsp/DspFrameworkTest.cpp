/*
 * Checks behaviour shared by the DSP base classes, using small probe subclasses that override only
 * what each base requires. The tests cover the default and settable sample rate and the name each
 * base reports. They also cover the order in which prepare and reset run the clear and initialise
 * hooks, and parameter reads through an array that a model attaches.
 */
#include "CommonBase.h"
#include "DspBase.h"
#include "FxBase.h"
#include "FxModuleBase.h"
#include "ModuleBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Records the order in which the life-cycle hooks run.
class LifeCycleProbe final : public ModuleBase
{
public:
    // Each hook appends its name, so the vector records the call order, repeats included.
    std::vector<std::string> calls;

    void clear() override { calls.emplace_back("clear"); }
    void initialise() override { calls.emplace_back("initialise"); }
    void processStereo(double&, double&) override {}
    void processMono(double&) override {}
};

class BlockProbe final : public FxModuleBase
{
public:
    void processStereo(float*, float*, int) override {}
    void processMono(float*, int) override {}
};

class ParameterProbe final : public FxBase
{
public:
    void setParameter(int, float) override {}
    void parameterChanged(int) override {}
    float getParameterDefault(int) const override { return 0.0f; }
    const char* getParameterName(int) const override { return ""; }
    void setBlockSize(int, bool) override {}
    void allocateBuffers(int, bool) override {}
    void updateAllParameters() override {}
    void processStereo(float*, float*, int) override {}
    void processMono(float*, int) override {}

    // Points the protected parameterValues and numParameters at an array the caller owns. Only the
    // pointer is stored, so the array must outlive every later read.
    void attach(float* values, int count)
    {
        parameterValues = values;
        numParameters = count;
    }
};

class CommonProbe final : public CommonBase
{
public:
    void processStereo(double&, double&) override {}
    void processMono(double&) override {}
    // Exposes the protected sampleRate field so the test can compare it.
    float rate() const { return sampleRate; }
};

} // namespace

TEST(DspFramework, ModulesNeverGivenARateRunAt44100)
{
    DspBase plain;
    BlockProbe block;
    LifeCycleProbe perSample;
    CommonProbe common;

    // Until setSampleRate is called, every base reports 44100.
    EXPECT_EQ(plain.getSampleRate(), 44100.0f);
    EXPECT_EQ(block.getSampleRate(), 44100.0f);
    EXPECT_EQ(perSample.getSampleRate(), 44100.0f);
    EXPECT_EQ(common.rate(), 44100.0f);

    perSample.setSampleRate(96000.0f);
    common.setSampleRate(48000.0f);
    EXPECT_EQ(perSample.getSampleRate(), 96000.0f);
    EXPECT_EQ(common.rate(), 48000.0f);
}

TEST(DspFramework, NamesComeFromTheDirectSubclassAndAreNeverNull)
{
    const DspBase unnamed;
    ASSERT_NE(unnamed.getName(), nullptr);
    EXPECT_STREQ(unnamed.getName(), "");
    EXPECT_STREQ(BlockProbe().getName(), "FxModuleBase");
    EXPECT_STREQ(LifeCycleProbe().getName(), "ModuleBase");
    // The FxBase probe is expected to report FxModuleBase as well, not a name belonging to FxBase.
    EXPECT_STREQ(ParameterProbe().getName(), "FxModuleBase");
}

TEST(DspFramework, PrepareClearsBeforeInitialisingAndResetOnlyClears)
{
    LifeCycleProbe probe;
    DspBase& module = probe;

    // Called through a DspBase reference, prepare must run clear and then initialise, each once.
    // Reset must run clear only.
    module.prepare();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"clear", "initialise"}));

    probe.calls.clear();
    module.reset();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"clear"}));
}

TEST(DspFramework, ParameterReadsComeFromTheModelsArray)
{
    ParameterProbe model;
    // With no array attached, reads give 0, a null pointer and a count of 0.
    EXPECT_EQ(model.getParameter(0), 0.0f) << "no array yet";
    EXPECT_EQ(model.getParameters(), nullptr);
    EXPECT_EQ(model.getNumParameters(), 0);

    float values[3] = {0.25f, 0.5f, 1.0f};
    model.attach(values, 3);
    EXPECT_EQ(model.getParameter(1), 0.5f);
    EXPECT_EQ(model.getParameters(), values);
    EXPECT_EQ(model.getNumParameters(), 3);
}
