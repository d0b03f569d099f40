// The solver's passes over the proxy tree. Sums and maxima are taken in 64 bits and stored back wrapped to 32, so
// that no layout, however absurd its numbers, overflows a signed integer.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/core/process/utilities.h"
#include "framework/layout/generator.h"
#include "framework/layout/layout_error.h"

namespace Tarvo {

namespace {

using Wide = std::int64_t;

// Keeps the low 32 bits, so 2147483648 comes back as -2147483648. Going through the unsigned type
// makes the reduction explicit; sums stay in Wide until they reach this call.
std::int32_t Narrow(Wide value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// Hands the field itself to the lookup, so whatever the proxy held before serves as the default.
void ReadInt(const CExpressionScope& scope, const char* name, std::int32_t& field) { scope.GetInt(name, &field); }

// The by-value parameter doubles as the target of the lookup; this counts on GetInt leaving it
// alone when the name is not given.
std::int32_t ReadIntOr(const CExpressionScope& scope, const char* name, std::int32_t fallback) {
  scope.GetInt(name, &fallback);
  return fallback;
}

// 0 counts as the given default alignment.
std::int32_t Across(std::int32_t alignment, std::int32_t whenNotGiven) {
  return alignment == kAlign_NotGiven ? whenNotGiven : alignment;
}

// A maximum of 0 or less means no limit. It is applied after the size pass and again wherever a
// filling child is stretched in height, since stretching could exceed the limit.
void LimitHeight(CViewProxy& proxy) {
  if (proxy.maxHeight > 0 && proxy.height > proxy.maxHeight) proxy.height = proxy.maxHeight;
}

// Total spacing between neighbours: three children with spacing 8 give 16. It needs at least one
// child, as the count less one would otherwise turn into minus one spacing; both passes return
// early for an empty proxy.
Wide Gaps(const CViewProxy& proxy) { return static_cast<Wide>(proxy.children.size() - 1) * proxy.spacing; }

// Gives a column the room its children need, without shrinking anything the node already asked
// for: every result is a maximum with the present value. The children must have been sized before.
void SizeColumn(CViewProxy& p) {
  const CViewProxy& first = *p.children.front();
  const CViewProxy& last = *p.children.back();
  // An outset is first absorbed by the margin, and only the excess is passed up: a child outset of
  // 5 inside a margin of 3 asks for 2. Vertically only the outermost children can reach the edge.
  p.topOutset = Narrow(std::max<Wide>(p.topOutset, Wide{first.topOutset} - p.marginTop));
  p.bottomOutset = Narrow(std::max<Wide>(p.bottomOutset, Wide{last.bottomOutset} - p.marginBottom));
  Wide widest = 0;
  Wide widestLabel = 0;
  Wide widestRest = 0;
  Wide heights = 0;
  for (const auto& child : p.children) {
    const CViewProxy& c = *child;
    p.leftOutset = Narrow(std::max<Wide>(p.leftOutset, Wide{c.leftOutset} - p.marginLeft));
    p.rightOutset = Narrow(std::max<Wide>(p.rightOutset, Wide{c.rightOutset} - p.marginRight));
    const std::int32_t h = Across(c.horizontal, kAlign_Start);
    // Labelled children share one label column, so label and remainder are maximised separately.
    // Widths 140 with label 40 and 110 with label 60 need 60 + 100 = 160, more than either child
    // alone.
    if ((h == kAlign_Start || h == kAlign_Fill) && c.hasLabel) {
      p.hasLabel = true;
      widestLabel = std::max<Wide>(widestLabel, c.labelWidth);
      widestRest = std::max<Wide>(widestRest, Wide{c.width} - c.labelWidth);
    } else if (h == kAlign_Start || h == kAlign_Fill) {
      widest = std::max<Wide>(widest, Wide{c.inset} + c.width);
    } else {
      widest = std::max<Wide>(widest, c.width);
    }
    heights += c.height;
  }
  // Kept without gaps or margins, because PlaceAlong subtracts those itself when it works out the
  // slack.
  p.sumOfHeights = Narrow(heights);
  // The stored label width counts from the column's left edge and so includes the left margin;
  // PlaceColumn takes the margin off again.
  if (p.hasLabel) p.labelWidth = Narrow(std::max<Wide>(p.labelWidth, widestLabel + p.marginLeft));
  p.width = Narrow(std::max<Wide>(p.width, std::max(widest, widestLabel + widestRest) + p.marginLeft + p.marginRight));
  p.height = Narrow(std::max<Wide>(p.height, heights + Gaps(p) + p.marginTop + p.marginBottom));
}

// Sizes a row: widths add up, while heights are measured around a common line given by the
// children's top insets.
void SizeRow(CViewProxy& p) {
  // Checked before front() and back(), which are undefined on an empty vector.
  if (p.children.empty()) ThrowLayoutError("size() > 0");
  const CViewProxy& first = *p.children.front();
  const CViewProxy& last = *p.children.back();
  // As the row has always computed its outsets: the child's excess over the margin, less the row's own outset.
  const Wide leftExcess = std::max<Wide>(0, Wide{first.leftOutset} - p.marginLeft);
  p.leftOutset = Narrow(std::max<Wide>(p.leftOutset, leftExcess - p.leftOutset));
  const Wide rightExcess = std::max<Wide>(0, Wide{last.rightOutset} - p.marginRight);
  p.rightOutset = Narrow(std::max<Wide>(p.rightOutset, rightExcess - p.rightOutset));
  // Only the first child can pass its label up to the row. The width stored here runs from the
  // row's left edge to the end of that label, so it must follow the final left outset; PlaceRow
  // takes the same offset off again.
  if (first.horizontal != kAlign_Centre && first.hasLabel) {
    p.hasLabel = true;
    p.labelWidth = Narrow(Wide{p.leftOutset} + p.marginLeft + first.labelWidth);
  }
  // The height is the largest part above the common line plus the largest part below it. Heights
  // 20 and 30 with top insets 12 and 5 give 12 + 25 = 37, taller than either child.
  Wide baseline = p.topInset;
  Wide below = 0;
  Wide widths = 0;
  for (const auto& child : p.children) {
    const CViewProxy& c = *child;
    baseline = std::max<Wide>(baseline, c.topInset);
    below = std::max<Wide>(below, Wide{c.height} - c.topInset);
    p.topOutset = Narrow(std::max<Wide>(p.topOutset, Wide{c.topOutset} - p.marginTop));
    p.bottomOutset = Narrow(std::max<Wide>(p.bottomOutset, Wide{c.bottomOutset} - p.marginBottom));
    widths += c.width;
  }
  p.topInset = Narrow(baseline);
  p.sumOfWidths = Narrow(widths);
  p.width = Narrow(std::max<Wide>(p.width, Wide{p.marginLeft} + p.marginRight + widths + Gaps(p)));
  p.height = Narrow(std::max<Wide>(p.height, below + baseline + p.marginTop + p.marginBottom));
}

// The children occupy the same area instead of following one another, so the largest width and
// height count, with no sums and no spacing. It reads the first child at once and therefore needs
// one.
void SizeOffscreen(CViewProxy& p) {
  Wide widest = p.children.front()->width;
  Wide tallest = p.children.front()->height;
  for (const auto& child : p.children) {
    const CViewProxy& c = *child;
    p.leftOutset = Narrow(std::max<Wide>(p.leftOutset, Wide{c.leftOutset} - p.marginLeft));
    p.topOutset = Narrow(std::max<Wide>(p.topOutset, Wide{c.topOutset} - p.marginTop));
    p.rightOutset = Narrow(std::max<Wide>(p.rightOutset, Wide{c.rightOutset} - p.marginRight));
    p.bottomOutset = Narrow(std::max<Wide>(p.bottomOutset, Wide{c.bottomOutset} - p.marginBottom));
    widest = std::max<Wide>(widest, c.width);
    tallest = std::max<Wide>(tallest, c.height);
  }
  p.width = Narrow(std::max<Wide>(p.width, widest + p.marginLeft + p.marginRight));
  p.height = Narrow(std::max<Wide>(p.height, tallest + p.marginTop + p.marginBottom));
}

// Where a proportional child sits in its slot: flush with the start at the start of the line, towards the end
// further on. A zero denominator leaves the child at the cursor. Absurd numbers can put the position beyond
// any 64-bit integer; it is held at the range's ends before it is wrapped like every other value.
std::int32_t ProportionalPosition(Wide cursor, Wide start, Wide denominator, Wide share) {
  // In a line of 200 without margins or spacing, two proportional children of 40 leave a slack of
  // 120 and a share of 60. The first stays at 0; for the second the cursor is 100 and the
  // denominator 100, giving 100 + 100 / 100 * 60 = 160, flush with the end.
  if (denominator == 0) return Narrow(cursor);
  const double position = static_cast<double>(cursor) + static_cast<double>(cursor - start) /
                                                            static_cast<double>(denominator) *
                                                            static_cast<double>(share);
  // Converting a double outside the range of the integer type is undefined, so the ends are tested
  // first. The upper test includes 2^63, which does not fit, while -2^63 itself does. After
  // wrapping, the two ends become -1 and 0.
  constexpr double kWideEnd = 9223372036854775808.0;  // 2^63
  const double rounded = RoundHalfAwayFromZero(position);
  if (rounded >= kWideEnd) return Narrow(INT64_MAX);
  if (rounded < -kWideEnd) return Narrow(INT64_MIN);
  return Narrow(static_cast<Wide>(rounded));
}

// One direction of the solver's lines: a column runs along the vertical, a row along the horizontal.
struct Axis {
  std::int32_t CViewProxy::*position;
  std::int32_t CViewProxy::*size;
  std::int32_t CViewProxy::*alignment;
  std::int32_t CViewProxy::*sumOfSizes;
  std::int32_t CViewProxy::*marginStart;
  std::int32_t CViewProxy::*marginEnd;
  std::int32_t CViewProxy::*outsetStart;
  std::int32_t CViewProxy::*outsetEnd;
  std::int32_t whenNotGiven;     // how a child that gives no alignment along the line is placed
  void (*limit)(CViewProxy& c);  // what holds a filling child's size, or null
};

// A child of a column that gives no vertical alignment counts as centred and so takes a share of
// the slack; in a row the corresponding default is the start, which takes none.
constexpr Axis kDown{.position = &CViewProxy::top,
                     .size = &CViewProxy::height,
                     .alignment = &CViewProxy::vertical,
                     .sumOfSizes = &CViewProxy::sumOfHeights,
                     .marginStart = &CViewProxy::marginTop,
                     .marginEnd = &CViewProxy::marginBottom,
                     .outsetStart = &CViewProxy::topOutset,
                     .outsetEnd = &CViewProxy::bottomOutset,
                     .whenNotGiven = kAlign_Centre,
                     .limit = &LimitHeight};
// No limit here, as LimitHeight holds heights only.
constexpr Axis kAcross{.position = &CViewProxy::left,
                       .size = &CViewProxy::width,
                       .alignment = &CViewProxy::horizontal,
                       .sumOfSizes = &CViewProxy::sumOfWidths,
                       .marginStart = &CViewProxy::marginLeft,
                       .marginEnd = &CViewProxy::marginRight,
                       .outsetStart = &CViewProxy::leftOutset,
                       .outsetEnd = &CViewProxy::rightOutset,
                       .whenNotGiven = kAlign_Start,
                       .limit = nullptr};

// Places the end group from the far side; answers the index of the last child to be placed from the start, or -1
// when every child belongs to the end group.
std::ptrdiff_t PlaceEndGroup(CViewProxy& p, const Axis& axis) {
  // Counts what is taken at the far side. With size 300, end margin 10 and spacing 5, a last child
  // of 40 sits at 250; used becomes 55, and an end child of 50 before it sits at 195.
  Wide used = p.*axis.marginEnd;
  for (auto i = static_cast<std::ptrdiff_t>(p.children.size()) - 1; i >= 0; --i) {
    CViewProxy& c = *p.children[static_cast<std::size_t>(i)];
    // The raw alignment is read, without the axis default, so a child that gives none stops the
    // walk.
    const std::int32_t a = c.*axis.alignment;
    if (a == kAlign_End) {
      c.*axis.position = Narrow(Wide{p.*axis.size} - used - c.*axis.size);
    } else if (a >= kAlign_NotGiven && a <= kAlign_Start) {
      return i;
    }
    used += Wide{c.*axis.size} + p.spacing;
  }
  return -1;
}

// Lays the children out one after another along the line: the end group from the far side, the rest from the
// start, and the slack shared out evenly among the children that fill, centre or sit proportionally.
void PlaceAlong(CViewProxy& p, const Axis& axis) {
  // Unlike PlaceEndGroup, this pass sees the axis default in place of a missing alignment.
  const auto alignment = [&](const CViewProxy& c) { return Across(c.*axis.alignment, axis.whenNotGiven); };
  Wide flexible = 0;
  for (const auto& child : p.children) {
    const std::int32_t a = alignment(*child);
    if (a == kAlign_Fill || a == kAlign_Centre || a == kAlign_Proportional) ++flexible;
  }
  // Rests on the sum stored by the size pass, so anything that changes a child's size beforehand
  // has to correct that sum as well.
  const Wide slack = Wide{p.*axis.size} - p.*axis.marginStart - p.*axis.marginEnd - Gaps(p) - p.*axis.sumOfSizes;
  // Too little room gives a share of 0, and the children then run past the end instead of
  // shrinking. The division drops the remainder: a slack of 100 among three children gives 33 each
  // and leaves 1 unused.
  const Wide share = (slack > 0 && flexible > 0) ? slack / flexible : 0;

  const std::ptrdiff_t lastFromStart = PlaceEndGroup(p, axis);
  const Wide start = Wide{p.*axis.marginStart} + p.*axis.outsetStart;
  Wide cursor = start;
  for (std::ptrdiff_t i = 0; i <= lastFromStart; ++i) {
    CViewProxy& c = *p.children[static_cast<std::size_t>(i)];
    // References, so that the size a filling child gains is the one the cursor moves on by.
    std::int32_t& position = c.*axis.position;
    std::int32_t& size = c.*axis.size;
    switch (alignment(c)) {
      case kAlign_Fill:
        // The limit comes before the cursor moves, so later children close up behind a limited
        // one. A child of 20 with a share of 50 and a maximum of 40 ends at 40; the other 30 are
        // not handed to its neighbours.
        size = Narrow(Wide{size} + share);
        if (axis.limit != nullptr) axis.limit(c);
        position = Narrow(cursor);
        cursor += Wide{size} + p.spacing;
        break;
      // Half of the share goes before the child and the rest after it: a share of 33 puts 16 in
      // front and 17 behind.
      case kAlign_Centre:
        position = Narrow(cursor + share / 2);
        cursor += share + size + p.spacing;
        break;
      case kAlign_Proportional: {
        const Wide span = Wide{p.*axis.size} - share - start - p.*axis.marginEnd - p.*axis.outsetEnd;
        position = ProportionalPosition(cursor, start, span - size, share);
        cursor += share + size + p.spacing;
        break;
      }
      // An end child is met here only when a child after it stopped PlaceEndGroup; it then follows
      // on from the start like any other.
      case kAlign_Start:
      case kAlign_End:
        position = Narrow(cursor);
        cursor += Wide{size} + p.spacing;
        break;
      // An unknown alignment keeps the position it had but still takes up its room.
      default:
        cursor += Wide{size} + p.spacing;
        break;
    }
  }
}

// Settles tops and heights along the column first, then lefts and widths for each child on its
// own.
void PlaceColumn(CViewProxy& p) {
  PlaceAlong(p, kDown);

  // The width of the shared label column inside the left margin, undoing the sum made in
  // SizeColumn.
  const Wide labelColumn = Wide{p.labelWidth} - p.marginLeft;
  for (const auto& child : p.children) {
    CViewProxy& c = *child;
    switch (Across(c.horizontal, kAlign_Start)) {
      case kAlign_Fill:
        c.width = Narrow(Wide{p.width} - p.marginLeft - p.marginRight);
        // A filling child receives the column's label width whether or not it has a label of its
        // own.
        if (p.hasLabel) c.labelWidth = Narrow(labelColumn);
        c.left = Narrow(Wide{p.marginLeft} + p.leftOutset);
        break;
      case kAlign_Centre:
      case kAlign_Proportional:
        c.left = Narrow((Wide{p.width} - c.width) / 2 + p.leftOutset);
        break;
      case kAlign_Start:
        // The child widens by as much as its label does, so the part beside the label keeps its
        // width: 140 with label 40 becomes 160 with label 60 in a label column of 60.
        if (p.hasLabel && c.hasLabel) {
          c.width = Narrow(Wide{c.width} + labelColumn - c.labelWidth);
          c.labelWidth = Narrow(labelColumn);
        }
        c.left = Narrow(Wide{p.leftOutset} + p.marginLeft + c.inset);
        break;
      case kAlign_End:
        // Right-aligned children of a column keep to the left margin, as layouts have always been drawn.
        c.left = Narrow(Wide{p.width} - p.marginLeft - p.leftOutset - c.width);
        break;
      default:
        break;
    }
  }
}

// Lines up the label with the parent's label column, places the children vertically, and only then
// lays them out along the row, since the first step changes a width.
void PlaceRow(CViewProxy& p) {
  CViewProxy& first = *p.children.front();
  const Wide rowStart = Wide{p.leftOutset} + p.marginLeft;
  // The parent may have widened this row's label since the size pass. With a row start of 10, a
  // first label of 50 and a row label raised from 60 to 80, the first child grows by 20. The sum
  // of widths grows too, or PlaceAlong would hand out those 20 a second time as slack.
  if (p.labelWidth > 0 && first.horizontal != kAlign_Centre && first.hasLabel) {
    const Wide growth = Wide{p.labelWidth} - rowStart - first.labelWidth;
    first.width = Narrow(Wide{first.width} + growth);
    first.labelWidth = Narrow(Wide{p.labelWidth} - rowStart);
    p.sumOfWidths = Narrow(Wide{p.sumOfWidths} + growth);
  }
  for (const auto& child : p.children) {
    CViewProxy& c = *child;
    // Aligns the children's top insets: with a row inset of 12, a child whose inset is 5 starts 7
    // lower than one whose inset is 12.
    const Wide start = Wide{p.topInset} - c.topInset + p.marginTop + p.topOutset;
    const Wide end = Wide{p.height} - p.marginBottom + p.topOutset;
    switch (Across(c.vertical, kAlign_Centre)) {
      case kAlign_Fill:
        c.top = Narrow(start);
        // Fills from its own inset-adjusted start down to the bottom margin; a maximum height then
        // shortens it from below, as the top is already set.
        c.height = Narrow(end - start);
        LimitHeight(c);
        break;
      case kAlign_Centre:
      case kAlign_Proportional:
        c.top = Narrow(start + (end - start - c.height) / 2);
        break;
      case kAlign_Start:
        c.top = Narrow(start);
        break;
      case kAlign_End:
        c.top = Narrow(end - c.height);
        break;
      default:
        break;
    }
  }

  PlaceAlong(p, kAcross);
}

// Places each child independently of its siblings, so children may overlap.
void PlaceOffscreen(CViewProxy& p) {
  for (const auto& child : p.children) {
    CViewProxy& c = *child;
    switch (Across(c.horizontal, kAlign_Start)) {
      case kAlign_Fill:
        c.width = Narrow(Wide{p.width} - p.marginLeft - p.marginRight);
        c.left = Narrow(Wide{p.marginLeft} + p.leftOutset);
        break;
      case kAlign_Centre:
      case kAlign_Proportional:
        c.left = Narrow((Wide{p.width} - c.width) / 2 + p.leftOutset);
        break;
      case kAlign_Start:
        c.left = Narrow(Wide{p.leftOutset} + p.marginLeft + c.inset);
        break;
      case kAlign_End:
        c.left = Narrow(Wide{p.width} - p.marginLeft - p.leftOutset - c.width);
        break;
      default:
        break;
    }
    // The vertical alignment is not consulted: the child takes the full height between the
    // margins, up to its own maximum.
    c.top = Narrow(Wide{p.marginTop} + p.topOutset);
    c.height = Narrow(Wide{p.height} - p.marginTop - p.marginBottom);
    LimitHeight(c);
  }
}

}  // namespace

// Reads general attributes before particular ones, so the more specific name wins. The order of
// the lines is therefore part of the result.
void CGenerator::ReadNodeAttributes(CViewProxy& proxy, const CExpressionScope& node,
                                    const CExpressionScope* parameterScope) {
  ReadInt(node, "width", proxy.width);
  ReadInt(node, "height", proxy.height);
  ReadInt(node, "max_height", proxy.maxHeight);
  ReadInt(node, "inset", proxy.inset);
  // One outset sets all four sides, 0 when not given, and the sides read below replace it one by
  // one.
  proxy.outset = ReadIntOr(node, "outset", 0);
  proxy.leftOutset = proxy.topOutset = proxy.rightOutset = proxy.bottomOutset = proxy.outset;
  ReadInt(node, "top_inset", proxy.topInset);
  ReadInt(node, "top_outset", proxy.topOutset);
  ReadInt(node, "left_outset", proxy.leftOutset);
  ReadInt(node, "bottom_outset", proxy.bottomOutset);
  ReadInt(node, "right_outset", proxy.rightOutset);
  ReadInt(node, "horizontal", proxy.horizontal);
  ReadInt(node, "vertical", proxy.vertical);
  // One spacing for a whole text or block: gSpace, looked up from the view's parameters outwards.
  if (!node.GetInt("spacing", &proxy.spacing) && parameterScope != nullptr) {
    parameterScope->GetInt("gSpace", &proxy.spacing);
  }
  bool reverse = proxy.reverse;
  node.GetBool("reverse", &reverse);
  proxy.reverse = reverse;
  // Has to be read before the default for the children's horizontal alignment, which depends on
  // it.
  ReadInt(node, "placement", proxy.placement);
  // The children of an offscreen view fill its width unless they say otherwise.
  if (proxy.placement == kPlace_Offscreen) proxy.childHorizontal = kAlign_Fill;
  ReadInt(node, "child_horizontal", proxy.childHorizontal);
  ReadInt(node, "child_vertical", proxy.childVertical);
  // Each margin falls back from side to direction to the common value: margin 10, margin_width 4
  // and margin_left 2 give left 2, right 4, top and bottom 10.
  const std::int32_t margin = ReadIntOr(node, "margin", 0);
  const std::int32_t marginWidth = ReadIntOr(node, "margin_width", margin);
  proxy.marginLeft = ReadIntOr(node, "margin_left", marginWidth);
  proxy.marginRight = ReadIntOr(node, "margin_right", marginWidth);
  const std::int32_t marginHeight = ReadIntOr(node, "margin_height", margin);
  proxy.marginTop = ReadIntOr(node, "margin_top", marginHeight);
  proxy.marginBottom = ReadIntOr(node, "margin_bottom", marginHeight);
  ReadInt(node, "left_offset", proxy.leftOffset);
  ReadInt(node, "top_offset", proxy.topOffset);
  // Whether there is a label follows from the lookup's answer, not from the width found.
  proxy.hasLabel = node.GetInt("label_width", &proxy.labelWidth);
}

// Works from the leaves up, because a parent's size is computed from the finished sizes of its
// children. It has to run before RunPositionPass.
void RunSizePass(CViewProxy& proxy) {
  for (const auto& child : proxy.children) RunSizePass(*child);
  if (proxy.children.empty()) return;
  // Reorders the children in place before first and last are looked at, so the later passes see
  // the reversed order too. A second run over the same tree would turn it back.
  if (proxy.children.size() >= 2 && proxy.reverse) std::reverse(proxy.children.begin(), proxy.children.end());
  switch (proxy.placement) {
    case kPlace_Column:
      SizeColumn(proxy);
      break;
    case kPlace_Row:
      SizeRow(proxy);
      break;
    case kPlace_Offscreen:
      SizeOffscreen(proxy);
      break;
    default:
      return;
  }
  LimitHeight(proxy);
}

// Works from the top down: a parent may still stretch its children, and only then can they place
// their own. The positions count from the parent's corner, as the parent's own left and top are
// never added.
void RunPositionPass(CViewProxy& proxy) {
  if (proxy.children.empty()) return;
  switch (proxy.placement) {
    case kPlace_Offscreen:
      PlaceOffscreen(proxy);
      break;
    case kPlace_Row:
      PlaceRow(proxy);
      break;
    default:
      PlaceColumn(proxy);
      break;
  }
  for (const auto& child : proxy.children) {
    // Offsets come after the placing, so they shift one child without moving its siblings.
    child->left = Narrow(Wide{child->left} + child->leftOffset);
    child->top = Narrow(Wide{child->top} + child->topOffset);
  }
  for (const auto& child : proxy.children) RunPositionPass(*child);
}

// Writes the solved numbers into the node's scope before that scope goes to CreateView, so the
// view can be built from them. Parents are created first because each child needs its parent's
// view. The node scope must not be null.
CView* RunBuildPass(CViewProxy& proxy, CGenerator& generator, CView* parentView) {
  CExpressionScope& node = *proxy.nodeScope;
  node.DefineInt("height", proxy.height);
  node.DefineInt("width", proxy.width);
  node.DefineInt("top", proxy.top);
  node.DefineInt("left", proxy.left);
  node.DefineInt("max_height", proxy.maxHeight);
  node.DefineInt("outset", proxy.outset);
  node.DefineInt("top_outset", proxy.topOutset);
  node.DefineInt("left_outset", proxy.leftOutset);
  node.DefineInt("bottom_outset", proxy.bottomOutset);
  node.DefineInt("right_outset", proxy.rightOutset);
  node.DefineInt("label_width", proxy.labelWidth);
  CView* view = generator.CreateView(proxy.className.c_str(), &node, parentView);
  for (const auto& child : proxy.children) RunBuildPass(*child, generator, view);
  return view;
}

}  // namespace Tarvo
