/*
 * Checks the defaults of a window placement record and its stored form, in both directions. The
 * stored form is a version, a byte count and then the fields, in whatever byte order the stream's
 * swap flag selects. The expected bytes are built by hand, so writing and reading are each
 * compared with the layout and not merely with one another.
 */
#include "framework/core/streams/window_state.h"

#include <gtest/gtest.h>

#include "framework/core/streams/container.h"

namespace Tarvo {
namespace {

TEST(WindowState, DefaultsAndConstructors) {
  const CWindowState defaults;
  EXPECT_EQ(defaults.state, 0);
  EXPECT_EQ(defaults.size, (CPointL{-100, -100}));
  EXPECT_EQ(defaults.slop, (CPointS{2, 2}));
  const CWindowState popup(kWinState_Normal, CRectL(1, 2, 3, 4));
  EXPECT_EQ(popup.GetUserRect(), CRectL(1, 2, 3, 4));
  const CWindowState alert(0, CPointL{300, 200}, CPointL{-50, -33});
  EXPECT_EQ(alert.position, (CPointL{-50, -33}));
  CWindowState sized(0, CPointL{0, 150}, CPointL{});
  // Only a zero component takes the default: the width 0 becomes 400, while the height 150 stays.
  sized.SetDefaultSize(CPointL{400, 500});
  EXPECT_EQ(sized.size, (CPointL{400, 150}));
}

// The record as the preferences file holds it, written out field by field in big-endian order.
std::vector<std::uint8_t> BigEndianRecord() {
  std::vector<std::uint8_t> bytes;
  const auto put32 = [&](std::int32_t v) {
    // Shifts of 24, 16, 8 and 0 put the highest byte first, so 60 becomes 00 00 00 3C.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  const auto put16 = [&](std::int16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes.push_back(static_cast<std::uint8_t>(v));
  };
  put32(2);
  // The count covers what follows it: two 4-byte fields, twelve 4-byte coordinates and two 2-byte
  // ones make 8 + 48 + 4 = 60. With the 8 bytes of version and count, the record takes 68.
  put32(60);
  put32(4);  // state: full screen
  put32(9);  // monitor
  // Four numbers for the last rectangle, four for the user rectangle, then the size and the
  // position.
  for (std::int32_t v : {10, 20, 310, 220, -5, -6, 700, 800, 640, 480, -50, 7}) put32(v);
  put16(3);
  put16(-1);
  return bytes;
}

TEST(WindowState, WritesSixtyEightBytesInTheStreamsByteOrder) {
  CWindowState state;
  state.SetRects(4, CRectL(10, 20, 310, 220), CRectL(-5, -6, 700, 800));
  state.monitor = 9;
  state.size = CPointL{640, 480};
  state.position = CPointL{-50, 7};
  state.slop = CPointS{3, -1};
  CMemoryContainer out;
  out.SetSwapBytes(true);  // big-endian on this machine
  state.Write(out);
  ASSERT_EQ(out.GetSize(), 68u);
  const std::vector<std::uint8_t> expected = BigEndianRecord();
  EXPECT_EQ(std::vector<std::uint8_t>(static_cast<const std::uint8_t*>(out.GetData()),
                                      static_cast<const std::uint8_t*>(out.GetData()) + 68),
            expected);

  CMemoryContainer in;
  in.Write(expected.data(), expected.size());
  in.SetPosition(0);
  in.SetSwapBytes(true);
  CWindowState read;
  read.Read(in);
  EXPECT_EQ(read.state, 4);
  EXPECT_EQ(read.monitor, 9);
  EXPECT_EQ(read.last, CRectL(10, 20, 310, 220));
  EXPECT_EQ(read.user, CRectL(-5, -6, 700, 800));
  EXPECT_EQ(read.position, (CPointL{-50, 7}));
  EXPECT_EQ(read.slop, (CPointS{3, -1}));
}

TEST(WindowState, AnotherVersionIsSkippedAndLeavesTheRecord) {
  CMemoryContainer in;
  in.WriteUInt32(3);
  // The count of 5 is what lets a reader step over a body it doesn't understand and land on the
  // next value.
  in.WriteUInt32(5);
  in.Write("abcde", 5);
  in.WriteUInt32(0xC0FFEE);
  in.SetPosition(0);
  CWindowState state;
  state.monitor = 6;
  state.Read(in);
  EXPECT_EQ(state.monitor, 6);
  EXPECT_EQ(in.ReadUInt32(), 0xC0FFEEu);  // the rest of the file still reads
}

}  // namespace
}  // namespace Tarvo
