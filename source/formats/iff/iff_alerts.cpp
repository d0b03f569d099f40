/*
 * Beeps and then shows a modal caution alert with one OK button, passing the message on as given.
 */
#include "formats/iff/iff_alerts.h"

#include "framework/core/services/user_interface.h"

namespace Project {

void ShowIffAlert(const char* message) {
  Tarvo::AlertRequest alert;
  alert.buttons = Tarvo::AlertButtons::Ok;
  alert.kind = Tarvo::AlertKind::Caution;
  alert.message = message;
  Tarvo::GetUserInterface().Beep();
  Tarvo::GetUserInterface().ShowAlert(alert);
}

}  // namespace Project
