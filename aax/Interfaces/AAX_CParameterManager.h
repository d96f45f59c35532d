#pragma once

#include "AAX.h"
// Plug-ins fill the manager with these; having the manager means having them.
#include "AAX_CParameter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AAX_IAutomationDelegate;

// Owns the host parameters of one effect-parameters object, in the order they were added, and
// finds them by identifier. Every parameter it takes is connected to the host's automation
// delegate. Changed only during set-up and tear-down, which the host never overlaps with other
// calls, so it holds no lock.
class AAX_CParameterManager final
{
public:
    AAX_CParameterManager() = default;
    ~AAX_CParameterManager();

    AAX_CParameterManager(const AAX_CParameterManager&) = delete;
    AAX_CParameterManager& operator=(const AAX_CParameterManager&) = delete;

    // Not owned; given to every parameter added from now on.
    void Initialize(AAX_IAutomationDelegate* iAutomationDelegate);

    // Takes ownership, except of a null parameter or one whose identifier is already present:
    // that one stays with the caller.
    void AddParameter(AAX_IParameter* iParameter);
    // Deletes every parameter, in the order they were added.
    void RemoveAllParameters();

    int32_t NumParameters() const noexcept { return static_cast<int32_t>(mParameters.size()); }
    // Null outside 0 .. NumParameters() - 1.
    AAX_IParameter* GetParameter(int32_t iIndex) const noexcept;
    // Exact, case-sensitive match; null for a null or unknown identifier.
    AAX_IParameter* GetParameterByID(AAX_CParamID iParameterID) const;

private:
    AAX_IAutomationDelegate* mAutomationDelegate = nullptr;
    std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
    std::map<std::string, AAX_IParameter*, std::less<>> mIndex;
};
