/*
 * Drives the memory stream and the stream over a borrowed block through writes, seeks and reads,
 * and checks what is left after a failure. A stream keeps one position and one size: writing calls
 * may grow the size, while reading calls and a plain SetPosition stop at it and raise an
 * end-of-data error. The tests rewind with SetPosition(0) between writing and reading, because
 * both share that position.
 */
#include "framework/core/streams/container.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/errors/exception.h"

namespace Tarvo {
namespace {

// Recognises the error by the key inside its explanation, so another CError gives false. An
// exception of any other type passes through and fails the calling test.
bool RaisesEndOfData(const std::function<void()>& work) {
  try {
    work();
  } catch (const CError& error) {
    CString explanation;
    error.GetExplanation(explanation);
    return std::string(explanation.View()).find("/Tarvo/Container/Error/EndOfData") != std::string::npos;
  }
  return false;
}

TEST(MemoryContainer, ReadingPastTheEndRaisesAndChangesNothing) {
  CMemoryContainer container;
  EXPECT_EQ(container.GetSize(), 0u);
  EXPECT_TRUE(RaisesEndOfData([&] { container.ReadUInt8(); }));
  char none = 0;
  container.Read(&none, 0);  // a count of 0 does nothing at all
  container.Write("abcde", 5);
  container.SetPosition(0);
  char bytes[5];
  container.Read(bytes, 5);
  EXPECT_EQ(std::memcmp(bytes, "abcde", 5), 0);
  // The position already equals the size of 5, so one more byte raises, and the checks below show
  // that neither number moved.
  EXPECT_TRUE(RaisesEndOfData([&] { container.Read(bytes, 1); }));
  EXPECT_EQ(container.GetPosition(), 5u);
  EXPECT_EQ(container.GetSize(), 5u);
}

TEST(MemoryContainer, PositionsSizesAndGrowth) {
  CMemoryContainer container;
  container.SetWritePosition(20);
  EXPECT_EQ(container.GetSize(), 20u);
  EXPECT_EQ(container.GetPosition(), 20u);
  EXPECT_TRUE(RaisesEndOfData([&] { container.SetPosition(21); }));
  container.SetSize(10);
  container.SetPosition(8);
  // Shrinking below the position pulls it back, here from 8 to 3.
  container.SetSize(3);
  EXPECT_EQ(container.GetSize(), 3u);
  EXPECT_EQ(container.GetPosition(), 3u);
  // Two bytes at offset 6 end at 8, past the size of 3, so the stream grows. The position follows
  // to 8, which is why skipping 4 more gives 12.
  container.WriteAt("xy", 2, 6);
  EXPECT_EQ(container.GetSize(), 8u);
  container.SkipWrite(4);
  EXPECT_EQ(container.GetSize(), 12u);
  EXPECT_TRUE(RaisesEndOfData([&] { container.Skip(1); }));
}

TEST(Streams, SwappedValuesReadBackReversedWithoutTheFlag) {
  CMemoryContainer container;
  container.SetSwapBytes(true);
  container.WriteUInt32(0x11223344);
  container.WriteInt16(0x5566);
  container.WriteOSType(0x54727630);  // 'Trv0'
  container.SetPosition(0);
  EXPECT_EQ(container.ReadUInt32(), 0x11223344u);
  EXPECT_EQ(container.ReadUInt16(), 0x5566u);
  EXPECT_EQ(container.ReadOSType(), 0x54727630u);
  container.SetSwapBytes(false);
  container.SetPosition(0);
  // The data holds 11 22 33 44, which a plain little-endian read turns into 0x44332211.
  EXPECT_EQ(container.ReadUInt32(), 0x44332211u);
  const auto* bytes = static_cast<const std::uint8_t*>(container.GetData());
  EXPECT_EQ(bytes[0], 0x11);  // swapped on a little-endian machine: big-endian in the data
}

TEST(Streams, ReadContainerCopiesTheBytesAndTheSwapFlag) {
  CMemoryContainer source;
  source.SetSwapBytes(true);
  source.WriteUInt32(7);
  source.WriteUInt32(9);
  source.SetPosition(0);
  CMemoryContainer copy;
  // The bytes are copied in their swapped form, so the copy needs the flag as well to read 7
  // again.
  source.ReadContainer(copy, 8);
  EXPECT_EQ(copy.GetSize(), 8u);
  EXPECT_EQ(copy.GetPosition(), 0u);
  EXPECT_TRUE(copy.GetSwapBytes());
  EXPECT_EQ(copy.ReadUInt32(), 7u);
  CMemoryContainer out;
  out.WriteContainer(copy);
  EXPECT_EQ(out.GetSize(), 8u);
}

TEST(BlockContainer, WorksOnABorrowedBlock) {
  CMemoryBlock block(4);
  std::memcpy(block.GetData(), "wxyz", 4);
  {
    CBlockContainer container(block);
    EXPECT_EQ(container.GetSize(), 4u);
    EXPECT_EQ(container.ReadUInt8(), 'w');
    // Position 4 is the end of the block, so the next write appends a fifth byte to the caller's
    // own block, which outlives the container.
    container.SetWritePosition(4);
    container.Write("!", 1);
  }
  EXPECT_EQ(block.GetLength(), 5u);
  EXPECT_EQ(block.GetDataAs<char>()[4], '!');
}

}  // namespace
}  // namespace Tarvo
