/*
 * Takes a module through a host's life cycle: startup hands it a host object offering a component
 * factory with host services, and registerPlugin hands it a fresh factory whose classes make
 * recording objects that fill the shared Description. makeInstance builds PluginInstances from
 * that Description, so registerPlugin has to run before it. shutdown and the destructor end the
 * module, and the destructor does so only if startup succeeded and shutdown has not run since.
 */
#include "StandInHost.h"

#include "AAX_UIDs.h"
#include "FakeComponentFactory.h"
#include "FakeHostObject.h"
#include "HostCollection.h"
#include "HostComponentDescriptor.h"
#include "HostEffectDescriptor.h"
#include "HostPropertyMap.h"

namespace aaxhost
{
namespace
{
// Makes a fresh host object of a class for every request, handing the requester its reference.
template <class HostObject, class... Args>
FakeComponentFactory::Creator creatorOf(Args... args)
{
    // Arguments are captured by value and each call makes a new object. The query adds the
    // requester's reference and Release gives up the creating one, so what remains belongs to the
    // requester.
    return [args...](const acfIID& iid, void** ppOut)
    {
        auto* object = new HostObject(args...);
        const acfResult result = object->QueryInterface(iid, ppOut);
        object->Release();
        return result;
    };
}
} // namespace

StandInHost::StandInHost(const std::string& modulePath) : StandInHost(modulePath, Settings{}) {}

StandInHost::StandInHost(const std::string& modulePath, Settings settings)
    : mModule(modulePath), mSettings(std::move(settings)), mDescription(std::make_shared<Description>())
{
    // Made once and kept for the host's lifetime, so the same services object is registered at
    // every startup.
    mServices.attach(new FakeHostServices());
}

StandInHost::~StandInHost()
{
    // mStarted is set only by a successful startup and cleared by shutdown, so the module is not
    // shut down twice.
    if (mStarted && mModule.loaded())
        mModule.shutdown(nullptr);
}

acfResult StandInHost::startup()
{
    if (!mModule.loaded())
        return ACF_E_UNEXPECTED;
    CACFInterfacePtr<FakeComponentFactory> factory;
    factory.attach(new FakeComponentFactory());
    factory->registerObject(AAXCompatibility_HostServices, mServices->unknown());
    CACFInterfacePtr<FakeHostObject> host;
    host.attach(new FakeHostObject());
    host->offer(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(factory.get()));
    const acfResult result = mModule.startup(host->unknown());
    mStarted = result == ACF_OK;
    return result;
}

acfResult StandInHost::registerPlugin()
{
    if (!mModule.loaded())
        return ACF_E_UNEXPECTED;
    *mDescription = Description{};

    CACFInterfacePtr<FakeComponentFactory> factory;
    factory.attach(new FakeComponentFactory());
    // The collection gets the shared Description, so what it records lands in mDescription, which
    // was cleared above so that repeated registration does not accumulate.
    factory->registerClass(AAXCompatibility_Collection,
                           creatorOf<HostCollection>(mDescription, mSettings.offersPluginDefinition));
    factory->registerClass(AAXCompatibility_EffectDescriptor, creatorOf<HostEffectDescriptor>());
    factory->registerClass(AAXCompatibility_ComponentDescriptor, creatorOf<HostComponentDescriptor>());
    factory->registerClass(AAXCompatibility_PropertyMap, creatorOf<HostPropertyMap>());

    CACFInterfacePtr<FakeHostObject> host;
    host.attach(new FakeHostObject());
    host->offer(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(factory.get()));
    CACFInterfacePtr<HostDescriptionHost> descriptionHost;
    // Description services are offered only when stem formats were given in the settings.
    if (mSettings.stemFormats)
    {
        descriptionHost.attach(new HostDescriptionHost(*mSettings.stemFormats));
        host->offer(IID_IAAXDescriptionHostV1, static_cast<AAX_IACFDescriptionHost*>(descriptionHost.get()));
    }

    void* definition = nullptr;
    const acfResult result = mModule.registerPlugin(host->unknown(), &definition);
    // The host keeps no reference to a returned definition.
    if (definition != nullptr)
        static_cast<IACFUnknown*>(definition)->Release();
    return result;
}

acfResult StandInHost::shutdown()
{
    if (!mModule.loaded())
        return ACF_E_UNEXPECTED;
    // Cleared before the call, so the destructor will not shut down again even if this shutdown
    // fails.
    mStarted = false;
    return mModule.shutdown(nullptr);
}

acfResult StandInHost::canUnloadNow()
{
    return mModule.loaded() ? mModule.canUnloadNow(nullptr) : ACF_E_UNEXPECTED;
}

std::unique_ptr<PluginInstance> StandInHost::makeInstance(size_t effect, size_t component,
                                                          AAX_CSampleRate sampleRate,
                                                          int32_t maxBlockSize) const
{
    // An out-of-range effect or component gives null. The instance shares the effect and component
    // records with the Description.
    if (effect >= mDescription->effects.size())
        return nullptr;
    const auto& effectRecord = mDescription->effects[effect];
    if (component >= effectRecord->components.size())
        return nullptr;
    return std::make_unique<PluginInstance>(effectRecord, effectRecord->components[component], sampleRate,
                                            maxBlockSize);
}
} // namespace aaxhost
