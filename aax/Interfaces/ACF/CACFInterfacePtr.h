#pragma once

#include "IACFUnknown.h"

#include <utility>

// Owns one reference to a host interface. Refilling or destroying the holder releases what it
// held; detaching gives the pointer up without releasing it. Dereferencing an empty holder
// throws ACF_E_POINTER (an acfResult), so a holder emptied between a check and a call fails
// loudly instead of calling through null.
template <class T>
class CACFInterfacePtr
{
public:
    CACFInterfacePtr() noexcept = default;
    ~CACFInterfacePtr() { reset(); }

    CACFInterfacePtr(const CACFInterfacePtr&) = delete;
    CACFInterfacePtr& operator=(const CACFInterfacePtr&) = delete;

    CACFInterfacePtr(CACFInterfacePtr&& other) noexcept : mPtr(other.detach()) {}
    CACFInterfacePtr& operator=(CACFInterfacePtr&& other) noexcept
    {
        if (this != &other)
            attach(other.detach());
        return *this;
    }

    // Releases what is held, then asks the source for the interface. The holder is filled only
    // on success with a non-null answer; the source's result is returned either way. A null
    // source leaves the holder empty and answers ACF_E_POINTER.
    acfResult query(IACFUnknown* source, const acfIID& iid)
    {
        reset();
        if (source == nullptr)
            return ACF_E_POINTER;
        void* raw = nullptr;
        const acfResult result = source->QueryInterface(iid, &raw);
        if (result >= 0 && raw != nullptr)
            mPtr = static_cast<T*>(raw);
        return result;
    }

    // Takes over a reference the caller already owns.
    void attach(T* ptr) noexcept
    {
        reset();
        mPtr = ptr;
    }

    T* detach() noexcept { return std::exchange(mPtr, nullptr); }

    void reset() noexcept
    {
        if (T* const held = std::exchange(mPtr, nullptr))
            held->Release();
    }

    T* get() const noexcept { return mPtr; }
    explicit operator bool() const noexcept { return mPtr != nullptr; }

    T* operator->() const
    {
        if (mPtr == nullptr)
            throw ACF_E_POINTER;
        return mPtr;
    }

    T& operator*() const { return *operator->(); }

private:
    T* mPtr = nullptr;
};
