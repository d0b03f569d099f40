/*
 * Builds the framework's message, mouse button and default identifiers once, at load or at an
 * earlier first call, and returns that same object from then on.
 */
#include "framework/core/registry/framework_names.h"

namespace Tarvo {

const FrameworkNames& GetFrameworkNames() {
  // Position ties each name to its struct member, so a name added here needs its member at the
  // same place. It also moves the numbers of the names that follow.
  static const FrameworkNames names{
      CObjID("Tarvo/Message/KeyDown"),      CObjID("Tarvo/Message/KeyUp"),
      CObjID("Tarvo/Message/KeyChar"),      CObjID("Tarvo/Message/KeyDeadChar"),
      CObjID("Tarvo/Message/SysKeyDown"),   CObjID("Tarvo/Message/SysKeyUp"),
      CObjID("Tarvo/Message/SysKeyChar"),   CObjID("Tarvo/Message/SysKeyDeadChar"),
      CObjID("Tarvo/Message/MouseDown"),    CObjID("Tarvo/Message/MouseUp"),
      CObjID("Tarvo/Message/MouseMoved"),   CObjID("Tarvo/MouseButton/Primary"),
      CObjID("Tarvo/MouseButton/Context"),  CObjID("Tarvo/MouseButton/Tertiary"),
      CObjID("Tarvo/MouseButton/Backward"), CObjID("Tarvo/MouseButton/Forward"),
      CObjID("tarvo/default/ok"),           CObjID("tarvo/default/cancel"),
  };
  return names;
}

namespace {
// Braced initialisers run in order, so the names get their numbers in the order listed.
[[maybe_unused]] const FrameworkNames& kRegisteredAtLoad = GetFrameworkNames();  // NOLINT(cert-err58-cpp)
}  // namespace

}  // namespace Tarvo
