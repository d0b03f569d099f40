// Owns the plug-in object of the running filter or export run, from the first selector that makes it to the end of
// the run. Ending the run is the owner's reset; nothing else deletes the object.
#pragma once

#include <memory>
#include <utility>

namespace Tarvo {

template <class Plugin>
class RunOwner {
 public:
  Plugin* Get() const { return plugin_.get(); }
  // Takes the object made for the run and answers it (null stays null).
  Plugin* Adopt(std::unique_ptr<Plugin> plugin) {
    plugin_ = std::move(plugin);
    return plugin_.get();
  }
  void Reset() { plugin_.reset(); }

 private:
  std::unique_ptr<Plugin> plugin_;
};

}  // namespace Tarvo
