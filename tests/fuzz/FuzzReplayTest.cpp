// Every input kept for the fuzz targets (the seeds and every input that ever broke one) is run
// again here, in the ordinary builds: what once crashed or broke an expectation stays mended.
#include "FuzzCheck.h"
#include "FuzzTargets.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace
{
struct BrokenExpectation final : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void throwBrokenExpectation(const char* expectation)
{
    throw BrokenExpectation(expectation);
}

// The processor expects the framework's message thread, as it has inside any host.
class FuzzReplay : public ::testing::TestWithParam<tsbfuzz::NamedTarget>
{
    const juce::ScopedJuceInitialiser_GUI framework;
};

TEST_P(FuzzReplay, EveryKeptInputKeepsItsExpectations)
{
    tsbfuzz::setFailureHandler(throwBrokenExpectation);
    const auto folder = juce::File(TSB_FUZZ_CORPUS).getChildFile(GetParam().name);
    std::vector<juce::File> inputs;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFiles))
        inputs.push_back(entry.getFile());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no inputs kept in " << folder.getFullPathName();

    for (const auto& input : inputs)
    {
        SCOPED_TRACE(input.getFullPathName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE(input.loadFileAsData(bytes));
        try
        {
            GetParam().run(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize());
        }
        catch (const BrokenExpectation& broken)
        {
            ADD_FAILURE() << broken.what();
        }
    }
    tsbfuzz::setFailureHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(tsbfuzz::targets),
                         [](const ::testing::TestParamInfo<tsbfuzz::NamedTarget>& target)
                         { return std::string(target.param.name); });
} // namespace
