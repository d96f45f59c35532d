#pragma once

#include "SZBase1x.h"

// The sustain potentiometer (ra weighted by 1 - sustain, rb by sustain) with a series
// resistance rc feeding a coupling capacitor c. Control moves glide over the coefficient ramp.
class BMSustainStage final : public SZBase1x
{
public:
    BMSustainStage() = default;

    void setComponents(double newRa, double newRb, double newRc, double newC);
    void setSustain(float newSustain);
    void update() override;

private:
    float sustain = 0.0f;
    double ra = 0.0;
    double rb = 0.0;
    double rc = 0.0;
    double c = 0.0;
};
