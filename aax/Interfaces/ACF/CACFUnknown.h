#pragma once

#include "IACFUnknown.h"

#include <atomic>

// Reference counting for every object the host receives from the module. A host-visible class
// derives from its primary interface first and from CACFUnknown second, forwards the primary
// interface's three IACFUnknown operations to GetOuterUnknown() (ACF_DECLARE_STANDARD_UNKNOWN
// does that) and overrides InternalQueryInterface to accept its own identifiers before falling
// back to this base. The base also keeps the module-wide count of live objects, which tells
// the host whether the module may be unloaded.
class CACFUnknown
{
public:
    CACFUnknown();
    virtual ~CACFUnknown();

    CACFUnknown(const CACFUnknown&) = delete;
    CACFUnknown& operator=(const CACFUnknown&) = delete;

    // Hooks for derived classes: set-up after construction (answers ACF_OK) and the last
    // chance to act before the final release destroys the object (does nothing).
    virtual acfResult InitializeInstance();
    virtual void FinalRelease();

    // Destroys the object; called by the release that brings the count to 0.
    virtual void DeleteThis();

    // Answers IID_IACFUnknown with the private unknown and one added reference; anything else
    // with ACF_E_NOINTERFACE. The out pointer is null unless the answer is ACF_OK.
    virtual acfResult InternalQueryInterface(const acfIID& iid, void** ppOut);
    virtual acfUInt32 InternalAddRef();
    virtual acfUInt32 InternalRelease();

    IACFUnknown* GetOuterUnknown() const noexcept { return mOuterUnknown; }

    // Objects constructed and not yet destroyed, module-wide.
    static acfUInt32 GetActiveObjectCount() noexcept;

private:
    // The non-delegating unknown: the identity of the object, forwarding to the owner's
    // Internal* operations. Embedded, never deleted on its own.
    class PrivateUnknown final : public IACFUnknown
    {
    public:
        explicit PrivateUnknown(CACFUnknown& owner) noexcept : mOwner(owner) {}
        virtual ~PrivateUnknown();

        PrivateUnknown(const PrivateUnknown&) = delete;
        PrivateUnknown& operator=(const PrivateUnknown&) = delete;

        acfResult QueryInterface(const acfIID& iid, void** ppOut) override;
        acfUInt32 AddRef() override;
        acfUInt32 Release() override;

    private:
        CACFUnknown& mOwner;
    };

    std::atomic<acfUInt32> mReferenceCount{0};
    IACFUnknown* mOuterUnknown;
    PrivateUnknown mPrivateUnknown;
};

// The three IACFUnknown operations of a host-visible class's primary interface, forwarded
// unchanged to the outer unknown.
#define ACF_DECLARE_STANDARD_UNKNOWN()                                                                       \
    acfResult QueryInterface(const acfIID& iid, void** ppOut) override                                       \
    {                                                                                                        \
        return GetOuterUnknown()->QueryInterface(iid, ppOut);                                                \
    }                                                                                                        \
    acfUInt32 AddRef() override                                                                              \
    {                                                                                                        \
        return GetOuterUnknown()->AddRef();                                                                  \
    }                                                                                                        \
    acfUInt32 Release() override                                                                             \
    {                                                                                                        \
        return GetOuterUnknown()->Release();                                                                 \
    }
