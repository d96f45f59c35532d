/*
 * Tests the template handler that binds an owner object to one of its member functions. Call
 * forwards to whichever of the two member signatures was bound, passes the identifier only to the
 * one that takes it, and returns the member's result. Worker logs each call as text, so the tests
 * see which member ran with which packet. Clone is called through the interface to show that the
 * copy keeps the same owner and member. A null owner or member makes Call answer
 * AAX_ERROR_NULL_OBJECT without calling anything.
 */
#include "AAX_CPacketHandler.h"
#include "AAX_CPacket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Stands in for the dispatcher: records which of its two handler kinds was called and with what.
struct Worker
{
    AAX_Result fillPacket(AAX_CPacket& packet)
    {
        // GetID gives the number the packet was built with, so the tests expect "packet 3" or
        // "packet 7".
        calls.push_back("packet " + std::to_string(packet.GetID()));
        // The results differ, 5 here and 6 below, so the returned value alone shows which member
        // ran.
        return 5;
    }
    AAX_Result fillPacketFor(AAX_CParamID id, AAX_CPacket& packet)
    {
        calls.push_back(std::string("id ") + id + " packet " + std::to_string(packet.GetID()));
        return 6;
    }
    std::vector<std::string> calls;
};

using Handler = AAX_CPacketHandler<Worker>;
} // namespace

TEST(AAX_CPacketHandler, CallsTheBoundMemberOfItsOwner)
{
    Worker worker;
    AAX_CPacket packet(3);

    const Handler withIdentifier(&worker, &Worker::fillPacketFor);
    EXPECT_EQ(withIdentifier.Call("MasterBypassID", packet), 6);
    const Handler packetOnly(&worker, &Worker::fillPacket);
    // The packet-only member gets no identifier, so its entry is just "packet 3".
    EXPECT_EQ(packetOnly.Call("MasterBypassID", packet), 5);
    EXPECT_EQ(worker.calls, (std::vector<std::string>{"id MasterBypassID packet 3", "packet 3"}));
}

TEST(AAX_CPacketHandler, CloneCallsTheSameOwnerAndMember)
{
    Worker worker;
    AAX_CPacket packet(7);
    const Handler original(&worker, &Worker::fillPacketFor);
    // Cloning through the interface reference exercises the override, and the unique_ptr deletes
    // the copy.
    const std::unique_ptr<AAX_IPacketHandler> clone(static_cast<const AAX_IPacketHandler&>(original).Clone());
    EXPECT_EQ(clone->Call("p", packet), 6);
    EXPECT_EQ(worker.calls, std::vector<std::string>{"id p packet 7"});
}

TEST(AAX_CPacketHandler, WithoutHandlerOrOwnerAnswersNullObject)
{
    Worker worker;
    AAX_CPacket packet(0);
    // Each static_cast picks the constructor overload for one member-pointer type, so both null
    // cases are covered.
    EXPECT_EQ(Handler(&worker, static_cast<Handler::CallBackProc>(nullptr)).Call("p", packet),
              AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(Handler(&worker, static_cast<Handler::CallBackProcWithID>(nullptr)).Call("p", packet),
              AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(Handler(nullptr, &Worker::fillPacketFor).Call("p", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE(worker.calls.empty());
}
