/*
 * Tests the parameter manager's list. It keeps parameters in insertion order, ignores null and
 * duplicate identifiers, finds parameters by exact identifier, and registers each added parameter
 * with the automation delegate given to Initialize. Parameters it accepts become its own to
 * delete, while a rejected duplicate stays with the caller. The last test reads a fake host's log
 * to see registration on add and unregistration when the manager is destroyed.
 */
#include "AAX_CParameterManager.h"
#include "AAX_VAutomationDelegate.h"
#include "EffectTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using aaxtest::makeParameter;

TEST(ParameterManagerTest, KeepsOrderAndFindsByExactIdentifier)
{
    AAX_CParameterManager manager;
    // The identifiers are added out of sorted order, to show that indices follow insertion.
    manager.AddParameter(makeParameter("TSB_000010", "inputVol", 0.5f));
    manager.AddParameter(makeParameter("TSB_000000", "onBypass", 1.0f));
    // A null parameter is skipped, so the count stays at 2.
    manager.AddParameter(nullptr);

    ASSERT_EQ(manager.NumParameters(), 2);
    EXPECT_STREQ(manager.GetParameter(0)->Identifier(), "TSB_000010");
    EXPECT_STREQ(manager.GetParameter(1)->Identifier(), "TSB_000000");
    // Indices past either end give null rather than failing.
    EXPECT_EQ(manager.GetParameter(-1), nullptr);
    EXPECT_EQ(manager.GetParameter(2), nullptr);

    EXPECT_EQ(manager.GetParameterByID("TSB_000000"), manager.GetParameter(1));
    // Matching is exact: a change of case or a shorter prefix finds nothing.
    EXPECT_EQ(manager.GetParameterByID("tsb_000000"), nullptr);
    EXPECT_EQ(manager.GetParameterByID("TSB_00000"), nullptr);
    EXPECT_EQ(manager.GetParameterByID(nullptr), nullptr);
}

TEST(ParameterManagerTest, DuplicateIdentifierStaysWithTheCaller)
{
    AAX_CParameterManager manager;
    manager.AddParameter(makeParameter("Gain", "first", 0.25f));
    // The unique_ptr keeps ownership; had the manager taken the rejected duplicate too, this
    // object would be deleted twice.
    std::unique_ptr<AAX_IParameter> duplicate(makeParameter("Gain", "second", 0.75f));
    manager.AddParameter(duplicate.get());

    ASSERT_EQ(manager.NumParameters(), 1);
    EXPECT_STREQ(manager.GetParameterByID("Gain")->Name().Get(), "first");
    // Deletes the accepted "Gain", after which lookups find nothing.
    manager.RemoveAllParameters();
    EXPECT_EQ(manager.NumParameters(), 0);
    EXPECT_EQ(manager.GetParameterByID("Gain"), nullptr);
    // The duplicate is still the caller's to delete (a double delete would show under ASan).
    EXPECT_STREQ(duplicate->Name().Get(), "second");
}

TEST(ParameterManagerTest, ConnectsEachParameterToTheAutomationDelegate)
{
    auto host = aaxtest::makeFake<aaxhost::FakeAutomationDelegate>();
    {
        AAX_VAutomationDelegate delegate(host->unknown());
        // Declared after the delegate, so the manager is destroyed first while the delegate can
        // still pass unregistrations to the host.
        AAX_CParameterManager manager;
        // Initialize comes before the adds, so each AddParameter registers its parameter with the
        // delegate right away.
        manager.Initialize(&delegate);
        manager.AddParameter(makeParameter("A", "a", 0.0f));
        manager.AddParameter(makeParameter("B", "b", 0.0f));
        EXPECT_EQ(host->log.entries(),
                  (std::vector<std::string>{"RegisterParameter(A)", "RegisterParameter(B)"}));
        // Clearing here leaves only the calls made by destruction for the check below.
        host->log.clear();
    }
    // Destroying the manager deletes the parameters in order; each unregisters itself.
    EXPECT_EQ(host->log.entries(),
              (std::vector<std::string>{"UnregisterParameter(A)", "UnregisterParameter(B)"}));
}
} // namespace
