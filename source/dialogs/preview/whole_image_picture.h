// The picture of the dialogs that show the whole selection reduced (their pane's draw hook): a pixel map over the
// output that the engine rendered into the host's buffer, with the mask it shows through, and its place in the
// pane, centred. The pane fills the bands around it and hands the map to the host's display procedure.
#pragma once

#include <vector>

#include "abi/display_pixels.h"
#include "abi/filter_record.h"
#include "dialogs/preview/preview_cycle.h"

namespace Project {

class WholeImagePicture {
 public:
  // bounds are the pane's, in points.
  WholeImagePicture(const abi::FilterRecord& record, const PreviewRect& bounds, double backingScale);
  WholeImagePicture(const WholeImagePicture&) = delete;
  WholeImagePicture& operator=(const WholeImagePicture&) = delete;

  const abi::PixelMap& Map() const { return map_; }
  // The picture's place in the pane, in points: the pane fills the bands around it.
  const PreviewRect& Place() const { return place_; }
  // Where the display procedure draws the map: the output's origin in points, moved by the centring.
  abi::Point32 Destination() const { return destination_; }

 private:
  abi::PixelMap map_{};
  std::vector<abi::PixelMask> masks_;
  PreviewRect place_;
  abi::Point32 destination_{};
};

}  // namespace Project
