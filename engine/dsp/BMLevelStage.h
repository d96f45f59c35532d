#pragma once

#include "SZBase1x.h"

// The output level potentiometer (ra weighted by 1 - level, rb by level) after a coupling
// capacitor c. Control moves glide over the coefficient ramp.
class BMLevelStage final : public SZBase1x
{
public:
    BMLevelStage() = default;

    void setComponents(double newRa, double newRb, double newC);
    void setLevel(float newLevel);
    void update() override;

private:
    float level = 0.0f;
    double ra = 0.0;
    double rb = 0.0;
    double c = 0.0;
};
