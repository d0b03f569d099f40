/*
 * Turns the solved position, size and cushions of a build context into a view's rectangle, or into
 * its width or height alone. The three Compute functions first ask FindInteriorKind whether the
 * parent's interior rectangle decides the answer, and otherwise work from the context through the
 * cushion readers. The width and height functions repeat the frame's size arithmetic, so a change
 * to one has to be made in the other.
 */
#include "framework/layout/frame_readers.h"

#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_seams.h"

namespace Tarvo {

namespace {

// The narrowest setting wins: with no side, an axis of 4 and a general cushion of 9, the result is
// 4.
std::int32_t FirstGiven(std::int32_t side, std::int32_t axis, std::int32_t all, std::int32_t defaultValue) {
  if (CBuildContext::IsGiven(side)) return side;
  if (CBuildContext::IsGiven(axis)) return axis;
  if (CBuildContext::IsGiven(all)) return all;
  return defaultValue;
}

// A true result guarantees a parent, which lets callers dereference it; without one the attribute
// is not looked up.
bool FindInteriorKind(const CBuildContext& context, const CView* parent, std::uint32_t& kind) {
  return parent != nullptr && FindUnsignedAttribute(context, "frame_interior", kind);
}

}  // namespace

std::int32_t ReadCushionLeft(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstGiven(context.cushionLeft, context.cushionX, context.cushion, defaultValue);
}

std::int32_t ReadCushionTop(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstGiven(context.cushionTop, context.cushionY, context.cushion, defaultValue);
}

std::int32_t ReadCushionRight(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstGiven(context.cushionRight, context.cushionX, context.cushion, defaultValue);
}

std::int32_t ReadCushionBottom(const CBuildContext& context, std::int32_t defaultValue) {
  return FirstGiven(context.cushionBottom, context.cushionY, context.cushion, defaultValue);
}

CRectL ComputeViewFrame(const CBuildContext& context, const CView* parent) {
  std::uint32_t interiorKind = 0;
  if (FindInteriorKind(context, parent, interiorKind)) {
    return GetLayoutViewOperations().GetInteriorRect(*parent, interiorKind);
  }
  const std::int32_t cushionLeft = ReadCushionLeft(context, 0);
  const std::int32_t cushionTop = ReadCushionTop(context, 0);
  CRectL frame;
  // The cushion moves only an edge that was given; an absent left stays 0.
  frame.left = CBuildContext::IsGiven(context.left) ? WrapAdd(context.left, cushionLeft) : 0;
  frame.top = CBuildContext::IsGiven(context.top) ? WrapAdd(context.top, cushionTop) : 0;
  // With left 10, width 100 and cushions of 3 and 5, the frame runs from 13 to 13 + 100 - 3 - 5 =
  // 105 and is 92 wide. Without a width the right edge equals the left.
  frame.right = CBuildContext::IsGiven(context.width)
                    ? WrapSub(WrapSub(WrapAdd(frame.left, context.width), cushionLeft), ReadCushionRight(context, 0))
                    : frame.left;
  frame.bottom = CBuildContext::IsGiven(context.height)
                     ? WrapSub(WrapSub(WrapAdd(frame.top, context.height), cushionTop), ReadCushionBottom(context, 0))
                     : frame.top;
  // Adding the image's left and top to opposite edges alike shifts the frame and leaves its size
  // as it was.
  if (parent != nullptr) {
    const CRectL image = GetLayoutViewOperations().GetImageRect(*parent);
    frame = {WrapAdd(frame.left, image.left), WrapAdd(frame.top, image.top), WrapAdd(frame.right, image.left),
             WrapAdd(frame.bottom, image.top)};
  }
  return frame;
}

std::int32_t ComputeInteriorWidth(const CBuildContext& context, const CView* parent) {
  std::uint32_t interiorKind = 0;
  if (FindInteriorKind(context, parent, interiorKind)) {
    return GetLayoutViewOperations().GetInteriorRect(*parent, interiorKind).Width();
  }
  if (!CBuildContext::IsGiven(context.width)) return 0;
  return WrapSub(WrapSub(context.width, ReadCushionLeft(context, 0)), ReadCushionRight(context, 0));
}

std::int32_t ComputeInteriorHeight(const CBuildContext& context, const CView* parent) {
  std::uint32_t interiorKind = 0;
  if (FindInteriorKind(context, parent, interiorKind)) {
    return GetLayoutViewOperations().GetInteriorRect(*parent, interiorKind).Height();
  }
  if (!CBuildContext::IsGiven(context.height)) return 0;
  return WrapSub(WrapSub(context.height, ReadCushionTop(context, 0)), ReadCushionBottom(context, 0));
}

}  // namespace Tarvo
