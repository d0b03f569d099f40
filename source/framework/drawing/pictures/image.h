// An image port that owns its display pixmap: a pixmap and a context for its whole life.
#pragma once

#include "framework/drawing/pictures/image_port.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

class CImage final : public CImagePort {
 public:
  CImage(std::int32_t colourModel, std::int32_t depth, std::int32_t width, std::int32_t height);
  ~CImage() override;

  CDisplayPixmap& GetDisplayPixmap() { return pixmap_; }

 private:
  CDisplayPixmap pixmap_;
};

}  // namespace Tarvo
