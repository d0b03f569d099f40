// The processor-information functions that the module exports for the host and its other plug-ins, under these
// names. Every answer is computed once per process and may be asked from any thread.
#pragma once

#include <cstdint>

#define QUORIX_EXPORT __attribute__((visibility("default")))

namespace quorix::cpuinfo {

// 1 Intel, 2 AMD, 0 any other vendor.
QUORIX_EXPORT int GetX86_CpuVendorKind();
// The twelve-character vendor text.
QUORIX_EXPORT const char* GetX86_CpuVendorID();
QUORIX_EXPORT int GetX86_CpuStepping();
QUORIX_EXPORT int GetX86_CpuModel();
QUORIX_EXPORT int GetX86_CpuFamily();
QUORIX_EXPORT int GetX86_CpuExtModel();
QUORIX_EXPORT int GetX86_CpuExtFamily();

QUORIX_EXPORT bool IsEnabledX86_HyperThread();
QUORIX_EXPORT bool IsEnabledX86_MMX();
QUORIX_EXPORT bool IsEnabledX86_SSE();
QUORIX_EXPORT bool IsEnabledX86_SSE2();
QUORIX_EXPORT bool IsEnabledX86_SSE3();
QUORIX_EXPORT bool IsEnabledX86_PCLMULQDQ();
QUORIX_EXPORT bool IsEnabledX86_SSSE3();
QUORIX_EXPORT bool IsEnabledX86_SSE41();
QUORIX_EXPORT bool IsEnabledX86_SSE42();
QUORIX_EXPORT bool IsEnabledX86_AES();
QUORIX_EXPORT bool IsEnabledX86_AVX();
QUORIX_EXPORT bool IsEnabledX86_F16C();
QUORIX_EXPORT bool IsEnabledX86_FMA3();
QUORIX_EXPORT bool IsEnabledX86_AVX2();
QUORIX_EXPORT bool IsEnabledX86_BMI12();
QUORIX_EXPORT bool IsEnabledX86_HLE();
QUORIX_EXPORT bool IsEnabledX86_ERMSB();
QUORIX_EXPORT bool IsEnabledX86_RTM();
QUORIX_EXPORT bool IsEnabledX86_SHA();
QUORIX_EXPORT bool IsEnabledX86_AVX512F();
QUORIX_EXPORT bool IsEnabledX86_AVX512DQ();
QUORIX_EXPORT bool IsEnabledX86_AVX512IFMA();
QUORIX_EXPORT bool IsEnabledX86_AVX512PF();
QUORIX_EXPORT bool IsEnabledX86_AVX512ER();
QUORIX_EXPORT bool IsEnabledX86_AVX512CD();
QUORIX_EXPORT bool IsEnabledX86_AVX512BW();
QUORIX_EXPORT bool IsEnabledX86_AVX512VL();
QUORIX_EXPORT bool IsEnabledX86_AVX512VBMI();
QUORIX_EXPORT bool IsEnabledX86_AVX512VNNIW4();
QUORIX_EXPORT bool IsEnabledX86_AVX512FMAPS4();

// Megahertz, rounded; 0 when unknown.
QUORIX_EXPORT std::uint64_t Get_CpuFrequency();
// Each at least 1.
QUORIX_EXPORT std::uint32_t Get_CpuNumPhyProcessors();
QUORIX_EXPORT std::uint32_t Get_CpuNumLogProcessors();
// Makes both counts answer `count` (0 restores the system's), so that a test can pin the workers of every pool.
void OverrideProcessorCounts(std::uint32_t count);
// Bytes; 0 when unknown.
QUORIX_EXPORT std::uint32_t Get_CpuL2CacheSize();
QUORIX_EXPORT std::uint32_t Get_CpuL2CacheLineSize();

}  // namespace quorix::cpuinfo

extern "C" {
// The Adler-32 checksum (RFC 1950) of length bytes continuing from adler, in AVX2; a null pointer gives 1.
QUORIX_EXPORT unsigned long Adler32AVX2(unsigned long adler, const unsigned char* bytes, std::uint64_t length);
QUORIX_EXPORT bool Adler32AVX2_IsEnabled();
}
