#pragma once

#include "SZBase2x.h"

// The passive tone network: r1, r4, c1 and c2 with a blend potentiometer whose parts rA
// (weighted by 1 - tone) and rB (weighted by tone) move the balance between the dark and the
// bright path. Control moves glide over the coefficient ramp.
class BMToneStage final : public SZBase2x
{
public:
    BMToneStage() = default;

    void setComponents(double newR1, double newRA, double newRB, double newR4, double newC1, double newC2);
    void setTone(float newTone);
    void update() override;

private:
    float tone = 0.0f;
    double r1 = 0.0;
    double rA = 0.0;
    double rB = 0.0;
    double r4 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
};
