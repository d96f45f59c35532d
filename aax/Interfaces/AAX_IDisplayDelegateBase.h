#pragma once

// Type-free handle on a display delegate, so that a parameter's display can be replaced through
// an interface that does not know the parameter's value type.
class AAX_IDisplayDelegateBase
{
public:
    virtual ~AAX_IDisplayDelegateBase() = default;

protected:
    AAX_IDisplayDelegateBase() = default;
    AAX_IDisplayDelegateBase(const AAX_IDisplayDelegateBase&) = default;
    AAX_IDisplayDelegateBase& operator=(const AAX_IDisplayDelegateBase&) = default;
};
