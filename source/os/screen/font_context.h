// The Pango side of screen fonts, shared by the font and text files: the one measuring context and the description
// behind a Font.
#pragma once

#include <pango/pangocairo.h>

#include <string>

#include "os/screen/font.h"

namespace Tarvo::os::screen {

struct Font::Description {
  explicit Description(PangoFontDescription* made) : pango(made) {}
  Description(const Description&) = delete;
  Description& operator=(const Description&) = delete;
  ~Description() { pango_font_description_free(pango); }

  PangoFontDescription* pango;
  // The description as text, the key of cached widths.
  std::string key;
  FontTraits traits;
  double size = 0;
};

// A context over the default font map with unhinted metrics and no device transform; made on first use.
PangoContext* GetMeasuringContext();

}  // namespace Tarvo::os::screen
