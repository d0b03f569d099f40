/*
 * Sends file drags to a window, both by direct calls on CDesktop and by DragFiles on the window's
 * screen, and checks which view becomes the target, which hooks it sees and which operation
 * results. A drag enters, is updated, and then is either performed or leaves. DropPane records the
 * hooks in order, while LimitedDrag plays the source when the drag began in this program. The
 * current target is read through the static CView::GetDropTarget, not from a window or a pane.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../window_fixture.h"
#include "framework/views/tracker.h"
#include "framework/windows/desktop.h"
#include "framework/windows/drops/drop.h"

namespace Tarvo {
namespace {

// A pane that takes drops and records the hooks it sees; it may keep the drop while the drag is elsewhere.
class DropPane : public CPane {
 public:
  DropPane(CView* supervisor, const CRectL& frame, bool sticky)
      : CPane(supervisor, frame, 0, 0, CObjID()), sticky_(sticky) {}
  // Takes whatever is offered without looking at it. The untyped pointer is a CDrop, which
  // DragWithin and Drop cast back.
  CView* AcceptDrop(void*) override { return this; }
  void DragEnter(void*) override { calls.push_back("enter"); }
  // Records the operation on every call, so the last entry of operations belongs to the latest
  // position of the drag.
  void DragWithin(void* drop) override {
    calls.push_back("within");
    operations.push_back(static_cast<CDrop*>(drop)->GetOperation());
  }
  void DragLeave(void*) override { calls.push_back("leave"); }
  void Drop(void* drop) override {
    calls.push_back("drop");
    paths = static_cast<CDrop*>(drop)->GetPaths();
  }
  // A sticky pane answers false and so remains the target when the drag moves off it inside the
  // window.
  bool ReleasesDropOutside(void*) override { return !sticky_; }

  std::vector<std::string> calls;
  std::vector<std::int32_t> operations;
  std::vector<std::string> paths;

 private:
  bool sticky_;
};

// The member initialisers make the window before the constructor body opens it and reads its
// content rectangle, which At and ScreenAt need to turn content points into screen points.
class Drops : public testing::WindowTest {
 protected:
  Drops() {
    window->CExecutable::Open();
    window->GetContentRect(content);
  }
  DraggingInfo At(double x, double y, std::uint32_t offered = DraggingInfo::kOfferEverything) const {
    DraggingInfo info;
    info.where = {content.left + x, content.top + y};
    info.sourceOperations = offered;
    info.paths = {"/tmp/map.lvd"};
    return info;
  }
  os::screen::Point ScreenAt(double x, double y) const { return {content.left + x, content.top + y}; }

  std::unique_ptr<CWindow> window = testing::MakeWindow(kWin_Document, 0);
  CRectL content;
};

TEST_F(Drops, ADropThatNoViewTakesIsRefused) {
  CDesktop* desktop = CDesktop::Get(true);
  EXPECT_EQ(desktop->DragEntered(window.get(), At(10, 10)), CDrop::kNativeMove);  // as computed, with no target
  // From the first update on, the missing target shows in the answer; only entering still reports
  // the computed move.
  EXPECT_EQ(desktop->DragUpdated(window.get(), At(12, 10)), CDrop::kNativeNone);
  EXPECT_EQ(desktop->PerformDrop(window.get(), At(12, 10)), kDragNotAcceptedError);
  EXPECT_EQ(desktop->PerformDrop(nullptr, At(12, 10)), kDragNotAcceptedError);
  // Through the window as the screen delivers it.
  auto& screen = Screen(*window);
  EXPECT_FALSE(screen.DragFiles({"/tmp/map.lvd"}, ScreenAt(10, 10), true));
  EXPECT_EQ(CView::GetDropTarget(), nullptr);
}

TEST_F(Drops, AViewThatAcceptsGetsTheDropWithTheOperationOffered) {
  auto* pane = new DropPane(window.get(), {0, 0, 100, 100}, false);
  auto& screen = Screen(*window);
  EXPECT_TRUE(screen.DragFiles({"/tmp/map.lvd"}, ScreenAt(10, 10), false));
  EXPECT_TRUE(screen.DragFiles({"/tmp/map.lvd"}, ScreenAt(20, 10), false));
  EXPECT_TRUE(screen.DragFiles({"/tmp/map.lvd"}, ScreenAt(20, 10), true));
  // The first call gives "enter" and "within", the second, 10 further right, another "within", and
  // the third, whose last argument is true, "drop" and "leave". A completed drop therefore ends
  // with a leave as well.
  EXPECT_EQ(pane->calls, (std::vector<std::string>{"enter", "within", "within", "drop", "leave"}));
  EXPECT_EQ(pane->paths, std::vector<std::string>{"/tmp/map.lvd"});
  EXPECT_EQ(CView::GetDropTarget(), nullptr);

  CDesktop* desktop = CDesktop::Get(true);
  EXPECT_EQ(desktop->DragEntered(window.get(), At(10, 10, DraggingInfo::kOfferCopy)), CDrop::kNativeCopy);
  EXPECT_EQ(pane->operations.back(), CDrop::kCopy);
  EXPECT_EQ(desktop->PerformDrop(window.get(), At(10, 10, DraggingInfo::kOfferCopy)), 0);
  desktop->ConcludeDrop(At(10, 10));
}

TEST_F(Drops, AStickyTargetKeepsTheDragInsideItsWindowUntilItLeaves) {
  auto* pane = new DropPane(window.get(), {0, 0, 50, 50}, true);
  CDesktop* desktop = CDesktop::Get(true);
  desktop->DragEntered(window.get(), At(10, 10));
  // The point lies outside the 50 by 50 pane, yet the pane gets a second "within" and the move
  // still stands. "leave" comes only with DragExited.
  EXPECT_EQ(desktop->DragUpdated(window.get(), At(150, 150)), CDrop::kNativeMove);  // off the pane
  EXPECT_EQ(CView::GetDropTarget(), pane);
  desktop->DragExited(window.get(), At(150, 150));
  EXPECT_EQ(CView::GetDropTarget(), nullptr);
  EXPECT_EQ(pane->calls, (std::vector<std::string>{"enter", "within", "within", "leave"}));
}

// A drag of our own that permits only some operations.
class LimitedDrag : public CDrag {
 public:
  LimitedDrag(CView& view, bool move, bool copy, bool link) : CDrag(view, 0), move_(move), copy_(copy), link_(link) {}
  bool AllowsMove() const override { return move_; }
  bool AllowsCopy() const override { return copy_; }
  bool AllowsLink() const override { return link_; }

 private:
  bool move_, copy_, link_;
};

TEST_F(Drops, ADragOfOurOwnOffersOnlyWhatItPermitsAndTheSpaceBarAndPositionAreTaken) {
  auto* pane = new DropPane(window.get(), {0, 0, 100, 100}, false);
  pane->InitializeTree();
  struct Case {
    bool move, copy, link;
    std::uint32_t offered;
    std::int32_t operation;
  };
  constexpr std::uint32_t kOptionAndCommand = DraggingInfo::kOfferCopy | DraggingInfo::kOfferGeneric;
  // Copy and generic together ask for a link. Where the source forbids it the result falls back to
  // copy, then to move, then to none. An offer of everything asks for a move, and without that
  // permission it becomes a copy, or a link when copying is forbidden too.
  for (const Case& c : {Case{true, true, true, kOptionAndCommand, CDrop::kLink},
                        Case{true, true, false, kOptionAndCommand, CDrop::kCopy},
                        Case{true, false, false, kOptionAndCommand, CDrop::kMove},
                        Case{false, false, false, kOptionAndCommand, CDrop::kNone},
                        Case{false, true, true, DraggingInfo::kOfferEverything, CDrop::kCopy},
                        Case{false, false, true, DraggingInfo::kOfferEverything, CDrop::kLink},
                        Case{true, true, true, DraggingInfo::kOfferCopy, CDrop::kCopy}}) {
    auto drag = std::make_shared<LimitedDrag>(*pane, c.move, c.copy, c.link);
    StartTracking([drag] { return drag; });
    ASSERT_EQ(GetCurrentTracker(), drag);
    // The drop has to be built while the drag is the current tracker, as that is how it comes by
    // its source and its limits.
    CDrop drop(At(10, 10, c.offered));
    EXPECT_EQ(drop.GetSource(), drag);
    drop.ComputeOperation(CDrop::kNone);
    EXPECT_EQ(drop.GetOperation(), c.operation) << c.move << c.copy << c.link << " offered " << c.offered;
    // Ends the tracking so that the next case can start its own drag; after the last case no
    // tracker may be left.
    drag->Cancel();
  }
  EXPECT_EQ(GetCurrentTracker(), nullptr);
  twin_.SetKeyDown(49, true);
  // The drop carries the key state from when it was built, so the one made after the key is
  // released no longer reports the space bar. The offer of a link shows up as the control key, and
  // the position loses its fraction: 10.75 becomes 10 and 20.5 becomes 20.
  CDrop spaced(At(10.75, 20.5, DraggingInfo::kOfferLink));
  EXPECT_TRUE(spaced.GetEvent().modifiers.IsSpace());
  EXPECT_TRUE(spaced.GetEvent().modifiers.IsControl());
  EXPECT_EQ(spaced.GetEvent().where, (CPointD{static_cast<double>(content.left + 10), content.top + 20.0}));
  twin_.SetKeyDown(49, false);
  EXPECT_FALSE(CDrop(At(1, 1)).GetEvent().modifiers.IsSpace());
}

TEST(DropOperation, TheOfferedOperationsAskForWhatTheirKeysWould) {
  struct Case {
    std::uint32_t offered;
    std::int32_t operation;
    std::uint32_t native;
  };
  // No drag of our own is running, so nothing narrows the operation. A link offered alone still
  // ends as a move; of these cases only copy with generic gives a link.
  for (const Case& c :
       {Case{DraggingInfo::kOfferEverything, CDrop::kMove, CDrop::kNativeMove},
        Case{DraggingInfo::kOfferCopy, CDrop::kCopy, CDrop::kNativeCopy},
        Case{DraggingInfo::kOfferGeneric, CDrop::kMove, CDrop::kNativeMove},
        Case{DraggingInfo::kOfferLink, CDrop::kMove, CDrop::kNativeMove},
        Case{DraggingInfo::kOfferCopy | DraggingInfo::kOfferGeneric, CDrop::kLink, CDrop::kNativeLink}}) {
    DraggingInfo info;
    info.sourceOperations = c.offered;
    CDrop drop(info);
    drop.ComputeOperation(CDrop::kNone);
    EXPECT_EQ(drop.GetOperation(), c.operation) << c.offered;
    EXPECT_EQ(drop.GetNativeOperation(), c.native) << c.offered;
  }
  CDrop deleting{DraggingInfo{}};
  // Set directly, without ComputeOperation: the native value follows from whatever operation the
  // drop holds.
  deleting.SetOperation(CDrop::kDelete);
  EXPECT_EQ(deleting.GetNativeOperation(), CDrop::kNativeDelete);
}

}  // namespace
}  // namespace Tarvo
