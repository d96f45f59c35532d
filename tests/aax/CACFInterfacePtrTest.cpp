/*
 * Checks the CACFInterfacePtr holder in three areas. The first is query: it replaces the held
 * interface on success, empties the holder on refusal, and rejects a null source. The second is
 * dereferencing an empty holder, which must throw. The third is moving and detaching, where the
 * FakeTransport reference counts show who owns each reference.
 */
#include "CACFInterfacePtr.h"

#include "AaxTestSupport.h"
#include "FakeTransport.h"

#include <gtest/gtest.h>

using aaxhost::FakeTransport;
using aaxhost::Versions;
using aaxtest::makeFake;

TEST(CACFInterfacePtr, QueryFillsOnlyOnSuccessAndReleasesWhatItHeld)
{
    auto first = makeFake<FakeTransport>(Versions{1});
    auto second = makeFake<FakeTransport>(Versions{1});

    CACFInterfacePtr<AAX_IACFTransport> holder;
    EXPECT_EQ(holder.query(first->unknown(), IID_IAAXTransportV1), ACF_OK);
    EXPECT_EQ(holder.get(), static_cast<AAX_IACFTransport*>(first.get()));
    // The count of 2 is makeFake's reference plus the one the holder took through the query.
    EXPECT_EQ(first->refCount(), 2u);

    // A second successful query releases the first interface (its count falls back to 1) before
    // holding the second.
    EXPECT_EQ(holder.query(second->unknown(), IID_IAAXTransportV1), ACF_OK);
    EXPECT_EQ(first->refCount(), 1u);
    EXPECT_EQ(second->refCount(), 2u);

    // A refused query empties the holder, releasing the earlier interface.
    EXPECT_EQ(holder.query(first->unknown(), IID_IAAXTransportV2), ACF_E_NOINTERFACE);
    EXPECT_FALSE(holder);
    EXPECT_EQ(second->refCount(), 1u);

    // A null source gives ACF_E_POINTER and leaves the holder empty.
    EXPECT_EQ(holder.query(nullptr, IID_IAAXTransportV1), ACF_E_POINTER);
    EXPECT_FALSE(holder);
}

TEST(CACFInterfacePtr, EmptyHolderThrowsOnDereference)
{
    CACFInterfacePtr<AAX_IACFTransport> holder;
    double tempo = 0;
    try
    {
        holder->GetCurrentTempo(&tempo);
        FAIL() << "dereferencing an empty holder must throw";
    }
    catch (const acfResult error)
    {
        EXPECT_EQ(error, static_cast<acfResult>(0x80000005u));
    }
}

TEST(CACFInterfacePtr, DetachKeepsTheReferenceAndMoveTransfersIt)
{
    auto transport = makeFake<FakeTransport>(Versions{1});
    CACFInterfacePtr<AAX_IACFTransport> holder;
    holder.query(transport->unknown(), IID_IAAXTransportV1);

    // Moving empties the source without adding a reference, so the count stays at 2.
    CACFInterfacePtr<AAX_IACFTransport> moved(std::move(holder));
    EXPECT_FALSE(holder);
    EXPECT_EQ(transport->refCount(), 2u);

    // detach empties the holder but keeps the reference, so the caller must release it, as the
    // next lines do.
    AAX_IACFTransport* raw = moved.detach();
    EXPECT_FALSE(moved);
    EXPECT_EQ(transport->refCount(), 2u);
    raw->Release();
    EXPECT_EQ(transport->refCount(), 1u);
}
