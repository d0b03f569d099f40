// Option words from a layout: the word starts as its attribute ("text_options" and the like) when given, else the
// default; each of its boolean attributes that is given then sets or clears its bit, in a fixed order; last the
// force-off bits are cleared and the force-on bits set, so a constructor keeps the bits it must control. The
// view options and binding are read by the views layer.
#pragma once

#include <cstdint>

namespace Tarvo {

class CBuildContext;

std::uint32_t ReadWindowFeatures(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                                 std::uint32_t forcedOff = 0);
// text_framed is inverted: true clears kEdit_NoFrame, false sets it.
std::uint32_t ReadTextOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                              std::uint32_t forcedOff = 0);
std::uint32_t ReadStaticOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                                std::uint32_t forcedOff = 0);
std::uint32_t ReadScrollerAttributes(const CBuildContext& context, std::uint32_t defaultValue,
                                     std::uint32_t forcedOn = 0, std::uint32_t forcedOff = 0);
std::uint32_t ReadNumberFormat(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                               std::uint32_t forcedOff = 0);
std::uint32_t ReadRadioOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                               std::uint32_t forcedOff = 0);
std::uint32_t ReadComboOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                               std::uint32_t forcedOff = 0);
std::uint32_t ReadListOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                              std::uint32_t forcedOff = 0);
std::uint32_t ReadAngleSliderOptions(const CBuildContext& context, std::uint32_t defaultValue,
                                     std::uint32_t forcedOn = 0, std::uint32_t forcedOff = 0);
std::uint32_t ReadCellOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn = 0,
                              std::uint32_t forcedOff = 0);

}  // namespace Tarvo
