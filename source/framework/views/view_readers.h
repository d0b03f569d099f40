// The readers with which a view constructor takes its options, binding, image size, id and tips from the layout
// description of the view being built. An option word starts as "view_options" (else the default), each boolean
// "view_" attribute that is defined then sets or clears its bit, and last the forced masks apply.
#pragma once

#include <cstdint>

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

class CBuildContext;
class CView;

std::uint32_t ReadViewOptions(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff);
std::uint32_t ReadViewBinding(const CBuildContext& context, std::uint32_t defaultValue, std::uint32_t forcedOn,
                              std::uint32_t forcedOff);
std::int32_t ReadViewBoundsWidth(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadViewBoundsHeight(const CBuildContext& context, std::int32_t defaultValue);
CObjID ReadViewId(const CBuildContext& context, CObjID defaultValue);
// Attaches the tips and help texts that the description gives, with its "tip_placement".
void ApplyViewTips(const CBuildContext& context, CView& view);

}  // namespace Tarvo
