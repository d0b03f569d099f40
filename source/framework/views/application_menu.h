// CAppleMenu: the application menu. Its own items come first; after them the placeholder stands for the entries
// that the menu puts into its native menu itself (Services, Hide, Hide Others, Show All, Quit and the separators
// between them), which no framework item owns. The window side acts on those entries by their ids: Hide and Quit;
// Services, Hide Others and Show All stay disabled, having nothing to act on here.
#pragma once

#include <cstdint>

#include "framework/views/menu.h"

namespace Tarvo {

class CAppleMenu : public CMenu {
 public:
  // Ids of the native entries, below every interned identifier.
  static constexpr std::uint32_t kServicesEntry = 1;
  static constexpr std::uint32_t kHideEntry = 2;
  static constexpr std::uint32_t kHideOthersEntry = 3;
  static constexpr std::uint32_t kShowAllEntry = 4;
  static constexpr std::uint32_t kQuitEntry = 5;

  // A menu titled U+0014, which never reaches the native side, appended to the bar when one is given.
  CAppleMenu(CMenuBarLink* menuBar, CMenuID id);
  ~CAppleMenu() override;

  CAppleItems* GetApplicationItems() const { return applicationItems_; }

  // What Hide and Quit do, set by the window side; the entry's id is passed. Without one they do nothing.
  using EntryHandler = void (*)(std::uint32_t entry);
  static void SetEntryHandler(EntryHandler handler);

  void ChooseOwnEntry(std::uint32_t id) override;
  // The framework's items first, then the keys of Hide and Quit.
  bool HandleKeyEquivalent(CKeyboardMessage& message) override;

 private:
  void AddApplicationEntries();

  CAppleItems* applicationItems_ = nullptr;
};

}  // namespace Tarvo
