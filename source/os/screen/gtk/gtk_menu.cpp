/*
 * Shows a Menu as a GTK pop-up and blocks until it has gone, returning the chosen item's id or
 * nothing. The items live in a plain list, and PopUp builds fresh widgets from it on each call,
 * with BuildMenu and BuildItem calling each other for submenus. The signal handlers write into a
 * PopUpRun on PopUp's stack, which the nested event loop watches, so that loop must end before
 * PopUp returns.
 */
#include <gtk/gtk.h>

#include "os/event_loop.h"
#include "os/screen/gtk/gtk_backend.h"
#include "os/screen/menu_items.h"
#include "os/screen/user_waits.h"

namespace Tarvo::os::screen {

namespace {

// A pop-up's state while it is up: GTK answers at once and sends "deactivate" before the chosen item's
// "activate", so the run ends at an idle turn after the menu has gone.
struct PopUpRun {
  std::optional<uint32_t> choice;
  bool closed = false;
};

void OnActivate(GtkMenuItem* item, gpointer data) {
  auto* const run = static_cast<PopUpRun*>(data);
  run->choice = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), "lumenvale-id"));
}

gboolean EndRun(gpointer data) {
  static_cast<PopUpRun*>(data)->closed = true;
  // The flag changes inside a GLib callback, so the loop is woken to test its condition again.
  EventLoop::Main().Wake();
  return G_SOURCE_REMOVE;
}

void OnDeactivate(GtkMenuShell*, gpointer data) {
  g_idle_add_full(G_PRIORITY_LOW, EndRun, data, nullptr);  // after the item's activate
}

GtkWidget* BuildMenu(const Menu& menu, PopUpRun& run);

GtkWidget* BuildItem(const MenuItem& item, PopUpRun& run) {
  if (item.separator) return gtk_separator_menu_item_new();
  GtkWidget* const widget = item.checked ? gtk_check_menu_item_new() : gtk_menu_item_new();
  // Setting the mark emits "activate", so it has to come before OnActivate is connected below;
  // otherwise building a checked item would already record it as the choice.
  if (item.checked) gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), TRUE);
  GtkWidget* const label = gtk_accel_label_new(item.text.c_str());  // plain text, never markup
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  gtk_container_add(GTK_CONTAINER(widget), label);
  if (!item.keyLabel.empty()) {
    guint key = 0;
    GdkModifierType modifiers = static_cast<GdkModifierType>(0);
    gtk_accelerator_parse(item.keyLabel.c_str(), &key, &modifiers);
    // This only displays the shortcut; no accelerator is registered. A label that does not parse
    // leaves key at 0, and the item shows its text alone.
    if (key != 0) gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, modifiers);
  }
  gtk_widget_set_sensitive(widget, item.enabled);
  // GTK also activates an item when its submenu opens, so such an item gets no id and no handler,
  // and opening it is not taken for a choice.
  if (item.submenu != nullptr) {
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), BuildMenu(*item.submenu, run));
  } else {
    g_object_set_data(G_OBJECT(widget), "lumenvale-id", GUINT_TO_POINTER(item.id));
    g_signal_connect(widget, "activate", G_CALLBACK(OnActivate), &run);
  }
  return widget;
}

GtkWidget* BuildMenu(const Menu& menu, PopUpRun& run) {
  GtkWidget* const shell = gtk_menu_new();
  for (int i = 0; i < menu.Count(); ++i) gtk_menu_shell_append(GTK_MENU_SHELL(shell), BuildItem(menu.Item(i), run));
  gtk_widget_show_all(shell);
  return shell;
}

class GtkScreenMenu final : public Menu {
 public:
  explicit GtkScreenMenu(MenuListener* listener) : listener_(listener) {}

  int Count() const override { return items_.Count(); }
  const MenuItem& Item(int index) const override { return items_.At(index); }
  void Insert(int index, const MenuItem& item) override { items_.Insert(index, item); }
  void Remove(int index) override { items_.Remove(index); }
  void Update(int index, const MenuItem& item) override { items_.Update(index, item); }

  std::optional<uint32_t> PopUp(Point where) override {
    // The listener comes first so that changes it makes to the items are in the widgets built
    // below.
    if (listener_ != nullptr) listener_->WillOpen(*this);
    PopUpRun run;
    GtkWidget* const shell = BuildMenu(*this, run);
    g_object_ref_sink(shell);
    g_signal_connect(shell, "deactivate", G_CALLBACK(OnDeactivate), &run);
    GdkDisplay* const display = gdk_display_get_default();
    GdkWindow* const root = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
    const GdkRectangle at{static_cast<int>(where.x), static_cast<int>(where.y), 1, 1};
    GdkEvent* current = gtk_get_current_event();
    GdkEvent* const trigger = current != nullptr ? current : CopyOfLastButtonPress();
    gtk_menu_popup_at_rect(GTK_MENU(shell), root, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
    // Both sources return a copy that is ours to free.
    if (trigger != nullptr) gdk_event_free(trigger);
    // A menu that never opened sends no "deactivate", and the loop below would wait without end.
    if (!gtk_widget_get_visible(shell)) {
      run.closed = true;  // no grab: the menu could not open
    }
    {
      // Cancelling the wait deactivates the menu, so it ends by the usual path with no choice. The
      // block drops the callback before the shell is destroyed.
      const UserWait wait([shell] { gtk_menu_shell_cancel(GTK_MENU_SHELL(shell)); });
      EventLoop::Main().RunUntil([&run] { return run.closed; });
    }
    // Disconnected first, so that destroying the shell cannot queue another EndRun for a run that
    // is about to go.
    g_signal_handlers_disconnect_by_data(shell, &run);
    gtk_widget_destroy(shell);
    g_object_unref(shell);
    if (listener_ != nullptr) listener_->DidClose(*this);
    return run.choice;
  }

 private:
  MenuListener* listener_;
  MenuItems items_;
};

}  // namespace

std::unique_ptr<Menu> GtkScreen::MakeMenu(MenuListener* listener) { return std::make_unique<GtkScreenMenu>(listener); }

}  // namespace Tarvo::os::screen
