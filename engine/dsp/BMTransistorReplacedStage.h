#pragma once

#include "SZBase2s.h"

// One transistor gain stage, linearised as an inverting band-pass amplifier: input resistance
// r1 in series with the input capacitor c1, feedback resistance r3 in parallel with the
// feedback capacitor c2. New component values switch in at once.
class BMTransistorReplacedStage final : public SZBase2s
{
public:
    BMTransistorReplacedStage() = default;

    void setComponents(double newR1, double newR3, double newC1, double newC2);
    void update() override;

private:
    double r1 = 0.0;
    double r3 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
};
