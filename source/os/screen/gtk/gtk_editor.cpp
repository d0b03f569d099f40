/*
 * Runs a native GTK text field inside a window: a text view in a scrolled window for several
 * lines, an entry for a single line or a secret. A non-null buffer_ marks the text view, and the
 * methods branch on it. Typing reaches Changed through the toolkit's signal, while Paste, Clear,
 * Undo and Redo build a whole new state and put it in through Restore. Both ways record a step
 * from last_ to the new state and then tell the listener. SetText instead starts a new history and
 * sends no notice.
 */
#include "os/screen/gtk/gtk_editor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "os/screen/gtk/gtk_backend.h"

namespace Tarvo::os::screen {

namespace {

// The field under the editor draws the background, so the editor draws none.
constexpr char kPlainStyle[] =
    "entry, textview, textview text, scrolledwindow { min-height: 0; min-width: 0; padding: 0; margin: 0; "
    "border: none; box-shadow: none; outline: none; background: none; } "
    "scrolledwindow undershoot, scrolledwindow overshoot { background: none; }";

// A colour 0xRRGGBB as CSS.
std::string CssColour(uint32_t rgb) {
  // Room for the hash sign, six digits and the closing null. The mask drops higher bits, so
  // 0xFF1E90FF gives #1E90FF and the text fits.
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return colour;
}

// A family name as a quoted CSS string.
std::string CssString(const std::string& text) {
  // A quote or backslash is escaped so that it cannot end the string early, and a newline is left
  // out because CSS does not allow a bare one there. The name A"B becomes "A\"B".
  std::string quoted(1, '"');
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted.push_back('\\');
    if (c != '\n') quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

GtkEditor* Self(gpointer data) { return static_cast<GtkEditor*>(data); }

// The sender is untyped because the signal comes from the buffer of a text view but from the entry
// itself otherwise.
void OnChanged(gpointer, gpointer data) { Self(data)->Changed(); }

// Input methods show unfinished text here before it is committed; composing lasts while that text
// is not empty.
void OnPreeditChanged(GtkWidget*, gchar* preedit, gpointer data) {
  Self(data)->SetComposing(preedit != nullptr && preedit[0] != '\0');
}

// FALSE lets GTK's own focus handling run as well. A refusal by the listener is dealt with inside
// FocusLeaving, so its result is not needed here.
gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer data) {
  Self(data)->FocusLeaving();
  return FALSE;
}

gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer data) {
  Self(data)->FocusArrived();
  return FALSE;
}

// Tab traversal stays with the framework.
gboolean OnFocusMove(GtkWidget*, GtkDirectionType, gpointer) { return TRUE; }

}  // namespace

// Builds the widget, strips its styling, connects the signals and puts it at the top left of the
// window's layer; SetFrame moves it from there. The signals carry a plain pointer to this object,
// so the destructor has to disconnect them.
GtkEditor::GtkEditor(GtkScreenWindow& window, EditorKind kind, EditorListener* listener)
    : window_(window), kind_(kind), listener_(listener) {
  if (kind == EditorKind::kMultiLine) {
    widget_ = gtk_text_view_new();
    buffer_ = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget_));
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(widget_), GTK_WRAP_WORD_CHAR);
    g_signal_connect(buffer_, "changed", G_CALLBACK(OnChanged), this);
    g_signal_connect(widget_, "preedit-changed", G_CALLBACK(OnPreeditChanged), this);
    outer_ = gtk_scrolled_window_new(nullptr, nullptr);
    // Lines wrap, so nothing scrolls sideways. The external policy lets the text scroll up and
    // down without showing a scrollbar.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_NEVER, GTK_POLICY_EXTERNAL);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_NONE);
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(outer_), FALSE);
    gtk_container_add(GTK_CONTAINER(outer_), widget_);
    gtk_widget_show(widget_);
  } else {
    widget_ = gtk_entry_new();
    gtk_entry_set_has_frame(GTK_ENTRY(widget_), FALSE);
    // An entry otherwise asks for a width of many characters, which would keep it from fitting a
    // narrow frame.
    gtk_entry_set_width_chars(GTK_ENTRY(widget_), 1);
    if (kind == EditorKind::kSecure) gtk_entry_set_visibility(GTK_ENTRY(widget_), FALSE);
    g_signal_connect(widget_, "changed", G_CALLBACK(OnChanged), this);
    g_signal_connect(widget_, "preedit-changed", G_CALLBACK(OnPreeditChanged), this);
  }
  // outer_ is what gets placed, sized and shown, and widget_ is what takes text and focus. For an
  // entry they are the same widget.
  if (outer_ == nullptr) outer_ = widget_;
  // Takes a reference of our own besides the layer's, so that outer_ is still valid after it is
  // destroyed and until the destructor releases it.
  g_object_ref_sink(outer_);
  // Keeps GTK from selecting the whole text when an entry gets the focus. The setting belongs to
  // the toolkit's settings object, not to this widget, so other entries follow it too.
  g_object_set(gtk_widget_get_settings(widget_), "gtk-entry-select-on-focus", FALSE, nullptr);
  css_ = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css_, kPlainStyle, -1, nullptr);
  // A provider added to a style context styles that widget alone and not its children, so the
  // scrolled window and the text view both need it.
  for (GtkWidget* styled : {outer_, widget_}) {
    gtk_style_context_add_provider(gtk_widget_get_style_context(styled), GTK_STYLE_PROVIDER(css_),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  g_signal_connect(widget_, "focus-out-event", G_CALLBACK(OnFocusOut), this);
  g_signal_connect(widget_, "focus-in-event", G_CALLBACK(OnFocusIn), this);
  g_signal_connect(widget_, "focus", G_CALLBACK(OnFocusMove), this);
  gtk_fixed_put(GTK_FIXED(window_.Layer()), outer_, 0, 0);
  gtk_widget_show(outer_);
  window_.AddEditor(this);
}

GtkEditor::~GtkEditor() {
  window_.RemoveEditor(this);
  // Comes before the destruction, during which GTK may still send focus signals that would reach a
  // half-destroyed editor. The buffer is an object of its own, so its handlers are disconnected
  // separately.
  g_signal_handlers_disconnect_by_data(widget_, this);
  if (buffer_ != nullptr) g_signal_handlers_disconnect_by_data(buffer_, this);
  gtk_widget_destroy(outer_);
  g_object_unref(outer_);
  g_object_unref(css_);
}

void GtkEditor::SetFrame(const Rect& frame) {
  frame_ = frame;
  gtk_fixed_move(GTK_FIXED(window_.Layer()), outer_, frame.x, frame.y);
  // GTK reads -1 as no size request, so an empty or negative frame is held at one pixel. frame_
  // keeps the values as given, which is why LineCount limits the width again.
  gtk_widget_set_size_request(outer_, std::max(frame.width, 1), std::max(frame.height, 1));
}

void GtkEditor::SetVisible(bool visible) { gtk_widget_set_visible(outer_, visible); }

void GtkEditor::SetEditable(bool editable) {
  if (buffer_ != nullptr) {
    gtk_text_view_set_editable(GTK_TEXT_VIEW(widget_), editable);
  } else {
    gtk_editable_set_editable(GTK_EDITABLE(widget_), editable);
  }
}

bool GtkEditor::IsEditable() const {
  if (buffer_ != nullptr) return gtk_text_view_get_editable(GTK_TEXT_VIEW(widget_)) != FALSE;
  return gtk_editable_get_editable(GTK_EDITABLE(widget_)) != FALSE;
}

void GtkEditor::SetFont(const std::string& family, double pixelSize, bool bold) {
  fontStyle_ = " entry, textview, textview text { font-family: " + CssString(family) +
               ", sans-serif; font-size: " + std::to_string(pixelSize) +
               "px; font-weight: " + (bold ? "bold" : "normal") + "; }";
  Restyle();
}

void GtkEditor::SetTextColour(uint32_t rgb) {
  textColour_ = CssColour(rgb);
  Restyle();
}

void GtkEditor::SetSelectionColour(uint32_t rgb) {
  selectionColour_ = CssColour(rgb);
  Restyle();
}

// An entry has a single line and knows just a position from 0 to 1, so justified text stands at
// the left there.
void GtkEditor::SetAlignment(ParagraphAlignment alignment) {
  if (buffer_ != nullptr) {
    GtkJustification justification = GTK_JUSTIFY_LEFT;
    if (alignment == ParagraphAlignment::kCentre) justification = GTK_JUSTIFY_CENTER;
    if (alignment == ParagraphAlignment::kRight) justification = GTK_JUSTIFY_RIGHT;
    if (alignment == ParagraphAlignment::kJustified) justification = GTK_JUSTIFY_FILL;
    gtk_text_view_set_justification(GTK_TEXT_VIEW(widget_), justification);
    return;
  }
  float across = 0;
  if (alignment == ParagraphAlignment::kCentre) across = 0.5F;
  if (alignment == ParagraphAlignment::kRight) across = 1;
  gtk_entry_set_alignment(GTK_ENTRY(widget_), across);
}

// The text view's own layout of the text, in the view's font and at the frame's width, as the view wraps it.
int32_t GtkEditor::LineCount() const {
  if (buffer_ == nullptr) return 1;
  const std::string text = Text();
  PangoLayout* const layout = gtk_widget_create_pango_layout(widget_, text.c_str());
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // Pango measures in units of 1/1024 pixel, so a width of 200 becomes 204800. A negative width
  // would turn wrapping off, which the lower limit of 1 prevents.
  pango_layout_set_width(layout, std::max(frame_.width, 1) * PANGO_SCALE);
  const int32_t lines = pango_layout_get_line_count(layout);
  g_object_unref(layout);
  return lines;
}

// Loading replaces what the provider held before, so the sheet is put together anew from the plain
// style, the font and the colours. A colour that was not set is left out and stays with the theme.
void GtkEditor::Restyle() {
  std::string colours;
  if (!textColour_.empty()) {
    colours = " entry, textview text { color: " + textColour_ + "; caret-color: " + textColour_ + "; }";
  }
  if (!selectionColour_.empty()) {
    // The text colour is repeated for the selection, as the theme may have another colour for
    // selected text.
    colours += " entry selection, textview text selection { background-color: " + selectionColour_ + ";" +
               (textColour_.empty() ? std::string() : " color: " + textColour_ + ";") + " }";
  }
  const std::string css = kPlainStyle + fontStyle_ + colours;
  gtk_css_provider_load_from_data(css_, css.c_str(), -1, nullptr);
}

void GtkEditor::SetText(const std::string& utf8) {
  // Setting the text makes GTK send its changed signal, which Changed must not take for typing.
  programmatic_ = true;
  if (buffer_ != nullptr) {
    gtk_text_buffer_set_text(buffer_, utf8.c_str(), static_cast<gint>(utf8.size()));
  } else {
    gtk_entry_set_text(GTK_ENTRY(widget_), utf8.c_str());
  }
  programmatic_ = false;
  // Undo cannot go back past text set by the program. last_ becomes the starting point of the next
  // step.
  history_.Clear();
  last_ = State();
}

std::string GtkEditor::Text() const {
  if (buffer_ != nullptr) {
    GtkTextIter start;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(buffer_, &start, &end);
    gchar* const text = gtk_text_buffer_get_text(buffer_, &start, &end, FALSE);
    std::string result(text);
    g_free(text);
    return result;
  }
  // The entry owns this string; the return value is a copy of it.
  return gtk_entry_get_text(GTK_ENTRY(widget_));
}

// Offsets count characters, not bytes. An end that is negative or past the text means the end of
// the text, and the start is then held between 0 and that end. With five characters, 3 and -1
// select 3 to 5, while 9 and 4 leave a caret at 4.
void GtkEditor::SetSelection(int32_t start, int32_t end) {
  const int32_t count = CharacterCount(Text());
  if (end < 0 || end > count) end = count;
  start = std::clamp(start, 0, end);
  if (buffer_ != nullptr) {
    GtkTextIter from;
    GtkTextIter to;
    gtk_text_buffer_get_iter_at_offset(buffer_, &from, start);
    gtk_text_buffer_get_iter_at_offset(buffer_, &to, end);
    // The first position is the caret and the second the fixed end, so the caret stands after the
    // selection, as it does in an entry.
    gtk_text_buffer_select_range(buffer_, &to, &from);
  } else {
    gtk_editable_select_region(GTK_EDITABLE(widget_), start, end);
  }
  last_ = State();
}

// The smaller offset comes first, whichever way the user selected. Without a selection both are
// the caret's offset.
std::pair<int32_t, int32_t> GtkEditor::Selection() const {
  if (buffer_ != nullptr) {
    GtkTextIter from;
    GtkTextIter to;
    gtk_text_buffer_get_selection_bounds(buffer_, &from, &to);
    return {gtk_text_iter_get_offset(&from), gtk_text_iter_get_offset(&to)};
  }
  gint from = 0;
  gint to = 0;
  // An entry reports no bounds when nothing is selected, so the caret is asked for separately.
  if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(widget_), &from, &to)) {
    from = to = gtk_editable_get_position(GTK_EDITABLE(widget_));
  }
  return {from, to};
}

void GtkEditor::Focus() {
  gtk_widget_grab_focus(widget_);
  // An entry gets back the selection held in last_, which FocusLeaving noted when the focus went
  // away. A text buffer keeps its own selection meanwhile.
  if (buffer_ == nullptr) gtk_editable_select_region(GTK_EDITABLE(widget_), last_.selectionStart, last_.selectionEnd);
}

bool GtkEditor::HasFocus() const { return gtk_widget_has_focus(widget_) != FALSE; }

// In a read-only editor Clear does nothing, so cutting there just copies. A secret is neither
// copied nor removed.
void GtkEditor::Cut() {
  if (kind_ == EditorKind::kSecure) return;
  Copy();
  Clear();
}

void GtkEditor::Copy() {
  if (kind_ == EditorKind::kSecure) return;
  const auto [from, to] = Selection();
  if (from == to) return;
  const std::string text = Text();
  const size_t start = ByteOffsetOf(text, from);
  const std::string piece = text.substr(start, ByteOffsetOf(text, to) - start);
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), piece.c_str(), static_cast<gint>(piece.size()));
}

void GtkEditor::Paste() {
  if (!IsEditable()) return;
  // GTK may run the main loop while it waits for the clipboard, so the selection and text are read
  // after this call and not before.
  gchar* const text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  if (text == nullptr) return;
  std::string piece(text);
  g_free(text);
  if (kind_ != EditorKind::kMultiLine) std::replace(piece.begin(), piece.end(), '\n', ' ');
  const auto [from, to] = Selection();
  std::string current = Text();
  const size_t start = ByteOffsetOf(current, from);
  current.replace(start, ByteOffsetOf(current, to) - start, piece);
  // The caret goes behind the inserted piece: pasting "XY" over characters 1 to 3 of "abcd" gives
  // "aXYd" with the caret at 3.
  const int32_t caret = from + CharacterCount(piece);
  Restore(EditState{current, caret, caret});
}

void GtkEditor::Clear() {
  if (!IsEditable()) return;
  const auto [from, to] = Selection();
  if (from == to) return;
  std::string current = Text();
  const size_t start = ByteOffsetOf(current, from);
  current.erase(start, ByteOffsetOf(current, to) - start);
  Restore(EditState{current, from, from});
}

void GtkEditor::Undo() {
  if (!IsEditable()) return;
  if (std::optional<EditState> previous = history_.Undo(State())) {
    // Restore records what it does as a new step. The history is therefore copied after it has
    // moved back and put in place again afterwards; otherwise an undo would itself become a step
    // to undo. Redo does the same.
    const EditHistory kept = history_;
    Restore(*previous);
    history_ = kept;
    last_ = State();
  }
}

void GtkEditor::Redo() {
  if (!IsEditable()) return;
  if (std::optional<EditState> next = history_.Redo(State())) {
    const EditHistory kept = history_;
    Restore(*next);
    history_ = kept;
    last_ = State();
  }
}

bool GtkEditor::OfferKey(const NativeEvent& key) { return listener_ != nullptr && listener_->KeyPressed(key); }

// A change by the user: one undo step, and a notice.
void GtkEditor::Changed() {
  if (programmatic_) return;
  const EditState now = State();
  // last_ still holds the state before this edit, so it has to be replaced after the recording.
  history_.Record(last_, now);
  last_ = now;
  if (listener_ != nullptr) listener_->TextChanged();
}

// The listener may refuse to end the editing. The focus is then taken back from an idle callback,
// since GTK is still in the middle of moving it. When it may leave, the selection is noted for a
// later Focus.
bool GtkEditor::FocusLeaving() {
  if (listener_ == nullptr || listener_->EndEditing()) {
    last_ = State();
    return true;
  }
  g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      [](gpointer data) -> gboolean {
        gtk_widget_grab_focus(static_cast<GtkWidget*>(data));
        g_object_unref(data);
        return G_SOURCE_REMOVE;
      },
      g_object_ref(widget_), nullptr);
  // The callback holds a reference to the widget and never touches the editor, so the editor may
  // be destroyed before it runs.
  return false;
}

// A refused focus is given up once the toolkit has finished moving it here.
void GtkEditor::FocusArrived() {
  if (listener_ == nullptr || listener_->FocusGained()) return;
  g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      [](gpointer data) -> gboolean {
        auto* widget = static_cast<GtkWidget*>(data);
        GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
        // The focus may have moved on by the time this runs, and then it must not be taken from
        // its new owner. A widget outside a window is its own top level, hence the second test.
        if (gtk_widget_has_focus(widget) && GTK_IS_WINDOW(toplevel))
          gtk_window_set_focus(GTK_WINDOW(toplevel), nullptr);
        g_object_unref(data);
        return G_SOURCE_REMOVE;
      },
      g_object_ref(widget_), nullptr);
}

// The caret after a change by the user is where GTK left it; the text is the buffer's.
EditState GtkEditor::State() const {
  const auto [from, to] = Selection();
  return EditState{Text(), from, to};
}

// Sets text and selection as a change of the user's (an undo step and a notice).
void GtkEditor::Restore(const EditState& state) {
  // Has to be copied first, because SetSelection below overwrites last_.
  const EditState before = last_;
  // Replacing text can send changed more than once, for the removal and for the insertion. Keeping
  // Changed silent makes it a single step and a single notice, both given below.
  programmatic_ = true;
  if (buffer_ != nullptr) {
    gtk_text_buffer_set_text(buffer_, state.text.c_str(), static_cast<gint>(state.text.size()));
  } else {
    gtk_entry_set_text(GTK_ENTRY(widget_), state.text.c_str());
  }
  programmatic_ = false;
  SetSelection(state.selectionStart, state.selectionEnd);
  const EditState now = State();
  history_.Record(before, now);
  last_ = now;
  if (listener_ != nullptr) listener_->TextChanged();
}

}  // namespace Tarvo::os::screen
