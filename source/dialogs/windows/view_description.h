// The description of a plug-in's open window that the host asks for with "getViewInfo": the plug-in's name, the
// window's bounds and its view tree, each view with its name, bounds in the window, states and, for buttons, kind,
// value, drawing state and style, built through the host's descriptor suites.
#pragma once

#include <cstdint>

#include "abi/suites.h"

namespace Tarvo {

class CLumenvalePlugin;
class CWindow;

// 1 with a new descriptor in out; 0 and out null when a suite is missing or anything fails.
std::int32_t DescribeWindow(CLumenvalePlugin& plugin, CWindow& window, abi::DescriptorRef* out);

}  // namespace Tarvo
