// What the layout code needs of views and windows, which live in later layers: the views layer installs the view
// operations and the windows layer the window operations, each once when the module loads (tests may install
// their own). Until one is installed a call raises the layout's logic error, so a missing installation shows at
// the first build that needs it rather than as views in the wrong place.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CString;
class CView;
class CWindow;
class CWindowState;

class LayoutViewOperations {
 public:
  virtual ~LayoutViewOperations() = default;

  // In the supervisor's coordinates.
  virtual CRectL GetFrame(const CView& view) = 0;
  virtual void SetFrame(CView& view, const CRectL& frame) = 0;
  // The image rectangle (its top-left corner is the scroll origin).
  virtual CRectL GetImageRect(const CView& view) = 0;
  // The rectangle inside which children of an interior kind (the kInterior_ values) are placed.
  virtual CRectL GetInteriorRect(const CView& view, std::uint32_t interiorKind) = 0;
  // kind: 1 tip, 2 when enabled, 3 when disabled, 10 help, 11 when enabled, 12 when disabled; placement a kTip_.
  virtual void AddTip(CView& view, const CString& text, std::int32_t placement, std::int32_t kind) = 0;
};

class LayoutWindowOperations {
 public:
  virtual ~LayoutWindowOperations() = default;

  virtual CView& AsView(CWindow& window) = 0;
  // Makes the platform window when there is none yet; raises when that fails.
  virtual void Create(CWindow& window) = 0;
  virtual void Delete(CWindow* window) = 0;
  virtual void GetWindowState(CWindow& window, CWindowState& state) = 0;
  virtual void SetWindowState(CWindow& window, const CWindowState& state) = 0;
  // Keeps the top-left corner; nothing unless both are positive.
  virtual void SizeWindow(CWindow& window, std::int32_t width, std::int32_t height) = 0;
  virtual void SetTitle(CWindow& window, const CString& title) = 0;
};

// The caller keeps the operations alive; nullptr uninstalls.
void SetLayoutViewOperations(LayoutViewOperations* operations);
void SetLayoutWindowOperations(LayoutWindowOperations* operations);
LayoutViewOperations& GetLayoutViewOperations();
LayoutWindowOperations& GetLayoutWindowOperations();

}  // namespace Tarvo
