// The frame of the view being built, from the build context's solved layout values. A view's cushions are extra
// space between its layout box and its frame: the pane builder adds them to a given size, and the frame leaves
// them out again. Each side falls back to its axis, then to the general cushion, then to the default.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CBuildContext;
class CView;

std::int32_t ReadCushionLeft(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadCushionTop(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadCushionRight(const CBuildContext& context, std::int32_t defaultValue);
std::int32_t ReadCushionBottom(const CBuildContext& context, std::int32_t defaultValue);

// With a parent and a frame_interior attribute, the parent's interior rectangle of that kind; otherwise the
// context's left, top, width and height less the cushions, moved into the parent's own coordinates.
CRectL ComputeViewFrame(const CBuildContext& context, const CView* parent);
// With a parent and a frame_interior attribute, that interior's width; otherwise 0 when the width is not
// given, else the width less the left and right cushions.
std::int32_t ComputeInteriorWidth(const CBuildContext& context, const CView* parent);
std::int32_t ComputeInteriorHeight(const CBuildContext& context, const CView* parent);

// Layout integers wrap in 32 bits, as the language does.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace Tarvo
