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

// One table row: a copy shares its source's record; any other paint has the row's colour, mode and pattern.
template <typename Paint, std::size_t N, typename Getter>
void CheckTable(CDrawTools& tools, const Source (&table)[N], Getter get, const char* what) {
  for (int index = 0; index < static_cast<int>(N); ++index) {
    const Source& source = table[index];
    const Paint& paint = *get(index);
    SCOPED_TRACE(::testing::Message() << what << " " << index);
    if (source.kind == Source::kCopy) {
      EXPECT_TRUE(paint.SharesRecordWith(*get(static_cast<int>(source.value))));
      continue;
    }
    EXPECT_EQ(paint.GetData().transferMode, source.mode);
    EXPECT_EQ(paint.GetData().pattern, index == 3 ? kDither : kSolidPattern);
    if (paint.GetData().kind != kColorPaint) continue;  // the system-colour pen, checked on its own
    const RGBColor want =
        source.kind == Source::kColour ? *tools.GetColor(static_cast<int>(source.value)) : source.value;
    EXPECT_EQ(paint.GetColour(), want);
  }
}

TEST(ThemePaints, EveryBrushAndPenIsItsTableRowAtEveryLevel) {
  LookProcess process;
  for (const std::int32_t level : {0, 1, 2, 3, 9}) {
    process.level = level;
    SCOPED_TRACE(level);
    CDrawTools* tools = GetDrawTools(true);
    CheckTable<CBrush>(
        *tools, kBrushes, [&](int index) { return tools->GetBrush(index); }, "brush");
    CheckTable<CPen>(
        *tools, kPens, [&](int index) { return tools->GetPen(index); }, "pen");
    for (int index = 0; index < kThemePenCount; ++index) {
      if (kPens[index].kind == Source::kCopy) continue;
      EXPECT_EQ(tools->GetPen(index)->GetWidth(), 1) << index;
      EXPECT_EQ(tools->GetPen(index)->GetHeight(), 1) << index;
    }
    EXPECT_EQ(tools->GetPen16()->GetData().kind, kThemePaint);
    EXPECT_EQ(tools->GetPen16()->GetData().themeBrush, 5);
    EXPECT_EQ(tools->GetBrush(0)->GetData().kind, kColorPaint);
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
