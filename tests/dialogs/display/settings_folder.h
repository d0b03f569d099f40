// An empty settings folder for one run of a dialog: XDG_CONFIG_HOME names it while the object lives, so that no
// window place, window size or kept option that an earlier run saved plays a part in this one. The runner started
// meanwhile inherits it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/harness.h"

namespace standin::test {

class OwnSettingsFolder {
 public:
  OwnSettingsFolder() {
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) previous_ = previous;
    ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
  }
  ~OwnSettingsFolder() {
    if (previous_)
      ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  OwnSettingsFolder(const OwnSettingsFolder&) = delete;
  OwnSettingsFolder& operator=(const OwnSettingsFolder&) = delete;

 private:
  TemporaryFolder folder_;
  std::optional<std::string> previous_;
};

}  // namespace standin::test
