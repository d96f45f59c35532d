/*
 * Tests the GUI base class against a host-side fake. On Initialize it finds the effect through the
 * host and builds its contents once. On SetViewContainer it creates a container and then reports
 * every parameter to the derived class. Clearing the container or calling Uninitialize asks for
 * the container's deletion. RecordingGUI logs each hook as text, the fixture initializes the
 * effect and offers it to the host before each test, and the query tests check which interface IDs
 * each object answers.
 */
#include "EffectTestSupport.h"
#include "FakeViewContainer.h"
#include "PlatformIdleCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using aaxtest::Held;
using aaxtest::HostSide;
using aaxtest::TestEffect;

// Records what the base asks of the derived class, in order.
class RecordingGUI final : public AAX_CEffectGUI
{
public:
    ~RecordingGUI() override = default;

    AAX_Result ParameterUpdated(AAX_CParamID iParameterID) override
    {
        calls.push_back(std::string("updated ") + iParameterID);
        return AAX_SUCCESS;
    }

    std::vector<std::string> calls;

private:
    // These hooks are private here, yet the recorded log shows that the base still reaches them
    // through their virtual calls.
    void CreateViewContents() override { calls.emplace_back("contents"); }
    void CreateViewContainer() override
    {
        // Logs the container type the base reports at the moment it asks for a container.
        calls.push_back("container type " + std::to_string(GetViewContainerType()));
    }
    void DeleteViewContainer() override { calls.emplace_back("delete container"); }
};

class EffectGUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host must answer for the effect, and the effect must be initialized and offered,
        // before the GUI's own Initialize can find it.
        host.answerFor(*effect);
        ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
        host.offerEffect(*effect);
        view = aaxtest::makeFake<aaxhost::FakeViewContainer>();
    }

    void TearDown() override
    {
        // The GUI's view-container proxy detaches its references instead of releasing them; the
        // host owns the container and takes them back when its window goes.
        gui.release();
        // Drops references until only the fixture's pointer holds the container.
        while (view->refCount() > 1)
            view->Release();
    }

    HostSide host;
    Held<TestEffect> effect{new TestEffect()};
    Held<RecordingGUI> gui{new RecordingGUI()};
    CACFInterfacePtr<aaxhost::FakeViewContainer> view;
};

TEST_F(EffectGUITest, InitializeFindsTheEffectAndBuildsTheContents)
{
    EXPECT_EQ(gui->Initialize(host.unknown()), AAX_SUCCESS);
    EXPECT_EQ(gui->GetEffectParameters(), static_cast<AAX_IEffectParameters*>(effect.get()));
    EXPECT_EQ(gui->calls, std::vector<std::string>{"contents"});
    EXPECT_EQ(gui->GetViewContainer(), nullptr);
    EXPECT_EQ(gui->GetViewContainerType(), AAX_eViewContainer_Type_NULL);
    EXPECT_EQ(gui->GetViewContainerPtr(), nullptr);
}

TEST_F(EffectGUITest, InitializeWithoutControllerIsRefusedBeforeAnyContents)
{
    EXPECT_EQ(gui->Initialize(nullptr), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_TRUE(gui->calls.empty());
}

TEST_F(EffectGUITest, SettingAContainerAnnouncesEveryParameterInIndexOrder)
{
    ASSERT_EQ(gui->Initialize(host.unknown()), AAX_SUCCESS);
    gui->calls.clear();
    int marker = 0;
    view->nativeView = &marker;

    EXPECT_EQ(gui->SetViewContainer(view->unknown()), AAX_SUCCESS);
    // The container is created before any parameter is announced, and parameters follow their
    // index order.
    EXPECT_EQ(gui->calls, (std::vector<std::string>{"container type 3", "updated Gain", "updated Mix",
                                                    "updated MasterBypassID"}));
    EXPECT_EQ(gui->GetViewContainerPtr(), &marker);

    gui->calls.clear();
    EXPECT_EQ(gui->SetViewContainer(nullptr), AAX_SUCCESS);
    EXPECT_EQ(gui->calls, std::vector<std::string>{"delete container"});
    EXPECT_EQ(gui->GetViewContainer(), nullptr);
}

TEST_F(EffectGUITest, ClosingWithoutAContainerStillAsksToDeleteIt)
{
    ASSERT_EQ(gui->Initialize(host.unknown()), AAX_SUCCESS);
    gui->calls.clear();
    EXPECT_EQ(gui->SetViewContainer(nullptr), AAX_SUCCESS);
    EXPECT_EQ(gui->calls, std::vector<std::string>{"delete container"});
}

TEST_F(EffectGUITest, UninitializeDetachesTheContainerAndGivesBackTheEffect)
{
    const acfUInt32 liveBefore = CACFUnknown::GetActiveObjectCount();
    ASSERT_EQ(gui->Initialize(host.unknown()), AAX_SUCCESS);
    ASSERT_EQ(gui->SetViewContainer(view->unknown()), AAX_SUCCESS);
    gui->calls.clear();

    EXPECT_EQ(gui->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ(gui->calls, std::vector<std::string>{"delete container"});
    EXPECT_EQ(gui->GetEffectParameters(), nullptr);

    // The effect is now held only by this test and the host object.
    const acfUInt32 references = effect->AddRef();
    effect->Release();
    EXPECT_EQ(references, 3u);
    // The live object count is back to its starting value, so the GUI keeps no object of its own
    // alive.
    EXPECT_EQ(CACFUnknown::GetActiveObjectCount(), liveBefore);
}

TEST_F(EffectGUITest, ConstantAnswers)
{
    ASSERT_EQ(gui->Initialize(host.unknown()), AAX_SUCCESS);
    AAX_Point size{12.0f, 34.0f};
    AAX_CString label("kept");
    EXPECT_EQ(gui->NotificationReceived(0, nullptr, 0), AAX_SUCCESS);
    // GetViewSize leaves the given size as it was.
    EXPECT_EQ(gui->GetViewSize(&size), AAX_SUCCESS);
    EXPECT_EQ(size.vert, 12.0f);
    EXPECT_EQ(gui->Draw(nullptr), AAX_SUCCESS);
    // The host's periodic wake-up is where the plug-in's idle work runs.
    const int idleBefore = platformIdleCalls();
    EXPECT_EQ(gui->TimerWakeup(), AAX_SUCCESS);
    EXPECT_EQ(platformIdleCalls(), idleBefore + 1);
    // The custom label request fails with a null-object error, and the label keeps its text.
    EXPECT_EQ(gui->GetCustomLabel(AAX_ePlugInStrings_Bypass, &label), AAX_ERROR_NULL_OBJECT);
    EXPECT_STREQ(label.Get(), "kept");
    EXPECT_EQ(gui->SetControlHighlightInfo("Gain", 1, AAX_eHighlightColor_Red), AAX_SUCCESS);
}

TEST(EffectGUIQueryTest, AnswersItsOwnInterfaceAndTheUnknownOnly)
{
    Held<RecordingGUI> gui(new RecordingGUI());
    // AddRef followed by Release reads the current count without changing it.
    const acfUInt32 before = gui->AddRef();
    gui->Release();

    void* answer = nullptr;
    EXPECT_EQ(gui->QueryInterface(IID_IAAXEffectGUIV1, &answer), ACF_OK);
    EXPECT_EQ(answer, static_cast<AAX_IACFEffectGUI*>(gui.get()));
    static_cast<AAX_IACFEffectGUI*>(answer)->Release();

    EXPECT_EQ(gui->QueryInterface(IID_IACFUnknown, &answer), ACF_OK);
    ASSERT_NE(answer, nullptr);
    // Querying the unknown added one reference, so this AddRef returns before + 1 and two Releases
    // follow.
    EXPECT_EQ(static_cast<IACFUnknown*>(answer)->AddRef(), before + 1);
    static_cast<IACFUnknown*>(answer)->Release();
    static_cast<IACFUnknown*>(answer)->Release();

    int sentinel = 0;
    answer = &sentinel;
    // A refused query sets its output to null, overwriting the sentinel.
    EXPECT_EQ(gui->QueryInterface(IID_IAAXEffectParametersV1, &answer), ACF_E_NOINTERFACE);
    EXPECT_EQ(answer, nullptr);
}

TEST(EffectParametersQueryTest, AllFourVersionsAnswerTheSamePointer)
{
    Held<TestEffect> effect(new TestEffect());
    for (const acfIID& iid : {IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2,
                              IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4})
    {
        void* answer = nullptr;
        ASSERT_EQ(effect->QueryInterface(iid, &answer), ACF_OK);
        // Every version ID gives the same pointer, each with a reference that must be released.
        EXPECT_EQ(answer, static_cast<AAX_IACFEffectParameters*>(effect.get()));
        static_cast<AAX_IACFEffectParameters*>(answer)->Release();
    }
    void* answer = nullptr;
    EXPECT_EQ(effect->QueryInterface(IID_IAAXEffectGUIV1, &answer), ACF_E_NOINTERFACE);
}
} // namespace
