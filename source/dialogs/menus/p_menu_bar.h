// The menu bar shown while a filter's dialog is up: the editor's twelve menu titles, with only what makes sense
// inside a filter dialog (the about box, undo and redo of the dialog's steps, the clipboard commands of the edit
// fields, zoom of the preview). The filter plug-in object makes it and deletes it with itself.
#pragma once

#include "framework/views/application_menu.h"
#include "framework/views/menu_bar.h"

namespace Tarvo {
class CMenuItem;
}

namespace Project {

class PSystemMenu final : public Tarvo::CAppleMenu {
 public:
  explicit PSystemMenu(Tarvo::CMenuBarLink* bar);
  // Detaches and deletes the three items it keeps.
  ~PSystemMenu() override;

  Tarvo::CMenuItem* GetAboutItem() const { return about_; }

 private:
  Tarvo::CMenuItem* preferences_ = nullptr;
  Tarvo::CMenuItem* separator_ = nullptr;
  Tarvo::CMenuItem* about_ = nullptr;
};

// The bar's other menus: a title each, and for Edit and View their items, which they delete with themselves.
class PTitledMenu : public Tarvo::CMenu {
 public:
  PTitledMenu(Tarvo::CMenuBarLink* bar, const char* title, const char* id);
  // A menu that has only its title shows nothing when its title is clicked.
  void PopUp(Tarvo::CMessenger* messenger, const Tarvo::CPointD& where) override;
};

#define PROJECT_TITLED_MENU(name)            \
  class name final : public PTitledMenu {    \
   public:                                   \
    explicit name(Tarvo::CMenuBarLink* bar); \
  };
PROJECT_TITLED_MENU(PFileMenu)
PROJECT_TITLED_MENU(PEditMenu)
PROJECT_TITLED_MENU(PImageMenu)
PROJECT_TITLED_MENU(PLayerMenu)
PROJECT_TITLED_MENU(PTypeMenu)
PROJECT_TITLED_MENU(PSelectMenu)
PROJECT_TITLED_MENU(PFilterMenu)
PROJECT_TITLED_MENU(P3DMenu)
PROJECT_TITLED_MENU(PViewMenu)
PROJECT_TITLED_MENU(PWindowMenu)
PROJECT_TITLED_MENU(PHelpMenu)
#undef PROJECT_TITLED_MENU

class PMenuBar final : public Tarvo::CMenuBarBase {
 public:
  static constexpr int kMenuCount = 12;

  // If a menu cannot be made, those made so far are disposed of and the failure goes on.
  PMenuBar();
  ~PMenuBar() override;
};

}  // namespace Project
