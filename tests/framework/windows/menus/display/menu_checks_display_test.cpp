// A menu tree edited at random and then popped up on the display: the toolkit's own menu widgets, read while the menu
// is open, list the flattened tree with its texts, enabled and checked states, and the screen shows a check mark
// exactly on the checked rows.
#include <cairo.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/services/service.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_kinds.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::ScreenPixel;
using os::screen::testing::Screenshot;
using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

// A rectangle on the screen.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// One entry of the open menu as the toolkit holds it, and where its check mark and its label sit on the screen.
struct Row {
  bool separator = false;
  std::string label;
  bool sensitive = false;
  bool checked = false;
  Box mark;
  Box text;
};

// The same entry as the tree says it should be.
struct Expected {
  bool separator = false;
  std::string label;
  bool enabled = false;
  bool checked = false;
  bool operator==(const Expected&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  if (e.separator) return out << "----";
  return out << '"' << e.label << '"' << (e.enabled ? " on" : " off") << (e.checked ? " checked" : "");
}

// The popped-up menu that GTK shows, if one is up and placed.
GtkWidget* OpenToolkitMenu() {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at != nullptr; at = at->next) {
    GtkWidget* window = GTK_WIDGET(at->data);
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
    if (gtk_widget_get_mapped(window) && child != nullptr && GTK_IS_MENU(child)) found = child;
  }
  g_list_free(windows);
  return found;
}

Box OnScreen(GtkWidget* widget, GtkWidget* toplevel) {
  int x = 0, y = 0, originX = 0, originY = 0;
  gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &x, &y);
  gdk_window_get_origin(gtk_widget_get_window(toplevel), &originX, &originY);
  GtkAllocation size;
  gtk_widget_get_allocation(widget, &size);
  return {originX + x, originY + y, originX + x + size.width, originY + y + size.height};
}

std::vector<Row> ReadRows(GtkWidget* menu) {
  std::vector<Row> rows;
  GtkWidget* toplevel = gtk_widget_get_toplevel(menu);
  GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* at = children; at != nullptr; at = at->next) {
    GtkWidget* item = GTK_WIDGET(at->data);
    Row row;
    row.separator = GTK_IS_SEPARATOR_MENU_ITEM(item);
    if (!row.separator) {
      const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
      row.label = label != nullptr ? label : "";
      row.sensitive = gtk_widget_get_sensitive(item);
      row.checked = GTK_IS_CHECK_MENU_ITEM(item) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item));
      const Box whole = OnScreen(item, toplevel);
      row.text = OnScreen(gtk_bin_get_child(GTK_BIN(item)), toplevel);
      // The mark's place: the row's height left of the label, a pixel in from the row's edges.
      row.mark = {whole.left + 1, whole.top + 1, row.text.left - 1, whole.bottom - 1};
    }
    rows.push_back(row);
  }
  g_list_free(children);
  return rows;
}

// Pixels of a screen box that stand out from the box's commonest colour (its background): text or a mark.
int InkIn(cairo_surface_t* shot, const Box& box) {
  cairo_surface_flush(shot);
  const int width = cairo_image_surface_get_width(shot);
  const int height = cairo_image_surface_get_height(shot);
  const int left = std::max(box.left, 0), right = std::min(box.right, width);
  const int top = std::max(box.top, 0), bottom = std::min(box.bottom, height);
  if (left >= right || top >= bottom) return -1;
  const unsigned char* data = cairo_image_surface_get_data(shot);
  const int stride = cairo_image_surface_get_stride(shot);
  auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
  std::map<std::uint32_t, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ++counts[pixel(x, y)];
  }
  const std::uint32_t background =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  auto channel = [](std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); };
  int ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t colour = pixel(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(channel(colour, shift) - channel(background, shift)) > 40) {
          ++ink;
          break;
        }
      }
    }
  }
  return ink;
}

// The screen box around every row.
Box MenuBox(const std::vector<Row>& rows) {
  Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (const Row& row : rows) {
    if (row.separator) continue;
    box = {std::min(box.left, row.mark.left), std::min(box.top, row.mark.top), std::max(box.right, row.text.right),
           std::max(box.bottom, row.mark.bottom)};
  }
  return box;
}

std::vector<std::uint32_t> PixelsOf(cairo_surface_t* shot, const Box& box) {
  std::vector<std::uint32_t> pixels;
  const int right = std::min(box.right, cairo_image_surface_get_width(shot));
  const int bottom = std::min(box.bottom, cairo_image_surface_get_height(shot));
  for (int y = std::max(box.top, 0); y < bottom; ++y) {
    for (int x = std::max(box.left, 0); x < right; ++x) pixels.push_back(ScreenPixel(shot, x, y));
  }
  return pixels;
}

// Answers the update queries for the items it was told of: enables or disables them and checks them, through the
// native location that the query carries, as a dialog does for its own menus.
class Target : public CMessenger {
 public:
  std::map<std::uint32_t, bool> answers;  // id -> enabled; every answered item is checked
  bool DoMenu(CMenuMessage& message) override {
    const auto answer = answers.find(message.GetWhat());
    if (answer == answers.end() || message.GetItem() == nullptr) return false;
    message.EnableItem(answer->second);
    message.GetItem()->SetChecked(true, static_cast<CMenu*>(message.GetNativeMenu()),
                                  static_cast<std::uint32_t>(message.GetIndex()));
    return false;
  }
};

// Random inserts, removals and updates on a tree of nested groups. The tree stays short enough to open unscrolled.
class TreeEditor {
 public:
  explicit TreeEditor(CMenu& menu, Target& target, unsigned seed) : menu_(menu), target_(target), random_(seed) {
    groups_.push_back(&menu);
  }

  void Edit(int steps) {
    for (int step = 0; step < steps; ++step) {
      CGroupItem* group = groups_[random_() % groups_.size()];
      const std::uint32_t count = group->GetItemCount();
      const bool full = menu_.GetNativeCount() >= kMostEntries;
      switch (random_() % 8) {
        case 0:
        case 1:
          if (!full) InsertLeaf(*group, count);
          break;
        case 2:
          if (!full) {
            auto* child = new CGroupItem(CItemID());
            group->InsertItem(Below(count + 1), child);
            groups_.push_back(child);
          }
          break;
        case 3:
          if (!full) group->InsertItem(Below(count + 1), new CSeparatorItem());
          break;
        case 4:
          if (count != 0) Delete(*group, Below(count));
          break;
        default:
          if (count != 0) Update(*group->GetItem(Below(count)));
          break;
      }
    }
  }

 private:
  static constexpr std::uint32_t kMostEntries = 26;

  std::uint32_t Below(std::uint32_t limit) { return static_cast<std::uint32_t>(random_() % limit); }

  void InsertLeaf(CGroupItem& group, std::uint32_t count) {
    const std::string name = "Entry " + std::to_string(made_++);
    unsigned flags = 0;
    if (random_() % 3 != 0) flags |= MenuFlags::kDefaultEnabled;
    if (random_() % 2 != 0) flags |= MenuFlags::kDefaultChecked;
    // Some keep what they are given: the update pass leaves them alone when nobody answers.
    if (random_() % 4 == 0) flags |= MenuFlags::kNoAutoUpdate | MenuFlags::kEnabled;
    const CItemID id(("checks/item/" + std::to_string(made_)).c_str());
    group.InsertItem(Below(count + 1), new CCommandItem(CString(name.c_str()), id, flags));
    // A few are answered by the target, which checks them and enables or disables them.
    if (random_() % 5 == 0) target_.answers[static_cast<std::uint32_t>(id)] = random_() % 2 == 0;
  }

  void Delete(CGroupItem& group, std::uint32_t index) {
    CMenuItem* removed = group.RemoveItemAt(index);
    // A removed group takes its nested groups with it.
    std::erase_if(groups_, [removed](CGroupItem* g) {
      for (CMenuItem* at = g; at != nullptr; at = at->GetGroup()) {
        if (at == removed) return true;
      }
      return false;
    });
    delete removed;
  }

  void Update(CMenuItem& item) {
    if (dynamic_cast<CTextItem*>(&item) == nullptr) return;
    switch (random_() % 3) {
      case 0:
        item.SetEnabled(!item.IsEnabled(), nullptr, 0);
        break;
      case 1:
        item.SetChecked(!item.IsChecked(), nullptr, 0);
        break;
      default:
        item.SetText(CString(("Renamed " + std::to_string(made_++)).c_str()), nullptr, 0);
        break;
    }
  }

  CMenu& menu_;
  Target& target_;
  std::mt19937 random_;
  std::vector<CGroupItem*> groups_;
  int made_ = 0;
};

// The leaves of a menu tree in tree order, as the native menu should list them.
void Flatten(CMenuItem& item, std::vector<Expected>& entries) {
  if (dynamic_cast<CSeparatorItem*>(&item) != nullptr) {
    entries.push_back({true, "", false, false});
  } else if (dynamic_cast<CSoloItem*>(&item) != nullptr) {
    entries.push_back({false, item.GetText().ToNative(), item.IsEnabled(), item.IsChecked()});
  } else {
    for (std::uint32_t i = 0; i < item.GetItemCount(); ++i) Flatten(*item.GetItem(i), entries);
  }
}

// What is seen of one open menu.
struct Seen {
  std::vector<Row> rows;
  std::vector<Expected> tree;  // read while the menu was open, after its update pass
  cairo_surface_t* shot = nullptr;
};

class MenuChecksOnDisplay : public ::testing::Test {
 protected:
  MenuChecksOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  ~MenuChecksOnDisplay() override {
    window.reset();
    ShutdownServices();
  }
  void SetUp() override {
    ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, {700, 100, 1000, 300}), 0, false);
    window->SetTitle("checked entries");
    window->CExecutable::Open();
    ASSERT_TRUE(WaitFor([this] { return window->GetNSWindow()->IsKeyWindow(); }));
    // Away from where the menu opens, so that no row is lit under the pointer.
    Shell("xdotool mousemove --sync 1270 1010");
  }

  // Pops the menu up, reads it once the toolkit has drawn every label, then closes it.
  Seen PopUpAndRead(CMenu& menu) {
    Seen seen;
    const double deadline = os::SecondsSinceBoot() + 30;
    bool done = false;
    std::vector<std::uint32_t> previous;
    double lastShot = 0;
    os::EventLoop& loop = os::EventLoop::Main();
    const os::EventLoop::TimerId probe = loop.StartRepeatingTimer(0.1, [&] {
      // A screenshot can take longer than the timer's interval; the loop is left a turn between shots, or the timer
      // would always be due and the toolkit would never get to draw the menu.
      if (os::SecondsSinceBoot() - lastShot < 0.1) return;
      GtkWidget* shown = OpenToolkitMenu();
      if (done || shown == nullptr) return;
      std::vector<Row> rows = ReadRows(shown);
      cairo_surface_t* shot = Screenshot();
      const bool drawn = std::all_of(rows.begin(), rows.end(),
                                     [&](const Row& row) { return row.separator || InkIn(shot, row.text) > 0; });
      // The marks may fade in after the labels: the menu is read once two shots in a row show it alike.
      std::vector<std::uint32_t> pixels = PixelsOf(shot, MenuBox(rows));
      const bool settled = drawn && pixels == previous;
      previous = std::move(pixels);
      lastShot = os::SecondsSinceBoot();
      if (!settled && os::SecondsSinceBoot() < deadline) {
        cairo_surface_destroy(shot);
        return;
      }
      seen.rows = std::move(rows);
      seen.shot = shot;
      Flatten(menu, seen.tree);
      done = true;
      gtk_menu_shell_cancel(GTK_MENU_SHELL(shown));
    });
    menu.PopUp(&target, CPointD{80, 60});
    loop.StopTimer(probe);
    return seen;
  }

  std::unique_ptr<CWindow> window;
  Target target;
};

TEST_F(MenuChecksOnDisplay, AfterRandomEditsTheOpenMenuShowsTheTreesEntriesAndTheirCheckMarks) {
  CMenu menu(CMenuID(), MenuFlags::kDefaultEnabled);
  TreeEditor editor(menu, target, 19);
  int checkedRows = 0, uncheckedRows = 0, checkedDisabledRows = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    editor.Edit(round == 0 ? 120 : 40);
    Seen seen = PopUpAndRead(menu);
    ASSERT_NE(seen.shot, nullptr) << "the menu did not open";

    std::vector<Expected> shown;
    for (const Row& row : seen.rows) {
      shown.push_back({row.separator, row.separator ? "" : row.label, row.separator ? false : row.sensitive,
                       row.separator ? false : row.checked});
    }
    EXPECT_EQ(shown, seen.tree);

    // A mark is drawn on every checked row, enabled or not, and nothing on the others.
    for (std::size_t i = 0; i < seen.rows.size(); ++i) {
      const Row& row = seen.rows[i];
      if (row.separator) continue;
      const int ink = InkIn(seen.shot, row.mark);
      ASSERT_GE(ink, 0) << "row " << i << " lies off the screen";
      if (row.checked) {
        EXPECT_GE(ink, 6) << "no mark on checked row " << i << " " << row.label;
        ++checkedRows;
        if (!row.sensitive) ++checkedDisabledRows;
      } else {
        EXPECT_EQ(ink, 0) << "a mark on unchecked row " << i << " " << row.label;
        ++uncheckedRows;
      }
    }
    const Box& first = seen.rows.front().mark;
    const Box& last = seen.rows.back().mark;
    cairo_surface_t* part =
        cairo_surface_create_for_rectangle(seen.shot, first.left - 8, first.top - 8, 320, last.bottom - first.top + 16);
    const auto file = std::filesystem::temp_directory_path() / ("menu-checks-" + std::to_string(round) + ".png");
    cairo_surface_write_to_png(part, file.c_str());
    cairo_surface_destroy(part);
    cairo_surface_destroy(seen.shot);
  }
  // The seed gives every kind of row.
  EXPECT_GT(checkedRows, 3);
  EXPECT_GT(uncheckedRows, 3);
  EXPECT_GT(checkedDisabledRows, 0);
}

}  // namespace
}  // namespace Tarvo
