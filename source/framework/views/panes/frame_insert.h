// CFrameInsert: a pane placed on a frame pane's band, such as a title or a check box on a group box's line. It
// widens the band it sits on so that it fits, and where it draws, the frame line shows through except around its
// children, where the frame pane's surroundings show instead: the line is cut away there.
#pragma once

#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CFrameInsert : public CPane {
 public:
  enum class Side { kLeft, kTop, kRight, kBottom };

  // The side comes from the layout placement: vertical start or end is the top or bottom, else horizontal start
  // or end the left or right, else the top.
  CFrameInsert(CView* supervisor, CBuildContext& description);
  CFrameInsert(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
               Side side);
  ~CFrameInsert() override;

  // own: the insert's bounds less what lies near its children; near: the visible children's frames, 2 pixels
  // wider on every side, within the bounds. Both in the insert's coordinates.
  virtual void GetDrawRegions(CRegion& own, CRegion& near) const;
  // Raises the frame pane's frame size on the side to the insert's width or height.
  void ReserveBand(Side side);

  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;
};

CViewBuilderBase* CFrameInsertBuilderAnchor();

}  // namespace Tarvo
