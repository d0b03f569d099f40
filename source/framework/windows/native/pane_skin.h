// A pane as the widget skin sees it: its offset in the window and the brush it inherits for its background.
#pragma once

#include "framework/look/widget_skin.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CPaneSkin final : public CSkinPane {
 public:
  explicit CPaneSkin(const CPane& pane) : pane_(pane) {}
  CPointL GetSkinOffset() const override {
    CPointL origin{0, 0};
    pane_.LocalToContext(origin);
    return origin;
  }
  CBrush GetSkinBrush() const override { return pane_.GetBrush(nullptr); }

 private:
  const CPane& pane_;
};

}  // namespace Tarvo
