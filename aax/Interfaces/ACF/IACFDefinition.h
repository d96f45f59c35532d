#pragma once

#include "IACFUnknown.h"

// The host's definition of itself. The module only hands the pointer on; it calls nothing on it.
class IACFDefinition : public IACFUnknown
{
protected:
    ~IACFDefinition() = default;
};
