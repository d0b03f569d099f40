/*
 * Answers questions about the processor from the shared CpuIdentification record and from the
 * operating system's counts, clock and cache sizes. Plain feature queries test one bit of the
 * record each time, while costlier answers sit in function-local statics, which the language
 * initialises once even when threads race. AVX-dependent answers pass through IsEnabledX86_AVX or
 * IsEnabledX86_AVX512F, so the check of saved registers is made in one place. The processor-count
 * override is the only state here that can change later.
 */
#include "framework/core/cpu/cpuinfo.h"

#include <atomic>
#include <cstring>
#include <limits>
#include <optional>

#include "framework/core/cpu/cpu_identification.h"
#include "os/processor.h"

namespace quorix::cpuinfo {
namespace {

using Tarvo::CpuIdentification;
using Tarvo::GetCpuIdentification;

const CpuIdentification& Cpu() { return GetCpuIdentification(); }

constexpr bool Bit(std::uint32_t value, int bit) { return ((value >> bit) & 1u) != 0; }

int Field(std::uint32_t value, int shift, std::uint32_t mask) { return static_cast<int>((value >> shift) & mask); }

constexpr std::uint64_t kHertzPerMegahertz = 1000000;

// No value and a value above 4294967295 both become 0, the answer for unknown; a large size is not
// cut to its low 32 bits.
std::uint32_t AsFourBytes(const std::optional<std::uint64_t>& value) {
  if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return 0;
  return static_cast<std::uint32_t>(*value);
}

// The feature bit tells only what the processor has; the foundation test adds that the operating
// system saves the AVX-512 registers.
bool Avx512Feature(std::uint32_t reg, int bit) { return Bit(reg, bit) && IsEnabledX86_AVX512F(); }

// 0 stands for no override, so the counts cannot be pinned to 0.
std::atomic<std::uint32_t> gCountOverride{0};

std::uint32_t SystemPhysicalCores() {
  static const std::uint32_t count = Tarvo::os::PhysicalCoreCount();
  return count;
}

std::uint32_t SystemLogicalProcessors() {
  static const std::uint32_t count = Tarvo::os::LogicalProcessorCount();
  return count;
}

}  // namespace

int GetX86_CpuVendorKind() {
  static const int kind = [] {
    if (std::strcmp(Cpu().vendor, "GenuineIntel") == 0) return 1;
    if (std::strcmp(Cpu().vendor, "AuthenticAMD") == 0) return 2;
    return 0;
  }();
  return kind;
}

const char* GetX86_CpuVendorID() { return Cpu().vendor; }
int GetX86_CpuStepping() { return Field(Cpu().leaf1.eax, 0, 0xF); }
int GetX86_CpuModel() { return Field(Cpu().leaf1.eax, 4, 0xF); }
int GetX86_CpuFamily() { return Field(Cpu().leaf1.eax, 8, 0xF); }
int GetX86_CpuExtModel() { return Field(Cpu().leaf1.eax, 16, 0xF); }
int GetX86_CpuExtFamily() { return Field(Cpu().leaf1.eax, 20, 0xFF); }

// Bit 28 alone does not prove that cores are shared, so the counts must differ too: 4 cores with 8
// logical processors pass, 8 with 8 do not. The system's counts are used, so
// OverrideProcessorCounts has no effect here.
bool IsEnabledX86_HyperThread() {
  static const bool enabled = Bit(Cpu().leaf1.edx, 28) && SystemPhysicalCores() < SystemLogicalProcessors();
  return enabled;
}

bool IsEnabledX86_MMX() { return Bit(Cpu().leaf1.edx, 23); }
bool IsEnabledX86_SSE() { return Bit(Cpu().leaf1.edx, 25); }
bool IsEnabledX86_SSE2() { return Bit(Cpu().leaf1.edx, 26); }
bool IsEnabledX86_SSE3() { return Bit(Cpu().leaf1.ecx, 0); }
bool IsEnabledX86_PCLMULQDQ() { return Bit(Cpu().leaf1.ecx, 1); }
bool IsEnabledX86_SSSE3() { return Bit(Cpu().leaf1.ecx, 9); }
bool IsEnabledX86_SSE41() { return Bit(Cpu().leaf1.ecx, 19); }
bool IsEnabledX86_SSE42() { return Bit(Cpu().leaf1.ecx, 20); }
bool IsEnabledX86_AES() { return Bit(Cpu().leaf1.ecx, 25); }

bool IsEnabledX86_AVX() {
  static const bool enabled = Tarvo::AvxEnabled(Cpu());
  return enabled;
}

bool IsEnabledX86_F16C() { return Bit(Cpu().leaf1.ecx, 29) && IsEnabledX86_AVX(); }
bool IsEnabledX86_FMA3() { return Bit(Cpu().leaf1.ecx, 12) && IsEnabledX86_AVX(); }
bool IsEnabledX86_AVX2() { return Bit(Cpu().leaf7.ebx, 5) && IsEnabledX86_AVX(); }
// One answer for two instruction sets: BMI1 is bit 3 and BMI2 is bit 8, and both must be present.
bool IsEnabledX86_BMI12() { return Bit(Cpu().leaf7.ebx, 3) && Bit(Cpu().leaf7.ebx, 8); }
bool IsEnabledX86_HLE() { return Bit(Cpu().leaf7.ebx, 4); }
bool IsEnabledX86_ERMSB() { return Bit(Cpu().leaf7.ebx, 9); }
bool IsEnabledX86_RTM() { return Bit(Cpu().leaf7.ebx, 11); }
bool IsEnabledX86_SHA() { return Bit(Cpu().leaf7.ebx, 29); }

// The state mask behind osSavesAvx512State includes the XMM and YMM bits. The slow-AVX signatures
// are not consulted, so this does not depend on IsEnabledX86_AVX.
bool IsEnabledX86_AVX512F() {
  static const bool enabled = Bit(Cpu().leaf7.ebx, 16) && Cpu().osSavesAvx512State;
  return enabled;
}

bool IsEnabledX86_AVX512DQ() { return Avx512Feature(Cpu().leaf7.ebx, 17); }
bool IsEnabledX86_AVX512IFMA() { return Avx512Feature(Cpu().leaf7.ebx, 21); }
bool IsEnabledX86_AVX512PF() { return Avx512Feature(Cpu().leaf7.ebx, 26); }
bool IsEnabledX86_AVX512ER() { return Avx512Feature(Cpu().leaf7.ebx, 27); }
bool IsEnabledX86_AVX512CD() { return Avx512Feature(Cpu().leaf7.ebx, 28); }
bool IsEnabledX86_AVX512BW() { return Avx512Feature(Cpu().leaf7.ebx, 30); }
bool IsEnabledX86_AVX512VL() { return Avx512Feature(Cpu().leaf7.ebx, 31); }
bool IsEnabledX86_AVX512VBMI() { return Avx512Feature(Cpu().leaf7.ecx, 1); }
bool IsEnabledX86_AVX512VNNIW4() { return Avx512Feature(Cpu().leaf7.edx, 2); }
bool IsEnabledX86_AVX512FMAPS4() { return Avx512Feature(Cpu().leaf7.edx, 3); }

std::uint64_t Get_CpuFrequency() {
  static const std::uint64_t megahertz = [] {
    const auto hertz = Tarvo::os::ProcessorFrequencyHz();
    // Adding half a megahertz before the division rounds to nearest: 2399999999 Hz gives 2400,
    // where plain division would give 2399.
    return hertz ? (*hertz + kHertzPerMegahertz / 2) / kHertzPerMegahertz : 0;
  }();
  return megahertz;
}

std::uint32_t Get_CpuNumPhyProcessors() {
  // Loaded once into a local, so the value tested is the value returned even if another thread
  // changes the override in between.
  if (const std::uint32_t count = gCountOverride.load()) return count;
  return SystemPhysicalCores();
}

std::uint32_t Get_CpuNumLogProcessors() {
  if (const std::uint32_t count = gCountOverride.load()) return count;
  return SystemLogicalProcessors();
}

void OverrideProcessorCounts(std::uint32_t count) { gCountOverride.store(count); }

std::uint32_t Get_CpuL2CacheSize() {
  // Kept for the life of the process, an unknown size of 0 included.
  static const std::uint32_t size = AsFourBytes(Tarvo::os::L2CacheBytes());
  return size;
}

std::uint32_t Get_CpuL2CacheLineSize() {
  static const std::uint32_t size = AsFourBytes(Tarvo::os::CacheLineBytes());
  return size;
}

}  // namespace quorix::cpuinfo

// The checksum dispatcher asks this before choosing the vector routine, so it inherits the AVX
// rules: a processor on the slow list answers false here even when it has the AVX2 bit.
bool Adler32AVX2_IsEnabled() {
  static const bool enabled = quorix::cpuinfo::IsEnabledX86_AVX2();
  return enabled;
}
