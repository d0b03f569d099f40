/*
 * Fills the filter dialog's menu bar from static tables. The bar's constructor makes each menu
 * with itself as the parent, and the Edit and View menus then hand their table to AddItems, which
 * makes one item a row in the same way, so the order of construction is the order on screen. The
 * system menu works differently: its items are made on their own, prepended, and kept in fields,
 * because its destructor has to take them out again. The command strings in the tables are the
 * link to whatever handles the commands.
 */
#include "dialogs/menus/p_menu_bar.h"

#include "framework/views/menu_item.h"
#include "framework/views/menu_keys.h"
#include "framework/views/menu_text_item.h"

namespace Project {

namespace {

using Tarvo::CKeyboardMod;
using Tarvo::CKeySpec;
using Tarvo::CString;

using Tarvo::EKey;

// The framework numbers the letters A to Z in order.
constexpr EKey LetterKey(char letter) { return static_cast<EKey>(Tarvo::kKeyA + (letter - 'A')); }
// LetterKey only adds an offset, so the numbering is checked at its far end: 'Z' - 'A' is 25, and
// kKeyA + 25 must be kKeyZ. Framework key codes that break this stop the build instead of giving
// wrong shortcuts.
static_assert(LetterKey('Z') == Tarvo::kKeyZ);

constexpr unsigned kCommand = CKeyboardMod::kCommand;
constexpr unsigned kShiftCommand = CKeyboardMod::kCommand | CKeyboardMod::kShift;
constexpr unsigned kOptionCommand = CKeyboardMod::kCommand | CKeyboardMod::kOption;

CKeySpec Key(EKey key, unsigned modifiers) {
  CKeySpec spec;
  spec.key = key;
  spec.modifiers = CKeyboardMod(modifiers);
  return spec;
}

// One item of a table: a command with its key, or a separator where the text is null.
struct MenuEntry {
  const char* text;
  const char* command;
  EKey key;
  unsigned modifiers;
};

// The array length is deduced, so a table can gain or lose rows without a count to keep in step.
template <std::size_t N>
void AddItems(Tarvo::CMenu& menu, const MenuEntry (&entries)[N]) {
  for (const MenuEntry& entry : entries) {
    // This test has to come first, since a separator row also has a null command and neither
    // string may reach the constructors below.
    if (entry.text == nullptr) {
      // The new item is attached through its menu argument and the pointer is dropped, because the
      // menu deletes it.
      new Tarvo::CSeparatorItem(&menu);
      continue;
    }
    new Tarvo::CCommandItem(&menu, CString(entry.text), Key(entry.key, entry.modifiers), Tarvo::CItemID(entry.command),
                            0);
  }
}

// Undo, Step Forward and Step Backward share the Z key and differ only in their modifiers, so a
// new row must be unique in the pair of key and modifiers. Clear takes the bare Delete key.
constexpr MenuEntry kEditItems[] = {
    {"$$$/TarvoFilter/EditMenu/UndoRedo=Undo", "tarvo/command/undoRedo", LetterKey('Z'), kCommand},
    {"$$$/TarvoFilter/EditMenu/StepForward=Step Forward", "tarvo/command/stepForward", LetterKey('Z'), kShiftCommand},
    {"$$$/TarvoFilter/EditMenu/StepBackward=Step Backward", "tarvo/command/stepBackward", LetterKey('Z'),
     kOptionCommand},
    {nullptr, nullptr, Tarvo::kKeyNone, 0},
    {"$$$/TarvoFilter/EditMenu/Cut=Cut", "tarvo/command/cut", LetterKey('X'), kCommand},
    {"$$$/TarvoFilter/EditMenu/Copy=Copy", "tarvo/command/copy", LetterKey('C'), kCommand},
    {"$$$/TarvoFilter/EditMenu/Paste=Paste", "tarvo/command/paste", LetterKey('V'), kCommand},
    {"$$$/TarvoFilter/EditMenu/Clear=Clear", "tarvo/command/clear", Tarvo::kKeyDelete, 0},
    {nullptr, nullptr, Tarvo::kKeyNone, 0},
    {"$$$/TarvoFilter/EditMenu/SelectAll=Select All", "tarvo/command/selectAll", LetterKey('A'), kCommand},
};

// The 0 key serves two rows, Fit on Screen with Command and Fit in View with Shift and Command
// added.
constexpr MenuEntry kViewItems[] = {
    {"$$$/TarvoFilter/ViewMenu/ZoomIn=Zoom In", "Project/Item/ZoomIn", Tarvo::kKeyPlus, kCommand},
    {"$$$/TarvoFilter/ViewMenu/ZoomOut=Zoom Out", "Project/Item/ZoomOut", Tarvo::kKeyMinus, kCommand},
    {nullptr, nullptr, Tarvo::kKeyNone, 0},
    {"$$$/TarvoFilter/ViewMenu/FitOnScreen=Fit on Screen", "Project/Item/FitOnScreen", Tarvo::kKey0, kCommand},
    {"$$$/TarvoFilter/ViewMenu/FitInView=Fit in View", "Project/Item/FitInView", Tarvo::kKey0, kShiftCommand},
    {"$$$/TarvoFilter/ViewMenu/ActualPixels=Actual Pixels", "Project/Item/ActualPixels", Tarvo::kKey1, kCommand},
};

// Runs during static initialization and throws the IDs away, so only the effect of constructing
// them counts. The strings must match the ones used by the tables and constructors in this file
// letter for letter. The bool exists only to give the lambda a place to run.
[[maybe_unused]] const bool kInterned = [] {
  Tarvo::CMenuID("tarvo/menu/apple");
  for (const char* menu : {"tarvo/menu/file", "tarvo/menu/edit", "Project/Menu/Image", "Project/Menu/Layer",
                           "Project/Menu/Type", "Project/Menu/Select", "Project/Menu/Filter", "Project/Menu/3D",
                           "tarvo/menu/view", "tarvo/menu/window", "tarvo/menu/help"})
    Tarvo::CMenuID{menu};
  for (const char* item :
       {"Project/Item/ZoomIn", "Project/Item/ZoomOut", "Project/Item/FitOnScreen", "Project/Item/FitInView",
        "Project/Item/ActualPixels", "tarvo/command/preferences", "tarvo/command/about"})
    Tarvo::CItemID{item};
  return true;
}();

}  // namespace

// The menu's own items go before the entries that the application menu puts into its native menu itself, so they
// are prepended, last first.
PSystemMenu::PSystemMenu(Tarvo::CMenuBarLink* bar) : Tarvo::CAppleMenu(bar, Tarvo::CMenuID("tarvo/menu/apple")) {
  // Made without a menu argument, unlike the items of AddItems, so that PrependItem can choose the
  // place.
  about_ = new Tarvo::CCommandItem(CString("$$$/TarvoFilter/SystemMenu/About=About Tarvo Filter..."),
                                   Tarvo::CItemID("tarvo/command/about"), 0);
  PrependItem(about_);
  separator_ = new Tarvo::CSeparatorItem();
  PrependItem(separator_);
  preferences_ = new Tarvo::CCommandItem(CString("$$$/TarvoFilter/SystemMenu/Preferences=Preferences..."),
                                         Tarvo::CItemID("tarvo/command/preferences"), 0);
  PrependItem(preferences_);
}

// Each item leaves the menu before it is deleted. The base class destructor runs after this body
// and must not find a deleted item in its list.
PSystemMenu::~PSystemMenu() {
  for (Tarvo::CMenuItem* item : {about_, separator_, preferences_}) {
    RemoveItem(item);
    delete item;
  }
}

PTitledMenu::PTitledMenu(Tarvo::CMenuBarLink* bar, const char* title, const char* id)
    : Tarvo::CMenu(bar, CString(title), Tarvo::CMenuID(id), 0) {}

// The count is read at each click, so a menu that is given items later opens without a change
// here.
void PTitledMenu::PopUp(Tarvo::CMessenger* messenger, const Tarvo::CPointD& where) {
  if (GetItemCount() != 0) Tarvo::CMenu::PopUp(messenger, where);
}

// With no items added here, this menu and the others with an empty constructor body stay closed
// through the check in PopUp.
PFileMenu::PFileMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/FileMenu/Title=File", "tarvo/menu/file") {}
PEditMenu::PEditMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/EditMenu/Title=Edit", "tarvo/menu/edit") {
  // Done in the body because the items attach themselves to the menu, whose base part must be
  // complete by then.
  AddItems(*this, kEditItems);
}
PImageMenu::PImageMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/ImageMenu/Title=Image", "Project/Menu/Image") {}
PLayerMenu::PLayerMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/LayerMenu/Title=Layer", "Project/Menu/Layer") {}
PTypeMenu::PTypeMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/TypeMenu/Title=Type", "Project/Menu/Type") {}
PSelectMenu::PSelectMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/SelectMenu/Title=Select", "Project/Menu/Select") {}
PFilterMenu::PFilterMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/FilterMenu/Title=Filter", "Project/Menu/Filter") {}
P3DMenu::P3DMenu(Tarvo::CMenuBarLink* bar) : PTitledMenu(bar, "$$$/TarvoFilter/3DMenus/Title=3D", "Project/Menu/3D") {}
PViewMenu::PViewMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/ViewMenu/Title=View", "tarvo/menu/view") {
  AddItems(*this, kViewItems);
}
PWindowMenu::PWindowMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/WindowMenu/Title=Window", "tarvo/menu/window") {}
PHelpMenu::PHelpMenu(Tarvo::CMenuBarLink* bar)
    : PTitledMenu(bar, "$$$/TarvoFilter/HelpMenu/Title=Help", "tarvo/menu/help") {}

// The menus in the bar's order, each adding itself to the bar.
PMenuBar::PMenuBar() {
  // A constructor that throws never gets its own destructor run, so the menus made so far have to
  // be disposed of here. The bare throw then passes on the same exception.
  try {
    // The statements below must agree in number with kMenuCount.
    new PSystemMenu(this);
    new PFileMenu(this);
    new PEditMenu(this);
    new PImageMenu(this);
    new PLayerMenu(this);
    new PTypeMenu(this);
    new PSelectMenu(this);
    new PFilterMenu(this);
    new P3DMenu(this);
    new PViewMenu(this);
    new PWindowMenu(this);
    new PHelpMenu(this);
  } catch (...) {
    DisposeMenus();
    throw;
  }
}

PMenuBar::~PMenuBar() { DisposeMenus(); }

}  // namespace Project
