/*
 * Runs ReadCpuidLeaves and AvxEnabled over made-up CPUID tables, then compares the real machine's
 * answers with what Linux reports. In the first part Processor builds a table, a test alters one
 * leaf or the XCR0 value, and Identify hands both to the reader through two callbacks. The last
 * test depends on its host, since it reads /proc/cpuinfo and runs lscpu and nproc through a shell.
 */
#include "framework/core/cpu/cpuinfo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "framework/core/cpu/cpu_identification.h"

namespace Tarvo {
namespace {

// A processor described by its leaves; any leaf it lacks answers with leaf 1's data, as older ones do.
struct FakeProcessor {
  std::map<std::uint32_t, os::CpuidRegisters> leaves;
  // Bits 0 to 2 and 5 to 7 are set, which are the x87, SSE, AVX and AVX-512 states, so both vector
  // state checks pass unless a test lowers this.
  std::uint64_t xcr0 = 0xE7;

  CpuIdentification Identify() const {
    // The callbacks look at the leaf and ignore the subleaf. A table must hold leaf 1, because
    // at(1) throws when a missing leaf falls back to it.
    return ReadCpuidLeaves(
        [this](std::uint32_t leaf, std::uint32_t) {
          auto found = leaves.find(leaf);
          return found != leaves.end() ? found->second : leaves.at(1);
        },
        [this] { return xcr0; });
  }
};

constexpr std::uint32_t kOsXsave = 1u << 27, kAvx = 1u << 28;

FakeProcessor Processor(std::uint32_t highestLeaf, std::uint32_t signature) {
  FakeProcessor cpu;
  // "AuthenticAMD" in ebx, edx, ecx.
  cpu.leaves[0] = {highestLeaf, 0x68747541, 0x444D4163, 0x69746E65};
  cpu.leaves[1] = {signature, 0, kOsXsave | kAvx, 0};
  cpu.leaves[7] = {0, 1u << 5, 0, 0};
  cpu.leaves[0x80000000] = {0x80000008, 0, 0, 0};
  cpu.leaves[0x80000006] = {0, 0, 0x02006140, 0};
  return cpu;
}

TEST(CpuIdentification, LeafSevenIsZeroBelowTheHighestLeaf) {
  // Processor fills in leaf 7 here too, with bit 5 set, so a zero can only come from the reader
  // comparing 7 with the highest leaf, 5.
  FakeProcessor old = Processor(5, 0x00000F00);
  old.leaves[1].ebx = 0xFFFFFFFF;  // what leaf 7 would read on it
  EXPECT_EQ(old.Identify().leaf7.ebx, 0u);
  EXPECT_EQ(Processor(7, 0x00000F00).Identify().leaf7.ebx, 1u << 5);
}

TEST(CpuIdentification, ReadsVendorAndExtendedLeaves) {
  const CpuIdentification cpu = Processor(13, 0x00A00F11).Identify();
  EXPECT_STREQ(cpu.vendor, "AuthenticAMD");
  EXPECT_EQ(cpu.highestExtendedLeaf, 0x80000008u);
  EXPECT_EQ(cpu.l2Information, 0x02006140u);
  EXPECT_TRUE(cpu.osSavesVectorState);
  EXPECT_TRUE(cpu.osSavesAvx512State);

  FakeProcessor noExtended = Processor(13, 0);
  noExtended.leaves[0x80000000] = {0x00000010, 0, 0, 0};  // top bit clear: no extended leaves
  EXPECT_EQ(noExtended.Identify().highestExtendedLeaf, 0u);
  EXPECT_EQ(noExtended.Identify().l2Information, 0u);
}

TEST(CpuIdentification, AvxNeedsTheBitTheSavedStateAndAFastSignature) {
  struct Case {
    std::uint32_t signature;
    bool avx;
  };
  // Bits 8 to 11 hold the family, and bits 20 to 27 are added when it is 15: 0x00600F12 gives 15 +
  // 6 = 21, or 15h. Bits 16 to 19 are the extended model, and they split family 15h into a refused
  // and an accepted part.
  const Case cases[] = {
      {0x00600F12, false},                       // family 15h, extended model 0, any model and stepping
      {0x00630F81, false}, {0x00700F01, false},  // family 16h
      {0x00660F00, true},                        // family 15h, extended model 6
      {0x00A00F11, true},  {0x000906EA, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AvxEnabled(Processor(13, c.signature).Identify()), c.avx) << std::hex << c.signature;

  // This signature passes in the table above, so here only the saved state can turn AVX off.
  FakeProcessor noState = Processor(13, 0x000906EA);
  noState.xcr0 = 0x3;  // YMM not saved
  EXPECT_FALSE(AvxEnabled(noState.Identify()));
  FakeProcessor noXsave = Processor(13, 0x000906EA);
  // XCR0 keeps its full default, so the refusal has to come from the missing OSXSAVE bit.
  noXsave.leaves[1].ecx = kAvx;
  EXPECT_FALSE(AvxEnabled(noXsave.Identify()));
}

// Gives back what the command prints, final newline included. If the pipe can't open the result is
// empty, and std::stoi and its kin then throw.
std::string Command(const char* command) {
  std::string out;
  if (FILE* pipe = popen(command, "r")) {
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    pclose(pipe);
  }
  return out;
}

bool ListedFlag(const std::string& flag) {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    // The spaces on both sides keep "avx" from matching inside "avx2", and the one added to the
    // line lets its last flag match.
    if (line.rfind("flags", 0) == 0) return (line + " ").find(" " + flag + " ") != std::string::npos;
  }
  return false;
}

// This machine's answers against the kernel's listing and lscpu.
TEST(CpuInfo, AgreesWithTheKernelsListing) {
  using namespace quorix::cpuinfo;
  const std::string vendor = Command("lscpu | sed -n 's/^Vendor ID: *//p'");
  EXPECT_EQ(std::string(GetX86_CpuVendorID()) + "\n", vendor);
  EXPECT_EQ(GetX86_CpuVendorKind(), vendor == "GenuineIntel\n" ? 1 : vendor == "AuthenticAMD\n" ? 2 : 0);

  const int family = std::stoi(Command("lscpu | sed -n 's/^CPU family: *//p'"));
  // lscpu prints the summed family, so an extended family of 10 on top of 15 is expected as 25.
  EXPECT_EQ(GetX86_CpuFamily() == 15 ? 15 + GetX86_CpuExtFamily() : GetX86_CpuFamily(), family);

  EXPECT_EQ(IsEnabledX86_SSE2(), ListedFlag("sse2"));
  EXPECT_EQ(IsEnabledX86_SSE42(), ListedFlag("sse4_2"));
  EXPECT_EQ(IsEnabledX86_AES(), ListedFlag("aes"));
  EXPECT_EQ(IsEnabledX86_SHA(), ListedFlag("sha_ni"));
  EXPECT_EQ(IsEnabledX86_BMI12(), ListedFlag("bmi1") && ListedFlag("bmi2"));
  // The kernel may list avx2 where the library turns AVX off, so the library's own AVX answer is
  // part of the expected value.
  EXPECT_EQ(IsEnabledX86_AVX2(), ListedFlag("avx2") && IsEnabledX86_AVX());
  EXPECT_EQ(IsEnabledX86_AVX512F(), ListedFlag("avx512f"));
  EXPECT_EQ(Adler32AVX2_IsEnabled(), IsEnabledX86_AVX2());

  const std::uint32_t logical = std::stoul(Command("nproc"));
  // lscpu prints a line per logical processor. Core and socket are taken as a pair, and the
  // distinct pairs are counted.
  const std::uint32_t cores = std::stoul(Command("lscpu -p=CORE,SOCKET | grep -v '^#' | sort -u | wc -l"));
  EXPECT_EQ(Get_CpuNumLogProcessors(), logical);
  EXPECT_EQ(Get_CpuNumPhyProcessors(), cores);
  EXPECT_EQ(IsEnabledX86_HyperThread(), ListedFlag("ht") && cores < logical);
  EXPECT_GT(Get_CpuL2CacheSize(), 0u);
  EXPECT_EQ(Get_CpuL2CacheLineSize(),
            std::stoul(Command("cat /sys/devices/system/cpu/cpu0/cache/index0/coherency_line_size")));
  const double listed = std::stod(Command("grep -m1 'cpu MHz' /proc/cpuinfo | sed 's/.*: //'"));
  EXPECT_GT(Get_CpuFrequency(), 0u);
  // The kernel's figure can move with the load, hence the wide margin of 60 percent.
  EXPECT_NEAR(static_cast<double>(Get_CpuFrequency()), listed, listed * 0.6);
}

}  // namespace
}  // namespace Tarvo
