#include "framework/core/services/user_interface.h"

#include <cstdio>

namespace Tarvo {
namespace {

// Without a display: alerts are written to standard error and answered as the default button.
class HeadlessUserInterface final : public UserInterface {
 public:
  AlertAnswer ShowAlert(const AlertRequest& request) override {
    CString title(request.title), message(request.message), explanation(request.explanation);
    title.Localize();
    message.Localize();
    explanation.Localize();
    if (title.HasText()) std::fprintf(stderr, "%s: ", title.GetCString());
    std::fprintf(stderr, "%s", message.GetCString());
    if (explanation.HasText()) std::fprintf(stderr, " %s", explanation.GetCString());
    std::fputc('\n', stderr);
    return request.buttons == AlertButtons::YesNo || request.buttons == AlertButtons::YesNoCancel ? AlertAnswer::No
                                                                                                  : AlertAnswer::Ok;
  }
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  bool RunFilePanel(FilePanelKind, const CString&, CString&) override { return false; }
  void UpdateMenuBar() override {}
  void SetTipsEnabled(bool) override {}
  void DoIdle() override {}
};

UserInterface*& Installed() {
  static UserInterface* installed = nullptr;
  return installed;
}

}  // namespace

UserInterface& GetHeadlessUserInterface() {
  static HeadlessUserInterface headless;
  return headless;
}

UserInterface& GetUserInterface() {
  UserInterface* installed = Installed();
  return installed != nullptr ? *installed : GetHeadlessUserInterface();
}

void SetUserInterface(UserInterface* userInterface) { Installed() = userInterface; }

}  // namespace Tarvo
