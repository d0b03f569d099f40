// The Radial Blur plug-in: the filter class that the host's dispatcher makes for plug-in number 17.
#pragma once

#include "filters/radialblur/radial_blur.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct RadialBlurPlugin {
  static constexpr FilterNameParts kNames{.key = "RadialBlur", .shown = "Radial Blur"};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = RadialBlurMain;
};

using PFilterRadialBlur = FilterPlugin<RadialBlurPlugin>;

}  // namespace Project
