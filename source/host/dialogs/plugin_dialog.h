// What the plug-in bases know of a plug-in's dialog window: that it is theirs to delete. The dialog classes of the
// windows layer derive from it, so that a plug-in object owns its dialog without knowing its class.
#pragma once

namespace Tarvo {

class PluginDialog {
 public:
  virtual ~PluginDialog() = default;
};

}  // namespace Tarvo
