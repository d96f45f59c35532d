#include "BMTransistorReplacedStage.h"

void BMTransistorReplacedStage::setComponents(double newR1, double newR3, double newC1, double newC2)
{
    r1 = newR1;
    r3 = newR3;
    c1 = newC1;
    c2 = newC2;
}

// Analog prototype:
//
//              -r3 c1 s
//   H(s) = ---------------------------
//          (1 + r1 c1 s) (1 + r3 c2 s)
//
// a band-pass between 1 / (2 pi r1 c1) and 1 / (2 pi r3 c2) whose gain between the corners
// approaches -r3 / r1. The polarity flips at every stage, as it does in the circuit.
void BMTransistorReplacedStage::update()
{
    const double den[3] = {1.0, r1 * c1 + r3 * c2, r1 * r3 * c1 * c2};
    const double num[3] = {0.0, -r3 * c1, 0.0};
    setAnalogCoefficients(den, num);
}
