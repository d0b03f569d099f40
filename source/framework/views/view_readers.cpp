/*
 * Turns the attributes of a layout description into the values that a view constructor needs.
 * Option and binding words are read whole and end in Force, so the caller's masks override the
 * layout; for options, single booleans are merged in between. Tips are the exception: they need a
 * view that already exists, because ApplyViewTips attaches them to it.
 */
#include "framework/views/view_readers.h"

#include "framework/layout/attribute_readers.h"
#include "framework/views/tip.h"
#include "framework/views/view.h"
#include "framework/views/view_flags.h"

namespace Tarvo {
namespace {

struct OptionBoolean {
  const char* name;
  std::uint32_t bit;
};

// Adding a row is enough to make an option readable by name. The bits should stay distinct, since
// rows are applied in order and a later one would override an earlier one. The last name has no
// "view_" prefix.
constexpr OptionBoolean kViewOptionBooleans[] = {
    {"view_invisible", ViewOption::kInvisible},
    {"view_disabled", ViewOption::kDisabled},
    {"view_target", ViewOption::kTarget},
    {"view_bullseye", ViewOption::kBullseye},
    {"view_tabstop", ViewOption::kTabStop},
    {"view_target_ring", ViewOption::kTargetRing},
    {"view_context_click", ViewOption::kContextClick},
    {"view_invalid_on_activate", ViewOption::kInvalidOnActivate},
    {"view_draw_buffer", ViewOption::kDrawBuffer},
    {"view_draw_parts", ViewOption::kDrawParts},
    {"view_chunky_scroll", ViewOption::kChunkyScroll},
    {"view_entire_scroll", ViewOption::kEntireScroll},
    {"view_big_coordinates", ViewOption::kBigCoordinates},
    {"view_ignore_mouse_events", ViewOption::kIgnoreMouseEvents},
    {"view_multi_on_mouse_up", ViewOption::kMultiOnMouseUp},
    {"view_no_focus_on_click", ViewOption::kNoFocusOnClick},
    {"view_no_tab_navigate", ViewOption::kNoTabNavigate},
    {"view_supress_surrenders", ViewOption::kSupressSurrenders},
    {"no_scale_ui_for_font", ViewOption::kNoScaleUIForFont},
};

struct TipText {
  std::int32_t kind;
  const char* platformName;
  const char* name;
};

constexpr TipText kTipTexts[] = {
    {1, "view_tip_mac", "view_tip"},
    {2, "view_tip_enabled_mac", "view_tip_enabled"},
    {3, "view_tip_disabled_mac", "view_tip_disabled"},
    {10, "view_help_mac", "view_help"},
    {11, "view_help_enabled_mac", "view_help_enabled"},
    {12, "view_help_disabled_mac", "view_help_disabled"},
};

// Clears first and sets second, so a bit in both masks ends up on. With word 0110, on 0001 and off
// 0010 the result is 0101.
std::uint32_t Force(std::uint32_t word, std::uint32_t forcedOn, std::uint32_t forcedOff) {
  return (word & ~forcedOff) | forcedOn;
}

}  // namespace

std::uint32_t ReadViewOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff) {
  std::uint32_t word = ReadFlagsAttribute(context, "view_options", defaultValue);
  for (const OptionBoolean& option : kViewOptionBooleans) {
    bool on = false;
    // An attribute that is not defined leaves its bit as "view_options" or the default had it;
    // only a defined false clears it.
    if (FindBoolAttribute(context, option.name, on)) word = on ? word | option.bit : word & ~option.bit;
  }
  return Force(word, forcedOn, forcedOff);
}

std::uint32_t ReadViewBinding(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff) {
  return Force(ReadFlagsAttribute(context, "view_binding", defaultValue), forcedOn, forcedOff);
}

std::int32_t ReadViewBoundsWidth(const CBuildContext& context, std::int32_t defaultValue) {
  return ReadIntAttribute(context, "view_bounds_width", defaultValue);
}

std::int32_t ReadViewBoundsHeight(const CBuildContext& context, std::int32_t defaultValue) {
  return ReadIntAttribute(context, "view_bounds_height", defaultValue);
}

CObjID ReadViewId(const CBuildContext& context, CObjID defaultValue) {
  return CObjID(ReadObjIDAttribute(context, "view_id", defaultValue));
}

// One placement serves all the tips of the view.
void ApplyViewTips(const CBuildContext& context, CView& view) {
  const std::int32_t placement = ReadIntAttribute(context, "tip_placement", 0);
  for (const TipText& tip : kTipTexts) {
    CString text;
    // The general name is looked up only when the platform name is not found, so each kind gets at
    // most one tip here.
    if (FindStringAttribute(context, tip.platformName, text) || FindStringAttribute(context, tip.name, text)) {
      view.AddTipWithPlacement(text, tip.kind, placement);
    }
  }
}

}  // namespace Tarvo
