// One reader for each attribute name that view constructors read, on the typed readers: "a, b, c" means a when
// given, else b, else c, else the caller's default. Numbers take an integer or a quoted decimal text ('0.5').
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/text/string.h"

namespace Tarvo {

// A declaration is enough here, since the readers take the context by reference; code that uses
// its members needs the full definition.
class CBuildContext;

// Integers.
std::int32_t ReadWindowStyle(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadFrameStyle(const CBuildContext& context, std::int32_t defaultValue);
// "frame_size_left", "frame_size_x", "frame_size".
std::int32_t ReadFrameSizeLeft(const CBuildContext& context, std::int32_t defaultValue);
// "frame_size_top", "frame_size_y", "frame_size".
std::int32_t ReadFrameSizeTop(const CBuildContext& context, std::int32_t defaultValue);
// "frame_size_right", "frame_size_x", "frame_size"; the last two are shared with the left side.
std::int32_t ReadFrameSizeRight(const CBuildContext& context, std::int32_t defaultValue);
// "frame_size_bottom", "frame_size_y", "frame_size"; the last two are shared with the top.
std::int32_t ReadFrameSizeBottom(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadInteriorWidth(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadInteriorHeight(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadPadWidth(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadPadHeight(const CBuildContext& context, std::int32_t defaultValue);
// "text_align_x", "text_align".
std::int32_t ReadTextAlignX(const CBuildContext& context, std::int32_t defaultValue);
// "text_align_y" alone; "text_align" does not reach it.
std::int32_t ReadTextAlignY(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadTextTrim(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadTextWidth(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadTextCharacters(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadTextDigits(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadTextLines(const CBuildContext& context, std::int32_t defaultValue);
// "max_characters", with no link to "text_characters" above.
std::int32_t ReadMaxCharacters(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadGrowAnchor(const CBuildContext& context, std::int32_t defaultValue);
// The four grow limits come back as given, without a check that a minimum is at most its maximum.
std::int32_t ReadMinGrowWidth(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadMaxGrowWidth(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadMinGrowLines(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadMaxGrowLines(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadControlSize(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadControlOrient(const CBuildContext& context, std::int32_t defaultValue);
// Kind, value and style of a button are plain integers here; their meaning and valid range are up
// to the caller.
std::int32_t ReadButtonKind(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadButtonValue(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadButtonStyle(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadDecimalDigits(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadMaxItems(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadSliderPositions(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadSliderStyle(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadSliderOrientation(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadSliderTicks(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadSliderFill(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadSliderEditPos(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadScrollbarStyle(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadTabStyle(const CBuildContext& context, std::int32_t defaultValue);
// Returned whether or not "fit_in_view" is set, so test ReadFitInView separately.
std::int32_t ReadFitInViewCushion(const CBuildContext& context, std::int32_t defaultValue);
// "cell_count_x", "cell_count".
std::int32_t ReadCellCountX(const CBuildContext& context, std::int32_t defaultValue);
// "cell_count_y", "cell_count".
std::int32_t ReadCellCountY(const CBuildContext& context, std::int32_t defaultValue);
// "cell_count" alone; the axis names are not consulted.
std::int32_t ReadCellCount(const CBuildContext& context, std::int32_t defaultValue);
// "cell_size_x", "cell_size".
std::int32_t ReadCellSizeX(const CBuildContext& context, std::int32_t defaultValue);
// "cell_size_y", "cell_size".
std::int32_t ReadCellSizeY(const CBuildContext& context, std::int32_t defaultValue);
// "cell_spacing_x", "cell_spacing".
std::int32_t ReadCellSpacingX(const CBuildContext& context, std::int32_t defaultValue);
// "cell_spacing_y", "cell_spacing".
std::int32_t ReadCellSpacingY(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadToolFrame(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadEnclosureIndex(const CBuildContext& context, std::int32_t defaultValue);

// Booleans.
bool ReadWindowAutoOpen(const CBuildContext& context, bool defaultValue);
// "default_button", "ok_button"; the first one present decides, even when it is false.
bool ReadDefaultButton(const CBuildContext& context, bool defaultValue);
// "cancel_button", without a second name like the one the default button has.
bool ReadCancelButton(const CBuildContext& context, bool defaultValue);
bool ReadTriState(const CBuildContext& context, bool defaultValue);
bool ReadFitInView(const CBuildContext& context, bool defaultValue);
bool ReadProgressAutoHide(const CBuildContext& context, bool defaultValue);
bool ReadSizeLive(const CBuildContext& context, bool defaultValue);
bool ReadSizeFiller(const CBuildContext& context, bool defaultValue);
bool ReadDisableExpr(const CBuildContext& context, bool defaultValue);
bool ReadShiftOnClick(const CBuildContext& context, bool defaultValue);

// Texts.
CString ReadText(const CBuildContext& context, const CString& defaultValue);
CString ReadTitle(const CBuildContext& context, const CString& defaultValue);
CString ReadLabel(const CBuildContext& context, const CString& defaultValue);
// "button_label" alone; "label" is not a fallback.
CString ReadButtonLabel(const CBuildContext& context, const CString& defaultValue);

// Numbers.
double ReadNumberValue(const CBuildContext& context, double defaultValue);
// The limits are not applied to ReadNumberValue, nor compared with each other.
double ReadNumberMinimum(const CBuildContext& context, double defaultValue);
double ReadNumberMaximum(const CBuildContext& context, double defaultValue);
// "minor_increment", "increment". Pass 1 as the default to agree with the minor increment that
// ReadMajorIncrement assumes.
double ReadMinorIncrement(const CBuildContext& context, double defaultValue);
double ReadPopupPosX(const CBuildContext& context, double defaultValue);
double ReadPopupPosY(const CBuildContext& context, double defaultValue);
double ReadMenuPosX(const CBuildContext& context, double defaultValue);
double ReadMenuPosY(const CBuildContext& context, double defaultValue);
// "slider_value", "number_value".
double ReadSliderValue(const CBuildContext& context, double defaultValue);
// "slider_minimum", "number_minimum".
double ReadSliderMinimum(const CBuildContext& context, double defaultValue);
// "slider_maximum", "number_maximum"; chosen apart from the minimum, so the two can come from
// different vocabularies.
double ReadSliderMaximum(const CBuildContext& context, double defaultValue);
double ReadSliderTickLoc(const CBuildContext& context, double defaultValue);
double ReadAngleOffset(const CBuildContext& context, double defaultValue);
double ReadAngleRange(const CBuildContext& context, double defaultValue);
double ReadScrollPage(const CBuildContext& context, double defaultValue);
double ReadScrollButtonIncrement(const CBuildContext& context, double defaultValue);
double ReadScrollPageIncrement(const CBuildContext& context, double defaultValue);
// "scale_x", "scale". A given 0 is returned as 0, so check before dividing by it.
double ReadScaleX(const CBuildContext& context, double defaultValue);
// "scale_y", "scale".
double ReadScaleY(const CBuildContext& context, double defaultValue);
// "base_resolution_x", "base_resolution", "resolution_x", "resolution".
double ReadBaseResolutionX(const CBuildContext& context, double defaultValue);
// "base_resolution_y", "base_resolution", "resolution_y", "resolution"; "base_resolution"
// therefore beats "resolution_y", though the latter names the axis.
double ReadBaseResolutionY(const CBuildContext& context, double defaultValue);
// "local_resolution_x", "local_resolution", "resolution_x", "resolution".
double ReadLocalResolutionX(const CBuildContext& context, double defaultValue);
// "local_resolution_y", "local_resolution", "resolution_y", "resolution".
double ReadLocalResolutionY(const CBuildContext& context, double defaultValue);
// Returned without being held between the results of ReadZoomMin and ReadZoomMax.
double ReadZoom(const CBuildContext& context, double defaultValue);
double ReadZoomMin(const CBuildContext& context, double defaultValue);
double ReadZoomMax(const CBuildContext& context, double defaultValue);

// The default is 10 times the minor increment ("minor_increment", "increment", 1).
double ReadMajorIncrement(const CBuildContext& context);
// "tool_set", read as an object identifier and not as a plain integer, hence the unsigned type.
std::uint32_t ReadToolSet(const CBuildContext& context, std::uint32_t defaultValue);

// Rectangles and points, each coordinate read on its own with the default's coordinate as its default.
CRectL ReadFrameSize(const CBuildContext& context, const CRectL& defaultValue);
// "white_space_left", "white_space_x", "white_space"; top and bottom through "white_space_y".
CRectL ReadWhiteSpace(const CBuildContext& context, const CRectL& defaultValue);
// "scroller_gap_left" and the other three sides, without fallbacks.
CRectL ReadScrollerGaps(const CBuildContext& context, const CRectL& defaultValue);
// "icon_offset_x", "icon_offset"; "icon_offset_y", "icon_offset".
CPointL ReadIconOffset(const CBuildContext& context, const CPointL& defaultValue);
// Uses the same names as ReadCellCountX and ReadCellCountY, so "cell_count" = 4 alone gives (4,
// 4).
CPointL ReadCellCounts(const CBuildContext& context, const CPointL& defaultValue);
// Uses the names of the two axis readers. With a default of (10, 10) and only "cell_size_x" = 16,
// the result is (16, 10).
CPointL ReadCellSize(const CBuildContext& context, const CPointL& defaultValue);
// Same scheme with the spacing names; an axis with no attribute keeps its own default coordinate.
CPointL ReadCellSpacing(const CBuildContext& context, const CPointL& defaultValue);

// The value between a and b at progress t (0 to 1) of a sine ease-out, kept to at most b and then at least a.
std::int32_t SineEase(std::int32_t a, std::int32_t b, double t);

}  // namespace Tarvo
