#pragma once

// Compiler hints in one place, each spelled for GCC and Clang and for MSVC, so that no source
// file of the project depends on one compiler's extensions. A hint never changes a result:
// without it the code means the same and only runs differently.
//
// TSB_FORCE_INLINE       before a function: inline it wherever it is called.
// TSB_NO_INLINE          before a function: never inline it.
// TSB_COLD               before a function: rarely called, keep it out of the hot code.
// TSB_NO_SIDE_EFFECTS    before a function: its result depends on its arguments only and it
//                        touches no memory the caller can see, so calls may be merged and
//                        values around them kept in registers.
// TSB_LIKELY(c), TSB_UNLIKELY(c)   the condition c, marked as almost always true / false.
// TSB_EXPORT             before a function: visible outside the shared library.
// TSB_WEAK               before a declaration: may stay undefined (its address is then null).
//                        GCC and Clang only: TSB_HAS_WEAK_SYMBOLS tells whether it works.
// TSB_PRINTF_FORMAT(f, a) after a declaration: argument f is a printf format for arguments
//                        from a on.
// TSB_HAS_SSE2           1 where the SSE2 instructions are always there (every x86-64 target).
// TSB_HAS_VECTOR_TYPES   1 where the compiler has vector types with lane-wise operators
//                        (TSB_VECTOR_TYPE(T, bytes) declares one).

#if defined(_MSC_VER) && !defined(__clang__)

#define TSB_FORCE_INLINE __forceinline
#define TSB_NO_INLINE __declspec(noinline)
#define TSB_COLD
#define TSB_NO_SIDE_EFFECTS __declspec(noalias)
#define TSB_LIKELY(condition) (condition)
#define TSB_UNLIKELY(condition) (condition)
#define TSB_EXPORT __declspec(dllexport)
#define TSB_WEAK
#define TSB_HAS_WEAK_SYMBOLS 0
#define TSB_PRINTF_FORMAT(formatIndex, firstArgument)
#define TSB_HAS_VECTOR_TYPES 0

#elif defined(__GNUC__) || defined(__clang__)

#define TSB_FORCE_INLINE inline __attribute__((always_inline))
#define TSB_NO_INLINE __attribute__((noinline))
#define TSB_COLD __attribute__((cold))
#define TSB_NO_SIDE_EFFECTS __attribute__((const))
#define TSB_LIKELY(condition) __builtin_expect(static_cast<bool>(condition), 1)
#define TSB_UNLIKELY(condition) __builtin_expect(static_cast<bool>(condition), 0)
#define TSB_EXPORT __attribute__((visibility("default")))
#define TSB_WEAK __attribute__((weak))
#define TSB_HAS_WEAK_SYMBOLS 1
#define TSB_PRINTF_FORMAT(formatIndex, firstArgument)                                                        \
    __attribute__((format(printf, formatIndex, firstArgument)))
#define TSB_HAS_VECTOR_TYPES 1
#define TSB_VECTOR_TYPE(T, bytes) T __attribute__((vector_size(bytes)))

#else

#define TSB_FORCE_INLINE inline
#define TSB_NO_INLINE
#define TSB_COLD
#define TSB_NO_SIDE_EFFECTS
#define TSB_LIKELY(condition) (condition)
#define TSB_UNLIKELY(condition) (condition)
#define TSB_EXPORT
#define TSB_WEAK
#define TSB_HAS_WEAK_SYMBOLS 0
#define TSB_PRINTF_FORMAT(formatIndex, firstArgument)
#define TSB_HAS_VECTOR_TYPES 0

#endif

// A build may ask for the forms that other compilers and targets get, so that they are
// compiled and tested on a machine that would otherwise never use them: TSB_LANES_AS_CLASS
// (no vector types, as with MSVC) and TSB_LANES_WITHOUT_SSE2 (no SSE2 paths, as on targets
// without SSE2).
#if defined(TSB_LANES_AS_CLASS)
#undef TSB_HAS_VECTOR_TYPES
#define TSB_HAS_VECTOR_TYPES 0
#endif

#if defined(TSB_LANES_WITHOUT_SSE2)
#define TSB_HAS_SSE2 0
#elif defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define TSB_HAS_SSE2 1
#else
#define TSB_HAS_SSE2 0
#endif
