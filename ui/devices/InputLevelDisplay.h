#pragma once

// How the input level meter turns the manager's readings into what it shows.
namespace Velnor::InputLevelDisplay
{
// The meter's fill (0 to 1) for a level: the cube root, so that a quiet input still moves
// the meter visibly.
float meterFill(float level);

// Whether a new reading differs enough from the one shown to be worth a repaint; smaller
// movements would not change a block of the meter anyway.
bool isVisibleChange(float shown, float measured);
} // namespace Velnor::InputLevelDisplay
