#include "framework/windows/desktop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/windows/menus/installed_menu_bar.h"
#include "framework/windows/menus/menu_strip.h"
#include "framework/windows/window.h"
#include "os/desktop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kParentWindowMonitor = 9;
constexpr double kScaleTolerance = 0.00005;
constexpr double kMillimetresPerInch = 25.4;

CServiceT<CDesktop>& DesktopService() {
  static CServiceT<CDesktop> service;
  return service;
}

CRectL ToRectL(const os::screen::Rect& rect) { return {rect.x, rect.y, rect.Right(), rect.Bottom()}; }

CRectL UnionRect(const CRectL& a, const CRectL& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool Intersects(const CRectL& a, const CRectL& b) { return !Intersect(a, b).IsEmpty(); }

bool ContainsInclusive(const CRectL& rect, const CPointL& point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// The X display has no pixel encodings; its true-colour visuals are those of 32 bits per pixel.
constexpr std::string_view kTrueColourEncoding = "--------RRRRRRRRGGGGGGGGBBBBBBBB";

CMonitor MakeMonitor(const os::screen::Monitor& source, std::uint32_t display) {
  CMonitor monitor;
  monitor.display = display;
  monitor.bounds = ToRectL(source.geometry);
  monitor.depth = DepthForPixelEncoding(kTrueColourEncoding);
  if (source.millimetres.width > 0 && source.millimetres.height > 0) {
    monitor.resolution = {
        monitor.bounds.Width() / static_cast<double>(source.millimetres.width) * kMillimetresPerInch,
        monitor.bounds.Height() / static_cast<double>(source.millimetres.height) * kMillimetresPerInch};
  }
  if (source.primary) monitor.flags |= CMonitor::kMain;
  monitor.flags |= CMonitor::kColour;  // no colour space of fewer than two components exists here
  monitor.usable = source.primary ? ToRectL(source.workArea) : monitor.bounds;
  monitor.workArea = monitor.usable;
  return monitor;
}

}  // namespace

std::int32_t DepthForPixelEncoding(std::string_view encoding) {
  struct Entry {
    std::string_view encoding;
    std::int32_t depth;
  };
  static constexpr std::array<Entry, 13> kDepths{{
      {"P", 1},
      {"PP", 2},
      {"PPPP", 4},
      {"PPPPPPPP", 8},
      {"O8", 8},
      {"Y4U2V2", 8},
      {"-RRRRRGGGGGBBBBB", 16},
      {"-16FR16FG16FB16", 16},
      {"--RRRRRRRRRRGGGGGGGGGGBBBBBBBBBB", 30},
      {"--------RRRRRRRRGGGGGGGGBBBBBBBB", 32},
      {"-32FR32FG32FB32", 32},
      {"-16R16G16B16", 64},
      {"", 1},
  }};
  const auto equalIgnoringCase = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const Entry& entry : kDepths) {
    if (!entry.encoding.empty() && equalIgnoringCase(entry.encoding, encoding)) return entry.depth;
  }
  return 1;
}

CDesktop* CDesktop::Get(bool create) { return DesktopService().Get(create); }

CDesktop::CDesktop() {
  RefreshMonitors();
  if (CMenuBar* pending = PendingProcessMenuBar()) AttachMenuBar(pending);
}

CDesktop::~CDesktop() {
  DetachMenuBar();
  monitors_.clear();
}

// The main display first, then the others in the screen's order; all or nothing.
void CDesktop::RefreshMonitors() {
  monitors_.clear();
  const std::vector<os::screen::Monitor> sources = os::screen::Get().Monitors();
  std::vector<CMonitor> made;
  made.reserve(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (sources[i].primary) made.insert(made.begin(), MakeMonitor(sources[i], static_cast<std::uint32_t>(i)));
  }
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (!sources[i].primary) made.push_back(MakeMonitor(sources[i], static_cast<std::uint32_t>(i)));
  }
  if (menuBar_ != nullptr && !made.empty() && made.front().IsMain()) {
    made.front().usable.top = std::min(made.front().usable.top + kMenuStripHeight, made.front().usable.bottom);
    made.front().workArea = made.front().usable;
  }
  monitors_ = std::move(made);
}

void CDesktop::GetBounds(CRectL& out) const {
  out = {};
  for (const CMonitor& monitor : monitors_) out = UnionRect(out, monitor.bounds);
}

void CDesktop::GetBoundsRegion(CRegion& out) const {
  out.MakeEmpty();
  for (const CMonitor& monitor : monitors_) CRegion::Union(out, CRegion(monitor.bounds), out);
}

void CDesktop::GetUsableBounds(CRectL& out) const {
  out = {};
  for (const CMonitor& monitor : monitors_) out = UnionRect(out, monitor.usable);
}

void CDesktop::GetUsableRegion(CRegion& out) const {
  out.MakeEmpty();
  for (const CMonitor& monitor : monitors_) CRegion::Union(out, CRegion(monitor.usable), out);
}

void CDesktop::GetWorkBounds(CRectL& out) const {
  out = {};
  for (const CMonitor& monitor : monitors_) out = UnionRect(out, monitor.workArea);
}

const CMonitor* CDesktop::GetMainMonitor() const {
  for (const CMonitor& monitor : monitors_) {
    if (monitor.IsMain()) return &monitor;
  }
  return monitors_.empty() ? nullptr : &monitors_.front();
}

const CMonitor* CDesktop::GetMonitorForWindow(std::int32_t selector, CWindow* window) const {
  if (selector == kParentWindowMonitor && window != nullptr) {
    if (CWindow* parent = window->GetParentWindow()) {
      CRectL content;
      parent->GetContentRect(content);
      if (const CMonitor* monitor = FindMonitor(content)) return monitor;
    }
  }
  return GetMainMonitor();
}

std::uint32_t CDesktop::CountMonitorsIntersecting(const CRectL& rect) const {
  return static_cast<std::uint32_t>(
      std::count_if(monitors_.begin(), monitors_.end(), [&](const CMonitor& m) { return Intersects(m.bounds, rect); }));
}

const CMonitor* CDesktop::FindMonitor(const CRectL& rect) const {
  const CMonitor* best = nullptr;
  double bestArea = 0;
  for (const CMonitor& monitor : monitors_) {
    const CRectL common = Intersect(monitor.bounds, rect);
    if (common.IsEmpty()) continue;
    const double area = static_cast<double>(common.Width()) * common.Height();
    if (best == nullptr || area > bestArea || (area == bestArea && monitor.IsMain())) {
      best = &monitor;
      bestArea = area;
    }
  }
  return best != nullptr ? best : GetMainMonitor();
}

const CMonitor* CDesktop::FindMonitorForExtent(const CPointL& origin, const CPointL& size) const {
  return FindMonitorScaled({origin.x, origin.y, origin.x + size.x, origin.y + size.y});
}

const CMonitor* CDesktop::FindMonitorScaled(const CRectL& rect) const {
  const CMonitor* first = FindMonitorByArea(rect);
  const double scale = first != nullptr ? first->GetScale() : 1.0;
  const CRectL scaled{rect.left, rect.top, rect.left + static_cast<std::int32_t>(rect.Width() * scale),
                      rect.top + static_cast<std::int32_t>(rect.Height() * scale)};
  return FindMonitorByArea(scaled);
}

const CMonitor* CDesktop::FindMonitorWithScale(const CRectL& rect, double scale) const {
  const CMonitor* best = nullptr;
  double bestArea = 0;
  for (const CMonitor& monitor : monitors_) {
    if (std::abs(monitor.GetScale() - scale) > kScaleTolerance) continue;
    const CRectL common = Intersect(monitor.bounds, rect);
    if (common.IsEmpty()) continue;
    const double area = static_cast<double>(common.Width()) * common.Height();
    if (best == nullptr || area > bestArea || (area == bestArea && monitor.IsMain())) {
      best = &monitor;
      bestArea = area;
    }
  }
  return best != nullptr ? best : GetMainMonitor();
}

const CMonitor* CDesktop::FindDeepestMonitor(const CRectL& rect) const {
  const CMonitor* best = nullptr;
  for (const CMonitor& monitor : monitors_) {
    if (!Intersects(monitor.bounds, rect)) continue;
    if (best == nullptr || monitor.depth > best->depth || (monitor.depth == best->depth && monitor.IsMain())) {
      best = &monitor;
    }
  }
  return best != nullptr ? best : GetMainMonitor();
}

const CMonitor* CDesktop::FindMonitorAt(const CPointL& point) const {
  for (const CMonitor& monitor : monitors_) {
    if (ContainsInclusive(monitor.bounds, point)) return &monitor;
  }
  return GetMainMonitor();
}

const CMonitor* CDesktop::FindMonitorIn(const std::vector<const CMonitor*>& monitors, const CPointL& point) const {
  for (const CMonitor* monitor : monitors) {
    if (ContainsInclusive(monitor->bounds, point)) return monitor;
  }
  return monitors.empty() ? nullptr : monitors.front();
}

bool CDesktop::GetScaleForRect(const CRectL& rect, double& scale) const {
  const CMonitor* monitor = FindMonitorByArea(rect);
  scale = monitor != nullptr ? monitor->GetScale() : 1.0;
  return true;
}

double CDesktop::GetScaleAt(const CPointL& point) const {
  const CMonitor* monitor = FindMonitorAt(point);
  return monitor != nullptr ? monitor->GetScale() : 1.0;
}

void CDesktop::UpdateMenuBar(bool keysOnly, bool menusOnly) {
  if (menuBar_ != nullptr) menuBar_->Update(keysOnly, menusOnly);
}

void CDesktop::AttachMenuBar(CMenuBar* bar) {
  if (bar == menuBar_) return;
  if (menuBar_ != nullptr) DetachMenuBar();
  if (bar == nullptr) return;
  menuBar_ = bar;
  if (auto* menus = dynamic_cast<CMenuBarBase*>(bar)) {
    menus->SetObserver(this);
    for (std::uint32_t i = 0; i < menus->GetMenuCount(); ++i) menus->InsertMenu(i, menus->GetMenuAt(i), false);
    OpenMenuStrip(*menus);
  }
  RefreshMonitors();
}

CMenuBar* CDesktop::DetachMenuBar() {
  CMenuBar* bar = menuBar_;
  if (bar == nullptr) return nullptr;
  menuBar_ = nullptr;
  CloseMenuStrip();
  if (auto* menus = dynamic_cast<CMenuBarBase*>(bar); menus != nullptr && menus->GetObserver() == this) {
    menus->SetObserver(nullptr);
  }
  RefreshMonitors();
  return bar;
}

void CDesktop::MenusChanged() { MenuStripChanged(); }

// At the second level the front dialog floats, so that it stays above the windows of the outer run's owner.
void CDesktop::BeginModal() {
  const std::uint32_t previous = modalLevel_++;
  if (previous == 0) {
    ModalBegan();
    UpdateMenuBar(false, true);
  }
  if (modalLevel_ == 2) {
    liftedWindow_ = CWindow::GetFrontWindow(true);
    if (liftedWindow_ != nullptr) {
      liftedWindowLevel_ = liftedWindow_->GetPlatformLevel();
      liftedWindow_->SetPlatformLevel(kFloatingWindowLevel);
      liftedWindow_->OrderFront();
    }
  }
}

void CDesktop::EndModal() {
  if (modalLevel_ == 0) return;
  const std::uint32_t previous = modalLevel_--;
  if (previous == 1) {
    ModalEnded();
    UpdateMenuBar(false, true);
  }
  if (modalLevel_ == 1 && liftedWindow_ != nullptr) {
    CWindow* lifted = liftedWindow_;
    liftedWindow_ = nullptr;
    lifted->SetPlatformLevel(liftedWindowLevel_);
    lifted->OrderFront();
  }
}

void CDesktop::ForgetWindow(const CWindow* window) {
  if (liftedWindow_ == window) liftedWindow_ = nullptr;
}

void CDesktop::BeginFullScreen(bool suppress) {
  if (fullScreenCount_++ == 0) {
    suppressRatherThanHide_ = suppress;
    FullScreenBegan();
  }
}

void CDesktop::EndFullScreen() {
  if (fullScreenCount_ == 0) return;
  if (--fullScreenCount_ == 0) FullScreenEnded();
}

// The desktop's panels and docks are the window manager's; only the usable areas are taken again.
void CDesktop::SetFullScreen(bool on) {
  if (on == fullScreenOn_) return;
  fullScreenOn_ = on;
  RefreshMonitors();
}

void CDesktop::FullScreenBegan() {
  if (hideInterfaceInFullScreen_) SetFullScreen(true);
}

void CDesktop::FullScreenEnded() { SetFullScreen(false); }

CPointD CDesktop::NativeToGlobalPoint(const CPointD& point) {
  return {point.x, static_cast<double>(os::FirstScreenHeight()) - point.y};
}

CPointL CDesktop::NativeToGlobalPointL(const CPointD& point) {
  const CPointD global = NativeToGlobalPoint(point);
  return {static_cast<std::int32_t>(global.x), static_cast<std::int32_t>(global.y)};
}

}  // namespace Tarvo
