/*
 * Builds 32-bit option words from layout attributes. A table for each kind of word pairs attribute
 * names with bits, and one shared routine reads the whole word first, lets the single named
 * options change it, and finally applies the bits the caller forces. The public readers differ
 * only in the table and the word name they pass.
 */
#include "framework/layout/option_readers.h"

#include <span>

#include "framework/layout/attribute_readers.h"

namespace Tarvo {

namespace {

// One named switch for a bit. With inverted set, a true attribute clears the bit and a false one
// sets it.
struct OptionBit {
  const char* name;
  std::uint32_t bit;
  bool inverted = false;
};

// Zoom and maximize share bit 0x20, collapse and minimize share 0x40. The table is applied in
// order, so when both names of a pair are given, the later entry decides.
constexpr OptionBit kWindowFeatures[] = {
    {"window_can_close", 1},
    {"window_can_move", 2},
    {"window_can_size", 4},
    {"window_has_size_box", 8},
    {"window_live_resize", 0x10},
    {"window_can_zoom", 0x20},
    {"window_can_collapse", 0x40},
    {"window_can_maximize", 0x20},
    {"window_can_minimize", 0x40},
    {"window_can_target", 0x80},
    {"window_can_bullseye", 0x100},
    {"window_can_tabstop", 0x200},
    {"window_open_hidden", 0x400},
    {"window_auto_delete", 0x800},
    {"window_disable_owner", 0x1000},
    {"window_drop_files", 0x2000},
    {"window_resolution_independent", 0x4000},
};

// The bit 4 means that the frame is absent, hence the inverted entry: "text_framed" given as false
// sets it.
constexpr OptionBit kTextOptions[] = {
    {"text_multi_line", 1},         {"text_auto_grow", 2},
    {"text_framed", 4, true},       {"text_read_only", 8},
    {"text_password", 0x10},        {"text_can_scroll", 0x20},
    {"text_return_is_enter", 0x40}, {"text_ignore_fkeys", 0x80},
    {"text_no_range_alert", 0x100}, {"text_no_invalid_value_alert", 0x200},
};

constexpr OptionBit kStaticOptions[] = {{"static_wrap", 1}, {"static_group_title", 2}};

constexpr OptionBit kScrollerAttributes[] = {
    {"scroller_horizontal_bar", 1}, {"scroller_vertical_bar", 2},           {"scroller_size_box", 4},
    {"scroller_well_frame", 8},     {"scroller_autohide_scrollbars", 0x10},
};

constexpr OptionBit kNumberFormat[] = {
    {"decimal_number", 1}, {"decimal_fixed", 2}, {"integer_pad", 4}, {"show_plus", 8}, {"wrap_around", 0x10},
};

constexpr OptionBit kRadioOptions[] = {{"radio_custom_items", 1}, {"radio_report_all", 2}};

// The bits belong to their own word: custom items are 2 here but 1 among the radio options.
constexpr OptionBit kComboOptions[] = {{"combo_editable", 1}, {"combo_custom_items", 2}};

constexpr OptionBit kListOptions[] = {
    {"list_multi_select", 1}, {"list_contiguous_select", 2},   {"list_track_select", 4},
    {"list_track_range", 8},  {"list_deselect_outside", 0x10},
};

constexpr OptionBit kAngleSliderOptions[] = {
    {"angle_slider_clockwise", 1}, {"angle_slider_bidirectional", 2}, {"angle_slider_pin_value", 4}};

// Similar names do not share values with the list options: multiple selection is 0x20 here and 1
// there, so the two words cannot be exchanged.
constexpr OptionBit kCellOptions[] = {
    {"cell_flow_right", 1},           {"cell_one_dimension", 2},   {"cell_size_variable", 4},
    {"cell_variable_resizes", 8},     {"cell_fill_empty", 0x10},   {"cell_multi_select", 0x20},
    {"cell_contiguous_select", 0x40}, {"cell_track_select", 0x80}, {"cell_track_range", 0x100},
    {"cell_deselect_outside", 0x200},
};

// With a starting word of 3, "window_can_move" given as false leaves 1; forcing 8 on and 1 off
// then yields 8.
std::uint32_t ReadOptionWord(const CBuildContext& context, const char* wordName, std::span<const OptionBit> bits,
                             std::uint32_t defaultValue, std::uint32_t forcedOn, std::uint32_t forcedOff) {
  // The starting point for the named options, so a single option overrides its bit in the whole
  // word.
  std::uint32_t word = ReadFlagsAttribute(context, wordName, defaultValue);
  for (const OptionBit& option : bits) {
    bool on = false;
    // An option that is not given leaves its bit as the word had it, which is different from
    // giving it as false.
    if (!FindBoolAttribute(context, option.name, on)) continue;
    if (option.inverted) on = !on;
    word = on ? (word | option.bit) : (word & ~option.bit);
  }
  // Forced bits come last, beyond the reach of any attribute. A bit in both masks ends up on,
  // because forcedOn is added after forcedOff is removed.
  return (word & ~forcedOff) | forcedOn;
}

}  // namespace

std::uint32_t ReadWindowFeatures(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                                 std::uint32_t forcedOff) {
  return ReadOptionWord(context, "window_features", kWindowFeatures, defaultValue, forcedOn, forcedOff);
}

// The forced masks work on raw bits, past the inversion: 4 in forcedOn means a text without a
// frame, and 4 in forcedOff one with it.
std::uint32_t ReadTextOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff) {
  return ReadOptionWord(context, "text_options", kTextOptions, defaultValue, forcedOn, forcedOff);
}

std::uint32_t ReadStaticOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                                std::uint32_t forcedOff) {
  return ReadOptionWord(context, "static_options", kStaticOptions, defaultValue, forcedOn, forcedOff);
}

// Bits outside the table can still come from the default, the whole word or forcedOn; the named
// options touch only their own.
std::uint32_t ReadScrollerAttributes(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                                     std::uint32_t forcedOff) {
  return ReadOptionWord(context, "scroller_attributes", kScrollerAttributes, defaultValue, forcedOn, forcedOff);
}

std::uint32_t ReadNumberFormat(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                               std::uint32_t forcedOff) {
  return ReadOptionWord(context, "number_format", kNumberFormat, defaultValue, forcedOn, forcedOff);
}

std::uint32_t ReadRadioOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                               std::uint32_t forcedOff) {
  return ReadOptionWord(context, "radio_options", kRadioOptions, defaultValue, forcedOn, forcedOff);
}

std::uint32_t ReadComboOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                               std::uint32_t forcedOff) {
  return ReadOptionWord(context, "combo_options", kComboOptions, defaultValue, forcedOn, forcedOff);
}

std::uint32_t ReadListOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff) {
  return ReadOptionWord(context, "list_options", kListOptions, defaultValue, forcedOn, forcedOff);
}

std::uint32_t ReadAngleSliderOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                                     std::uint32_t forcedOff) {
  return ReadOptionWord(context, "angle_slider_options", kAngleSliderOptions, defaultValue, forcedOn, forcedOff);
}

// The named cell options are independent bits: turning on "cell_contiguous_select" does not turn
// on "cell_multi_select" as well.
std::uint32_t ReadCellOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff) {
  return ReadOptionWord(context, "cell_options", kCellOptions, defaultValue, forcedOn, forcedOff);
}

}  // namespace Tarvo
