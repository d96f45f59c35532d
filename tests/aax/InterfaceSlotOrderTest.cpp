// Where the overloaded operations of the AAX interfaces sit in their virtual tables. Host and
// plug-in call each other through these tables, so every operation has a fixed slot; this
// compiler lays the entries out in declaration order, so the declarations must follow the slots.
#include "AAX_IController.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_IPropertyMap.h"
#include "AAX_IString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A pointer to a virtual member function holds 1 + the byte offset of its table entry (Itanium
// C++ ABI). The virtual destructor has two entries there (complete and deleting), so an operation
// in slot k after it is entry k + 1.
template <class Method>
int slotOf(Method method)
{
    // The decoding below reads exactly two words, an offset-or-address word and a this-adjustment
    // word, so it refuses to compile for any other member-pointer width.
    static_assert(sizeof(Method) == 2 * sizeof(std::uintptr_t), "not an Itanium member-function pointer");
    std::uintptr_t words[2];
    // Copying the bytes reads the pointer's representation without casting between unrelated
    // types. words[1], the this-adjustment, is not needed for a slot.
    std::memcpy(words, &method, sizeof words);
    // A set low bit marks a virtual function. A non-virtual one holds an aligned function address
    // with the bit clear, and its -1 can never match an expected slot.
    if ((words[0] & 1u) == 0)
        return -1; // not virtual
    // Worked example with 8-byte pointers: an operation in slot 3 sits at entry 4, byte offset 32,
    // so the word holds 33, and (33 - 1) / 8 gives entry 4.
    const auto entry = static_cast<int>((words[0] - 1) / sizeof(void*));
    // One more is subtracted because the two destructor entries count as a single slot, so entry 4
    // becomes slot 3 and the first operation after the destructor is slot 1.
    return entry - 1;
}

// One row of a check: a printable name, the slot computed from the member pointer (-1 if not
// virtual), and the slot the table must have.
struct Slot
{
    std::string operation;
    int actual;
    int expected;
};

// Every row uses EXPECT rather than ASSERT, so one misplaced operation still lets the remaining
// rows report, and each failure is labelled with its operation's name.
void expectSlots(const std::vector<Slot>& slots)
{
    for (const auto& slot : slots)
        EXPECT_EQ(slot.actual, slot.expected) << slot.operation;
}
} // namespace

// The static_casts choose one member of the operator= overload set, since taking its address
// without a target type would be ambiguous. The byte-text assignment must sit at 5, directly
// before the copy from another string at 6.
TEST(InterfaceSlotOrder, StringAssignsFromBytesBeforeAnotherString)
{
    using Assign = AAX_IString& (AAX_IString::*)(const char*);
    using Copy = AAX_IString& (AAX_IString::*)(const AAX_IString&);
    expectSlots({
        {"Length", slotOf(&AAX_IString::Length), 1},
        {"MaxLength", slotOf(&AAX_IString::MaxLength), 2},
        {"Get", slotOf(&AAX_IString::Get), 3},
        {"Set", slotOf(&AAX_IString::Set), 4},
        {"operator=(const char*)", slotOf(static_cast<Assign>(&AAX_IString::operator=)), 5},
        {"operator=(const AAX_IString&)", slotOf(static_cast<Copy>(&AAX_IString::operator=)), 6},
    });
}

// Only slots around each overloaded pair and a few fixed points further on (22 to 25, 33 to 36,
// 53) are checked. In both pairs the form that takes a length precedes the shorter form.
TEST(InterfaceSlotOrder, ParameterTextsWithALengthComeFirst)
{
    using P = AAX_IParameter;
    using ValueWithLength = bool (P::*)(int32_t, AAX_CString*) const;
    using Value = bool (P::*)(AAX_CString*) const;
    using FromNormalizedWithLength = bool (P::*)(double, int32_t, AAX_CString&) const;
    using FromNormalized = bool (P::*)(double, AAX_CString&) const;
    expectSlots({
        {"SetStepValue", slotOf(&P::SetStepValue), 22},
        {"GetValueString(length, out)", slotOf(static_cast<ValueWithLength>(&P::GetValueString)), 23},
        {"GetValueString(out)", slotOf(static_cast<Value>(&P::GetValueString)), 24},
        {"GetNormalizedValueFromBool", slotOf(&P::GetNormalizedValueFromBool), 25},
        {"GetDoubleFromNormalizedValue", slotOf(&P::GetDoubleFromNormalizedValue), 33},
        {"GetStringFromNormalizedValue(value, length, out)",
         slotOf(static_cast<FromNormalizedWithLength>(&P::GetStringFromNormalizedValue)), 34},
        {"GetStringFromNormalizedValue(value, out)",
         slotOf(static_cast<FromNormalized>(&P::GetStringFromNormalizedValue)), 35},
        {"SetValueFromString", slotOf(&P::SetValueFromString), 36},
        {"UpdateNormalizedValue", slotOf(&P::UpdateNormalizedValue), 53},
    });
}

// The interface is a template, so its float instance is the one checked. The length-taking
// ValueToString is at 2, before the plain one at 3.
TEST(InterfaceSlotOrder, DisplayDelegateTextWithALengthComesFirst)
{
    using D = AAX_IDisplayDelegate<float>;
    using WithLength = bool (D::*)(float, int32_t, AAX_CString*) const;
    using Plain = bool (D::*)(float, AAX_CString*) const;
    expectSlots({
        {"Clone", slotOf(&D::Clone), 1},
        {"ValueToString(value, length, out)", slotOf(static_cast<WithLength>(&D::ValueToString)), 2},
        {"ValueToString(value, out)", slotOf(static_cast<Plain>(&D::ValueToString)), 3},
        {"StringToValue", slotOf(&D::StringToValue), 4},
    });
}

// SendNotification with only a type must sit at 11, directly before the form with data and size at
// 12. The neighbours on both sides fix the pair's place.
TEST(InterfaceSlotOrder, ControllerNotificationWithoutDataComesFirst)
{
    using C = AAX_IController;
    using Bare = AAX_Result (C::*)(AAX_CTypeID);
    using WithData = AAX_Result (C::*)(AAX_CTypeID, const void*, uint32_t);
    expectSlots({
        {"PostPacket", slotOf(&C::PostPacket), 10},
        {"SendNotification(type)", slotOf(static_cast<Bare>(&C::SendNotification)), 11},
        {"SendNotification(type, data, size)", slotOf(static_cast<WithData>(&C::SendNotification)), 12},
        {"GetCurrentMeterValue", slotOf(&C::GetCurrentMeterValue), 13},
        {"CreateTableCopyForLayoutFromFile", slotOf(&C::CreateTableCopyForLayoutFromFile), 28},
    });
}

// The text overload of AddPointerProperty is expected at 4 and the pointer overload at 5, between
// AddProperty and RemoveProperty.
TEST(InterfaceSlotOrder, PropertyMapTextPointerFormForwardsToTheNextSlot)
{
    using M = AAX_IPropertyMap;
    using Text = AAX_Result (M::*)(AAX_EProperty, const char*);
    using Pointer = AAX_Result (M::*)(AAX_EProperty, const void*);
    expectSlots({
        {"AddProperty", slotOf(&M::AddProperty), 3},
        {"AddPointerProperty(text)", slotOf(static_cast<Text>(&M::AddPointerProperty)), 4},
        {"AddPointerProperty(pointer)", slotOf(static_cast<Pointer>(&M::AddPointerProperty)), 5},
        {"RemoveProperty", slotOf(&M::RemoveProperty), 6},
        {"GetIUnknown", slotOf(&M::GetIUnknown), 9},
    });
}
