/*
 * Defines the named integer constants of the layout language in a build context. The names sit in
 * constexpr tables by subject, and kGroups lists the tables and says for each whether its values
 * are defined as flags or as an enumeration. DefineLayoutConstants walks that list in order and
 * makes one call per name. A table takes effect only through its kGroups entry.
 */
#include "framework/layout/layout_constants.h"

#include <cstdint>
#include <span>

#include "framework/layout/attribute_readers.h"

namespace Tarvo {

namespace {

struct LayoutConstant {
  const char* name;
  std::int32_t value;
};

// The span does not own its elements: it points at a table with static storage and takes its
// length from it, so a table can grow without a count to update. The flags member chooses the
// defining call for the entire table, so names that need different calls cannot share one.
struct ConstantGroup {
  bool flags;
  std::span<const LayoutConstant> constants;
};

// Each name but the first is a single bit, so options combine by or: kView_Target | kView_TabStop
// is 4 | 0x10 = 0x14. A new option needs a bit that no other name in the table uses.
constexpr LayoutConstant kViewOptions[] = {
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
};

// Names of single bits are mixed with names for unions of them, written out as numbers, so a
// changed bit has to be changed in each union too. kBind_SizeCenterBottom is kBind_Bottom |
// kBind_YCenter | kBind_YSizeable = 0x80 | 8 | 2 = 0x8a, and kBind_ScrollTopLeft is
// kBind_Scrollable | kBind_PinTopLeft = 0x300 | 0xc00 = 0xf00. Some names are plain aliases, such
// as kBind_FixedLeft for kBind_Left, and kBind_LimitMiddle is 0 because it sets no limit bit.
constexpr LayoutConstant kBindings[] = {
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
};

// These are alternatives, not bits: kTip_PlaceAbove | kTip_PlaceBelow would be 2 | 3 = 3, which is
// kTip_PlaceBelow alone.
constexpr LayoutConstant kTipPlacements[] = {
    {"kTip_PlaceDefault", 0}, {"kTip_PlaceAbsoluteCenter", 1}, {"kTip_PlaceAbove", 2},
    {"kTip_PlaceBelow", 3},   {"kTip_PlaceLeft", 4},           {"kTip_PlaceRight", 5},
};

// No kind has the value 0, and the numbers skip from 8 to 12, so they do not form a dense index.
constexpr LayoutConstant kWindowKinds[] = {
    {"kWin_Document", 1}, {"kWin_Alert", 2},       {"kWin_Dialog", 3},
    {"kWin_Palette", 4},  {"kWin_Toolbar", 5},     {"kWin_Popup", 6},
    {"kWin_MDIFrame", 7}, {"kWin_MDIDocument", 8}, {"kWin_DocumentSeamless", 12},
};

// kWin_AllFeatures is the union of the bits 1 to 0x40, and kWin_AllTargeting that of 0x80, 0x100
// and 0x200. The bits from 0x400 up are in neither, so kWin_AutoDelete, for one, has to be named
// as well.
constexpr LayoutConstant kWindowFeatures[] = {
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
};

constexpr LayoutConstant kWindowStates[] = {
    {"kWinState_Default", 0},
    {"kWinState_Normal", 1},
    {"kWinState_Minimized", 2},
    {"kWinState_Maximized", 3},
};

constexpr LayoutConstant kMonitors[] = {
    {"kMonitor_Main", 0}, {"kMonitor_Big", 1},   {"kMonitor_Small", 2}, {"kMonitor_Deep", 3}, {"kMonitor_Shallow", 4},
    {"kMonitor_Tall", 5}, {"kMonitor_Short", 6}, {"kMonitor_Wide", 7},  {"kMonitor_Thin", 8},
};

// The frame names run from 0 to 4 and the scroller gaps go on from 5 to 8, in one number range.
// The two sets meet only at 0, which is both kInterior_ScrollerPane and kInterior_FrameInterior.
constexpr LayoutConstant kInteriors[] = {
    {"kInterior_ScrollerPane", 0},     {"kInterior_ScrollerGapLeft", 5},   {"kInterior_ScrollerGapTop", 6},
    {"kInterior_ScrollerGapRight", 7}, {"kInterior_ScrollerGapBottom", 8}, {"kInterior_FrameInterior", 0},
    {"kInterior_FrameInsertTop", 1},   {"kInterior_FrameInsertLeft", 2},   {"kInterior_FrameInsertBottom", 3},
    {"kInterior_FrameInsertRight", 4},
};

constexpr LayoutConstant kFrames[] = {
    {"kFrameEmpty", 0},       {"kFramePrimaryGroup", 1}, {"kFrameSecondaryGroup", 2}, {"kFrameSolidDark", 3},
    {"kFrameSolidGray", 4},   {"kFrameSolidLight", 5},   {"kFrameActiveBorder", 6},   {"kFrameDimBorder", 7},
    {"kFrameOut3D", 8},       {"kFrameIn3D", 9},         {"kFrameScrollerWell", 10},  {"kFrameEtched", 11},
    {"kFrameTargetRing", 12}, {"kFramePlacard", 13},
};

// Dividers start at 50, clear of the frame values 0 to 13, and each UIB name is 10 above its plain
// counterpart: kDividerTop is 51 and kDividerTopUIB 61.
constexpr LayoutConstant kDividers[] = {
    {"kDividerLeft", 50},      {"kDividerTop", 51},       {"kDividerRight", 52},   {"kDividerBottom", 53},
    {"kDividerLeftRight", 54}, {"kDividerTopBottom", 55}, {"kDividerLeftUIB", 60}, {"kDividerTopUIB", 61},
    {"kDividerRightUIB", 62},  {"kDividerBottomUIB", 63},
};

// One scale serves both axes, so kAlign_Left and kAlign_Top are both 1, and kAlign_Right and
// kAlign_Bottom both 3; the value alone does not tell the axis.
constexpr LayoutConstant kAlignments[] = {
    {"kAlign_Default", 0}, {"kAlign_Left", 1},   {"kAlign_Top", 1},  {"kAlign_Center", 2},
    {"kAlign_Right", 3},   {"kAlign_Bottom", 3}, {"kAlign_Full", 4},
};

constexpr LayoutConstant kTrims[] = {
    {"kTrim_None", 0},
    {"kTrim_Start", 1},
    {"kTrim_Middle", 2},
    {"kTrim_End", 3},
};

// From 2 on the fonts come in fours, plain, bold, italic and bold italic, for UI, large, medium,
// small and micro in turn. A style is the first value of its four plus 0 to 3:
// kFont_UISmallBoldItalic is 14 + 3 = 17. A font inserted in the middle would break that pattern.
constexpr LayoutConstant kFonts[] = {
    {"kFont_System", 0},          {"kFont_Application", 1},         {"kFont_UI", 2},        {"kFont_UIBold", 3},
    {"kFont_UIItalic", 4},        {"kFont_UIBoldItalic", 5},        {"kFont_UILarge", 6},   {"kFont_UILargeBold", 7},
    {"kFont_UILargeItalic", 8},   {"kFont_UILargeBoldItalic", 9},   {"kFont_UIMedium", 10}, {"kFont_UIMediumBold", 11},
    {"kFont_UIMediumItalic", 12}, {"kFont_UIMediumBoldItalic", 13}, {"kFont_UISmall", 14},  {"kFont_UISmallBold", 15},
    {"kFont_UISmallItalic", 16},  {"kFont_UISmallBoldItalic", 17},  {"kFont_UIMicro", 18},  {"kFont_UIMicroBold", 19},
    {"kFont_UIMicroItalic", 20},  {"kFont_UIMicroBoldItalic", 21},
};

constexpr LayoutConstant kNumberFormats[] = {
    {"kNumber_Default", 0},    {"kNumber_Integer", 0},  {"kNumber_Decimal", 1},       {"kNumber_FixedDecimal", 2},
    {"kNumber_PadInteger", 4}, {"kNumber_ShowPlus", 8}, {"kNumber_WrapAround", 0x10},
};

// kScroller_AllControls is 1 | 2 | 4 = 7, the two bars and the size box; the well frame and
// auto-hide bits have to be added by name.
constexpr LayoutConstant kScrollerOptions[] = {
    {"kScroller_XBar", 1},
    {"kScroller_YBar", 2},
    {"kScroller_SizeBox", 4},
    {"kScroller_WellFrame", 8},
    {"kScroller_AutoHideScrollBars", 0x10},
    {"kScroller_NoControls", 0},
    {"kScroller_AllControls", 7},
};

constexpr LayoutConstant kControlSizes[] = {
    {"kControlSize_Normal", 0},
    {"kControlSize_Small", 1},
    {"kControlSize_Large", 2},
};

constexpr LayoutConstant kControlOrients[] = {
    {"kControlOrient_Default", 0}, {"kControlOrient_Horizontal", 1}, {"kControlOrient_Vertical", 2},
    {"kControlOrient_Left", 3},    {"kControlOrient_Right", 4},      {"kControlOrient_Up", 5},
    {"kControlOrient_Down", 6},
};

constexpr LayoutConstant kButtonKinds[] = {
    {"kPushButton", 0},
    {"kCheckButton", 1},
    {"kRadioButton", 2},
    {"kCTAGroupButton", 3},
};

// There are three states, so a test for nonzero takes kNeutral as well as kOn.
constexpr LayoutConstant kButtonValues[] = {
    {"kOff", 0},
    {"kOn", 1},
    {"kNeutral", 2},
};

constexpr LayoutConstant kButtonStyles[] = {
    {"kButtonStyle_Default", 0},    {"kButtonStyle_Bevel", 1},      {"kButtonStyle_Push", 2},
    {"kButtonStyle_Check", 3},      {"kButtonStyle_Radio", 4},      {"kButtonStyle_Round", 5},
    {"kButtonStyle_SmallCheck", 6}, {"kButtonStyle_SmallRadio", 7}, {"kButtonStyle_SmallRound", 8},
    {"kButtonStyle_Disclosure", 9}, {"kButtonStyle_Tool", 10},      {"kButtonStyle_None", 11},
};

constexpr LayoutConstant kEditOptions[] = {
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
};

constexpr LayoutConstant kStaticOptions[] = {
    {"kStatic_NoOptions", 0},
    {"kStatic_Wrap", 1},
    {"kStatic_GroupTitle", 2},
};

// Two separate sets share this table, each counted from 0, so a number has a meaning only within
// its set: 1 is kSlider_Block in one and kSlider_Horizontal in the other.
constexpr LayoutConstant kSliders[] = {
    {"kSlider_Standard", 0},   {"kSlider_Block", 1},      {"kSlider_Darkvault", 2},
    {"kSlider_AutoOrient", 0}, {"kSlider_Horizontal", 1}, {"kSlider_Vertical", 2},
};

constexpr LayoutConstant kTicks[] = {
    {"kTicks_None", 0},
    {"kTicks_OneLoc", 1},
};

// Each gradient is its solid fill plus 3: kSliderFill_SolidHSV is 4 and kSliderFill_GradientHSV 7.
constexpr LayoutConstant kSliderFills[] = {
    {"kSliderFill_None", 0},        {"kSliderFill_Custom", 1},      {"kSliderFill_SolidRGB", 2},
    {"kSliderFill_SolidCMY", 3},    {"kSliderFill_SolidHSV", 4},    {"kSliderFill_GradientRGB", 5},
    {"kSliderFill_GradientCMY", 6}, {"kSliderFill_GradientHSV", 7},
};

constexpr LayoutConstant kEditPositions[] = {
    {"kPosEdit_Default", 0},
    {"kPosEdit_Above", 1},
    {"kPosEdit_Right", 2},
};

// kAngleSlider_CCW is 0 and cannot be tested as a bit; it is the state in which kAngleSlider_CW is
// not set.
constexpr LayoutConstant kAngleSliderOptions[] = {
    {"kAngleSlider_Default", 0},       {"kAngleSlider_CCW", 0},      {"kAngleSlider_CW", 1},
    {"kAngleSlider_BiDirectional", 2}, {"kAngleSlider_PinValue", 4},
};

constexpr LayoutConstant kScrollbarStyles[] = {
    {"kScrollbarStyle_Default", 0},
    {"kScrollbarStyle_Outline", 1},
    {"kScrollbarStyle_Vimlake", 2},
    {"kScrollbarStyle_VimlakeMini", 3},
};

constexpr LayoutConstant kTabStyles[] = {
    {"kTabStyle_Default", 0},
    {"kTabStyle_IconBar", 1},
};

// The selection bits differ from those of the list boxes: kCellSheet_MultiSelect is 0x20 where
// kListBox_MultiSelect is 1, so the two sets cannot be exchanged.
constexpr LayoutConstant kCellSheetOptions[] = {
    {"kCellSheet_NoOptions", 0},      {"kCellSheet_FlowRight", 1},           {"kCellSheet_OneDimension", 2},
    {"kCellSheet_SizeVariable", 4},   {"kCellSheet_VariableResizes", 8},     {"kCellSheet_FillEmpty", 0x10},
    {"kCellSheet_MultiSelect", 0x20}, {"kCellSheet_ContiguousSelect", 0x40}, {"kCellSheet_TrackSelect", 0x80},
    {"kCellSheet_TrackRange", 0x100}, {"kCellSheet_DeselectOutside", 0x200},
};

constexpr LayoutConstant kRadioOptions[] = {
    {"kRadio_NoOptions", 0},
    {"kRadio_CustomItems", 1},
    {"kRadio_ReportAll", 2},
};

// Custom items have the value 2 here but 1 among the radio options, where 2 is kRadio_ReportAll.
constexpr LayoutConstant kComboOptions[] = {
    {"kCombo_NoOptions", 0},
    {"kCombo_Editable", 1},
    {"kCombo_CustomItems", 2},
};

constexpr LayoutConstant kListBoxOptions[] = {
    {"kListBox_NoOptions", 0},   {"kListBox_MultiSelect", 1}, {"kListBox_ContiguousSelect", 2},
    {"kListBox_TrackSelect", 4}, {"kListBox_TrackRange", 8},  {"kListBox_DeselectOutside", 0x10},
};

// The nine places are numbered row by row, so a value is row * 3 + column, both from 0:
// kPos_BottomMiddle is 2 * 3 + 1 = 7.
constexpr LayoutConstant kPositions[] = {
    {"kPos_TopLeft", 0},    {"kPos_TopMiddle", 1},    {"kPos_TopRight", 2},
    {"kPos_MiddleLeft", 3}, {"kPos_Center", 4},       {"kPos_MiddleRight", 5},
    {"kPos_BottomLeft", 6}, {"kPos_BottomMiddle", 7}, {"kPos_BottomRight", 8},
};

// In the order they are defined; several names share a value (kWin_CanZoom and kWin_CanMaximize).
constexpr ConstantGroup kGroups[] = {
    {true, kViewOptions},     {true, kBindings},         {false, kTipPlacements},     {false, kWindowKinds},
    {true, kWindowFeatures},  {false, kWindowStates},    {false, kMonitors},          {true, kInteriors},
    {false, kFrames},         {false, kDividers},        {false, kAlignments},        {false, kTrims},
    {false, kFonts},          {true, kNumberFormats},    {true, kScrollerOptions},    {false, kControlSizes},
    {false, kControlOrients}, {false, kButtonKinds},     {false, kButtonValues},      {false, kButtonStyles},
    {true, kEditOptions},     {true, kStaticOptions},    {false, kSliders},           {false, kTicks},
    {false, kSliderFills},    {false, kEditPositions},   {true, kAngleSliderOptions}, {false, kScrollbarStyles},
    {false, kTabStyles},      {true, kCellSheetOptions}, {true, kRadioOptions},       {true, kComboOptions},
    {true, kListBoxOptions},  {false, kPositions},
};

}  // namespace

// Keeps no state between calls, so each call defines the full set again in the context it is
// given, leaving the treatment of names already there to the two defining functions.
void DefineLayoutConstants(CBuildContext& context) {
  for (const ConstantGroup& group : kGroups) {
    for (const LayoutConstant& constant : group.constants) {
      // The table decides, not the number: kView_NoOptions and kTip_PlaceDefault are both 0, but
      // the first is defined as a flag and the second as an enumeration value.
      if (group.flags) {
        DefineLayoutFlag(context, constant.name, constant.value);
      } else {
        DefineLayoutEnum(context, constant.name, constant.value);
      }
    }
  }
}

}  // namespace Tarvo
