/*
 * Takes files dragged onto a window and passes them to its listener. A drag's first motion only
 * asks for the data; when it arrives, OnReceived stores the paths and answers the source, and
 * later motions reuse them. A drop asks for the data again, and the dropping flag tells OnReceived
 * to deliver the files and finish the drag. These steps share one DragState per window, which
 * lives as long as the window's widget.
 */
#include <string>
#include <vector>

#include "os/screen/gtk/gtk_backend.h"

namespace Tarvo::os::screen {

namespace {

constexpr guint kUriListTarget = 1;

// A drag over one window: its files, fetched once when it enters, and whether the drop is under way.
struct DragState {
  GtkScreenWindow* window = nullptr;
  std::vector<std::string> paths{};
  bool fetched = false;
  bool dropping = false;
  Point where{};
};

DragState* StateOf(gpointer data) { return static_cast<DragState*>(data); }

// Turns the received URIs into local paths. A URI that is not a local file converts to null and is
// skipped, and a selection without URIs gives an empty list.
std::vector<std::string> PathsOf(GtkSelectionData* data) {
  std::vector<std::string> paths{};
  gchar** const uris = gtk_selection_data_get_uris(data);
  if (uris == nullptr) return paths;
  for (gchar** uri = uris; *uri != nullptr; ++uri) {
    gchar* const path = g_filename_from_uri(*uri, nullptr, nullptr);
    if (path != nullptr) paths.emplace_back(path);
    g_free(path);
  }
  g_strfreev(uris);
  return paths;
}

// GTK counts from the window's top left: with the content at 100, 50, a position of 20, 30 becomes
// 120, 80.
Point GlobalPoint(const GtkScreenWindow& window, gint x, gint y) {
  const Rect content = window.ContentRect();
  return Point{static_cast<double>(content.x + x), static_cast<double>(content.y + y)};
}

// Only starts the request; the answer comes later through OnReceived.
void Fetch(GtkWidget* widget, GdkDragContext* context, guint time) {
  gtk_drag_get_data(widget, context, gdk_atom_intern_static_string("text/uri-list"), time);
}

gboolean OnMotion(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer data) {
  DragState& drag = *StateOf(data);
  drag.where = GlobalPoint(*drag.window, x, y);
  // Without the paths the listener cannot judge the drag yet, so the status is left to OnReceived.
  if (!drag.fetched) {
    Fetch(widget, context, time);
    return TRUE;
  }
  WindowListener* const listener = drag.window->Listener();
  const bool welcome = listener != nullptr && listener->DragMoved(drag.paths, drag.where);
  gdk_drag_status(context, welcome ? GDK_ACTION_COPY : static_cast<GdkDragAction>(0), time);
  return TRUE;
}

void OnLeave(GtkWidget*, GdkDragContext*, guint, gpointer data) {
  DragState& drag = *StateOf(data);
  if (drag.dropping) return;  // a drop leaves first; the data arrives after
  if (WindowListener* listener = drag.window->Listener()) listener->DragLeft();
  // Forgetting the files makes the next entry fetch them anew, since it may be another drag.
  drag.fetched = false;
  drag.paths.clear();
}

gboolean OnDrop(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer data) {
  DragState& drag = *StateOf(data);
  drag.where = GlobalPoint(*drag.window, x, y);
  // Has to be set before the fetch, as OnReceived tells a drop from a hover by it.
  drag.dropping = true;
  Fetch(widget, context, time);
  return TRUE;
}

void OnReceived(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* selection, guint, guint time,
                gpointer data) {
  DragState& drag = *StateOf(data);
  drag.paths = PathsOf(selection);
  drag.fetched = true;
  WindowListener* const listener = drag.window->Listener();
  if (!drag.dropping) {
    const bool welcome = listener != nullptr && listener->DragMoved(drag.paths, drag.where);
    gdk_drag_status(context, welcome ? GDK_ACTION_COPY : static_cast<GdkDragAction>(0), time);
    return;
  }
  const bool taken = listener != nullptr && listener->Dropped(drag.paths, drag.where);
  // FALSE keeps the source from deleting its files: the drag is a copy.
  gtk_drag_finish(context, taken, FALSE, time);
  if (listener != nullptr) listener->DragLeft();
  // Keeps the window and resets the rest, so the next drag starts with a fetch.
  drag = DragState{drag.window};
}

void FreeState(gpointer data) { delete StateOf(data); }

}  // namespace

// Files dragged from other programs reach the window's listener.
void AcceptDrops(GtkScreenWindow& window) {
  GtkWidget* const widget = window.Widget();
  static const GtkTargetEntry kTargets[] = {{const_cast<gchar*>("text/uri-list"), 0, kUriListTarget}};
  // With no default behaviour chosen, GTK leaves the status and the finish to the handlers here.
  gtk_drag_dest_set(widget, static_cast<GtkDestDefaults>(0), kTargets, 1, GDK_ACTION_COPY);
  auto* const state = new DragState{&window};
  // The widget owns the state and frees it at its own end. Call this once per window: storing a
  // second state under the same key would free the first while its handlers still point to it.
  g_object_set_data_full(G_OBJECT(widget), "lumenvale-drag", state, FreeState);
  g_signal_connect(widget, "drag-motion", G_CALLBACK(OnMotion), state);
  g_signal_connect(widget, "drag-leave", G_CALLBACK(OnLeave), state);
  g_signal_connect(widget, "drag-drop", G_CALLBACK(OnDrop), state);
  g_signal_connect(widget, "drag-data-received", G_CALLBACK(OnReceived), state);
}

}  // namespace Tarvo::os::screen
