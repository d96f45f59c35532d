#pragma once

#include "AAX_CEffectGUI.h"
#include "AAX_CEffectParameters.h"
#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_CString.h"
#include "AAX_UIDs.h"
#include "AaxTestSupport.h"
#include "FakeAutomationDelegate.h"
#include "FakeComponentFactory.h"
#include "FakeController.h"
#include "FakeHostObject.h"

#include <string>
#include <vector>

namespace aaxtest
{
// A float parameter as the framework's wrapper makes them: linear taper 0..1, three decimals.
inline AAX_CParameter<float>* makeParameter(const char* identifier, const char* name, float defaultValue)
{
    return new AAX_CParameter<float>(identifier, AAX_CString(name), defaultValue,
                                     AAX_CLinearTaperDelegate<float, 0>(),
                                     AAX_CNumberDisplayDelegate<float, 3>(), true);
}

// An effect with two ordinary parameters and a master bypass linked to field 3, as the
// framework's wrapper sets itself up.
class TestEffect : public AAX_CEffectParameters
{
public:
    static constexpr AAX_CFieldIndex kBypassPort = 3;

    TestEffect() = default;
    explicit TestEffect(bool withBypass) : mWithBypass(withBypass) {}

    AAX_Result EffectInit() override
    {
        ++effectInitCalls;
        if (effectInitResult != AAX_SUCCESS)
            return effectInitResult;
        mParameterManager.AddParameter(makeParameter("Gain", "Gain", 0.5f));
        mParameterManager.AddParameter(makeParameter("Mix", "Mix", 1.0f));
        if (mWithBypass)
        {
            auto* bypass = makeParameter(cDefaultMasterBypassID, "Master Bypass\nBypass", 0.0f);
            bypass->SetNumberOfSteps(2);
            mParameterManager.AddParameter(bypass);
            mPacketDispatcher.RegisterPacket(cDefaultMasterBypassID, kBypassPort);
        }
        return AAX_SUCCESS;
    }

    AAX_CPacketDispatcher& dispatcher() { return mPacketDispatcher; }
    AAX_CParameterManager& manager() { return mParameterManager; }
    int32_t chunkedParameters() const { return mNumChunkedParameters; }

    int effectInitCalls = 0;
    AAX_Result effectInitResult = AAX_SUCCESS;

private:
    bool mWithBypass = true;
};

// The host's automation delegate as a host that accepts every request at once: a set request
// comes straight back as the host's update of the parameter.
class RespondingAutomationDelegate final : public AAX_IACFAutomationDelegate, public aaxhost::FakeUnknown
{
public:
    RespondingAutomationDelegate()
    {
        offerSelf(IID_IAAXAutomationDelegateV1, static_cast<AAX_IACFAutomationDelegate*>(this));
    }

    AAXHOST_FAKE_UNKNOWN()

    AAX_Result RegisterParameter(AAX_CParamID) override { return AAX_SUCCESS; }
    AAX_Result UnregisterParameter(AAX_CParamID) override { return AAX_SUCCESS; }
    AAX_Result PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue) override
    {
        log.add("PostSetValueRequest", iParameterID, iNormalizedValue);
        if (effect == nullptr)
            return AAX_SUCCESS;
        return effect->UpdateParameterNormalizedValue(iParameterID, iNormalizedValue,
                                                      AAX_eUpdateSource_Parameter);
    }
    AAX_Result PostCurrentValue(AAX_CParamID, double) override { return AAX_SUCCESS; }
    AAX_Result PostTouchRequest(AAX_CParamID) override { return AAX_SUCCESS; }
    AAX_Result PostReleaseRequest(AAX_CParamID) override { return AAX_SUCCESS; }
    AAX_Result GetTouchState(AAX_CParamID, AAX_CBoolean*) override { return AAX_SUCCESS; }

    // Not owned: the instance whose updates this host makes.
    AAX_IACFEffectParameters* effect = nullptr;
    aaxhost::CallLog log;

private:
    ~RespondingAutomationDelegate() override = default;
};

// A host object for one plug-in instance: the controller, the host's component factory and,
// when asked for, the automation delegate and the plug-in's own effect-parameters object,
// each reachable by query as a real host offers them.
struct HostSide
{
    enum class Automation
    {
        // Requests are logged and never answered, as by a host that is busy.
        recording,
        // Requests come back at once as the host's updates of the effect given to answerFor.
        responding
    };

    explicit HostSide(Automation kind = Automation::responding, bool withFactory = true)
    {
        controller = makeFake<aaxhost::FakeController>();
        factory = makeFake<aaxhost::FakeComponentFactory>();
        automation = makeFake<aaxhost::FakeAutomationDelegate>();
        responder = makeFake<RespondingAutomationDelegate>();
        host = makeFake<aaxhost::FakeHostObject>();
        host->offer(IID_IAAXControllerV1, static_cast<AAX_IACFController*>(controller.get()));
        if (withFactory)
            host->offer(IID_IACFComponentFactory, static_cast<IACFComponentFactory*>(factory.get()));
        if (kind == Automation::recording)
            host->offer(IID_IAAXAutomationDelegateV1,
                        static_cast<AAX_IACFAutomationDelegate*>(automation.get()));
        else
            host->offer(IID_IAAXAutomationDelegateV1,
                        static_cast<AAX_IACFAutomationDelegate*>(responder.get()));
    }

    void answerFor(AAX_CEffectParameters& effect) { responder->effect = &effect; }

    // Lets the GUI find the effect-parameters object through the host.
    void offerEffect(AAX_CEffectParameters& effect)
    {
        host->offer(IID_IAAXEffectParametersV1, static_cast<AAX_IACFEffectParameters*>(&effect));
    }

    IACFUnknown* unknown() { return host->unknown(); }

    // Entries of the controller's log that start with the operation's name.
    std::vector<std::string> controllerCalls(const std::string& operation) const
    {
        std::vector<std::string> calls;
        for (const std::string& entry : controller->log.entries())
            if (entry.rfind(operation + "(", 0) == 0)
                calls.push_back(entry);
        return calls;
    }

    CACFInterfacePtr<aaxhost::FakeController> controller;
    CACFInterfacePtr<aaxhost::FakeComponentFactory> factory;
    CACFInterfacePtr<aaxhost::FakeAutomationDelegate> automation;
    CACFInterfacePtr<RespondingAutomationDelegate> responder;
    CACFInterfacePtr<aaxhost::FakeHostObject> host;
};

// Holds one reference to a module object and releases it at the end of the scope, so that the
// object is destroyed the way a host destroys it.
template <class Object>
class Held
{
public:
    explicit Held(Object* object) : mObject(object) { mObject->AddRef(); }
    ~Held()
    {
        if (mObject != nullptr)
            mObject->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Object* operator->() const { return mObject; }
    Object& operator*() const { return *mObject; }
    Object* get() const { return mObject; }
    void release()
    {
        mObject->Release();
        mObject = nullptr;
    }

private:
    Object* mObject;
};
} // namespace aaxtest
