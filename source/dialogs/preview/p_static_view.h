// PStaticView: a small picture pane of a filter dialog whose content the dialog draws itself. It forwards drawing
// and clicks to its dialog's callbacks, and offers the distortion dialogs a white off-screen grid picture with an
// anti-aliased line drawer, shown through the host's display procedure.
//
// A grid callback calls BeginGrid, pairs of GridMoveTo and GridLineTo in view coordinates, then ShowGrid.
#pragma once

#include <functional>
#include <memory>

#include "dialogs/preview/grid_picture.h"
#include "framework/core/registry/identifiers.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panes/frame_pane.h"
#include "framework/views/update_area.h"

namespace Tarvo {
class CBuildContext;
class CViewBuilderBase;
}  // namespace Tarvo

namespace Project {

class PDialog;

class PStaticView : public Tarvo::CFramePane {
 public:
  using DrawCallback = std::function<void(PDialog* dialog, const Tarvo::CUpdateArea& area)>;
  using ClickCallback = std::function<void(PDialog* dialog, const Tarvo::CMouseClick& click)>;

  PStaticView(Tarvo::CView* supervisor, Tarvo::CBuildContext& description);
  ~PStaticView() override;

  void Draw(const Tarvo::CUpdateArea& area) override;
  void Click(const Tarvo::CMouseClick& click) override;

  // Either callback may be empty.
  void SetCallbacks(DrawCallback draw, ClickCallback click, PDialog* dialog);

  // A new white picture the size of the image rectangle in device pixels, replacing the previous one.
  void BeginGrid();
  // In view coordinates: multiplied by the backing scale and truncated.
  void GridMoveTo(double x, double y);
  void GridLineTo(double x, double y);
  // Draws the picture at the image rectangle through the current filter's display procedure.
  void ShowGrid();
  const GridPicture* Grid() const { return grid_.get(); }

 private:
  std::int32_t ToDevice(double coordinate) const;

  std::unique_ptr<GridPicture> grid_;
  DrawCallback draw_;
  ClickCallback click_;
  PDialog* dialog_ = nullptr;
};

// The identifier that the layouts give a dialog's picture, and the picture found by it: null when the dialog holds
// none, or a view of another class.
Tarvo::CObjID StaticViewId();
PStaticView* FindStaticView(const Tarvo::CView& dialog);

inline void SetStaticViewCallbacks(PStaticView& view, PStaticView::DrawCallback draw, PStaticView::ClickCallback click,
                                   PDialog* dialog) {
  view.SetCallbacks(std::move(draw), std::move(click), dialog);
}

Tarvo::CViewBuilderBase* GetStaticViewBuilder();

}  // namespace Project
