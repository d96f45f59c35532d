#include "PluginInstance.h"

#include "AAX_CString.h"
#include "AAX_UIDs.h"

#include <algorithm>
#include <cstring>

namespace aaxhost
{
namespace
{
// A stem format of None counts as no channels; any other format gives the channel count the SDK
// macro reads out of it.
int32_t channelsOf(int32_t stemFormat)
{
    return stemFormat == AAX_eStemFormat_None
               ? 0
               : static_cast<int32_t>(AAX_STEM_FORMAT_CHANNEL_COUNT(stemFormat));
}

// A factory procedure as registered: a plain function returning the new object.
using CreateProc = void* (*)();

// Copies the pointer's bits into a function pointer, because a direct cast between object and
// function pointers is only conditionally supported in standard C++.
CreateProc createProcFrom(void* pointer)
{
    CreateProc procedure = nullptr;
    static_assert(sizeof procedure == sizeof pointer, "procedures travel as pointer values");
    std::memcpy(&procedure, &pointer, sizeof procedure);
    return procedure;
}
} // namespace

PluginInstance::Chunk PluginInstance::Chunk::make(AAX_CTypeID identifier, uint32_t dataSize)
{
    Chunk made;
    made.identifier = identifier;
    // The record holds the header bytes up to fData plus the data, all zeroed; for dataSize 100 it
    // is offsetof(fData) + 100 bytes long.
    made.record.assign(offsetof(AAX_SPlugInChunk, fData) + dataSize, 0);
    auto* header = reinterpret_cast<AAX_SPlugInChunk*>(made.record.data());
    header->fSize = static_cast<int32_t>(dataSize);
    header->fChunkID = identifier;
    return made;
}

PluginInstance::PluginInstance(std::shared_ptr<const EffectRecord> effect,
                               std::shared_ptr<const ComponentRecord> component, AAX_CSampleRate sampleRate,
                               int32_t maxBlockSize)
    : mEffect(std::move(effect)), mComponent(std::move(component)), mSampleRate(sampleRate),
      mMaxBlockSize(maxBlockSize)
{
    const PropertyRecord& properties = mComponent->properties();
    const auto inputFormat = static_cast<AAX_EStemFormat>(properties.value(AAX_eProperty_InputStemFormat));
    const auto outputFormat = static_cast<AAX_EStemFormat>(properties.value(AAX_eProperty_OutputStemFormat));
    mNumInputs = channelsOf(inputFormat);
    mNumOutputs = channelsOf(outputFormat);

    mFactory.attach(new FakeComponentFactory());
    mAutomation.attach(new HostAutomationDelegate());
    mController.attach(new HostController(sampleRate, inputFormat, outputFormat));
    mController->offerComponentFactory(mFactory.get());
    mController->offerAutomationDelegate(mAutomation->unknown());
    // The sink copies a packet into every port registered for that field, at most the port's size.
    // mPorts is empty until buildContext runs, so packets that arrive earlier go nowhere.
    mController->setPacketSink(
        [this](AAX_CFieldIndex field, const void* payload, uint32_t size)
        {
            for (auto& [port, storage] : mPorts)
                if (port == field)
                    std::memcpy(storage.first, payload, std::min(size, storage.second));
        });
}

PluginInstance::~PluginInstance()
{
    // The editor goes first, so that no GUI object is left when the data model is uninitialised.
    closeEditor();
    if (mParameters)
    {
        // mInitialised is set even when Initialize failed, so a failed create still gets its
        // Uninitialize here.
        if (mInitialised)
            mParameters->Uninitialize();
        // The controller drops its pointer to the object before the host releases its own
        // reference.
        mController->setEffectParameters(nullptr);
        mParameters.reset();
    }
    // Clears the lambda that captures this, so the controller keeps no path back into a destroyed
    // instance.
    mController->setPacketSink({});
}

void* PluginInstance::allocate(size_t bytes)
{
    // Rounds up to whole max_align_t units, with at least one. With 16-byte units, 20 bytes take 2
    // units (32 bytes) and 0 bytes take 1.
    const size_t units =
        std::max<size_t>(1, (bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    // mBlocks holds unique_ptrs, so growing the vector moves the owners and not the blocks, and
    // earlier pointers stay valid.
    mBlocks.emplace_back(new std::max_align_t[units]);
    void* block = mBlocks.back().get();
    std::memset(block, 0, units * sizeof(std::max_align_t));
    return block;
}

AAX_Result PluginInstance::create()
{
    void* const procedure = mEffect->procedure(kAAX_ProcPtrID_Create_EffectParameters);
    // Both the parameters factory and a native first process procedure with a procedure pointer
    // are needed; process calls that first entry.
    if (procedure == nullptr || mComponent->processProcs.empty() ||
        !mComponent->processProcs.front().native || mComponent->processProcs.front().processProc == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    auto* const created = static_cast<IACFUnknown*>(createProcFrom(procedure)());
    if (created == nullptr)
        return AAX_ERROR_NULL_OBJECT;
    // A new object has no references yet; the query gives the host its first.
    if (mParameters.query(created, IID_IAAXEffectParametersV4) != ACF_OK || !mParameters)
        return AAX_ERROR_NULL_OBJECT;
    // The controller is told of the object before Initialize is called on it.
    mController->setEffectParameters(mParameters.get());

    const AAX_Result initialised = mParameters->Initialize(mController->unknown());
    mInitialised = true;
    if (initialised != AAX_SUCCESS)
        return initialised;

    // The context is built after Initialize because private-data fields are reset through the
    // parameters object.
    const AAX_Result built = buildContext();
    if (built != AAX_SUCCESS)
        return built;
    return mParameters->GenerateCoefficients();
}

AAX_Result PluginInstance::buildContext()
{
    // The context is sized to the highest index of the non-aux fields plus one. Fields 0, 1 and 3
    // give size 4, and since index 2 stays null the gap check below fails.
    AAX_CFieldIndex last = -1;
    for (const FieldRecord& field : mComponent->fields)
        if (field.kind != FieldRecord::Kind::auxOutputStem)
            last = std::max(last, field.index);
    mContext.assign(static_cast<size_t>(last + 1), nullptr);
    // The audio entries point at these arrays, so process can refill them on each call without
    // rebuilding the context.
    mInputPointers.assign(static_cast<size_t>(mNumInputs), nullptr);
    mOutputPointers.assign(static_cast<size_t>(mNumOutputs), nullptr);

    for (const FieldRecord& field : mComponent->fields)
    {
        if (field.kind == FieldRecord::Kind::auxOutputStem)
            continue;
        void*& slot = mContext[static_cast<size_t>(field.index)];
        switch (field.kind)
        {
        case FieldRecord::Kind::audioIn:
            slot = mInputPointers.data();
            break;
        case FieldRecord::Kind::audioOut:
            slot = mOutputPointers.data();
            break;
        case FieldRecord::Kind::bufferLength:
            // process writes the block length into mBufferLength, which this entry points at.
            slot = &mBufferLength;
            break;
        case FieldRecord::Kind::sideChainIn:
            slot = allocate(sizeof(int32_t));
            break;
        case FieldRecord::Kind::dataInPort:
            // The port is recorded with its size so that the packet sink and portData can find its
            // storage.
            slot = allocate(static_cast<size_t>(field.size));
            mPorts.push_back({field.index, {slot, static_cast<uint32_t>(field.size)}});
            break;
        case FieldRecord::Kind::privateData:
        {
            slot = allocate(static_cast<size_t>(field.size));
            // The plug-in fills its own private data; the first failure stops the build.
            const AAX_Result reset =
                mParameters->ResetFieldData(field.index, slot, static_cast<uint32_t>(field.size));
            if (reset != AAX_SUCCESS)
                return reset;
            break;
        }
        case FieldRecord::Kind::meters:
        {
            // A meters entry is a pointer to a pointer: the slot holds the address of field.size
            // zeroed floats.
            auto* taps = static_cast<float*>(allocate(static_cast<size_t>(field.size) * sizeof(float)));
            slot = allocate(sizeof(float*));
            *static_cast<float**>(slot) = taps;
            break;
        }
        default:
            // Fields the stand-in host cannot provide.
            return AAX_ERROR_INVALID_FIELD_INDEX;
        }
    }
    // The context has no gaps.
    for (void* slot : mContext)
        if (slot == nullptr)
            return AAX_ERROR_INVALID_FIELD_INDEX;
    return AAX_SUCCESS;
}

AAX_Result PluginInstance::process(const float* const* inputs, float* const* outputs, int32_t numSamples)
{
    if (!mParameters || mContext.empty())
        return AAX_ERROR_NOT_INITIALIZED;
    // Zero samples are accepted; more than the maximum block size is refused before any pointer is
    // touched.
    if (numSamples < 0 || numSamples > mMaxBlockSize)
        return AAX_ERROR_INVALID_ARGUMENT;
    for (int32_t channel = 0; channel < mNumInputs; ++channel)
        mInputPointers[static_cast<size_t>(channel)] = const_cast<float*>(inputs[channel]);
    for (int32_t channel = 0; channel < mNumOutputs; ++channel)
        mOutputPointers[static_cast<size_t>(channel)] = outputs[channel];
    mBufferLength = numSamples;

    // A single instance, passed as the range [instances, instances + 1). The procedure returns
    // nothing, so success is always reported.
    void* const instances[] = {mContext.data()};
    mComponent->processProcs.front().processProc(instances, instances + 1);
    return AAX_SUCCESS;
}

std::vector<unsigned char> PluginInstance::portData(AAX_CFieldIndex field) const
{
    // Returns a copy of the port's current bytes; a field that is not a data port gives an empty
    // vector.
    for (const auto& [port, storage] : mPorts)
        if (port == field)
        {
            const auto* bytes = static_cast<const unsigned char*>(storage.first);
            return {bytes, bytes + storage.second};
        }
    return {};
}

std::vector<std::string> PluginInstance::parameterIDs() const
{
    std::vector<std::string> identifiers;
    int32_t count = 0;
    if (!mParameters || mParameters->GetNumberOfParameters(&count) != AAX_SUCCESS)
        return identifiers;
    for (int32_t index = 0; index < count; ++index)
    {
        AAX_CString identifier;
        // An index whose identifier lookup fails is skipped, so the list can be shorter than the
        // count.
        if (mParameters->GetParameterIDFromIndex(index, &identifier) == AAX_SUCCESS)
            identifiers.emplace_back(identifier.Get());
    }
    return identifiers;
}

AAX_Result PluginInstance::automate(const std::string& identifier, double normalizedValue)
{
    if (!mParameters)
        return AAX_ERROR_NOT_INITIALIZED;
    const AAX_Result result = mParameters->UpdateParameterNormalizedValue(identifier.c_str(), normalizedValue,
                                                                          AAX_eUpdateSource_Parameter);
    // Coefficients are asked for even when the update failed. The update's error takes precedence
    // over the coefficients' error.
    const AAX_Result coefficients = mParameters->GenerateCoefficients();
    return result != AAX_SUCCESS ? result : coefficients;
}

AAX_Result PluginInstance::answerRequests()
{
    if (!mParameters)
        return AAX_ERROR_NOT_INITIALIZED;
    // Answering may make the plug-in ask again; the host answers until it is quiet.
    for (int round = 0; round < 8; ++round)
    {
        const auto requests = mAutomation->takeRequests();
        if (requests.empty())
            break;
        for (const auto& [identifier, value] : requests)
            mParameters->UpdateParameterNormalizedValue(identifier.c_str(), value,
                                                        AAX_eUpdateSource_Parameter);
    }
    return mParameters->GenerateCoefficients();
}

AAX_Result PluginInstance::idle()
{
    if (!mParameters)
        return AAX_ERROR_NOT_INITIALIZED;
    // The first failing wake-up is reported (the data model's before the editor's), and otherwise
    // the result of answering the requests.
    AAX_Result result = mParameters->TimerWakeup();
    if (mEditor)
    {
        const AAX_Result editorResult = mEditor->TimerWakeup();
        if (result == AAX_SUCCESS)
            result = editorResult;
    }
    const AAX_Result answered = answerRequests();
    return result != AAX_SUCCESS ? result : answered;
}

AAX_Result PluginInstance::saveChunks(std::vector<Chunk>& chunks) const
{
    // chunks is emptied first; on a failure it keeps the chunks read before it, and the loop
    // stops.
    chunks.clear();
    if (!mParameters)
        return AAX_ERROR_NOT_INITIALIZED;
    int32_t count = 0;
    AAX_Result result = mParameters->GetNumberOfChunks(&count);
    for (int32_t index = 0; result == AAX_SUCCESS && index < count; ++index)
    {
        AAX_CTypeID identifier = 0;
        result = mParameters->GetChunkIDFromIndex(index, &identifier);
        uint32_t size = 0;
        if (result == AAX_SUCCESS)
            result = mParameters->GetChunkSize(identifier, &size);
        if (result != AAX_SUCCESS)
            break;
        // The record has room for the size the plug-in reported before GetChunk fills it.
        Chunk chunk = Chunk::make(identifier, size);
        result = mParameters->GetChunk(identifier, reinterpret_cast<AAX_SPlugInChunk*>(chunk.record.data()));
        // The record keeps exactly the data the plug-in wrote.
        const int32_t written = chunk.chunk()->fSize;
        // For a reported size of 100, an fSize of 120 or below 0 fails; 80 is accepted, and the
        // record keeps its 100 bytes of room while the header says 80.
        if (result == AAX_SUCCESS && (written < 0 || static_cast<uint32_t>(written) > size))
            result = AAX_ERROR_INCORRECT_CHUNK_SIZE;
        if (result == AAX_SUCCESS)
            chunks.push_back(std::move(chunk));
    }
    return result;
}

AAX_Result PluginInstance::restoreChunk(const Chunk& chunk)
{
    if (!mParameters)
        return AAX_ERROR_NOT_INITIALIZED;
    // Requests the plug-in made while taking the chunk are answered at once; the result of
    // answering them is ignored.
    const AAX_Result result = mParameters->SetChunk(chunk.identifier, chunk.chunk());
    answerRequests();
    return result;
}

AAX_Result PluginInstance::openEditor(void* nativeView, AAX_Point* viewSize,
                                      std::function<void(const AAX_Point&)> resizeHandler)
{
    if (!mParameters)
        return AAX_ERROR_NOT_INITIALIZED;
    // A second open returns success without touching viewSize or replacing the resize handler.
    if (mEditor)
        return AAX_SUCCESS;

    void* const procedure = mEffect->procedure(kAAX_ProcPtrID_Create_EffectGUI);
    if (procedure == nullptr)
        return AAX_ERROR_NULL_OBJECT;
    auto* const created = static_cast<IACFUnknown*>(createProcFrom(procedure)());
    if (created == nullptr || mEditor.query(created, IID_IAAXEffectGUIV1) != ACF_OK || !mEditor)
        return AAX_ERROR_NULL_OBJECT;

    AAX_Result result = mEditor->Initialize(mController->unknown());
    if (result != AAX_SUCCESS)
        return result;
    // The container is made only once the GUI has initialised; it carries the native view and the
    // resize handler.
    mViewContainer.attach(new FakeViewContainer());
    mViewContainer->nativeView = nativeView;
    mViewContainer->onSetViewSize = std::move(resizeHandler);
    result = mEditor->SetViewContainer(mViewContainer->unknown());
    // The size is asked for only when the container was accepted and the caller gave somewhere to
    // put it.
    if (result == AAX_SUCCESS && viewSize != nullptr)
        result = mEditor->GetViewSize(viewSize);
    return result;
}

AAX_Result PluginInstance::closeEditor()
{
    if (!mEditor)
        return AAX_SUCCESS;
    // The container is detached before Uninitialize; the first failure of the two is reported.
    AAX_Result result = mEditor->SetViewContainer(nullptr);
    const AAX_Result uninitialised = mEditor->Uninitialize();
    if (result == AAX_SUCCESS)
        result = uninitialised;
    mEditor.reset();
    // The plug-in's view-container proxy detaches its references instead of releasing them; the
    // host owns the window and ends it here whatever count the plug-in left on it.
    while (mViewContainer->refCount() > 1)
        mViewContainer->Release();
    // Drops the host's own last reference once the loop has brought the count down to it.
    mViewContainer.reset();
    return result;
}
} // namespace aaxhost
