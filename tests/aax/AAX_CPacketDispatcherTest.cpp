/*
 * Tests the packet dispatcher an effect owns. Parameter identifiers are linked to ports, and
 * marking an identifier dirty only queues its packet. A later GenerateCoefficients or Dispatch
 * fills the packet and posts it through the fake host's controller, whose log the tests read back.
 * The fixture initializes the effect and drains the packets that start dirty, so each test begins
 * with an empty PostPacket log. Posts are compared by port and payload size only. The local
 * handlers count their calls, fail on demand or call back into the dispatcher, to show what
 * happens with failures, shared ports, negative ports and reentry.
 */
#include "EffectTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace
{
using aaxtest::HostSide;
using aaxtest::TestEffect;

// Builds the "port,size" text that portAndSize makes from a log entry, so expected and logged
// posts compare as plain strings; port 7 with size 4 gives "7,4".
std::string postEntry(AAX_CFieldIndex port, uint32_t size)
{
    // The payload's address is the packet's own; only port and size are compared.
    std::ostringstream out;
    out << port << ',' << size;
    return out.str();
}

// Port and size of a logged PostPacket call: "PostPacket(port,address,size)".
std::string portAndSize(const std::string& entry)
{
    // Keeps the text before the first comma and after the second, so "PostPacket(7,0x10,4)"
    // becomes "7,4" and the address is dropped.
    const size_t open = entry.find('(');
    const size_t firstComma = entry.find(',', open);
    const size_t secondComma = entry.find(',', firstComma + 1);
    const size_t close = entry.rfind(')');
    return entry.substr(open + 1, firstComma - open - 1) + "," +
           entry.substr(secondComma + 1, close - secondComma - 1);
}

// Gives each test an initialized effect wired to the fake host, with no posts logged yet.
class PacketDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.answerFor(*effect);
        host.answerFor(*effect);
        // ASSERT_EQ in SetUp stops the test when Initialize fails, so no test body runs against an
        // uninitialized effect.
        ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
        // New packets start dirty; the host's first request for coefficients sends them.
        effect->GenerateCoefficients();
        // Clearing here leaves only the test's own calls in the log, so posts() never sees the
        // drain above.
        host.controller->log.clear();
    }

    // Reduces every logged PostPacket call, in call order, to the "port,size" form that postEntry
    // builds for expectations.
    std::vector<std::string> posts() const
    {
        std::vector<std::string> result;
        for (const std::string& entry : host.controllerCalls("PostPacket"))
            result.push_back(portAndSize(entry));
        return result;
    }

    HostSide host;
    // Declared after host, so it is destroyed before host and the effect's teardown still finds
    // the fake host alive.
    aaxtest::Held<TestEffect> effect{new TestEffect()};
};

// Fills packets with a fixed byte pattern, or fails, and counts its calls.
class CountingHandler final : public AAX_IPacketHandler
{
public:
    // The handler keeps only a pointer to the counter, so the int must outlive the handler and
    // every clone made from it.
    CountingHandler(int* calls, AAX_Result answer) : mCalls(calls), mAnswer(answer) {}
    // The copy shares the counter pointer, so a clone kept by the dispatcher still counts into the
    // test's int.
    AAX_IPacketHandler* Clone() const override { return new CountingHandler(*this); }
    AAX_Result Call(AAX_CParamID, AAX_CPacket& ioPacket) const override
    {
        ++*mCalls;
        // The value is written before the result is returned, so the payload is four bytes even
        // when the call then reports failure.
        ioPacket.SetValue<int32_t>(0x01020304);
        return mAnswer;
    }

private:
    int* mCalls;
    AAX_Result mAnswer;
};

TEST_F(PacketDispatcherTest, BypassUpdatePostsItsFloatValueOnceOnPortThree)
{
    host.controller->log.clear();
    ASSERT_EQ(
        effect->UpdateParameterNormalizedValue(cDefaultMasterBypassID, 1.0, AAX_eUpdateSource_Parameter),
        AAX_SUCCESS);
    EXPECT_TRUE(posts().empty()) << "nothing is posted before the host asks for coefficients";

    // Setting the bypass only marked its packet; it is this request for coefficients that fills
    // and posts it, four bytes for a float.
    EXPECT_EQ(effect->GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ(posts(), std::vector<std::string>{postEntry(TestEffect::kBypassPort, 4)});

    // The packet was cleaned by the previous post, so this call leaves the log at one entry.
    EXPECT_EQ(effect->GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ(posts().size(), 1u) << "a packet that was not marked again is not posted again";
}

TEST_F(PacketDispatcherTest, PacketCarriesTheParameterValueAsFloat)
{
    AAX_CPacket packet(TestEffect::kBypassPort);
    AAX_IParameter* bypass = nullptr;
    ASSERT_EQ(effect->GetParameter(cDefaultMasterBypassID, &bypass), AAX_SUCCESS);
    // No automation delegate is involved here, so the value is stored at once and the generator
    // reads 1.0.
    bypass->UpdateNormalizedValue(1.0);

    ASSERT_EQ(effect->dispatcher().GenerateSingleValuePacket(cDefaultMasterBypassID, packet), AAX_SUCCESS);
    ASSERT_EQ(packet.GetSize(), 4u);
    float posted = 0.0f;
    // Copies the payload bytes into a float instead of casting the data pointer.
    std::memcpy(&posted, packet.GetData(), sizeof posted);
    EXPECT_EQ(posted, 1.0f);

    // The generator finds no parameter for this identifier and answers AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ(effect->dispatcher().GenerateSingleValuePacket("NoSuchParameter", packet),
              AAX_ERROR_NULL_OBJECT);
}

TEST_F(PacketDispatcherTest, UnknownIdentifiersAndFailedHandlersPostNothing)
{
    host.controller->log.clear();
    // Marking an identifier that has no packet, or a null one, is accepted and changes nothing.
    EXPECT_EQ(effect->dispatcher().SetDirty("NeverRegistered"), AAX_SUCCESS);
    EXPECT_EQ(effect->dispatcher().SetDirty(nullptr), AAX_SUCCESS);
    EXPECT_EQ(effect->GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_TRUE(posts().empty());

    // A link whose identifier the owner does not know: the generator fails, nothing is posted,
    // and the packet is not tried again until it is marked anew.
    AAX_CPacketDispatcher& dispatcher = effect->dispatcher();
    ASSERT_EQ(dispatcher.RegisterPacket("Ghost", 5), AAX_SUCCESS);
    // Dispatch still answers AAX_SUCCESS although the generator for "Ghost" failed.
    EXPECT_EQ(dispatcher.Dispatch(), AAX_SUCCESS);
    EXPECT_TRUE(posts().empty());

    int calls = 0;
    const CountingHandler failing(&calls, AAX_ERROR_INVALID_ARGUMENT);
    ASSERT_EQ(dispatcher.RegisterPacket("Gain", 6, &failing), AAX_SUCCESS);
    // The new link starts dirty, so the first Dispatch calls the handler once.
    EXPECT_EQ(dispatcher.Dispatch(), AAX_SUCCESS);
    EXPECT_EQ(calls, 1);
    // The failed fill left the packet clean, so this Dispatch skips it and the count stays at 1.
    EXPECT_EQ(dispatcher.Dispatch(), AAX_SUCCESS);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(posts().empty());
}

// Two identifiers linked to port 7 share one packet: marking both leads to one fill and one post,
// and Dispatch returns whatever the host answered to that post.
TEST_F(PacketDispatcherTest, SharedPacketIsPostedOnceAndTheHostAnswerIsReturned)
{
    AAX_CPacketDispatcher& dispatcher = effect->dispatcher();
    int calls = 0;
    const CountingHandler handler(&calls, AAX_SUCCESS);
    ASSERT_EQ(dispatcher.RegisterPacket("Gain", 7, &handler), AAX_SUCCESS);
    ASSERT_EQ(dispatcher.RegisterPacket("Mix", 7, &handler), AAX_SUCCESS);
    // Drains the first post of the new packet so that only the marked dispatch below is observed.
    dispatcher.Dispatch(); // the new packets start dirty
    calls = 0;
    host.controller->log.clear();

    // A distinct answer from PostPacket shows that Dispatch hands the host's result back.
    host.controller->answer = aaxtest::kHostAnswer;
    dispatcher.SetDirty("Gain");
    dispatcher.SetDirty("Mix");
    EXPECT_EQ(dispatcher.Dispatch(), aaxtest::kHostAnswer);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(posts(), std::vector<std::string>{postEntry(7, 4)});
}

TEST_F(PacketDispatcherTest, NegativePortLinksNoPacket)
{
    AAX_CPacketDispatcher& dispatcher = effect->dispatcher();
    int calls = 0;
    const CountingHandler handler(&calls, AAX_SUCCESS);
    // A negative port is accepted but links no packet, so marking "Gain" later gives the handler
    // nothing to fill.
    ASSERT_EQ(dispatcher.RegisterPacket("Gain", -1, &handler), AAX_SUCCESS);
    dispatcher.SetDirty("Gain");
    host.controller->log.clear();
    EXPECT_EQ(dispatcher.Dispatch(), AAX_SUCCESS);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(posts().empty());
}

// Calls back into the dispatcher from inside its own dispatch, as a handler reaching the owner
// (and from there the dispatcher) does.
class ReentrantHandler final : public AAX_IPacketHandler
{
public:
    explicit ReentrantHandler(AAX_CPacketDispatcher* dispatcher) : mDispatcher(dispatcher) {}
    AAX_IPacketHandler* Clone() const override { return new ReentrantHandler(*this); }
    // Marks the bypass and registers a link to port -1 while the dispatch is under way, writes a
    // double, and succeeds only when the dispatcher passed an identifier.
    AAX_Result Call(AAX_CParamID iParameterID, AAX_CPacket& ioPacket) const override
    {
        mDispatcher->SetDirty(cDefaultMasterBypassID);
        // Port -1 links no packet, so this registration adds nothing to the dispatch in progress.
        mDispatcher->RegisterPacket("Late", -1, this);
        // A double makes the payload eight bytes, which is the size expected for port 8.
        ioPacket.SetValue(2.5);
        return iParameterID != nullptr ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
    }

private:
    AAX_CPacketDispatcher* mDispatcher;
};

TEST_F(PacketDispatcherTest, HandlerMayCallBackIntoTheDispatcherOnTheSameThread)
{
    AAX_CPacketDispatcher& dispatcher = effect->dispatcher();
    // The test is only meant for a dispatcher that reports holding a lock, and it stops here
    // otherwise.
    ASSERT_TRUE(dispatcher.HasLock());
    const ReentrantHandler handler(&dispatcher);
    ASSERT_EQ(dispatcher.RegisterPacket("Gain", 8, &handler), AAX_SUCCESS);
    host.controller->log.clear();
    EXPECT_EQ(dispatcher.Dispatch(), AAX_SUCCESS);
    // Links are walked in identifier order: "Gain" first, and the bypass it marked on the way
    // follows in the same dispatch.
    EXPECT_EQ(posts(), (std::vector<std::string>{postEntry(8, 8), postEntry(TestEffect::kBypassPort, 4)}));
}

// After Uninitialize, marking the bypass and asking for coefficients posts nothing, although the
// host's controller object still exists.
TEST(PacketDispatcherLifetime, DispatchAfterUninitializeDoesNotReachTheGoneController)
{
    HostSide host;
    aaxtest::Held<TestEffect> effect(new TestEffect());
    host.answerFor(*effect);
    ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
    ASSERT_EQ(effect->Uninitialize(), AAX_SUCCESS);
    host.controller->log.clear();
    effect->dispatcher().SetDirty(cDefaultMasterBypassID);
    EXPECT_EQ(effect->GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_TRUE(host.controllerCalls("PostPacket").empty());
}

// A new packet is dirty and empty. SetValue resizes the packet to the size of its type, shrinking
// from 8 to 4 as well. Growing zero-fills the new bytes, and Resize(0) still returns a non-null
// pointer.
TEST(PacketTest, ResizeKeepsThePayloadNonEmptyAndZeroFilled)
{
    AAX_CPacket packet(3);
    EXPECT_TRUE(packet.IsDirty());
    EXPECT_EQ(packet.GetSize(), 0u);
    packet.SetValue(1.0);
    EXPECT_EQ(packet.GetSize(), 8u);
    packet.SetValue<int32_t>(-1);
    EXPECT_EQ(packet.GetSize(), 4u);
    // Growing from 4 to 6 bytes adds bytes 4 and 5, which must read 0.
    const auto* bytes = static_cast<const unsigned char*>(packet.Resize(6));
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 0);
    EXPECT_NE(packet.Resize(0), nullptr);
}
} // namespace
