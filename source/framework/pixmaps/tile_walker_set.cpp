/*
 * Cuts rectangles of equal size into pieces and keeps every accepted walker on the same piece
 * while a callback runs. AddPixmap sorts the walkers by tiling into three lists, and Walk picks
 * its loop by which of these are filled. Offsets are taken from each region's own corner, since
 * the rectangles may lie at different places in their pixmaps. Walk unlocks on its way out, also
 * when the callback stops it or throws.
 */
#include "framework/pixmaps/tile_walker_set.h"

namespace Tarvo {

namespace {

// Walkers of one tiling run out of cells together, so the first failure ends the walk. An empty
// list would answer true forever; Walk passes only filled ones.
bool AdvanceAll(const std::vector<CTileWalker*>& walkers) {
  for (CTileWalker* walker : walkers) {
    if (!walker->Next(true)) return false;
  }
  return true;
}

}  // namespace

CTileWalkerSet::CTileWalkerSet(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount) {
  AddPixmap(pixmap, rect, firstPlane, planeCount);
}

CTileWalkerSet::CTileWalkerSet(CPixmap& a, CPixmap& b, const CRectL& rectA, const CRectL& rectB,
                               std::int32_t firstPlaneA, std::int32_t planeCountA, std::int32_t firstPlaneB,
                               std::int32_t planeCountB) {
  // A refusal is not reported here but shows in OperandCount; if a is refused, b becomes operand
  // 0.
  AddPixmap(a, rectA, firstPlaneA, planeCountA);
  AddPixmap(b, rectB, firstPlaneB, planeCountB);
}

CTileWalkerSet::~CTileWalkerSet() = default;

bool CTileWalkerSet::AddPixmap(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount) {
  auto walker = std::make_unique<CTileWalker>(pixmap, rect, firstPlane, planeCount);
  if (!walker->HasRegion()) return false;
  CRectL region;
  walker->Region(region);
  if (!walkers_.empty()) {
    CRectL first;
    walkers_.front()->Region(first);
    // Both sizes are taken after clipping: a rectangle 100 wide, cut to 80 at its pixmap's edge,
    // does not match a first one of 100.
    if (region.Width() != first.Width() || region.Height() != first.Height()) return false;
  }
  CTileWalker* operand = walker.get();
  if (!walker->SpansTiles()) {
    single_.push_back(walker.get());
  } else if (firstTiling_.empty() || walker->SameTiling(*firstTiling_.front())) {
    firstTiling_.push_back(walker.get());
  } else {
    if (!secondTiling_.empty() && !walker->SameTiling(*secondTiling_.front())) return false;
    secondTiling_.push_back(walker.get());
    // The original keeps the full region, while the clone is narrowed to one first-tiling cell at
    // a time and serves as the operand. Both lists grow together, so index k pairs them.
    clones_.push_back(std::make_unique<CTileWalker>(*walker));
    operand = clones_.back().get();
  }
  operands_.push_back(operand);
  walkers_.push_back(std::move(walker));
  return true;
}

void CTileWalkerSet::UnlockAll() {
  for (auto& walker : walkers_) walker->Unlock();
  for (auto& clone : clones_) clone->Release();
}

void CTileWalkerSet::Walk(Callback callback, void* user) {
  if (walkers_.empty()) return;
  try {
    // There is no column -1, so this leaves each walker without a current cell before the Next
    // calls begin.
    for (auto& walker : walkers_) walker->LockTile(-1, 0, false);
    for (auto& clone : clones_) clone->Release();
    bool lockedSingles = true;
    for (CTileWalker* walker : single_) lockedSingles = lockedSingles && walker->Next(true);
    if (!lockedSingles) {
      UnlockAll();
      return;
    }
    if (firstTiling_.empty()) {
      for (CTileWalker* walker : single_) walker->TileRows(0, 0, 0, 0);
      callback(*this, user);
    } else if (secondTiling_.empty()) {
      while (AdvanceAll(firstTiling_)) {
        const CTileWalker& lead = *firstTiling_.front();
        const std::int32_t x = lead.CellX() - lead.RegionLeft();
        const std::int32_t y = lead.CellY() - lead.RegionTop();
        for (CTileWalker* walker : single_) walker->TileRows(x, y, lead.CellWidth(), lead.CellHeight());
        for (CTileWalker* walker : firstTiling_) walker->TileRows(0, 0, 0, 0);
        if (!callback(*this, user)) break;
      }
    } else {
      std::vector<CTileWalker*> clones;
      for (auto& clone : clones_) clones.push_back(clone.get());
      bool going = true;
      while (going && AdvanceAll(firstTiling_)) {
        const CTileWalker& lead = *firstTiling_.front();
        const std::int32_t ox = lead.CellX() - lead.RegionLeft();
        const std::int32_t oy = lead.CellY() - lead.RegionTop();
        for (std::size_t k = 0; k < clones_.size(); ++k) {
          const CTileWalker& second = *secondTiling_[k];
          // With the lead region at x 10 and its cell at 64, ox is 54; a second region starting at
          // 5 gives a clone region starting at 59.
          clones_[k]->SetRegion(second.RegionLeft() + ox, second.RegionTop() + oy, lead.CellWidth(), lead.CellHeight());
        }
        while (AdvanceAll(clones)) {
          const CTileWalker& inner = *clones.front();
          const std::int32_t ix = inner.CellX() - inner.RegionLeft();
          const std::int32_t iy = inner.CellY() - inner.RegionTop();
          for (CTileWalker* walker : single_) {
            walker->TileRows(ox + ix, oy + iy, inner.CellWidth(), inner.CellHeight());
          }
          // First-tiling rows count from the lead cell, single-cell rows from the whole region:
          // with ox 54 and ix 20 they start at 20 and 74.
          for (CTileWalker* walker : firstTiling_) walker->TileRows(ix, iy, inner.CellWidth(), inner.CellHeight());
          for (CTileWalker* clone : clones) clone->TileRows(0, 0, 0, 0);
          if (!callback(*this, user)) {
            going = false;
            break;
          }
        }
      }
    }
  } catch (...) {
    UnlockAll();
    throw;
  }
  UnlockAll();
}

}  // namespace Tarvo
