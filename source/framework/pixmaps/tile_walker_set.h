// Walks rectangles of the same size in several pixmaps in step, cut into pieces that lie within one tile of every
// pixmap, and hands each piece to a pixel callback. Pixmaps may come in at most two tilings; those of the second
// are walked inside each cell of the first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/pixmaps/tile_walker.h"

namespace Tarvo {

class CTileWalkerSet {
 public:
  using Callback = bool (*)(CTileWalkerSet& set, void* user);

  CTileWalkerSet(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount);
  CTileWalkerSet(CPixmap& a, CPixmap& b, const CRectL& rectA, const CRectL& rectB, std::int32_t firstPlaneA,
                 std::int32_t planeCountA, std::int32_t firstPlaneB, std::int32_t planeCountB);
  CTileWalkerSet(const CTileWalkerSet&) = delete;
  CTileWalkerSet& operator=(const CTileWalkerSet&) = delete;
  ~CTileWalkerSet();

  // False when the pixmap was refused: an empty clipped region, a size other than the first's, or a third tiling.
  bool AddPixmap(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount);
  void Walk(Callback callback, void* user);

  std::size_t OperandCount() const { return operands_.size(); }
  // The i-th accepted pixmap's walker; its rows describe the current piece.
  CTileWalker& Operand(std::size_t index) { return *operands_[index]; }
  CPlaneRows& Rows(std::size_t index) { return operands_[index]->Rows(); }

 private:
  void UnlockAll();

  std::vector<std::unique_ptr<CTileWalker>> walkers_;
  std::vector<CTileWalker*> operands_;
  std::vector<CTileWalker*> single_;
  std::vector<CTileWalker*> firstTiling_;
  std::vector<CTileWalker*> secondTiling_;
  std::vector<std::unique_ptr<CTileWalker>> clones_;
};

}  // namespace Tarvo
