// CDesktop: the process-wide service that stands for the screen. It keeps the monitors with their bounds and usable
// areas, picks a monitor for a rectangle, a point or a window, counts modal runs (lifting the front dialog while a
// second one runs), counts full-screen requests and links the menu bar. Windows ask it where to place themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/views/menu_bar.h"

namespace Tarvo {

class CWindow;
struct DraggingInfo;

struct CMonitor {
  static constexpr std::uint32_t kMain = 0x1;
  static constexpr std::uint32_t kColour = 0x2;

  std::uint32_t display = 0;
  CRectL bounds;
  CRectL usable;    // without panels and docks
  CRectL workArea;  // a second copy of usable
  std::int32_t depth = 1;
  CPointD resolution{72, 72};  // pixels per inch
  std::uint32_t flags = 0;

  bool IsMain() const { return (flags & kMain) != 0; }
  double GetScale() const { return 1.0; }
};

// Bits per pixel for a display's pixel encoding, compared without regard to case; 1 when unknown.
std::int32_t DepthForPixelEncoding(std::string_view encoding);

// The desktop observes the attached menu bar: the menu strip at the top of the main monitor shows it, and the
// strip's height is taken off the main monitor's usable area while a bar is attached.
class CDesktop : public CMenuBarObserver {
 public:
  // The service: made on the first request with create, ended with the other services.
  static CDesktop* Get(bool create = true);

  CDesktop();
  CDesktop(const CDesktop&) = delete;
  CDesktop& operator=(const CDesktop&) = delete;
  ~CDesktop() override;

  virtual void RefreshMonitors();
  virtual void GetBounds(CRectL& out) const;
  virtual void GetBoundsRegion(CRegion& out) const;
  virtual void GetUsableBounds(CRectL& out) const;
  virtual void GetUsableRegion(CRegion& out) const;
  virtual void GetWorkBounds(CRectL& out) const;
  virtual std::uint32_t GetMonitorCount() const { return static_cast<std::uint32_t>(monitors_.size()); }
  virtual const CMonitor* GetMonitor(std::uint32_t index) const { return &monitors_.at(index); }
  virtual const CMonitor* GetMainMonitor() const;
  // Selector 9 is the monitor of the window's parent window; every other selector the main monitor.
  virtual const CMonitor* GetMonitorForWindow(std::int32_t selector, CWindow* window) const;
  virtual std::uint32_t CountMonitorsIntersecting(const CRectL& rect) const;
  // The monitor sharing the largest area with the rectangle; ties go to the main one; none gives the main one.
  virtual const CMonitor* FindMonitor(const CRectL& rect) const;
  virtual const CMonitor* FindMonitorForExtent(const CPointL& origin, const CPointL& size) const;
  virtual const CMonitor* FindMonitorByArea(const CRectL& rect) const { return FindMonitor(rect); }
  virtual const CMonitor* FindMonitorScaled(const CRectL& rect) const;
  virtual const CMonitor* FindMonitorWithScale(const CRectL& rect, double scale) const;
  virtual const CMonitor* FindMonitorByOverlap(const CRectL& rect) const { return FindMonitor(rect); }
  virtual const CMonitor* FindDeepestMonitor(const CRectL& rect) const;
  // Edges count as inside.
  virtual const CMonitor* FindMonitorAt(const CPointL& point) const;
  // The first monitor of the list that holds the point, edges included; none gives the list's first, an empty list
  // null.
  virtual const CMonitor* FindMonitorIn(const std::vector<const CMonitor*>& monitors, const CPointL& point) const;
  virtual bool GetScaleForRect(const CRectL& rect, double& scale) const;
  virtual double GetScaleAt(const CPointL& point) const;

  virtual void UpdateMenuBar(bool keysOnly, bool menusOnly);
  virtual void AttachMenuBar(CMenuBar* bar);
  virtual CMenuBar* DetachMenuBar();
  CMenuBar* GetMenuBar() const { return menuBar_; }
  void Detach() override { DetachMenuBar(); }
  void MenusChanged() override;

  // Drags over one of our windows, routed to the view under the pointer that takes them. Entering and moving
  // answer the drag operation of the window system; the drop answers 0 when a view took it, else -1857.
  virtual std::uint32_t DragEntered(CWindow* window, const DraggingInfo& info);
  virtual std::uint32_t DragUpdated(CWindow* window, const DraggingInfo& info);
  virtual void DragExited(CWindow* window, const DraggingInfo& info);
  virtual std::int32_t PerformDrop(CWindow* window, const DraggingInfo& info);
  virtual void ConcludeDrop(const DraggingInfo& info);

  virtual void ModalBegan() {}
  virtual void ModalEnded() {}
  bool IsModal() const { return modalLevel_ != 0; }
  std::uint32_t GetModalLevel() const { return modalLevel_; }
  void BeginModal();
  void EndModal();
  // A window that goes away while it is lifted is forgotten.
  void ForgetWindow(const CWindow* window);

  void BeginFullScreen(bool suppress);
  void EndFullScreen();
  virtual void SetFullScreen(bool on);
  virtual void FullScreenBegan();
  virtual void FullScreenEnded();
  bool IsFullScreenOn() const { return fullScreenOn_; }
  std::uint32_t GetFullScreenCount() const { return fullScreenCount_; }
  bool SuppressesRatherThanHides() const { return suppressRatherThanHide_; }

  // A point of the bottom-up native space in the framework's top-down global space.
  static CPointD NativeToGlobalPoint(const CPointD& point);
  static CPointL NativeToGlobalPointL(const CPointD& point);

 private:
  std::vector<CMonitor> monitors_;  // the main one first
  std::uint32_t modalLevel_ = 0;
  std::uint32_t fullScreenCount_ = 0;
  bool hideInterfaceInFullScreen_ = true;
  bool fullScreenOn_ = false;
  bool suppressRatherThanHide_ = true;
  CMenuBar* menuBar_ = nullptr;
  CWindow* liftedWindow_ = nullptr;
  std::int32_t liftedWindowLevel_ = 0;
};

}  // namespace Tarvo
