/*
 * Checks how builders are found by class name and how layout texts turn into views. A builder is
 * registered from its construction until it is destroyed or replaced, so the tests bring in their
 * own builders simply by keeping them as local objects. A build runs on a CBuildContext, which
 * carries a default parent or a target window in and holds no window or parent pointer after a
 * failed build. FakeOperationsScope is set up before a text is built, while the last test relies
 * on no such scope being alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_views.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/class_names.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/view_builder.h"

namespace Tarvo {
namespace {

// Duplicates are kept, so a caller can count how often one name is registered.
std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < CountViewBuilders(); ++i) names.push_back(GetViewBuilderName(i));
  return names;
}

// The returned list of missing names is dropped: a name without a builder is printed but does not
// fail the test.
TEST(BuilderRegistry, HoldsOnlyKnownClassNamesEachOnceAndListsTheMissing) { ExpectKnownClassNamesEachOnce(); }

TEST(BuilderRegistry, FindsByExactNameOnly) {
  CViewBuilderBase* pane = FindViewBuilder("CPane");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetClassName(), "CPane");
  // The near misses cover another case, a shorter name and a longer one, so neither a prefix
  // comparison nor one that ignores case would pass. Null and empty names find nothing instead of
  // failing.
  EXPECT_EQ(FindViewBuilder("cpane"), nullptr);
  EXPECT_EQ(FindViewBuilder("CPan"), nullptr);
  EXPECT_EQ(FindViewBuilder("CPaneX"), nullptr);
  EXPECT_EQ(FindViewBuilder(nullptr), nullptr);
  EXPECT_EQ(FindViewBuilder(""), nullptr);
}

class CountingBuilder final : public CPaneBuilder<CPane> {
 public:
  using CPaneBuilder<CPane>::CPaneBuilder;
  // Takes the place of the inherited version without calling it, so this builder adds just the one
  // constant and counts how often a build asks for it.
  void DefineConstants(CBuildContext& context) override {
    ++defined;
    DefineLayoutEnum(context, "kCounting_Answer", 42);
  }
  int defined = 0;
};

TEST(BuilderRegistry, ASecondBuilderOfANameReplacesTheFirstAndLeavesWhenDestroyed) {
  CViewBuilderBase* original = FindViewBuilder("CStaticText");
  {
    CountingBuilder first("CStaticText");
    EXPECT_EQ(FindViewBuilder("CStaticText"), &first);
    {
      CountingBuilder second("CStaticText");
      EXPECT_EQ(FindViewBuilder("CStaticText"), &second);
      // The list is checked besides the lookup, because a leftover entry for the first builder
      // would not show in FindViewBuilder.
      const std::vector<std::string> names = RegisteredNames();
      EXPECT_EQ(std::count(names.begin(), names.end(), "CStaticText"), 1);
      // Without replace an existing entry stays, and the answer says whether the name maps to the builder.
      EXPECT_FALSE(InsertViewBuilder("CStaticText", &first, false));
      EXPECT_TRUE(InsertViewBuilder("CStaticText", &second, false));
    }
    // The replaced builder is not put back: the name is simply gone once its builder is.
    EXPECT_EQ(FindViewBuilder("CStaticText"), nullptr);
  }
  // Nothing restores a replaced entry, so this holds only if no builder had the name before the
  // test; both sides are then null.
  EXPECT_EQ(FindViewBuilder("CStaticText"), original);
}

TEST(BuilderRegistry, EveryBuildDefinesEachBuildersConstants) {
  // Registered under a name that the text below never uses: its constant must be defined all the
  // same, since the CPane line reads it.
  CountingBuilder counting("CStaticText");
  const FakeOperationsScope operations;
  CBuildContext context;
  CView parent(nullptr);
  context.defaultParent = &parent;
  // A pane at the top builds under the default parent; its width comes from the builder's constant.
  BuildFromLayoutText(context, "CPane(width: kCounting_Answer, height: 1);");
  EXPECT_EQ(counting.defined, 1);
  ASSERT_EQ(parent.children.size(), 1u);
  // Frames are left, top, right, bottom, so a width of 42 and a height of 1 from the origin give
  // 42 and 1 as the far edges.
  EXPECT_EQ(parent.children[0]->frame, (CRectL{0, 0, 42, 1}));
}

class FailingWindowBuilder final : public CWindowBuilder<CWindow> {
 public:
  FailingWindowBuilder() : CWindowBuilder<CWindow>("CDialog") {}
  // The inherited method makes the window as usual; the flag set here makes the later creation of
  // its platform window fail.
  CWindow* CreateWindow(CExecutable* owner, CBuildContext& context) override {
    CWindow* window = CWindowBuilder<CWindow>::CreateWindow(owner, context);
    window->failCreate = true;
    return window;
  }
};

TEST(BuilderRegistry, AWindowWhosePlatformWindowFailsIsDeletedAndTheFailurePasses) {
  const FailingWindowBuilder failing;
  const FakeOperationsScope operations;
  CBuildContext context;
  EXPECT_THROW(BuildFromLayoutText(context, "CDialog() { CPane(); }"), std::runtime_error);
  EXPECT_EQ(operations.operations.deletedWindows, 1);
  // The context must not keep pointers to the deleted window or to anything else that belonged to
  // the build.
  EXPECT_EQ(context.rootWindow, nullptr);
  EXPECT_EQ(context.currentParent, nullptr);
  EXPECT_EQ(context.generator, nullptr);
}

TEST(BuilderRegistry, ATextBuiltIntoATargetWindowCreatesThatWindowOnceAndConfiguresIt) {
  const FakeOperationsScope operations;
  CBuildContext context;
  CWindow target(nullptr, context);
  // Zeroed first, so that the size found in the state below can only come from the build.
  target.state.size = {0, 0};
  context.targetWindow = &target;
  CView* view = BuildFromLayoutText(context,
                                    "CWindow(margin: 10, spacing: 8, window_title: 'Twirl') {"
                                    "  CPane(width: 100, height: 16);"
                                    "}");
  EXPECT_EQ(view, &target);
  EXPECT_EQ(target.createCalls, 1);
  // The child's 100 by 16 plus the margin of 10 on both sides gives 120 by 36. The spacing of 8
  // adds nothing, as there is just one child.
  EXPECT_EQ(target.size, (CPointL{120, 36}));
  EXPECT_EQ(target.state.size, (CPointL{120, 36}));
  EXPECT_EQ(target.title, "Twirl");
  ASSERT_EQ(target.children.size(), 1u);
  EXPECT_EQ(target.children[0]->frame, (CRectL{10, 10, 110, 26}));
}

TEST(BuilderRegistry, OnlyTheFirstWindowOfATextIsMade) {
  const FakeOperationsScope operations;
  CBuildContext context;
  // Without a target window the build makes the window itself, and the caller has to take it over.
  std::unique_ptr<CWindow> window =
      AdoptWindow(BuildFromLayoutText(context, "CWindow() { CPane(width: 4, height: 4); CWindow(); }"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->createCalls, 1);
  // The pane is the one child; the nested CWindow adds neither a child nor a second creation.
  EXPECT_EQ(window->children.size(), 1u);
}

TEST(BuilderRegistry, ClassNamesWithoutABuilderAndTheAbstractOnesMakeNoView) {
  const FakeOperationsScope operations;
  CBuildContext context;
  CView parent(nullptr);
  context.defaultParent = &parent;
  EXPECT_EQ(BuildFromLayoutText(context, "CContext();"), nullptr);
  EXPECT_EQ(BuildFromLayoutText(context, "CNoSuchClass(width: 7);"), nullptr);
  EXPECT_TRUE(parent.children.empty());
  // Children of a view that was not made have no parent view: they go under the default parent, if any.
  EXPECT_EQ(BuildFromLayoutText(context, "CView() { CPane(width: 3, height: 3); }"), nullptr);
  // The pane was built although the build answered null, so a null answer does not mean that no
  // view was made.
  ASSERT_EQ(parent.children.size(), 1u);
  // With no default parent either, the pane has nowhere to go, and the build still answers null
  // without throwing.
  CBuildContext orphans;
  EXPECT_EQ(BuildFromLayoutText(orphans, "CNoSuchClass() { CPane(width: 3, height: 3); }"), nullptr);
}

TEST(BuilderRegistry, SwapViewFramesExchangesTheTwoFrames) {
  const FakeOperationsScope operations;
  CView a(nullptr);
  CView b(nullptr);
  a.frame = {1, 2, 3, 4};
  b.frame = {10, 20, 30, 40};
  SwapViewFrames(a, b);
  EXPECT_EQ(a.frame, (CRectL{10, 20, 30, 40}));
  EXPECT_EQ(b.frame, (CRectL{1, 2, 3, 4}));
}

// No FakeOperationsScope is made here, so a scope left installed by another test would break this
// one.
TEST(BuilderRegistry, ViewOperationsWithoutAnInstalledLayerAreALogicError) {
  CView a(nullptr);
  try {
    SwapViewFrames(a, a);
    FAIL() << "no operations are installed";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Warning! (view operations installed)");
  }
}

}  // namespace
}  // namespace Tarvo
