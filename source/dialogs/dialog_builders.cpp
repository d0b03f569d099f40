/*
 * Calls the three view builder getters and drops their results, since the calls alone are what
 * counts.
 */
#include "dialogs/dialog_builders.h"

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_preview_scroller.h"
#include "dialogs/preview/p_static_view.h"

namespace Project {

void LinkDialogBuilders() {
  GetPreviewPaneBuilder();
  GetPreviewScrollerBuilder();
  GetStaticViewBuilder();
}

}  // namespace Project
