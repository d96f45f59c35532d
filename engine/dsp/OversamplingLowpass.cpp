#include "OversamplingLowpass.h"

namespace
{
// One 14th-order low-pass per factor, designed at the oversampled rate: flat within
// 0.02 dB up to 0.4 of the host rate, -3 dB near 0.454 of it, and at least 90 dB (2x, 4x)
// or 80 dB (8x) down from half the host rate to half the oversampled rate. Only the first
// half of the symmetric numerator is stored; den0 is 1.
struct LowpassTable
{
    double num[8];
    double den[14]; // den1 .. den14
};

constexpr LowpassTable tables[3] = {
    // 2x
    {{0.0028462845327064832, 0.010886888726810586, 0.03284602624029028, 0.07005326193424206,
      0.12429612759295457, 0.18209711240133666, 0.22858661889107285, 0.24586174381077103},
     {-3.1840752213550263, 8.637634353359518, -15.368514642542806, 23.268983350791885, -27.742059171359163,
      28.32373566233029, -23.85694698324243, 17.09021028805063, -10.109781367028354, 4.942072900907159,
      -1.915983578719957, 0.5657188700588368, -0.11415132552863701, 0.01224324872765361}},
    // 4x
    {{0.00021791096865603215, -0.0011303776982491286, 0.003312494566371748, -0.006495390037302025,
      0.009661145993927195, -0.011523528582026734, 0.012106236912391972, -0.012072258839873609},
     {-9.963639453133228, 47.82777499025539, -145.98118315416983, 315.60553821166127, -510.2008881204604,
      634.9992887824305, -617.4018375018146, 470.82046995089826, -280.0511622546579, 127.84371802259118,
      -43.421073740106515, 10.371309926711554, -1.5594949753264877, 0.11140404052839488}},
    // 8x
    {{2.7041144637563127e-05, -0.00026356116955055626, 0.0012305886506587113, -0.003662500729112032,
      0.007826542436558536, -0.012859889323169725, 0.01699960034655677, -0.01859562647954075},
     {-12.433714309750538, 72.27151281998046, -260.2351045712937, 648.3978577914551, -1182.3550704286988,
      1626.9986157920805, -1716.110051959284, 1394.0895280822358, -867.8970934340031, 407.5717985779166,
      -139.99272241543122, 33.24480021917602, -4.885552597652736, 0.3351964495031028}},
};
} // namespace

OversamplingLowpass::OversamplingLowpass() noexcept
{
    zeroCoefficients();
    clear();
}

int OversamplingLowpass::limitFactorIndex(int index, float hostRate) noexcept
{
    if (hostRate >= 68100.0f && hostRate < 136200.0f && index > 2)
        return 2;
    if (hostRate >= 136200.0f && hostRate < 272400.0f && index > 1)
        return 1;
    if (hostRate >= 272400.0f && index > 0)
        return 0;
    return index;
}

int OversamplingLowpass::factorFor(int index) noexcept
{
    return index >= 0 && index <= maxFactorIndex ? 1 << index : 1;
}

float OversamplingLowpass::oversampledRateFor(int index, float hostRate) noexcept
{
    return static_cast<float>(factorFor(index)) * hostRate;
}

void OversamplingLowpass::loadCoefficients(int index) noexcept
{
    zeroCoefficients();
    if (index < 1 || index > maxFactorIndex)
        return;

    const LowpassTable& table = tables[index - 1];
    for (int lane = 0; lane < 2; ++lane)
    {
        for (int k = 0; k <= order / 2; ++k)
        {
            num[k][lane] = table.num[k];
            num[order - k][lane] = table.num[k];
        }
        den[0][lane] = 1.0;
        for (int k = 1; k <= order; ++k)
            den[k][lane] = table.den[k - 1];
    }
}

void OversamplingLowpass::zeroCoefficients() noexcept
{
    for (int k = 0; k < numTaps; ++k)
        for (int lane = 0; lane < 2; ++lane)
        {
            num[k][lane] = 0.0;
            den[k][lane] = 0.0;
        }
}

void OversamplingLowpass::clearHistory(History& h) noexcept
{
    for (int k = 0; k < historyLength; ++k)
        for (int lane = 0; lane < 2; ++lane)
        {
            h.inputs[k][lane] = 0.0;
            h.outputs[k][lane] = 0.0;
        }
    h.newest[left] = historyLength - order;
    h.newest[right] = historyLength - order;
}

void OversamplingLowpass::moveToEnd(History& h, int channel) noexcept
{
    // Through a copy: the old and the new places may overlap.
    double inputs[order];
    double outputs[order];
    const int from = h.newest[channel];
    for (int k = 0; k < order; ++k)
    {
        inputs[k] = h.inputs[from + k][channel];
        outputs[k] = h.outputs[from + k][channel];
    }
    const int to = historyLength - order;
    for (int k = 0; k < order; ++k)
    {
        h.inputs[to + k][channel] = inputs[k];
        h.outputs[to + k][channel] = outputs[k];
    }
    h.newest[channel] = to;
}

void OversamplingLowpass::moveBothToEnd(History& h) noexcept
{
    if (h.newest[left] != h.newest[right])
    {
        moveToEnd(h, left);
        moveToEnd(h, right);
        return;
    }
    // Both channels' values side by side, slot by slot. The new place lies after the old one
    // (the newest slot is never after it), so copying from the oldest value backwards never
    // overwrites a value before it is copied.
    const int from = h.newest[left];
    const int to = historyLength - order;
    for (int k = order - 1; k >= 0; --k)
    {
        storeStereo(h.inputs[to + k], loadStereo(h.inputs[from + k]));
        storeStereo(h.outputs[to + k], loadStereo(h.outputs[from + k]));
    }
    h.newest[left] = to;
    h.newest[right] = to;
}

void OversamplingLowpass::clear() noexcept
{
    clearHistory(up);
    clearHistory(down);
}
