/*
 * Builds a complete menu bar: its constructor makes twelve menus, and each menu's constructor
 * receives the bar, its title and its ID. The system, File, Edit and View menus also make their
 * items, while the others start with none. Item texts pair a lookup key with default English after
 * the equals sign. Objects are made with plain new and handed to their menu or bar, so every
 * constructor that makes several of them cleans up in a catch block and rethrows.
 */
#include "framework/windows/menus/lumenvale_menu_bar.h"

#include "framework/core/process/process.h"

namespace Tarvo {

const LumenvaleMenuIDs& GetLumenvaleMenuIDs() {
  // A function-local static is built on the first call, so other static initializers can use the
  // IDs whatever the initialization order. The values are positional: six menu IDs and then five
  // item IDs, in the order of the struct's fields.
  static const LumenvaleMenuIDs ids{
      CMenuID("Tarvo/Lumenvale/Menu/Image"),          CMenuID("Tarvo/Lumenvale/Menu/Layer"),
      CMenuID("Tarvo/Lumenvale/Menu/Type"),           CMenuID("Tarvo/Lumenvale/Menu/Select"),
      CMenuID("Tarvo/Lumenvale/Menu/Filter"),         CMenuID("Tarvo/Lumenvale/Menu/3D"),
      CItemID("Tarvo/Lumenvale/Command/ZoomIn"),      CItemID("Tarvo/Lumenvale/Command/ZoomOut"),
      CItemID("Tarvo/Lumenvale/Command/FitOnScreen"), CItemID("Tarvo/Lumenvale/Command/ActualPixels"),
      CItemID("Tarvo/Lumenvale/Command/PrintSize"),
  };
  return ids;
}

namespace {

// Interned when the module loads, like every other name.
const LumenvaleMenuIDs& kRegistered = GetLumenvaleMenuIDs();

// The File, Edit and system command items carry no flag, whereas the View items carry the
// default-enabled one.
constexpr unsigned kDisabledUnlessEnabled = 0;
constexpr unsigned kEnabledUnlessDisabled = MenuFlags::kDefaultEnabled;

// Takes capital letters only and relies on consecutive key codes: 'C' - 'A' is 2, so Letter('C')
// is kKeyA + 2, but a lowercase 'c' would land 34 past kKeyA.
constexpr EKey Letter(char letter) { return static_cast<EKey>(kKeyA + (letter - 'A')); }
constexpr EKey kKeyFitOnScreen = kKey0;
constexpr EKey kKeyActualPixels = kKey1;

CKeySpec Command(EKey key) { return {key, CKeyboardMod(CKeyboardMod::kCommand)}; }
CKeySpec CommandShift(EKey key) { return {key, CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kShift)}; }

struct ItemSpec {
  const char* text;  // null for a separator
  CItemID command;
  CKeySpec key;
};

// The new pointers are not kept here because each constructor is given the menu to join. Items are
// made in list order, and a separator row's command and key are ignored. If one throws, the
// earlier items stay in the menu for FillOrDispose to delete.
void AddItems(CMenu& menu, std::initializer_list<ItemSpec> items, unsigned flags) {
  for (const ItemSpec& item : items) {
    if (item.text == nullptr) {
      new CSeparatorItem(&menu);
    } else {
      new CCommandItem(&menu, CString(item.text), item.key, item.command, flags);
    }
  }
}

// A menu whose items fail part way deletes those it made before the failure goes on.
template <class Fill>
void FillOrDispose(CMenu& menu, Fill fill) {
  // When a menu's constructor throws, the destructor of that menu class does not run, so the
  // cleanup has to happen here.
  try {
    fill();
  } catch (...) {
    menu.DisposeItems();
    throw;
  }
}

// With no process the name is empty, which makes NamedText choose the wording without a name.
CString ProcessName() {
  const CProcess* process = GetProcess();
  CString name = process != nullptr ? process->GetProcessName() : CString();
  name.Localize();
  return name;
}

// Localizing comes before the replacement because the ^0 to fill is the one in the localized text:
// with the name "Foo", "About ^0..." becomes "About Foo...". The nameless text is returned with
// its lookup key still in place, as the texts in AddItems are passed on.
CString NamedText(const char* withName, const char* withoutName, const CString& name) {
  if (name.IsEmpty()) return CString(withoutName);
  CString text(withName);
  text.Localize();
  text.ReplaceParameter(0, name);
  return text;
}

}  // namespace

// The menu's own items are not the group's to delete, and the application placeholder is the base's: a failure
// takes the items out of the group and deletes only the three made here.
CLvSystemMenu::CLvSystemMenu(CMenuBarLink* bar) : CAppleMenu(bar, GetFrameworkMenuIDs().apple) {
  // Items are prepended in reverse, so the menu begins About, separator, Preferences, ahead of
  // what the base class put there. These items are made without a menu argument and join only
  // through PrependItem. Each pointer is stored in its member before that call, so the catch block
  // can delete the item even if prepending throws.
  try {
    const CString name = ProcessName();
    const CString about = NamedText("$$$/Tarvo/Lumenvale/Menu/System/AboutName=About ^0...",
                                    "$$$/Tarvo/Lumenvale/Menu/System/About=About...", name);
    const CString preferences = NamedText("$$$/Tarvo/Menu/System/NamePreferences=^0 Preferences...",
                                          "$$$/Tarvo/Menu/System/Preferences=Preferences...", name);
    preferencesItem_ = new CCommandItem(preferences, GetFrameworkMenuIDs().preferences, kDisabledUnlessEnabled);
    PrependItem(preferencesItem_);
    separator_ = new CSeparatorItem();
    PrependItem(separator_);
    aboutItem_ = new CCommandItem(about, GetFrameworkMenuIDs().about, kDisabledUnlessEnabled);
    PrependItem(aboutItem_);
  } catch (...) {
    ClearItems();
    // A failure part way leaves the later members unassigned, so all three must start out null for
    // these deletes to be harmless.
    delete aboutItem_;
    delete separator_;
    delete preferencesItem_;
    throw;
  }
}

// The three items are the menu's own: they leave the group first, so that it does not delete them again.
CLvSystemMenu::~CLvSystemMenu() {
  ClearItems();
  delete aboutItem_;
  delete separator_;
  delete preferencesItem_;
}

CLvFileMenu::CLvFileMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/File/Title=File"), GetFrameworkMenuIDs().file, 0) {
  // The base CMenu is fully constructed by the time this body runs, so items can already be
  // attached to it. Rows with an empty key spec, such as Save As, get no key equivalent.
  FillOrDispose(*this, [this] {
    const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
    AddItems(*this,
             {
                 {"$$$/Tarvo/Lumenvale/Menu/File/New=New...", ids.newCommand, Command(Letter('N'))},
                 {"$$$/Tarvo/Lumenvale/Menu/File/Open=Open...", ids.open, Command(Letter('O'))},
                 {"$$$/Tarvo/Lumenvale/Menu/File/Close=Close", ids.close, Command(Letter('W'))},
                 {nullptr, 0, {}},
                 {"$$$/Tarvo/Lumenvale/Menu/File/Save=Save", ids.save, Command(Letter('S'))},
                 {"$$$/Tarvo/Lumenvale/Menu/File/SaveAs=Save As...", ids.saveAs, {}},
                 {"$$$/Tarvo/Lumenvale/Menu/File/Revert=Revert...", ids.revert, {}},
                 {nullptr, 0, {}},
                 {"$$$/Tarvo/Lumenvale/Menu/File/Print=Print...", ids.print, Command(Letter('P'))},
                 {"$$$/Tarvo/Lumenvale/Menu/File/PageSetup=Page Setup...", ids.pageSetup, {}},
             },
             kDisabledUnlessEnabled);
  });
}

CLvEditMenu::CLvEditMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Edit/Title=Edit"), GetFrameworkMenuIDs().edit, 0) {
  // Undo and Redo share the Z key and differ only by Shift. Clear is the one item here with a key
  // but no modifier.
  FillOrDispose(*this, [this] {
    const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
    AddItems(*this,
             {
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/Undo=Undo", ids.undo, Command(Letter('Z'))},
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/Redo=Redo", ids.redo, CommandShift(Letter('Z'))},
                 {nullptr, 0, {}},
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/Cut=Cut", ids.cut, Command(Letter('X'))},
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/Copy=Copy", ids.copy, Command(Letter('C'))},
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/Paste=Paste", ids.paste, Command(Letter('V'))},
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/Clear=Clear", ids.clear, CKeySpec{kKeyDelete, {}}},
                 {nullptr, 0, {}},
                 {"$$$/Tarvo/Lumenvale/Menu/Edit/SelectAll=Select All", ids.selectAll, Command(Letter('A'))},
             },
             kDisabledUnlessEnabled);
  });
}

CLvViewMenu::CLvViewMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/View/Title=View"), GetFrameworkMenuIDs().view, 0) {
  FillOrDispose(*this, [this] {
    // These commands use this bar's own IDs, while File and Edit take theirs from the framework.
    const LumenvaleMenuIDs& ids = GetLumenvaleMenuIDs();
    AddItems(
        *this,
        {
            {"$$$/Tarvo/Lumenvale/Menu/View/ZoomIn=Zoom In", ids.zoomIn, Command(kKeyPlus)},
            {"$$$/Tarvo/Lumenvale/Menu/View/ZoomOut=Zoom Out", ids.zoomOut, Command(kKeyMinus)},
            {"$$$/Tarvo/Lumenvale/Menu/View/FitOnScreen=Fit on Screen", ids.fitOnScreen, Command(kKeyFitOnScreen)},
            {"$$$/Tarvo/Lumenvale/Menu/View/ActualPixels=Actual Pixels", ids.actualPixels, Command(kKeyActualPixels)},
        },
        kEnabledUnlessDisabled);
  });
}

// Sets only a title and an ID, as do the other menus down to Help; with no items made, no
// FillOrDispose is needed.
CLvImageMenu::CLvImageMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Image/Title=Image"), GetLumenvaleMenuIDs().image, 0) {}
CLvLayerMenu::CLvLayerMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Layer/Title=Layer"), GetLumenvaleMenuIDs().layer, 0) {}
CLvTypeMenu::CLvTypeMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Type/Title=Type"), GetLumenvaleMenuIDs().type, 0) {}
CLvSelectMenu::CLvSelectMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Select/Title=Select"), GetLumenvaleMenuIDs().select, 0) {}
CLvFilterMenu::CLvFilterMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Filter/Title=Filter"), GetLumenvaleMenuIDs().filter, 0) {}
CLv3DMenu::CLv3DMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/3D/Title=3D"), GetLumenvaleMenuIDs().threeD, 0) {}
CLvWindowMenu::CLvWindowMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Window/Title=Window"), GetFrameworkMenuIDs().window, 0) {}
CLvHelpMenu::CLvHelpMenu(CMenuBarLink* bar)
    : CMenu(bar, CString("$$$/Tarvo/Lumenvale/Menu/Help/Title=Help"), GetFrameworkMenuIDs().help, 0) {}

// Each menu gets this bar in its constructor, so the pointers are not kept here. If one menu
// throws, the new expression frees that menu's memory and the catch block disposes of those
// already made, since the destructor below does not run for a bar whose constructor failed.
CLumenvaleMenuBar::CLumenvaleMenuBar() {
  try {
    new CLvSystemMenu(this);
    new CLvFileMenu(this);
    new CLvEditMenu(this);
    new CLvImageMenu(this);
    new CLvLayerMenu(this);
    new CLvTypeMenu(this);
    new CLvSelectMenu(this);
    new CLvFilterMenu(this);
    new CLv3DMenu(this);
    new CLvViewMenu(this);
    new CLvWindowMenu(this);
    new CLvHelpMenu(this);
  } catch (...) {
    DisposeMenus();
    throw;
  }
}

CLumenvaleMenuBar::~CLumenvaleMenuBar() { DisposeMenus(); }

// The caller receives a bar made with plain new and has to see that it is deleted; a construction
// failure reaches it as an exception, not as null.
CMenuBarBase* MakeLumenvaleMenuBar() { return new CLumenvaleMenuBar(); }

}  // namespace Tarvo
