/*
 * Types, clicks and pastes into real edit fields with xdotool and xclip, then checks the resulting
 * text, focus, notices, button pushes and pixels. EditOnDisplay opens one window with an Owner
 * pane and two push buttons, and Field adds fields to that pane, so Open has to come first. The
 * fields report to Owner, which keeps their value messages and commands for the checks. Input
 * arrives with a delay, so a test waits with RunLoopUntil for the last effect of a batch before it
 * looks at the earlier ones.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../scripted_validator.h"
#include "display_support.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/services/service.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_builders.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_button.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::Shell;

// The ids come back in the notices and commands, so fields in one window need different ones for
// the owner to tell them apart.
constexpr std::uint32_t kFirstId = 0x7201;
constexpr std::uint32_t kSecondId = 0x7202;
constexpr std::uint32_t kThirdId = 0x7203;

using os::screen::testing::RunLoopUntil;

// xdotool, while the loop turns for the toolkit; queued framework input is dispatched by RunUntil afterwards.
void Xdo(const std::string& command) { Shell(command); }

// One value message as the owner received it: the id of the field and the kind of notice. In the
// tests below kind 1 tells that a field began editing and kind 5 that it committed.
struct Notice {
  std::uint32_t id;
  std::int32_t kind;
  bool operator==(const Notice&) const = default;
};

class Owner : public CPane {
 public:
  Owner(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  bool DoValue(CValueMessage& message) override {
    notices.push_back({message.GetWhat(), message.GetValue()});
    return true;
  }
  // Returns false, so the command counts as unhandled and Return can go on to the default button.
  // Answering true here would break the test that expects a push of ok.
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return false;
  }
  // Tells whether such a notice came at least once; neither the order nor the number of notices
  // matters.
  bool Saw(std::uint32_t id, std::int32_t kind) const {
    for (const Notice& n : notices) {
      if (n.id == id && n.kind == kind) return true;
    }
    return false;
  }
  std::vector<Notice> notices;
  std::vector<std::uint32_t> commands;
};

// A push button that does nothing but count its pushes, so a test can tell whether Return or
// Escape reached it.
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

// A screenshot of the whole display, destroyed with the value.
struct Shot {
  // Takes over the surface. Copying is deleted because two values would destroy the same surface
  // twice; Take can still return one by value, as the result is constructed in place.
  explicit Shot(cairo_surface_t* shot) : surface(shot) {}
  ~Shot() { cairo_surface_destroy(surface); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  std::uint32_t At(std::int32_t x, std::int32_t y) const { return os::screen::testing::ScreenPixel(surface, x, y); }
  cairo_surface_t* surface;
};

// The columns of a screen rectangle that hold a pixel other than the background: the text's ink.
struct Ink {
  // -1 means that no ink was found. The right edge is exclusive, so right - left is the width of
  // the ink.
  std::int32_t left = -1;
  std::int32_t right = -1;
};

// The first pixel that differs settles a column, and the scan moves on to the next one. Ink in
// columns 30 to 41 gives left 30 and right 42. The background must come without its top byte, as
// any pixel that is not exactly equal counts as ink.
Ink InkIn(const Shot& shot, const CRectL& rect, std::uint32_t background) {
  Ink ink;
  for (std::int32_t x = rect.left; x < rect.right; ++x) {
    for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
      if (shot.At(x, y) == background) continue;
      if (ink.left < 0) ink.left = x;
      ink.right = x + 1;
      break;
    }
  }
  return ink;
}

// The sum of the three colour channels, from 0 for black to 765 for white; 0x204060 gives 32 + 64
// + 96 = 192.
int Brightness(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

class EditOnDisplay : public ::testing::Test {
 protected:
  EditOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  // The window knows the buttons by address, and as members declared after it they would be
  // destroyed before it. They are therefore taken out here, before the window is closed and
  // released, and the services end last. The window is null when Open stopped early or was not
  // called.
  ~EditOnDisplay() override {
    if (window != nullptr) {
      window->RemovePushButton(&ok);
      window->RemovePushButton(&cancel);
      window->CExecutable::Close();
      window.reset();
    }
    ShutdownServices();
  }

  void Open(const char* title) {
    ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{100, 100, 500, 360}), 0, false);
    window->CExecutable::Open();
    window->SetTitle(title);
    window->AddPushButton(&ok);
    window->AddPushButton(&cancel);
    // The pane covers the whole 400 by 260 content from its corner, so a field's frame inside it
    // is also its place in the window's content.
    owner = new Owner(window.get(), {0, 0, 400, 260});
    owner->InitializeTree();
    owner->Show();
    // Keys from xdotool go to the window that has the keyboard, so typing must not begin before
    // this one is key.
    ASSERT_TRUE(RunLoopUntil([&] { return window->GetNSWindow()->IsKeyWindow(); }));
  }

  // The new field belongs to the owner pane and is ready for input on return. Alignment 1 is left,
  // 2 centred and 3 right.
  CEditString* Field(std::uint32_t id, std::uint32_t textOptions, const CRectL& frame, std::int32_t max = 0,
                     std::int32_t alignment = 0) {
    auto* field = new CEditString(owner, frame, CEditString::GetCompactInsets(), 0, 0, id, textOptions,
                                  *GetDrawTools()->GetFontUI(), alignment, max);
    field->InitializeTree();
    field->Show();
    return field;
  }
  // Asks the toolkit where the keyboard goes. This is separate from IsTarget, the framework's own
  // idea of the focus, and several tests check that the two agree.
  static bool HasNativeFocus(const CEditString* field) { return field->GetEditorView()->IsFirstResponder(); }
  // A point just inside the field for xdotool to click: with the content at (100, 100), a field at
  // (20, 60) gives "130 168".
  std::string At(const CEditString* field) const {
    CRectL frame = field->GetFrame();
    CRectL content;
    window->GetContentRect(content);
    return std::to_string(content.left + frame.left + 10) + " " + std::to_string(content.top + frame.top + 8);
  }

  // A rectangle of the window's content (a field's native frame, say) on the screen.
  CRectL OnScreen(const CRectL& rect) const {
    CRectL content;
    window->GetContentRect(content);
    return {content.left + rect.left, content.top + rect.top, content.left + rect.right, content.top + rect.bottom};
  }
  // A screenshot once the window has drawn what the loop has for it.
  static Shot Take() {
    // The condition is never true, so the loop turns for the whole time limit and pending drawing
    // reaches the screen before the shot.
    RunLoopUntil([] { return false; }, 0.3);
    return Shot(os::screen::testing::Screenshot());
  }
  // Keeps a screenshot of the window's content next to the build for a look.
  void Keep(const Shot& shot, const char* name) const {
    CRectL content;
    window->GetContentRect(content);
    // The crop refers to the pixels of the shot and does not copy them, so the shot must outlive
    // it. A failed write goes unnoticed: the picture is for looking at and decides no test.
    cairo_surface_t* crop =
        cairo_surface_create_for_rectangle(shot.surface, content.left, content.top, content.Width(), content.Height());
    cairo_surface_write_to_png(crop, (std::string(LUMENVALE_BINARY_DIR) + "/" + name).c_str());
    cairo_surface_destroy(crop);
  }

  std::unique_ptr<CWindow> window;
  Owner* owner = nullptr;
  Button ok{true, false};
  Button cancel{false, true};
};

TEST_F(EditOnDisplay, TypingMovesThroughASingleLineASecureAndAMultiLineFieldWithTheirNotices) {
  Open("three fields");
  CEditString* line = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  CEditString* secret = Field(kSecondId, kEdit_Password, {20, 60, 220, 84});
  CEditString* lines = Field(kThirdId, kEdit_MultiLine | kEdit_NoFrame, {20, 100, 220, 180});
  ASSERT_TRUE(line->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(line); }));
  // Each Tab has to move the focus before the next letters arrive, or they would end up in the
  // wrong field.
  Xdo("xdotool type --delay 30 'hello' && xdotool key Tab && xdotool type --delay 30 'pw' && xdotool key Tab && "
      "xdotool type --delay 30 'one' && xdotool key Return && xdotool type --delay 30 'two'");
  // The second line of the last field is typed last, so once it is there the earlier input has
  // arrived as well.
  ASSERT_TRUE(RunLoopUntil([&] { return lines->GetText() == "one\ntwo"; })) << lines->GetText().View();
  EXPECT_EQ(line->GetText(), "hello");
  EXPECT_EQ(secret->GetText(), "pw");
  EXPECT_TRUE(HasNativeFocus(lines));
  EXPECT_TRUE(lines->IsTarget());
  for (std::uint32_t id : {kFirstId, kSecondId, kThirdId}) {
    EXPECT_TRUE(owner->Saw(id, 1)) << id;
    EXPECT_TRUE(owner->Saw(id, 4)) << id;
  }
  EXPECT_TRUE(owner->Saw(kFirstId, 5)) << "leaving a field commits it";
  EXPECT_TRUE(owner->Saw(kSecondId, 5));
  // The third field still has the focus, so it has had no reason to commit.
  EXPECT_FALSE(owner->Saw(kThirdId, 5));
  EXPECT_TRUE(owner->commands.empty()) << "Return in a multi-line field is a line break";
}

TEST_F(EditOnDisplay, ReturnCommitsAndReachesTheDefaultButtonEscapeTheCancelButtonAndTheKeyFilterBeeps) {
  Open("return and escape");
  CEditString* field = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44}, 4);
  ASSERT_TRUE(field->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(field); }));
  // Six letters meet a maximum of four, so "abcd" remains. Escape comes last, which makes the push
  // of cancel the sign that Return has been dealt with too.
  Xdo("xdotool type --delay 30 'abcdef' && xdotool key Return Escape");
  ASSERT_TRUE(RunLoopUntil([&] { return cancel.pushes == 1; }));
  EXPECT_EQ(field->GetText(), "abcd") << "letters past the maximum are dropped";
  EXPECT_EQ(ok.pushes, 1) << "the unhandled command let Return go on to the default button";
  EXPECT_EQ(owner->commands, (std::vector<std::uint32_t>{kFirstId}));
  EXPECT_TRUE(owner->Saw(kFirstId, 5));
  EXPECT_TRUE(HasNativeFocus(field));
}

// A field whose validator refuses its text keeps the focus when the user clicks another field or presses Tab: the
// other field begins and commits nothing, and the key typed next goes into the refused field.
TEST_F(EditOnDisplay, ARefusingValidatorKeepsTheFocusWhenTheUserClicksAnotherFieldOrPressesTab) {
  Open("veto");
  CEditString* first = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  CEditString* second = Field(kSecondId, kEdit_NoOptions, {20, 60, 220, 84});
  testing::ScriptedValidator validator;
  validator.Install(first);
  ASSERT_TRUE(first->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(first); }));
  Xdo("xdotool type --delay 30 'no' && xdotool mousemove --sync " + At(second) + " click 1");
  // The first field has the focus even before the click is handled, so the focus alone would prove
  // nothing; the count shows that the validator was really asked.
  ASSERT_TRUE(RunLoopUntil([&] { return validator.asked > 0 && HasNativeFocus(first) && first->IsTarget(); }));
  EXPECT_FALSE(owner->Saw(kFirstId, 5));
  // Tab is refused just like the click, so the "x" joins the "no" already in the first field.
  Xdo("xdotool key Tab && xdotool type --delay 30 'x'");
  EXPECT_TRUE(RunLoopUntil([&] { return first->GetText() == "nox"; })) << first->GetText().View();
  EXPECT_TRUE(first->IsTarget());
  EXPECT_TRUE(HasNativeFocus(first));
  EXPECT_FALSE(second->IsEditing());
  EXPECT_FALSE(owner->Saw(kSecondId, 1));
  EXPECT_FALSE(owner->Saw(kSecondId, 5));
  EXPECT_FALSE(owner->Saw(kFirstId, 5));
  validator.accept = true;
  // The pointer still rests on the second field from the earlier move, so a click alone is enough.
  // The validator now accepts, and the same action that was refused before goes through.
  Xdo("xdotool click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(second) && second->IsTarget(); }));
  EXPECT_TRUE(owner->Saw(kFirstId, 5));
}

TEST_F(EditOnDisplay, CutCopyAndPasteGoThroughTheClipboardAndUndoTakesBackThePaste) {
  Open("clipboard");
  CEditString* field = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  ASSERT_TRUE(field->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(field); }));
  Xdo("xdotool type --delay 30 'hello' && xdotool key ctrl+a ctrl+c");
  ASSERT_TRUE(RunLoopUntil([&] { return field->HasSelection(); }));
  // After a copy the program itself holds the clipboard and has to answer the request from xclip,
  // so this works only while its loop turns during the shell command.
  EXPECT_EQ(Shell("xclip -o -selection clipboard"), "hello");
  Xdo("xdotool key ctrl+x");
  ASSERT_TRUE(RunLoopUntil([&] { return field->GetText().IsEmpty(); }));
  // xclip stays in the background to serve the text. With its output sent to /dev/null it holds no
  // pipe open that a reader of the command would wait on.
  Xdo("printf 'world' | xclip -selection clipboard >/dev/null 2>&1");
  Xdo("xdotool key ctrl+v");
  ASSERT_TRUE(RunLoopUntil([&] { return field->GetText() == "world"; })) << field->GetText().View();
  CCommandMessage undo(CItemID("tarvo/command/undo"));
  EXPECT_TRUE(field->DoCommand(undo));
  // The cut had emptied the field before the paste, so taking back the paste alone leaves it empty
  // and does not bring "hello" back.
  EXPECT_EQ(field->GetText(), "");
}

// The same two letters in a left, a centred and a right-aligned field, and in a right-aligned multi-line field:
// their ink starts at the left, sits in the middle and ends at the right of the native frame.
TEST_F(EditOnDisplay, EachFieldDrawsItsTextWhereItsAlignmentPutsIt) {
  Open("alignment");
  CEditString* left = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44}, 0, 1);
  CEditString* centre = Field(kSecondId, kEdit_NoOptions, {20, 60, 220, 84}, 0, 2);
  CEditString* right = Field(kThirdId, kEdit_NoOptions, {20, 100, 220, 124}, 0, 3);
  CEditString* lines = Field(kThirdId + 1, kEdit_MultiLine, {20, 140, 220, 200}, 0, 3);
  for (CEditString* field : {left, centre, right, lines}) field->SetText("WW", false);
  std::uint32_t text = 0, background = 0, selection = 0;
  left->GetColors(text, background, selection);
  const Shot shot = Take();
  Keep(shot, "edit-alignment.png");
  // The mask drops the top byte of the colour, because screen pixels are compared as plain red,
  // green and blue.
  const Ink l = InkIn(shot, OnScreen(left->GetNativeFrame()), background & 0xFFFFFF);
  const Ink c = InkIn(shot, OnScreen(centre->GetNativeFrame()), background & 0xFFFFFF);
  const Ink r = InkIn(shot, OnScreen(right->GetNativeFrame()), background & 0xFFFFFF);
  const Ink m = InkIn(shot, OnScreen(lines->GetNativeFrame()), background & 0xFFFFFF);
  // Without ink the edges would be -1, and the comparisons below would work on meaningless
  // numbers.
  ASSERT_GE(l.left, 0);
  ASSERT_GE(c.left, 0);
  ASSERT_GE(r.left, 0);
  ASSERT_GE(m.left, 0);
  const CRectL frame = OnScreen(left->GetNativeFrame());
  const std::int32_t width = l.right - l.left;
  EXPECT_LT(l.left - frame.left, width);
  // Comparing the sums of the edges avoids halving: a difference of 6 lets the centres lie 3
  // pixels apart. A frame from 120 to 320 sums to 440, and ink from 205 to 237 to 442, which
  // passes.
  EXPECT_LE(std::abs((c.left + c.right) - (frame.left + frame.right)), 6);
  EXPECT_LT(frame.right - r.right, width);
  EXPECT_LT(frame.right - m.right, width);
  // Guards against all the fields drawing at the same place: in a field 200 wide, right-aligned
  // ink must start more than 100 pixels after left-aligned ink.
  EXPECT_GT(r.left - l.left, 100);
}

// The selection shows on the selection colour with the text in the field's text colour.
TEST_F(EditOnDisplay, TheSelectionShowsInTheThemesSelectionColour) {
  Open("selection");
  CEditString* line = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  CEditString* lines = Field(kSecondId, kEdit_MultiLine | kEdit_NoFrame, {20, 60, 220, 120});
  line->SetText("WWWW WWWW", false);
  lines->SetText("WWWW WWWW", false);
  std::uint32_t text = 0, background = 0, selection = 0;
  line->GetColors(text, background, selection);
  for (CEditString* field : {line, lines}) {
    ASSERT_TRUE(field->BecomeTarget(false));
    ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(field); }));
    // Selecting comes after the field has the focus, so the shot shows the selection of an active
    // field.
    field->SelectAll();
    const Shot shot = Take();
    Keep(shot, field == line ? "edit-selection-line.png" : "edit-selection-lines.png");
    const CRectL frame = OnScreen(field->GetNativeFrame());
    int onSelection = 0;
    for (std::int32_t y = frame.top; y < frame.bottom; ++y) {
      // Only exact matches count, so smoothed glyph edges are left out; the flat area around the
      // letters has to supply the 50 pixels.
      for (std::int32_t x = frame.left; x < frame.right; ++x) onSelection += shot.At(x, y) == (selection & 0xFFFFFF);
    }
    EXPECT_GT(onSelection, 50) << std::hex << selection;
  }
}

// A multi-line field draws its text in the field's colours (light on the dark face here), and text longer than
// the field stays inside its frame: nothing changes below it.
TEST_F(EditOnDisplay, AMultiLineFieldDrawsInItsColoursInsideItsFrame) {
  Open("lines");
  CEditString* lines = Field(kFirstId, kEdit_MultiLine, {20, 20, 220, 60});
  // The strip begins 4 pixels below the field, which ends at 60, and reaches down to 160, where
  // six lines spilling out of a field 40 high would show.
  const CRectL below = OnScreen({20, 64, 220, 160});
  const std::vector<std::uint32_t> before = [&] {
    const Shot shot = Take();
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = below.top; y < below.bottom; ++y) {
      // The pixels are gathered row by row in the same order as for the second shot, since the two
      // vectors are compared element by element.
      for (std::int32_t x = below.left; x < below.right; ++x) pixels.push_back(shot.At(x, y));
    }
    return pixels;
  }();
  lines->SetText("one\ntwo\nthree\nfour\nfive\nsix", false);
  std::uint32_t text = 0, background = 0, selection = 0;
  lines->GetColors(text, background, selection);
  const Shot shot = Take();
  Keep(shot, "edit-lines.png");
  const CRectL frame = OnScreen(lines->GetNativeFrame());
  // The probe sits 4 pixels in from the top right corner, beyond the end of the short first line,
  // so it meets the bare face.
  EXPECT_EQ(shot.At(frame.right - 4, frame.top + 4), background & 0xFFFFFF) << "the field's own face, not white";
  // Light text on the dark face: no pixel of the text is darker than the face, and its strokes are much lighter.
  int brightest = 0;
  int darkest = 3 * 255;
  // The first 40 columns are enough, as the lines start at the left. The search for the darkest
  // value begins at 765, the brightest possible sum, so that any pixel can lower it.
  for (std::int32_t x = frame.left; x < frame.left + 40; ++x) {
    for (std::int32_t y = frame.top; y < frame.bottom; ++y) {
      brightest = std::max(brightest, Brightness(shot.At(x, y)));
      darkest = std::min(darkest, Brightness(shot.At(x, y)));
    }
  }
  EXPECT_GE(darkest, Brightness(background & 0xFFFFFF));
  EXPECT_GT(brightest, Brightness(background & 0xFFFFFF) + 300);
  std::vector<std::uint32_t> after;
  for (std::int32_t y = below.top; y < below.bottom; ++y) {
    for (std::int32_t x = below.left; x < below.right; ++x) after.push_back(shot.At(x, y));
  }
  EXPECT_TRUE(after == before) << "the text view grew past the field's frame";
}

// An auto-growing multi-line field counts the lines that wrapping makes: three words, each wider than half the
// field, take three lines.
TEST_F(EditOnDisplay, AnAutoGrowingMultiLineFieldGrowsByItsWrappedLines) {
  Open("wrapped");
  const CFont& font = *GetDrawTools()->GetFontUI();
  const std::int32_t word = window->TextWidth("wwwwww", font, 1);
  CFontMetrics metrics;
  window->GetFontMetrics(font, metrics);
  // The height of one line, measured with the same font that Field gives the edit field.
  const std::int32_t line = metrics.ascent + metrics.descent + metrics.leading;
  CEditString* lines = Field(kFirstId, kEdit_MultiLine | kEdit_AutoGrow | kEdit_NoFrame, {20, 20, 220, 44});
  // One and a half words: with a word of 60 the width is 90, while two words need more than 120,
  // so each line holds a single word.
  const std::int32_t width = word * 3 / 2;
  lines->SetGrowLimits(0, width, width, 1, 5);
  lines->SetText("wwwwww wwwwww wwwwww", false);
  const CRectL& space = lines->GetWhiteSpace();
  // The field starts 24 high and must end at three lines plus its white space: with lines of 15
  // and 2 above and below, that is 49.
  EXPECT_EQ(lines->GetFrame().Height(), space.top + space.bottom + 3 * line);
  Keep(Take(), "edit-wrapped.png");
}

}  // namespace
}  // namespace Tarvo
