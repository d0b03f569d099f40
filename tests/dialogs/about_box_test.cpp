// The about box on the offscreen twin: its three texts over the about picture, and the keys that close it.
#include <gtest/gtest.h>

#include "dialogs/about/p_about_box.h"
#include "framework/controls/static_text.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/windows/window_fixture.h"
#include "host/bases/p_filter.h"
#include "os/screen/offscreen/offscreen_window.h"

namespace Project {
namespace {

using Tarvo::CString;

// Opens the about box on an offscreen window, then checks its texts and frames, the pixels drawn
// for the title, and which input asks it to stop. Key builds a key-down message without modifiers
// that the tests hand straight to DoKeyboard, while the mouse press goes through the content
// view's Dispatch. Closing shows up as IsStopRequested, a flag of the box, so each input that is
// judged gets a box of its own. The texts exist only between Open and Close.
Tarvo::CKeyboardMessage Key(std::uint32_t character, std::uint32_t keyCode) {
  Tarvo::CKeyInfo key;
  key.character = character;
  key.keyCode = keyCode;
  return Tarvo::CKeyboardMessage(Tarvo::GetFrameworkNames().keyDown, key, Tarvo::CKeyboardMod());
}

class AboutBox : public Tarvo::testing::WindowTest {};

TEST_F(AboutBox, WithoutAFilterShowsTitleAndVersionOverAnEmptyLinesText) {
  PAboutBox box(nullptr);
  box.CExecutable::Open();
  // Fatal on purpose: the checks below dereference the texts, which exist only if opening built
  // them.
  ASSERT_NE(box.GetTitleText(), nullptr);
  EXPECT_EQ(box.GetContentSize(), (Tarvo::CPointL{PAboutBox::kWidth, PAboutBox::kHeight}));
  EXPECT_EQ(box.GetVersionText()->GetText(), CString("Version 1.0"));
  EXPECT_EQ(box.GetLinesText()->GetText(), CString());
  // The version sits right below the picture's band, the title and lines in its plain part.
  EXPECT_EQ(box.GetVersionText()->GetFrame().top, 190);
  EXPECT_EQ(box.GetTitleText()->GetFrame().top, PAboutBox::kHeight - 130);
  EXPECT_EQ(box.GetLinesText()->GetFrame().bottom, PAboutBox::kHeight - 8);
}

// The picture's lower part is plain and light whatever the interface's brightness, so the texts on it are dark.
TEST_F(AboutBox, TheTitleIsDarkOnThePicturesPlainPart) {
  PAboutBox box(nullptr);
  box.CExecutable::Open();
  // Nothing can be read from the offscreen window until the content view has drawn, so this must
  // come before the first PixelAt.
  box.GetContentView()->DisplayIfNeeded();
  const auto& screen = static_cast<Tarvo::os::screen::OffscreenWindow&>(*box.GetNSWindow()->GetScreenWindow());
  auto luminance = [&](int x, int y) {
    const std::uint32_t p = screen.PixelAt(x, y);
    // The top byte is the alpha. A pixel that isn't fully opaque counts as white, so an undrawn
    // title leaves darkest at 255 and fails. The weights add up to 1000, which keeps the result
    // within 0 to 255.
    if ((p >> 24) != 0xFF) return 255u;  // not drawn: the window's white
    return (((p >> 16) & 0xFF) * 299 + ((p >> 8) & 0xFF) * 587 + (p & 0xFF) * 114) / 1000;
  };
  const Tarvo::CRectL title = box.GetTitleText()->GetFrame();
  // The minimum over the whole frame is taken because the strokes cover only a few pixels; an
  // average would mostly measure the background.
  std::uint32_t darkest = 255;
  for (int y = title.top; y < title.bottom; ++y) {
    for (int x = title.left; x < title.right; ++x) {
      darkest = std::min(darkest, luminance(x, y));
    }
  }
  EXPECT_LT(darkest, 80u) << "the title's strokes are dark";
}

TEST_F(AboutBox, EscapeAndReturnCloseItAndTabDoesNot) {
  struct Case {
    std::uint32_t character;
    std::uint32_t keyCode;
    bool closes;
  };
  const Case cases[] = {{27, 53, true}, {13, 36, true}, {9, 48, false}};
  for (const Case& c : cases) {
    // A new box for each key, so that a stop requested by Escape or Return can't be mistaken for
    // an answer to Tab.
    PAboutBox box(nullptr);
    box.CExecutable::Open();
    Tarvo::CKeyboardMessage message = Key(c.character, c.keyCode);
    box.DoKeyboard(message);
    EXPECT_EQ(box.IsStopRequested(), c.closes) << "character " << c.character;
  }
}

// A filter whose about lines bring their own line breaks.
class AboutFilter : public PFilter {
 public:
  void FilterMain(std::int16_t, abi::FilterRecord*, std::intptr_t*, std::int16_t*) override {}
  void GetPrefsNames(CString&, CString&) override {}
  void GetAboutLines(CString& first, CString& second, CString& third) override {
    // The part before the equals sign is a lookup key and the text after it the default, so the
    // box should show just Twirl. The second line has no key and is taken as it stands.
    first = CString("$$$/Tests/About/First=Twirl\n");
    second = CString("by the Tarvo team\n");
    third = CString("$$$/Tests/About/Third=All rights reserved");
  }
};

TEST_F(AboutBox, TheFiltersLinesJoinInOrderAndTheTextsTakeTheirPlacesAndBindings) {
  // The filter isn't handed to the box, which gets nullptr as in the other tests; that it exists
  // when the box opens is enough for its lines to appear.
  AboutFilter filter;
  PAboutBox box(nullptr);
  box.CExecutable::Open();
  // The lines are joined with nothing between them. Both line breaks come from the filter's own
  // strings, so a separator added by the box would double them.
  EXPECT_EQ(box.GetLinesText()->GetText(), CString("Twirl\nby the Tarvo team\nAll rights reserved"));
  EXPECT_EQ(box.GetFeatures().Get(), 0x380u) << "tab stop, with the bullseye and target it implies";
  struct Case {
    const char* name;
    const Tarvo::CStaticText* text;
    Tarvo::CRectL frame;
    std::uint32_t binding;
  };
  // Frames read left, top, right, bottom. The version ends at 210, the title runs from 220 to 240
  // and the lines start at 250, so none of them overlap.
  const Case cases[] = {
      {"title", box.GetTitleText(), {13, 220, 387, 240}, 33},
      {"lines", box.GetLinesText(), {13, 250, 387, 342}, 3},
      {"version", box.GetVersionText(), {100, 190, 387, 210}, 96},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text->GetFrame(), c.frame) << c.name;
    EXPECT_EQ(c.text->GetBinding(), c.binding) << c.name;
  }
  // Closing drops the texts, so the pointers kept in cases must not be used after this line.
  box.CExecutable::Close();
  EXPECT_EQ(box.GetTitleText(), nullptr);
  EXPECT_EQ(box.GetLinesText(), nullptr);
  EXPECT_EQ(box.GetVersionText(), nullptr);
}

TEST_F(AboutBox, APressAnywhereClosesItAndAHiddenBoxTakesNoKey) {
  PAboutBox box(nullptr);
  box.CExecutable::Open();
  Tarvo::CRectL content;
  box.GetContentRect(content);
  // The texts end at x = 387 and start at y = 190, so a point at 390, 5 hits none of them and the
  // press has to be taken by the box itself.
  Tarvo::os::NativeEvent press =
      EventAt(box, Tarvo::os::NativeEventType::kLeftMouseDown, content.left + 390, content.top + 5);
  box.GetContentView()->Dispatch(press);
  EXPECT_TRUE(box.IsStopRequested()) << "a press in a corner, on no text";

  PAboutBox hidden(nullptr);
  hidden.CExecutable::Open();
  hidden.Hide();
  Tarvo::CKeyboardMessage escape = Key(27, 53);
  // The same Escape closes a box that is showing, so only the hidden state can account for the
  // refusal.
  hidden.DoKeyboard(escape);
  EXPECT_FALSE(hidden.IsStopRequested());
  // Character 3 with key code 76 is the keypad's Enter, which differs from Return in both numbers
  // and so needs a check of its own.
  Tarvo::CKeyboardMessage enter = Key(3, 76);
  PAboutBox shown(nullptr);
  shown.CExecutable::Open();
  shown.DoKeyboard(enter);
  EXPECT_TRUE(shown.IsStopRequested()) << "Enter closes it as Return does";
}

}  // namespace
}  // namespace Project
