// The about window that the application menu's About opens: the about picture with the product title, the
// filter's three lines and the version line over its plain lower part. Any click, and Return, Enter or Escape,
// closes it.
#pragma once

#include <vector>

#include "framework/drawing/pictures/picture.h"
#include "framework/windows/window_kinds.h"

namespace Tarvo {
class CStaticText;
}

namespace Project {

class PAboutBox final : public Tarvo::CDialog {
 public:
  static constexpr std::int32_t kWidth = 400;
  static constexpr std::int32_t kHeight = 350;

  explicit PAboutBox(Tarvo::CExecutable* owner);
  ~PAboutBox() override;

  void Draw(const Tarvo::CUpdateArea& area) override;
  std::int32_t HandleMouseDown(const Tarvo::os::NativeEvent& event) override;
  void Click(const Tarvo::CMouseClick& click) override;
  bool DoKeyboard(Tarvo::CKeyboardMessage& message) override;
  void DidCreate() override;
  void WillDestroy() override;

  // The current filter's three about lines, appended; nothing when the current plug-in is not a filter.
  virtual void GetAboutLines(std::vector<Tarvo::CString>& lines);

  const Tarvo::CStaticText* GetTitleText() const { return title_; }
  const Tarvo::CStaticText* GetLinesText() const { return lines_; }
  const Tarvo::CStaticText* GetVersionText() const { return version_; }

 private:
  Tarvo::CPicture picture_;
  Tarvo::CStaticText* title_ = nullptr;
  Tarvo::CStaticText* lines_ = nullptr;
  Tarvo::CStaticText* version_ = nullptr;
};

// Makes the about box for the owner, runs it modally and destroys it.
void RunAboutBox(Tarvo::CExecutable* owner);

}  // namespace Project
