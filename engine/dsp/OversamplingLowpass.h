#pragma once

// The anti-imaging / anti-aliasing low-pass shared by every oversampler: one coefficient
// set (per factor) and four Direct Form I filters run with it, the up- and down-sampling
// filters of the left and of the right channel.
//
// Each filter step is
//   y = num0 (x0 + x14) + num1 (x1 + x13) + ... + num6 (x6 + x8) + num7 x7
//       - (den1 y1 + den2 y2 + ... + den14 y14)
// evaluated left to right exactly as written (the numerator is symmetric), followed by the
// guard (y + 1e-20) - 1e-20 that flushes anything below about 7.5e-37 to zero so the
// recursion never turns subnormal. The histories are doubled ring buffers: every value is
// stored twice, 15 places apart, so the 15 most recent values are always contiguous and
// nothing has to be shifted per sample.
class OversamplingLowpass final
{
public:
    static constexpr int order = 14;
    static constexpr int numTaps = order + 1;
    // Factor index: 0 = 1x, 1 = 2x, 2 = 4x, 3 = 8x.
    static constexpr int maxFactorIndex = 3;

    OversamplingLowpass() noexcept;

    // Lowers a factor index that the host rate does not allow: 8x needs a host rate below
    // 68100 Hz, 4x below 136200 Hz and 2x below 272400 Hz, so the oversampled rate always
    // stays below 544800 Hz.
    static int limitFactorIndex(int index, float hostRate) noexcept;
    // hostRate * 2^index for the indices 0..3; an index outside that range runs nothing
    // oversampled, so it leaves the rate at the host rate.
    static float oversampledRateFor(int index, float hostRate) noexcept;
    // 2^index for 0..3, otherwise 1.
    static int factorFor(int index) noexcept;

    // The table of the given factor index; index 0 and indices outside 0..3 give all zeros.
    void loadCoefficients(int index) noexcept;
    void zeroCoefficients() noexcept;
    void clear() noexcept;

    double numerator(int k) const noexcept { return num[k]; }
    double denominator(int k) const noexcept { return den[k]; }

    void upMono(double& x) noexcept { x = step(upLeft, x); }
    void upStereo(double& left, double& right) noexcept
    {
        left = step(upLeft, left);
        right = step(upRight, right);
    }
    void downMono(double& x) noexcept { x = step(downLeft, x); }
    void downStereo(double& left, double& right) noexcept
    {
        left = step(downLeft, left);
        right = step(downRight, right);
    }

private:
    struct History
    {
        double inputs[2 * numTaps];
        double outputs[2 * numTaps];
        int newest; // where x0 and the next output are stored
    };

    double step(History& h, double x) noexcept
    {
        const int p = h.newest == 0 ? numTaps - 1 : h.newest - 1;
        h.newest = p;
        h.inputs[p] = x;
        h.inputs[p + numTaps] = x;
        const double* in = h.inputs + p;   // in[k] = x_k
        const double* out = h.outputs + p; // out[k] = y_k for k >= 1

        double feedForward = num[0] * (in[0] + in[14]);
        for (int k = 1; k < order / 2; ++k)
            feedForward += num[k] * (in[k] + in[order - k]);
        feedForward += num[order / 2] * in[order / 2];

        double feedBack = den[1] * out[1];
        for (int k = 2; k <= order; ++k)
            feedBack += den[k] * out[k];

        const double y = feedForward - feedBack;
        const double v = (y + 1e-20) - 1e-20;
        h.outputs[p] = v;
        h.outputs[p + numTaps] = v;
        return v;
    }

    static void clearHistory(History& h) noexcept;

    double num[numTaps];
    double den[numTaps];
    History upLeft;
    History downLeft;
    History upRight;
    History downRight;
};
