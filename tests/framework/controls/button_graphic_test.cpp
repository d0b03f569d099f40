/*
 * Compares pixels: a button graphic draws one combination of state and value, the same look is
 * built by hand from brushes, faces and pictures, and the two images must be equal. Picture gives
 * both sides an equal, freshly cleared port, the cell tables name the expected Piece, and
 * ExpectCells walks a table for one style. A separate test shows that the main pieces differ from
 * each other, without which equal images would prove little. The remaining tests cover geometry,
 * how the draw state is chosen, and how style classes are found by name or by number.
 */
#include "framework/controls/button_graphic.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/controls/button_face.h"
#include "framework/core/services/service.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/surface_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/look/skin_images.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

constexpr std::uint32_t kPaper = 0x345678;
// Leaves a margin of 4 pixels on every side of the 44 by 30 port (44 - 40 and 30 - 26), so drawing
// that strays outside the face changes paper pixels and fails the comparison.
constexpr CRectL kFace{4, 4, 40, 26};

// One picture of a drawing into a fresh window port.
std::vector<std::uint32_t> Picture(const std::function<void(CSystemPort&)>& draw) {
  testing::Process();
  ImageContext root(44, 30);
  root.Clear(kPaper);
  draw(root);
  return root.Pixels();
}

// Sets all four fields on each call, so one graphic can be reused from cell to cell without a
// state or default mark left over from the last picture.
std::vector<std::uint32_t> GraphicPicture(CButtonGraphic& graphic, std::int32_t state, std::int32_t value,
                                          bool isDefault = false) {
  graphic.rect = kFace;
  graphic.state = state;
  graphic.value = value;
  graphic.isDefault = isDefault;
  return Picture([&](CSystemPort& port) { graphic.Draw(port); });
}

// What the table says a cell is made of.
enum class Piece {
  Flat,
  Brush16,
  FaceUp,
  FacePressed,
  FaceDimmed,
  FacePressedDimmed,
  FaceDefault,
  BevelUp,
  BevelPressed,
  BevelPressedDimmed,
  ChevronDown,
  ChevronUp
};

// Only the chevrons use state, which picks the picture within the set. For the other pieces the
// look is already fixed by the Piece, and the number has no effect.
std::vector<std::uint32_t> PiecePicture(Piece piece, std::int32_t state) {
  return Picture([&](CSystemPort& port) {
    const auto face = [&](bool isDefault, bool pressed, bool active) {
      DrawPushButtonFace(port, nullptr, kFace, FaceLook{isDefault, pressed, active});
    };
    const auto chevron = [&](bool up) {
      port.FillRect(kFace, *GetDrawTools()->GetBrush04());
      CPictureSet* set =
          up ? GetDrawTools()->GetImageDiscloseChevronUp() : GetDrawTools()->GetImageDiscloseChevronDown();
      port.DrawPicture(set->GetPicture(state), kFace);
    };
    switch (piece) {
      case Piece::Flat:
        port.FillRect(kFace, *GetDrawTools()->GetBrush04());
        break;
      case Piece::Brush16:
        port.FillRect(kFace, *GetDrawTools()->GetBrush16());
        break;
      case Piece::FaceUp:
        face(false, false, true);
        break;
      case Piece::FacePressed:
        face(false, true, true);
        break;
      case Piece::FaceDimmed:
        face(false, false, false);
        break;
      case Piece::FacePressedDimmed:
        face(false, true, false);
        break;
      case Piece::FaceDefault:
        face(true, false, true);
        break;
      case Piece::BevelUp:
        // The fill covers the whole face rectangle, so it has to come first; in the other order it
        // would paint over the face.
        port.FillRect(kFace, *GetDrawTools()->GetBrush16());
        face(false, false, true);
        break;
      case Piece::BevelPressed:
        port.FillRect(kFace, *GetDrawTools()->GetBrush16());
        face(false, true, true);
        break;
      case Piece::BevelPressedDimmed:
        port.FillRect(kFace, *GetDrawTools()->GetBrush16());
        face(false, true, false);
        break;
      case Piece::ChevronDown:
        chevron(false);
        break;
      case Piece::ChevronUp:
        chevron(true);
        break;
    }
  });
}

using P = Piece;
// Rows: states normal, press, rollover, inactive, disabled, disabled inactive; columns: off, on, neutral.
using CellTable = Piece[6][3];

// Indexed as [state][value]: [2][1], rollover and on, is FacePressed. In this style neutral looks
// like on in every row, and an off button shows a face only while pressed.
constexpr CellTable kButtonCells = {
    {P::Flat, P::FacePressed, P::FacePressed},
    {P::FacePressed, P::FacePressed, P::FacePressed},
    {P::Flat, P::FacePressed, P::FacePressed},
    {P::Flat, P::FacePressedDimmed, P::FacePressedDimmed},
    {P::Flat, P::FacePressedDimmed, P::FacePressedDimmed},
    {P::Flat, P::FacePressedDimmed, P::FacePressedDimmed},
};
// At rest, on is pushed in but neutral is raised, unlike in the default style. The press row turns
// off and on round: [1][0] is pressed and [1][1] raised, so holding the button shows the opposite
// of its resting look. Under the pointer all three values are raised. The three lower rows treat
// neutral as on.
constexpr CellTable kBevelCells = {
    {P::BevelUp, P::BevelPressed, P::BevelUp},
    {P::BevelPressed, P::BevelUp, P::BevelUp},
    {P::BevelUp, P::BevelUp, P::BevelUp},
    {P::BevelUp, P::BevelPressedDimmed, P::BevelPressedDimmed},
    {P::BevelUp, P::BevelPressedDimmed, P::BevelPressedDimmed},
    {P::BevelUp, P::BevelPressedDimmed, P::BevelPressedDimmed},
};
// An off tool button has no face at rest, a raised one under the pointer ([2][0]) and a pressed
// one while held ([1][0]). On and neutral share their piece in every row.
constexpr CellTable kToolCells = {
    {P::Brush16, P::FacePressed, P::FacePressed}, {P::FacePressed, P::FacePressed, P::FacePressed},
    {P::FaceUp, P::FacePressed, P::FacePressed},  {P::Brush16, P::FaceDimmed, P::FaceDimmed},
    {P::Brush16, P::FaceDimmed, P::FaceDimmed},   {P::Brush16, P::FaceDimmed, P::FaceDimmed},
};
// The value alone sets the chevron's direction: down for off, up for on and neutral. The state
// still matters to the comparison, because it picks the picture in the set.
constexpr CellTable kDisclosureCells = {
    {P::ChevronDown, P::ChevronUp, P::ChevronUp}, {P::ChevronDown, P::ChevronUp, P::ChevronUp},
    {P::ChevronDown, P::ChevronUp, P::ChevronUp}, {P::ChevronDown, P::ChevronUp, P::ChevronUp},
    {P::ChevronDown, P::ChevronUp, P::ChevronUp}, {P::ChevronDown, P::ChevronUp, P::ChevronUp},
};

// Draws 6 x 3 = 18 cells with one graphic. The raw loop numbers serve both as draw states and as
// table rows, so the order of the rows has to stay that of the draw state constants.
void ExpectCells(std::int32_t style, const CellTable& cells, Piece defaultPiece) {
  std::unique_ptr<CButtonGraphic> graphic(NewButtonGraphic(style));
  for (std::int32_t state = 0; state < 6; ++state) {
    for (std::int32_t value = 0; value < 3; ++value) {
      EXPECT_EQ(GraphicPicture(*graphic, state, value), PiecePicture(cells[state][value], state))
          << "style " << style << " state " << state << " value " << value;
    }
  }
  EXPECT_EQ(GraphicPicture(*graphic, kDrawNormal, 0, true), PiecePicture(defaultPiece, 0)) << "style " << style;
  // The default mark is ignored outside the normal state.
  EXPECT_EQ(GraphicPicture(*graphic, kDrawInactive, 0, true), PiecePicture(cells[3][0], 3)) << "style " << style;
}

TEST(ButtonGraphic, ThePiecesOfTheTableLookDifferent) {
  // The look gives the tool style's fill the flat fill's colour, so only one of them is here.
  const Piece pieces[] = {P::Flat,        P::FaceUp,      P::FacePressed, P::FaceDimmed,
                          P::FaceDefault, P::ChevronDown, P::ChevronUp};
  for (Piece a : pieces)
    for (Piece b : pieces)
      if (a != b) {
        EXPECT_NE(PiecePicture(a, 0), PiecePicture(b, 0)) << int(a) << " " << int(b);
      }
}

// The dimmed look wins over the pressed one: an on button in an inactive window is not drawn pushed in.
TEST(ButtonGraphic, APressedFaceInAnInactiveWindowIsTheDimmedFace) {
  EXPECT_EQ(PiecePicture(P::FacePressedDimmed, 0), PiecePicture(P::FaceDimmed, 0));
  EXPECT_NE(PiecePicture(P::FacePressedDimmed, 0), PiecePicture(P::FacePressed, 0));
}

// The last argument is the look of a normal, off button with the default mark. The mark replaces
// even the disclosure chevron with the default face, while the tool style ignores it: Brush16 is
// also its unmarked cell [0][0].
TEST(ButtonGraphic, EachStyleDrawsItsCellsByTheTable) {
  ExpectCells(kButtonStyle_Default, kButtonCells, P::FaceDefault);
  ExpectCells(kButtonStyle_Bevel, kBevelCells, P::FaceDefault);
  ExpectCells(kButtonStyle_Tool, kToolCells, P::Brush16);
  ExpectCells(kButtonStyle_Disclosure, kDisclosureCells, P::FaceDefault);
}

TEST(ButtonGraphic, OutOfRangeStatesAndValuesCountAsNormalAndOff) {
  CButtonGraphic graphic;
  // State and value are corrected apart from each other: 9 and 7 give cell [0][0], Flat, while -1
  // with the valid value 1 gives cell [0][1], FacePressed.
  EXPECT_EQ(GraphicPicture(graphic, 9, 7), PiecePicture(P::Flat, 0));
  EXPECT_EQ(GraphicPicture(graphic, -1, 1), PiecePicture(P::FacePressed, 0));
}

TEST(ButtonGraphic, RoundAndPushStylesDrawAsTheDefault) {
  // Pixels are compared, not types, so one of these styles could have a class of its own and still
  // pass as long as it draws alike.
  for (std::int32_t style : {kButtonStyle_Push, kButtonStyle_Round, kButtonStyle_Check, kButtonStyle_SmallRound}) {
    std::unique_ptr<CButtonGraphic> styled(NewButtonGraphic(style));
    CButtonGraphic plain;
    for (std::int32_t state = 0; state < 6; ++state)
      for (std::int32_t value = 0; value < 3; ++value)
        EXPECT_EQ(GraphicPicture(*styled, state, value), GraphicPicture(plain, state, value)) << style;
  }
}

TEST(ButtonGraphic, TheEmptyStyleDrawsNothingAndABevelNothingOutsideAWindow) {
  std::unique_ptr<CButtonGraphic> empty(NewButtonGraphic(kButtonStyle_None));
  EXPECT_EQ(GraphicPicture(*empty, kDrawPressed, 1), Picture([](CSystemPort&) {}));

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 44, 30);
  {
    // The block ends the port before the surface it draws on is destroyed.
    CSurfacePort port(surface);
    std::unique_ptr<CButtonGraphic> bevel(NewButtonGraphic(kButtonStyle_Bevel));
    bevel->rect = kFace;
    bevel->value = 1;
    bevel->Draw(port);
    // Pending drawing has to reach the surface's memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Pixel (20, 15) lies inside kFace. A row of 44 four-byte pixels has no padding, so the index
    // can use the width, and the mask drops the byte that RGB24 leaves unused. Cairo starts an
    // image surface at zero, so zero here means that the bevel drew nothing.
    EXPECT_EQ(pixels[15 * 44 + 20] & 0xFFFFFF, 0u);
  }
  cairo_surface_destroy(surface);
}

TEST(ButtonGraphic, GeometryFollowsTheClassTable) {
  struct Case {
    std::int32_t style;
    CRectL insets;
    CPointL preferred;
    CRectL content;
    CRectL pressedContent;
    bool transparentNormal;
    bool transparentInactive;
  };
  const CRectL rect{10, 10, 50, 40};
  // The content is rect less the insets: for the default style 50 - 2 = 48 and 40 - 3 = 37. A
  // press moves it down by 1 in the default style, right and down by 1 in the tool style, and not
  // at all in the others.
  const Case cases[] = {
      {kButtonStyle_Default, {2, 2, 2, 3}, {26, 23}, {12, 12, 48, 37}, {12, 13, 48, 38}, false, true},
      {kButtonStyle_Bevel, {2, 2, 2, 2}, {27, 23}, {12, 12, 48, 38}, {12, 12, 48, 38}, false, true},
      {kButtonStyle_Tool, {2, 2, 2, 2}, {27, 23}, {12, 12, 48, 38}, {13, 13, 49, 39}, false, false},
      {kButtonStyle_Disclosure, {1, 1, 1, 1}, {17, 16}, {11, 11, 49, 39}, {11, 11, 49, 39}, true, true},
      {kButtonStyle_None, {2, 2, 2, 2}, {26, 22}, {12, 12, 48, 38}, {12, 12, 48, 38}, true, true},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CButtonGraphic> graphic(NewButtonGraphic(c.style));
    graphic->SetShiftOnClick(true);
    graphic->rect = rect;
    CRectL out;
    graphic->GetInsets(out);
    EXPECT_EQ(out, c.insets) << c.style;
    // The variable still holds the insets here, so GetOutsets has to write the empty result and
    // not just return.
    graphic->GetOutsets(out);
    EXPECT_EQ(out, CRectL{}) << c.style;
    EXPECT_EQ(graphic->GetPreferredWidth(), c.preferred.x) << c.style;
    EXPECT_EQ(graphic->GetPreferredHeight(), c.preferred.y) << c.style;
    graphic->GetContentRect(out);
    EXPECT_EQ(out, c.content) << c.style;
    EXPECT_EQ(graphic->IsTransparent(), c.transparentNormal) << c.style;
    graphic->state = kDrawPressed;
    graphic->GetContentRect(out);
    EXPECT_EQ(out, c.pressedContent) << c.style;
    // The transparentInactive column is checked with the disabled state.
    graphic->state = kDrawDisabled;
    EXPECT_EQ(graphic->IsTransparent(), c.transparentInactive) << c.style;
  }
  // SetShiftOnClick is not called on this one, so the pressed content stays at {12, 12, 48, 38}
  // instead of moving to {13, 13, 49, 39}: the shift is off unless asked for.
  CToolButtonGraphic unshifted;
  unshifted.rect = rect;
  unshifted.state = kDrawPressed;
  CRectL out;
  unshifted.GetContentRect(out);
  EXPECT_EQ(out, (CRectL{12, 12, 48, 38}));
}

TEST(ButtonGraphic, TheDrawStateFollowsEnabledActivePressedAndRollover) {
  struct Case {
    bool enabled, active, pressed, rollover;
    std::int32_t state;
    bool isDefault;
  };
  // The rows give the precedence: disabled beats pressed and rollover, inactive beats them too,
  // and pressed beats rollover. A disabled button in an inactive window has a state of its own.
  // The default mark is requested each time but kept only for an enabled button in an active
  // window; pressed and rollover leave it set.
  const Case cases[] = {
      {false, true, true, true, kDrawDisabled, false}, {false, false, false, false, kDrawDisabledInactive, false},
      {true, false, true, true, kDrawInactive, false}, {true, true, true, true, kDrawPressed, true},
      {true, true, false, true, kDrawRollover, true},  {true, true, false, false, kDrawNormal, true},
  };
  for (const Case& c : cases) {
    CButtonGraphic graphic;
    UpdateGraphicState(graphic, c.enabled, c.active, c.pressed, c.rollover, true);
    EXPECT_EQ(graphic.state, c.state);
    EXPECT_EQ(graphic.isDefault, c.isDefault);
  }
}

TEST(ButtonStyles, RegisteredClassesAreFoundByNameAndUnknownNamesGetThePlainGraphic) {
  // Makes a tool graphic so that its use can be recognised: the unknown name below must give
  // exactly the plain class, not this one.
  const auto fallback = []() -> CButtonGraphic* { return new CToolButtonGraphic(); };
  const auto kindOf = [&](const char* name) {
    return std::unique_ptr<CButtonGraphic>(CreateButtonGraphic(name, fallback));
  };
  EXPECT_NE(dynamic_cast<CBevelButtonGraphic*>(kindOf("CBevelButtonGraphic").get()), nullptr);
  EXPECT_NE(dynamic_cast<CToolButtonGraphic*>(kindOf("CToolButtonGraphic").get()), nullptr);
  EXPECT_NE(dynamic_cast<CDisclosureButtonGraphic*>(kindOf("CDisclosureButtonGraphic").get()), nullptr);
  EXPECT_NE(dynamic_cast<CEmptyButtonGraphic*>(kindOf("CEmptyButtonGraphic").get()), nullptr);
  const auto unknown = kindOf("CNoSuchGraphic");
  // Here typeid compares the exact class. A dynamic_cast to CButtonGraphic would also succeed for
  // a tool graphic and prove nothing.
  EXPECT_EQ(typeid(*unknown), typeid(CButtonGraphic));

  RegisterButtonStyle("CBevelButtonGraphic", fallback);  // a present name keeps its factory
  EXPECT_NE(dynamic_cast<CBevelButtonGraphic*>(kindOf("CBevelButtonGraphic").get()), nullptr);
  RegisterButtonStyle("TestStyle", fallback);
  EXPECT_NE(dynamic_cast<CToolButtonGraphic*>(kindOf("TestStyle").get()), nullptr);
  // The registered names are shared by the tests of this process, so the added one is taken out
  // again, which also shows that a removed name goes back to the plain graphic.
  UnregisterButtonStyle("TestStyle");
  EXPECT_EQ(typeid(*kindOf("TestStyle")), typeid(CButtonGraphic));
}

TEST(ButtonStyles, TheModuleStylesAreStillFoundAfterTheServicesEnd) {
  // The services end with every host call; a dialog of the next call must still get its style class.
  ShutdownServices();
  // With a null fallback, the bevel class can only come from its registration.
  const std::unique_ptr<CButtonGraphic> graphic(CreateButtonGraphic("CBevelButtonGraphic", nullptr));
  EXPECT_NE(dynamic_cast<CBevelButtonGraphic*>(graphic.get()), nullptr);
}

TEST(ButtonStyles, NumberedStylesPickTheirClasses) {
  struct Case {
    std::int32_t style;
    // Held by reference, because std::type_info can't be copied; the objects that typeid yields
    // last until the program ends.
    const std::type_info& type;
  };
  // A style without a class of its own, such as radio or the number 42, gets the plain graphic
  // instead of null.
  const Case cases[] = {{kButtonStyle_Bevel, typeid(CBevelButtonGraphic)},
                        {kButtonStyle_Disclosure, typeid(CDisclosureButtonGraphic)},
                        {kButtonStyle_Tool, typeid(CToolButtonGraphic)},
                        {kButtonStyle_None, typeid(CEmptyButtonGraphic)},
                        {kButtonStyle_Default, typeid(CButtonGraphic)},
                        {kButtonStyle_Radio, typeid(CButtonGraphic)},
                        {42, typeid(CButtonGraphic)}};
  for (const Case& c : cases) {
    std::unique_ptr<CButtonGraphic> graphic(NewButtonGraphic(c.style));
    EXPECT_EQ(typeid(*graphic), c.type) << c.style;
  }
  EXPECT_EQ(GetButtonStyleOutsets(kButtonStyle_Tool), CRectL{});
}

TEST(FlyoutGraphic, SizesByKind) {
  EXPECT_EQ(CFlyoutGraphic::GetSize(1), (CPointL{14, 7}));
  EXPECT_EQ(CFlyoutGraphic::GetSize(0), (CPointL{18, 13}));
  EXPECT_EQ(CFlyoutGraphic::GetSize(2), (CPointL{18, 13}));
}

}  // namespace
}  // namespace Tarvo
