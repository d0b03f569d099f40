/*
 * Tries the host's string services in a fixed order and reports whether one of them localised the
 * text.
 */
#include "host/plugin/plugin_localizer.h"

#include "host/plugin/host_calls.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

bool PluginLocalizer::Localize(CLumenvalePlugin& plugin, CString& text) {
  if (!servicesLookedUp_) {
    plugin.GetSuite(HostSuiteId::Text);
    plugin.GetSuite(HostSuiteId::TextDictionary);
    plugin.GetSuite(HostSuiteId::Glancepath);
    plugin.GetSuite(HostSuiteId::Utilities);
    servicesLookedUp_ = true;
  }
  const void* textSuite = plugin.GetSuite(HostSuiteId::Text);
  const void* dictionary = plugin.GetSuite(HostSuiteId::TextDictionary);
  // When both suites can serve a lookup its answer is final: a failed lookup does not fall through
  // to the two localisers below.
  if (HostCanLookUpText(textSuite, dictionary)) {
    return HostLookUpText(textSuite, dictionary, plugin.GetPluginRef(), text);
  }
  if (HostLocalizeWith(UtilitiesLocalizer(plugin.GetSuite(HostSuiteId::Utilities)), text)) return true;
  return HostLocalizeWith(GlancepathLocalizer(plugin.GetSuite(HostSuiteId::Glancepath)), text);
}

}  // namespace Tarvo
