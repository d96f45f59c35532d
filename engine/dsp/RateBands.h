#pragma once

// Rate-dependent lengths come from four half-open rate bands, so that a transition lasts
// about the same time at every common rate: below 34050 Hz, below 68000 Hz, below
// 136000 Hz, and 136000 Hz and above.
struct RateBands final
{
    // 0 for the lowest band up to 3 for the highest.
    static constexpr int bandOf(float rate) noexcept
    {
        return rate < 34050.0f ? 0 : rate < 68000.0f ? 1 : rate < 136000.0f ? 2 : 3;
    }

    // Samples of a gain or coefficient ramp: 1024, 2048, 4096 or 8192 (about 46 ms at
    // 44.1 kHz).
    static constexpr int rampLength(float rate) noexcept { return 1024 << bandOf(rate); }
};
