// A framed pane that shows one interface picture centred in its image, in the enabled or disabled look of its set,
// scaled with the host's interface scale. Its frame is a numbered frame kind drawn around the interior.
#pragma once

#include <cstdint>

#include "framework/drawing/pictures/picture_set.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CStaticImage : public CPane {
 public:
  // "icon" and "frame_style".
  CStaticImage(CView* supervisor, CBuildContext& description);
  ~CStaticImage() override;

  virtual void SetIcon(const CPictureSet& icon);
  void Draw(const CUpdateArea& area) override;
  CPointL GetMinimumSize() const override;
  bool AllowsIconScaling() const override { return true; }

  const CPictureSet& GetIcon() const { return icon_; }

 private:
  CPictureSet icon_;
  std::int32_t frameStyle_;
  CRectL insets_;
  double scale_;
};

// The framed panes' band per side: the larger of "frame_size" (with its fallbacks) and the frame kind's insets.
CRectL FramePaneBands(const CBuildContext& context);
// Where a framed pane draws its frame: in the middle of each band, the odd pixel on the outside.
CRectL FrameOuterRect(const CRectL& image, const CRectL& bands, std::int32_t kind);

class CStaticImageBuilder : public CPaneBuilder<CStaticImage, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CStaticImage, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CStaticImageBuilderAnchor();

}  // namespace Tarvo
