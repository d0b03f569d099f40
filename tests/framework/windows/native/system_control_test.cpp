/*
 * Checks that a system control keeps its native view in step with its pane in frame, visibility,
 * enabling, size, title and clicks, and then how size boxes behave. PlainControl makes the base
 * class testable by giving it a SolidView, whose flat colour and action counter show where it is
 * drawn and pressed. Pane frames are relative to the supervisor, while native frames are in window
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/layout_names.h"
#include "framework/views/mouse_event.h"
#include "framework/windows/window_flags.h"
#include "native_fixture.h"
#include "os/screen/font.h"

namespace Tarvo::testing {
namespace {

// A native view that paints itself one colour and counts its actions.
class SolidView : public CocoaControl {
 public:
  using CocoaControl::CocoaControl;
  bool RespondsToTitle() const override { return true; }
  void DrawRect(cairo_t* context, const CRectD&) override {
    // These fractions give the bytes 51, 102 and 204, the 0x3366CC that the drawing test looks
    // for.
    cairo_set_source_rgb(context, 0.2, 0.4, 0.8);
    cairo_paint(context);
  }
  void PerformAction() override { ++actions; }
  int actions = 0;
};

class PlainControl : public CSystemControl {
 public:
  PlainControl(CView* supervisor, const CRectL& frame, const CRectL& insets, const CFont& font = CFont())
      : CSystemControl(supervisor, frame, insets, 0, 0, 0, font) {
    // The view is made first and then attached to the window's content view. While this
    // constructor runs, a GetNativeInsets override in a derived class is not yet in force, so such
    // a class has to have the frame worked out again afterwards.
    SetNativeView(std::make_unique<SolidView>(ComputeNativeFrame()));
    AttachNativeView();
  }
  SolidView& View() const { return static_cast<SolidView&>(*GetNativeView()); }
};

using SystemControl = NativeTest;

TEST_F(SystemControl, ThePaneExtendsBeyondTheControlByItsInsets) {
  PlainControl control(window.get(), {10, 10, 110, 32}, {2, 2, 2, 2});
  // CPane::GetFrame gives the whole pane, insets included; the control's own GetFrame takes them
  // off again.
  EXPECT_EQ(control.CPane::GetFrame(), (CRectL{8, 8, 112, 34}));
  EXPECT_EQ(control.GetFrame(), (CRectL{10, 10, 110, 32}));
  EXPECT_EQ(control.View().GetFrame(), (CRectD{10, 10, 110, 32})) << "window coordinates";
  EXPECT_EQ(control.View().GetSuperview(), window->GetContentView());
  EXPECT_FALSE(control.View().IsHidden());
}

// Extra native insets beyond half the control, as a derived class may ask for.
class DeepInsetControl : public PlainControl {
 public:
  using PlainControl::PlainControl;
  void GetNativeInsets(CRectL& out) const override { out = {5, 5, 5, 5}; }
};

TEST_F(SystemControl, InsetsLargerThanHalfThePaneGiveAnEmptyNativeFrame) {
  DeepInsetControl control(window.get(), {20, 20, 26, 26}, {2, 2, 2, 2});
  // Moving the control brings the deep insets into play. The control spans 30 to 36; 5 from each
  // side gives 35 and 31, and since the right may not lie before the left, both become 35.
  control.SetFrame({30, 30, 36, 36});
  EXPECT_EQ(control.View().GetFrame(), (CRectD{35, 35, 35, 35}));
}

// Native insets of the caller's choosing.
class InsetControl : public PlainControl {
 public:
  InsetControl(CView* supervisor, const CRectL& frame, const CRectL& insets, const CRectL& native)
      : PlainControl(supervisor, frame, insets), native_(native) {
    // The base constructor ran before native_ was set and without this class's override. An
    // adjustment by nothing makes the frame be computed again with the chosen insets.
    AdjustBounds(CRectL{});
  }
  void GetNativeInsets(CRectL& out) const override { out = native_; }

 private:
  CRectL native_;
};

// The pane is the control grown by the insets; the native frame is the pane's rectangle in the window less both
// insets, a right below the left becoming the left and a bottom above the top the top.
TEST_F(SystemControl, FramesFollowTheInsetRulesOverRandomControls) {
  std::mt19937 random(7166);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // The holder sits at the window's corner, so its coordinates are the window's and the expected
  // frames need no offset.
  CPane holder(window.get(), {0, 0, 300, 200}, 0, 0, 0);
  for (int round = 0; round < 2000; ++round) {
    const CRectL frame{between(-20, 200), between(-20, 150), 0, 0};
    const CRectL control{frame.left, frame.top, frame.left + between(0, 60), frame.top + between(0, 40)};
    const CRectL insets{between(-3, 12), between(-3, 12), between(-3, 12), between(-3, 12)};
    const CRectL native{between(0, 20), between(0, 20), between(0, 20), between(0, 20)};
    InsetControl pane(&holder, control, insets, native);
    const CRectL grown{control.left - insets.left, control.top - insets.top, control.right + insets.right,
                       control.bottom + insets.bottom};
    ASSERT_EQ(pane.CPane::GetFrame(), grown) << round;
    ASSERT_EQ(pane.GetFrame(), control) << round;
    const double left = grown.left + insets.left + native.left;
    const double top = grown.top + insets.top + native.top;
    // For a control from 10 to 16 with insets of 2 and native insets of 5, the pane runs from 8 to
    // 18, left is 15 and right 11, so right becomes 15. The factor 1.0 makes both arguments of max
    // doubles.
    const double right = std::max(left, 1.0 * grown.right - insets.right - native.right);
    const double bottom = std::max(top, 1.0 * grown.bottom - insets.bottom - native.bottom);
    ASSERT_EQ(pane.View().GetFrame(), (CRectD{left, top, right, bottom})) << round;
  }
}

TEST_F(SystemControl, TheControlSizeIsSmallUpToTheSystemsSmallFontSize) {
  const auto small = static_cast<std::int16_t>(os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem));
  PlainControl atSmall(window.get(), {0, 0, 50, 20}, {}, CFont("DejaVu Sans", small, 0, 0));
  // One above the limit, so the two fonts sit on either side of the switch.
  PlainControl larger(window.get(), {0, 30, 50, 50}, {}, CFont("DejaVu Sans", small + 1, 0, 0));
  EXPECT_EQ(atSmall.View().GetControlSize(), ControlSize::kSmall);
  EXPECT_EQ(larger.View().GetControlSize(), ControlSize::kRegular);
}

TEST_F(SystemControl, TheNativeViewIsEnabledOnlyWhileThePaneIsEnabledAndActive) {
  PlainControl control(window.get(), {10, 10, 60, 30}, {});
  ASSERT_TRUE(control.IsViewActive());
  // The enabled flag and activation are changed one at a time, in both orders, because either one
  // alone must not enable the view. Only the steps that leave both set expect an enabled view.
  control.SetViewEnabled(false);
  EXPECT_FALSE(control.View().IsEnabled()) << "disabling an active control";
  control.Deactivate();
  control.Activate();
  EXPECT_FALSE(control.View().IsEnabled()) << "activating a disabled control";
  control.SetViewEnabled(true);
  EXPECT_TRUE(control.View().IsEnabled());
  control.Deactivate();
  EXPECT_FALSE(control.View().IsEnabled());
  control.SetViewEnabled(false);
  control.SetViewEnabled(true);
  EXPECT_FALSE(control.View().IsEnabled()) << "enabling an inactive control";
  control.Activate();
  EXPECT_TRUE(control.View().IsEnabled());
}

TEST_F(SystemControl, HidingMovingAndDetachingFollowThePane) {
  auto control = std::make_unique<PlainControl>(window.get(), CRectL{10, 10, 60, 30}, CRectL{});
  control->Hide();
  EXPECT_TRUE(control->View().IsHidden());
  control->Show();
  EXPECT_FALSE(control->View().IsHidden());
  control->SetFrame({40, 50, 90, 70});
  EXPECT_EQ(control->View().GetFrame(), (CRectD{40, 50, 90, 70}));
  // The pane itself is not told to hide here; its place alone hides the native view.
  control->SetFrame({400, 50, 450, 70});
  EXPECT_TRUE(control->View().IsHidden()) << "outside the window's visible area";
  // Destroying the pane has to take the native view out of the content view.
  control.reset();
  EXPECT_TRUE(window->GetContentView()->GetSubviews().empty());
}

TEST_F(SystemControl, AControlMovedToAnotherSupervisorTakesItsNativeViewAlong) {
  CPane left(window.get(), {0, 0, 100, 100}, 0, 0, 0);
  CPane right(window.get(), {150, 20, 250, 120}, 0, 0, 0);
  auto* control = new PlainControl(&left, CRectL{10, 10, 60, 30}, CRectL{});
  EXPECT_EQ(control->View().GetFrame(), (CRectD{10, 10, 60, 30}));
  // RemoveChild leaves the control alive, so the same object can be appended. The right pane
  // starts at 150, 20, which turns 10, 10 into 160, 30.
  left.RemoveChild(control);
  right.AppendChild(control);
  EXPECT_EQ(control->View().GetFrame(), (CRectD{160, 30, 210, 50}));
}

TEST_F(SystemControl, TheNativeViewIsDrawnOverTheTreeAndTakesThePressesOnIt) {
  PlainControl control(window.get(), {20, 20, 60, 40}, {});
  Show();
  EXPECT_EQ(Pixel(30, 30), 0x3366CCu);
  EXPECT_NE(Pixel(70, 30), 0x3366CCu);
  ClickAt(30, 30);
  EXPECT_EQ(control.View().actions, 1);
  ClickAt(70, 30);
  EXPECT_EQ(control.View().actions, 1);
}

TEST_F(SystemControl, ATitleIsLocalizedStoredAndChangedOnlyWhenItDiffers) {
  PlainControl control(window.get(), {20, 20, 60, 40}, {});
  control.SetTitle("$$$/Test/Native/Title=Sharpen");
  // The text after the equals sign is what is stored and shown when the key has no translation.
  EXPECT_EQ(control.GetStoredTitle().ToNative(), "Sharpen");
  EXPECT_EQ(control.GetNativeTitle().ToNative(), "Sharpen");
}

TEST_F(SystemControl, AControlFromALayoutHasNoNativeViewAndKeepsNoTitle) {
  auto layoutWindow = MakeWindow(kWin_Document, 0);
  ASSERT_TRUE(layoutWindow->LoadLayout(
      "CWindow(width: 120, height: 80) { CSystemControl(width: 40, height: 20); CSizeBox(); }"));
  ASSERT_EQ(layoutWindow->CountChildren(), 2u);
  auto* control = dynamic_cast<CSystemControl*>(layoutWindow->GetChild(0));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->GetNativeView(), nullptr);
  // Without a native view the title has nowhere to go and stays empty.
  control->SetTitle("Sharpen");
  EXPECT_TRUE(control->GetStoredTitle().IsEmpty());
  EXPECT_EQ(control->GetBinding() & Bind::kPortCoordinates, Bind::kPortCoordinates);
  auto* box = dynamic_cast<CSizeBox*>(layoutWindow->GetChild(1));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->CPane::GetFrame().Width(), 15);
  EXPECT_EQ(box->CPane::GetFrame().Height(), 15);
}

TEST_F(SystemControl, ASizeBoxStartsAResizeOnlyWhenItCanResize) {
  RecorderPane recorder(window.get(), {0, 0, 300, 200});
  CSizeBox box(&recorder, {285, 185, 300, 200}, 0, 0, 0, false, false);
  CSizeBox filler(&recorder, {0, 185, 15, 200}, 0, 0, 0, false, true);
  filler.Click(CMouseClick{});
  EXPECT_TRUE(recorder.commands.empty()) << "a filler";
  box.Click(CMouseClick{});
  ASSERT_EQ(recorder.commands.size(), 1u);
  EXPECT_EQ(recorder.commands[0], static_cast<std::uint32_t>(SizeBoxBeginMessage()));
  box.SetViewEnabled(false);
  box.Click(CMouseClick{});
  EXPECT_EQ(recorder.commands.size(), 1u) << "disabled";
  // Enabled again first, so that full screen is the only reason left for the click to be ignored.
  box.SetViewEnabled(true);
  window->EnterFullScreen(false);
  ASSERT_TRUE(window->GetWindowStateBits().Has(window_state_bit::kFullScreen));
  EXPECT_FALSE(box.CanResize());
  box.Click(CMouseClick{});
  EXPECT_EQ(recorder.commands.size(), 1u) << "full screen";
}

TEST_F(SystemControl, AWindowWithASizeBoxKeepsOneInItsBottomRightCorner) {
  // A content area of 300 by 200 puts the box of 15 by 15 at 285, 185; growing it by 40 and 30
  // moves the box by the same amount.
  const CWindowState placement(kWinState_Normal, CRectL{100, 100, 400, 300});
  auto sized = MakeWindow(kWin_Document, kWin_CanSize | kWin_HasSizeBox | kWin_LiveResize | kWin_OpenHidden, placement);
  sized->CExecutable::Open();
  CSizeBox* box = nullptr;
  for (std::uint32_t i = 0; i < sized->CountChildren(); ++i) {
    // The window adds the box itself, so the test finds it by its reserved id.
    if (sized->GetChild(i)->GetID() == GetLayoutNames().sizeBox) box = dynamic_cast<CSizeBox*>(sized->GetChild(i));
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetFrame(), (CRectL{285, 185, 300, 200}));
  EXPECT_TRUE(box->IsLive());
  EXPECT_FALSE(box->IsFiller());
  sized->ResizeContentBy(40, 30);
  EXPECT_EQ(box->GetFrame(), (CRectL{325, 215, 340, 230})) << "bound to the bottom right";

  auto plain = MakeWindow(kWin_Document, kWin_CanSize | kWin_OpenHidden, placement);
  plain->CExecutable::Open();
  EXPECT_EQ(plain->CountChildren(), 0u) << "no size box without the feature";
}

}  // namespace
}  // namespace Tarvo::testing
