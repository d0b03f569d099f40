#pragma once
// Opens and closes a stretch of code that the compiler builds for the AVX2 unit, with GCC as with clang. Code in it
// runs only where the processor has the unit. No "fma": products and sums stay as separate as in the plain code.

#if defined(__clang__)
#define STANDIN_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define STANDIN_AVX2_END _Pragma("clang attribute pop")
#else
#define STANDIN_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define STANDIN_AVX2_END _Pragma("GCC pop_options")
#endif
