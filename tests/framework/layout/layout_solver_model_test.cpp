// The size and position passes compared with a second, plain reading of the placement rules on many random trees.
// The model below works on its own node type and shares no code with the solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/layout/generator.h"

namespace Tarvo {
namespace {

// Inputs and results share the same fields: the size pass raises the widths, heights and outsets,
// and the position pass fills in left and top, which are relative to the parent. The two-letter
// fields ending in o are outsets and those starting with m are margins, in the order left, top,
// right, bottom. Placement 0 is a column, 1 a row and 2 an offscreen view. Alignment 0 stands for
// a default that depends on the direction.
struct Node {
  std::vector<Node> kids;
  std::int32_t left = 0, top = 0, width = 0, height = 0, maxHeight = 0, inset = 0;
  std::int32_t lo = 0, to = 0, ro = 0, bo = 0, label = 0, topInset = 0;
  std::int32_t horizontal = 0, vertical = 0, spacing = 0, placement = 0;
  std::int32_t ml = 0, mt = 0, mr = 0, mb = 0, leftOffset = 0, topOffset = 0;
  bool hasLabel = false, reverse = false;
};

// A limit of zero or less means no limit: 50 with a limit of 40 gives 40, but with 0 or -5 it
// stays 50.
std::int32_t Limit(std::int32_t value, std::int32_t limit) { return limit > 0 && value > limit ? limit : value; }

std::int32_t Proportional(std::int32_t cursor, std::int32_t start, std::int32_t room, std::int32_t f) {
  // Avoids a division by zero. Otherwise, with cursor 30, start 10, room 80 and f 20, the child
  // has covered a quarter of the room and lands at 30 + 5 = 35.
  if (room == 0) return cursor;
  return static_cast<std::int32_t>(
      std::lround(cursor + static_cast<double>(cursor - start) / static_cast<double>(room) * f));
}

void SizeColumn(Node& p) {
  const auto n = static_cast<std::int32_t>(p.kids.size());
  // Only the first child can reach above a column and only the last below it, and only by what the
  // margin does not absorb: an outset of 10 with a margin of 4 leaves 6. front() and back() need
  // at least one child, which Size ensures.
  p.to = std::max(p.to, p.kids.front().to - p.mt);
  p.bo = std::max(p.bo, p.kids.back().bo - p.mb);
  std::int32_t maxLabel = 0, maxRest = 0, wmax = 0, sum = 0;
  for (const Node& c : p.kids) {
    p.lo = std::max(p.lo, c.lo - p.ml);
    p.ro = std::max(p.ro, c.ro - p.mr);
    const std::int32_t h = c.horizontal == 0 ? 4 : c.horizontal;
    if ((h == 4 || h == 1) && c.hasLabel) {
      p.hasLabel = true;
      maxLabel = std::max(maxLabel, c.label);
      // Labels and the parts beside them are maximised separately, since the labels share one
      // column. Labels of 30 and 20 with rests of 40 and 60 need 30 + 60 = 90, more than either
      // child's own width of 70 or 80.
      maxRest = std::max(maxRest, c.width - c.label);
    } else if (h == 4 || h == 1) {
      wmax = std::max(wmax, c.inset + c.width);
    } else {
      wmax = std::max(wmax, c.width);
    }
    sum += c.height;
  }
  if (p.hasLabel) p.label = std::max(p.label, maxLabel + p.ml);
  // The width given in the layout acts as a minimum, so children can only enlarge it.
  p.width = std::max(p.width, std::max(wmax, maxLabel + maxRest) + p.ml + p.mr);
  p.height = std::max(p.height, sum + (n - 1) * p.spacing + p.mt + p.mb);
}

void SizeRow(Node& p) {
  const auto n = static_cast<std::int32_t>(p.kids.size());
  std::int32_t x = std::max(0, p.kids.front().lo - p.ml);
  p.lo = std::max(p.lo, x - p.lo);
  x = std::max(0, p.kids.back().ro - p.mr);
  p.ro = std::max(p.ro, x - p.ro);
  const Node& first = p.kids.front();
  if (first.horizontal != 2 && first.hasLabel) {
    p.hasLabel = true;
    // A row takes its label from the first child alone and measures it from the row's own left
    // edge: an outset of 2, a margin of 4 and a label of 30 give 36.
    p.label = p.lo + p.ml + first.label;
  }
  std::int32_t below = 0, sum = 0;
  for (const Node& c : p.kids) {
    p.topInset = std::max(p.topInset, c.topInset);
    // Children line up at their top insets, so the parts above and below that line are maximised
    // apart. Heights 20 and 30 with insets 5 and 2 need 5 + 28 = 33.
    below = std::max(below, c.height - c.topInset);
    p.to = std::max(p.to, c.to - p.mt);
    p.bo = std::max(p.bo, c.bo - p.mb);
    sum += c.width;
  }
  p.width = std::max(p.width, p.ml + p.mr + sum + (n - 1) * p.spacing);
  p.height = std::max(p.height, below + p.topInset + p.mt + p.mb);
}

void SizeOffscreen(Node& p) {
  std::int32_t wmax = 0, hmax = 0;
  for (const Node& c : p.kids) {
    p.lo = std::max(p.lo, c.lo - p.ml);
    p.to = std::max(p.to, c.to - p.mt);
    p.ro = std::max(p.ro, c.ro - p.mr);
    p.bo = std::max(p.bo, c.bo - p.mb);
    // Offscreen children lie over one another in the same place, so the largest counts and nothing
    // is summed.
    wmax = std::max(wmax, c.width);
    hmax = std::max(hmax, c.height);
  }
  p.width = std::max(p.width, wmax + p.ml + p.mr);
  p.height = std::max(p.height, hmax + p.mt + p.mb);
}

void Size(Node& p) {
  // Children come first because the parent's size is derived from their finished sizes.
  for (Node& c : p.kids) Size(c);
  // A view without children keeps its given size, and its height is not limited in this pass.
  if (p.kids.empty()) return;
  // The order is changed in the tree itself and before the parent is sized, so first and last
  // child mean the reversed ones from here on, in the position pass and in the comparison too.
  if (p.kids.size() >= 2 && p.reverse) std::reverse(p.kids.begin(), p.kids.end());
  if (p.placement < 0 || p.placement > 2) return;
  if (p.placement == 0) SizeColumn(p);
  if (p.placement == 1) SizeRow(p);
  if (p.placement == 2) SizeOffscreen(p);
  p.height = Limit(p.height, p.maxHeight);
}

std::int32_t Sum(const Node& p, std::int32_t Node::*field) {
  std::int32_t sum = 0;
  for (const Node& c : p.kids) sum += c.*field;
  return sum;
}

// The children at the far end that align to it, placed from the far edge; the index of the child that ended the
// walk, or -1 when every child was walked.
std::int32_t PlaceEndGroup(Node& p, std::int32_t Node::*alignment, std::int32_t Node::*position,
                           std::int32_t Node::*extent, std::int32_t length, std::int32_t farMargin) {
  std::int32_t used = farMargin;
  for (auto i = static_cast<std::int32_t>(p.kids.size()) - 1; i >= 0; --i) {
    Node& c = p.kids[i];
    if (c.*alignment == 5) {
      // With length 100, far margin 5, spacing 2 and end-aligned extents of 10 and 20, the last
      // child goes to 100 - 5 - 20 = 75 and the one before it to 100 - 27 - 10 = 63.
      c.*position = length - used - c.*extent;
    } else if (c.*alignment >= 0 && c.*alignment <= 4) {
      return i;
    }
    // A child with an alignment outside 0 to 5 is not placed and does not end the walk, but it
    // still takes up its extent.
    used += c.*extent + p.spacing;
  }
  return -1;
}

// One child placed from the start of a column or a row: a filling child grows by the share f (a column's up to
// its max_height), a centred one sits in the middle of its slot, a proportional one by its place along the line.
void PlaceAlong(std::int32_t alignment, std::int32_t& position, std::int32_t& extent, std::int32_t limit,
                std::int32_t f, std::int32_t start, std::int32_t room, std::int32_t spacing, std::int32_t& cursor) {
  if (alignment == 1) {
    // The cursor moves by the limited extent, so what a limit cuts off is not shared out again:
    // extent 30 with f 20 and limit 40 grows by 10, and the other 10 stays unused behind the later
    // children.
    extent = Limit(extent + f, limit);
    position = cursor;
    cursor += extent + spacing;
  } else if (alignment == 2) {
    // The slot is the extent plus f. At cursor 10 with extent 30 and f 20 the child starts at 20,
    // and the next slot begins at 60 plus the spacing.
    position = cursor + f / 2;
    cursor += f + extent + spacing;
  } else if (alignment == 3) {
    // The first child stays at the start and the last one ends at the far edge. Two children of 20
    // in a bare column of 100 give f = 30: the first has position 0, the second has cursor 50 and
    // room 50, so it lands at 80 and ends at 100.
    position = Proportional(cursor, start, room - extent, f);
    cursor += f + extent + spacing;
  } else if (alignment == 4 || alignment == 5) {
    // An end-aligned child gets here when a child after it has another alignment; it then simply
    // follows the cursor.
    position = cursor;
    cursor += extent + spacing;
  } else {
    // An unknown alignment leaves the position as it was, but later children still make room for
    // it.
    cursor += extent + spacing;
  }
}

// Across a column or an offscreen view; only a column shares its label column.
void PlaceAcross(const Node& p, Node& c, bool labels) {
  const std::int32_t h = c.horizontal == 0 ? 4 : c.horizontal;
  if (h == 1) {
    c.width = p.width - p.ml - p.mr;
    // The label is stored from the child's own left edge, so the parent's left margin is taken
    // off.
    if (labels && p.hasLabel) c.label = p.label - p.ml;
    c.left = p.ml + p.lo;
  } else if (h == 2 || h == 3) {
    c.left = (p.width - c.width) / 2 + p.lo;
  } else if (h == 4) {
    if (labels && p.hasLabel && c.hasLabel) {
      // The width grows by as much as the label, so the part beside it keeps its size: with a
      // parent label of 40, a margin of 4, a child label of 30 and a width of 80, the child gets
      // label 36 and width 86.
      c.width += p.label - p.ml - c.label;
      c.label = p.label - p.ml;
    }
    c.left = p.lo + p.ml + c.inset;
  } else if (h == 5) {
    c.left = p.width - p.ml - p.lo - c.width;
  }
}

void PlaceColumn(Node& p) {
  const auto n = static_cast<std::int32_t>(p.kids.size());
  std::int32_t k = 0;
  // Alignment 0 takes a share as well, because a column centres such a child; in a row it means
  // start-aligned and is not counted.
  for (const Node& c : p.kids) k += (c.vertical >= 0 && c.vertical <= 3) ? 1 : 0;
  const std::int32_t slack = p.height - p.mt - p.mb - (n - 1) * p.spacing - Sum(p, &Node::height);
  // When the children do not fit, f is 0 and nothing shrinks. The division drops the remainder: 50
  // over three children gives 16 each and leaves 2.
  const std::int32_t f = (slack > 0 && k > 0) ? slack / k : 0;
  const std::int32_t stop = PlaceEndGroup(p, &Node::vertical, &Node::top, &Node::height, p.height, p.mb);
  const std::int32_t s = p.mt + p.to;
  std::int32_t cursor = s;
  // The end group is already in place, so this stops at the child that ended its walk; -1 means
  // that no child is left.
  for (std::int32_t i = 0; i <= stop; ++i) {
    Node& c = p.kids[i];
    PlaceAlong(c.vertical == 0 ? 2 : c.vertical, c.top, c.height, c.maxHeight, f, s, p.height - f - s - p.mb - p.bo,
               p.spacing, cursor);
  }
  for (Node& c : p.kids) PlaceAcross(p, c, true);
}

void PlaceRow(Node& p) {
  const auto n = static_cast<std::int32_t>(p.kids.size());
  const std::int32_t d = p.lo + p.ml;
  Node& first = p.kids.front();
  // The column above may have widened this row's label to match its siblings, and the first child
  // passes that on to its own label and width. If nothing was widened the difference is 0. This
  // has to precede the slack below, which adds up the children's widths.
  if (p.label > 0 && first.horizontal != 2 && first.hasLabel) {
    first.width += p.label - d - first.label;
    first.label = p.label - d;
  }
  std::int32_t k = 0;
  for (const Node& c : p.kids) k += (c.horizontal >= 1 && c.horizontal <= 3) ? 1 : 0;
  const std::int32_t slack = p.width - p.ml - (n - 1) * p.spacing - p.mr - Sum(p, &Node::width);
  const std::int32_t f = (k > 0 && slack > 0) ? slack / k : 0;
  for (Node& c : p.kids) {
    const std::int32_t v = c.vertical == 0 ? 2 : c.vertical;
    // Puts the children's inset lines level: in a row with a top inset of 5, a child whose own is
    // 2 starts 3 lower.
    const std::int32_t start = p.topInset - c.topInset + p.mt + p.to;
    const std::int32_t end = p.height - p.mb + p.to;
    if (v == 1) {
      c.top = start;
      c.height = Limit(end - start, c.maxHeight);
    } else if (v == 2 || v == 3) {
      c.top = start + (end - start - c.height) / 2;
    } else if (v == 4) {
      c.top = start;
    } else if (v == 5) {
      c.top = end - c.height;
    }
  }
  const std::int32_t stop = PlaceEndGroup(p, &Node::horizontal, &Node::left, &Node::width, p.width, p.mr);
  std::int32_t cursor = d;
  for (std::int32_t i = 0; i <= stop; ++i) {
    Node& c = p.kids[i];
    // The limit of 0 lets a filling child grow freely, since there is no maximum width.
    PlaceAlong(c.horizontal == 0 ? 4 : c.horizontal, c.left, c.width, 0, f, d, p.width - f - d - p.mr - p.ro, p.spacing,
               cursor);
  }
}

void PlaceOffscreen(Node& p) {
  for (Node& c : p.kids) {
    PlaceAcross(p, c, false);
    c.top = p.mt + p.to;
    // The vertical alignment is not consulted: an offscreen child fills the height between the
    // margins, up to its own maximum.
    c.height = Limit(p.height - p.mt - p.mb, c.maxHeight);
  }
}

void Position(Node& p) {
  if (p.kids.empty()) return;
  if (p.placement == 2) {
    PlaceOffscreen(p);
  } else if (p.placement == 1) {
    PlaceRow(p);
  } else {
    // A placement other than 1 or 2 ends up here, although the size pass leaves values outside 0
    // to 2 alone.
    PlaceColumn(p);
  }
  for (Node& c : p.kids) {
    // Offsets are added after all siblings are placed, so they move one child without pushing the
    // others.
    c.left += c.leftOffset;
    c.top += c.topOffset;
  }
  // Parents go before their children, because placing a child may change its width, height and
  // label, from which its own children are then laid out.
  for (Node& c : p.kids) Position(c);
}

// Mostly small ordinary values, now and then a value outside the language's range.
struct Dice {
  std::mt19937 random;
  std::int32_t Range(std::int32_t low, std::int32_t high) {
    // The generator's sequence is fixed by the C++ standard but the distribution's algorithm is
    // not, so the same seed may give other trees with another standard library.
    return std::uniform_int_distribution<std::int32_t>(low, high)(random);
  }
  // Chance(30) holds for the draws 0 to 29 out of 0 to 99.
  bool Chance(int percent) { return Range(0, 99) < percent; }
  std::int32_t Alignment() { return Chance(5) ? Range(6, 7) : Range(0, 5); }
  std::int32_t Small() { return Chance(70) ? 0 : Range(-3, 12); }
};

Node RandomNode(Dice& dice, int depth) {
  // Every draw advances the one generator, so adding, removing or moving a draw changes all the
  // values and trees that follow.
  Node node;
  node.width = dice.Chance(30) ? 0 : dice.Range(0, 120);
  node.height = dice.Chance(30) ? 0 : dice.Range(0, 80);
  node.maxHeight = dice.Chance(80) ? 0 : dice.Range(-5, 90);
  node.inset = dice.Small();
  node.lo = dice.Small();
  node.to = dice.Small();
  node.ro = dice.Small();
  node.bo = dice.Small();
  node.hasLabel = dice.Chance(25);
  node.label = node.hasLabel ? dice.Range(0, 60) : 0;
  node.topInset = dice.Small();
  node.horizontal = dice.Alignment();
  node.vertical = dice.Alignment();
  node.spacing = dice.Small();
  node.placement = dice.Range(0, 2);
  node.ml = dice.Small();
  node.mt = dice.Small();
  node.mr = dice.Small();
  node.mb = dice.Small();
  node.leftOffset = dice.Chance(90) ? 0 : dice.Range(-4, 4);
  node.topOffset = dice.Chance(90) ? 0 : dice.Range(-4, 4);
  node.reverse = dice.Chance(15);
  // The root has depth 0, so a tree has at most four levels, and the nodes at depth 3 are leaves.
  if (depth < 3) {
    const std::int32_t kids = dice.Chance(30) ? 0 : dice.Range(1, 5);
    for (std::int32_t i = 0; i < kids; ++i) node.kids.push_back(RandomNode(dice, depth + 1));
  }
  return node;
}

std::unique_ptr<CViewProxy> ToProxy(const Node& node, std::int32_t& serial) {
  auto proxy = std::make_unique<CViewProxy>();
  // Numbers run parent first and then child by child, which gives each view of a tree its own
  // class name.
  proxy->className = std::to_string(serial++);
  proxy->width = node.width;
  proxy->height = node.height;
  proxy->maxHeight = node.maxHeight;
  proxy->inset = node.inset;
  proxy->leftOutset = node.lo;
  proxy->topOutset = node.to;
  proxy->rightOutset = node.ro;
  proxy->bottomOutset = node.bo;
  proxy->labelWidth = node.label;
  proxy->hasLabel = node.hasLabel;
  proxy->topInset = node.topInset;
  proxy->horizontal = node.horizontal;
  proxy->vertical = node.vertical;
  proxy->spacing = node.spacing;
  proxy->placement = node.placement;
  proxy->marginLeft = node.ml;
  proxy->marginTop = node.mt;
  proxy->marginRight = node.mr;
  proxy->marginBottom = node.mb;
  proxy->leftOffset = node.leftOffset;
  proxy->topOffset = node.topOffset;
  proxy->reverse = node.reverse;
  for (const Node& kid : node.kids) {
    proxy->children.push_back(ToProxy(kid, serial));
    // The child holds a plain pointer back; it stays valid because each proxy sits in its own heap
    // allocation.
    proxy->children.back()->parent = proxy.get();
  }
  return proxy;
}

// Walks both trees together, child by child.
void Compare(const Node& node, const CViewProxy& proxy, const std::string& path, int& faults) {
  // This array, the next one and the names are matched by index, so a new field must go to the
  // same place in all three.
  const std::int32_t expected[] = {node.left, node.top, node.width, node.height, node.label,
                                   node.lo,   node.to,  node.ro,    node.bo,     node.topInset};
  const std::int32_t actual[] = {proxy.left,         proxy.top,        proxy.width,     proxy.height,
                                 proxy.labelWidth,   proxy.leftOutset, proxy.topOutset, proxy.rightOutset,
                                 proxy.bottomOutset, proxy.topInset};
  static const char* const kNames[] = {"left",        "top",        "width",        "height",        "label_width",
                                       "left_outset", "top_outset", "right_outset", "bottom_outset", "top_inset"};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // The counter rises for each difference, but only the first ten are printed.
    if (expected[i] != actual[i] && faults++ < 10) {
      ADD_FAILURE() << "at " << path << ": " << kNames[i] << " " << actual[i] << ", the rules give " << expected[i];
    }
  }
  if (node.hasLabel != proxy.hasLabel && faults++ < 10) ADD_FAILURE() << "at " << path << ": has-label differs";
  // Children are paired by index, so with unequal counts the walk ends here.
  if (node.kids.size() != proxy.children.size()) {
    ADD_FAILURE() << "at " << path << ": child count differs";
    return;
  }
  for (std::size_t i = 0; i < node.kids.size(); ++i) {
    Compare(node.kids[i], *proxy.children[i], path + "/" + std::to_string(i), faults);
  }
}

TEST(LayoutSolverModel, SolvedTreesMatchTheRules) {
  Dice dice{std::mt19937(20261230)};
  int faults = 0;
  // Stops after the first tree with a difference, which keeps the report to one case.
  for (int round = 0; round < 4000 && faults == 0; ++round) {
    Node model = RandomNode(dice, 0);
    model.placement = dice.Range(0, 2);
    std::int32_t serial = 0;
    // The proxy has to be copied before the model's passes run, since those overwrite their own
    // input.
    std::unique_ptr<CViewProxy> proxy = ToProxy(model, serial);
    Size(model);
    Position(model);
    RunSizePass(*proxy);
    RunPositionPass(*proxy);
    Compare(model, *proxy, "tree " + std::to_string(round), faults);
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace Tarvo
