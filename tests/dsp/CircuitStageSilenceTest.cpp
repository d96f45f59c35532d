#include "BMLevelStage.h"
#include "BMSustainStage.h"
#include "BMToneStage.h"
#include "BMTransistorReplacedStage.h"
#include "BilinearReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A stage whose components have not been loaded stays silent, also when it is updated: the
// tone stage's prototype is then 0 / 0 and must not turn into NaN that would never leave it.
TEST(CircuitStages, StayExactlySilentWithoutComponentsEvenWhenUpdated)
{
    std::vector<std::unique_ptr<ModuleBase>> stages;
    stages.push_back(std::make_unique<BMTransistorReplacedStage>());
    stages.push_back(std::make_unique<BMSustainStage>());
    stages.push_back(std::make_unique<BMToneStage>());
    stages.push_back(std::make_unique<BMLevelStage>());
    const auto input = reference::testSignal(3000);

    for (auto& stage : stages)
    {
        for (const bool updated : {false, true})
        {
            if (updated)
                stage->update();
            for (const double v : reference::runMono(*stage, input))
                ASSERT_EQ(v, 0.0) << typeid(*stage).name() << (updated ? " after update" : "");
        }
    }

    // Loading components afterwards works as usual: the first prototype applies at once.
    BMToneStage tone;
    tone.update();
    tone.setComponents(27000.0, 100000.0, 100000.0, 27000.0, 4e-9, 1e-8);
    tone.setTone(1.0f);
    tone.update();
    const auto dc = reference::measuredResponses(tone, {0.0}, 44100.0, 1 << 14);
    EXPECT_NEAR(dc[0].real(), 27.0 / 154.0, 1e-9);
}
