/*
 * Checks how layout attributes, written as script assignments, become numbers, flags, rectangles,
 * colours and fonts. A helper parses a text of assignments into a scope and makes it the current
 * view of a build; the readers then look names up through the build context and fall back to a
 * default. Further tests define the named constants in a root scope and compare them with a table
 * typed out by hand. View frames and cushions come from fields of the context itself and, where
 * there is one, from a parent view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fake_views.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/glancepath_scope.h"
#include "framework/layout/layout_constants.h"
#include "framework/layout/layout_names.h"
#include "framework/layout/layout_properties.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/ora_generator.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

// A build in progress whose current view is described by a text of assignments.
class ViewUnderBuild {
 public:
  // Stands for the view being built: the text is run into the scope, and the generator is then
  // pointed at that scope. With the default empty text the build exists but sets no attributes.
  explicit ViewUnderBuild(const char* assignments = "") {
    context.generator = std::make_unique<COraGenerator>(context);
    const char* cursor = assignments;
    // An assignment is tried first and any other statement second; both move the cursor past what
    // they read. The loop ends at the end of the text or at the first part neither accepts.
    while (*cursor != '\0' && (scope.ParseAssignment(cursor) || scope.ParseStatement(cursor))) {
    }
    // Without this check a typing mistake in a test's text would look like a missing attribute,
    // and a test expecting a default could pass for the wrong reason.
    EXPECT_EQ(*cursor, '\0') << assignments;
    context.generator->SetCurrentViewScope(&scope);
  }

  // The generator and the scope belong to this object, so a context borrowed from it may be used
  // only while the object lives.
  CBuildContext context;
  CExpressionScope scope;
};

// One expected constant. The value is wider than the 32-bit integer read back later, but the
// entries of the table fit in both.
struct NamedValue {
  const char* name;
  std::int64_t value;
};

// Typed from the list of named constants, group by group.
constexpr NamedValue kNamedConstants[] = {
    {"kView_NoOptions", 0},
    {"kView_Invisible", 1},
    {"kView_Disabled", 2},
    {"kView_Target", 4},
    {"kView_Bullseye", 8},
    {"kView_TabStop", 0x10},
    {"kView_TargetRing", 0x20},
    {"kView_ContextClick", 0x40},
    {"kView_InvalidOnActivate", 0x80},
    {"kView_DrawBuffer", 0x100},
    {"kView_DrawParts", 0x200},
    {"kView_ChunkyScroll", 0x400},
    {"kView_EntireScroll", 0x800},
    {"kView_BigCoordinates", 0x1000},
    {"kView_IgnoreMouseEvents", 0x2000},
    {"kView_MultiOnMouseUp", 0x4000},
    {"kView_NoFocusOnClick", 0x8000},
    {"kView_NoTabNavigate", 0x10000},
    {"kView_SupressSurrenders", 0x20000},
    {"kView_NoScaleUIForFont", 0x40000},
    {"kBind_XSizeable", 1},
    {"kBind_YSizeable", 2},
    {"kBind_XCenter", 4},
    {"kBind_YCenter", 8},
    {"kBind_Left", 0x10},
    {"kBind_Top", 0x20},
    {"kBind_Right", 0x40},
    {"kBind_Bottom", 0x80},
    {"kBind_FixedLeft", 0x10},
    {"kBind_FixedMidX", 4},
    {"kBind_FixedRight", 0x40},
    {"kBind_FixedTop", 0x20},
    {"kBind_FixedMidY", 8},
    {"kBind_FixedBottom", 0x80},
    {"kBind_FixedCenterLeft", 0x14},
    {"kBind_FixedCenterTop", 0x28},
    {"kBind_FixedCenterRight", 0x44},
    {"kBind_FixedCenterBottom", 0x88},
    {"kBind_SizeLeft", 0x11},
    {"kBind_SizeMidX", 5},
    {"kBind_SizeRight", 0x41},
    {"kBind_SizeTop", 0x22},
    {"kBind_SizeMidY", 10},
    {"kBind_SizeBottom", 0x82},
    {"kBind_SizeCenterLeft", 0x15},
    {"kBind_SizeCenterTop", 0x2a},
    {"kBind_SizeCenterRight", 0x45},
    {"kBind_SizeCenterBottom", 0x8a},
    {"kBind_Fixed", 0},
    {"kBind_Sizeable", 3},
    {"kBind_FixedTopLeft", 0x30},
    {"kBind_FixedTopMiddle", 0x24},
    {"kBind_FixedTopRight", 0x60},
    {"kBind_FixedMiddleLeft", 0x18},
    {"kBind_FixedMiddle", 12},
    {"kBind_FixedMiddleRight", 0x48},
    {"kBind_FixedBottomLeft", 0x90},
    {"kBind_FixedBottomMiddle", 0x84},
    {"kBind_FixedBottomRight", 0xc0},
    {"kBind_XScrollable", 0x100},
    {"kBind_YScrollable", 0x200},
    {"kBind_PinLeft", 0x400},
    {"kBind_PinTop", 0x800},
    {"kBind_PinRight", 0x1000},
    {"kBind_PinBottom", 0x2000},
    {"kBind_XNoPin", 0x1400},
    {"kBind_YNoPin", 0x2800},
    {"kBind_LimitLeft", 0x4000},
    {"kBind_LimitTop", 0x8000},
    {"kBind_LimitRight", 0x10000},
    {"kBind_LimitBottom", 0x20000},
    {"kBind_PortCoordinates", 0x40000},
    {"kBind_Scrollable", 0x300},
    {"kBind_PinTopLeft", 0xc00},
    {"kBind_PinTopRight", 0x1800},
    {"kBind_PinBottomLeft", 0x2400},
    {"kBind_PinBottomRight", 0x3000},
    {"kBind_NoPin", 0x3c00},
    {"kBind_LimitTopLeft", 0xc000},
    {"kBind_LimitTopMiddle", 0x8000},
    {"kBind_LimitTopRight", 0x18000},
    {"kBind_LimitMiddleLeft", 0x4000},
    {"kBind_LimitMiddle", 0},
    {"kBind_LimitMiddleRight", 0x10000},
    {"kBind_LimitBottomLeft", 0x24000},
    {"kBind_LimitBottomMiddle", 0x20000},
    {"kBind_LimitBottomRight", 0x30000},
    {"kBind_ScrollTopLeft", 0xf00},
    {"kBind_ScrollTopRight", 0x1b00},
    {"kBind_ScrollBottomLeft", 0x2700},
    {"kBind_ScrollBottomRight", 0x3300},
    {"kTip_PlaceDefault", 0},
    {"kTip_PlaceAbsoluteCenter", 1},
    {"kTip_PlaceAbove", 2},
    {"kTip_PlaceBelow", 3},
    {"kTip_PlaceLeft", 4},
    {"kTip_PlaceRight", 5},
    {"kWin_Document", 1},
    {"kWin_Alert", 2},
    {"kWin_Dialog", 3},
    {"kWin_Palette", 4},
    {"kWin_Toolbar", 5},
    {"kWin_Popup", 6},
    {"kWin_MDIFrame", 7},
    {"kWin_MDIDocument", 8},
    {"kWin_DocumentSeamless", 12},
    {"kWin_CanClose", 1},
    {"kWin_CanMove", 2},
    {"kWin_CanSize", 4},
    {"kWin_HasSizeBox", 8},
    {"kWin_LiveResize", 0x10},
    {"kWin_CanZoom", 0x20},
    {"kWin_CanCollapse", 0x40},
    {"kWin_CanMaximize", 0x20},
    {"kWin_CanMinimize", 0x40},
    {"kWin_CanTarget", 0x80},
    {"kWin_CanBullseye", 0x100},
    {"kWin_CanTabStop", 0x200},
    {"kWin_OpenHidden", 0x400},
    {"kWin_AutoDelete", 0x800},
    {"kWin_DisableOwner", 0x1000},
    {"kWin_DropFiles", 0x2000},
    {"kWin_ResolutionIndependent", 0x4000},
    {"kWin_NoFeatures", 0},
    {"kWin_AllFeatures", 0x7f},
    {"kWin_AllTargeting", 0x380},
    {"kWinState_Default", 0},
    {"kWinState_Normal", 1},
    {"kWinState_Minimized", 2},
    {"kWinState_Maximized", 3},
    {"kMonitor_Main", 0},
    {"kMonitor_Big", 1},
    {"kMonitor_Small", 2},
    {"kMonitor_Deep", 3},
    {"kMonitor_Shallow", 4},
    {"kMonitor_Tall", 5},
    {"kMonitor_Short", 6},
    {"kMonitor_Wide", 7},
    {"kMonitor_Thin", 8},
    {"kInterior_ScrollerPane", 0},
    {"kInterior_ScrollerGapLeft", 5},
    {"kInterior_ScrollerGapTop", 6},
    {"kInterior_ScrollerGapRight", 7},
    {"kInterior_ScrollerGapBottom", 8},
    {"kInterior_FrameInterior", 0},
    {"kInterior_FrameInsertTop", 1},
    {"kInterior_FrameInsertLeft", 2},
    {"kInterior_FrameInsertBottom", 3},
    {"kInterior_FrameInsertRight", 4},
    {"kFrameEmpty", 0},
    {"kFramePrimaryGroup", 1},
    {"kFrameSecondaryGroup", 2},
    {"kFrameSolidDark", 3},
    {"kFrameSolidGray", 4},
    {"kFrameSolidLight", 5},
    {"kFrameActiveBorder", 6},
    {"kFrameDimBorder", 7},
    {"kFrameOut3D", 8},
    {"kFrameIn3D", 9},
    {"kFrameScrollerWell", 10},
    {"kFrameEtched", 11},
    {"kFrameTargetRing", 12},
    {"kFramePlacard", 13},
    {"kDividerLeft", 50},
    {"kDividerTop", 51},
    {"kDividerRight", 52},
    {"kDividerBottom", 53},
    {"kDividerLeftRight", 54},
    {"kDividerTopBottom", 55},
    {"kDividerLeftUIB", 60},
    {"kDividerTopUIB", 61},
    {"kDividerRightUIB", 62},
    {"kDividerBottomUIB", 63},
    {"kAlign_Default", 0},
    {"kAlign_Left", 1},
    {"kAlign_Top", 1},
    {"kAlign_Center", 2},
    {"kAlign_Right", 3},
    {"kAlign_Bottom", 3},
    {"kAlign_Full", 4},
    {"kTrim_None", 0},
    {"kTrim_Start", 1},
    {"kTrim_Middle", 2},
    {"kTrim_End", 3},
    {"kFont_System", 0},
    {"kFont_Application", 1},
    {"kFont_UI", 2},
    {"kFont_UIBold", 3},
    {"kFont_UIItalic", 4},
    {"kFont_UIBoldItalic", 5},
    {"kFont_UILarge", 6},
    {"kFont_UILargeBold", 7},
    {"kFont_UILargeItalic", 8},
    {"kFont_UILargeBoldItalic", 9},
    {"kFont_UIMedium", 10},
    {"kFont_UIMediumBold", 11},
    {"kFont_UIMediumItalic", 12},
    {"kFont_UIMediumBoldItalic", 13},
    {"kFont_UISmall", 14},
    {"kFont_UISmallBold", 15},
    {"kFont_UISmallItalic", 16},
    {"kFont_UISmallBoldItalic", 17},
    {"kFont_UIMicro", 18},
    {"kFont_UIMicroBold", 19},
    {"kFont_UIMicroItalic", 20},
    {"kFont_UIMicroBoldItalic", 21},
    {"kNumber_Default", 0},
    {"kNumber_Integer", 0},
    {"kNumber_Decimal", 1},
    {"kNumber_FixedDecimal", 2},
    {"kNumber_PadInteger", 4},
    {"kNumber_ShowPlus", 8},
    {"kNumber_WrapAround", 0x10},
    {"kScroller_XBar", 1},
    {"kScroller_YBar", 2},
    {"kScroller_SizeBox", 4},
    {"kScroller_WellFrame", 8},
    {"kScroller_AutoHideScrollBars", 0x10},
    {"kScroller_NoControls", 0},
    {"kScroller_AllControls", 7},
    {"kControlSize_Normal", 0},
    {"kControlSize_Small", 1},
    {"kControlSize_Large", 2},
    {"kControlOrient_Default", 0},
    {"kControlOrient_Horizontal", 1},
    {"kControlOrient_Vertical", 2},
    {"kControlOrient_Left", 3},
    {"kControlOrient_Right", 4},
    {"kControlOrient_Up", 5},
    {"kControlOrient_Down", 6},
    {"kPushButton", 0},
    {"kCheckButton", 1},
    {"kRadioButton", 2},
    {"kCTAGroupButton", 3},
    {"kOff", 0},
    {"kOn", 1},
    {"kNeutral", 2},
    {"kButtonStyle_Default", 0},
    {"kButtonStyle_Bevel", 1},
    {"kButtonStyle_Push", 2},
    {"kButtonStyle_Check", 3},
    {"kButtonStyle_Radio", 4},
    {"kButtonStyle_Round", 5},
    {"kButtonStyle_SmallCheck", 6},
    {"kButtonStyle_SmallRadio", 7},
    {"kButtonStyle_SmallRound", 8},
    {"kButtonStyle_Disclosure", 9},
    {"kButtonStyle_Tool", 10},
    {"kButtonStyle_None", 11},
    {"kEdit_NoOptions", 0},
    {"kEdit_MultiLine", 1},
    {"kEdit_AutoGrow", 2},
    {"kEdit_NoFrame", 4},
    {"kEdit_ReadOnly", 8},
    {"kEdit_Password", 0x10},
    {"kEdit_CanScroll", 0x20},
    {"kEdit_ReturnIsEnter", 0x40},
    {"kEdit_IgnoreFKeys", 0x80},
    {"kEdit_NoRangeAlert", 0x100},
    {"kEdit_NoInvalidValueAlert", 0x200},
    {"kStatic_NoOptions", 0},
    {"kStatic_Wrap", 1},
    {"kStatic_GroupTitle", 2},
    {"kSlider_Standard", 0},
    {"kSlider_Block", 1},
    {"kSlider_Darkvault", 2},
    {"kSlider_AutoOrient", 0},
    {"kSlider_Horizontal", 1},
    {"kSlider_Vertical", 2},
    {"kTicks_None", 0},
    {"kTicks_OneLoc", 1},
    {"kSliderFill_None", 0},
    {"kSliderFill_Custom", 1},
    {"kSliderFill_SolidRGB", 2},
    {"kSliderFill_SolidCMY", 3},
    {"kSliderFill_SolidHSV", 4},
    {"kSliderFill_GradientRGB", 5},
    {"kSliderFill_GradientCMY", 6},
    {"kSliderFill_GradientHSV", 7},
    {"kPosEdit_Default", 0},
    {"kPosEdit_Above", 1},
    {"kPosEdit_Right", 2},
    {"kAngleSlider_Default", 0},
    {"kAngleSlider_CCW", 0},
    {"kAngleSlider_CW", 1},
    {"kAngleSlider_BiDirectional", 2},
    {"kAngleSlider_PinValue", 4},
    {"kScrollbarStyle_Default", 0},
    {"kScrollbarStyle_Outline", 1},
    {"kScrollbarStyle_Vimlake", 2},
    {"kScrollbarStyle_VimlakeMini", 3},
    {"kTabStyle_Default", 0},
    {"kTabStyle_IconBar", 1},
    {"kCellSheet_NoOptions", 0},
    {"kCellSheet_FlowRight", 1},
    {"kCellSheet_OneDimension", 2},
    {"kCellSheet_SizeVariable", 4},
    {"kCellSheet_VariableResizes", 8},
    {"kCellSheet_FillEmpty", 0x10},
    {"kCellSheet_MultiSelect", 0x20},
    {"kCellSheet_ContiguousSelect", 0x40},
    {"kCellSheet_TrackSelect", 0x80},
    {"kCellSheet_TrackRange", 0x100},
    {"kCellSheet_DeselectOutside", 0x200},
    {"kRadio_NoOptions", 0},
    {"kRadio_CustomItems", 1},
    {"kRadio_ReportAll", 2},
    {"kCombo_NoOptions", 0},
    {"kCombo_Editable", 1},
    {"kCombo_CustomItems", 2},
    {"kListBox_NoOptions", 0},
    {"kListBox_MultiSelect", 1},
    {"kListBox_ContiguousSelect", 2},
    {"kListBox_TrackSelect", 4},
    {"kListBox_TrackRange", 8},
    {"kListBox_DeselectOutside", 0x10},
    {"kPos_TopLeft", 0},
    {"kPos_TopMiddle", 1},
    {"kPos_TopRight", 2},
    {"kPos_MiddleLeft", 3},
    {"kPos_Center", 4},
    {"kPos_MiddleRight", 5},
    {"kPos_BottomLeft", 6},
    {"kPos_BottomMiddle", 7},
    {"kPos_BottomRight", 8},
};

TEST(NamedConstants, TheRootScopeDefinesExactlyTheNamedConstants) {
  CBuildContext context;
  context.generator = std::make_unique<COraGenerator>(context);
  auto root = CGlancepathScope::MakeRoot(context.generator.get(), false);
  // The root scope has to be in place before the constants are defined, because definitions made
  // without one are dropped, as the next test shows.
  context.generator->SetRootScope(root.get());
  DefineLayoutConstants(context);
  // The count is what makes the test exact. If 325 properties exist and the 325 names of the table
  // are all found, there is no room for an extra one, provided the table repeats no name.
  EXPECT_EQ(COraVariablePropertyList(*root).Size(), 325u);
  ASSERT_EQ(std::size(kNamedConstants), 325u);
  // Values do repeat, within and across groups: kBind_Left and kBind_FixedLeft are both 0x10.
  // Others are sums, such as kBind_FixedCenterLeft, 0x10 + 4 = 0x14. Only the names tell the
  // entries apart.
  for (const NamedValue& constant : kNamedConstants) {
    // Reset for each constant to a value that is not in the table, so a failed lookup cannot pass
    // with the number left from the round before.
    std::int32_t value = -1;
    EXPECT_TRUE(root->GetInt(constant.name, &value)) << constant.name;
    EXPECT_EQ(value, constant.value) << constant.name;
  }
}

TEST(NamedConstants, BuilderConstantsGoToTheRootScopeOfTheBuildOnly) {
  CBuildContext context;
  DefineLayoutFlag(context, "kSomething", 1);  // no build: nowhere to go
  context.generator = std::make_unique<COraGenerator>(context);
  DefineLayoutEnum(context, "kSomething", 1);  // no root scope yet
  auto root = CGlancepathScope::MakeRoot(context.generator.get(), false);
  context.generator->SetRootScope(root.get());
  // Neither early definition was kept for later: giving the build its root scope does not bring
  // them back.
  EXPECT_FALSE(root->IsDefined("kSomething"));
  DefineLayoutFlag(context, "kSomething", 4);
  // A scope below the root with nothing of its own, so finding the name shows that the lookup goes
  // up to the parent.
  const CGlancepathScope block(root.get(), nullptr);
  std::int32_t value = 0;
  EXPECT_TRUE(block.GetInt("kSomething", &value));
  // 4 comes from the one definition made with a root scope; the two dropped ones carried 1.
  EXPECT_EQ(value, 4);
}

TEST(NamedConstants, TheWindowAndAlertIdentifiersAreInterned) {
  const LayoutNames& names = GetLayoutNames();
  // Building an identifier from the same text gives an equal one, so code that spells the name out
  // and code that uses this table agree.
  EXPECT_EQ(names.closeBox, CObjID("Tarvo/Window/CloseBox"));
  EXPECT_EQ(names.alertOk, CObjID("Tarvo/Alert/Ok"));
  EXPECT_EQ(names.disposePane, CObjID("Tarvo/Message/DisposePane"));
  EXPECT_TRUE(IsIDNamed(names.alertDNSA, "Tarvo/Alert/DNSA"));
  // The two alternative alert buttons need different identifiers, or one could not be told from
  // the other.
  EXPECT_NE(names.alertOther, names.alertOther2);
}

TEST(AttributeReaders, WithNoBuildInProgressEveryReaderGivesItsDefault) {
  CBuildContext context;
  bool flag = false;
  std::int32_t integer = 0;
  double number = 0;
  CString text;
  // The Find readers report whether the attribute exists and hand its value back through the last
  // argument. The Read readers further down take a default and return it instead.
  EXPECT_FALSE(FindBoolAttribute(context, "width", flag));
  EXPECT_FALSE(FindIntAttribute(context, "width", integer));
  EXPECT_FALSE(FindDoubleAttribute(context, "width", number));
  EXPECT_FALSE(FindStringAttribute(context, "width", text));
  EXPECT_EQ(ReadIntAttribute(context, "width", 7), 7);
  EXPECT_EQ(ReadDoubleAttribute(context, "width", 2.5), 2.5);
  EXPECT_EQ(ReadObjIDAttribute(context, "view_id", 9), 9u);
  EXPECT_EQ(std::string(ReadStringAttribute(context, "title", "Twirl").View()), "Twirl");
  // With no word, booleans or masks to apply, the default word passes through unchanged.
  EXPECT_EQ(ReadTextOptions(context, 0x41), 0x41u);
}

TEST(AttributeReaders, NumbersTextsAndIdentifiers) {
  // The quoted values are texts and the others are numbers, so the same readers are tried on both
  // kinds.
  ViewUnderBuild view(
      "half = '12.5'; whole = 12; unset = 2147483648; prefix = '  -3.25px'; word = 'abc'; named = 'OK';"
      " seven = 7; flag = 0 - 1; huge = '1e999'; lowest = ' -1e999'; tiny = '1e-999'; signs = '+-5';");
  const CBuildContext& context = view.context;
  EXPECT_EQ(ReadDoubleAttribute(context, "half", 1), 12.5);
  EXPECT_EQ(ReadDoubleAttribute(context, "whole", 1), 12.0);
  EXPECT_EQ(ReadDoubleAttribute(context, "unset", 1), 0.0);  // the unset pattern is 0, not the default
  // Leading spaces are skipped and reading stops at the first character that is not part of the
  // number, so the unit after -3.25 is ignored.
  EXPECT_EQ(ReadDoubleAttribute(context, "prefix", 1), -3.25);
  // The attribute exists, so a text without a number gives 0 and not the default of 1.
  EXPECT_EQ(ReadDoubleAttribute(context, "word", 1), 0.0);
  // Beyond the range of a double, as the C library's conversion reads them.
  EXPECT_EQ(ReadDoubleAttribute(context, "huge", 1), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadDoubleAttribute(context, "lowest", 1), -std::numeric_limits<double>::infinity());
  // Too small for a double, so it sinks to zero; the two lines above go to infinity at the other
  // end of the range.
  EXPECT_EQ(ReadDoubleAttribute(context, "tiny", 1), 0.0);
  // Two signs in a row do not begin a number, so nothing is read, not even the 5.
  EXPECT_EQ(ReadDoubleAttribute(context, "signs", 1), 0.0);
  double number = 4;
  // Writes into the caller's variable in place of returning a value, so the 4 it held is replaced.
  ReadNumberAttribute(context, "half", number);
  EXPECT_EQ(number, 12.5);
  // A text is turned into the identifier of that name, while an integer, as on the next line, is
  // taken as the identifier itself.
  EXPECT_EQ(ReadObjIDAttribute(context, "named", 0), static_cast<std::uint32_t>(CObjID("OK")));
  EXPECT_EQ(ReadObjIDAttribute(context, "seven", 0), 7u);
  // As with doubles, an unset value counts as present and gives 0, so the default of 5 is not
  // used.
  EXPECT_EQ(ReadObjIDAttribute(context, "unset", 5), 0u);
  // Starts non-empty so that the check below proves the reader wrote the empty text and did not
  // just leave the variable alone.
  CString text("before");
  EXPECT_TRUE(FindStringAttribute(context, "seven", text));  // an integer has the empty text
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(std::string(GetStringAttribute(context, "word").View()), "abc");
  // The script computes -1, and as a flag word that has all 32 bits set.
  EXPECT_EQ(ReadFlagsAttribute(context, "flag", 0), 0xFFFFFFFFu);
  // Whatever is not zero counts as true, here 7.
  EXPECT_TRUE(ReadBoolAttribute(context, "seven", false));
}

TEST(AttributeReaders, OptionWordsTakeTheWordThenTheBooleansThenTheMasks) {
  // Each case gives a script, the reader, the default word, the bits forced on, the bits forced
  // off and the result. For the window features, the word 7 loses bit 4 through window_can_size
  // and becomes 3, forcing 0x100 on makes it 0x103, and forcing 1 off leaves 0x102.
  const struct {
    const char* text;
    std::uint32_t (*reader)(const CBuildContext&, std::uint32_t, std::uint32_t, std::uint32_t);
    // Used only when the script gives no word of its own: cell_options = 0 replaces a default of
    // 8, and the two booleans then make 0x201.
    std::uint32_t defaultWord;
    std::uint32_t forcedOn;
    // Applied after the booleans. The scroller starts from 3, its boolean adds 0x10 to give 0x13,
    // and taking 2 off leaves 0x11.
    std::uint32_t forcedOff;
    // A boolean may work the other way round: text_framed = 1 clears bit 4 and text_framed = 0
    // sets it.
    std::uint32_t expected;
  } cases[] = {
      {"text_framed = 1;", ReadTextOptions, 4, 0, 0, 0},
      {"text_framed = 0;", ReadTextOptions, 0, 0, 0, 4},
      {"text_options = 17; text_multi_line = 0;", ReadTextOptions, 0, 0, 0, 16},
      {"window_can_zoom = 0; window_can_maximize = 1;", ReadWindowFeatures, 0, 0, 0, 0x20},
      {"view_options = 2; view_disabled = 0;", ReadWindowFeatures, 0, 0, 0, 0},
      {"window_features = 7; window_can_size = 0;", ReadWindowFeatures, 0, 0x100, 1, 0x102},
      {"static_group_title = 1;", ReadStaticOptions, 1, 0, 0, 3},
      {"scroller_autohide_scrollbars = 1;", ReadScrollerAttributes, 3, 0, 2, 0x11},
      {"decimal_fixed = 1; show_plus = 1;", ReadNumberFormat, 0, 0, 0, 10},
      {"radio_report_all = 1;", ReadRadioOptions, 0, 0, 0, 2},
      {"combo_editable = 1;", ReadComboOptions, 2, 0, 0, 3},
      {"list_deselect_outside = 1;", ReadListOptions, 0, 0, 0, 0x10},
      {"angle_slider_pin_value = 1;", ReadAngleSliderOptions, 1, 0, 0, 5},
      {"cell_options = 0; cell_deselect_outside = 1; cell_flow_right = 1;", ReadCellOptions, 8, 0, 0, 0x201},
  };
  for (const auto& c : cases) {
    // A fresh build for each case, so attributes of one script cannot leak into the next.
    ViewUnderBuild view(c.text);
    EXPECT_EQ(c.reader(view.context, c.defaultWord, c.forcedOn, c.forcedOff), c.expected) << c.text;
  }
}

TEST(AttributeReaders, FallbacksGoFromSideToAxisToAll) {
  // Each group leaves out some of its names on purpose, so that a reader has to step from the side
  // to the axis, from there to the general name, and at last to the default.
  ViewUnderBuild view(
      "frame_size = 1; frame_size_x = 2; frame_size_top = 3; white_space_y = 4; scroller_gap_right = 5;"
      " icon_offset = 6; icon_offset_y = 7; cell_size = 8; cell_count_x = 9; cell_spacing_y = 10;"
      " resolution = 72; resolution_x = 96; local_resolution_y = 150; scale = '0.5'; scale_y = 2;"
      " slider_value = 3; number_minimum = -4; ok_button = 1; text_align = 2;");
  const CBuildContext& context = view.context;
  // In the order left, top, right, bottom: the left and right take frame_size_x, the top has its
  // own 3, and the bottom, with neither a side nor an axis value, falls to frame_size.
  EXPECT_EQ(ReadFrameSize(context, {0, 0, 0, 0}), (CRectL{2, 3, 2, 1}));
  // Only the vertical axis is given, so the top and bottom get 4 and the other two keep the
  // default of -1.
  EXPECT_EQ(ReadWhiteSpace(context, {-1, -1, -1, -1}), (CRectL{-1, 4, -1, 4}));
  EXPECT_EQ(ReadScrollerGaps(context, {0, 0, 0, 0}), (CRectL{0, 0, 5, 0}));
  // The horizontal offset has no name of its own here and takes the general 6, while the vertical
  // one takes its own 7.
  EXPECT_EQ(ReadIconOffset(context, {0, 0}), (CPointL{6, 7}));
  EXPECT_EQ(ReadCellSize(context, {0, 0}), (CPointL{8, 8}));
  EXPECT_EQ(ReadCellCounts(context, {1, 1}), (CPointL{9, 1}));
  EXPECT_EQ(ReadCellSpacing(context, {0, 0}), (CPointL{0, 10}));
  EXPECT_EQ(ReadBaseResolutionX(context, 0), 96.0);  // resolution_x before resolution
  EXPECT_EQ(ReadBaseResolutionY(context, 0), 72.0);
  // No local horizontal resolution is given, so the base value of 96 serves; the vertical one has
  // its own 150.
  EXPECT_EQ(ReadLocalResolutionX(context, 0), 96.0);
  EXPECT_EQ(ReadLocalResolutionY(context, 0), 150.0);
  EXPECT_EQ(ReadScaleX(context, 1), 0.5);
  EXPECT_EQ(ReadScaleY(context, 1), 2.0);
  EXPECT_EQ(ReadSliderValue(context, 0), 3.0);
  // The script has no slider_minimum, and number_minimum is used in its place. Neither kind of
  // maximum is set, so the next reader returns its default of 99.
  EXPECT_EQ(ReadSliderMinimum(context, 0), -4.0);
  EXPECT_EQ(ReadSliderMaximum(context, 99), 99.0);
  // The button counts as the default one although the script only says ok_button.
  EXPECT_TRUE(ReadDefaultButton(context, false));
  // The plain text_align reaches the horizontal alignment only; the vertical one stays at its
  // default.
  EXPECT_EQ(ReadTextAlignX(context, 0), 2);
  EXPECT_EQ(ReadTextAlignY(context, 0), 0);
}

TEST(AttributeReaders, TheMajorIncrementDefaultsToTenMinorOnes) {
  // No major increment is given, so it is 10 * 2 = 20. The temporary build lives to the end of the
  // full expression, long enough for the reader to use its context.
  EXPECT_EQ(ReadMajorIncrement(ViewUnderBuild("increment = 2;").context), 20.0);
  // The more specific minor_increment wins over increment: 10 * 0.5 = 5.
  EXPECT_EQ(ReadMajorIncrement(ViewUnderBuild("increment = 2; minor_increment = '0.5';").context), 5.0);
  // With nothing set, the minor increment counts as 1, which gives 10.
  EXPECT_EQ(ReadMajorIncrement(ViewUnderBuild("").context), 10.0);
  // A major increment in the script is taken as it is, with no multiplying.
  EXPECT_EQ(ReadMajorIncrement(ViewUnderBuild("major_increment = 3; increment = 2;").context), 3.0);
}

TEST(AttributeReaders, ColoursReplaceTheirChannelsClamped) {
  // 300 is held at 255 before it goes into the red byte; without that its upper bits would spill
  // out of the channel.
  EXPECT_EQ(ReadColor1(ViewUnderBuild("color1_r = 300;").context, 0), 0xFF0000u);
  // A negative channel is held at 0, so white loses its red and keeps the rest.
  EXPECT_EQ(ReadColor1(ViewUnderBuild("color1_r = -5;").context, 0xFFFFFF), 0x00FFFFu);
  // Only the middle byte changes; 0x10 and 0x30 come from the default colour.
  EXPECT_EQ(ReadColor1(ViewUnderBuild("color1_g = 255;").context, 0x102030), 0x10FF30u);
  // The letters of the other colour models address the same three bytes. h and c both write the
  // red byte and c is the one that stays, v goes into the lowest byte, and the top byte 0xAB is
  // left alone.
  EXPECT_EQ(ReadColor1(ViewUnderBuild("color1_h = 1; color1_c = 2; color1_v = 3;").context, 0xAB000000), 0xAB020003u);
  // 16 is 0x10 in the middle byte. The first colour's attribute has no effect on the second
  // colour.
  EXPECT_EQ(ReadColor2(ViewUnderBuild("color2_m = 16; color1_m = 99;").context, 0), 0x001000u);
}

TEST(AttributeReaders, FontsAreTheLooksFontsOfTheGivenKind) {
  CDrawTools* tools = GetDrawTools();
  // Stops the test here when there are no tools, because they are dereferenced below.
  ASSERT_NE(tools, nullptr);
  const ViewUnderBuild plain;
  // With no font attribute the reader hands out the look's own font, sharing its record.
  EXPECT_TRUE(ReadTextFont(plain.context).SharesRecordWith(*tools->GetFontUI()));
  EXPECT_TRUE(ReadBoldLabelFont(plain.context).SharesRecordWith(*tools->GetFontUIStyle1()));
  const ViewUnderBuild small("text_font = 14; control_font = 3; menu_bar_font = 14;");
  const CFont expected = GetLookFont(14);
  // Chosen by number, the font is compared by size and style, not by shared record.
  EXPECT_EQ(ReadTextFont(small.context).GetSize(), expected.GetSize());
  EXPECT_EQ(ReadTextFont(small.context).GetStyle(), expected.GetStyle());
  EXPECT_EQ(ReadMenuFont(small.context).GetStyle(), GetLookFont(3).GetStyle());  // control_font stands in
  EXPECT_EQ(ReadMenuBarFont(small.context).GetSize(), expected.GetSize());
}

TEST(AttributeReaders, AnUnsetIconKeepsTheSetItWasGiven) {
  const ViewUnderBuild view("icon = 2147483648;");
  CPictureSet set = CPictureSet::Create();
  // A second handle to the same set. The set reports itself as shared only while both handles
  // still hold it, so a replaced set would show up below.
  const CPictureSet shared = set;
  // The attribute exists, so the answer is true even though its value is the unset pattern and
  // gives no icon.
  EXPECT_TRUE(FindIconAttribute(view.context, "icon", set));
  EXPECT_TRUE(set.IsShared());  // untouched: still the same set as before
  EXPECT_FALSE(FindIconAttribute(view.context, "missing", set));
}

TEST(AttributeReaders, TheFrameLeavesTheCushionsOutAndMovesIntoTheParent) {
  CBuildContext context;
  context.left = 10;
  context.top = 20;
  context.width = 100;
  context.height = 30;
  context.cushion = 2;
  // Each side moves in by the cushion of 2: 10 + 2 = 12, 20 + 2 = 22, 10 + 100 - 2 = 108 and 20 +
  // 30 - 2 = 48.
  EXPECT_EQ(ComputeViewFrame(context, nullptr), (CRectL{12, 22, 108, 48}));
  const FakeOperationsScope operations;
  CView parent(nullptr);
  parent.image = {5, 5, 500, 500};
  // The same frame shifted by the top left corner of the parent's image, (5, 5); the image's size
  // plays no part.
  EXPECT_EQ(ComputeViewFrame(context, &parent), (CRectL{17, 27, 113, 53}));
  // 100 less a cushion of 2 on both sides.
  EXPECT_EQ(ComputeInteriorWidth(context, nullptr), 96);
  context.cushionX = 1;
  context.cushionLeft = 0;
  // A cushion of 0 is a set value and does not fall back. The right side takes the axis value 1,
  // and the top, with neither, takes the general 2.
  EXPECT_EQ(ReadCushionLeft(context, 9), 0);
  EXPECT_EQ(ReadCushionRight(context, 9), 1);
  EXPECT_EQ(ReadCushionTop(context, 9), 2);
  CBuildContext empty;
  // A context with no position or size gives an empty frame at zero, whereas the cushion readers
  // fall back to the default they are passed.
  EXPECT_EQ(ComputeViewFrame(empty, nullptr), (CRectL{0, 0, 0, 0}));
  EXPECT_EQ(ComputeInteriorHeight(empty, nullptr), 0);
  EXPECT_EQ(ReadCushionBottom(empty, 9), 9);
}

TEST(AttributeReaders, AFrameInteriorTakesTheParentsInteriorRectangle) {
  const FakeOperationsScope operations;
  // The number is handed to the parent, which is asked for that kind of interior; the view's own
  // left and width are then left out of account.
  ViewUnderBuild view("frame_interior = 3;");
  view.context.left = 10;
  view.context.width = 100;
  CView parent(nullptr);
  parent.interior = {4, 6, 44, 26};
  EXPECT_EQ(ComputeViewFrame(view.context, &parent), (CRectL{4, 6, 44, 26}));
  EXPECT_EQ(parent.interiorKindAsked, 3u);
  // Taken from the parent's rectangle: 44 - 4 = 40, and for the height 26 - 6 = 20.
  EXPECT_EQ(ComputeInteriorWidth(view.context, &parent), 40);
  EXPECT_EQ(ComputeInteriorHeight(view.context, &parent), 20);
  // Without a parent the interior means nothing.
  EXPECT_EQ(ComputeInteriorWidth(view.context, nullptr), 100);
}

TEST(AttributeReaders, SineEaseGoesOutFastAndKeepsToBThenA) {
  // The curve is a quarter sine wave: halfway through it stands at sin(45 degrees), about 0.707,
  // and 70.7 rounds to 71.
  EXPECT_EQ(SineEase(0, 100, 0.5), 71);
  EXPECT_EQ(SineEase(0, 100, 1), 100);
  EXPECT_EQ(SineEase(0, 100, 0), 0);
  // With the ends reversed the two limits disagree. The value is first held to at most 0 and then
  // to at least 10, so the limit applied last, the first argument, wins.
  EXPECT_EQ(SineEase(10, 0, 1), 10);
  // The same share of a range that starts below zero: -50 + 70.7 = 20.7, rounded to 21.
  EXPECT_EQ(SineEase(-50, 50, 0.5), 21);
}

}  // namespace
}  // namespace Tarvo
