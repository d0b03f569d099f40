// What a drag in the Shear curve view does to the curve, with the box at the view's origin: a click within 4 rows
// of a point takes it however far away it is sideways, a new point keeps 5 rows from its neighbours, an inner
// point dragged out of the box sideways is deleted while an end point is pinned to the edge, and a click that
// moves at most one unit changes nothing.
#include <gtest/gtest.h>

#include "dialogs/shear/shear_curve_editing.h"
#include "filters/shear/shear.h"

namespace Project {
namespace {

using Tarvo::os::kFixedOne;

const Tarvo::CRectL kBox{0, 0, 128, 128};

// Rows 1, 64 and 128, the middle point 10 units left.
void ThreePoints(ShearEngine& engine) {
  engine.count = 3;
  engine.first = 0;
  engine.last = 2;
  engine.vertical[0] = 1;
  engine.vertical[1] = 64;
  engine.vertical[2] = 128;
  engine.horizontal[0] = 0;
  engine.horizontal[1] = -10 * kFixedOne;
  engine.horizontal[2] = 0;
  ShearSmoothCurve(&engine);
}

TEST(ShearEditing, AClickTakesThePointWithinFourRowsOnlyByItsRow) {
  ShearEngine engine;
  ThreePoints(engine);
  const struct {
    std::int16_t row;
    std::int16_t hit;
  } cases[] = {{1, 0}, {5, 0}, {6, -1}, {59, -1}, {60, 1}, {68, 1}, {69, -1}, {124, 2}, {123, -1}, {132, 2}};
  for (const auto& c : cases) EXPECT_EQ(ShearHitPoint(engine, c.row), c.hit) << "row " << c.row;
}

TEST(ShearEditing, DragLimitsKeepFiveRowsFromTheNeighbours) {
  ShearEngine engine;
  ThreePoints(engine);
  EXPECT_EQ(ShearInsertLimits(engine, kBox, 30), (ShearDragLimits{6, 0, 59, 128}));
  EXPECT_EQ(ShearInsertLimits(engine, kBox, 100), (ShearDragLimits{69, 0, 123, 128}));
  EXPECT_EQ(ShearHitLimits(engine, kBox, 1), (ShearDragLimits{6, -5, 123, 133}));
  EXPECT_EQ(ShearHitLimits(engine, kBox, 0).bottom, 0) << "the first point keeps its row";
  EXPECT_EQ(ShearHitLimits(engine, kBox, 2).top, 128) << "the last point keeps its row";
}

TEST(ShearEditing, DragsMovePinAndDeletePoints) {
  struct Case {
    const char* what;
    std::int16_t index;
    bool inserted;
    Tarvo::CPointD click, mouse;
    ShearMove move;
    std::int16_t count;
    std::int32_t row;     // of the dragged point afterwards, when it is still there
    std::int32_t offset;  // its x offset in whole units
    double correctedX;    // the mouse's column after the step
  };
  const Case cases[] = {
      {"an inner point follows the mouse", 1, false, {54, 64}, {90, 80}, ShearMove::Moved, 3, 80, 26, 90},
      {"below its lower limit it stops 5 rows above the last",
       1,
       false,
       {54, 64},
       {60, 200},
       ShearMove::Moved,
       3,
       123,
       -4,
       60},
      {"a step of one unit is no move", 1, false, {54, 64}, {55, 65}, ShearMove::Unchanged, 3, 64, -10, 55},
      {"out to the right deletes an inner point", 1, false, {54, 64}, {129, 64}, ShearMove::Deleted, 2, -1, 0, 129},
      {"out to the left deletes it", 1, false, {54, 64}, {-1, 64}, ShearMove::Deleted, 2, -1, 0, -1},
      {"an end point is pinned to the left edge", 0, false, {64, 1}, {-30, 40}, ShearMove::Moved, 3, 1, -64, 0},
      {"and to the right edge", 2, false, {64, 128}, {300, 128}, ShearMove::Moved, 3, 128, 63, 127},
  };
  for (const Case& c : cases) {
    ShearEngine engine;
    ThreePoints(engine);
    ShearDrag drag;
    drag.index = c.index;
    drag.inserted = c.inserted;
    drag.limits = ShearHitLimits(engine, kBox, c.index);
    drag.click = c.click;
    Tarvo::CPointD mouse = c.mouse;
    EXPECT_EQ(ShearDragTo(engine, kBox, drag, mouse), c.move) << c.what;
    EXPECT_EQ(engine.count, c.count) << c.what;
    EXPECT_EQ(engine.last, c.count - 1) << c.what;
    EXPECT_EQ(mouse.x, c.correctedX) << c.what;
    if (c.row >= 0) {
      EXPECT_EQ(engine.vertical[c.index], c.row) << c.what;
      EXPECT_EQ(engine.horizontal[c.index], c.offset * kFixedOne) << c.what;
    } else {
      EXPECT_EQ(engine.vertical[1], 128) << c.what << ": the last point moved down into the gap";
    }
  }
}

TEST(ShearEditing, AnInsertedPointGoesBetweenItsNeighboursAndMovesWithinItsLimits) {
  ShearEngine engine;
  ThreePoints(engine);
  std::int16_t index = -1;
  ASSERT_TRUE(ShearInsertPoint(&engine, 90, 30, &index));
  ASSERT_EQ(index, 1);
  EXPECT_EQ(engine.count, 4);
  EXPECT_EQ(engine.vertical[1], 30);
  EXPECT_EQ(engine.horizontal[1], 26 * kFixedOne);
  EXPECT_EQ(engine.vertical[2], 64);
  ShearDrag drag;
  drag.index = index;
  drag.inserted = true;
  drag.limits = ShearInsertLimits(engine, kBox, 30);
  drag.click = {90, 30};
  Tarvo::CPointD up{90, 0};
  EXPECT_EQ(ShearDragTo(engine, kBox, drag, up), ShearMove::Moved);
  EXPECT_EQ(engine.vertical[1], 6) << "5 rows below the first point";
}

}  // namespace
}  // namespace Project
