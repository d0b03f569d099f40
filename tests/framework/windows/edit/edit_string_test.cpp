/*
 * Drives edit fields inside a test window and checks what they send upward, what the native editor
 * holds and where the focus goes. The fixture opens the window, registers a default and a cancel
 * button, and puts a recording pane in it; the fields are built under that pane or under a pane
 * inside it. Input enters through the offscreen native editor or its listener, passes the field,
 * and ends as text, as notices and commands in the pane's vectors, or as pushes on the buttons.
 * The vectors and counters run on through a test, so a check covers what has happened since the
 * last clear.
 */
#include "framework/windows/edit/edit_string.h"

#include <gtest/gtest.h>

#include <vector>

#include "../window_fixture.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/window_button.h"
#include "os/screen/offscreen/offscreen_editor.h"
#include "scripted_validator.h"

namespace Tarvo::testing {
namespace {

// Not zero on purpose: a field with id 0 sends neither notices nor commands, as the silent field
// further down shows.
constexpr std::uint32_t kFieldId = 0x7001;

// The supervisor of the fields: it records the value kinds and commands that climb to it.
class RecordingPane : public CPane {
 public:
  // kTarget is what lets the fields below take the keyboard. A field under a pane built without it
  // refuses the focus.
  RecordingPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  bool DoValue(CValueMessage& message) override {
    // Both vectors get one entry per notice, so equal indexes describe the same message. A test
    // that compares senders has to clear the two together.
    values.push_back(message.GetValue());
    senders.push_back(message.GetWhat());
    return true;
  }
  bool DoCommand(CCommandMessage& message) override {
    // Recorded before the answer is given, so a command shows up here even when the pane then
    // declines it.
    commands.push_back(message.GetWhat());
    return handlesCommands;
  }
  std::vector<std::int32_t> values;
  std::vector<std::uint32_t> senders;
  std::vector<std::uint32_t> commands;
  // True stops Return at this pane; false lets it travel on to the window's default button.
  bool handlesCommands = true;
};

// A push button reduced to its two flags and a counter. The window reaches it through the pointer
// given to AddPushButton, and the tests read how often Return or Escape got that far.
class Button : public CWindowButton {
 public:
  Button(bool isDefault, bool isCancel) : default_(isDefault), cancel_(isCancel) {}
  bool IsLiveButton() const override { return true; }
  bool IsButtonTarget() const override { return false; }
  bool IsDefault() const override { return default_; }
  bool IsCancel() const override { return cancel_; }
  void SetDefault(bool on) override { default_ = on; }
  void SetCancel(bool on) override { cancel_ = on; }
  void SetReturnHighlight(bool) override {}
  bool Push() override {
    ++pushes;
    return true;
  }
  int pushes = 0;

 private:
  bool default_;
  bool cancel_;
};

class EditStringTest : public WindowTest {
 protected:
  EditStringTest() {
    // The qualified name picks CExecutable's own Open, whatever a class below it overrides.
    window->CExecutable::Open();
    window->AddPushButton(&ok);
    window->AddPushButton(&cancel);
    owner = new RecordingPane(window.get(), {0, 0, 400, 300});
    owner->InitializeTree();
    owner->Show();
  }
  ~EditStringTest() override {
    // Members are destroyed in reverse order of declaration, so both buttons go before the window
    // does. Taking them out here keeps the window from holding pointers to destroyed buttons
    // during its own teardown.
    window->RemovePushButton(&ok);
    window->RemovePushButton(&cancel);
  }

  // The frame is in the owner's coordinates, and since the owner starts at 0, 0 these are also the
  // window's. With maxCharacters 0 the tests type without meeting a limit.
  CEditString* Field(std::uint32_t textOptions, CRectL frame = {20, 20, 220, 44}, std::int32_t maxCharacters = 0,
                     CObjID id = kFieldId, std::int32_t alignment = 0) {
    auto* field = new CEditString(owner, frame, CEditString::GetCompactInsets(), 0, 0, id, textOptions,
                                  *GetDrawTools()->GetFontUI(), alignment, maxCharacters);
    field->InitializeTree();
    field->Show();
    return field;
  }
  static os::screen::OffscreenEditor& Native(const CEditString& field) {
    // The cast is unchecked, so it holds only while the screen in use hands out offscreen editors.
    return static_cast<os::screen::OffscreenEditor&>(field.GetEditorView()->GetEditor());
  }
  // A failed ASSERT returns from this helper only; the test that called it carries on, with the
  // failure recorded.
  static void Focus(CEditString* field) { ASSERT_TRUE(field->BecomeTarget(false)); }
  // A key as the toolkit sends it to the focused editor.
  static void Press(CEditString* field, std::uint16_t code, char16_t character, std::uint32_t modifiers = 0) {
    os::NativeEvent key;
    key.type = os::NativeEventType::kKeyDown;
    key.keyCode = code;
    key.character = character;
    // Both characters are equal, so a shortcut such as Command with c still carries the plain
    // letter.
    key.characterIgnoringModifiers = character;
    key.modifierFlags = modifiers;
    // Only the listener hears the key; nothing here types it into the editor, unlike Type. The
    // listener's answer is dropped, so a test that needs it calls KeyPressed itself.
    Native(*field).Listener()->KeyPressed(key);
  }

  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget);
  RecordingPane* owner = nullptr;
  // The first flag makes a button the default, the second the cancel button.
  Button ok{true, false};
  Button cancel{false, true};
};

TEST_F(EditStringTest, TypingSendsBeganAndTypedNoticesAndReturnCommitsSendsTheCommandAndReachesTheDefaultButton) {
  CEditString* field = Field(kEdit_NoOptions);
  Focus(field);
  EXPECT_TRUE(field->IsEditing());
  EXPECT_TRUE(Native(*field).HasFocus());
  Native(*field).Type("ab");
  EXPECT_EQ(field->GetText(), "ab");
  // 1 reports that editing began and 4 that text was typed, once for each of the two letters. A
  // commit is 5.
  EXPECT_EQ(owner->values, (std::vector<std::int32_t>{1, 4, 4}));

  // With the command declined, one Return has three effects: the commit notice, the command under
  // the field's id, and a push on the default button.
  owner->handlesCommands = false;
  Native(*field).Type("\n");
  EXPECT_EQ(owner->values.back(), 5);
  EXPECT_EQ(owner->commands, (std::vector<std::uint32_t>{kFieldId}));
  EXPECT_EQ(ok.pushes, 1) << "an unhandled command lets Return go on to the default button";
  EXPECT_TRUE(Native(*field).HasFocus()) << "Return in a field does not end the edit";

  owner->handlesCommands = true;
  Native(*field).Type("\n");
  // The counter was not reset, so it still shows the push from the first Return.
  EXPECT_EQ(ok.pushes, 1) << "a handled command keeps Return";
}

TEST_F(EditStringTest, EscapeAndTabGoToTheWindowAndTheNextField) {
  CEditString* first = Field(kEdit_NoOptions);
  CEditString* second = Field(kEdit_NoOptions, {20, 60, 220, 84});
  Focus(first);
  // Escape is key code 53 with character 27. It has to reach the cancel button without leaving a
  // character in the text.
  Press(first, 53, 27);
  EXPECT_EQ(cancel.pushes, 1);
  EXPECT_EQ(first->GetText(), "");
  Press(first, 48, 9);
  // The target, the editing state and the native focus are checked separately, because Tab has to
  // move them together.
  EXPECT_TRUE(second->IsTarget());
  EXPECT_TRUE(second->IsEditing());
  EXPECT_FALSE(first->IsEditing());
  EXPECT_TRUE(Native(*second).HasFocus());
}

TEST_F(EditStringTest, AFullFieldBeepsOnALetterButReplacesASelectionAndStillPassesControlKeys) {
  CEditString* field = Field(kEdit_NoOptions, {20, 20, 220, 44}, 4);
  Focus(field);
  Native(*field).Type("abcd");
  // The limit is 4 and nothing is selected, so a fifth letter is refused with one beep.
  Native(*field).Type("e");
  EXPECT_EQ(field->GetText(), "abcd");
  EXPECT_EQ(twin_.Beeps(), 1);
  // Characters 1 and 2 are selected, \"bc\". Typing X gives 4 - 2 + 1 = 3 characters, which fits,
  // so the beep count stays at 1.
  field->SetSelection(1, 3);
  Native(*field).Type("X");
  EXPECT_EQ(field->GetText(), "aXd");
  EXPECT_EQ(twin_.Beeps(), 1);
  field->SelectAll();
  // The first letter replaces the whole selection and the other three fill the field to its limit
  // again, ready for the Backspace check.
  Native(*field).Type("abcd");
  os::NativeEvent backspace;
  backspace.type = os::NativeEventType::kKeyDown;
  backspace.keyCode = 51;
  backspace.character = backspace.characterIgnoringModifiers = 8;
  // False means that the listener did not take the key and leaves it to the native editor.
  EXPECT_FALSE(Native(*field).Listener()->KeyPressed(backspace)) << "a full field still lets Backspace through";
  // Three characters leave room for one more, so a Tab that entered the text would fit and show up
  // in the next check.
  field->SetText("aXd", false);
  Native(*field).Type("\t");
  EXPECT_EQ(field->GetText(), "aXd") << "Tab went to the framework, not into the text";
  EXPECT_EQ(twin_.Beeps(), 1);
}

TEST_F(EditStringTest, AValidatorThatRefusesKeepsTheFocusAndSendsNoCommit) {
  CEditString* field = Field(kEdit_NoOptions);
  ScriptedValidator validator;
  // Install hands the field the validator's address, so the object must stay in place for as long
  // as the field may ask it.
  validator.Install(field);
  Focus(field);
  Native(*field).Type("x");
  // The validator starts out refusing. The field takes the native focus back, and no 5 joins the
  // notices.
  Native(*field).Blur();
  EXPECT_TRUE(Native(*field).HasFocus());
  EXPECT_TRUE(field->IsEditing());
  EXPECT_TRUE(validator.interactive) << "a visible, enabled field of the active window may show an alert";
  EXPECT_EQ(owner->values, (std::vector<std::int32_t>{1, 4}));
  validator.accept = true;
  Native(*field).Blur();
  EXPECT_FALSE(Native(*field).HasFocus());
  EXPECT_EQ(owner->values, (std::vector<std::int32_t>{1, 4, 5}));
  // The commit was already sent when the native focus went. Moving the target to the window ends
  // the edit and must not send a second 5.
  ASSERT_TRUE(window->BecomeTarget(true));
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(owner->values, (std::vector<std::int32_t>{1, 4, 5})) << "committed once when the focus left";

  // Disabling ends the edit with a commit that no user can answer.
  Focus(field);
  // Beginning and typing again put 1 and 4 after the earlier 5, so a 5 at the end can only come
  // from Disable.
  Native(*field).Type("y");
  field->Disable();
  EXPECT_FALSE(field->IsEditing());
  EXPECT_FALSE(validator.interactive);
  EXPECT_EQ(owner->values.back(), 5);
}

// Tab leaves a field only when its validator takes the text: refused, the field keeps the target, the focus and
// the keys typed next, and the next field sends nothing.
TEST_F(EditStringTest, TabFromARefusedFieldKeepsItEditingAndLeavesTheNextFieldAlone) {
  // A different id lets the senders tell the two fields' notices apart.
  constexpr std::uint32_t kSecondId = 0x7002;
  CEditString* first = Field(kEdit_NoOptions);
  CEditString* second = Field(kEdit_NoOptions, {20, 60, 220, 84}, 0, kSecondId);
  ScriptedValidator validator;
  validator.Install(first);
  Focus(first);
  Native(*first).Type("no");
  // Drops the notices of beginning and typing, so that what follows comes from Tab alone.
  owner->values.clear();
  owner->senders.clear();
  Press(first, 48, 9);
  // Shows that Tab did consult the validator. The number of questions is left open.
  EXPECT_GT(validator.asked, 0);
  EXPECT_TRUE(first->IsTarget());
  EXPECT_TRUE(first->IsEditing());
  EXPECT_TRUE(Native(*first).HasFocus());
  EXPECT_FALSE(second->IsEditing());
  EXPECT_TRUE(owner->values.empty()) << "neither a commit of the refused field nor a beginning of the next one";
  // The letter lands after \"no\", so the refused Tab left the caret at the end as well.
  Native(*first).Type("x");
  EXPECT_EQ(first->GetText(), "nox");

  validator.accept = true;
  owner->values.clear();
  owner->senders.clear();
  Press(first, 48, 9);
  EXPECT_TRUE(second->IsTarget());
  EXPECT_TRUE(Native(*second).HasFocus());
  // The order matters: the field being left commits before the next one begins.
  EXPECT_EQ(owner->values, (std::vector<std::int32_t>{5, 1}));
  EXPECT_EQ(owner->senders, (std::vector<std::uint32_t>{kFieldId, kSecondId}));
}

TEST_F(EditStringTest, ReturnInAMultiLineFieldBreaksTheLineUnlessReturnIsEnter) {
  CEditString* lines = Field(kEdit_MultiLine, {20, 20, 220, 80});
  EXPECT_EQ(lines->GetEditorView()->GetEditor().Kind(), os::screen::EditorKind::kMultiLine);
  Focus(lines);
  Native(*lines).Type("a\nb");
  EXPECT_EQ(lines->GetText(), "a\nb");
  // The line break stayed in the text, so Return was not treated as Enter and no command was sent.
  EXPECT_TRUE(owner->commands.empty());

  CEditString* enter = Field(kEdit_MultiLine | kEdit_ReturnIsEnter, {20, 100, 220, 160});
  Focus(enter);
  owner->handlesCommands = false;
  Native(*enter).Type("c\n");
  EXPECT_EQ(enter->GetText(), "c");
  EXPECT_EQ(owner->commands.size(), 1u);
  // This count covers both fields: one push in total also shows that the first field's Return
  // never reached the button.
  EXPECT_EQ(ok.pushes, 1);
}

TEST_F(EditStringTest, AMultiLineFieldLeftForAnotherDropsItsSelection) {
  CEditString* lines = Field(kEdit_MultiLine, {20, 20, 220, 80});
  CEditString* single = Field(kEdit_NoOptions, {20, 100, 220, 124});
  Focus(lines);
  Native(*lines).Type("one\ntwo");
  // Positions 4 to 7 cover \"two\", since \"one\" and the line break take 0 to 3. On leaving, the
  // selection shrinks to its start, 4, and not to its end.
  Native(*lines).SetSelection(4, 7);
  Focus(single);
  EXPECT_FALSE(lines->IsEditing());
  EXPECT_EQ(Native(*lines).Selection(), (std::pair<std::int32_t, std::int32_t>{4, 4}));
}

TEST_F(EditStringTest, CutCopyPasteAndUndoGoThroughTheEditKeys) {
  CEditString* field = Field(kEdit_NoOptions);
  Focus(field);
  Native(*field).Type("hello");
  field->SetSelection(0, 5);
  constexpr std::uint32_t kCommand = os::native_modifier::kCommand;
  Press(field, 8, u'c', kCommand);
  EXPECT_EQ(twin_.ClipboardText(), "hello");
  // Copy left the text and the selection as they were, so Cut still has all five letters to take.
  Press(field, 7, u'x', kCommand);
  EXPECT_EQ(field->GetText(), "");
  Press(field, 9, u'v', kCommand);
  Press(field, 9, u'v', kCommand);
  EXPECT_EQ(field->GetText(), "hellohello");
  // Undo takes back the second paste only.
  field->Undo();
  EXPECT_EQ(field->GetText(), "hello");

  CEditString* secret = Field(kEdit_Password, {20, 60, 220, 84});
  EXPECT_EQ(secret->GetEditorView()->GetEditor().Kind(), os::screen::EditorKind::kSecure);
  Focus(secret);
  Native(*secret).Type("pw");
  // With the text selected, an unchanged clipboard is due to the secure field and not to an empty
  // selection.
  secret->SelectAll();
  twin_.SetClipboardText("kept");
  secret->Copy();
  EXPECT_EQ(twin_.ClipboardText(), "kept") << "a secure field never copies its text out";
}

// The menu item that an update enables or disables, as the menus' own operations would hear it.
struct EnabledItem {
  static inline int state = -1;  // -1 untouched, 0 disabled, 1 enabled
  static int Asked(CEditString& field, std::uint32_t what) {
    // Reset for each question, so that a message which is handled but sets nothing reads as -1 and
    // not as the previous answer.
    state = -1;
    MenuItemOperations operations;
    // The lambda captures nothing; it can write the result because state is static.
    operations.setEnabled = [](CMenuItem*, bool enabled, void*, std::int32_t) { state = enabled ? 1 : 0; };
    SetMenuItemOperations(operations);
    auto* item = reinterpret_cast<CMenuItem*>(&field);  // any non-null item; the operation only records
    CMenuMessage message(what, item, nullptr, 0, 0);
    const bool handled = field.DoMenu(message);
    // Default operations go back in before returning, so later menu updates no longer write to
    // state.
    SetMenuItemOperations(MenuItemOperations{});
    return handled ? state : -2;  // -2: left to the supervisors
  }
};

TEST_F(EditStringTest, WhileEditingTheEditMenuFollowsTheSelectionAndItsCommandsEditTheText) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  CEditString* field = Field(kEdit_NoOptions);
  // Asked before Focus, because the same field answers this item once it is editing.
  EXPECT_EQ(EnabledItem::Asked(*field, ids.copy), -2) << "a field that is not editing answers no menu";
  Focus(field);
  Native(*field).Type("hello");
  // An empty selection at the end of the text: Select All still has something to select, while
  // Copy and Cut have nothing to take.
  field->SetSelection(5, 5);
  EXPECT_EQ(EnabledItem::Asked(*field, ids.edit), 1);
  EXPECT_EQ(EnabledItem::Asked(*field, ids.selectAll), 1);
  EXPECT_EQ(EnabledItem::Asked(*field, ids.copy), 0) << "nothing selected";
  EXPECT_EQ(EnabledItem::Asked(*field, ids.cut), 0);
  // Even while editing, the field passes on the items that are not its own.
  EXPECT_EQ(EnabledItem::Asked(*field, ids.about), -2);
  CCommandMessage selectAll(ids.selectAll);
  EXPECT_TRUE(field->DoCommand(selectAll));
  EXPECT_EQ(EnabledItem::Asked(*field, ids.copy), 1);
  EXPECT_EQ(EnabledItem::Asked(*field, ids.clear), 1);
  CCommandMessage cut(ids.cut);
  EXPECT_TRUE(field->DoCommand(cut));
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(twin_.ClipboardText(), "hello");
  // Pastes what Cut has just put on the clipboard, so the text comes back.
  CCommandMessage paste(ids.paste);
  EXPECT_TRUE(field->DoCommand(paste));
  EXPECT_EQ(field->GetText(), "hello");
  CCommandMessage about(ids.about);
  EXPECT_FALSE(field->DoCommand(about));
}

TEST_F(EditStringTest, ProgramChangesSendNothingAndLeavingLocalizesTheText) {
  CEditString* field = Field(kEdit_NoOptions);
  field->SetText("same", false);
  Focus(field);
  // Removes the notice that Focus caused. The two calls after it set an equal and a different
  // text, and both must stay silent.
  owner->values.clear();
  field->SetText("same", false);
  field->SetText("other", false);
  EXPECT_TRUE(owner->values.empty());
  // An empty selection is the caret at the position asked, within the text.
  using Range = std::pair<std::int32_t, std::int32_t>;
  // The text is now \"other\", five characters long. Asking for 9, 9 therefore gives the caret at
  // 5, while 1, 4 is a real selection and comes back unchanged.
  for (const auto& [asked, caret] : {std::pair{Range{5, 5}, Range{5, 5}}, std::pair{Range{2, 2}, Range{2, 2}},
                                     std::pair{Range{9, 9}, Range{5, 5}}, std::pair{Range{1, 4}, Range{1, 4}}}) {
    field->SetSelection(asked.first, asked.second);
    EXPECT_EQ(Native(*field).Selection(), caret) << asked.first;
  }
  // Set on the native editor, so the raw form stays until the field is left. Leaving then replaces
  // it with the part after the equals sign.
  Native(*field).SetText("$$$/Test/Never/Defined=Shown");
  ASSERT_TRUE(window->BecomeTarget(true));
  EXPECT_EQ(field->GetText(), "Shown");

  // The last argument is the id, 0. Beginning, typing and Return all happen, yet nothing reaches
  // the owner.
  CEditString* silent = Field(kEdit_NoOptions, {20, 60, 220, 84}, 0, 0);
  owner->values.clear();
  Focus(silent);
  Native(*silent).Type("a\n");
  EXPECT_TRUE(owner->values.empty());
  EXPECT_TRUE(owner->commands.empty());
}

TEST_F(EditStringTest, AFieldGrowsWithItsTextFromItsAnchorInsideItsSupervisor) {
  CEditString* right = Field(kEdit_AutoGrow, {200, 20, 260, 44});
  // The 2 holds the right edge in place, the width may run from 10 to 1000, and the lines from 1
  // to 3.
  right->SetGrowLimits(2, 10, 1000, 1, 3);
  right->SetText("a rather longer text that grows", false);
  const CRectL grown = right->GetFrame();
  EXPECT_EQ(grown.right, 260) << "the right edge stays";
  EXPECT_GT(grown.Width(), 60);
  // The width limit of 1000 is wider than the 400 of the supervisor, so here it is the
  // supervisor's edges that stop the growth.
  right->SetText(std::string(200, 'w').c_str(), false);
  EXPECT_GE(right->GetFrame().left, 0);
  EXPECT_LE(right->GetFrame().right, 400);
}

// A multi-line field grows by the lines that its editor lays out, wrapped lines included: three words, each
// wider than half the field, take three lines.
TEST_F(EditStringTest, AMultiLineFieldGrowsByItsWrappedLines) {
  const CFont& font = *GetDrawTools()->GetFontUI();
  const std::int32_t word = window->TextWidth("wwwwww", font, 1);
  CFontMetrics metrics;
  window->GetFontMetrics(font, metrics);
  const std::int32_t line = metrics.ascent + metrics.descent + metrics.leading;
  CEditString* lines = Field(kEdit_MultiLine | kEdit_AutoGrow | kEdit_NoFrame, {20, 20, 220, 44});
  // One and a half words: one word fits on a line, two do not.
  const std::int32_t width = word * 3 / 2;
  // Equal smallest and largest widths fix the width, so only the height can answer to the text.
  lines->SetGrowLimits(0, width, width, 1, 5);
  const CRectL& space = lines->GetWhiteSpace();
  lines->SetText("wwwwww wwwwww wwwwww", false);
  EXPECT_EQ(lines->GetFrame().Width(), space.left + space.right + width);
  EXPECT_EQ(lines->GetFrame().Height(), space.top + space.bottom + 3 * line);
  lines->SetText("wwwwww\n", false);
  EXPECT_EQ(lines->GetFrame().Height(), space.top + space.bottom + 2 * line) << "a final line break opens a line";
  lines->SetText(std::string(40, 'w').c_str(), false);
  EXPECT_EQ(lines->GetFrame().Height(), space.top + space.bottom + 5 * line) << "no more than the largest count";
}

// The alignment given to a field is the native editor's: 1 left, 2 centre, 3 right, 4 justified, others natural.
TEST_F(EditStringTest, TheFieldsAlignmentIsTheEditors) {
  using os::screen::ParagraphAlignment;
  // The alignment arrives through the constructor here and through SetAlignment below; both must
  // map the numbers alike.
  CEditString* right = Field(kEdit_NoOptions, {20, 20, 220, 44}, 0, kFieldId, 3);
  EXPECT_EQ(Native(*right).Alignment(), ParagraphAlignment::kRight);
  const std::pair<std::int32_t, ParagraphAlignment> cases[] = {
      {1, ParagraphAlignment::kLeft},      {2, ParagraphAlignment::kCentre},  {3, ParagraphAlignment::kRight},
      {4, ParagraphAlignment::kJustified}, {0, ParagraphAlignment::kNatural}, {7, ParagraphAlignment::kNatural},
      {-1, ParagraphAlignment::kNatural},
  };
  for (const auto& [alignment, native] : cases) {
    right->SetAlignment(alignment);
    EXPECT_EQ(Native(*right).Alignment(), native) << alignment;
  }
  CEditString* lines = Field(kEdit_MultiLine, {20, 60, 220, 120}, 0, kFieldId, 2);
  EXPECT_EQ(Native(*lines).Alignment(), ParagraphAlignment::kCentre);
}

TEST_F(EditStringTest, FramedWhiteSpaceAndTheNativeFrameFollowThePane) {
  CEditString* framed = Field(kEdit_NoOptions, {20, 20, 220, 44});
  // The compact insets are 1, 1, 1, 2, as the unframed field below shows, and the frame adds 2 on
  // each side. The native frame moves in by the same 2: 20 becomes 22 and 220 becomes 218.
  EXPECT_EQ(framed->GetWhiteSpace(), (CRectL{3, 3, 3, 4}));
  EXPECT_EQ(framed->GetNativeFrame(), (CRectL{22, 22, 218, 42}));
  CEditString* plain = Field(kEdit_NoFrame, {20, 60, 220, 84});
  EXPECT_EQ(plain->GetWhiteSpace(), (CRectL{1, 1, 1, 2}));
  EXPECT_EQ(plain->GetNativeFrame(), (CRectL{20, 60, 220, 84}));
  plain->Hide();
  EXPECT_FALSE(Native(*plain).IsVisible());
  plain->Show();
  EXPECT_TRUE(Native(*plain).IsVisible());
  // The pane's rectangle lists edges, the native one a position and a size: 30 to 130 is a width
  // of 100, and 60 to 84 a height of 24.
  plain->SetFrame({30, 60, 130, 84});
  EXPECT_EQ(Native(*plain).Frame(), (os::screen::Rect{30, 60, 100, 24}));
}

TEST_F(EditStringTest, ALayoutFieldIsSizedFromItsDigitsLinesAndMargins) {
  CBuildContext context;
  // The layout text names no parent, so the context supplies the owner.
  context.defaultParent = owner;
  context.currentParent = owner;
  auto* field = dynamic_cast<CEditString*>(
      BuildFromLayoutText(context, "CEditString(view_id: 9, text_digits: 5, text_lines: 2, pad_width: 3);"));
  // The cast gives null when the layout yields no edit field, and the test has to stop before
  // using it.
  ASSERT_NE(field, nullptr);
  const CFont& font = *GetDrawTools()->GetFontUI();
  CFontMetrics metrics;
  window->GetFontMetrics(font, metrics);
  const std::int32_t zero = window->TextWidth("0", font, 1);
  const std::int32_t line = metrics.ascent + metrics.descent + metrics.leading;
  // Five digits, the frame insets 2 + 2, the white space 1 + 1 and 2; two lines, the frame 2 + 2, white space 1 + 2.
  EXPECT_EQ(field->GetFrame().Width(), 5 * zero + 4 + 2 + 2 + 3);
  EXPECT_EQ(field->GetFrame().Height(), 2 * line + 4 + 3);
  EXPECT_EQ(field->GetDeclaredWhiteSpace(), (CRectL{1, 1, 1, 2}));
  // The declared 1, 1, 1, 2 plus the frame's 2 on each side.
  EXPECT_EQ(field->GetWhiteSpace(), (CRectL{3, 3, 3, 4}));
  EXPECT_EQ(CEditString::HeightForLines(metrics, 3, 2), 3 * line + 7);
  EXPECT_EQ(CEditString::WidthPadding(3), 14);
}

TEST_F(EditStringTest, DisablingAnEditingFieldEndsTheEditWithACommit) {
  CEditString* field = Field(kEdit_NoOptions);
  Focus(field);
  Native(*field).Type("a");
  field->Disable();
  EXPECT_FALSE(field->IsEditing());
  // No validator is installed, so nothing holds the commit back: begun, typed, committed.
  EXPECT_EQ(owner->values, (std::vector<std::int32_t>{1, 4, 5}));
  EXPECT_FALSE(field->GetEditorView()->IsEnabled());
  field->Enable();
  EXPECT_TRUE(field->GetEditorView()->IsEnabled());
}

// The native editor writes in the field's own text colour, which follows the interface's brightness (light text
// on the dark faces) and dims with the field.
TEST_F(EditStringTest, TheNativeTextTakesTheFieldsTextColourLiveAndDimmed) {
  CEditString* field = Field(kEdit_NoOptions);
  std::uint32_t text = 0, background = 0, selection = 0;
  field->GetColors(text, background, selection);
  // Only the low 24 bits are compared, the part that both colours share.
  EXPECT_EQ(Native(*field).TextColour(), text & 0xFFFFFF);
  EXPECT_EQ(text & 0xFFFFFF, *GetDrawTools()->GetColor29() & 0xFFFFFF);
  EXPECT_EQ(Native(*field).SelectionColour(), *GetDrawTools()->GetColor12() & 0xFFFFFF);
  field->Disable();
  EXPECT_EQ(Native(*field).TextColour(), *GetDrawTools()->GetColor10() & 0xFFFFFF);
  field->Enable();
  // The value was read before the field was disabled, so this shows that the dimming is fully
  // undone.
  EXPECT_EQ(Native(*field).TextColour(), text & 0xFFFFFF);
}

// A click on the native field of a pane that can take the keyboard target starts editing; under a pane that takes
// no target the field refuses the focus, so it shows no caret that typing cannot reach.
TEST_F(EditStringTest, TheNativeFieldTakesTheFocusOnlyWhenItsPaneCanTakeTheTarget) {
  CEditString* reachable = Field(kEdit_NoOptions);
  auto* plain = new CPane(owner, {20, 60, 220, 100}, 0, 0, 0);
  plain->InitializeTree();
  plain->Show();
  // Built directly because Field puts its fields under the owner, which can take the target.
  auto* unreachable = new CEditString(plain, {0, 0, 200, 24}, CEditString::GetCompactInsets(), 0, 0, kFieldId,
                                      kEdit_NoOptions, *GetDrawTools()->GetFontUI(), 0, 0);
  unreachable->InitializeTree();
  unreachable->Show();

  // The focus starts at the native editor here, the opposite way to the fixture's Focus, and the
  // field has to follow or refuse.
  Native(*unreachable).Focus();
  EXPECT_FALSE(Native(*unreachable).HasFocus());
  EXPECT_FALSE(unreachable->IsEditing());
  Native(*reachable).Focus();
  EXPECT_TRUE(Native(*reachable).HasFocus());
  EXPECT_TRUE(reachable->IsEditing());
}

// The editor of a framed field sits inside the white space less the declared margins; a field that reaches out of
// its supervisor gets an editor only over its visible part, and its own place again once it is all visible.
TEST_F(EditStringTest, TheEditorCoversOnlyTheVisiblePartInsideTheWhiteSpace) {
  CEditString* framed = Field(kEdit_NoOptions, {20, 20, 220, 44});
  // This spans 24 to 216 across and 25 to 41 down, inside the native frame of 22 to 218 and 22 to
  // 42.
  EXPECT_EQ(Native(*framed).Frame(), (os::screen::Rect{24, 25, 192, 16}));
  auto* narrow = new RecordingPane(owner, {0, 100, 100, 200});
  narrow->InitializeTree();
  narrow->Show();
  auto* clipped = new CEditString(narrow, {50, 20, 250, 44}, CEditString::GetCompactInsets(), 0, 0, kFieldId + 1,
                                  kEdit_NoFrame, *GetDrawTools()->GetFontUI(), 0, 0);
  clipped->InitializeTree();
  clipped->Show();
  // The field starts at 50 and would reach 250, but its supervisor ends at 100, which leaves 50
  // visible. The top is the supervisor's 100 plus 20.
  EXPECT_EQ(Native(*clipped).Frame(), (os::screen::Rect{50, 120, 50, 24}));
  // With the supervisor's right edge at 300 the whole field fits, and the editor gets its full
  // width of 200 back without a change to the field itself.
  narrow->SetFrame({0, 100, 300, 200});
  EXPECT_EQ(Native(*clipped).Frame(), (os::screen::Rect{50, 120, 200, 24}));
}

}  // namespace
}  // namespace Tarvo::testing
