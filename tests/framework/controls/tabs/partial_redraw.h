// A widget drawn in full, then part of it spoilt and redrawn through the window's update of that part alone: the
// pixels must be those of the full drawing.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/views/view_fixture.h"

namespace Tarvo::testing {

inline ::testing::AssertionResult PartialRedrawMatchesFull(ImageContext& root, const CRectL& part) {
  root.Clear(0xFF00FF);
  root.Redraw(true);
  root.ValidateRegion(CRegion(0, 0, root.Width(), root.Height()));
  const std::vector<std::uint32_t> full = root.Pixels();
  cairo_t* cr = root.GetGraphicsContext();
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_rectangle(cr, part.left, part.top, part.Width(), part.Height());
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_fill(cr);
  cairo_restore(cr);
  root.InvalidateLocal(CRegion(part));
  root.DrawPending();
  const std::vector<std::uint32_t> partial = root.Pixels();
  int differing = 0;
  for (std::size_t i = 0; i < full.size(); ++i) differing += full[i] != partial[i];
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ after redrawing " << part.left << "," << part.top
                                       << "-" << part.right << "," << part.bottom;
}

}  // namespace Tarvo::testing
