/*
 * Turns the attributes of a build context into typed values, with the caller's default wherever
 * nothing is found. Three searchers, for integers, booleans and doubles, walk a list of names and
 * stop at the first one present; most readers are one call to a searcher, with the more specific
 * names ahead of the general ones. Text and tool set readers pass a single name straight to the
 * typed attribute readers. Rectangle and point readers combine separate reads, so the parts of one
 * result can come from different attributes or from the default. Nothing here keeps state between
 * calls, and SineEase at the end reads no attributes at all.
 */
#include "framework/layout/vocabulary_readers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "framework/core/process/utilities.h"
#include "framework/layout/attribute_readers.h"

namespace Tarvo {

namespace {

using Names = std::initializer_list<const char*>;

// The order of the names is their precedence: a later name is looked up only when the earlier ones
// were not found. Presence is told by the result of FindIntAttribute and not by the value, so a
// given 0 is returned and does not fall through. With {"cell_size_x", "cell_size"} and only
// "cell_size" = 20, the first lookup fails and the second returns 20.
std::int32_t FirstInt(const CBuildContext& context, Names names, std::int32_t defaultValue) {
  for (const char* name : names) {
    // Declared inside the loop, so each name starts from 0 and nothing carries over from a failed
    // lookup.
    std::int32_t value = 0;
    if (FindIntAttribute(context, name, value)) return value;
  }
  return defaultValue;
}

// Same walk as FirstInt. An attribute given as false beats a default of true, which is why the
// lookup's result is tested and not the value it filled in.
bool FirstBool(const CBuildContext& context, Names names, bool defaultValue) {
  for (const char* name : names) {
    bool value = false;
    if (FindBoolAttribute(context, name, value)) return value;
  }
  return defaultValue;
}

// Same walk for doubles. The value is passed on without a range check, so a zero, negative or very
// large number reaches the caller as it was read.
double FirstNumber(const CBuildContext& context, Names names, double defaultValue) {
  for (const char* name : names) {
    double value = 0;
    if (FindDoubleAttribute(context, name, value)) return value;
  }
  return defaultValue;
}

}  // namespace

// Typical of the single-name readers: the number is not compared with a set of known styles, so
// the caller decides what to do with an unexpected one.
std::int32_t ReadWindowStyle(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"window_style"}, defaultValue);
}

std::int32_t ReadFrameStyle(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"frame_style"}, defaultValue);
}

// Side first, then axis, then the whole frame. With "frame_size" = 2, "frame_size_x" = 5 and
// "frame_size_left" = 8, the left side is 8, the right side 5, and top and bottom are 2.
std::int32_t ReadFrameSizeLeft(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"frame_size_left", "frame_size_x", "frame_size"}, defaultValue);
}

// Top and bottom share the "y" name, so "frame_size_x" has no effect on them.
std::int32_t ReadFrameSizeTop(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"frame_size_top", "frame_size_y", "frame_size"}, defaultValue);
}

// Does not look at "frame_size_left": when that is the only attribute given, the right side keeps
// its default.
std::int32_t ReadFrameSizeRight(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"frame_size_right", "frame_size_x", "frame_size"}, defaultValue);
}

std::int32_t ReadFrameSizeBottom(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"frame_size_bottom", "frame_size_y", "frame_size"}, defaultValue);
}

std::int32_t ReadInteriorWidth(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"interior_width"}, defaultValue);
}

std::int32_t ReadInteriorHeight(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"interior_height"}, defaultValue);
}

std::int32_t ReadPadWidth(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"pad_width"}, defaultValue);
}

std::int32_t ReadPadHeight(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"pad_height"}, defaultValue);
}

// The general "text_align" counts for the horizontal direction only; ReadTextAlignY does not fall
// back to it.
std::int32_t ReadTextAlignX(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_align_x", "text_align"}, defaultValue);
}

// Has no general name behind it, so a view that gives just "text_align" gets the default here.
std::int32_t ReadTextAlignY(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_align_y"}, defaultValue);
}

std::int32_t ReadTextTrim(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_trim"}, defaultValue);
}

// Width, characters, digits and lines are independent attributes. Several can be given at once,
// and the precedence among them is left to the caller.
std::int32_t ReadTextWidth(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_width"}, defaultValue);
}

std::int32_t ReadTextCharacters(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_characters"}, defaultValue);
}

std::int32_t ReadTextDigits(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_digits"}, defaultValue);
}

std::int32_t ReadTextLines(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"text_lines"}, defaultValue);
}

// Separate from "text_characters": neither reader falls back to the other's name.
std::int32_t ReadMaxCharacters(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"max_characters"}, defaultValue);
}

std::int32_t ReadGrowAnchor(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"grow_anchor"}, defaultValue);
}

// The grow limits are read one by one and not compared, so a minimum above the maximum comes back
// unchanged.
std::int32_t ReadMinGrowWidth(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"min_grow_width"}, defaultValue);
}

std::int32_t ReadMaxGrowWidth(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"max_grow_width"}, defaultValue);
}

std::int32_t ReadMinGrowLines(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"min_grow_lines"}, defaultValue);
}

std::int32_t ReadMaxGrowLines(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"max_grow_lines"}, defaultValue);
}

std::int32_t ReadControlSize(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"control_size"}, defaultValue);
}

std::int32_t ReadControlOrient(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"control_orient"}, defaultValue);
}

std::int32_t ReadButtonKind(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"button_kind"}, defaultValue);
}

std::int32_t ReadButtonValue(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"button_value"}, defaultValue);
}

std::int32_t ReadButtonStyle(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"button_style"}, defaultValue);
}

// A negative count is passed on as it is.
std::int32_t ReadDecimalDigits(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"decimal_digits"}, defaultValue);
}

std::int32_t ReadMaxItems(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"max_items"}, defaultValue);
}

std::int32_t ReadSliderPositions(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"slider_positions"}, defaultValue);
}

std::int32_t ReadSliderStyle(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"slider_style"}, defaultValue);
}

std::int32_t ReadSliderOrientation(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"slider_orientation"}, defaultValue);
}

std::int32_t ReadSliderTicks(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"slider_ticks"}, defaultValue);
}

std::int32_t ReadSliderFill(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"slider_fill"}, defaultValue);
}

std::int32_t ReadSliderEditPos(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"slider_edit_pos"}, defaultValue);
}

std::int32_t ReadScrollbarStyle(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"scrollbar_style"}, defaultValue);
}

std::int32_t ReadTabStyle(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"tab_style"}, defaultValue);
}

// Read without regard to "fit_in_view": a cushion is returned even where ReadFitInView gives
// false.
std::int32_t ReadFitInViewCushion(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"fit_in_view_cushion"}, defaultValue);
}

// The axis name wins over the shared one. With "cell_count" = 4 and "cell_count_x" = 3, X gives 3
// and Y gives 4.
std::int32_t ReadCellCountX(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_count_x", "cell_count"}, defaultValue);
}

std::int32_t ReadCellCountY(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_count_y", "cell_count"}, defaultValue);
}

// Sees the shared name only. With just "cell_count_x" = 3 given, this returns the default while
// ReadCellCountX returns 3.
std::int32_t ReadCellCount(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_count"}, defaultValue);
}

// One "cell_size" makes square cells; an axis name then changes its own axis alone.
std::int32_t ReadCellSizeX(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_size_x", "cell_size"}, defaultValue);
}

std::int32_t ReadCellSizeY(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_size_y", "cell_size"}, defaultValue);
}

// Spacing follows the same axis-then-shared order as cell size, under its own names, so neither
// one influences the other.
std::int32_t ReadCellSpacingX(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_spacing_x", "cell_spacing"}, defaultValue);
}

std::int32_t ReadCellSpacingY(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"cell_spacing_y", "cell_spacing"}, defaultValue);
}

std::int32_t ReadToolFrame(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"tool_frame"}, defaultValue);
}

std::int32_t ReadEnclosureIndex(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstInt(context, {"enclosure_index"}, defaultValue);
}

bool ReadWindowAutoOpen(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"window_auto_open"}, defaultValue);
}

// Two names for one flag, and the first one present decides: "default_button" given as false hides
// an "ok_button" given as true.
bool ReadDefaultButton(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"default_button", "ok_button"}, defaultValue);
}

bool ReadCancelButton(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"cancel_button"}, defaultValue);
}

bool ReadTriState(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"tri_state"}, defaultValue);
}

bool ReadFitInView(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"fit_in_view"}, defaultValue);
}

bool ReadProgressAutoHide(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"progress_auto_hide"}, defaultValue);
}

bool ReadSizeLive(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"size_live"}, defaultValue);
}

bool ReadSizeFiller(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"size_filler"}, defaultValue);
}

bool ReadDisableExpr(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"disable_expr"}, defaultValue);
}

bool ReadShiftOnClick(const CBuildContext& context, bool defaultValue) {
  return FirstBool(context, {"shift_on_click"}, defaultValue);
}

// Texts have one name each, so there is no list to walk and the default goes straight to
// ReadStringAttribute.
CString ReadText(const CBuildContext& context, const CString& defaultValue) {
  return ReadStringAttribute(context, "text", defaultValue);
}

CString ReadTitle(const CBuildContext& context, const CString& defaultValue) {
  return ReadStringAttribute(context, "title", defaultValue);
}

CString ReadLabel(const CBuildContext& context, const CString& defaultValue) {
  return ReadStringAttribute(context, "label", defaultValue);
}

// Does not fall back to "label", so a view that accepts either name has to call both readers.
CString ReadButtonLabel(const CBuildContext& context, const CString& defaultValue) {
  return ReadStringAttribute(context, "button_label", defaultValue);
}

double ReadNumberValue(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"number_value"}, defaultValue);
}

// Minimum, maximum and value are read apart; nothing here orders the limits or brings the value
// between them.
double ReadNumberMinimum(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"number_minimum"}, defaultValue);
}

double ReadNumberMaximum(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"number_maximum"}, defaultValue);
}

// ReadMajorIncrement repeats this list of names for its own default, so a name added here has to
// be added there too.
double ReadMinorIncrement(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"minor_increment", "increment"}, defaultValue);
}

double ReadPopupPosX(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"popup_pos_x"}, defaultValue);
}

double ReadPopupPosY(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"popup_pos_y"}, defaultValue);
}

double ReadMenuPosX(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"menu_pos_x"}, defaultValue);
}

double ReadMenuPosY(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"menu_pos_y"}, defaultValue);
}

// Falls back to the number vocabulary, so "number_value" = 0.5 alone also sets a slider to 0.5.
// The reverse does not hold: ReadNumberValue ignores "slider_value".
double ReadSliderValue(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"slider_value", "number_value"}, defaultValue);
}

// Each end of the range falls back on its own, so the minimum can come from "slider_minimum" while
// the maximum comes from "number_maximum".
double ReadSliderMinimum(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"slider_minimum", "number_minimum"}, defaultValue);
}

double ReadSliderMaximum(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"slider_maximum", "number_maximum"}, defaultValue);
}

double ReadSliderTickLoc(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"slider_tick_loc"}, defaultValue);
}

double ReadAngleOffset(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"angle_offset"}, defaultValue);
}

double ReadAngleRange(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"angle_range"}, defaultValue);
}

double ReadScrollPage(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"scroll_page"}, defaultValue);
}

double ReadScrollButtonIncrement(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"scroll_button_increment"}, defaultValue);
}

double ReadScrollPageIncrement(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"scroll_page_increment"}, defaultValue);
}

// "scale" covers both axes. With "scale" = 2 and "scale_y" = 0.5, X gives 2 and Y gives 0.5.
double ReadScaleX(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"scale_x", "scale"}, defaultValue);
}

double ReadScaleY(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"scale_y", "scale"}, defaultValue);
}

// The base names, even the one for both axes, come before the names shared with the local
// resolution. With "base_resolution" = 72 and "resolution_x" = 96, this gives 72, while
// ReadLocalResolutionX, which skips the base names, gives 96.
double ReadBaseResolutionX(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"base_resolution_x", "base_resolution", "resolution_x", "resolution"}, defaultValue);
}

double ReadBaseResolutionY(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"base_resolution_y", "base_resolution", "resolution_y", "resolution"}, defaultValue);
}

// Mirrors the base resolution with the local names first. A lone "resolution" therefore feeds all
// four resolution readers, leaving base and local equal.
double ReadLocalResolutionX(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"local_resolution_x", "local_resolution", "resolution_x", "resolution"}, defaultValue);
}

double ReadLocalResolutionY(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"local_resolution_y", "local_resolution", "resolution_y", "resolution"}, defaultValue);
}

// Not limited by "zoom_min" or "zoom_max"; a caller that wants the zoom inside them applies the
// limits itself.
double ReadZoom(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"zoom"}, defaultValue);
}

double ReadZoomMin(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"zoom_min"}, defaultValue);
}

double ReadZoomMax(const CBuildContext& context, double defaultValue) {
  return FirstNumber(context, {"zoom_max"}, defaultValue);
}

// Takes no default from the caller, because it derives one from the minor increment. "increment" =
// 0.25 gives 2.5, "minor_increment" = 2 gives 20 whatever "increment" says, and with none of the
// names given the result is 10.
double ReadMajorIncrement(const CBuildContext& context) {
  // The inner call is an argument, so the minor increment is looked up even when "major_increment"
  // is present and the product goes unused.
  return FirstNumber(context, {"major_increment"}, 10.0 * FirstNumber(context, {"minor_increment", "increment"}, 1.0));
}

std::uint32_t ReadToolSet(const CBuildContext& context, std::uint32_t defaultValue) {
  return ReadObjIDAttribute(context, "tool_set", defaultValue);
}

// Each side runs through its own chain with its own default. A default of 1 on all sides and
// "frame_size_y" = 4 give left 1, top 4, right 1, bottom 4.
CRectL ReadFrameSize(const CBuildContext& context, const CRectL& defaultValue) {
  return {ReadFrameSizeLeft(context, defaultValue.left), ReadFrameSizeTop(context, defaultValue.top),
          ReadFrameSizeRight(context, defaultValue.right), ReadFrameSizeBottom(context, defaultValue.bottom)};
}

// Same side, axis, whole order as the frame size. With "white_space" = 4 and "white_space_left" =
// 10, the left side is 10 and the other three are 4.
CRectL ReadWhiteSpace(const CBuildContext& context, const CRectL& defaultValue) {
  return {FirstInt(context, {"white_space_left", "white_space_x", "white_space"}, defaultValue.left),
          FirstInt(context, {"white_space_top", "white_space_y", "white_space"}, defaultValue.top),
          FirstInt(context, {"white_space_right", "white_space_x", "white_space"}, defaultValue.right),
          FirstInt(context, {"white_space_bottom", "white_space_y", "white_space"}, defaultValue.bottom)};
}

// There is no axis or whole name to fall back to, so setting all four gaps takes four attributes.
CRectL ReadScrollerGaps(const CBuildContext& context, const CRectL& defaultValue) {
  return {FirstInt(context, {"scroller_gap_left"}, defaultValue.left),
          FirstInt(context, {"scroller_gap_top"}, defaultValue.top),
          FirstInt(context, {"scroller_gap_right"}, defaultValue.right),
          FirstInt(context, {"scroller_gap_bottom"}, defaultValue.bottom)};
}

// A single "icon_offset" moves both axes by the same amount; with "icon_offset" = 3 and
// "icon_offset_y" = -1 the result is (3, -1).
CPointL ReadIconOffset(const CBuildContext& context, const CPointL& defaultValue) {
  return {FirstInt(context, {"icon_offset_x", "icon_offset"}, defaultValue.x),
          FirstInt(context, {"icon_offset_y", "icon_offset"}, defaultValue.y)};
}

// Built on the axis readers, so a change to their fallback names changes this result as well.
CPointL ReadCellCounts(const CBuildContext& context, const CPointL& defaultValue) {
  return {ReadCellCountX(context, defaultValue.x), ReadCellCountY(context, defaultValue.y)};
}

CPointL ReadCellSize(const CBuildContext& context, const CPointL& defaultValue) {
  return {ReadCellSizeX(context, defaultValue.x), ReadCellSizeY(context, defaultValue.y)};
}

CPointL ReadCellSpacing(const CBuildContext& context, const CPointL& defaultValue) {
  return {ReadCellSpacingX(context, defaultValue.x), ReadCellSpacingY(context, defaultValue.y)};
}

// Scales the distance from a to b by the sine of a quarter turn, fast at first and slow near the
// end. For a = 100, b = 200, t = 0.5 the sine is about 0.7071, the step rounds to 71 and the
// result is 171. When b is below a, the lower bound is applied last and the result is a.
std::int32_t SineEase(std::int32_t a, std::int32_t b, double t) {
  // Pi / 2 as single precision holds it.
  constexpr double kQuarterTurn = 1.5707963705062866;
  // The cast makes the subtraction run in double: from -2000000000 to 2000000000 the distance is
  // 4000000000, which would overflow 32 bits. At t = 1 the sine is a hair below 1, and rounding
  // restores the full step, so the curve ends exactly on b.
  const double step = RoundHalfAwayFromZero(std::sin(t * kQuarterTurn) * (static_cast<double>(b) - a));
  // Added in 64 bits because the rounded step alone can exceed the 32-bit range.
  const auto eased = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(step);
  // The bounds come before the narrowing cast, so the value fits 32 bits again. A negative step
  // from t just below 0 ends at a. The template argument is spelled out because eased and the ends
  // have different types.
  return static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(eased, b), a));
}

}  // namespace Tarvo
