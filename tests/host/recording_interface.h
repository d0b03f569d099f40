// A user interface that records the alerts it is asked to show, installed for one test.
#pragma once

#include <string>
#include <vector>

#include "framework/core/services/user_interface.h"

namespace Tarvo::testing {

class RecordingInterface : public UserInterface {
 public:
  RecordingInterface() { SetUserInterface(this); }
  ~RecordingInterface() override { SetUserInterface(nullptr); }

  AlertAnswer ShowAlert(const AlertRequest& request) override {
    alerts.emplace_back(request.explanation.View());
    return AlertAnswer::Ok;
  }
  void Beep() override { ++beeps; }
  void SetWaitCursor(bool) override {}
  bool RunFilePanel(FilePanelKind, const CString&, CString&) override { return false; }
  void UpdateMenuBar() override {}
  void SetTipsEnabled(bool enabled) override { tipsEnabled = enabled; }
  void DoIdle() override {}

  std::vector<std::string> alerts;
  int beeps = 0;
  bool tipsEnabled = true;
};

}  // namespace Tarvo::testing
