/*
 * Owns parameters in insertion order and indexes them by identifier for lookup by position or by
 * ID. AddParameter hands each new parameter the automation delegate from Initialize, so Initialize
 * must come first. RemoveAllParameters and the destructor destroy every stored parameter.
 */
#include "AAX_CParameterManager.h"

#include "AAX_IParameter.h"

#include <string_view>

AAX_CParameterManager::~AAX_CParameterManager()
{
    RemoveAllParameters();
}

void AAX_CParameterManager::Initialize(AAX_IAutomationDelegate* iAutomationDelegate)
{
    mAutomationDelegate = iAutomationDelegate;
}

void AAX_CParameterManager::AddParameter(AAX_IParameter* iParameter)
{
    if (iParameter == nullptr)
        return;

    const AAX_CParamID identifier = iParameter->Identifier();
    const std::string_view key(identifier != nullptr ? identifier : "");
    // A parameter whose identifier is already indexed is not stored or taken over. A null
    // identifier counts as "", so only one such parameter is kept.
    if (mIndex.find(key) != mIndex.end())
        return;

    iParameter->SetAutomationDelegate(mAutomationDelegate);
    mParameters.emplace_back(iParameter);
    mIndex.emplace(std::string(key), iParameter);
}

void AAX_CParameterManager::RemoveAllParameters()
{
    // The index must not point at deleted parameters at any time, as a parameter's destructor
    // may call back into the host.
    mIndex.clear();
    for (auto& parameter : mParameters)
        parameter.reset();
    mParameters.clear();
}

AAX_IParameter* AAX_CParameterManager::GetParameter(int32_t iIndex) const noexcept
{
    // Out-of-range indices, including negative ones, give null rather than failing.
    if (iIndex < 0 || iIndex >= NumParameters())
        return nullptr;
    return mParameters[static_cast<size_t>(iIndex)].get();
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID(AAX_CParamID iParameterID) const
{
    if (iParameterID == nullptr)
        return nullptr;
    const auto found = mIndex.find(std::string_view(iParameterID));
    return found != mIndex.end() ? found->second : nullptr;
}
