// Advance state while a plug-in's dialog is up: previews read the original, write into buffers of their own and
// never reach the document; only what is delivered after the dialog is committed.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "editor/advance_state.h"
#include "editor/filter_record.h"
#include "support/harness.h"

namespace standin::test {
namespace {

namespace fr = filter_record;

constexpr Rect kWhole{0, 0, 8, 6};

void Request(RecordBytes& record, const Rect& rect) {
  record.SetRect16(fr::kInRect, rect);
  record.SetRect16(fr::kOutRect, rect);
  record.Set<int16_t>(fr::kInLoPlane, 0);
  record.Set<int16_t>(fr::kInHiPlane, 2);
  record.Set<int16_t>(fr::kOutLoPlane, 0);
  record.Set<int16_t>(fr::kOutHiPlane, 2);
  record.Set<int32_t>(fr::kInputRate, 0x10000);
  for (size_t edge : {fr::kInEdgeMode, fr::kOutEdgeMode, fr::kMaskEdgeMode}) record.Set<int16_t>(edge, -2);
}

void Scribble(RecordBytes& record, const Rect& rect, uint8_t value, size_t data = fr::kOutData,
              size_t rowBytesField = fr::kOutRowBytes) {
  auto* out = record.Get<uint8_t*>(data);
  const int32_t rowBytes = record.Get<int32_t>(rowBytesField);
  for (int32_t y = 0; y < rect.Height(); ++y)
    for (int32_t x = 0; x < rect.Width() * 3; ++x) out[y * rowBytes + x] = value;
}

TEST(AdvanceInDialog, PreviewOutputIsFilledFromTheOriginalAndNeverCommitted) {
  const Document original = Noise(ImageMode::RGB, 8, kWhole.right, kWhole.bottom);
  Document working = CopyOf(original);
  working.planes[0][0] = uint8_t(original.planes[0][0] ^ 0xff);  // an earlier commit
  RecordBytes record(fr::kSize);
  AdvanceState advance(record, original, working, kWhole);

  advance.BeginDialog();
  Request(record, {0, 0, 4, 3});
  advance.Advance();
  const auto* out = record.Get<const uint8_t*>(fr::kOutData);
  const auto* in = record.Get<const uint8_t*>(fr::kInData);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out[0], original.planes[0][0]) << "the preview's output comes filled from the original";
  EXPECT_NE(out, in) << "input and output are separate buffers";
  Scribble(record, {0, 0, 4, 3}, 200);
  Request(record, kWhole);  // a changed request would commit outside a dialog
  advance.Advance();
  Scribble(record, kWhole, 201);
  advance.Commit();
  advance.EndDialog();
  EXPECT_EQ(working.planes[1], original.planes[1]) << "no preview pixel reached the document";

  // The confirmed run after the dialog commits as usual.
  Request(record, {0, 0, 4, 3});
  advance.Advance();
  Scribble(record, {0, 0, 4, 3}, 77);
  advance.Commit();
  EXPECT_EQ(working.planes[1][0], 77);
  EXPECT_EQ(working.planes[1][size_t(kWhole.right) * 5 + 7], original.planes[1][size_t(kWhole.right) * 5 + 7]);
}

// Whether every delivered input sample is the original's, for the request rect.
::testing::AssertionResult InputIsTheOriginal(const RecordBytes& record, const Document& original, const Rect& rect) {
  const auto* in = record.Get<const uint8_t*>(fr::kInData);
  const int32_t rowBytes = record.Get<int32_t>(fr::kInRowBytes);
  if (!in) return ::testing::AssertionFailure() << "no input";
  for (int32_t y = rect.top; y < rect.bottom; ++y)
    for (int32_t x = rect.left; x < rect.right; ++x)
      for (int p = 0; p < 3; ++p)
        if (in[(y - rect.top) * rowBytes + (x - rect.left) * 3 + p] != *original.At(p, x, y))
          return ::testing::AssertionFailure() << "plane " << p << " at " << x << ", " << y;
  return ::testing::AssertionSuccess();
}

TEST(AdvanceInDialog, APreviewThatDrawsIntoItsInputGetsTheSourceAgainAtTheNextRequest) {
  // Large enough that the host keeps the input between requests (a few MiB), over many pages of which a preview
  // may touch only some; the small part in between is filled afresh.
  constexpr Rect kWide{0, 0, 3000, 600};
  const Document original = Noise(ImageMode::RGB, 8, kWide.right, kWide.bottom);
  Document working = CopyOf(original);
  RecordBytes record(fr::kSize);
  AdvanceState advance(record, original, working, kWide);

  advance.BeginDialog();
  const Rect part{100, 1, 2900, 599}, small{10, 10, 60, 40};
  for (const Rect& rect : {kWide, kWide, part, small, part, small, kWide}) {
    Request(record, rect);
    advance.Advance();
    ASSERT_TRUE(InputIsTheOriginal(record, original, rect)) << rect.left << " " << rect.top;
    Scribble(record, {0, 0, rect.Width(), 1}, 9, fr::kInData, fr::kInRowBytes);  // the first row only
    Scribble(record, {0, 0, 10, rect.Height()}, 8, fr::kInData, fr::kInRowBytes);
  }
  advance.EndDialog();
  EXPECT_EQ(working.planes[1], original.planes[1]);

  // After the dialog the run's input is a buffer as before, and it too comes from the original.
  Request(record, kWide);
  advance.Advance();
  EXPECT_TRUE(InputIsTheOriginal(record, original, kWide));
}

// How many pages of the bytes are resident, or -1 when some of them are no longer mapped at all.
int64_t ResidentPages(const uint8_t* data, size_t bytes) {
  const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
  const uintptr_t start = reinterpret_cast<uintptr_t>(data) / page * page;
  const size_t length = reinterpret_cast<uintptr_t>(data) + bytes - start;
  std::vector<unsigned char> pages((length + page - 1) / page);
  if (::mincore(reinterpret_cast<void*>(start), length, pages.data()) != 0) return errno == ENOMEM ? -1 : -2;
  int64_t resident = 0;
  for (unsigned char flags : pages) resident += flags & 1;
  return resident;
}

TEST(AdvanceInDialog, AWholeImageBufferIsLetGoWhenTheNextRequestsNeedLess) {
  // A whole-image delivery of some MiB, then a tile: the run's first tile with the dialog opened over it, a preview
  // at full size followed by the confirmed run's tiles, and a run that asks for less.
  constexpr Rect kLarge{0, 0, 2000, 1500}, kTile{0, 0, 64, 64};
  const Document original = Noise(ImageMode::RGB, 8, kLarge.right, kLarge.bottom);
  Document working = CopyOf(original);
  RecordBytes record(fr::kSize);
  AdvanceState advance(record, original, working, kLarge);
  const size_t wholeBytes = size_t(kLarge.Width()) * kLarge.Height() * 3;

  enum class Between { DialogOpens, DialogCloses, Nothing };
  for (const auto& [between, name] :
       {std::pair{Between::DialogOpens, "the dialog opens"}, std::pair{Between::DialogCloses, "the dialog closes"},
        std::pair{Between::Nothing, "the run asks for less"}}) {
    SCOPED_TRACE(name);
    Request(record, kLarge);
    advance.Advance();
    const auto* whole = record.Get<const uint8_t*>(fr::kOutData);
    ASSERT_NE(whole, nullptr);
    ASSERT_GT(ResidentPages(whole, wholeBytes), 0) << "the filled output is resident";

    if (between == Between::DialogOpens) advance.BeginDialog();
    if (between == Between::DialogCloses) advance.EndDialog();
    Request(record, kTile);
    advance.Advance();
    EXPECT_LE(ResidentPages(whole, wholeBytes), 0) << "the whole image's output still holds its pages";
    EXPECT_TRUE(InputIsTheOriginal(record, original, kTile));
    const auto* tile = record.Get<const uint8_t*>(fr::kOutData);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile[record.Get<int32_t>(fr::kOutRowBytes) * 63 + 63 * 3 + 2], *working.At(2, 63, 63));
  }
}

}  // namespace
}  // namespace standin::test
