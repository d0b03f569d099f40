/*
 * Answers questions about the processor from the kernel's sysfs tree, with sysconf or
 * /proc/cpuinfo as fallback, and reads CPUID and the extended control register directly. The small
 * readers turn a missing or malformed file into an empty optional, which lets the public functions
 * move on to their next source. Both processor counts respect the affinity mask, while frequency
 * and cache figures are taken from processor 0, or from the first one listed. Nothing is cached,
 * so each call reads the system again.
 */
#include "os/processor.h"

#include <cpuid.h>
#include <sched.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace Tarvo::os {
namespace {

constexpr const char* kCpuTree = "/sys/devices/system/cpu/";
constexpr int kMaxCacheIndex = 16;
constexpr std::uint64_t kKilo = 1000, kKibi = 1024;

std::optional<std::string> ReadLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  return line;
}

std::optional<std::uint64_t> ReadNumber(const std::string& path) {
  const auto line = ReadLine(path);
  if (!line || line->empty()) return std::nullopt;
  // stoull throws on text that does not start with a number and on overflow; both become an empty
  // result.
  try {
    return std::stoull(*line);
  } catch (...) {
    return std::nullopt;
  }
}

// "2048K", "1M" or a plain byte count.
std::optional<std::uint64_t> ReadSize(const std::string& path) {
  const auto line = ReadLine(path);
  if (!line || line->empty()) return std::nullopt;
  std::size_t end = 0;
  std::uint64_t value = 0;
  try {
    value = std::stoull(*line, &end);
  } catch (...) {
    return std::nullopt;
  }
  // `end` is the index just past the digits: for "2048K" it is 4, the unit is 'K' and the result
  // is 2097152.
  const char unit = end < line->size() ? (*line)[end] : '\0';
  if (unit == 'K') value *= kKibi;
  if (unit == 'M') value *= kKibi * kKibi;
  return value;
}

std::string CpuPath(long cpu, const char* leaf) { return kCpuTree + ("cpu" + std::to_string(cpu)) + "/" + leaf; }

// "cpu MHz" of the first processor in the kernel's text listing, for machines without frequency scaling.
std::optional<std::uint64_t> ListedMegahertzAsHz() {
  std::ifstream file("/proc/cpuinfo");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("cpu MHz", 0) != 0) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
      // A listed 2400.000 becomes 2400000000; rounding absorbs the small error of the
      // floating-point product.
      return static_cast<std::uint64_t>(std::llround(std::stod(line.substr(colon + 1)) * kKilo * kKilo));
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

CpuidRegisters Cpuid(std::uint32_t leaf, std::uint32_t subleaf) {
  CpuidRegisters registers;
  __cpuid_count(leaf, subleaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
  return registers;
}

// The instruction faults unless the system has enabled it, so the caller must first see the
// OSXSAVE bit (CPUID leaf 1, ECX bit 27). The 0 in ECX selects register XCR0.
std::uint64_t ReadExtendedControlRegister() {
  std::uint32_t low = 0, high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (std::uint64_t{high} << 32) | low;
}

// The processors this process may run on (its affinity mask, as taskset or a container sets it); null when the
// system does not tell.
std::optional<cpu_set_t> AllowedProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // The call also fails when the kernel's mask is larger than cpu_set_t, and callers then fall
  // back as if there were no restriction.
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) == 0) return std::nullopt;
  return allowed;
}

std::uint32_t LogicalProcessorCount() {
  if (const auto allowed = AllowedProcessors()) return static_cast<std::uint32_t>(CPU_COUNT(&*allowed));
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<std::uint32_t>(online) : 1;
}

std::uint32_t PhysicalCoreCount() {
  const long configured = sysconf(_SC_NPROCESSORS_CONF);
  const auto allowed = AllowedProcessors();
  // Core ids may repeat between packages, so a core is known by the pair. Hardware threads of one
  // core share the pair and collapse in the set: 8 threads on 4 cores leave 4 entries.
  std::set<std::pair<std::uint64_t, std::uint64_t>> cores;
  for (long cpu = 0; cpu < configured; ++cpu) {
    // The range test comes first because the mask has no bit for numbers from CPU_SETSIZE up.
    if (allowed && (cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &*allowed))) continue;
    // A missing "online" file counts as online, since processors that cannot be switched off often
    // have none.
    if (const auto online = ReadNumber(CpuPath(cpu, "online")); online && *online == 0) continue;
    const auto package = ReadNumber(CpuPath(cpu, "topology/physical_package_id"));
    const auto core = ReadNumber(CpuPath(cpu, "topology/core_id"));
    if (package && core) cores.emplace(*package, *core);
  }
  const std::uint32_t logical = LogicalProcessorCount();
  // Without topology files, each logical processor counts as a core. The result is never above the
  // logical count.
  if (cores.empty()) return logical;
  return cores.size() < logical ? static_cast<std::uint32_t>(cores.size()) : logical;
}

std::optional<std::uint64_t> ProcessorFrequencyHz() {
  // The cpufreq files give kHz, so 3600000 becomes 3600000000 Hz. The maximum is preferred to the
  // base frequency.
  if (const auto khz = ReadNumber(CpuPath(0, "cpufreq/cpuinfo_max_freq"))) return *khz * kKilo;
  if (const auto khz = ReadNumber(CpuPath(0, "cpufreq/base_frequency"))) return *khz * kKilo;
  return ListedMegahertzAsHz();
}

std::optional<std::uint64_t> L2CacheBytes() {
  for (int index = 0; index < kMaxCacheIndex; ++index) {
    const std::string cache = "cache/index" + std::to_string(index) + "/";
    const auto level = ReadNumber(CpuPath(0, (cache + "level").c_str()));
    // Cache entries are numbered without gaps, so the first one missing ends the search and
    // sysconf is asked instead.
    if (!level) break;
    const auto type = ReadLine(CpuPath(0, (cache + "type").c_str()));
    // A level 2 cache that holds only instructions is passed over; "Unified" and "Data" both
    // qualify.
    if (*level == 2 && type && *type != "Instruction") return ReadSize(CpuPath(0, (cache + "size").c_str()));
  }
  const long size = sysconf(_SC_LEVEL2_CACHE_SIZE);
  if (size > 0) return static_cast<std::uint64_t>(size);
  return std::nullopt;
}

std::optional<std::uint64_t> CacheLineBytes() {
  if (const auto line = ReadNumber(CpuPath(0, "cache/index0/coherency_line_size"))) return line;
  const long line = sysconf(_SC_LEVEL1_DCACHE_LINESIZE);
  if (line > 0) return static_cast<std::uint64_t>(line);
  return std::nullopt;
}

}  // namespace Tarvo::os
