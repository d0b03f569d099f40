/*
 * Checks the holder counting behind shared records, first on bare pointers and then through brush
 * assignment.
 */
#include "framework/drawing/shared_record.h"

#include <gtest/gtest.h>

#include "framework/drawing/brush.h"

namespace Tarvo {
namespace {

// The count starts at one for the pointer that receives the new record. Deletions are counted
// outside the record, so they can still be read once it is gone.
struct Counted {
  int referenceCount = 1;
  int* deletions;
  explicit Counted(int* counter) : deletions(counter) {}
  ~Counted() { ++*deletions; }
};

TEST(SharedRecord, AHandleThatTakesAnotherRecordLetsGoOfItsOwnAndTheLastHandleDeletes) {
  int deletions = 0;
  Counted* mine = new Counted(&deletions);
  Counted* theirs = new Counted(&deletions);
  ShareRecord(mine, theirs);
  EXPECT_EQ(mine, theirs);
  EXPECT_EQ(deletions, 1) << "the record no handle holds any more";
  EXPECT_EQ(theirs->referenceCount, 2);
  ShareRecord(mine, theirs);  // already shared: nothing moves
  EXPECT_EQ(theirs->referenceCount, 2);
  ReleaseRecord(mine);
  EXPECT_EQ(deletions, 1);
  ReleaseRecord(theirs);
  EXPECT_EQ(deletions, 2);
}

TEST(SharedRecord, AssigningABrushSharesTheRecordAndAssigningItselfKeepsIt) {
  CBrush first(0x111111, 0);
  CBrush second(0x222222, 0);
  first = second;
  EXPECT_TRUE(first.SharesRecordWith(second));
  EXPECT_EQ(first.GetColour(), 0x222222u);
  // The reference names the same brush, so the next line is a self-assignment, which must not drop
  // the record.
  const CBrush& same = first;
  first = same;
  EXPECT_TRUE(first.SharesRecordWith(second));
  EXPECT_EQ(first.GetColour(), 0x222222u);
}

}  // namespace
}  // namespace Tarvo
