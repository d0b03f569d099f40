// CLumenvaleMenuBar: the menu bar that a plug-in's windows sit under. It imitates the editor's own bar, with its
// menu titles, standard commands and their usual key equivalents; whichever window is the target decides in its
// menu handling whether a command is enabled and what it does. The File and Edit items are disabled unless a
// handler enables them; the View items are enabled unless one disables them.
#pragma once

#include "framework/views/application_menu.h"
#include "framework/views/menu_bar.h"
#include "framework/views/menu_text_item.h"

namespace Tarvo {

class CLumenvaleMenuBar : public CMenuBarBase {
 public:
  // The menus in bar order: application, File, Edit, Image, Layer, Type, Select, Filter, 3D, View, Window, Help.
  CLumenvaleMenuBar();
  ~CLumenvaleMenuBar() override;
};

// About, a separator and Preferences before the application entries; the name in About and Preferences is the
// process's.
class CLvSystemMenu final : public CAppleMenu {
 public:
  explicit CLvSystemMenu(CMenuBarLink* bar);
  ~CLvSystemMenu() override;

 private:
  CCommandItem* aboutItem_ = nullptr;
  CSeparatorItem* separator_ = nullptr;
  CCommandItem* preferencesItem_ = nullptr;
};

class CLvFileMenu final : public CMenu {
 public:
  explicit CLvFileMenu(CMenuBarLink* bar);
  ~CLvFileMenu() override { DisposeItems(); }
};

class CLvEditMenu final : public CMenu {
 public:
  explicit CLvEditMenu(CMenuBarLink* bar);
  ~CLvEditMenu() override { DisposeItems(); }
};

class CLvViewMenu final : public CMenu {
 public:
  explicit CLvViewMenu(CMenuBarLink* bar);
  ~CLvViewMenu() override { DisposeItems(); }
};

// The menus that carry only their titles.
class CLvImageMenu final : public CMenu {
 public:
  explicit CLvImageMenu(CMenuBarLink* bar);
};
class CLvLayerMenu final : public CMenu {
 public:
  explicit CLvLayerMenu(CMenuBarLink* bar);
};
class CLvTypeMenu final : public CMenu {
 public:
  explicit CLvTypeMenu(CMenuBarLink* bar);
};
class CLvSelectMenu final : public CMenu {
 public:
  explicit CLvSelectMenu(CMenuBarLink* bar);
};
class CLvFilterMenu final : public CMenu {
 public:
  explicit CLvFilterMenu(CMenuBarLink* bar);
};
class CLv3DMenu final : public CMenu {
 public:
  explicit CLv3DMenu(CMenuBarLink* bar);
};
class CLvWindowMenu final : public CMenu {
 public:
  explicit CLvWindowMenu(CMenuBarLink* bar);
};
class CLvHelpMenu final : public CMenu {
 public:
  explicit CLvHelpMenu(CMenuBarLink* bar);
};

// The ids that only this bar uses.
struct LumenvaleMenuIDs {
  CMenuID image, layer, type, select, filter, threeD;
  CItemID zoomIn, zoomOut, fitOnScreen, actualPixels, printSize;
};
const LumenvaleMenuIDs& GetLumenvaleMenuIDs();

// What the process's menu-bar factory makes.
CMenuBarBase* MakeLumenvaleMenuBar();

}  // namespace Tarvo
