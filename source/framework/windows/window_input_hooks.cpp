#include "framework/windows/window_input_hooks.h"

namespace Tarvo {
namespace {

WindowInputHooks& Hooks() {
  static WindowInputHooks hooks;
  return hooks;
}

}  // namespace

void SetWindowInputHooks(const WindowInputHooks& hooks) { Hooks() = hooks; }
const WindowInputHooks& GetWindowInputHooks() { return Hooks(); }

}  // namespace Tarvo
