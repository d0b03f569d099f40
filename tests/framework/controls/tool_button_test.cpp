/*
 * Checks the default size of a tool button built from layout text, and how a button without a tool
 * set draws and answers a click. The fixture swaps in a process whose interface scale a test can
 * change, and gives the layout loader an in-memory root and a message-counting pane as parents. A
 * test sets the scale before it builds a button, then reads the frame, or compares pixels once the
 * root has drawn what is pending.
 */
#include "framework/controls/tool_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/button_face.h"
#include "framework/controls/control_builders.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

class ScaledProcess : public testing::PictureProcess {
 public:
  double GetInterfaceScale() const override { return scale; }
  double scale = 1.0;
};

class Sink : public CPane {
 public:
  explicit Sink(CView* supervisor) : CPane(supervisor, CRectL{0, 0, 200, 100}, 0, 0, 0) {}
  ~Sink() override { Detach(); }
  // The comma expression counts the message and then returns true, whatever the message holds.
  bool DoCommand(CCommandMessage&) override { return ++messages, true; }
  bool DoValue(CValueMessage&) override { return ++messages, true; }
  int messages = 0;
};

class ToolButtons : public ::testing::Test {
 protected:
  ToolButtons() {
    testing::Process();
    previous_ = SetProcess(&process_);
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &sink_;
    context_.currentParent = &root_;
  }
  // The body runs before the members are destroyed, so the process pointer is put back while
  // process_ still exists.
  ~ToolButtons() override { SetProcess(previous_); }
  CToolButton* Build(const char* text) { return dynamic_cast<CToolButton*>(BuildFromLayoutText(context_, text)); }

  ScaledProcess process_;
  CProcess* previous_ = nullptr;
  ImageContext root_{200, 100};
  Sink sink_{&root_};
  CBuildContext context_;
};

TEST_F(ToolButtons, AnUnsizedToolButtonIs26By22TimesTheScale) {
  CToolButton* plain = Build("CToolButton();");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetFrame(), (CRectL{0, 0, 26, 22}));
  process_.scale = 2.0;
  CToolButton* scaled = Build("CToolButton();");
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->GetFrame().Width(), 52);
  EXPECT_EQ(scaled->GetFrame().Height(), 44);
  // The scale is still 2 here, so the width of 26 comes from the view option alone.
  CToolButton* fixed = Build("CToolButton(view_options: kView_NoScaleUIForFont);");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->GetFrame().Width(), 26);
  EXPECT_EQ(fixed->GetKind(), kRadioButton);
}

TEST_F(ToolButtons, WithoutASetAButtonDrawsItsBackgroundOrFaceAndClickingSendsNothing) {
  CToolButton* button = Build("CToolButton(tool_set: 'no/such/set');");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetToolSet(), nullptr);
  EXPECT_EQ(button->GetToolIcon(), nullptr);
  button->Click(CMouseClick({3, 3}, CKeyboardMod(), CSystemTime(), CObjID{}, CObjID{}));
  EXPECT_EQ(sink_.messages, 0);

  root_.DrawPending();
  // (13, 11) is the middle of the 26 by 22 button; the same colour near the corner shows that no
  // face was drawn.
  const std::uint32_t background = root_.Pixel(13, 11);
  EXPECT_EQ(root_.Pixel(1, 1), background) << "only the background";

  button->MouseEntered();
  root_.DrawPending();
  // The reference paints its own background first, so the face goes over the same pixels as the
  // button's does.
  ImageContext reference(200, 100);
  reference.DrawPending();
  DrawPushButtonFace(reference, nullptr, CRectL{0, 0, 26, 22}, FaceLook{false, false, true});
  for (std::int32_t y = 0; y < 22; ++y)
    for (std::int32_t x = 0; x < 26; ++x) ASSERT_EQ(root_.Pixel(x, y), reference.Pixel(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace Tarvo
