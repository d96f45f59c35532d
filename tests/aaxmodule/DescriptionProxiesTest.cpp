/*
 * Checks the plug-in side description wrappers, starting from AAX_VCollection and the descriptors
 * and property maps it hands out, against a host assembled from test objects. DescriptionHostSide
 * builds that host: a host object offering a component factory whose creators make host
 * collections, effect and component descriptors and property maps in versions the test chooses,
 * keeping each one made, plus optional description services. Tests call through the wrappers and
 * then inspect what the host objects recorded, or what the wrappers answered when the factory, a
 * version or the services were missing. StartedHostServices routes the library's diagnostics to
 * fake host services for its lifetime, so traces can be read back.
 */
#include "AAX_CHostServices.h"
#include "AAX_VCollection.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VFeatureInfo.h"
#include "AAX_VPropertyMap.h"
#include "FakeComponentFactory.h"
#include "FakeHostObject.h"
#include "FakeHostServices.h"
#include "HostCollection.h"
#include "HostComponentDescriptor.h"
#include "HostDescriptionHost.h"
#include "HostEffectDescriptor.h"
#include "HostPropertyMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace aaxhost;

// The host side of a description: a host object with a component factory that makes the
// description objects in the versions a test chooses, keeping each one it made for inspection.
class DescriptionHostSide
{
public:
    // Fields are filled by aggregate order, so {false} only drops the factory, {false, true} adds
    // services without a factory, and the four-value form also narrows the interface versions.
    struct Options
    {
        bool factory = true;
        bool descriptionServices = false;
        Versions componentVersions = {1, 2, 3};
        Versions mapVersions = {1, 2, 3};
    };

    // Description is shared with every HostCollection the factory creates, so whatever a
    // collection receives can be read through the description member.
    explicit DescriptionHostSide(Options options) : description(std::make_shared<Description>())
    {
        mHost.attach(new FakeHostObject());
        if (options.factory)
        {
            mFactory.attach(new FakeComponentFactory());
            mFactory->registerClass(AAXCompatibility_Collection,
                                    make<HostCollection>(mCollections, description, true));
            mFactory->registerClass(AAXCompatibility_EffectDescriptor, make<HostEffectDescriptor>(mEffects));
            mFactory->registerClass(AAXCompatibility_ComponentDescriptor,
                                    make<HostComponentDescriptor>(components, options.componentVersions));
            mFactory->registerClass(AAXCompatibility_PropertyMap,
                                    make<HostPropertyMap>(maps, options.mapVersions));
            // The wrappers reach the factory only through the host object, which answers
            // IID_IACFComponentFactory with it. Without this offer no host objects can be created.
            mHost->offer(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(mFactory.get()));
        }
        if (options.descriptionServices)
        {
            mServices.attach(new HostDescriptionHost(StemFormatSupport{}));
            // Services are offered under the description host interface only when requested, so
            // DescriptionHost() answers null otherwise.
            mHost->offer(IID_IAAXDescriptionHostV1, static_cast<AAX_IACFDescriptionHost*>(mServices.get()));
        }
    }

    IACFUnknown* unknown() { return mHost->unknown(); }

    // Public so tests can read what each host object recorded, in creation order.
    std::shared_ptr<Description> description;
    std::vector<std::shared_ptr<CACFInterfacePtr<HostComponentDescriptor>>> components;
    std::vector<std::shared_ptr<CACFInterfacePtr<HostPropertyMap>>> maps;

private:
    // Returns a creator that captures the list by reference and the arguments by value. Each call
    // makes a new object, keeps a shared holder to it in the list, and answers the caller's
    // interface query. The result of that query is returned, so an interface version the object
    // lacks fails the creation.
    template <class Object, class... Args>
    static FakeComponentFactory::Creator make(std::vector<std::shared_ptr<CACFInterfacePtr<Object>>>& made,
                                              Args... args)
    {
        return [&made, args...](const acfIID& iid, void** ppOut)
        {
            auto held = std::make_shared<CACFInterfacePtr<Object>>();
            held->attach(new Object(args...));
            made.push_back(held);
            return (*held)->QueryInterface(iid, ppOut);
        };
    }

    std::vector<std::shared_ptr<CACFInterfacePtr<HostCollection>>> mCollections;
    std::vector<std::shared_ptr<CACFInterfacePtr<HostEffectDescriptor>>> mEffects;
    CACFInterfacePtr<FakeComponentFactory> mFactory;
    CACFInterfacePtr<HostDescriptionHost> mServices;
    CACFInterfacePtr<FakeHostObject> mHost;
};

// With no factory, each forwarding call answers NULL_OBJECT and NewPropertyMap answers null.
// NewDescriptor and NewComponentDescriptor still return objects, whose own forwards fail the same
// way. AddControlMIDINode and AddTemporaryData answer UNIMPLEMENTED instead.
TEST(DescriptionProxies, WithoutTheHostsFactoryEveryForwardAnswersNullObject)
{
    DescriptionHostSide host({false});
    AAX_VCollection collection(host.unknown());
    EXPECT_EQ(collection.AddEffect("x", nullptr), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(collection.SetManufacturerName("Velnor"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(collection.AddPackageName("x"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(collection.SetPackageVersion(1), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(collection.SetProperties(nullptr), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(collection.NewPropertyMap(), nullptr);
    EXPECT_EQ(collection.DescriptionHost(), nullptr);

    AAX_IEffectDescriptor* effect = collection.NewDescriptor();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->AddName("x"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(effect->AddCategory(64), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(effect->AddControlMIDINode(0, AAX_eMIDINodeType_LocalInput, "x", 0), AAX_ERROR_UNIMPLEMENTED);
    AAX_IComponentDescriptor* component = effect->NewComponentDescriptor();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->AddAudioIn(0), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(component->AddTemporaryData(0, 4), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(collection.AddEffect("x", effect), AAX_ERROR_NULL_OBJECT);

    // DescriptionHost depends only on the services, as a second host with services but still no
    // factory shows.
    DescriptionHostSide withServices({false, true});
    AAX_VCollection served(withServices.unknown());
    EXPECT_NE(served.DescriptionHost(), nullptr);
}

// The checks after the block run once the collection is gone, and they read what the host
// recorded.
TEST(DescriptionProxies, CollectionForwardsToTheHostAndRefusesANullEffect)
{
    DescriptionHostSide host({});
    {
        AAX_VCollection collection(host.unknown());
        // A refused null effect leaves the host's effect list empty.
        EXPECT_EQ(collection.AddEffect("example.id", nullptr), AAX_ERROR_NULL_OBJECT);
        EXPECT_TRUE(host.description->effects.empty());

        AAX_IEffectDescriptor* effect = collection.NewDescriptor();
        EXPECT_EQ(effect->AddName("Name"), AAX_SUCCESS);
        EXPECT_EQ(collection.AddEffect("example.id", effect), AAX_SUCCESS);
        EXPECT_EQ(collection.SetManufacturerName("Velnor"), AAX_SUCCESS);
        EXPECT_EQ(collection.SetPackageVersion(0x10000), AAX_SUCCESS);
    }
    ASSERT_EQ(host.description->effects.size(), 1u);
    EXPECT_EQ(host.description->effects[0]->identifier, "example.id");
    EXPECT_EQ(host.description->effects[0]->names, std::vector<std::string>{"Name"});
    EXPECT_EQ(host.description->manufacturer, "Velnor");
    EXPECT_EQ(host.description->packageVersion, 0x10000u);
}

TEST(DescriptionProxies, StemFormatsPastTheClassicLayoutsNeedTheHostsServices)
{
    // Each case says whether the stem format is forwarded when there are no services. With
    // services every case must be forwarded.
    const struct
    {
        uint32_t format;
        bool forwardedWithoutServices;
    } cases[] = {{0x000D0002u, false}, {0x00140009u, false}, {0x000C0002u, true},
                 {0xFFFF0000u, true},  {0xFF9C0000u, true},  {0x00000001u, true}};
    for (const bool withServices : {false, true})
    {
        DescriptionHostSide host({true, withServices});
        AAX_VCollection collection(host.unknown());
        AAX_IPropertyMap* map = collection.NewPropertyMap();
        ASSERT_NE(map, nullptr);
        for (const auto& c : cases)
        {
            // Forwarding is expected either with services or for a case marked as forwarded
            // without them, and otherwise PROPERTY_UNDEFINED is expected.
            const bool forwarded = withServices || c.forwardedWithoutServices;
            EXPECT_EQ(
                map->AddProperty(AAX_eProperty_InputStemFormat, static_cast<AAX_CPropertyValue>(c.format)),
                forwarded ? AAX_SUCCESS : AAX_ERROR_PROPERTY_UNDEFINED)
                << std::hex << c.format << (withServices ? " with services" : " without services");
            AAX_CPropertyValue stored = 0;
            // Only forwarded formats are read back, and each must come back unchanged.
            if (forwarded)
            {
                EXPECT_TRUE(map->GetProperty(AAX_eProperty_InputStemFormat, &stored));
                EXPECT_EQ(static_cast<uint32_t>(stored), c.format);
            }
        }
        // Other properties are never judged.
        EXPECT_EQ(map->AddProperty(AAX_eProperty_ProductID, 0x7FFF0000), AAX_SUCCESS);
    }
}

// The host's maps offer only versions 1 and 2.
TEST(DescriptionProxies, WithoutTheThirdMapVersionProcedurePointersAreKeptLocally)
{
    DescriptionHostSide host({true, false, {1, 2, 3}, {1, 2}});
    AAX_VCollection collection(host.unknown());
    AAX_IPropertyMap* map = collection.NewPropertyMap();
    ASSERT_NE(map, nullptr);
    int first = 0;
    int second = 0;

    // &first is an int*, which converts to const void* but not to const char*, so all four calls
    // use the pointer overload. Properties 35 and 43 are refused with UNIMPLEMENTED.
    EXPECT_EQ(map->AddPointerProperty(static_cast<AAX_EProperty>(35), &first), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(map->AddPointerProperty(static_cast<AAX_EProperty>(43), &first), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(map->AddPointerProperty(AAX_eProperty_NativeProcessProc, static_cast<const void*>(&first)),
              AAX_SUCCESS);
    // A second value for the same property replaces the first, which is why &second is read back.
    EXPECT_EQ(map->AddPointerProperty(AAX_eProperty_NativeProcessProc, static_cast<const void*>(&second)),
              AAX_SUCCESS);

    const void* read = nullptr;
    EXPECT_TRUE(map->GetPointerProperty(AAX_eProperty_NativeProcessProc, &read));
    EXPECT_EQ(read, &second);
    EXPECT_FALSE(map->GetPointerProperty(AAX_eProperty_TIProcessProc, &read));
    // A null out-pointer makes the read fail even for a property that is set.
    EXPECT_FALSE(map->GetPointerProperty(AAX_eProperty_NativeProcessProc, nullptr));
    // Index 0 is the only map this test made, and the host map received no pointers.
    EXPECT_TRUE(host.maps.at(0)->get()->record()->pointers.empty()) << "nothing reached the host";
}

TEST(DescriptionProxies, DuplicatingAMapCopiesIdentifiersTenTo401)
{
    DescriptionHostSide host({});
    AAX_VCollection collection(host.unknown());
    AAX_IEffectDescriptor* effect = collection.NewDescriptor();
    AAX_IComponentDescriptor* component = effect->NewComponentDescriptor();
    AAX_IPropertyMap* source = component->NewPropertyMap();
    ASSERT_NE(source, nullptr);
    int procedure = 0;
    // Each identifier is stored with twice its value: 9 gets 18, 10 gets 20, 401 gets 802 and 402
    // gets 804.
    for (const int32_t id : {9, 10, 401, 402})
        source->AddProperty(static_cast<AAX_EProperty>(id), id * 2);
    source->AddPointerProperty(AAX_eProperty_NativeProcessProc, static_cast<const void*>(&procedure));

    AAX_IPropertyMap* copy = component->DuplicatePropertyMap(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    // The last map created is the duplicate. Only 10 and 401 reached it at the host, while 9 and
    // 402 were left out.
    const auto& values = host.maps.back()->get()->record()->values;
    EXPECT_EQ(values, (std::vector<std::pair<int32_t, int32_t>>{{10, 20}, {401, 802}}));
    const void* pointer = nullptr;
    // The pointer property can be read from the copy even though the host received no pointers.
    EXPECT_TRUE(copy->GetPointerProperty(AAX_eProperty_NativeProcessProc, &pointer));
    EXPECT_EQ(pointer, &procedure);
}

// Has the process-procedure signature, so its address can be stored as AAX_CProcessProc.
void dummyProcess(void* const[], const void*) {}

// The library's diagnostics reach these host services while the object exists.
class StartedHostServices
{
public:
    // Registers the fake services as an object of a factory, offers that factory on a fresh host
    // object, and hands the host to AAX_CHostServices::Set.
    StartedHostServices()
    {
        services.attach(new FakeHostServices());
        CACFInterfacePtr<FakeComponentFactory> factory;
        factory.attach(new FakeComponentFactory());
        factory->registerObject(AAXCompatibility_HostServices, services->unknown());
        CACFInterfacePtr<FakeHostObject> host;
        host.attach(new FakeHostObject());
        host->offer(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(factory.get()));
        AAX_CHostServices::Set(host->unknown());
    }
    // Clearing on destruction means later code no longer reaches these services.
    ~StartedHostServices() { AAX_CHostServices::Set(nullptr); }

    // Copying is deleted because each copy would clear the shared setting again when destroyed.
    StartedHostServices(const StartedHostServices&) = delete;
    StartedHostServices& operator=(const StartedHostServices&) = delete;

    CACFInterfacePtr<FakeHostServices> services;
};

// A component descriptor whose host lacks the third version registers the procedures one by
// one.
class ManualRegistrationTest : public ::testing::Test
{
protected:
    // Component descriptors offer only versions 1 and 2, while maps offer all three. Members are
    // built in declaration order, so the services in module are set before the host side and the
    // wrappers exist.
    ManualRegistrationTest()
        : host({true, false, {1, 2}, {1, 2, 3}}), collection(host.unknown()),
          component(collection.NewDescriptor()->NewComponentDescriptor()), map(component->NewPropertyMap())
    {
    }

    // Collects only the text of each trace the fake services received.
    std::vector<std::string> traces() const
    {
        std::vector<std::string> texts;
        for (const auto& line : module.services->traces)
            texts.push_back(line.text);
        return texts;
    }

    StartedHostServices module;
    DescriptionHostSide host;
    AAX_VCollection collection;
    AAX_IComponentDescriptor* component;
    AAX_IPropertyMap* map;
};

// The native plug-in ID is set but no native procedure is. The call must trace the missing
// property, still register one procedure with a null pointer, and write 1 followed by a
// terminating 0.
TEST_F(ManualRegistrationTest, MissingProcedureIsTracedAndStillRegistered)
{
    map->AddProperty(AAX_eProperty_PlugInID_Native, 1);
    AAX_CSelector identifiers[4] = {7, 7, 7, 7};
    EXPECT_EQ(component->AddProcessProc(map, identifiers, 4), AAX_SUCCESS);
    EXPECT_EQ(traces(),
              std::vector<std::string>{"AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value "
                                       "found for AAX_eProperty_NativeProcessProc"});
    const auto& procedures = host.components.at(0)->get()->record()->processProcs;
    ASSERT_EQ(procedures.size(), 1u);
    EXPECT_EQ(procedures[0].processProc, nullptr);
    EXPECT_EQ(identifiers[0], 1);
    EXPECT_EQ(identifiers[1], 0);
}

TEST_F(ManualRegistrationTest, BothFormsGiveTwoIdentifiersAndATerminatorWhenThereIsRoom)
{
    map->AddProperty(AAX_eProperty_PlugInID_Native, 1);
    map->AddProperty(AAX_eProperty_PlugInID_TI, 2);
    const void* process = nullptr;
    const AAX_CProcessProc procedure = dummyProcess;
    // A function pointer cannot be static_cast to const void*, so its bits are copied into an
    // object pointer of the same size.
    std::memcpy(&process, &procedure, sizeof process);
    map->AddPointerProperty(AAX_eProperty_NativeProcessProc, process);
    // String literals pick the text overload.
    map->AddPointerProperty(AAX_eProperty_TIDLLFileName, "plugin.dll");
    map->AddPointerProperty(AAX_eProperty_TIProcessProc, "process");

    AAX_CSelector tight[2] = {7, 7};
    // Two procedures and a terminator need three entries, so a capacity of two fails with
    // BUFFER_OVERFLOW and leaves the array untouched.
    EXPECT_EQ(component->AddProcessProc(map, tight, 2), AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW);
    EXPECT_EQ(tight[0], 7) << "the array is left alone";

    AAX_CSelector identifiers[3] = {7, 7, 7};
    // With room for three entries the identifiers come back as 3, 4 and the terminator 0, with no
    // trace.
    EXPECT_EQ(component->AddProcessProc(map, identifiers, 3), AAX_SUCCESS);
    EXPECT_EQ(identifiers[0], 3);
    EXPECT_EQ(identifiers[1], 4);
    EXPECT_EQ(identifiers[2], 0);
    EXPECT_TRUE(traces().empty());
}

TEST_F(ManualRegistrationTest, BufferLengthGoesToTheHostOnlyAsACopyWithoutIt)
{
    map->AddProperty(AAX_eProperty_PlugInID_Native, 1);
    map->AddProperty(AAX_eProperty_NativeAudioBufferLength, 512);
    // A null array with size 0 is accepted, and registration still happens.
    EXPECT_EQ(component->AddProcessProc(map, nullptr, 0), AAX_SUCCESS);

    const auto& procedures = host.components.at(0)->get()->record()->processProcs;
    ASSERT_EQ(procedures.size(), 1u);
    ASSERT_NE(procedures[0].properties, nullptr);
    // The map the host received lacks the buffer length but keeps the plug-in ID. The plug-in's
    // own map still holds 512, so only the copy drops it.
    EXPECT_FALSE(procedures[0].properties->has(AAX_eProperty_NativeAudioBufferLength));
    EXPECT_TRUE(procedures[0].properties->has(AAX_eProperty_PlugInID_Native));
    AAX_CPropertyValue kept = 0;
    EXPECT_TRUE(map->GetProperty(AAX_eProperty_NativeAudioBufferLength, &kept));
    EXPECT_EQ(kept, 512);
}

TEST(DescriptionProxies, FeatureInformationComesWithItsOwnPropertyMap)
{
    StemFormatSupport support;
    // The services know a single stem format, marked Unsupported.
    support.formats = {{0x00010002, AAX_eSupportLevel_Unsupported}};
    CACFInterfacePtr<HostDescriptionHost> services;
    services.attach(new HostDescriptionHost(support));
    CACFInterfacePtr<FakeHostObject> host;
    host.attach(new FakeHostObject());
    host->offer(IID_IAAXDescriptionHostV1, static_cast<AAX_IACFDescriptionHost*>(services.get()));

    AAX_VCollection collection(host->unknown());
    const AAX_IDescriptionHost* description = collection.DescriptionHost();
    ASSERT_NE(description, nullptr);
    // The test owns each acquired object and deletes it when its unique_ptr goes out of scope.
    std::unique_ptr<const AAX_IFeatureInfo> feature(
        description->AcquireFeatureProperties(AAXATTR_ClientFeature_StemFormat));
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->ID(), AAXATTR_ClientFeature_StemFormat);
    AAX_ESupportLevel level = AAX_eSupportLevel_Uninitialized;
    EXPECT_EQ(feature->SupportLevel(level), AAX_SUCCESS);
    // With a list of formats, the feature as a whole reports ByProperty.
    EXPECT_EQ(level, AAX_eSupportLevel_ByProperty);
    std::unique_ptr<const AAX_IPropertyMap> properties(feature->AcquireProperties());
    ASSERT_NE(properties, nullptr);
    AAX_CPropertyValue value = 0;
    // The format number itself serves as the property key, and its support level is the value.
    EXPECT_TRUE(properties->GetProperty(static_cast<AAX_EProperty>(0x00010002), &value));
    EXPECT_EQ(value, AAX_eSupportLevel_Unsupported);

    // A feature the services do not know gives null.
    const acfUID other = IID_IACFUnknown;
    EXPECT_EQ(description->AcquireFeatureProperties(other), nullptr);
}
} // namespace
