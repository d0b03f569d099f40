// Every theme brush and pen at every brightness level: a paint of a colour carries that colour's value at the level,
// fixed paints keep theirs, and copies share the record of the entry they copy.
#include <gtest/gtest.h>

#include "look_fixture.h"

namespace Tarvo::testing {
namespace {

constexpr std::uint64_t kDither = 0xAA55AA55AA55AA55u;

// What an entry is made from: a theme colour, a fixed value, or a copy of another entry of the same table.
struct Source {
  enum Kind { kColour, kFixed, kCopy } kind;
  std::uint32_t value;  // colour index, fixed value or index of the copied entry
  std::int32_t mode = kCopyTransfer;
};

constexpr Source Colour(std::uint32_t index) { return {Source::kColour, index}; }
constexpr Source Fixed(std::uint32_t value, std::int32_t mode = kCopyTransfer) { return {Source::kFixed, value, mode}; }
constexpr Source CopyOf(std::uint32_t index) { return {Source::kCopy, index}; }

constexpr Source kBrushes[kThemeBrushCount] = {
    Fixed(0x000000),
    Fixed(0xFFFFFF),
    Fixed(0x000000, kInvertTransfer),
    Fixed(0x000000, kInvertTransfer),
    Colour(0),
    Colour(1),
    Colour(2),
    Colour(3),
    Colour(4),
    Colour(5),
    Colour(6),
    Colour(7),
    Colour(8),
    Colour(9),
    Colour(10),
    Colour(11),
    CopyOf(4),
    CopyOf(5),
    CopyOf(6),
    Colour(13),
    Colour(14),
    Colour(21),
    Colour(20),
    Colour(21),
    Colour(20),
    Colour(19),
    Colour(20),
    Colour(15),
    Colour(16),
    Colour(17),
    Colour(18),
    Colour(56),
};

constexpr Source kPens[kThemePenCount] = {
    Fixed(0x000000),
    Fixed(0xFFFFFF),
    Fixed(0x000000, kInvertTransfer),
    Fixed(0x000000, kInvertTransfer),
    Colour(0),
    Colour(1),
    Colour(2),
    Colour(3),
    Colour(4),
    Colour(5),
    Colour(6),
    Colour(7),
    Colour(8),
    Colour(9),
    Colour(10),
    Colour(11),
    Fixed(0x000000),
    CopyOf(5),
    CopyOf(6),
    Colour(13),
    Colour(14),
    Colour(19),
    CopyOf(21),
    CopyOf(11),
    CopyOf(9),
    CopyOf(11),
    CopyOf(11),
};

TEST(ThemePaints, EveryBrushAndPenIsItsTableRowAtEveryLevel) {
  LookProcess process;
  for (const std::int32_t level : {0, 1, 2, 3, 9}) {
    process.level = level;
    SCOPED_TRACE(level);
    CDrawTools* tools = GetDrawTools(true);
    for (int index = 0; index < kThemeBrushCount; ++index) {
      const Source& source = kBrushes[index];
      const CBrush& brush = *tools->GetBrush(index);
      if (source.kind == Source::kCopy) {
        EXPECT_TRUE(brush.SharesRecordWith(*tools->GetBrush(static_cast<int>(source.value)))) << "brush " << index;
        continue;
      }
      const RGBColor want =
          source.kind == Source::kColour ? *tools->GetColor(static_cast<int>(source.value)) : source.value;
      EXPECT_EQ(brush.GetColour(), want) << "brush " << index;
      EXPECT_EQ(brush.GetData().transferMode, source.mode) << "brush " << index;
      EXPECT_EQ(brush.GetData().pattern, index == 3 ? kDither : kSolidPattern) << "brush " << index;
    }
    for (int index = 0; index < kThemePenCount; ++index) {
      const Source& source = kPens[index];
      const CPen& pen = *tools->GetPen(index);
      if (source.kind == Source::kCopy) {
        EXPECT_TRUE(pen.SharesRecordWith(*tools->GetPen(static_cast<int>(source.value)))) << "pen " << index;
        continue;
      }
      EXPECT_EQ(pen.GetWidth(), 1) << "pen " << index;
      EXPECT_EQ(pen.GetHeight(), 1) << "pen " << index;
      EXPECT_EQ(pen.GetData().transferMode, source.mode) << "pen " << index;
      EXPECT_EQ(pen.GetData().pattern, index == 3 ? kDither : kSolidPattern) << "pen " << index;
      if (index == 16) continue;  // the system-colour pen: kind and colour checked below
      const RGBColor want =
          source.kind == Source::kColour ? *tools->GetColor(static_cast<int>(source.value)) : source.value;
      EXPECT_EQ(pen.GetColour(), want) << "pen " << index;
    }
    EXPECT_EQ(tools->GetPen16()->GetData().kind, kThemePaint);
    EXPECT_EQ(tools->GetPen16()->GetData().themeBrush, 5);
  }
  ShutdownServices();
}

// A look whose label colour fails once: the entry keeps what it had, and the next call tries again.
class FailingLook : public CDrawTools {
 public:
  std::uint32_t* MakeColor08() override {
    if (failNext) {
      failNext = false;
      throw std::runtime_error("no colour");
    }
    return CDrawTools::MakeColor08();
  }
  bool failNext = false;
};

TEST(ThemePaints, ACreatorThatThrowsLeavesTheEntryAsItWas) {
  LookProcess process;
  process.level = 0;
  FailingLook look;
  const std::uint32_t* first = look.GetColor08();
  ASSERT_EQ(*first, 0x545454u);
  process.level = 3;
  look.failNext = true;
  EXPECT_THROW(look.GetColor08(), std::runtime_error);
  EXPECT_EQ(*first, 0x545454u);  // still the level-0 cell, not freed
  EXPECT_EQ(*look.GetColor08(), 0xADADADu);
  // A brush made from the failing colour fails the same way and is made on the next call.
  process.level = 1;
  look.failNext = true;
  EXPECT_THROW(look.GetBrush12(), std::runtime_error);
  EXPECT_FALSE(look.HasBrush(12));
  EXPECT_EQ(look.GetBrush12()->GetColour(), 0x383838u);
}

}  // namespace
}  // namespace Tarvo::testing
