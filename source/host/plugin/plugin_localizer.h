// Localises a plug-in's texts through the host's string services: the text suite with its dictionary when the
// host has both, else the utilities suite's localiser, else the older one. The suites are looked up at the first
// text and kept with the plug-in's other suites.
#pragma once

#include "framework/core/text/string.h"

namespace Tarvo {

class CLumenvalePlugin;

class PluginLocalizer {
 public:
  bool Localize(CLumenvalePlugin& plugin, CString& text);

 private:
  bool servicesLookedUp_ = false;
};

}  // namespace Tarvo
