#pragma once

#include "ModuleBase.h"

#include <cmath>

// Maps a sample through a stored diode transfer curve with four-point Lagrange
// interpolation. The curve is not owned: the model keeps one array alive for all readers.
// Inputs below the curve return its first entry; from the last-but-one node upwards the
// reader returns that node's entry (never the last one), so the two ends differ slightly.
class Diode1TableReader final : public ModuleBase
{
public:
    void processStereo(double& left, double& right) override { processStereoInline(left, right); }
    void processMono(double& sample) override { processMonoInline(sample); }

    void setRange(float minimum, float maximum, int count) noexcept
    {
        minInput = minimum;
        maxInput = maximum;
        tableSize = count;
        lastIndex = count - 1;
        offset = -minimum;
        scale = static_cast<float>(lastIndex) / (maximum - minimum);
    }
    void setTable(const float* values) noexcept { table = values; }

    double lookup(double x) const noexcept
    {
        const double u = (static_cast<double>(offset) + x) * static_cast<double>(scale);
        // Compared before converting to an integer, so that huge or non-finite inputs
        // never reach the conversion; NaN lands on the top entry.
        if (u < 1.0)
            return static_cast<double>(table[0]);
        if (!(u < static_cast<double>(lastIndex - 1)))
            return static_cast<double>(table[lastIndex - 1]);

        const int i = static_cast<int>(u); // u >= 1, so truncation is floor
        const double t = u - i + 1.0;
        const double p0 = static_cast<double>(table[i - 1]);
        const double p1 = static_cast<double>(table[i]);
        const double p2 = static_cast<double>(table[i + 1]);
        const double p3 = static_cast<double>(table[i + 2]);
        const double t1 = t - 1.0;
        const double t2 = t - 2.0;
        const double t3 = t - 3.0;
        const double y = -(t1 * t2 * t3) * sixth * p0 + t * t2 * t3 * 0.5 * p1 - t * t1 * t3 * 0.5 * p2 +
                         t * t1 * t2 * sixth * p3;
        return static_cast<double>(static_cast<float>(y));
    }

    void processMonoInline(double& sample) const noexcept { sample = lookup(sample); }
    void processStereoInline(double& left, double& right) const noexcept
    {
        left = lookup(left);
        right = lookup(right);
    }

    int getTableSize() const noexcept { return tableSize; }

private:
    static constexpr double sixth = 0.1666666666666667;

    int tableSize = 0;
    int lastIndex = -1;
    float minInput = 0.0f;
    float maxInput = 0.0f;
    float offset = 0.0f;
    float scale = 0.0f;
    const float* table = nullptr;
};
