#pragma once

#include <emmintrin.h>
#include <type_traits>

// A left/right pair of samples held in one 128-bit register: lane 0 is the left channel,
// lane 1 the right. Arithmetic on it is lane-wise (a scalar operand applies to both lanes),
// so a recursion written once for double runs both channels with the same IEEE operations
// in the same order, giving each channel exactly the result of its own scalar run. The
// build never enables FMA, so no multiply-add is fused on either path.
typedef double StereoSample __attribute__((vector_size(16)));

inline StereoSample makeStereoSample(double left, double right) noexcept
{
    return StereoSample{left, right};
}

// Lane masks are StereoSample bit patterns, all ones where a comparison holds. They are
// built with the SSE2 operations directly, which compile to one instruction each.
inline StereoSample lessThan(StereoSample a, StereoSample b) noexcept
{
    return _mm_cmplt_pd(a, b);
}

inline StereoSample lessOrEqual(StereoSample a, StereoSample b) noexcept
{
    return _mm_cmple_pd(a, b);
}

inline StereoSample maskAnd(StereoSample a, StereoSample b) noexcept
{
    return _mm_and_pd(a, b);
}

inline StereoSample maskOr(StereoSample a, StereoSample b) noexcept
{
    return _mm_or_pd(a, b);
}

inline bool anyLane(StereoSample mask) noexcept
{
    return _mm_movemask_pd(mask) != 0;
}

inline bool bothLanes(StereoSample mask) noexcept
{
    return _mm_movemask_pd(mask) == 3;
}

// a where the mask is set, b elsewhere.
inline StereoSample select(StereoSample mask, StereoSample a, StereoSample b) noexcept
{
    return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
}

// For lanes without NaN.
inline StereoSample minimum(StereoSample a, StereoSample b) noexcept
{
    return _mm_min_pd(a, b);
}

inline StereoSample maximum(StereoSample a, StereoSample b) noexcept
{
    return _mm_max_pd(a, b);
}

constexpr StereoSample broadcast(double x) noexcept
{
    return StereoSample{x, x};
}

// x in every lane of T (double or StereoSample). Written as a vector constant rather than a
// scalar operand, the compiler takes it straight from the constant pool.
template <typename T>
constexpr T splat(double x) noexcept
{
    if constexpr (std::is_same_v<T, double>)
        return x;
    else
        return T{x, x};
}

inline StereoSample absolute(StereoSample x) noexcept
{
    return _mm_andnot_pd(_mm_set1_pd(-0.0), x);
}

inline double copySign(double magnitude, double sign) noexcept
{
    return __builtin_copysign(magnitude, sign);
}

// The non-negative `magnitude` with the sign of each lane of `sign`.
inline StereoSample copySign(double magnitude, StereoSample sign) noexcept
{
    return _mm_or_pd(_mm_and_pd(_mm_set1_pd(-0.0), sign), _mm_set1_pd(magnitude));
}

// Rounds each lane to single precision and back.
inline StereoSample roundToFloat(StereoSample x) noexcept
{
    return _mm_cvtps_pd(_mm_cvtpd_ps(x));
}

inline double roundToFloat(double x) noexcept
{
    return static_cast<double>(static_cast<float>(x));
}
