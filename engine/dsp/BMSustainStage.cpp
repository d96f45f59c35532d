#include "BMSustainStage.h"

void BMSustainStage::setComponents(double newRa, double newRb, double newRc, double newC)
{
    ra = newRa;
    rb = newRb;
    rc = newRc;
    c = newC;
}

void BMSustainStage::setSustain(float newSustain)
{
    sustain = newSustain;
}

// Analog prototype, with p the sustain position:
//
//                    (p rb + rc) c s
//   H(s) = -----------------------------------
//          1 + ((1 - p) ra + p rb + rc) c s
//
// a first-order high-pass. With ra = rb the corner stays put and the pass-band gain
// (p rb + rc) / (ra + rc) runs linearly from rc / (ra + rc) to 1.
void BMSustainStage::update()
{
    const double p = static_cast<double>(sustain);
    const double den[2] = {1.0, ((1.0 - p) * ra + p * rb + rc) * c};
    const double num[2] = {0.0, (p * rb + rc) * c};
    setAnalogCoefficients(den, num);
}
