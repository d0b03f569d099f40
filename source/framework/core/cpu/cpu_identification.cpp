/*
 * Runs cpuid through a caller-supplied reader, gathers the leaves into one record, and judges from
 * that record alone whether AVX should be used. GetCpuIdentification fills the process-wide record
 * from the real processor on first use, while ReadCpuidLeaves and AvxEnabled keep no state of
 * their own. The flags for the state saved by the operating system come from XCR0 and stay false
 * when it may not be read.
 */
#include "framework/core/cpu/cpu_identification.h"

#include <cstring>

namespace Tarvo {
namespace {

constexpr std::uint32_t kFeatureLeaf = 1;
constexpr std::uint32_t kStructuredFeatureLeaf = 7;
constexpr std::uint32_t kExtendedBase = 0x80000000;
constexpr std::uint32_t kExtendedFeatureLeaf = 0x80000001;
constexpr std::uint32_t kL2Leaf = 0x80000006;
constexpr std::uint32_t kOsXsaveBit = 1u << 27;
constexpr std::uint32_t kAvxBit = 1u << 28;
constexpr std::uint64_t kVectorState = 0x6;   // XMM and YMM
constexpr std::uint64_t kAvx512State = 0xE6;  // and opmask, ZMM high halves and high registers
// Family, extended model and extended family.
constexpr std::uint32_t kSignatureMask = 0x0FFF0F00;
// Compared after masking, so stepping and base model drop out: 0x00600F12 & 0x0FFF0F00 gives
// 0x00600F00, which is listed.
constexpr std::uint32_t kSlowAvxSignatures[] = {0x600F00, 0x610F00, 0x620F00, 0x630F00, 0x700F00};

}  // namespace

CpuIdentification ReadCpuidLeaves(const CpuidReader& cpuid, const ControlRegisterReader& xcr0) {
  CpuIdentification cpu;
  cpu.leaf0 = cpuid(0, 0);
  cpu.leaf1 = cpuid(kFeatureLeaf, 0);
  // An older processor answers a leaf it lacks with another leaf's data.
  if (cpu.leaf0.eax >= kStructuredFeatureLeaf) cpu.leaf7 = cpuid(kStructuredFeatureLeaf, 0);
  cpu.extendedLeaf1 = cpuid(kExtendedFeatureLeaf, 0);
  const std::uint32_t highest = cpuid(kExtendedBase, 0).eax;
  // A reply without the top bit means there are no extended leaves; the 0 stored then fails the L2
  // test below.
  cpu.highestExtendedLeaf = (highest & kExtendedBase) != 0 ? highest : 0;
  cpu.l2Information = cpu.highestExtendedLeaf >= kL2Leaf ? cpuid(kL2Leaf, 0).ecx : 0;
  // XCR0 can be read only once the operating system has enabled XSAVE, which this bit reports;
  // otherwise the instruction faults.
  if ((cpu.leaf1.ecx & kOsXsaveBit) != 0) {
    const std::uint64_t state = xcr0();
    cpu.osSavesVectorState = (state & kVectorState) == kVectorState;
    cpu.osSavesAvx512State = (state & kAvx512State) == kAvx512State;
  }
  // The vendor text lies in ebx, edx, ecx, in that order: "Genu", "ineI", "ntel".
  std::memcpy(cpu.vendor, &cpu.leaf0.ebx, 4);
  std::memcpy(cpu.vendor + 4, &cpu.leaf0.edx, 4);
  std::memcpy(cpu.vendor + 8, &cpu.leaf0.ecx, 4);
  cpu.vendor[12] = '\0';
  return cpu;
}

const CpuIdentification& GetCpuIdentification() {
  static const CpuIdentification cpu =
      ReadCpuidLeaves([](std::uint32_t leaf, std::uint32_t subleaf) { return os::Cpuid(leaf, subleaf); },
                      [] { return os::ReadExtendedControlRegister(); });
  return cpu;
}

bool AvxEnabled(const CpuIdentification& cpu) {
  if ((cpu.leaf1.ecx & kAvxBit) == 0 || !cpu.osSavesVectorState) return false;
  const std::uint32_t signature = cpu.leaf1.eax & kSignatureMask;
  for (const std::uint32_t slow : kSlowAvxSignatures) {
    if (signature == slow) return false;
  }
  return true;
}

}  // namespace Tarvo
