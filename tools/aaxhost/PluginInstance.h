#pragma once

#include "AAX_IACFEffectGUI.h"
#include "AAX_IACFEffectParameters.h"
#include "CACFInterfacePtr.h"
#include "Description.h"
#include "FakeComponentFactory.h"
#include "FakeViewContainer.h"
#include "HostAutomationDelegate.h"
#include "HostController.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aaxhost
{
// One plug-in instance as the stand-in host runs it: the effect-parameters object made through
// the effect's factory procedure and initialised with the host's controller, the processing
// context built from the component's declared fields and driven through its process procedure,
// host automation, the chunks, and the GUI object with its view.
class PluginInstance final
{
public:
    // A chunk as the host stores it: the whole record, header and data.
    struct Chunk
    {
        AAX_CTypeID identifier = 0;
        std::vector<unsigned char> record;

        const AAX_SPlugInChunk* chunk() const
        {
            return reinterpret_cast<const AAX_SPlugInChunk*>(record.data());
        }
        // A record with room for dataSize bytes of data, header zeroed but for size and identifier.
        static Chunk make(AAX_CTypeID identifier, uint32_t dataSize);
    };

    PluginInstance(std::shared_ptr<const EffectRecord> effect,
                   std::shared_ptr<const ComponentRecord> component, AAX_CSampleRate sampleRate,
                   int32_t maxBlockSize = 1024);
    ~PluginInstance();

    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    // Makes and initialises the effect-parameters object and the processing context; answers the
    // first failure.
    AAX_Result create();

    int32_t numInputs() const noexcept { return mNumInputs; }
    int32_t numOutputs() const noexcept { return mNumOutputs; }
    int32_t maxBlockSize() const noexcept { return mMaxBlockSize; }

    // One call of the component's process procedure for numSamples samples (at most the maximum
    // block size).
    AAX_Result process(const float* const* inputs, float* const* outputs, int32_t numSamples);

    // The host's view of the effect-parameters object, null before create().
    AAX_IACFEffectParameters_V4* parameters() const noexcept { return mParameters.get(); }
    HostController& controller() const noexcept { return *mController.get(); }
    HostAutomationDelegate& automation() const noexcept { return *mAutomation.get(); }
    // The bytes of a data port as the process procedure sees them; empty for another field.
    std::vector<unsigned char> portData(AAX_CFieldIndex field) const;

    std::vector<std::string> parameterIDs() const;
    // Host automation of one parameter, followed by the request for coefficients.
    AAX_Result automate(const std::string& identifier, double normalizedValue);
    // Answers the plug-in's own set requests (as the host does on its own time), then asks for
    // coefficients.
    AAX_Result answerRequests();
    // What the host does on its main thread between its other calls: the periodic wake-ups of
    // the data model and, while it is open, of the GUI, then the plug-in's pending set requests.
    AAX_Result idle();

    // Every chunk the instance offers, as the host saves a session.
    AAX_Result saveChunks(std::vector<Chunk>& chunks) const;
    AAX_Result restoreChunk(const Chunk& chunk);

    // Makes the GUI object and gives it a view container whose native view is nativeView (an X11
    // window, or null without a display).
    // The host window follows the view: handler is called with every size the plug-in asks for.
    AAX_Result openEditor(void* nativeView, AAX_Point* viewSize,
                          std::function<void(const AAX_Point&)> resizeHandler = {});
    AAX_Result closeEditor();
    AAX_IACFEffectGUI* editor() const noexcept { return mEditor.get(); }
    FakeViewContainer* viewContainer() const noexcept { return mViewContainer.get(); }

private:
    void* allocate(size_t bytes);
    AAX_Result buildContext();

    std::shared_ptr<const EffectRecord> mEffect;
    std::shared_ptr<const ComponentRecord> mComponent;
    AAX_CSampleRate mSampleRate;
    int32_t mMaxBlockSize;
    int32_t mNumInputs = 0;
    int32_t mNumOutputs = 0;

    CACFInterfacePtr<FakeComponentFactory> mFactory;
    CACFInterfacePtr<HostAutomationDelegate> mAutomation;
    CACFInterfacePtr<HostController> mController;
    CACFInterfacePtr<AAX_IACFEffectParameters_V4> mParameters;
    CACFInterfacePtr<AAX_IACFEffectGUI> mEditor;
    CACFInterfacePtr<FakeViewContainer> mViewContainer;

    std::vector<std::unique_ptr<std::max_align_t[]>> mBlocks;
    std::vector<void*> mContext;
    std::vector<std::pair<AAX_CFieldIndex, std::pair<void*, uint32_t>>> mPorts;
    std::vector<float*> mInputPointers;
    std::vector<float*> mOutputPointers;
    int32_t mBufferLength = 0;
    bool mInitialised = false;
};
} // namespace aaxhost
