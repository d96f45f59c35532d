#pragma once

#include "CompilerHints.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if TSB_HAS_SSE2
#include <emmintrin.h>
#endif

// Loops over blocks of 32-bit samples, four samples per SSE2 operation where the target has
// it. Each sample goes through the same IEEE operations as in the plain loop beside it, so
// both give the same bits.
class FloatBlock final
{
public:
    // True when no sample is infinite or NaN (all exponent bits set).
    static bool allFinite(const float* samples, int numSamples) noexcept
    {
        int i = 0;
#if TSB_HAS_SSE2
        const __m128i exponent = _mm_set1_epi32(0x7f800000);
        __m128i nonFinite = _mm_setzero_si128();
        for (; i + 4 <= numSamples; i += 4)
        {
            const __m128i bits = _mm_castps_si128(_mm_loadu_ps(samples + i));
            nonFinite = _mm_or_si128(nonFinite, _mm_cmpeq_epi32(_mm_and_si128(bits, exponent), exponent));
        }
        if (_mm_movemask_epi8(nonFinite) != 0)
            return false;
#endif
        std::uint32_t found = 0;
        for (; i < numSamples; ++i)
        {
            std::uint32_t bits;
            std::memcpy(&bits, samples + i, sizeof bits);
            found |= (bits & 0x7f800000u) == 0x7f800000u ? 1u : 0u;
        }
        return found == 0;
    }

    // samples[i] *= gain.
    static void multiply(float* samples, int numSamples, float gain) noexcept
    {
        int i = 0;
#if TSB_HAS_SSE2
        const __m128 g = _mm_set1_ps(gain);
        for (; i + 4 <= numSamples; i += 4)
            _mm_storeu_ps(samples + i, _mm_mul_ps(_mm_loadu_ps(samples + i), g));
#endif
        for (; i < numSamples; ++i)
            samples[i] *= gain;
    }

    // The peak of a sample pair limited to 1, min(1, max(|a[i]|, |b[i]|)), for the four
    // pairs from i = 0 (b may be a for one channel).
    static void clampedPeaks4(const float* a, const float* b, float* peaks) noexcept
    {
#if TSB_HAS_SSE2
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128 larger =
            _mm_max_ps(_mm_and_ps(_mm_loadu_ps(a), magnitude), _mm_and_ps(_mm_loadu_ps(b), magnitude));
        _mm_storeu_ps(peaks, _mm_min_ps(larger, _mm_set1_ps(1.0f)));
#else
        for (int i = 0; i < 4; ++i)
            peaks[i] = clampedPeak(a[i], b[i]);
#endif
    }

    static float clampedPeak(float a, float b) noexcept
    {
        const float larger = std::fabs(a) < std::fabs(b) ? std::fabs(b) : std::fabs(a);
        return larger < 1.0f ? larger : 1.0f;
    }

    // out[i] = dryGain * dry[i] + wetGain * out[i].
    static void mix(float* out, const float* dry, int numSamples, float dryGain, float wetGain) noexcept
    {
        int i = 0;
#if TSB_HAS_SSE2
        const __m128 d = _mm_set1_ps(dryGain);
        const __m128 w = _mm_set1_ps(wetGain);
        for (; i + 4 <= numSamples; i += 4)
            _mm_storeu_ps(out + i, _mm_add_ps(_mm_mul_ps(d, _mm_loadu_ps(dry + i)),
                                              _mm_mul_ps(w, _mm_loadu_ps(out + i))));
#endif
        for (; i < numSamples; ++i)
            out[i] = dryGain * dry[i] + wetGain * out[i];
    }

    // The mix above with a wet gain of its own for every sample, and the dry gain its complement:
    // out[i] = (1 - wetGains[i]) * dry[i] + wetGains[i] * out[i].
    static void mixGliding(float* out, const float* dry, const float* wetGains, int numSamples) noexcept
    {
        for (int i = 0; i < numSamples; ++i)
            out[i] = (1.0f - wetGains[i]) * dry[i] + wetGains[i] * out[i];
    }
};
