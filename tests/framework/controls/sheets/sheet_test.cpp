/*
 * Checks the edit field a sheet opens over its content: where it is placed, what ends the edit,
 * and where the target goes afterwards. The fixture puts a sheet with more content than it can
 * show into a pane drawn in memory, and Edit starts an edit in it. An edit can end by a direct
 * call, by scrolling or resizing, by the target leaving, or by Return. The last test builds a
 * sheet from layout text instead and checks its options.
 */
#include "framework/controls/sheets/sheet.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/font.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "framework/windows/edit/edit_string.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

CKeyboardMessage Return() { return CKeyboardMessage(GetFrameworkNames().keyDown, CKeyInfo{36, '\r'}, CKeyboardMod()); }

class Sheets : public ::testing::Test {
 protected:
  Sheets() {
    // The window is a live target, so the target goes back to it when an edit ends.
    root_.SetTargetOptions(true, true, false);
    sheet_ = new CSheet(&root_, CRectL{10, 10, 110, 70}, ViewOption::kTarget, Bind::kScrollable, CObjID(5));
    // The image is 300 high in a frame of 60, which leaves room to scroll.
    sheet_->SetImageRect({0, 0, 100, 300}, false);
  }
  // By default the field does not take the target, so a test can end the edit without a change of
  // target playing a part.
  CEditString* Edit(const CRectL& rect, bool activate = false) {
    return sheet_->BeginEdit(rect, sheet_->GetFont(), "name", 0, activate);
  }

  ImageContext root_{200, 100};
  CSheet* sheet_ = nullptr;
};

TEST_F(Sheets, AFieldAtTheEdgeIsGrownByAPixelAndKeptInsideTheBounds) {
  CEditString* field = Edit({0, 20, 100, 36});
  ASSERT_NE(field, nullptr);
  // Growing by a pixel gives {-1, 19, 101, 37}, and the left and right sides are then cut back to
  // 0 and 100.
  EXPECT_EQ(field->GetFrame(), (CRectL{0, 19, 100, 37}));
  EXPECT_EQ(field->GetID(), CObjID("Tarvo/Sheet/EditField"));
  EXPECT_EQ(field->GetSupervisor(), sheet_);
  EXPECT_EQ(field->GetText(), CString("name"));
  EXPECT_TRUE(sheet_->IsEditing());
  EXPECT_EQ(sheet_->GetEditField(), field);
  EXPECT_EQ(Edit({10, 10, 50, 20})->GetFrame(), (CRectL{9, 9, 51, 21})) << "a new edit replaces the field";
  EXPECT_EQ(sheet_->CountChildren(), 1u);
}

TEST_F(Sheets, EndingAnEditKeepsTheFieldButReportsNoEdit) {
  CEditString* field = Edit({10, 10, 50, 20});
  sheet_->EndEdit();
  EXPECT_FALSE(sheet_->IsEditing());
  // The hidden field is still a child of the sheet, so only this null and IsEditing tell that no
  // edit is going on.
  EXPECT_EQ(sheet_->GetEditField(), nullptr);
  EXPECT_FALSE(field->IsVisible());
  EXPECT_EQ(sheet_->CountChildren(), 1u);
  EXPECT_EQ(sheet_->GetChild(0), field);
}

TEST_F(Sheets, ScrollingOrResizingEndsTheEdit) {
  Edit({10, 10, 50, 20});
  sheet_->ScrollToPosition({0, 30}, false, false);
  EXPECT_FALSE(sheet_->IsEditing());
  // Starts a new edit, since the scroll ended the first and the resize has to be tested on its
  // own.
  Edit({10, 10, 50, 20});
  sheet_->SetSize(80, 50);
  EXPECT_FALSE(sheet_->IsEditing());
}

TEST_F(Sheets, TheTargetGoingToTheFieldKeepsTheEditAndGoingElsewhereEndsIt) {
  sheet_->SetTargetOptions(true, true, false);
  ASSERT_TRUE(sheet_->BecomeTarget(false));
  // Moves the target from the sheet to its own field, which must not count as the sheet losing it.
  CEditString* field = Edit({10, 10, 50, 20}, true);
  EXPECT_TRUE(field->IsTarget());
  EXPECT_TRUE(sheet_->IsEditing());
  // Lies beside the sheet and is not its child, so giving it the target takes the target out of
  // the sheet altogether.
  auto* other = new testing::ColourPane(&root_, {150, 10, 190, 40}, 0xFFFFFF);
  other->SetTargetOptions(true, true, false);
  ASSERT_TRUE(other->BecomeTarget(false));
  EXPECT_FALSE(sheet_->IsEditing());
}

TEST_F(Sheets, ReturnEndsTheEditOnlyWhileTheFieldHoldsTheTarget) {
  Edit({10, 10, 50, 20}, false);
  CKeyboardMessage key = Return();
  // The field is open but does not hold the target, so the sheet leaves the key unhandled and the
  // edit goes on.
  EXPECT_FALSE(sheet_->HandleSheetKey(key));
  EXPECT_TRUE(sheet_->IsEditing());

  CEditString* field = Edit({10, 10, 50, 20}, true);
  ASSERT_TRUE(field->IsOnDuty());
  EXPECT_TRUE(sheet_->HandleSheetKey(key));
  EXPECT_FALSE(sheet_->IsEditing());
  EXPECT_FALSE(field->IsOnDuty());
  // The target passes to the root, which can take it only because the fixture set its target
  // options.
  EXPECT_TRUE(root_.IsTarget());
}

TEST(SheetLayout, BuildsAnEmptyScrollPaneWithTheSheetOptions) {
  // This test does not use the fixture and links the builders itself before it builds from text.
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(300, 200);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* sheet = dynamic_cast<CSheet*>(
      BuildFromLayoutText(context, "CSheet(width: 120, height: 80, view_id: 9, view_draw_parts: true);"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetID(), CObjID(9));
  EXPECT_EQ(sheet->GetBinding(), 0xC303u);
  EXPECT_TRUE(sheet->GetViewState().Has(ViewState::kContextClick));
  EXPECT_TRUE(sheet->GetViewState().Has(ViewState::kInvalidOnActivate));
  // The layout asks for view_draw_parts, yet the finished sheet does not have that state.
  EXPECT_FALSE(sheet->GetViewState().Has(ViewState::kDrawParts));
  EXPECT_EQ(sheet->GetContextMenu(), nullptr);
  EXPECT_FALSE(sheet->IsEditing());
}

}  // namespace
}  // namespace Tarvo
