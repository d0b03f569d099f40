/*
 * Checks HostFileStream against real temporary files, in the reading and the writing direction.
 * The reading tests fill a file with a known pattern and compare what the stream delivers; the
 * writing tests compare the file on disk with a copy changed in memory. Offsets are chosen around
 * the buffer size, where reads, seeks and flushes meet. Failures are provoked with a read-only
 * descriptor and a process file size limit.
 */
#include "formats/common/host_file_stream.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "formats/common/temp_file.h"

namespace Project {
namespace {

using testing::CountingBytes;
using testing::TempFile;
// The offsets below follow the buffer size, but the files do not: the read target at 2 * kChunk +
// 100 needs 10 more bytes, so a chunk above 149,945 bytes would run past the 300,000.
constexpr std::int64_t kChunk = HostFileStream::kBufferSize;

// Read changes count to the number of bytes it delivered, and the result is cut to that. A failed
// seek gives an empty vector.
std::vector<std::uint8_t> ReadAt(HostFileStream& stream, std::int64_t at, std::uint64_t count, FormatResult& result) {
  std::vector<std::uint8_t> bytes(count);
  result = stream.Seek(SeekOrigin::Start, at);
  if (result != kNoError) return {};
  result = stream.Read(count, bytes.data());
  bytes.resize(count);
  return bytes;
}

TEST(HostFileStream, ReadsAcrossChunksAndSeeksAnywhere) {
  const auto bytes = CountingBytes(300'000);
  TempFile file(bytes);
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Reading);
  ASSERT_TRUE(stream);
  // Targets inside the first chunk, across the boundary, in the read-ahead chunk, beyond both and back again.
  const std::int64_t targets[] = {0, kChunk - 2, kChunk + 5, 2 * kChunk, 2 * kChunk + 100, 7, kChunk - 1, 299'990};
  // The last target ends at 299,990 + 10 = 300,000, so a read that stops exactly at the end must
  // still succeed.
  for (const std::int64_t at : targets) {
    FormatResult result = kNoError;
    const auto got = ReadAt(*stream, at, 10, result);
    ASSERT_EQ(result, kNoError) << at;
    EXPECT_EQ(got, std::vector<std::uint8_t>(bytes.begin() + at, bytes.begin() + at + 10)) << at;
    EXPECT_EQ(stream->Tell(), at + 10);
  }
  // The whole file in odd pieces, field by field.
  ASSERT_EQ(stream->Seek(SeekOrigin::Start, 0), kNoError);
  std::vector<std::uint8_t> all;
  std::uint8_t piece[1001];
  // The sizes grow by one each time. The reads of 1 to 774 bytes add up to 299,925, so the read of
  // 775 gets the last 75 bytes together with kEndOfFile.
  for (std::uint64_t n = 1;; n = n % 1000 + 1) {
    std::uint64_t count = n;
    const FormatResult result = n == 1 ? stream->ReadByte(piece[0]) : stream->Read(count, piece);
    // ReadByte reports no count, so it is derived from the result. The bytes are appended before
    // the result is tested, because the final short read still carries data.
    if (n == 1 && result == kNoError) count = 1;
    if (n == 1 && result != kNoError) count = 0;
    all.insert(all.end(), piece, piece + count);
    if (result != kNoError) {
      EXPECT_EQ(result, kEndOfFile);
      break;
    }
  }
  EXPECT_EQ(all, bytes);
}

TEST(HostFileStream, ReadingPastTheEndIsShortAndDoesNotStick) {
  const auto bytes = CountingBytes(100);
  TempFile file(bytes);
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Reading);
  std::vector<std::uint8_t> into(200, 0xEE);
  std::uint64_t count = 200;
  EXPECT_EQ(stream->Read(count, into.data()), kEndOfFile);
  EXPECT_EQ(count, 100u);
  EXPECT_EQ(into[100], 0xEE) << "nothing beyond the data is delivered";
  // After the short read a seek back must work as usual, and reading the last 10 bytes is no
  // error.
  FormatResult result = kNoError;
  EXPECT_EQ(ReadAt(*stream, 90, 10, result), std::vector<std::uint8_t>(bytes.begin() + 90, bytes.end()));
  EXPECT_EQ(result, kNoError);

  TempFile empty;
  auto none = HostFileStream::Open(empty.descriptor(), StreamDirection::Reading);
  std::uint8_t byte = 0;
  EXPECT_EQ(none->ReadByte(byte), kEndOfFile);
}

TEST(HostFileStream, SeekTargetsAreChecked) {
  TempFile file(CountingBytes(1000));
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Reading);
  ASSERT_EQ(stream->Seek(SeekOrigin::Start, 500), kNoError);
  EXPECT_EQ(stream->Seek(SeekOrigin::Start, -1), kSeekFailed);
  // From 500, a step of -501 leads to -1, before the start, and a step of 501 leads to 1001, past
  // the end of the 1000 bytes. The two cases have different results, and neither may move the
  // position.
  EXPECT_EQ(stream->Seek(SeekOrigin::Current, -501), kSeekFailed);
  EXPECT_EQ(stream->Tell(), 500);
  EXPECT_EQ(stream->Seek(SeekOrigin::Current, 501), kEndOfFile);
  EXPECT_EQ(stream->Seek(SeekOrigin::Start, 1001), kEndOfFile);
  EXPECT_EQ(stream->Tell(), 500);
  EXPECT_EQ(stream->Seek(SeekOrigin::Current, 500), kNoError) << "exactly the end is allowed";
  EXPECT_EQ(stream->Tell(), 1000);
  std::uint8_t byte = 0;
  EXPECT_EQ(stream->ReadByte(byte), kEndOfFile);
}

TEST(HostFileStream, AFullBufferIsWrittenAtOnce) {
  TempFile file;
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Writing);
  // Exactly one buffer's worth, the smallest amount that must reach the disk without a close or a
  // seek.
  const auto bytes = CountingBytes(kChunk);
  ASSERT_EQ(stream->Write(bytes.size(), bytes.data()), kNoError);
  EXPECT_EQ(file.Contents(), bytes) << "written before the close";
  EXPECT_EQ(stream->Tell(), kChunk);
  EXPECT_EQ(stream->Close(), kNoError);
  EXPECT_EQ(file.Contents(), bytes);
}

TEST(HostFileStream, ASeekBackRewritesOnlyTheNewBytes) {
  TempFile file;
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Writing);
  auto bytes = CountingBytes(100);
  ASSERT_EQ(stream->Write(bytes.size(), bytes.data()), kNoError);
  // Bytes 14 to 17 are replaced. The close must neither cut the file at the new position, 18, nor
  // disturb the 82 bytes after it.
  ASSERT_EQ(stream->Seek(SeekOrigin::Start, 14), kNoError);
  const std::uint8_t four[] = {0xA1, 0xA2, 0xA3, 0xA4};
  ASSERT_EQ(stream->Write(4, four), kNoError);
  EXPECT_EQ(stream->Tell(), 18);
  EXPECT_EQ(stream->Close(), kNoError);
  std::copy(four, four + 4, bytes.begin() + 14);
  EXPECT_EQ(file.Contents(), bytes);
}

TEST(HostFileStream, ALargeWriteWithSeeksMatchesAPlainCopy) {
  TempFile file;
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Writing);
  auto bytes = CountingBytes(400'000);
  ASSERT_EQ(stream->Write(bytes.size(), bytes.data()), kNoError);
  // The second patch straddles a chunk boundary, the third ends exactly on one, and the last
  // starts on the final byte, so the file grows to 400,001 bytes.
  const std::int64_t patches[] = {2, kChunk - 1, 3 * kChunk - 2, 399'999};
  for (const std::int64_t at : patches) {
    ASSERT_EQ(stream->Seek(SeekOrigin::Start, at), kNoError);
    const std::uint8_t two[] = {0x5A, 0xA5};
    ASSERT_EQ(stream->Write(2, two), kNoError);
    bytes.resize(std::max<std::size_t>(bytes.size(), at + 2));
    bytes[at] = 0x5A;
    bytes[at + 1] = 0xA5;
  }
  EXPECT_EQ(stream->Close(), kNoError);
  EXPECT_EQ(file.Contents(), bytes);
}

TEST(HostFileStream, AFailedWriteIsReportedByCloseAndSeek) {
  TempFile file;
  // The test opens this second descriptor itself and closes it itself. Writes through it fail
  // whatever the file's permissions are.
  const int readOnly = ::open(file.path().c_str(), O_RDONLY);
  auto stream = HostFileStream::Open(readOnly, StreamDirection::Writing);
  const auto bytes = CountingBytes(100);
  EXPECT_EQ(stream->Write(bytes.size(), bytes.data()), kNoError) << "still in the buffer";
  EXPECT_EQ(stream->Seek(SeekOrigin::Start, 2), kCannotReadFile);
  // These 4 bytes would fit in the buffer, so the failure shows that a write error sticks, unlike
  // an end of file when reading.
  EXPECT_EQ(stream->Write(4, bytes.data()), kCannotReadFile);
  EXPECT_EQ(stream->Close(), kCannotReadFile);
  ::close(readOnly);
}

TEST(HostFileStream, AFileSizeLimitMakesTheSaveFail) {
  // Without this the signal for exceeding the limit would end the test process by default; when it
  // is ignored, the write call fails instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto bytes = CountingBytes(300'000);
  // The cuts fall at the start, inside the first chunk, on its boundary, one byte after it, and
  // one byte before the end of the data.
  for (const rlim_t cut : {rlim_t{0}, rlim_t{1000}, rlim_t{kChunk}, rlim_t{kChunk + 1}, rlim_t{299'999}}) {
    TempFile file;
    rlimit limit = saved;
    // Only the soft limit is lowered, so the process may raise it again. It applies to the whole
    // process and is therefore restored before the results are checked.
    limit.rlim_cur = cut;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Writing);
    const FormatResult written = stream->Write(bytes.size(), bytes.data());
    const FormatResult closed = stream->Close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(closed, kCannotReadFile) << cut;
    // Write may succeed if the bytes that do not fit are still in the buffer, so only Close is
    // certain to report the failure.
    EXPECT_TRUE(written == kNoError || written == kCannotReadFile);
  }
  std::signal(SIGXFSZ, previous);
}

TEST(HostFileStream, SizeIsThe32BitLengthOnDisk) {
  TempFile file;
  auto stream = HostFileStream::Open(file.descriptor(), StreamDirection::Writing);
  std::uint64_t size = 1;
  // Above 2,147,483,647, so a signed 32-bit length would not hold it. The size is changed behind
  // the stream's back, so Size has to ask the file itself.
  ASSERT_EQ(::ftruncate(file.descriptor(), 3'000'000'000), 0);
  EXPECT_EQ(stream->Size(size), kNoError);
  EXPECT_EQ(size, 3'000'000'000u);
  // 5,368,709,120 bytes exceed 32 bits; cut to 32 bits the length would pass for 1,073,741,824, so
  // an error is expected instead.
  ASSERT_EQ(::ftruncate(file.descriptor(), std::int64_t{5} << 30), 0);
  EXPECT_EQ(stream->Size(size), kSeekFailed);
  ASSERT_EQ(::ftruncate(file.descriptor(), 0), 0);
}

}  // namespace
}  // namespace Project
