#pragma once

#include "CompilerHints.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if TSB_HAS_SSE2
#include <emmintrin.h>
#endif

// A left/right pair of samples held as one value: lane 0 is the left channel, lane 1 the
// right. Arithmetic on it is lane-wise (a scalar operand applies to both lanes), so a
// recursion written once for double runs both channels with the same IEEE operations in the
// same order, giving each channel exactly the result of its own scalar run.
//
// With GCC and Clang it is the compiler's vector type, one SSE2 register on x86-64. Elsewhere
// it is a small class with the same operators, on SSE2 where the target has it and on two
// plain doubles otherwise; all three forms compute the same bits.
#if TSB_HAS_VECTOR_TYPES

typedef TSB_VECTOR_TYPE(double, 16) StereoSample;

#else

class StereoSample
{
public:
    StereoSample() noexcept = default;

#if TSB_HAS_SSE2
    StereoSample(double left, double right) noexcept : value(_mm_set_pd(right, left)) {}
    explicit StereoSample(__m128d lanes) noexcept : value(lanes) {}
    __m128d sse() const noexcept
    {
        return value;
    }

    double operator[](int lane) const noexcept
    {
        return _mm_cvtsd_f64(lane == 0 ? value : _mm_unpackhi_pd(value, value));
    }

    friend StereoSample operator+(StereoSample a, StereoSample b) noexcept
    {
        return StereoSample(_mm_add_pd(a.value, b.value));
    }
    friend StereoSample operator-(StereoSample a, StereoSample b) noexcept
    {
        return StereoSample(_mm_sub_pd(a.value, b.value));
    }
    friend StereoSample operator*(StereoSample a, StereoSample b) noexcept
    {
        return StereoSample(_mm_mul_pd(a.value, b.value));
    }
    friend StereoSample operator/(StereoSample a, StereoSample b) noexcept
    {
        return StereoSample(_mm_div_pd(a.value, b.value));
    }
    friend StereoSample operator-(StereoSample a) noexcept
    {
        return StereoSample(_mm_xor_pd(a.value, _mm_set1_pd(-0.0)));
    }
#else
    StereoSample(double left, double right) noexcept : lanes{left, right} {}

    double operator[](int lane) const noexcept
    {
        return lanes[lane];
    }

    friend StereoSample operator+(StereoSample a, StereoSample b) noexcept
    {
        return {a.lanes[0] + b.lanes[0], a.lanes[1] + b.lanes[1]};
    }
    friend StereoSample operator-(StereoSample a, StereoSample b) noexcept
    {
        return {a.lanes[0] - b.lanes[0], a.lanes[1] - b.lanes[1]};
    }
    friend StereoSample operator*(StereoSample a, StereoSample b) noexcept
    {
        return {a.lanes[0] * b.lanes[0], a.lanes[1] * b.lanes[1]};
    }
    friend StereoSample operator/(StereoSample a, StereoSample b) noexcept
    {
        return {a.lanes[0] / b.lanes[0], a.lanes[1] / b.lanes[1]};
    }
    friend StereoSample operator-(StereoSample a) noexcept
    {
        return {-a.lanes[0], -a.lanes[1]};
    }
#endif

    // A scalar operand stands for the same value in both lanes.
    friend StereoSample operator+(StereoSample a, double b) noexcept
    {
        return a + StereoSample{b, b};
    }
    friend StereoSample operator-(StereoSample a, double b) noexcept
    {
        return a - StereoSample{b, b};
    }
    friend StereoSample operator*(StereoSample a, double b) noexcept
    {
        return a * StereoSample{b, b};
    }
    friend StereoSample operator+(double a, StereoSample b) noexcept
    {
        return StereoSample{a, a} + b;
    }
    friend StereoSample operator-(double a, StereoSample b) noexcept
    {
        return StereoSample{a, a} - b;
    }
    friend StereoSample operator*(double a, StereoSample b) noexcept
    {
        return StereoSample{a, a} * b;
    }

    // Operand: another StereoSample or a scalar, as for the operators above.
    template <typename Operand>
    StereoSample& operator+=(Operand b) noexcept
    {
        return *this = *this + b;
    }
    template <typename Operand>
    StereoSample& operator-=(Operand b) noexcept
    {
        return *this = *this - b;
    }
    template <typename Operand>
    StereoSample& operator*=(Operand b) noexcept
    {
        return *this = *this * b;
    }

private:
#if TSB_HAS_SSE2
    __m128d value;
#else
    double lanes[2];
#endif
};

#endif

#if TSB_HAS_SSE2
// The SSE2 register of a StereoSample, and back.
#if TSB_HAS_VECTOR_TYPES
inline __m128d sse(StereoSample x) noexcept
{
    return x;
}
inline StereoSample fromSse(__m128d x) noexcept
{
    return x;
}
#else
inline __m128d sse(StereoSample x) noexcept
{
    return x.sse();
}
inline StereoSample fromSse(__m128d x) noexcept
{
    return StereoSample(x);
}
#endif
#endif

inline StereoSample makeStereoSample(double left, double right) noexcept
{
    return StereoSample{left, right};
}

inline StereoSample broadcast(double x) noexcept
{
    return StereoSample{x, x};
}

// x in every lane of T (double or StereoSample). Written as a vector constant rather than a
// scalar operand, the compiler takes it straight from the constant pool.
template <typename T>
inline T splat(double x) noexcept
{
    if constexpr (std::is_same_v<T, double>)
        return x;
    else
        return T{x, x};
}

// v with x in the given lane (0 or 1) and its other lane kept.
inline StereoSample withLane(StereoSample v, int lane, double x) noexcept
{
    return lane == 0 ? StereoSample{x, v[1]} : StereoSample{v[0], x};
}

// Every bit but the sign, in both lanes.
inline StereoSample magnitudeBits() noexcept
{
    const std::uint64_t bits = ~(std::uint64_t{1} << 63);
    double lane;
    std::memcpy(&lane, &bits, sizeof lane);
    return StereoSample{lane, lane};
}

// Both lanes from / to two adjacent doubles, the left one first, 16-byte aligned.
inline StereoSample loadStereo(const double* pair) noexcept
{
#if TSB_HAS_VECTOR_TYPES && TSB_HAS_SSE2
    return _mm_load_pd(pair);
#elif TSB_HAS_SSE2
    return StereoSample(_mm_load_pd(pair));
#else
    return StereoSample{pair[0], pair[1]};
#endif
}

inline void storeStereo(double* pair, StereoSample x) noexcept
{
#if TSB_HAS_SSE2
    _mm_store_pd(pair, sse(x));
#else
    pair[0] = x[0];
    pair[1] = x[1];
#endif
}

// Lane masks are StereoSample bit patterns, all ones where a comparison holds. With SSE2 they
// are built with its operations directly, which compile to one instruction each.
#if TSB_HAS_SSE2

inline StereoSample lessThan(StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_cmplt_pd(sse(a), sse(b)));
}

inline StereoSample lessOrEqual(StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_cmple_pd(sse(a), sse(b)));
}

inline StereoSample maskAnd(StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_and_pd(sse(a), sse(b)));
}

inline StereoSample maskOr(StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_or_pd(sse(a), sse(b)));
}

inline bool anyLane(StereoSample mask) noexcept
{
    return _mm_movemask_pd(sse(mask)) != 0;
}

inline bool bothLanes(StereoSample mask) noexcept
{
    return _mm_movemask_pd(sse(mask)) == 3;
}

// a where the mask is set, b elsewhere.
inline StereoSample select(StereoSample mask, StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_or_pd(_mm_and_pd(sse(mask), sse(a)), _mm_andnot_pd(sse(mask), sse(b))));
}

// For lanes without NaN.
inline StereoSample minimum(StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_min_pd(sse(a), sse(b)));
}

inline StereoSample maximum(StereoSample a, StereoSample b) noexcept
{
    return fromSse(_mm_max_pd(sse(a), sse(b)));
}

// The magnitude of each lane, given the mask of every bit but the sign (magnitudeBits()), so
// that loops keep it in memory rather than rebuilding it.
inline StereoSample absolute(StereoSample x, StereoSample magnitudeMask) noexcept
{
    return fromSse(_mm_and_pd(sse(x), sse(magnitudeMask)));
}

// The non-negative `magnitude` with the sign of each lane of `sign`.
inline StereoSample copySign(double magnitude, StereoSample sign) noexcept
{
    return fromSse(_mm_or_pd(_mm_and_pd(_mm_set1_pd(-0.0), sse(sign)), _mm_set1_pd(magnitude)));
}

// Rounds each lane to single precision and back.
inline StereoSample roundToFloat(StereoSample x) noexcept
{
    return fromSse(_mm_cvtps_pd(_mm_cvtpd_ps(sse(x))));
}

#else

namespace stereo_detail
{
inline std::uint64_t bits(double x) noexcept
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline double fromBits(std::uint64_t b) noexcept
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

inline double mask(bool set) noexcept
{
    return fromBits(set ? ~std::uint64_t{0} : 0);
}
} // namespace stereo_detail

inline StereoSample lessThan(StereoSample a, StereoSample b) noexcept
{
    return {stereo_detail::mask(a[0] < b[0]), stereo_detail::mask(a[1] < b[1])};
}

inline StereoSample lessOrEqual(StereoSample a, StereoSample b) noexcept
{
    return {stereo_detail::mask(a[0] <= b[0]), stereo_detail::mask(a[1] <= b[1])};
}

inline StereoSample maskAnd(StereoSample a, StereoSample b) noexcept
{
    using namespace stereo_detail;
    return {fromBits(bits(a[0]) & bits(b[0])), fromBits(bits(a[1]) & bits(b[1]))};
}

inline StereoSample maskOr(StereoSample a, StereoSample b) noexcept
{
    using namespace stereo_detail;
    return {fromBits(bits(a[0]) | bits(b[0])), fromBits(bits(a[1]) | bits(b[1]))};
}

inline bool anyLane(StereoSample mask) noexcept
{
    return stereo_detail::bits(mask[0]) != 0 || stereo_detail::bits(mask[1]) != 0;
}

inline bool bothLanes(StereoSample mask) noexcept
{
    return stereo_detail::bits(mask[0]) != 0 && stereo_detail::bits(mask[1]) != 0;
}

inline StereoSample select(StereoSample mask, StereoSample a, StereoSample b) noexcept
{
    using namespace stereo_detail;
    return {bits(mask[0]) != 0 ? a[0] : b[0], bits(mask[1]) != 0 ? a[1] : b[1]};
}

// For lanes without NaN; as the SSE2 forms, the second operand when the lanes are equal.
inline StereoSample minimum(StereoSample a, StereoSample b) noexcept
{
    return {a[0] < b[0] ? a[0] : b[0], a[1] < b[1] ? a[1] : b[1]};
}

inline StereoSample maximum(StereoSample a, StereoSample b) noexcept
{
    return {a[0] > b[0] ? a[0] : b[0], a[1] > b[1] ? a[1] : b[1]};
}

inline StereoSample absolute(StereoSample x, StereoSample) noexcept
{
    return {std::fabs(x[0]), std::fabs(x[1])};
}

inline StereoSample copySign(double magnitude, StereoSample sign) noexcept
{
    return {std::copysign(magnitude, sign[0]), std::copysign(magnitude, sign[1])};
}

inline StereoSample roundToFloat(StereoSample x) noexcept
{
    return {static_cast<double>(static_cast<float>(x[0])), static_cast<double>(static_cast<float>(x[1]))};
}

#endif

inline double copySign(double magnitude, double sign) noexcept
{
    return std::copysign(magnitude, sign);
}

inline double roundToFloat(double x) noexcept
{
    return static_cast<double>(static_cast<float>(x));
}
