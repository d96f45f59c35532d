#include "ModuleTestSupport.h"

#include "AAX_Enums.h"
#include "FakeHostObject.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using aaxhost::ComponentRecord;
using aaxhost::FieldRecord;
using aaxhost::StandInHost;

// These stem-format values are what componentFormats returns per component, and they fill two
// entries of each expected property list.
constexpr int32_t kMono = 0x00000001;
constexpr int32_t kStereo = 0x00010002;

// One expected context field; expectComponent compares each member with the component's
// FieldRecord at the same position.
struct ExpectedField
{
    FieldRecord::Kind kind;
    AAX_CFieldIndex index;
    int64_t size;
    int32_t option;
};

// The processing context every component declares, in order.
const std::vector<ExpectedField> kContext = {
    {FieldRecord::Kind::audioIn, 0, 0, 0},      {FieldRecord::Kind::audioOut, 1, 0, 0},
    {FieldRecord::Kind::bufferLength, 2, 0, 0}, {FieldRecord::Kind::dataInPort, 3, 4, 1},
    {FieldRecord::Kind::privateData, 4, 8, 0},  {FieldRecord::Kind::privateData, 5, 4, 0},
    {FieldRecord::Kind::privateData, 6, 8, 0},  {FieldRecord::Kind::privateData, 7, 8, 0},
};

// Ordered (id, value) pairs compared as a whole vector, so an extra, missing or reordered property
// fails. Only format, nativeID and suiteID differ between components, and format fills two
// entries.
std::vector<std::pair<int32_t, int32_t>> expectedProperties(int32_t format, int32_t nativeID, int32_t suiteID)
{
    return {{11, 0x564E525F}, {12, 0x56545342}, {60, 1},       {51, format},
            {52, format},     {13, nativeID},   {14, suiteID}, {304, 1}};
}

void expectComponent(const ComponentRecord& component, int32_t format, int32_t nativeID, int32_t suiteID)
{
    // In a void helper, ASSERT returns from the helper only, so the loop never indexes past
    // component.fields when the counts differ.
    ASSERT_EQ(component.fields.size(), kContext.size());
    for (size_t i = 0; i < kContext.size(); ++i)
    {
        // Labels every failure in this pass with the field's position.
        SCOPED_TRACE("field " + std::to_string(i));
        EXPECT_EQ(component.fields[i].kind, kContext[i].kind);
        EXPECT_EQ(component.fields[i].index, kContext[i].index);
        EXPECT_EQ(component.fields[i].size, kContext[i].size);
        EXPECT_EQ(component.fields[i].option, kContext[i].option);
    }
    // Exactly one process procedure is expected, and it must be set.
    ASSERT_EQ(component.processProcs.size(), 1u);
    EXPECT_NE(component.processProcs.front().processProc, nullptr);
    EXPECT_EQ(component.properties().values, expectedProperties(format, nativeID, suiteID));
}

// Reads the input stem format of each component of the first effect, in registration order; at()
// throws if the host described no effect.
std::vector<int32_t> componentFormats(const StandInHost& host)
{
    std::vector<int32_t> formats;
    for (const auto& component : host.description().effects.at(0)->components)
        formats.push_back(component->properties().value(AAX_eProperty_InputStemFormat));
    return formats;
}

TEST(Registration, DescribesTheEffectItsNamesCodesAndFactories)
{
    const aaxhost::Description& description = moduletest::sharedHost().description();
    EXPECT_EQ(description.manufacturer, "Velnor");
    EXPECT_EQ(description.packageNames, (std::vector<std::string>{"Sky Biscuit", "Trivane Sky Biscuit"}));
    EXPECT_EQ(description.packageVersion, 0x00010000u);

    ASSERT_EQ(description.effects.size(), 1u);
    const aaxhost::EffectRecord& effect = *description.effects.front();
    EXPECT_EQ(effect.identifier, "example.velnor.TrivaneSkyBiscuit");
    EXPECT_EQ(effect.names, std::vector<std::string>{"Trivane Sky Biscuit"});
    EXPECT_EQ(effect.categories, std::vector<uint32_t>{64});
    EXPECT_TRUE(effect.meters.empty());
    // The procedures are checked by position: the GUI factory first, then the parameters factory.
    ASSERT_EQ(effect.procedures.size(), 2u);
    EXPECT_EQ(effect.procedures[0].first, kAAX_ProcPtrID_Create_EffectGUI);
    EXPECT_EQ(effect.procedures[1].first, kAAX_ProcPtrID_Create_EffectParameters);
}

TEST(Registration, TwoComponentsMonoThenStereo)
{
    const auto& components = moduletest::sharedHost().description().effects.at(0)->components;
    ASSERT_EQ(components.size(), 2u);
    {
        SCOPED_TRACE("mono");
        expectComponent(*components[0], kMono, 0x6A636262, 0x6A796262);
    }
    {
        SCOPED_TRACE("stereo");
        expectComponent(*components[1], kStereo, 0x6A636363, 0x6A796363);
    }
}

TEST(Registration, TheHostsStemFormatSupportDecides)
{
    // A host that marks stereo as unsupported must get only the mono component.
    aaxhost::StemFormatSupport noStereo;
    noStereo.formats = {{kStereo, AAX_eSupportLevel_Unsupported}};
    StandInHost refusing(moduletest::modulePath(), {noStereo, true});
    ASSERT_EQ(refusing.registerPlugin(), ACF_OK);
    EXPECT_EQ(componentFormats(refusing), std::vector<int32_t>{kMono});

    // Without description services, and with services that support every classic format, the
    // same classic layouts are offered: newer ones never without the host's consent.
    aaxhost::StemFormatSupport classic;
    // The classic list marks the two-channel AAX_STEM_FORMAT values for layouts 0 through 12 as
    // supported and adds mono. Both this host and one with no services must still get exactly mono
    // and stereo.
    for (int32_t layout = 0; layout <= 12; ++layout)
        classic.formats.emplace_back(static_cast<int32_t>(AAX_STEM_FORMAT(layout, 2)),
                                     AAX_eSupportLevel_Supported);
    classic.formats.emplace_back(kMono, AAX_eSupportLevel_Supported);
    StandInHost supportingClassic(moduletest::modulePath(), {classic, true});
    StandInHost withoutServices(moduletest::modulePath(), {std::nullopt, true});
    ASSERT_EQ(supportingClassic.registerPlugin(), ACF_OK);
    ASSERT_EQ(withoutServices.registerPlugin(), ACF_OK);
    EXPECT_EQ(componentFormats(supportingClassic), (std::vector<int32_t>{kMono, kStereo}));
    EXPECT_EQ(componentFormats(withoutServices), (std::vector<int32_t>{kMono, kStereo}));
}

TEST(Registration, RefusedPluginDefinitionIsANullObjectFailureThatIsTraced)
{
    StandInHost refusing(moduletest::modulePath(), {std::nullopt, false});
    aaxhost::FakeHostServices& services = moduletest::sharedHost().services();
    // Traces are read from the shared host's services. Counting from the size before the call
    // ignores lines left by earlier tests, so the one matching line must come from this
    // registration.
    const size_t tracesBefore = services.traces.size();

    EXPECT_EQ(refusing.registerPlugin(), AAX_ERROR_NULL_OBJECT);
    std::vector<aaxhost::FakeHostServices::TraceLine> caught;
    for (size_t i = tracesBefore; i < services.traces.size(); ++i)
        if (services.traces[i].text.rfind("AAXRegisterPlugin exception caught: ", 0) == 0)
            caught.push_back(services.traces[i]);
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught.front().priority, 0x08000000);
    EXPECT_EQ(caught.front().text, "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)");
}
} // namespace

namespace
{
TEST(Registration, AHostWithoutAComponentFactoryIsRefusedAndNothingIsDescribed)
{
    // Without the host's factory there is no collection and no property map to describe the
    // plug-in into; registration must answer an error rather than write through them.
    StandInHost& host = moduletest::sharedHost();
    aaxhost::FakeHostServices& services = host.services();
    CACFInterfacePtr<aaxhost::FakeHostObject> offeringNothing;
    offeringNothing.attach(new aaxhost::FakeHostObject());

    const struct
    {
        const char* what;
        IACFUnknown* hostObject;
    } cases[] = {{"no host object", nullptr},
                 {"a host object that offers nothing", offeringNothing->unknown()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const size_t tracesBefore = services.traces.size();
        // The result before the call is the baseline; a registration that left module objects
        // alive would change it.
        const acfResult aliveBefore = host.canUnloadNow();
        // definition first points at a local marker, so the test sees whether registration
        // overwrites it with null instead of leaving it as it was.
        int marker = 0;
        void* definition = &marker;
        // The module's entry is called directly, so each case's host object, including null,
        // reaches it as given.
        EXPECT_EQ(host.module().registerPlugin(c.hostObject, &definition), AAX_ERROR_NULL_OBJECT);
        EXPECT_EQ(definition, nullptr);
        EXPECT_EQ(host.canUnloadNow(), aliveBefore) << "registration left objects alive";
        std::vector<std::string> caught;
        for (size_t i = tracesBefore; i < services.traces.size(); ++i)
            if (services.traces[i].text.rfind("AAXRegisterPlugin exception caught: ", 0) == 0)
                caught.push_back(services.traces[i].text);
        // Exactly one caught line is expected per case; comparing vectors fails on zero lines as
        // well as on two.
        EXPECT_EQ(caught, std::vector<std::string>{
                              "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)"});
    }
}
} // namespace
