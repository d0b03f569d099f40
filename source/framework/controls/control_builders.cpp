/*
 * Calls one anchor function per control builder and then runs four install functions. An anchor
 * such as the custom button's returns the address of a builder held as a function-local static.
 * The result is dropped here, since the reference alone makes the linker take that object file
 * from a static library, and its load-time registration comes with it. The frame installers hand
 * over a ring maker and a frame look, so panes get the controls' rings and frames only after this
 * call.
 */
#include "framework/controls/control_builders.h"

#include "framework/controls/combo_box/combo_box.h"
#include "framework/controls/custom_button.h"
#include "framework/controls/frame_border.h"
#include "framework/controls/frame_look.h"
#include "framework/controls/grid_pane.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/icon_button.h"
#include "framework/controls/number_field/edit_popup_slider.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/outline/list_sheet.h"
#include "framework/controls/popups/menu_popup.h"
#include "framework/controls/popups/well_popup.h"
#include "framework/controls/scroll_bar/custom_scrollbar.h"
#include "framework/controls/sheets/cell_sheet.h"
#include "framework/controls/sheets/list_box.h"
#include "framework/controls/sheets/sheet.h"
#include "framework/controls/size_bars/size_bar.h"
#include "framework/controls/sliders/angle_slider.h"
#include "framework/controls/sliders/custom_slider.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/controls/sliders/popup_slider.h"
#include "framework/controls/static_image.h"
#include "framework/controls/static_text.h"
#include "framework/controls/styled_button.h"
#include "framework/controls/switch_popup.h"
#include "framework/controls/tab_pane.h"
#include "framework/controls/tabs/tab_enclosure.h"
#include "framework/controls/tabs/tabbed_frame.h"
#include "framework/controls/tabs/tabbed_pane.h"
#include "framework/controls/tool_button.h"
#include "framework/controls/tool_grid.h"
#include "framework/controls/zoom/zoom_panel.h"
#include "framework/controls/zoom/zoom_progress_combo.h"
#include "framework/controls/zoom/zoom_tracker.h"
#include "framework/views/progress_bar.h"

namespace Tarvo {

// A control with a builder file of its own needs its anchor listed here: a linker may leave out a
// static library's object file that nothing refers to, and the builder would then never be
// registered. The order of the anchors does not matter where, as for the button and the grid, the
// anchor only returns its static builder. A second call makes no second builder there.
void LinkControlBuilders() {
  CAngleSliderBuilderAnchor();
  CComboBoxBuilderAnchor();
  CCustomButtonBuilderAnchor();
  CButtonBuilderAnchor();
  CCustomSliderBuilderAnchor();
  CCustomScrollbarBuilderAnchor();
  CGridPaneBuilderAnchor();
  CGroupPaneBuilderAnchor();
  CIconButtonBuilderAnchor();
  CIconButtonDropDownBuilderAnchor();
  CEditNumberBuilderAnchor();
  CListSheetBuilderAnchor();
  CEditPopupSliderBuilderAnchor();
  CMenuPopupBuilderAnchor();
  CFlyoutPopupBuilderAnchor();
  CEditSliderBuilderAnchor();
  COrselSliderBuilderAnchor();
  CPopupSliderBuilderAnchor();
  CWellPopupBuilderAnchor();
  CProgressBarBuilderAnchor();
  CSheetBuilderAnchor();
  CCellSheetBuilderAnchor();
  CListBoxBuilderAnchor();
  CSizeBarBuilderAnchor();
  CHorizontalSizeBarBuilderAnchor();
  CVerticalSizeBarBuilderAnchor();
  CStaticImageBuilderAnchor();
  CStaticTextBuilderAnchor();
  CSwitchPopupBuilderAnchor();
  CTabPaneBuilderAnchor();
  CTabEnclosurePaneBuilderAnchor();
  CTabbedFrameBuilderAnchor();
  CTabbedPaneBuilderAnchor();
  CToolButtonBuilderAnchor();
  CToolGridBuilderAnchor();
  CZoomPanelBuilderAnchor();
  CZoomProgressComboBuilderAnchor();
  Project::PEditSliderBuilderAnchor();
  InstallFrameTargetRing();
  InstallFramePaneLook();
  InstallZoomTracker();
  InstallCustomScrollbars();
}

}  // namespace Tarvo
