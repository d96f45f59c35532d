#include "BMLevelStage.h"

void BMLevelStage::setComponents(double newRa, double newRb, double newC)
{
    ra = newRa;
    rb = newRb;
    c = newC;
}

void BMLevelStage::setLevel(float newLevel)
{
    level = newLevel;
}

// Analog prototype, with p the level position:
//
//                 p rb c s
//   H(s) = ---------------------------
//          1 + ((1 - p) ra + p rb) c s
//
// a first-order high-pass; with ra = rb the pass-band gain is exactly p (a linear taper) and
// the corner stays at 1 / (2 pi ra c).
void BMLevelStage::update()
{
    const double p = static_cast<double>(level);
    const double den[2] = {1.0, ((1.0 - p) * ra + p * rb) * c};
    const double num[2] = {0.0, p * rb * c};
    setAnalogCoefficients(den, num);
}
