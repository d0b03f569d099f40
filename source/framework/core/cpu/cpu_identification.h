// What the cpuid instruction tells of the processor, read once per process, and the rules that turn it into
// feature answers. The rules take the record as data so that they can be checked against any processor.
#pragma once

#include <cstdint>
#include <functional>

#include "os/processor.h"

namespace Tarvo {

struct CpuIdentification {
  os::CpuidRegisters leaf0;
  os::CpuidRegisters leaf1;
  os::CpuidRegisters leaf7;  // all zero when the highest standard leaf is below 7
  os::CpuidRegisters extendedLeaf1;
  std::uint32_t highestExtendedLeaf = 0;
  std::uint32_t l2Information = 0;
  bool osSavesVectorState = false;  // XMM and YMM
  bool osSavesAvx512State = false;
  char vendor[13] = {};
};

using CpuidReader = std::function<os::CpuidRegisters(std::uint32_t leaf, std::uint32_t subleaf)>;
using ControlRegisterReader = std::function<std::uint64_t()>;

CpuIdentification ReadCpuidLeaves(const CpuidReader& cpuid, const ControlRegisterReader& xcr0);
// The record of this processor.
const CpuIdentification& GetCpuIdentification();

// AVX bit, state saved by the operating system, and not one of the processor signatures whose AVX is too slow.
bool AvxEnabled(const CpuIdentification& cpu);

}  // namespace Tarvo
