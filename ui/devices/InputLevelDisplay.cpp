#include "InputLevelDisplay.h"

#include <cmath>

namespace Velnor::InputLevelDisplay
{
float meterFill(float level)
{
    // exp(log(x) / 3) rather than cbrt: it gives 0 for silence through log(0) = -inf and
    // is the exact curve the framework's own meter draws.
    return static_cast<float>(std::exp(static_cast<double>(std::log(level)) / 3.0));
}

bool isVisibleChange(float shown, float measured)
{
    constexpr float threshold = 0.005f;
    return std::abs(measured - shown) > threshold;
}
} // namespace Velnor::InputLevelDisplay
