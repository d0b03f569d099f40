#include <cctype>

#include "os/screen/gtk/gtk_backend.h"
#include "os/screen/user_waits.h"

namespace Tarvo::os::screen {

namespace {

GtkMessageType TypeOf(AlertKind kind) {
  switch (kind) {
    case AlertKind::kCaution:
      return GTK_MESSAGE_WARNING;
    case AlertKind::kStop:
      return GTK_MESSAGE_ERROR;
    case AlertKind::kNote:
      break;
  }
  return GTK_MESSAGE_INFO;
}

// The toolkit's own modal run of an alert, a panel or a question, which ends as cancelled when the waits are
// ended from outside.
gint RunToolkitDialog(GtkWidget* dialog) {
  const UserWait wait([dialog] { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL); });
  return gtk_dialog_run(GTK_DIALOG(dialog));
}

// The file panel whose modal run is under way, for the editing actions passed to it from outside.
GtkWidget* runningPanel = nullptr;

// Runs the panel modally, known as the running panel meanwhile.
gint RunPanel(GtkWidget* panel) {
  GtkWidget* const outer = runningPanel;
  runningPanel = panel;
  const gint response = RunToolkitDialog(panel);
  runningPanel = outer;
  return response;
}

GtkWindow* KeyParent() {
  Screen* const screen = Started();
  Window* const key = screen != nullptr ? screen->KeyWindow() : nullptr;
  return key != nullptr ? GTK_WINDOW(static_cast<GtkScreenWindow*>(key)->Widget()) : nullptr;
}

// Button texts stand as they are: an underscore is not a mnemonic.
std::string Literal(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    escaped.push_back(c);
    if (c == '_') escaped.push_back('_');
  }
  return escaped;
}

// Extensions match without regard to case: each letter becomes a [xX] class.
std::string PatternOf(const std::string& extension) {
  std::string pattern = "*.";
  for (const unsigned char c : extension) {
    if (std::isalpha(c)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(c));
      pattern += static_cast<char>(std::toupper(c));
      pattern += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']') {
      pattern += '[';
      pattern += static_cast<char>(c);
      pattern += ']';
    } else {
      pattern += static_cast<char>(c);
    }
  }
  return pattern;
}

void AddFilters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& filter : filters) {
    GtkFileFilter* const gtkFilter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtkFilter, filter.name.c_str());
    for (const std::string& extension : filter.extensions) {
      gtk_file_filter_add_pattern(gtkFilter, PatternOf(extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtkFilter);
  }
}

// The chosen file of an accepted panel; nothing when it was cancelled.
std::optional<std::string> ChosenFile(GtkWidget* dialog, gint response) {
  std::optional<std::string> path;
  if (response == GTK_RESPONSE_ACCEPT) {
    gchar* const name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (name != nullptr) path = std::string(name);
    g_free(name);
  }
  return path;
}

// Asks whether an existing file may be replaced; Replace is the default, as in the toolkit's own question.
bool ConfirmReplace(GtkWidget* parent, const std::string& path) {
  gchar* const name = g_path_get_basename(path.c_str());
  GtkWidget* const question =
      gtk_message_dialog_new(GTK_WINDOW(parent), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
                             "A file named \u201c%s\u201d already exists. Do you want to replace it?", name);
  g_free(name);
  gtk_dialog_add_button(GTK_DIALOG(question), "_Cancel", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(question), "_Replace", GTK_RESPONSE_ACCEPT);
  gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
  const gint response = RunToolkitDialog(question);
  gtk_widget_destroy(question);
  return response == GTK_RESPONSE_ACCEPT;
}

}  // namespace

AlertAnswer GtkScreen::RunAlert(const AlertRequest& request) {
  GtkWidget* const dialog = gtk_message_dialog_new(KeyParent(), GTK_DIALOG_MODAL, TypeOf(request.kind),
                                                   GTK_BUTTONS_NONE, "%s", request.message.c_str());
  if (!request.title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
  if (!request.details.empty()) {
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", request.details.c_str());
  }
  const std::vector<std::string> buttons = request.buttons.empty() ? std::vector<std::string>{"OK"} : request.buttons;
  for (int i = static_cast<int>(buttons.size()) - 1; i >= 0; --i) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), Literal(buttons[static_cast<size_t>(i)]).c_str(), i);
  }
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), 0);
  const gint response = RunToolkitDialog(dialog);
  gtk_widget_destroy(dialog);
  return response >= 0 ? response : request.cancelButton;
}

std::optional<std::string> GtkScreen::RunOpenPanel(const OpenPanelRequest& request) {
  const std::string button = request.button.empty() ? "_Open" : Literal(request.button);
  GtkWidget* const dialog =
      gtk_file_chooser_dialog_new(request.title.c_str(), KeyParent(), GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                  GTK_RESPONSE_CANCEL, button.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* const chooser = GTK_FILE_CHOOSER(dialog);
  AddFilters(chooser, request.filters);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  if (!request.folder.empty()) {
    gtk_file_chooser_set_current_folder(chooser, request.folder.c_str());
  } else {
    // Without a folder of its own the panel starts in the working folder, not in the toolkit's list of recent
    // files: there the toolkit hands the keys typed into its location field to that field before it is realized.
    gchar* const here = g_get_current_dir();
    gtk_file_chooser_set_current_folder(chooser, here);
    g_free(here);
  }
  if (!request.folder.empty() && !request.name.empty()) {
    gchar* const proposed = g_build_filename(request.folder.c_str(), request.name.c_str(), nullptr);
    gtk_file_chooser_set_filename(chooser, proposed);
    g_free(proposed);
  }
  // A file of another type, typed into the location field, is refused: the panel stays for another choice.
  for (;;) {
    std::optional<std::string> chosen = ChosenFile(dialog, RunPanel(dialog));
    if (!chosen || IsOfPanelTypes(*chosen, request.filters)) {
      gtk_widget_destroy(dialog);
      return chosen;
    }
    gtk_widget_error_bell(dialog);
  }
}

// The extension goes on before the question whether to replace a file of that name, so the question is ours.
std::optional<std::string> GtkScreen::RunSavePanel(const SavePanelRequest& request) {
  const std::string button = request.button.empty() ? "_Save" : Literal(request.button);
  GtkWidget* const dialog =
      gtk_file_chooser_dialog_new(request.title.c_str(), KeyParent(), GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                  GTK_RESPONSE_CANCEL, button.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* const chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  if (!request.folder.empty()) gtk_file_chooser_set_current_folder(chooser, request.folder.c_str());
  gtk_file_chooser_set_current_name(chooser, request.name.c_str());
  AddFilters(chooser, request.filters);
  for (;;) {
    const gint response = RunPanel(dialog);
    gchar* const chosen = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(chooser) : nullptr;
    if (chosen == nullptr) break;
    const std::string path = WithSaveExtension(chosen, request.extension);
    g_free(chosen);
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS) || ConfirmReplace(dialog, path)) {
      gtk_widget_destroy(dialog);
      return path;
    }
    gchar* const name = g_path_get_basename(path.c_str());
    gtk_file_chooser_set_current_name(chooser, name);
    g_free(name);
  }
  gtk_widget_destroy(dialog);
  return std::nullopt;
}

bool GtkScreen::EditRunningPanel(PanelEdit edit) {
  if (runningPanel == nullptr) return false;
  GtkWidget* const focus = gtk_window_get_focus(GTK_WINDOW(runningPanel));
  if (focus == nullptr || !GTK_IS_EDITABLE(focus)) return false;
  GtkEditable* const field = GTK_EDITABLE(focus);
  switch (edit) {
    case PanelEdit::kCut:
      gtk_editable_cut_clipboard(field);
      break;
    case PanelEdit::kCopy:
      gtk_editable_copy_clipboard(field);
      break;
    case PanelEdit::kPaste:
      gtk_editable_paste_clipboard(field);
      break;
    case PanelEdit::kClear:
      gtk_editable_delete_selection(field);
      break;
    case PanelEdit::kSelectAll:
      gtk_editable_select_region(field, 0, -1);
      break;
  }
  return true;
}

}  // namespace Tarvo::os::screen
