#include "BMToneStage.h"

void BMToneStage::setComponents(double newR1, double newRA, double newRB, double newR4, double newC1,
                                double newC2)
{
    r1 = newR1;
    rA = newRA;
    rB = newRB;
    r4 = newR4;
    c1 = newC1;
    c2 = newC2;
}

void BMToneStage::setTone(float newTone)
{
    tone = newTone;
}

// Analog prototype, with p the tone position, Ra = (1 - p) rA and Rb = p rB:
//
//                 (r4 + Ra) + c1 r4 (r1 + Ra + Rb) s + c1 c2 r1 r4 Rb s^2
//   H(s) = --------------------------------------------------------------------------------
//          (r1 + r4 + Ra + Rb) + (c1 r4 (r1 + Ra + Rb) + c2 r1 (r4 + Ra + Rb)) s
//                                                              + c1 c2 r1 r4 (Ra + Rb) s^2
//
// The gain is (r4 + Ra) / (r1 + r4 + Ra + Rb) at DC and Rb / (Ra + Rb) at high frequencies,
// i.e. p itself when rA = rB: 0 is the darkest setting, with no high-frequency path at all.
// The s^0 term of the denominator is not 1; the transform normalises anyway.
void BMToneStage::update()
{
    const double p = static_cast<double>(tone);
    const double weightedA = (1.0 - p) * rA;
    const double weightedB = p * rB;
    const double num[3] = {r4 + weightedA, c1 * r4 * (r1 + weightedA + weightedB),
                           c1 * c2 * r1 * r4 * weightedB};
    const double den[3] = {r1 + r4 + weightedA + weightedB,
                           c1 * r4 * (r1 + weightedA + weightedB) + c2 * r1 * (r4 + weightedA + weightedB),
                           c1 * c2 * r1 * r4 * (weightedA + weightedB)};
    setAnalogCoefficients(den, num);
}
