// The seven entry points and the library functions behind them, with a plug-in description
// that the tests choose. The module's real description is tested through the built module.
#include "AAX_CHostServices.h"
#include "AAX_Exception.h"
#include "AAX_ICollection.h"
#include "AAX_Init.h"
#include "AAX_UIDs.h"
#include "CACFInterfacePtr.h"
#include "CACFUnknown.h"
#include "FakeComponentFactory.h"
#include "FakeHostObject.h"
#include "FakeHostServices.h"
#include "HostCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The seven entry points are declared with C linkage so these tests call the library's own
// functions directly, with the plug-in description chosen below instead of the module's.
extern "C" acfResult ACFRegisterPlugin(IACFUnknown*, IACFPluginDefinition**);
extern "C" acfResult ACFRegisterComponent(IACFUnknown*, acfUInt32, IACFComponentDefinition**);
extern "C" acfResult ACFGetClassFactory(IACFUnknown*, const acfCLSID&, const acfIID&, void**);
extern "C" acfResult ACFCanUnloadNow(IACFUnknown*);
extern "C" acfResult ACFStartup(IACFUnknown*);
extern "C" acfResult ACFShutdown(IACFUnknown*);
extern "C" acfResult ACFGetSDKVersion(acfUInt64*);

namespace
{
using namespace aaxhost;

// The description each test picks; the fixture's TearDown puts back this succeeding no-op so a
// test's choice does not carry into the next.
std::function<AAX_Result(AAX_ICollection*)> gDescription = [](AAX_ICollection*) { return AAX_SUCCESS; };
} // namespace

// The library asks for the plug-in description through this function during registration, as the
// manufacturer check below shows; it only forwards the collection to gDescription.
AAX_Result GetEffectDescriptions(AAX_ICollection* iCollection)
{
    return gDescription(iCollection);
}

namespace
{
// A host object whose factory makes host services (for start-up) and a collection (for
// registration).
class EntryHost
{
public:
    // Wires one host: the factory hands out the same host services object every time and builds a
    // new collection on each request. The host object offers that factory. With offersDefinition
    // false, the collections refuse to give a definition.
    explicit EntryHost(bool offersDefinition = true) : description(std::make_shared<Description>())
    {
        services.attach(new FakeHostServices());
        factory.attach(new FakeComponentFactory());
        factory->registerObject(AAXCompatibility_HostServices, services->unknown());
        auto shared = description;
        // The lambda captures a copy of the shared pointer, so every collection the factory makes
        // writes into the one Description the test reads through `description`.
        factory->registerClass(AAXCompatibility_Collection,
                               [shared, offersDefinition](const acfIID& iid, void** ppOut)
                               {
                                   auto* collection = new HostCollection(shared, offersDefinition);
                                   const acfResult result = collection->QueryInterface(iid, ppOut);
                                   // Under the usual reference-counting rule, the reference
                                   // QueryInterface handed to the caller keeps the collection
                                   // alive. This Release drops the one held since construction,
                                   // and if the query failed, nothing is left holding it.
                                   collection->Release();
                                   return result;
                               });
        host.attach(new FakeHostObject());
        // The component factory is the only thing the host object offers here. The library reaches
        // both the host services and the collection through it.
        host->offer(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(factory.get()));
    }

    IACFUnknown* unknown() { return host->unknown(); }

    // Keeps only the text of each trace line the services received, in arrival order, and drops
    // the priority.
    std::vector<std::string> traces() const
    {
        std::vector<std::string> texts;
        for (const auto& line : services->traces)
            texts.push_back(line.text);
        return texts;
    }

    std::shared_ptr<Description> description;
    CACFInterfacePtr<FakeHostServices> services;
    CACFInterfacePtr<FakeComponentFactory> factory;
    CACFInterfacePtr<FakeHostObject> host;
};

class EntryPointsTest : public ::testing::Test
{
protected:
    // Start-up with this host makes its services the ones registration traces into; the ASSERT
    // stops a test whose start-up failed.
    void SetUp() override { ASSERT_EQ(ACFStartup(host.unknown()), ACF_OK); }
    void TearDown() override
    {
        // Shutting down with a null host ends the services even when a test already shut down,
        // because shutting down twice is accepted.
        ACFShutdown(nullptr);
        gDescription = [](AAX_ICollection*) { return AAX_SUCCESS; };
    }

    EntryHost host;
};

TEST_F(EntryPointsTest, RegistrationHandsBackTheDefinition)
{
    gDescription = [](AAX_ICollection* collection)
    {
        collection->SetManufacturerName("Velnor");
        return AAX_SUCCESS;
    };
    IACFPluginDefinition* definition = nullptr;
    EXPECT_EQ(ACFRegisterPlugin(host.unknown(), &definition), ACF_OK);
    ASSERT_NE(definition, nullptr);
    // The definition is released through IACFUnknown to give back the reference registration
    // handed out.
    reinterpret_cast<IACFUnknown*>(definition)->Release();
    EXPECT_EQ(host.description->manufacturer, "Velnor");
    // A successful registration writes no trace line.
    EXPECT_TRUE(host.traces().empty());
}

// ResultError(-20700) comes back as -20700 and is traced as a plug-in defined error. Exceptions
// that carry no result, and a thrown int, become AAX_ERROR_UNKNOWN_EXCEPTION with their message,
// or "unknown".
TEST_F(EntryPointsTest, FailuresInsideRegistrationBecomeCodesAndOneTraceLine)
{
    const struct
    {
        const char* what;
        std::function<AAX_Result(AAX_ICollection*)> description;
        acfResult expected;
        std::string trace;
    } cases[] = {
        {"failing description", [](AAX_ICollection*) { return AAX_ERROR_NULL_OBJECT; }, AAX_ERROR_NULL_OBJECT,
         "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)"},
        {"result error", [](AAX_ICollection*) -> AAX_Result { throw AAX::Exception::ResultError(-20700); },
         -20700, "AAXRegisterPlugin exception caught: plug-in defined error (-20700)"},
        {"any", [](AAX_ICollection*) -> AAX_Result { throw AAX::Exception::Any("broken", "describe", "12"); },
         AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: broken func:describe line:12"},
        {"standard", [](AAX_ICollection*) -> AAX_Result { throw std::runtime_error("no memory"); },
         AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: no memory"},
        {"anything else", [](AAX_ICollection*) -> AAX_Result { throw 42; }, AAX_ERROR_UNKNOWN_EXCEPTION,
         "AAXRegisterPlugin exception caught: unknown"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Traces are cleared per case so lines from the previous case are not counted.
        host.services->traces.clear();
        gDescription = c.description;
        EXPECT_EQ(ACFRegisterPlugin(host.unknown(), nullptr), c.expected);
        std::vector<std::string> caught;
        for (const auto& line : host.services->traces)
            if (line.text.rfind("AAXRegisterPlugin exception caught: ", 0) == 0)
            {
                caught.push_back(line.text);
                EXPECT_EQ(line.priority, 0x08000000);
            }
        // Exactly one caught line must appear, and it must equal the case's text.
        EXPECT_EQ(caught, std::vector<std::string>{c.trace});
    }
}

TEST_F(EntryPointsTest, RefusedDefinitionAnswersNullObject)
{
    EntryHost refusing(false);
    IACFPluginDefinition* definition = nullptr;
    // The refusing host's collection yields AAX_ERROR_NULL_OBJECT, and the out-pointer stays null.
    EXPECT_EQ(ACFRegisterPlugin(refusing.unknown(), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(definition, nullptr);

    // A host without a collection cannot be asked for the definition at all.
    CACFInterfacePtr<FakeHostObject> bare;
    bare.attach(new FakeHostObject());
    EXPECT_EQ(ACFRegisterPlugin(bare->unknown(), &definition), AAX_ERROR_NULL_OBJECT);
}

TEST_F(EntryPointsTest, StartupKeepsTheFirstServicesAndANullHostEndsThem)
{
    EntryHost second;
    gDescription = [](AAX_ICollection*) { return AAX_ERROR_NULL_OBJECT; };

    // A second start-up answers ACF_OK but does not replace the first host's services, so the
    // failing registration below traces to the fixture's host.
    EXPECT_EQ(ACFStartup(second.unknown()), ACF_OK);
    ACFRegisterPlugin(host.unknown(), nullptr);
    EXPECT_FALSE(host.traces().empty()) << "the first services stay";
    EXPECT_TRUE(second.traces().empty());

    // Start-up with a null host drops the services; after that, registration failures trace
    // nowhere.
    EXPECT_EQ(ACFStartup(nullptr), ACF_OK);
    host.services->traces.clear();
    ACFRegisterPlugin(host.unknown(), nullptr);
    EXPECT_TRUE(host.traces().empty()) << "no services, no trace";
    EXPECT_EQ(ACFShutdown(nullptr), ACF_OK);
}

TEST(EntryPoints, ExceptionsEscapingTheLibraryBecomeUnexpected)
{
    // A factory that the host offers and then turns out to be null makes the host-services proxy
    // throw; the entry point answers E_UNEXPECTED and nothing crosses into the host.
    CACFInterfacePtr<FakeHostObject> host;
    host.attach(new FakeHostObject());
    host->offerNothing(IID_IACFComponentFactory);
    // The result is compared as unsigned so the signed acfResult matches the E_UNEXPECTED value
    // the comment names.
    EXPECT_EQ(static_cast<uint32_t>(ACFStartup(host->unknown())), 0x8000FFFFu);
    EXPECT_EQ(ACFShutdown(nullptr), ACF_OK);
    EXPECT_EQ(ACFShutdown(nullptr), ACF_OK) << "shutting down twice is harmless";
}

TEST(EntryPoints, ConstantAnswersAndTheLiveObjectCount)
{
    acfUInt64 version = 0;
    EXPECT_EQ(ACFGetSDKVersion(&version), ACF_OK);
    EXPECT_EQ(version, 0x00000204013449EAull);
    // A null out-pointer is rejected instead of written through.
    EXPECT_EQ(ACFGetSDKVersion(nullptr), AAX_ERROR_NULL_ARGUMENT);

    int marker = 0;
    // out starts pointing at marker, so the check below proves ACFGetClassFactory writes null
    // instead of leaving the pointer as it was.
    void* out = &marker;
    EXPECT_EQ(ACFGetClassFactory(nullptr, IID_IACFUnknown, IID_IACFUnknown, &out), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(out, nullptr);
    IACFComponentDefinition* component = reinterpret_cast<IACFComponentDefinition*>(&marker);
    // Registering a component succeeds yet clears the component pointer that was pre-set to
    // marker.
    EXPECT_EQ(ACFRegisterComponent(nullptr, 0, &component), ACF_OK);
    EXPECT_EQ(component, nullptr);

    class Counted final : public CACFUnknown
    {
    };
    // ACFCanUnloadNow returns the number of live CACFUnknown objects: 0, then 2 while both stack
    // objects exist, then 0 again.
    EXPECT_EQ(ACFCanUnloadNow(nullptr), 0);
    {
        Counted first;
        Counted second;
        EXPECT_EQ(ACFCanUnloadNow(nullptr), 2);
    }
    EXPECT_EQ(ACFCanUnloadNow(nullptr), 0);
}
} // namespace
