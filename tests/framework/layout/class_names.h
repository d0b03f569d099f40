// The class names that the module's layouts may name, for the registry tests of the layout language and of the
// linked module.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "framework/layout/view_builder.h"

namespace Tarvo {

// Every class name that the module's layouts may name: the framework's widgets, the plug-ins' own classes
// and the drop-down icon button.
inline const std::vector<std::string> kClassNames = {
    "CView",
    "CContext",
    "CWindow",
    "CDocumentWindow",
    "CFloater",
    "CToolbar",
    "CPopup",
    "CDialog",
    "CAlert",
    "CPane",
    "CScroller",
    "CScrollPane",
    "CScalePane",
    "CGridPane",
    "CSheet",
    "CCellSheet",
    "CListSheet",
    "CZoomPane",
    "COrselSlider",
    "CAngleSlider",
    "CButton",
    "CCasePane",
    "CCheckButton",
    "CComboBox",
    "CCustomButton",
    "CCustomScrollbar",
    "CCustomSlider",
    "CEditNumber",
    "CEditPopupSlider",
    "CEditSlider",
    "CEditString",
    "CFlyoutPopup",
    "CFrameInsert",
    "CFramePane",
    "CGroupPane",
    "CHorizontalSizeBar",
    "CIconButton",
    "CListBox",
    "CMenuBarPane",
    "CMenuPopup",
    "CPopupSlider",
    "CProgressBar",
    "CPushButton",
    "CRadioButton",
    "CRadioPopup",
    "CScrollBar",
    "CSizeBar",
    "CSizeBox",
    "CStaticImage",
    "CStaticText",
    "CSwitchPane",
    "CSwitchPopup",
    "CSystemButton",
    "CSystemControl",
    "CSystemProgress",
    "CTabbedFrame",
    "CTabbedPane",
    "CTabEnclosurePane",
    "CTabPane",
    "CVerticalSizeBar",
    "CWellPopup",
    "CZoomPanel",
    "CZoomProgressCombo",
    "CToolGrid",
    "CToolButton",
    "CIconButtonDropDown",
    "PDialog",
    "PPreviewPane",
    "PPreviewScroller",
    "PStaticView",
    "PPreciseFlareCenterDialog",
    "PEditSlider",
};

// Every registered builder has one of the class names, each once; the names still to come are listed and
// answered, each after a space.
inline std::string ExpectKnownClassNamesEachOnce() {
  EXPECT_EQ(kClassNames.size(), 72u);
  EXPECT_EQ(std::set<std::string>(kClassNames.begin(), kClassNames.end()).size(), 72u);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < CountViewBuilders(); ++i) {
    const std::string name = GetViewBuilderName(i);
    EXPECT_TRUE(seen.insert(name).second) << "registered twice: " << name;
    EXPECT_NE(std::find(kClassNames.begin(), kClassNames.end(), name), kClassNames.end())
        << "not a class name of the module: " << name;
  }
  std::string missing;
  for (const std::string& name : kClassNames) {
    if (seen.count(name) == 0) missing += " " + name;
  }
  std::cout << "[ info     ] " << seen.size() << " of 72 builders registered; still to come:" << missing << "\n";
  return missing;
}

}  // namespace Tarvo
