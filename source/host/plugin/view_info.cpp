/*
 * Answers the host's request to describe a plug-in's open window. Both callbacks find a plug-in
 * object, check that descriptors are available and that the event is the expected one, then pass
 * the descriptor to the dialog provider and return its result. The filter callback takes the
 * current plug-in, while the format callback finds its object by number. Refusals and exceptions
 * both become 0, so no C++ exception crosses into the host.
 */
#include "host/plugin/view_info.h"

#include "host/dialogs/dialog_provider.h"
#include "host/dispatch/format_dispatch.h"
#include "host/plugin/lumenvale_filter.h"
#include "host/plugin/lumenvale_format.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kNotHandled = 0;

// Whether event is the host's identifier of "getViewInfo".
bool IsGetViewInfo(CLumenvalePlugin& plugin, std::uint32_t event) {
  const auto* identifiers = static_cast<const abi::IdentifierSuite*>(plugin.GetSuite(HostSuiteId::Identifiers));
  if (identifiers == nullptr || identifiers->stringToID == nullptr) return false;
  // The host gives this string its number at run time, so it is asked for on each call instead of
  // being compared with a constant.
  std::uint32_t getViewInfo = 0;
  if (identifiers->stringToID("getViewInfo", &getViewInfo) != 0) return false;
  return event == getViewInfo;
}

// The description of the plug-in's open window, which the dialog provider writes; none without a provider.
std::int32_t DescribeOpenWindow(CLumenvalePlugin& plugin, abi::DescriptorRef* descriptor) {
  DialogProvider* provider = GetDialogProvider();
  return provider != nullptr ? provider->DescribeOpenWindow(plugin, descriptor) : kNotHandled;
}

}  // namespace

std::int32_t FilterViewInfo(void* /*unused*/, std::intptr_t /*value*/, abi::DescriptorRef* descriptor,
                            std::uint32_t event) {
  try {
    CLumenvalePlugin* plugin = GetCurrentPlugin();
    if (plugin == nullptr || descriptor == nullptr) return kNotHandled;
    if (plugin->GetSuite(HostSuiteId::ActionDescriptors) == nullptr) return kNotHandled;
    if (!IsGetViewInfo(*plugin, event)) return kNotHandled;
    return DescribeOpenWindow(*plugin, descriptor);
  } catch (...) {
    return kNotHandled;
  }
}

std::int32_t GetFormatViewInfo(void* /*unused*/, std::intptr_t value, abi::DescriptorRef* descriptor,
                               std::uint32_t event) {
  try {
    CLumenvaleFormat* format = FindFormatPlugin(static_cast<std::int32_t>(value));
    if (format == nullptr) return kNotHandled;
    // Done before the remaining checks, so the format stays the process and the current plug-in
    // even when the request is then refused.
    SetProcess(format);
    SetCurrentPlugin(format);
    if (descriptor == nullptr || !format->DescriptorWritingAvailable()) return kNotHandled;
    if (!IsGetViewInfo(*format, event)) return kNotHandled;
    return DescribeOpenWindow(*format, descriptor);
  } catch (...) {
    return kNotHandled;
  }
}

}  // namespace Tarvo
