#include "framework/core/services/reporter.h"

#include <exception>

#include "framework/core/errors/exception.h"
#include "framework/core/services/service.h"
#include "framework/core/services/user_interface.h"

namespace Tarvo {
namespace {

constexpr const char* kDefaultMessage = "$$$/Tarvo/Reporter/Default=The operation could not be completed.";
constexpr const char* kTitle = "$$$/Tarvo/Reporter/Title=Error";

}  // namespace

void CReporter::Report(const CException& exception) {
  if (exception.IsSilent()) return;
  UserInterface& ui = GetUserInterface();
  if (!exception.ShouldAlert()) {
    ui.Beep();
    return;
  }
  AlertRequest alert;
  alert.buttons = AlertButtons::Ok;
  alert.kind = AlertKind::Critical;
  exception.GetMessage(alert.message);
  exception.GetExplanation(alert.explanation);
  if (alert.message.IsEmpty()) std::swap(alert.message, alert.explanation);
  if (alert.message.IsEmpty()) alert.message = kDefaultMessage;
  alert.title = kTitle;
  try {
    ui.ShowAlert(alert);
  } catch (...) {
    // An alert that cannot be shown is not reported again.
  }
}

void CReporter::ReportUnknown() { Report(CException()); }

CReporter* GetReporter(bool create) {
  static CServiceT<CReporter> holder;
  return holder.Get(create);
}

void RethrowAsFrameworkException() {
  try {
    throw;
  } catch (const CException&) {
    throw;
  } catch (const std::exception& error) {
    throw ErrorFromStdException(error);
  } catch (...) {
    throw CException();
  }
}

void ReportCurrentException() noexcept {
  try {
    try {
      RethrowAsFrameworkException();
    } catch (const CException& exception) {
      if (CReporter* reporter = GetReporter(true)) reporter->Report(exception);
    } catch (...) {
      if (CReporter* reporter = GetReporter(true)) reporter->ReportUnknown();
    }
  } catch (...) {
    // Reporting itself failed, most likely for lack of memory; nothing is left to tell the user with.
  }
}

}  // namespace Tarvo
