/*
 * Shows an alert through the screen layer and reports the answer as one of the shared alert
 * identifiers. The button set and style numbers become a request with localised texts, which runs
 * while the desktop, if there is one, is in its modal state. The answer is a button position, so
 * the order of titles in a set decides which identifier comes back.
 */
#include "framework/windows/alerts/system_alert.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/views/cursors.h"
#include "framework/windows/desktop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

enum class Title { kOk, kCancel, kYes, kNo, kRetry, kAbort, kIgnore, kSave, kApply, kDontApply };

// Made from their keys on first use, localised at every showing.
const CString& KeyOf(Title title) {
  // Indexed by Title, so the order must match the enum.
  static const CString keys[] = {
      CString("$$$/Tarvo/SystemAlert/OK=OK"),         CString("$$$/Tarvo/SystemAlert/Cancel=Cancel"),
      CString("$$$/Tarvo/SystemAlert/Yes=Yes"),       CString("$$$/Tarvo/SystemAlert/No=No"),
      CString("$$$/Tarvo/SystemAlert/Retry=Retry"),   CString("$$$/Tarvo/SystemAlert/Abort=Abort"),
      CString("$$$/Tarvo/SystemAlert/Ignore=Ignore"), CString("$$$/Tarvo/SystemAlert/Save=Save"),
      CString("$$$/Tarvo/SystemAlert/Apply=Apply"),   CString("$$$/Tarvo/SystemAlert/DontApply=Don^}t Apply"),
  };
  return keys[static_cast<int>(title)];
}

// The default, alternate and other buttons of a set.
std::vector<Title> ButtonsOf(std::int32_t set) {
  // Position gives the meaning: in set 3, Yes at 0 returns the OK identifier, Cancel at 1 the
  // cancel one and No at 2 the other one.
  switch (set) {
    case 1:
      return {Title::kOk, Title::kCancel};
    case 2:
      return {Title::kYes, Title::kNo};
    case 3:
      return {Title::kYes, Title::kCancel, Title::kNo};
    case 4:
      return {Title::kRetry, Title::kCancel};
    case 5:
      return {Title::kRetry, Title::kAbort, Title::kIgnore};
    case 6:
      return {Title::kSave, Title::kCancel, Title::kNo};
    case 7:
      return {Title::kApply, Title::kDontApply};
    case 8:
      return {Title::kApply, Title::kCancel, Title::kDontApply};
    default:
      return {Title::kOk};
  }
}

os::screen::AlertKind KindOf(std::int32_t style) {
  switch (style) {
    case 2:
    case 3:
      return os::screen::AlertKind::kCaution;
    case 4:
      return os::screen::AlertKind::kStop;
    default:
      return os::screen::AlertKind::kNote;
  }
}

std::string Localized(const CString& text) {
  CString copy(text);
  copy.Localize();
  return std::string(copy.View());
}

constexpr int kDefaultButton = 0;
constexpr int kAlternateButton = 1;
constexpr int kOtherButton = 2;

os::screen::AlertRequest RequestFor(std::int32_t set, std::int32_t style, const CString& message,
                                    const CString& explanation, const CString& title) {
  os::screen::AlertRequest request;
  request.kind = KindOf(style);
  request.message = Localized(message);
  request.details = Localized(explanation);
  request.title = Localized(title);
  for (const Title button : ButtonsOf(set)) request.buttons.push_back(Localized(KeyOf(button)));
  // The second button, where there is one, is the cancel button; OK alone gives -1, for none.
  request.cancelButton = request.buttons.size() > kAlternateButton ? kAlternateButton : -1;
  return request;
}

void Beep() {
  // Called after a failure, so it makes do with a screen that is already started and stays silent
  // without one.
  if (os::screen::Screen* screen = os::screen::Started()) screen->Beep();
}

}  // namespace

CObjID AlertOkId() {
  // Created on the first call and shared by both kinds of alert, so callers can compare answers
  // from either.
  static const CObjID id("Tarvo/Alert/Ok");
  return id;
}
CObjID AlertCancelId() {
  static const CObjID id("Tarvo/Alert/Cancel");
  return id;
}
CObjID AlertOtherId() {
  static const CObjID id("Tarvo/Alert/Other");
  return id;
}
CObjID AlertOther2Id() {
  static const CObjID id("Tarvo/Alert/Other2");
  return id;
}

CObjID ShowSystemAlert(const CAlertContext&, std::int32_t buttonSet, std::int32_t style, bool, const CString& message,
                       const CString& explanation, const CString& title) {
  // Stays the answer for everything but the first and third buttons.
  CObjID result = AlertCancelId();
  CDesktop* modalDesktop = nullptr;
  try {
    // Built before BeginModal, so a failure while preparing the texts leaves no modal state to
    // undo.
    const os::screen::AlertRequest request = RequestFor(buttonSet, style, message, explanation, title);
    if (CDesktop* desktop = CDesktop::Get(true)) {
      desktop->BeginModal();
      // Set only once BeginModal has returned, so EndModal below is called just when there is a
      // begun state to end.
      modalDesktop = desktop;
    }
    os::screen::Screen& screen = os::screen::Get();
    IconCursor26000()->Set();
    screen.Beep();
    const os::screen::AlertAnswer answer = screen.RunAlert(request);
    if (answer == kDefaultButton) result = AlertOkId();
    if (answer == kOtherButton) result = AlertOtherId();
  } catch (...) {
    result = AlertCancelId();
    Beep();
  }
  // Placed after the handler so that it runs on success and failure alike.
  if (modalDesktop != nullptr) modalDesktop->EndModal();
  return result;
}

}  // namespace Tarvo
