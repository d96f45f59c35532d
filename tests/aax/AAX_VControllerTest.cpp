/*
 * Checks AAX_VController, the proxy that takes a host controller's interface versions and its
 * component factory and forwards each call to the version that defines it. makeController and
 * PageTableHost build fake hosts with chosen versions; each fake logs the calls it receives and
 * counts references. Tests can therefore check both what reached the host and what the proxy still
 * holds. The cases expect AAX_ERROR_NULL_OBJECT for version-1 calls and AAX_ERROR_UNIMPLEMENTED
 * for later ones. Page table copies first ask the factory for a new table, then pass it to the
 * host, then wrap it in a proxy holding its own references.
 */
#include "AAX_VController.h"

#include "AAX_CString.h"
#include "AAX_IPageTable.h"
#include "AaxTestSupport.h"
#include "FakeController.h"
#include "FakePageTable.h"

#include <gtest/gtest.h>

#include <memory>

using aaxhost::FakeComponentFactory;
using aaxhost::FakeController;
using aaxhost::FakePageTable;
using aaxhost::Versions;
using aaxtest::ForwardCase;
using aaxtest::hostCall;
using aaxtest::makeFake;

namespace
{
// A controller offering the given versions and a component factory.
CACFInterfacePtr<FakeController> makeController(const Versions& versions)
{
    auto controller = makeFake<FakeController>(versions);
    auto factory = makeFake<FakeComponentFactory>();
    // Without an offered factory the proxy constructor throws, as RefusedFactoryQueryIsRaised
    // shows, so every controller built here gets one.
    controller->offerFactory(factory.get());
    return controller;
}
} // namespace

TEST(AAX_VController, ForwardsEachOperationToItsVersion)
{
    AAX_CString text;
    AAX_CSampleRate rate = 0;
    AAX_EStemFormat format{};
    int32_t samples = 0;
    AAX_EProperty properties[2] = {AAX_eProperty_ManufacturerID, AAX_eProperty_ProductID};
    AAX_CPropertyValue values[2] = {};
    AAX_CTimeOfDay timeOfDay = 0;
    const unsigned char payload[4] = {1, 2, 3, 4};
    float level = 0;
    AAX_CBoolean flag = 0;
    uint32_t meters = 0;
    AAX_CFieldIndex port = 0;
    AAX_CMidiPacket packet{};
    AAX_CTransportCounter timestamp = 0;
    AAX_CTargetPlatform platform = 0;
    const AAX_CTypeID meter = 0x4D657472; // 'Metr'
    const AAX_CTypeID notification = 0x41535076;
    // The one-argument SendNotification must reach the host with a null data pointer and a size of
    // 0.
    const void* const noData = nullptr;

    using P = AAX_VController;
    // These are the last fields of the cases, and they match what the later tests show for an
    // absent version or a null host.
    const AAX_Result first = AAX_ERROR_NULL_OBJECT;
    const AAX_Result later = AAX_ERROR_UNIMPLEMENTED;
    const std::vector<ForwardCase<P>> cases = {
        {"GetEffectID", 1, [&](P& p) { return p.GetEffectID(&text); }, hostCall("GetEffectID", &text), first},
        {"GetSampleRate", 1, [&](P& p) { return p.GetSampleRate(&rate); }, hostCall("GetSampleRate", &rate),
         first},
        {"GetInputStemFormat", 1, [&](P& p) { return p.GetInputStemFormat(&format); },
         hostCall("GetInputStemFormat", &format), first},
        {"GetOutputStemFormat", 1, [&](P& p) { return p.GetOutputStemFormat(&format); },
         hostCall("GetOutputStemFormat", &format), first},
        {"GetSignalLatency", 1, [&](P& p) { return p.GetSignalLatency(&samples); },
         hostCall("GetSignalLatency", &samples), first},
        {"GetCycleCount", 1, [&](P& p) { return p.GetCycleCount(AAX_eProperty_ProductID, values); },
         hostCall("GetCycleCount", AAX_eProperty_ProductID, values), first},
        {"GetTODLocation", 1, [&](P& p) { return p.GetTODLocation(&timeOfDay); },
         hostCall("GetTODLocation", &timeOfDay), first},
        {"SetSignalLatency", 1, [&](P& p) { return p.SetSignalLatency(64); },
         hostCall("SetSignalLatency", 64), first},
        {"SetCycleCount", 1, [&](P& p) { return p.SetCycleCount(properties, values, 2); },
         hostCall("SetCycleCount", properties, values, 2), first},
        {"PostPacket", 1, [&](P& p) { return p.PostPacket(3, payload, 4); },
         hostCall("PostPacket", 3, static_cast<const void*>(payload), 4u), first},
        {"SendNotification (type only)", 2, [&](P& p) { return p.SendNotification(notification); },
         hostCall("SendNotification", notification, noData, 0u), later},
        {"SendNotification", 2, [&](P& p) { return p.SendNotification(notification, payload, 4); },
         hostCall("SendNotification", notification, static_cast<const void*>(payload), 4u), later},
        {"GetCurrentMeterValue", 1, [&](P& p) { return p.GetCurrentMeterValue(meter, &level); },
         hostCall("GetCurrentMeterValue", meter, &level), first},
        {"GetMeterPeakValue", 1, [&](P& p) { return p.GetMeterPeakValue(meter, &level); },
         hostCall("GetMeterPeakValue", meter, &level), first},
        {"ClearMeterPeakValue", 1, [&](P& p) { return p.ClearMeterPeakValue(meter); },
         hostCall("ClearMeterPeakValue", meter), first},
        {"GetMeterClipped", 1, [&](P& p) { return p.GetMeterClipped(meter, &flag); },
         hostCall("GetMeterClipped", meter, &flag), first},
        {"GetMeterCount", 1, [&](P& p) { return p.GetMeterCount(&meters); },
         hostCall("GetMeterCount", &meters), first},
        {"GetNextMIDIPacket", 1, [&](P& p) { return p.GetNextMIDIPacket(&port, &packet); },
         hostCall("GetNextMIDIPacket", &port, &packet), first},
        {"ClearMeterClipped", 1, [&](P& p) { return p.ClearMeterClipped(meter); },
         hostCall("ClearMeterClipped", meter), first},
        {"GetHybridSignalLatency", 2, [&](P& p) { return p.GetHybridSignalLatency(&samples); },
         hostCall("GetHybridSignalLatency", &samples), later},
        {"GetCurrentAutomationTimestamp", 2,
         [&](P& p) { return p.GetCurrentAutomationTimestamp(&timestamp); },
         hostCall("GetCurrentAutomationTimestamp", &timestamp), later},
        {"GetHostName", 2, [&](P& p) { return p.GetHostName(&text); }, hostCall("GetHostName", &text), later},
        {"GetPlugInTargetPlatform", 3, [&](P& p) { return p.GetPlugInTargetPlatform(&platform); },
         hostCall("GetPlugInTargetPlatform", &platform), later},
        {"GetIsAudioSuite", 3, [&](P& p) { return p.GetIsAudioSuite(&flag); },
         hostCall("GetIsAudioSuite", &flag), later},
    };
    // No case uses versions 4 and 5; they matter only to the page table copies below.
    aaxtest::expectForwarding<P, FakeController>(cases, {1, 2, 3, 4, 5}, makeController);
}

TEST(AAX_VController, WithoutSecondVersionTheTimestampIsCleared)
{
    // Version 2 is left out. The timestamp call must then zero its output instead of leaving
    // 987654321 and accept a null pointer. Like both SendNotification overloads, it must return
    // AAX_ERROR_UNIMPLEMENTED without logging anything at the host.
    auto host = makeController({1, 3, 4, 5});
    AAX_VController controller(host->unknown());
    AAX_CTransportCounter timestamp = 987654321;
    EXPECT_EQ(controller.GetCurrentAutomationTimestamp(&timestamp), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(timestamp, 0);
    EXPECT_EQ(controller.GetCurrentAutomationTimestamp(nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(controller.SendNotification(1), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(controller.SendNotification(1, nullptr, 0), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_TRUE(host->log.empty());
}

TEST(AAX_VController, RefusedFactoryQueryIsRaised)
{
    auto host = makeFake<FakeController>(Versions{1, 2, 3});
    // This fake offers no factory, so the factory query is refused and the constructor throws that
    // acfResult.
    EXPECT_THROW(AAX_VController{host->unknown()}, acfResult);
    // The versions taken before the refusal were given back.
    EXPECT_EQ(host->refCount(), 1u);

    AAX_VController empty(nullptr); // a null host object is no refusal
    AAX_CSampleRate rate = 0;
    EXPECT_EQ(empty.GetSampleRate(&rate), AAX_ERROR_NULL_OBJECT);
    // A page table copy from a null host gives null instead of throwing.
    EXPECT_EQ(empty.CreateTableCopyForEffect(1, 2, 3, 4, 5), nullptr);
}

TEST(AAX_VController, ReleasesVersionsAndFactoryOnDestruction)
{
    auto controller = makeFake<FakeController>(Versions{1, 2, 3, 4, 5});
    auto factory = makeFake<FakeComponentFactory>();
    controller->offerFactory(factory.get());
    {
        AAX_VController proxy(controller->unknown());
        // The controller's 6 is the test's reference plus one for each of the five versions the
        // proxy took. The factory's 3 falls to 2 afterwards, so the proxy held exactly one.
        EXPECT_EQ(controller->refCount(), 6u);
        EXPECT_EQ(factory->refCount(), 3u);
    }
    EXPECT_EQ(controller->refCount(), 1u);
    EXPECT_EQ(factory->refCount(), 2u);
}

namespace
{
// A controller whose factory makes a fresh page table (both versions) for every request and
// keeps a reference to each for inspection.
struct PageTableHost
{
    explicit PageTableHost(const Versions& controllerVersions)
    {
        controller = makeFake<FakeController>(controllerVersions);
        factory = makeFake<FakeComponentFactory>();
        // The creator runs on every page table request. It makes a table with versions 1 and 2,
        // answers the requested interface, and keeps the table in tables even when the query
        // fails. The lambda captures this, so a PageTableHost must stay where it was built while
        // its factory can still call it.
        factory->registerClass(AAXCompatibility_PageTable,
                               [this](const acfIID& iid, void** ppOut)
                               {
                                   auto table = makeFake<FakePageTable>(Versions{1, 2});
                                   const acfResult result = table->QueryInterface(iid, ppOut);
                                   tables.push_back(std::move(table));
                                   return result;
                               });
        controller->offerFactory(factory.get());
    }

    CACFInterfacePtr<FakeController> controller;
    CACFInterfacePtr<FakeComponentFactory> factory;
    // Holds one reference to each created table, in creation order.
    std::vector<CACFInterfacePtr<FakePageTable>> tables;
};
} // namespace

TEST(AAX_VController, PageTableCopiesReachTheHostWithAFreshTable)
{
    using Create = std::function<AAX_IPageTable*(AAX_VController&)>;
    struct Case
    {
        const char* operation;
        // The controller version the operation needs; the second block offers every version but
        // this one.
        int version;
        Create create;
        // Builds the expected text from the new table's IACFUnknown, which is known only after the
        // call.
        std::function<std::string(IACFUnknown*)> expectedHostCall;
    };
    const char path[] = "/tables/tsb.xml";
    const char layout[] = "Layout";
    const char effect[] = "com.velnor.trivane";
    const Case cases[] = {
        {"CreateTableCopyForEffect", 4,
         [](AAX_VController& c) { return c.CreateTableCopyForEffect(11, 12, 13, 14, 15); },
         [](IACFUnknown* t) { return hostCall("CopyTableForEffect", 11, 12, 13, 14u, 15, t); }},
        {"CreateTableCopyForLayout", 4,
         [&](AAX_VController& c) { return c.CreateTableCopyForLayout(effect, layout, 1, 2); },
         [&](IACFUnknown* t) { return hostCall("CopyTableOfLayout", effect, layout, 1u, 2, t); }},
        {"CreateTableCopyForEffectFromFile", 5,
         [&](AAX_VController& c)
         { return c.CreateTableCopyForEffectFromFile(path, AAX_eTextEncoding_UTF8, 11, 12, 13, 14, 15); },
         [&](IACFUnknown* t) {
             return hostCall("CopyTableForEffectFromFile", path, AAX_eTextEncoding_UTF8, 11, 12, 13, 14u, 15,
                             t);
         }},
        {"CreateTableCopyForLayoutFromFile", 5,
         [&](AAX_VController& c)
         { return c.CreateTableCopyForLayoutFromFile(path, AAX_eTextEncoding_UTF8, layout, 3, 4); },
         [&](IACFUnknown* t)
         { return hostCall("CopyTableOfLayoutFromFile", path, AAX_eTextEncoding_UTF8, layout, 3u, 4, t); }},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.operation);
        {
            PageTableHost host({1, 2, 3, 4, 5});
            AAX_VController controller(host.controller->unknown());
            // The unique_ptr owns the returned proxy, and resetting it must release the proxy's
            // two references on the table.
            std::unique_ptr<AAX_IPageTable> table(c.create(controller));
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(host.tables.size(), 1u);
            FakePageTable& made = *host.tables[0];
            // The proxy asks the factory for a page table by its V2 interface, with a null second
            // argument.
            EXPECT_EQ(host.factory->log.last(),
                      hostCall("CreateComponent", AAXCompatibility_PageTable,
                               static_cast<const void*>(nullptr), IID_IAAXPageTableV2));
            // The controller log must hold exactly one call: the copy request carrying the table
            // just made.
            EXPECT_EQ(host.controller->log.entries(),
                      std::vector<std::string>{c.expectedHostCall(made.unknown())});
            // The returned proxy reaches both versions of the new table.
            EXPECT_EQ(table->InsertPage(1), AAX_SUCCESS);
            EXPECT_EQ(table->ClearParameterNameVariations(), AAX_SUCCESS);
            // Both calls land on the one fake table, in order.
            EXPECT_EQ(made.log.entries(),
                      (std::vector<std::string>{hostCall("InsertPage", 1),
                                                hostCall("ClearParameterNameVariations")}));
            EXPECT_EQ(made.refCount(), 3u); // ours and the proxy's two versions
            table.reset();
            EXPECT_EQ(made.refCount(), 1u);
        }
        {
            // Without the version the slot uses nothing is created and nothing reaches the host.
            Versions without{1, 2, 3, 4, 5};
            // Removes the case's version number from the set the host offers.
            without.erase(c.version);
            PageTableHost host(without);
            AAX_VController controller(host.controller->unknown());
            EXPECT_EQ(c.create(controller), nullptr);
            EXPECT_TRUE(host.factory->log.empty());
            EXPECT_TRUE(host.controller->log.empty());
        }
    }
}

TEST(AAX_VController, RejectedPageTableCopyLeavesNoReference)
{
    PageTableHost host({1, 2, 3, 4, 5});
    // Makes the host refuse the copy with AAX_ERROR_INVALID_ARGUMENT.
    host.controller->answer = AAX_ERROR_INVALID_ARGUMENT;
    AAX_VController controller(host.controller->unknown());
    EXPECT_EQ(controller.CreateTableCopyForEffect(1, 2, 3, 4, 5), nullptr);
    // The table was still made before the host refused. Its count back at 1 shows the proxy let go
    // of its reference, and no call reached the table.
    ASSERT_EQ(host.tables.size(), 1u);
    EXPECT_EQ(host.tables[0]->refCount(), 1u);
    EXPECT_EQ(host.tables[0]->log.entries().size(), 0u);
}

TEST(AAX_VController, PageTableCopyWithoutAHostTable)
{
    // The factory cannot make page tables: the host still receives the request, with no table,
    // and the answer is null even when the host reports success.
    auto controller = makeController({1, 4});
    // Versions 1 and 4 are enough for CreateTableCopyForEffect to reach the host.
    AAX_VController proxy(controller->unknown());
    EXPECT_EQ(proxy.CreateTableCopyForEffect(1, 2, 3, 4, 5), nullptr);
    EXPECT_EQ(controller->log.entries(),
              std::vector<std::string>{
                  hostCall("CopyTableForEffect", 1, 2, 3, 4u, 5, static_cast<IACFUnknown*>(nullptr))});
}
