/*
 * Runs small layout texts through the generator and checks what a view builder is given and what
 * it can change. A RecordingBuilder stands in for a class name: its onMeasure callback may alter
 * the context before the frames are solved, and its onCreate callback then looks attributes up by
 * name. The callbacks copy what they see into locals that the test compares once Run has returned,
 * so those locals must outlive the build.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_views.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/ora_generator.h"

namespace Tarvo {
namespace {

TEST(OraGenerator, TheViewsLayoutValuesReachTheBuilderInBothCalls) {
  TestBuild build;
  RecordingBuilder text("CStaticText");
  std::vector<std::int32_t> widths;
  text.onMeasure = [&](CBuildContext& context) { widths.push_back(context.width); };
  text.onCreate = [&](CBuildContext& context) { widths.push_back(context.width); };
  build.Run("CWindow() { CStaticText(width: 80, height: 4); }");
  EXPECT_EQ(widths, (std::vector<std::int32_t>{80, 80}));
}

TEST(OraGenerator, ABuildersMeasureChangesWhatTheSolverUses) {
  TestBuild build;
  RecordingBuilder text("CStaticText");
  text.onMeasure = [](CBuildContext& context) {
    // A width given in the text wins here: the first view has none and gets 64, the second keeps
    // its 10. Height is overwritten without a check, so both views come out 12 high.
    if (!CBuildContext::IsGiven(context.width)) context.width = 64;
    context.height = 12;
    context.marginLeft = 3;
  };
  build.Run("CWindow() { CStaticText() { CPane(width: 5, height: 5); } CStaticText(width: 10); }");
  // The measured default size, with the child inside the measured margin and centred in the spare height.
  EXPECT_EQ(build.Pane({0}).frame, (CRectL{0, 0, 64, 12}));
  // Left is the measured margin of 3. Top is half the spare height in whole numbers, (12 - 5) / 2
  // = 3, so the 5 by 5 child ends at 8 both ways.
  EXPECT_EQ(build.Pane({0, 0}).frame, (CRectL{3, 3, 8, 8}));
  EXPECT_EQ(build.Pane({1}).frame, (CRectL{0, 12, 10, 24}));
}

TEST(OraGenerator, BlockVariablesReachTheNodeScopeAndTopLevelOnesDoNot) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::vector<std::string> seen;
  probe.onCreate = [&](CBuildContext& context) {
    for (const char* name : {"gap", "inner", "kView_Disabled", "label", "code", "unset", "empty"}) {
      std::int32_t value = 0;
      if (FindIntAttribute(context, name, value)) seen.push_back(name);
    }
  };
  // A number that came out unset has no text and stays behind; the empty quoted text is a text and is copied.
  build.Run(
      "gap = 4; CPane() { inner = 4; unset = gone + 1; empty = '';"
      " CStaticText(label: 'Radius:', code: 'Okay', width: gap + 1); }");
  // gap is absent because it was assigned outside a block, and code because its four-character
  // text counts as a number, not as a text.
  EXPECT_EQ(seen, (std::vector<std::string>{"inner", "label", "empty"}));
  // The top-level assignment still counts in expressions.
  EXPECT_EQ(build.Pane({0}).frame.right, 5);
}

TEST(OraGenerator, OutsetsAreWrittenSideOverAxisOverAll) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::vector<std::int32_t> outsets;
  probe.onCreate = [&](CBuildContext& context) {
    for (const char* name : {"left_outset", "top_outset", "right_outset", "bottom_outset"}) {
      outsets.push_back(ReadIntAttribute(context, name, -1));
    }
  };
  build.Run("CStaticText(outset: 3, left_outset: 1, outset_height: 2);");
  // Left has its own 1, top and bottom take 2 from the height axis, and right has neither, so it
  // falls back to the general 3.
  EXPECT_EQ(outsets, (std::vector<std::int32_t>{1, 2, 3, 2}));
  // Of a side's two names the first given counts: outset_left before left_outset, height_outset after
  // outset_height.
  TestBuild both;
  both.Run("CStaticText(outset_left: 4, left_outset: 1, height_outset: 6, outset_height: 2);");
  // The probe is still in place and outsets keeps growing, so the last four entries belong to the
  // second build. Right reads 0 and not the -1 default: an outset nobody gave is still written.
  EXPECT_EQ(std::vector<std::int32_t>(outsets.end() - 4, outsets.end()), (std::vector<std::int32_t>{4, 2, 0, 2}));
}

// The ends of the two runs written under their own names, and an axis outset, which goes back only as its sides
// (the solver then hands the sides on).
TEST(OraGenerator, AMeasuresFieldsAreWrittenBackUnderTheirNames) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::vector<std::int32_t> written;
  probe.onMeasure = [](CBuildContext& context) {
    context.leftOffset = 6;
    context.marginBottom = 7;
    context.cushion = 5;
    context.topInset = 9;
    context.outsetWidth = 2;
  };
  probe.onCreate = [&](CBuildContext& context) {
    for (const char* name : {"left_offset", "margin_bottom", "cushion", "top_inset", "left_outset", "right_outset",
                             "outset_width", "width_outset"}) {
      written.push_back(ReadIntAttribute(context, name, -1));
    }
  };
  build.Run("CWindow() { CStaticText(width: 1, height: 1); }");
  EXPECT_EQ(written, (std::vector<std::int32_t>{6, 7, 5, 9, 2, 2, -1, -1}));
}

// The text's constants and the context's fields number these values differently, so they are
// translated on the way in and again on the way out. place_row goes 1, 2, 1; align_fill goes 1, 4,
// 1; align_proportional goes 3, 5, 3. Comparing a context field with a text constant would pick
// the wrong case.
TEST(OraGenerator, PlacementsAndAlignmentsMapToTheContextAndBack) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::vector<std::int32_t> inContext;
  std::vector<std::int32_t> written;
  probe.onMeasure = [&](CBuildContext& context) {
    inContext = {context.placement, context.horizontal, context.vertical, context.childHorizontal,
                 context.childVertical};
  };
  probe.onCreate = [&](CBuildContext& context) {
    for (const char* name : {"placement", "horizontal", "vertical", "child_horizontal", "child_vertical"}) {
      written.push_back(ReadIntAttribute(context, name, -1));
    }
  };
  build.Run(
      "CWindow() { CStaticText(placement: place_row, horizontal: align_fill, vertical: align_proportional,"
      " child_horizontal: align_left, child_vertical: align_bottom, width: 1, height: 1); }");
  EXPECT_EQ(inContext, (std::vector<std::int32_t>{2, 4, 5, 1, 2}));
  EXPECT_EQ(written, (std::vector<std::int32_t>{1, 1, 3, 4, 5}));
}

TEST(OraGenerator, AViewWithoutABuilderTakesPartInSolvingButMakesNoViews) {
  TestBuild build;
  build.Run(
      "CPane() { CNoSuchClass(width: 40, height: 30) { CPane(width: 5, height: 5); } CPane(width: 5, height: 5); }");
  // The orphan went under the default parent.
  EXPECT_EQ(build.root.children.size(), 2u);
  ASSERT_EQ(build.Pane({}).children.size(), 1u);
  // The view without a builder still counts with its 40 by 30: it sets the pane's width and pushes
  // the sibling down to 30, giving a height of 30 + 5 = 35.
  EXPECT_EQ(build.Pane({}).frame, (CRectL{0, 0, 40, 35}));
  EXPECT_EQ(build.Pane({0}).frame, (CRectL{0, 30, 5, 35}));
}

TEST(OraGenerator, AFourCharacterTextIsALayoutValueButNoAttribute) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::int32_t width = 0;
  std::uint32_t id = 0;
  std::uint32_t longId = 0;
  probe.onCreate = [&](CBuildContext& context) {
    width = context.width;
    id = ReadObjIDAttribute(context, "view_id", 99);
    longId = ReadObjIDAttribute(context, "other_id", 99);
  };
  build.Run("CStaticText(height: 1, view_id: 'Okay', other_id: 'Okay1', width: 'ab');");
  // With four characters 'Okay' is not found as an attribute, so the default 99 comes back. The
  // fifth character makes 'Okay1' a text, and its id equals the one CObjID gives.
  EXPECT_EQ(id, 99u);
  EXPECT_EQ(longId, static_cast<std::uint32_t>(CObjID("Okay1")));
  TestBuild code;
  RecordingBuilder measured("CStaticText");
  measured.onMeasure = [&](CBuildContext& context) { width = context.width; };
  code.Run("CWindow() { CStaticText(width: 'abcd', height: 1); }");
  // The four characters are packed with the first in the highest byte: a is 0x61 and d is 0x64.
  EXPECT_EQ(width, 0x61626364);
}

TEST(OraGenerator, AMeasuringBuildWritesTheTopSizeAndBuildsNothing) {
  const FakeOperationsScope operations;
  CBuildContext context;
  std::uint32_t size[2] = {0, 0};
  context.measureOutput = size;
  CView parent(nullptr);
  context.defaultParent = &parent;
  EXPECT_EQ(BuildFromLayoutText(context, "CWindow(margin: 10) { CPane(width: 100, height: 16); }"), nullptr);
  // Width first, then height, each with the margin on both sides: 100 + 10 + 10 = 120 and 16 + 10
  // + 10 = 36.
  EXPECT_EQ(size[0], 120u);
  EXPECT_EQ(size[1], 36u);
  EXPECT_TRUE(parent.children.empty());
}

TEST(OraGenerator, ReadersFindNothingOutsideTheTwoCalls) {
  CBuildContext context;
  COraGenerator* generator = new COraGenerator(context);
  context.generator.reset(generator);
  CExpressionScope scope;
  scope.DefineInt("x", 1);
  std::int32_t value = 0;
  // x is already defined, but no scope has been made current, so the lookup reports failure.
  EXPECT_FALSE(FindIntAttribute(context, "x", value));
  generator->SetCurrentViewScope(&scope);
  EXPECT_TRUE(FindIntAttribute(context, "x", value));
}

// The outermost block is copied first, so an inner block and then the parameters replace what it set.
TEST(OraGenerator, InnerBlocksAndParametersReplaceOuterVariables) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::vector<std::int32_t> seen;
  probe.onCreate = [&](CBuildContext& context) {
    for (const char* name : {"v", "w", "u"}) seen.push_back(ReadIntAttribute(context, name, -1));
  };
  build.Run("u = 9; CPane() { v = 1; w = 1; CPane() { v = 2; CStaticText(w: 3, width: 1, height: 1); } }");
  // v is 1, then 2 from the inner block; w is 1, then 3 from the parameter; u is set outside the
  // blocks and reads as the -1 default.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 3, -1}));
}

}  // namespace
}  // namespace Tarvo
