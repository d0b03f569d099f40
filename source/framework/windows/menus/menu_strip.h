// The menu strip: the desktop's attached menu bar shown as a row of titles in one borderless window along the top
// of the main monitor's work area. It never takes the focus, works while a dialog runs modally, and is shown
// exactly while another of our windows is: it follows them before every wait of the event loop. Its menus pop up
// under their titles and report to the current target, as the editor's own bar does.
#pragma once

#include <cstdint>
#include <memory>

#include "os/event_loop.h"

namespace Tarvo {

class CMenuBarBase;
class CMenuBarPane;
class CWindow;

// Taken off the top of the main monitor's usable area while a bar is attached.
inline constexpr std::int32_t kMenuStripHeight = 23;

class CMenuStrip {
 public:
  explicit CMenuStrip(CMenuBarBase& bar);
  ~CMenuStrip();
  CMenuStrip(const CMenuStrip&) = delete;
  CMenuStrip& operator=(const CMenuStrip&) = delete;

  // Shows the strip while another of our windows is on screen and hides it while none is; the window is made the
  // first time it shows.
  void Follow();
  void MenusChanged();
  bool IsShown() const;
  CWindow* GetWindow() const { return window_.get(); }
  CMenuBarPane* GetPane() const { return pane_; }
  // Pops the menu at the index up under its title, as a click on the title does; answers whether it could.
  bool OpenMenu(std::uint32_t index);

 private:
  void Make();
  void Place();

  CMenuBarBase& bar_;
  std::unique_ptr<CWindow> window_;
  CMenuBarPane* pane_ = nullptr;
  os::EventLoop::ObserverId observer_ = 0;
};

// The desktop's side: the strip lives from attaching a bar to detaching it.
void OpenMenuStrip(CMenuBarBase& bar);
void CloseMenuStrip();
void MenuStripChanged();
// Null while no bar is attached.
CMenuStrip* GetMenuStrip();

}  // namespace Tarvo
