/*
 * Implements the bare host object, offered only as IID_IACFUnknown.
 */
#include "FakeHostObject.h"

aaxhost::FakeHostObject::FakeHostObject()
{
    offerSelf(IID_IACFUnknown, static_cast<IACFUnknown*>(this));
}

aaxhost::FakeHostObject::~FakeHostObject() = default;
