/*
 * Checks the reference-counting base shared by objects built on CACFUnknown. The tests cover the
 * process-wide live-object count, QueryInterface for the unknown and primary identifiers with
 * their reference effects, and refusal of an unrelated identifier. Every widget starts with the
 * one reference handOut gives it; the events vector records the final release and the destruction.
 */
#include "TestWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using aaxtest::handOut;
using aaxtest::IID_ITestWidget;
using aaxtest::IID_Unrelated;
using aaxtest::ITestWidget;
using aaxtest::TestWidget;

TEST(CACFUnknown, LiveObjectCountFollowsConstructionAndFinalRelease)
{
    // The live-object count is process-wide, so it must start at 0; otherwise objects leaked by
    // earlier tests would shift every later expectation.
    ASSERT_EQ(CACFUnknown::GetActiveObjectCount(), 0u) << "objects of an earlier test are still alive";
    std::vector<std::string> events;
    ITestWidget* parameters = handOut(new TestWidget(events));
    ITestWidget* gui = handOut(new TestWidget(events));
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), 2u);
    EXPECT_EQ(parameters->Release(), 0u);
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), 1u);
    EXPECT_EQ(gui->Release(), 0u);
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), 0u);
    // Each object reports its final release and then its destruction before the next object's
    // events appear.
    EXPECT_EQ(events, (std::vector<std::string>{"final release", "destroyed", "final release", "destroyed"}));
}

TEST(CACFUnknown, UnknownQueryAddsOneReferenceAndKeepsIdentity)
{
    std::vector<std::string> events;
    ITestWidget* widget = handOut(new TestWidget(events));

    void* unknown = nullptr;
    ASSERT_EQ(widget->QueryInterface(IID_IACFUnknown, &unknown), ACF_OK);
    ASSERT_NE(unknown, nullptr);
    auto* asUnknown = static_cast<IACFUnknown*>(unknown);
    EXPECT_EQ(asUnknown->AddRef(), 3u); // the hand-out, the query, this one
    EXPECT_EQ(asUnknown->Release(), 2u);

    // Asked again through the unknown itself, the same identity comes back.
    void* again = nullptr;
    // A repeated unknown query returns the same pointer and adds a reference, which the next
    // Release brings back to 2.
    ASSERT_EQ(asUnknown->QueryInterface(IID_IACFUnknown, &again), ACF_OK);
    EXPECT_EQ(again, unknown);
    EXPECT_EQ(asUnknown->Release(), 2u);

    // And the primary interface through the unknown.
    void* primary = nullptr;
    // Asking the unknown for the primary identifier gives back the widget itself; its Value()
    // answers 42.
    ASSERT_EQ(asUnknown->QueryInterface(IID_ITestWidget, &primary), ACF_OK);
    EXPECT_EQ(primary, widget);
    EXPECT_EQ(static_cast<ITestWidget*>(primary)->Value(), 42);
    EXPECT_EQ(widget->Release(), 2u);

    // What remains at 1 is the hand-out's reference; no destruction event appears until that
    // reference is dropped.
    EXPECT_EQ(asUnknown->Release(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(widget->Release(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"final release", "destroyed"}));
}

TEST(CACFUnknown, UnknownIdentifierIsRefusedWithoutReference)
{
    std::vector<std::string> events;
    ITestWidget* widget = handOut(new TestWidget(events));
    // out is set to a non-null address first, so the test can see the refusal clear it.
    void* out = &events; // must be overwritten with null
    // An unrelated identifier is refused with 0x80000004, out is set to null, and no reference is
    // added.
    EXPECT_EQ(widget->QueryInterface(IID_Unrelated, &out), static_cast<acfResult>(0x80000004u));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(widget->AddRef(), 2u); // still just the hand-out's reference before this one
    widget->Release();
    // A null out-parameter gives ACF_E_POINTER.
    EXPECT_EQ(widget->QueryInterface(IID_IACFUnknown, nullptr), ACF_E_POINTER);
    widget->Release();
    // The final release at the line before produced exactly the two events.
    EXPECT_EQ(events.size(), 2u);
}
