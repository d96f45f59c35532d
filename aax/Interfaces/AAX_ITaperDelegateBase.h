#pragma once

// Type-free handle on a taper delegate, so that a parameter's taper can be replaced through an
// interface that does not know the parameter's value type.
class AAX_ITaperDelegateBase
{
public:
    virtual ~AAX_ITaperDelegateBase() = default;

protected:
    AAX_ITaperDelegateBase() = default;
    AAX_ITaperDelegateBase(const AAX_ITaperDelegateBase&) = default;
    AAX_ITaperDelegateBase& operator=(const AAX_ITaperDelegateBase&) = default;
};
