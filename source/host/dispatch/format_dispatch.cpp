#include "host/dispatch/format_dispatch.h"

#include <map>
#include <memory>
#include <utility>

#include "framework/core/process/process.h"
#include "host/dispatch/framework_bracket.h"
#include "host/plugin/handler_guard.h"
#include "host/plugin/lumenvale_format.h"
#include "host/plugin/plugin_factories.h"

namespace Tarvo {

namespace {

// Numbers whose entries exist without a format answer this to every selector that needs an object.
constexpr std::int16_t kNoSuchFormat = kHandlerFailed;

void MakeCurrent(CLumenvaleFormat& format) {
  SetProcess(&format);
  SetCurrentPlugin(&format);
}

// Owns the live format objects by plug-in number. Deleting one is the map's discard, which takes it out of the map
// first and makes it current while it goes.
class FormatObjects {
 public:
  CLumenvaleFormat* Find(std::int32_t number) const {
    const auto found = objects_.find(number);
    return found != objects_.end() ? found->second.get() : nullptr;
  }
  bool Empty() const { return objects_.empty(); }
  CLumenvaleFormat* Add(std::int32_t number, std::unique_ptr<CLumenvaleFormat> format) {
    return (objects_[number] = std::move(format)).get();
  }
  void Discard(std::int32_t number) {
    const auto found = objects_.find(number);
    if (found == objects_.end()) return;
    std::unique_ptr<CLumenvaleFormat> format = std::move(found->second);
    objects_.erase(found);
    if (format != nullptr) MakeCurrent(*format);
  }

 private:
  std::map<std::int32_t, std::unique_ptr<CLumenvaleFormat>> objects_;
};

FormatObjects& FormatMap() {
  static FormatObjects objects;
  return objects;
}

enum class Afterwards : std::uint8_t { Nothing, Finish, FinishOnFailure };

struct SelectorPlan {
  bool creates = false;
  bool looksUp = false;
  Afterwards afterwards = Afterwards::Nothing;
};

bool IsFamilySelector(std::int16_t selector) { return selector >= 1 && selector <= 16; }

SelectorPlan PlanFor(std::int16_t selector) {
  if (IsFamilySelector(selector)) {
    switch ((selector - 1) % 4) {
      case 0:
      case 1:
        return {true, false, Afterwards::FinishOnFailure};
      case 2:
        return {false, true, Afterwards::Nothing};
      default:
        return {false, true, Afterwards::Finish};
    }
  }
  switch (static_cast<FormatSelector>(selector)) {
    case FormatSelector::About:
    case FormatSelector::Selector17:
    case FormatSelector::Selector20:
    case FormatSelector::Selector21:
    case FormatSelector::Selector22:
    case FormatSelector::Selector23:
    case FormatSelector::Selector26:
    case FormatSelector::Selector34:
      return {true, false, Afterwards::Finish};
    case FormatSelector::Selector35:
    case FormatSelector::Selector38:
      return {false, true, Afterwards::FinishOnFailure};
    case FormatSelector::Selector36:
    case FormatSelector::Selector37:
    case FormatSelector::Selector39:
    case FormatSelector::Selector40:
      return {false, true, Afterwards::Nothing};
    default:
      break;
  }
  if (selector >= static_cast<std::int16_t>(FormatSelector::Selector27) &&
      selector <= static_cast<std::int16_t>(FormatSelector::Selector33)) {
    return {true, false, Afterwards::Finish};
  }
  return {};
}

CLumenvaleFormat* LookUp(std::int32_t number) {
  CLumenvaleFormat* format = FormatMap().Find(number);
  if (format != nullptr) MakeCurrent(*format);
  return format;
}

std::int16_t RunHandler(CLumenvaleFormat& format, std::int16_t selector, abi::FormatRecord* record,
                        std::intptr_t* data) {
  const auto which = static_cast<FormatSelector>(selector);
  if (which == FormatSelector::About) {
    return format.AboutHandler(reinterpret_cast<const abi::AboutRecord*>(record), data);
  }
  if (which == FormatSelector::Selector17) return format.Selector17Handler(record, data);
  if (IsFamilySelector(selector)) return format.FamilyHandler(which, record, data);
  if (selector >= static_cast<std::int16_t>(FormatSelector::Selector27) &&
      selector <= static_cast<std::int16_t>(FormatSelector::Selector33)) {
    return format.RangeHandler(record, data, static_cast<std::int16_t>(selector));
  }
  return format.OneShotHandler(which, record, data);
}

std::int16_t Dispatch(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int32_t number) {
  std::int16_t result = 0;
  if (selector == static_cast<std::int16_t>(FormatSelector::Retain)) {
    CLumenvaleFormat* format = FindOrCreateFormatPlugin(number, true, record, data);
    if (format == nullptr) return kNoSuchFormat;
    format->SetRetained(true);
    return 0;
  }
  if (selector == static_cast<std::int16_t>(FormatSelector::Release)) {
    CLumenvaleFormat* format = FindOrCreateFormatPlugin(number, false, record, nullptr);
    if (format == nullptr) return kNoSuchFormat;
    format->SetCall(record, data, static_cast<std::int16_t>(FormatSelector::Release));
    format->SetRetained(false);
    FinishFormatPlugin(number, &result, true);
    return result;
  }

  const SelectorPlan plan = PlanFor(selector);
  CLumenvaleFormat* format = nullptr;
  if (plan.creates) {
    const bool isAbout = selector == static_cast<std::int16_t>(FormatSelector::About);
    format = FindOrCreateFormatPlugin(number, false, isAbout ? nullptr : record, nullptr);
    if (format == nullptr) return kNoSuchFormat;
  } else if (plan.looksUp) {
    format = LookUp(number);
  } else {
    return 0;
  }

  if (format != nullptr) result = RunHandler(*format, selector, record, data);
  if (plan.afterwards == Afterwards::Finish || (plan.afterwards == Afterwards::FinishOnFailure && result != 0)) {
    FinishFormatPlugin(number, &result, false);
  }
  return result;
}

}  // namespace

CLumenvaleFormat* FindOrCreateFormatPlugin(std::int32_t number, bool retainRequest, abi::FormatRecord* record,
                                           std::intptr_t* data) {
  FormatObjects& objects = FormatMap();
  if (CLumenvaleFormat* found = objects.Find(number)) {
    CLumenvaleFormat& format = *found;
    MakeCurrent(format);
    if (record != nullptr) format.GetHostUIProperties(FormatPropertyProcs(*record));
    format.SetAboutRecord(nullptr);
    format.ForgetHostSignature();
    format.SetCall(nullptr, nullptr, format.GetSelector());
    return &format;
  }

  if (objects.Empty()) EnterPluginCall();
  std::unique_ptr<CLumenvaleFormat> made = MakeFormatObject(number);
  if (made == nullptr) {
    if (objects.Empty()) EndPluginCall(false);
    return nullptr;
  }
  if (record != nullptr) made->GetHostUIProperties(FormatPropertyProcs(*record));
  made->SetPluginNumber(number);
  CLumenvaleFormat* format = objects.Add(number, std::move(made));

  if (retainRequest) {
    format->SetCall(record, data, static_cast<std::int16_t>(FormatSelector::Retain));
    format->SetUp(true);
    format->SetCall(nullptr, nullptr, format->GetSelector());
  } else {
    format->SetUp(false);
  }
  SetCurrentPlugin(format);
  return format;
}

void FinishFormatPlugin(std::int32_t number, std::int16_t* result, bool flag) {
  CLumenvaleFormat* format = LookUp(number);
  if (format == nullptr || format->IsRetained()) return;
  const std::int16_t finished = format->FinishHandler(flag);
  if (*result == 0) *result = finished;
  FormatMap().Discard(number);
  EndPluginCall(false);
}

CLumenvaleFormat* FindFormatPlugin(std::int32_t number) { return FormatMap().Find(number); }

void FormatEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number) {
  std::int16_t answer = 0;
  try {
    answer = Dispatch(selector, static_cast<abi::FormatRecord*>(record), data, number);
  } catch (...) {
    answer = kHandlerFailed;
    try {
      FormatMap().Discard(number);
      EndPluginCall(false);
    } catch (...) {
    }
  }
  if (result != nullptr) *result = answer;
}

}  // namespace Tarvo
