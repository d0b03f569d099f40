// The zoom pop-up menu that every plug-in dialog owns: the fourteen zoom steps, without a title and outside any
// bar. The zoom panel and the preview pane's context click pop it up; the dialog enables and runs its commands.
#pragma once

#include "framework/views/menu.h"

namespace Project {

class PZoomMenu final : public Tarvo::CMenu {
 public:
  static constexpr unsigned kMenuFlags = 16;

  PZoomMenu();
};

}  // namespace Project
