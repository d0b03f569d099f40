#include "framework/controls/control_builders.h"

#include "framework/controls/custom_button.h"
#include "framework/controls/frame_border.h"
#include "framework/controls/grid_pane.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/icon_button.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/popups/menu_popup.h"
#include "framework/controls/popups/well_popup.h"
#include "framework/controls/static_image.h"
#include "framework/controls/static_text.h"
#include "framework/controls/styled_button.h"
#include "framework/controls/tab_pane.h"
#include "framework/controls/tool_button.h"
#include "framework/controls/tool_grid.h"
#include "framework/views/progress_bar.h"

namespace Tarvo {

void LinkControlBuilders() {
  CCustomButtonBuilderAnchor();
  CButtonBuilderAnchor();
  CGridPaneBuilderAnchor();
  CGroupPaneBuilderAnchor();
  CIconButtonBuilderAnchor();
  CIconButtonDropDownBuilderAnchor();
  CEditNumberBuilderAnchor();
  CMenuPopupBuilderAnchor();
  CFlyoutPopupBuilderAnchor();
  CWellPopupBuilderAnchor();
  CProgressBarBuilderAnchor();
  CStaticImageBuilderAnchor();
  CStaticTextBuilderAnchor();
  CTabPaneBuilderAnchor();
  CToolButtonBuilderAnchor();
  CToolGridBuilderAnchor();
  InstallFrameTargetRing();
}

}  // namespace Tarvo
