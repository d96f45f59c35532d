/*
 * Holds the component values of the ten circuit variants and the non-inline members of
 * BMAllstages. These load a variant into the stages, store and forward the three controls, pass
 * lifecycle calls to the thirteen modules and send each block to the compiled run for the applied
 * factor. The variant and the controls are stored as well as passed on, so reinitialise can load
 * them again after the rate changes. Setters only load values; a stage recomputes nothing until
 * update, updateStages or one of the single-stage updates runs.
 */
#include "BMAllstages.h"

namespace
{
// Component values of one circuit variant, in ohms and farads. The potentiometers, the
// output stage's input resistor and its feedback capacitor are the same in every variant.
struct TransistorComponents
{
    // Passed to BMTransistorReplacedStage::setComponents in the order r1, r3, c1, c2.
    double r1;
    double r3;
    double c1;
    double c2;
};

struct VariantComponents
{
    TransistorComponents tr1;
    TransistorComponents tr2;
    TransistorComponents tr3;
    double sustainRc;
    double sustainC;
    double toneR1;
    double toneR4;
    double toneC1;
    double toneC2;
    double outputR3;
    double outputC1;
    double levelC;
};

// Given as both halves of every potentiometer of the sustain, tone and level stages.
constexpr double potentiometerHalf = 100000.0;
constexpr double outputStageR1 = 2000.0;
constexpr double outputStageC2 = 1e-12;

// "V1 TRI REF", "V1 TRI STD", "V2 RAM 47", "V2 RAM WHT", "V2 RAM 75", "V7 RUS BL",
// "V9 TRI NYC", "ACTON FUZZ", "EL SUSTAIN", "J CREATOR". Per row: TR1, TR2, TR3 as
// (r1, r3, c1, c2); sustain rc, c; tone r1, r4, c1, c2; output stage r3, c1; level c.
// clang-format off
constexpr VariantComponents variants[BMAllstages::numVariants] = {
    {{36000, 378000, 1.112e-6, 5.15e-10}, {10000, 210000, 1.141e-6, 5.23e-10}, {10000, 298000, 1.391e-6, 5.27e-10}, 1000, 6.8e-7, 27000, 27000, 4e-9, 1e-8, 8744, 2.478e-5, 6.8e-7},
    {{33000, 331000, 1.17e-7, 5.14e-10}, {8200, 194000, 1.83e-7, 5.22e-10}, {8200, 223000, 1.7e-7, 5.22e-10}, 1000, 1e-7, 33000, 33000, 4e-9, 1e-8, 8162, 3.606e-6, 1e-7},
    {{33000, 318000, 5.52e-7, 4.84e-10}, {7500, 209000, 8.24e-7, 4.91e-10}, {7500, 185000, 9.3e-8, 4.91e-10}, 1200, 4.7e-7, 33000, 33000, 4e-9, 1.2e-8, 8559, 1.752e-5, 4.7e-7},
    {{33000, 318000, 1.26e-5, 2.28e-10}, {10000, 201000, 2.14e-7, 7.14e-10}, {10000, 212000, 1.7e-5, 7.14e-10}, 820, 1.2e-7, 33000, 33000, 4e-9, 6.8e-9, 7054, 4.42e-6, 1e-5},
    {{39000, 339000, 1.14e-7, 5.14e-10}, {8200, 235000, 1.615e-6, 5.22e-10}, {8200, 235000, 1.615e-6, 5.22e-10}, 1000, 1e-6, 39000, 22000, 4e-9, 1e-8, 8800, 3.53e-6, 1e-6},
    {{39000, 263000, 1.38e-7, 5.05e-10}, {10000, 142000, 2.49e-7, 5.2e-10}, {10000, 142000, 2.49e-7, 5.2e-10}, 1000, 1e-7, 20000, 22000, 3.4e-9, 1e-8, 7184, 4e-6, 1e-7},
    {{39000, 362000, 1.18e-6, 4.84e-10}, {10000, 131000, 2.6e-6, 5.18e-10}, {10000, 131000, 2.6e-6, 5.18e-10}, 1800, 1e-6, 22000, 22000, 3.9e-9, 1e-8, 7500, 3.94e-5, 1e-6},
    {{8200, 264000, 1.68e-7, 2.95e-10}, {10000, 244000, 1.46e-7, 2.13e-10}, {10000, 248000, 1.53e-7, 2.61e-10}, 820, 1e-6, 33000, 33000, 4.7e-9, 1e-8, 7181, 3.61e-5, 1e-7},
    {{33000, 293000, 1.12e-7, 5.81e-10}, {8200, 168000, 1.78e-7, 5.96e-10}, {8200, 212000, 1.53e-7, 5.9e-10}, 1000, 1e-7, 39000, 39000, 3.3e-10, 1e-8, 8620, 3.525e-6, 1e-7},
    {{47000, 232000, 1.06e-7, 1e-12}, {10000, 122000, 1.39e-7, 6.38e-10}, {10000, 173000, 1.27e-7, 6.39e-10}, 1500, 1e-7, 22000, 22000, 2.7e-9, 1e-8, 7000, 2.57e-6, 1e-7},
};
// clang-format on

void loadTransistor(BMTransistorReplacedStage& stage, const TransistorComponents& c)
{
    stage.setComponents(c.r1, c.r3, c.c1, c.c2);
}
} // namespace

BMAllstages::BMAllstages()
{
    // Qualified, so the constructor's calls name this class's versions; clear also clears the
    // OversamplingBase2 part.
    BMAllstages::clear();
    BMAllstages::initialise();
}

void BMAllstages::setSampleRate(float rate)
{
    sampleRate = rate;
    forEachModule([rate](auto& module) { module.setSampleRate(rate); });
    // The stages run at the host rate until reinitialise moves them to the oversampled rate.
    setHostRate(rate);
}

void BMAllstages::prepare()
{
    clear();
    initialise();
}

void BMAllstages::clear()
{
    forEachModule([](auto& module) { module.clear(); });
    OversamplingBase2::clear();
}

void BMAllstages::initialise()
{
    forEachModule([](auto& module) { module.initialise(); });
}

void BMAllstages::update()
{
    forEachModule([](auto& module) { module.update(); });
}

void BMAllstages::reinitialise()
{
    // Called first, before oversampledRate is read and the resampler is reinitialised below.
    applyRateLimit();

    // Loads the stored variant and controls again, so the stages hold them when update recomputes
    // below.
    setVariant(variant);
    SUS.setSustain(sustain);
    TONE.setTone(tone);
    LEVEL.setLevel(level);

    // The diode readers keep the host rate; their lookup does not depend on it.
    const float rate = oversampledRate;
    forEachModule([rate](auto& module) { module.setSampleRate(rate); });
    // Every module has just been given the oversampled rate; these two are set back to the host
    // rate.
    DIODE1.setSampleRate(hostRate);
    DIODE2.setSampleRate(hostRate);

    OversamplingBase2::reinitialise();
    // Clearing after the rate change drops state built at the old rate; update then recomputes
    // every stage at the new one.
    clear();
    update();
}

void BMAllstages::setVariant(int index)
{
    variant = index;
    // An out-of-range index is still stored and returned by getVariant, but it loads nothing.
    if (index < 0 || index >= numVariants)
        return;

    const VariantComponents& v = variants[index];
    loadTransistor(TR1, v.tr1);
    SUS.setComponents(potentiometerHalf, potentiometerHalf, v.sustainRc, v.sustainC);
    loadTransistor(TR2, v.tr2);
    loadTransistor(TR3, v.tr3);
    TONE.setComponents(v.toneR1, potentiometerHalf, potentiometerHalf, v.toneR4, v.toneC1, v.toneC2);
    // TR4 takes the fixed output-stage R1 and C2 together with the variant's R3 and C1, in the
    // same order as loadTransistor.
    TR4.setComponents(outputStageR1, v.outputR3, v.outputC1, outputStageC2);
    LEVEL.setComponents(potentiometerHalf, potentiometerHalf, v.levelC);
}

void BMAllstages::setSustain(float value)
{
    // Kept so reinitialise can apply it again.
    sustain = value;
    SUS.setSustain(value);
}

void BMAllstages::setTone(float value)
{
    tone = value;
    TONE.setTone(value);
}

void BMAllstages::setLevel(float value)
{
    level = value;
    LEVEL.setLevel(value);
}

void BMAllstages::updateStages()
{
    TR1.update();
    SUS.update();
    TR2.update();
    TR3.update();
    TONE.update();
    TR4.update();
    LEVEL.update();
}

// Recomputes only the sustain stage, for when only its control has changed.
void BMAllstages::updateSustain()
{
    SUS.update();
}

void BMAllstages::updateTone()
{
    TONE.update();
}

void BMAllstages::updateLevel()
{
    LEVEL.update();
}

void BMAllstages::setDiode1Range(float minimum, float maximum, int count)
{
    // DIODE1 shapes the signal after TR2 in the second clipping loop; DIODE2 does the same after
    // TR3.
    DIODE1.setRange(minimum, maximum, count);
}

void BMAllstages::setDiode1Table(const float* table)
{
    DIODE1.setTable(table);
}

void BMAllstages::setDiode2Range(float minimum, float maximum, int count)
{
    DIODE2.setRange(minimum, maximum, count);
}

void BMAllstages::setDiode2Table(const float* table)
{
    DIODE2.setTable(table);
}

void BMAllstages::processStereo(float* left, float* right, int numSamples)
{
    float* const channels[2] = {left, right};
    // withFactorOf gives the applied factor as a compile-time value, so each factor runs its own
    // instantiation of run.
    withFactorOf(appliedIndex, [&](auto factor) { run<decltype(factor)::value, 2>(channels, numSamples); });
}

void BMAllstages::processMono(float* samples, int numSamples)
{
    // The same buffer fills both entries; with one channel, run reads and writes only the first.
    float* const channels[2] = {samples, samples};
    withFactorOf(appliedIndex, [&](auto factor) { run<decltype(factor)::value, 1>(channels, numSamples); });
}
