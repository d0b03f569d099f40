/*
 * Builds windows from layout text, or a dialog directly, and checks the kind, the layer bits and
 * which commands they take. A true answer from DoCommand or DoMenu means that the window dealt
 * with the message; false leaves it to others.
 */
#include <gtest/gtest.h>

#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/windows/window_kinds.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

using WindowKinds = WindowTest;

// The root of the text must be a CContext, because static_cast checks nothing. A failed build
// gives an empty pointer, which the callers assert on; otherwise the caller owns the window.
std::unique_ptr<CWindow> Build(const char* text) {
  CBuildContext context;
  CView* built = BuildFromLayoutText(context, text);
  return std::unique_ptr<CWindow>(built != nullptr ? static_cast<CContext*>(built)->AsWindow() : nullptr);
}

TEST_F(WindowKinds, EachClassNameBuildsAWindowOfItsKindAndLayer) {
  struct Case {
    const char* text;
    std::int32_t kind;
    std::uint32_t layerBits;
  };
  // The plain CWindow row gets its kind from window_style; the others get it from the class name.
  const Case cases[] = {
      {"CDocumentWindow(width: 100, height: 80);", kWin_Document, 0},
      {"CAlert(width: 100, height: 80);", kWin_Alert, window_state_bit::kModal},
      {"CDialog(width: 100, height: 80);", kWin_Dialog, window_state_bit::kModal},
      {"CFloater(width: 100, height: 80);", kWin_Palette, window_state_bit::kFloatingLayer},
      {"CWindow(width: 100, height: 80, window_style: 7);", kWin_MDIFrame, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto window = Build(c.text);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetKind(), c.kind);
    // Masks out unrelated state bits; a row with 0 requires all three layers to be clear.
    const std::uint32_t layers =
        window_state_bit::kModal | window_state_bit::kFloatingLayer | window_state_bit::kPopupLayer;
    EXPECT_EQ(window->GetWindowStateBits().Get() & layers, c.layerBits);
  }
}

TEST_F(WindowKinds, ADocumentWindowStopsItselfOnItsCloseCommandAndEnablesTheItem) {
  auto window = Build("CDocumentWindow(width: 100, height: 80);");
  ASSERT_NE(window, nullptr);
  window->CExecutable::Open();
  // The close command and a click in the close box.
  for (const char* name : {"tarvo/command/close", "Tarvo/Window/CloseBox"}) {
    // Cleared on each turn, so that the second name has to raise the request itself.
    window->SetStopRequest(false);
    CCommandMessage close(nullptr, CItemID(name));
    EXPECT_TRUE(window->DoCommand(close)) << name;
    EXPECT_TRUE(window->IsStopRequested()) << name;
  }
  CMenuMessage item(CItemID("tarvo/command/close"), nullptr, nullptr, 0, 0);
  EXPECT_TRUE(window->DoMenu(item));
  CCommandMessage other(nullptr, CItemID("tarvo/command/copy"));
  EXPECT_FALSE(window->DoCommand(other));
}

TEST_F(WindowKinds, ADialogKeepsTheApplicationMenuEnabledAndLeavesEditingToTheWindow) {
  // Constructed directly and never opened; menu messages are answered all the same.
  CDialog dialog(nullptr, kWin_CanMove, CWindowState(), 0);
  CMenuMessage apple(CItemID("tarvo/menu/apple"), nullptr, nullptr, 0, 0);
  EXPECT_TRUE(dialog.DoMenu(apple));
  CMenuMessage copy(CItemID("tarvo/command/copy"), nullptr, nullptr, 0, 0);
  EXPECT_FALSE(dialog.DoMenu(copy));
  EXPECT_EQ(dialog.GetKind(), kWin_Dialog);
}

}  // namespace
}  // namespace Tarvo::testing
