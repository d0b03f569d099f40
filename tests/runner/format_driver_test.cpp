/*
 * Feeds hand-written probe files to the host's OpenFile, saves documents with SaveFile, and checks
 * samples, result codes and handle counts. A probe file is a ProbeHeader followed by interleaved
 * samples, and WriteProbeFile does not require the two to agree, which is how the short files are
 * made. Files live in a TemporaryFolder declared ahead of their use. A file with too few samples
 * is reported through the run's result, a missing one by an exception.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include <sys/resource.h>

#include "probe.h"
#include "support/harness.h"

namespace standin::test {
namespace {

// Written to disk as it lies in memory: five 32-bit integers, 20 bytes without padding. Changing
// the order or the types changes the file format.
struct ProbeHeader {
  int32_t width, height, planes, depth, mode;
};

// The stream closes when the function returns, so the file is complete before a test opens it.
void WriteProbeFile(const std::filesystem::path& path, ProbeHeader header, const std::vector<uint8_t>& samples) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size()));
}

TEST(FormatDriver, ReadsRowsWhateverTheirStepsAndScalesSixteenBitFiles) {
  Probe probe;
  TemporaryFolder folder;
  // 2 x 2, two planes, interleaved in the file; the probe pushes row 0 interleaved and row 1 planar.
  WriteProbeFile(folder / "a.prb", {2, 2, 2, 8, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  OpenResult open = probe.Editor().OpenFile("ProbeFormat", folder / "a.prb");
  ASSERT_TRUE(open.run.Ok()) << open.run.result;
  EXPECT_EQ(open.document.mode, ImageMode::Grey);
  // The cells are (1,2), (3,4), (5,6) and (7,8); plane 0 takes the first of each pair.
  EXPECT_EQ(open.document.planes[0], (std::vector<uint8_t>{1, 3, 5, 7}));
  EXPECT_EQ(open.document.planes[1], (std::vector<uint8_t>{2, 4, 6, 8}));

  const std::vector<uint16_t> deep = {65535, 0, 32768};
  std::vector<uint8_t> bytes(6);
  std::memcpy(bytes.data(), deep.data(), 6);
  WriteProbeFile(folder / "b.prb", {3, 1, 1, 16, 10}, bytes);
  open = probe.Editor().OpenFile("ProbeFormat", folder / "b.prb");
  ASSERT_TRUE(open.run.Ok());
  // (v x 32768 + 32767) / 65535
  EXPECT_EQ(open.document.Get(0, 0, 0), 32768);
  EXPECT_EQ(open.document.Get(0, 1, 0), 0);
  // 32768 * 32768 + 32767 = 1073774591, and divided by 65535 that is 16384 after truncation.
  EXPECT_EQ(open.document.Get(0, 2, 0), 16384);
}

TEST(FormatDriver, SavesInChunksAndKeepsThePerDocumentHandle) {
  Probe probe;
  TemporaryFolder folder;
  // The last argument adds a plane to the three of RGB, hence the factor 4 in the size check: 20 +
  // 280 = 300 bytes.
  Document doc = Noise(ImageMode::RGB, 8, 7, 10, 1);
  const auto before = probe.Editor().Count().handles;
  ASSERT_TRUE(probe.Editor().SaveFile("ProbeFormat", doc, folder / "c.prb").Ok());
  EXPECT_EQ(doc.formatState["ProbeFormat"], std::vector<char>{1});
  // Saving the same document to the same path again must find the state byte left by the first
  // save and count it up, and must replace the file, not append to it.
  ASSERT_TRUE(probe.Editor().SaveFile("ProbeFormat", doc, folder / "c.prb").Ok());
  EXPECT_EQ(doc.formatState["ProbeFormat"], std::vector<char>{2}) << "the options saw the document's handle again";
  EXPECT_EQ(probe.Editor().Count().handles, before);
  EXPECT_EQ(std::filesystem::file_size(folder / "c.prb"), sizeof(ProbeHeader) + 7 * 10 * 4);

  const OpenResult back = probe.Editor().OpenFile("ProbeFormat", folder / "c.prb");
  ASSERT_TRUE(back.run.Ok());
  EXPECT_EQ(back.document.planes, doc.planes);
}

TEST(FormatDriver, ATruncatedFileFailsAndLeavesNothingBehind) {
  Probe probe;
  TemporaryFolder folder;
  // The header promises 16 samples and 5 follow, so the first row is whole and the second breaks
  // off after one sample.
  WriteProbeFile(folder / "d.prb", {4, 4, 1, 8, 1}, {1, 2, 3, 4, 5});
  const auto handles = probe.Editor().Count().handles;
  const OpenResult open = probe.Editor().OpenFile("ProbeFormat", folder / "d.prb");
  EXPECT_EQ(open.run.result, -30501);
  EXPECT_EQ(probe.Editor().Count().handles, handles);
}

// Large enough that its pages are faulted in on other threads while the rows arrive.
TEST(FormatDriver, ALargeReadKeepsEverySampleAndACutOneStillFails) {
  Probe probe;
  TemporaryFolder folder;
  const int32_t width = 2048, height = 1024, planes = 3;
  std::vector<uint8_t> samples(size_t(width) * height * planes);
  // The pattern repeats every 251 bytes, which divides neither the 3-byte cell nor the 6144-byte
  // row, so swapped planes or shifted rows show up as differences.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = uint8_t(i * 7 % 251);
  WriteProbeFile(folder / "whole.prb", {width, height, planes, 8, 3}, samples);
  const OpenResult open = probe.Editor().OpenFile("ProbeFormat", folder / "whole.prb");
  ASSERT_TRUE(open.run.Ok()) << open.run.result;
  for (int p = 0; p < planes; ++p) {
    // Mismatches are counted and checked once per plane, which spares two million separate
    // expectations.
    size_t wrong = 0;
    for (size_t at = 0; at < size_t(width) * height; ++at)
      wrong += open.document.planes[p][at] != samples[at * planes + p];
    EXPECT_EQ(wrong, 0u) << "plane " << p;
  }
  const auto handles = probe.Editor().Count().handles;
  // Cuts with no samples at all, after five whole rows, after exactly half the rows, and one byte
  // before the end.
  for (const size_t kept : {size_t(0), size_t(width) * planes * 5, samples.size() / 2, samples.size() - 1}) {
    WriteProbeFile(folder / "cut.prb", {width, height, planes, 8, 3},
                   std::vector<uint8_t>(samples.begin(), samples.begin() + std::ptrdiff_t(kept)));
    const OpenResult cut = probe.Editor().OpenFile("ProbeFormat", folder / "cut.prb");
    EXPECT_EQ(cut.run.result, -30501) << kept << " bytes of samples";
    EXPECT_EQ(probe.Editor().Count().handles, handles);
  }
}

// Linux reports ru_maxrss in units of 1024 bytes. It is the peak of the process so far and never
// falls, so a difference of two readings shows growth beyond the earlier peak.
int64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return int64_t(usage.ru_maxrss) * 1024;
}

TEST(FormatDriver, AFileClaimingAHugeImageCostsOnlyTheRowsThatArrive) {
  Probe probe;
  TemporaryFolder folder;
  WriteProbeFile(folder / "huge.prb", {30000, 30000, 1, 8, 1}, std::vector<uint8_t>(30000, 7));
  const int64_t before = PeakResidentBytes();
  const OpenResult open = probe.Editor().OpenFile("ProbeFormat", folder / "huge.prb");
  EXPECT_EQ(open.run.result, -30501) << "the second row is missing";
  // The limit is 300 MiB, far below the 900,000,000 bytes that the header claims.
  EXPECT_LT(PeakResidentBytes() - before, int64_t(300) << 20) << "900 MB were claimed, one row arrived";
}

TEST(FormatDriver, EveryFailedServiceCallOfASaveIsAFailedSave) {
  Probe probe;
  TemporaryFolder folder;
  Host& host = probe.Editor();
  const Document original = Noise(ImageMode::Grey, 8, 5, 8);
  for (int64_t n = 1;; ++n) {
    host.ResetCounts();
    host.switches.failServiceCall = n;
    // A fresh copy for each round, because a save writes its state into the document.
    Document doc = original;
    const RunResult run = host.SaveFile("ProbeFormat", doc, folder / "e.prb");
    const bool reached = host.Count().serviceCalls >= n;
    host.switches.failServiceCall = 0;
    // Reached once n exceeds the number of calls a save makes. That save was undisturbed and must
    // succeed; in earlier rounds no failed call may be passed over.
    if (!reached) {
      EXPECT_TRUE(run.Ok());
      break;
    }
    EXPECT_FALSE(run.Ok()) << "call " << n;
    ASSERT_LT(n, 1000);
  }
}

TEST(FormatDriver, AMissingFileIsReportedBeforeAnyCall) {
  Probe probe;
  EXPECT_THROW(probe.Editor().OpenFile("ProbeFormat", "/nonexistent/x.prb"), std::runtime_error);
}

}  // namespace
}  // namespace standin::test
