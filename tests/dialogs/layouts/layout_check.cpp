/*
 * Turns a layout text into a live dialog and inspects the view tree for faults, which come back as
 * readable lines. A named layout's text is found through a tab-separated manifest, a given text is
 * taken as it is, and both reach Load, which notes the first class name and lets the dialog build
 * its views. Most checks then visit the tree through Walk, while CheckClasses and ReadRange go
 * through Find. The builders have to be linked before a layout is loaded, and before BuiltType
 * first meets a class name, since it remembers failures too.
 */
#include "dialogs/layouts/layout_check.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

#include "dialogs/base/p_dialog.h"
#include "dialogs/dialog_builders.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/static_text.h"
#include "framework/core/registry/identifiers.h"
#include "framework/views/measuring_port.h"
#include "framework/views/slider_control.h"
#include "framework/views/view_builders.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/native/system_button.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/window_builder.h"

namespace Project::layout_check {

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file;
// LoadedLayout::Load takes either as no layout. Binary mode keeps the bytes as they are on disk.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Utf8(const Tarvo::CString& text) { return std::string(text.View()); }

std::string IdName(const Tarvo::CView& view) { return Utf8(Tarvo::GetNameOfID(view.GetID())); }

// The id and a space come first, so a test can recognise a fault by its prefix. typeid on the
// reference names the dynamic class, in the compiler's own spelling.
std::string Describe(const Tarvo::CView& view) {
  const std::string name = IdName(view);
  return (name.empty() ? std::string("(no id)") : name) + " [" + typeid(view).name() + "]";
}

std::string FrameText(const Tarvo::CRectL& r) {
  std::ostringstream text;
  text << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
  return text.str();
}

// Visits a view before its children and the children in order, the root included, so faults come
// out in tree order. The count is read again at each step.
template <class Visit>
void Walk(Tarvo::CView& view, const Visit& visit) {
  visit(view);
  for (std::uint32_t i = 0; i < view.CountChildren(); ++i) Walk(*view.GetChild(i), visit);
}

// The dynamic type of the view that a class name builds, from a text holding that view alone.
std::optional<std::type_index> BuiltType(const std::string& className) {
  // The cache lasts for the whole run and keeps empty results as well: a class asked for before
  // its builder is linked stays unknown afterwards.
  static std::map<std::string, std::optional<std::type_index>> known;
  if (auto found = known.find(className); found != known.end()) return found->second;
  std::optional<std::type_index> type;
  PDialog scratch(nullptr, Tarvo::CString("Scratch"));
  const std::string text = "PDialog(width: 300, height: 300) { " + className + "(width: 120, height: 40); }";
  // The scratch dialog dies with this call, so only the type is kept. The count is tested first
  // because GetChild(0) needs a child to be there.
  if (scratch.LoadLayout(text.c_str()) && scratch.CountChildren() == 1) type = typeid(*scratch.GetChild(0));
  known.emplace(className, type);
  return type;
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Range's namespace. A
// failed comparison then prints -5..40 rather than raw bytes.
void PrintTo(const Range& range, std::ostream* out) { *out << range.minimum << ".." << range.maximum; }

// The two literals are joined at compile time, so the macro must expand to a string literal.
std::string ResourceFolder() { return LUMENVALE_SOURCE_DIR "/resources"; }

std::vector<std::string> LayoutNames() {
  std::vector<std::string> names;
  std::istringstream manifest(Slurp(ResourceFolder() + "/resources.manifest"));
  for (std::string line; std::getline(manifest, line);) {
    std::istringstream fields(line);
    std::string type, id, name;
    // Each read happens only if the one before succeeded, so a row of another type or with too few
    // fields is skipped. The id is read just to reach the name behind it.
    if (std::getline(fields, type, '\t') && type == "ORAf" && std::getline(fields, id, '\t') &&
        std::getline(fields, name, '\t'))
      names.push_back(name);
  }
  return names;
}

// The first row with the name wins. The last read has no tab as delimiter, so the file field takes
// the rest of the row.
std::string LayoutText(const std::string& name) {
  std::istringstream manifest(Slurp(ResourceFolder() + "/resources.manifest"));
  for (std::string line; std::getline(manifest, line);) {
    std::istringstream fields(line);
    std::string type, id, named, file;
    if (std::getline(fields, type, '\t') && type == "ORAf" && std::getline(fields, id, '\t') &&
        std::getline(fields, named, '\t') && named == name && std::getline(fields, file))
      return Slurp(ResourceFolder() + "/" + file);
  }
  return {};
}

// A class name is the first word of a view: at the start of the text or after '{', '}' or ';'.
std::vector<std::string> ClassNamesIn(const std::string& text) {
  std::vector<std::string> names;
  // True while the next word would open a view. In "PDialog(x: max(1, 2)) { CPane(); }" it is set
  // at the start and again at '{', so PDialog and CPane are taken while x and max are passed over.
  bool viewStarts = true;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      // Quoted text is jumped over whole, so a ';' or '{' inside it starts no view. There are no
      // escapes: the next quote of the same kind ends it, and an unclosed one ends the scan.
      const std::size_t end = text.find(c, i + 1);
      i = end == std::string::npos ? text.size() : end + 1;
      viewStarts = false;
    } else if (c == '{' || c == '}' || c == ';') {
      viewStarts = true;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      // White space leaves the flag alone, so a class name may follow its brace or semicolon after
      // any gap.
      ++i;
    } else if (viewStarts && (std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
      std::size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      std::string name = text.substr(i, end - i);
      bool seen = false;
      // A linear search keeps the names in order of first use, which Load relies on when it takes
      // the front one as the root class.
      for (const std::string& earlier : names) seen = seen || earlier == name;
      if (!seen) names.push_back(std::move(name));
      viewStarts = false;
      i = end;
    } else {
      viewStarts = false;
      ++i;
    }
  }
  return names;
}

// LayoutTest calls this from its constructor, and GoogleTest makes a new fixture for each test, so
// the linking is repeated within one run.
void LinkModuleBuilders() {
  Tarvo::LinkViewTreeBuilders();
  Tarvo::LinkWindowBuilders();
  Tarvo::LinkControlBuilders();
  LinkDialogBuilders();
}

LoadedLayout::LoadedLayout(const std::string& name)
    : dialog_(std::make_unique<PDialog>(nullptr, Tarvo::CString(name.c_str()))) {
  Load(LayoutText(name));
}

// The wrapper type tells a text from a layout name, as both are plain strings.
LoadedLayout::LoadedLayout(const FromText& given)
    : dialog_(std::make_unique<PDialog>(nullptr, Tarvo::CString("Given"))) {
  Load(given.text);
}

// With an empty text the dialog exists but stays unbuilt and IsLoaded stays false. The root class
// comes from the text, not from the dialog, which is a PDialog whatever class the text names.
void LoadedLayout::Load(const std::string& text) {
  if (text.empty()) return;
  const std::vector<std::string> classes = ClassNamesIn(text);
  if (!classes.empty()) rootClass_ = classes.front();
  loaded_ = dialog_->LoadLayout(text.c_str());
}

// Defaulted here because the header only declares PDialog, and unique_ptr needs the complete type
// to delete it.
LoadedLayout::~LoadedLayout() = default;

Tarvo::CView* LoadedLayout::Find(const char* id) const { return dialog_->FindSubView(Tarvo::CObjID(id), true); }

// An unknown class is reported ahead of a missing id, so an entry gives at most one fault. The
// types must match exactly: a view of a derived class is a fault too.
std::vector<std::string> LoadedLayout::CheckClasses(std::span<const IdClass> table) const {
  std::vector<std::string> faults;
  for (const IdClass& entry : table) {
    Tarvo::CView* view = Find(entry.id);
    const std::optional<std::type_index> expected = BuiltType(entry.className);
    if (!expected) {
      faults.push_back(std::string(entry.className) + " builds no view");
    } else if (view == nullptr) {
      faults.push_back(std::string(entry.id) + " is missing");
    } else if (std::type_index(typeid(*view)) != *expected) {
      faults.push_back(std::string(entry.id) + " is " + Describe(*view) + ", not a " + entry.className);
    }
  }
  return faults;
}

std::vector<std::string> LoadedLayout::CheckSiblingsApart() const {
  std::vector<std::string> faults;
  Walk(*dialog_, [&](Tarvo::CView& parent) {
    for (std::uint32_t i = 0; i < parent.CountChildren(); ++i) {
      const Tarvo::CView& a = *parent.GetChild(i);
      const Tarvo::CRectL fa = a.GetFrame();
      if (!a.IsVisible() || fa.IsEmpty()) continue;
      // Starting at i + 1 takes each pair once and never sets a view against itself. Siblings
      // share their parent's coordinates, so the frames compare directly.
      for (std::uint32_t j = i + 1; j < parent.CountChildren(); ++j) {
        const Tarvo::CView& b = *parent.GetChild(j);
        const Tarvo::CRectL fb = b.GetFrame();
        if (!b.IsVisible() || fb.IsEmpty()) continue;
        // The comparisons are strict, so touching edges are fine: 0 to 60 and 60 to 120 stay
        // apart, while 0 to 60 and 30 to 90 overlap.
        if (fa.left < fb.right && fb.left < fa.right && fa.top < fb.bottom && fb.top < fa.bottom)
          faults.push_back(Describe(a) + " " + FrameText(fa) + " overlaps " + Describe(b) + " " + FrameText(fb));
      }
    }
  });
  return faults;
}

std::vector<std::string> LoadedLayout::CheckFieldsCanTakeTheTarget() const {
  std::vector<std::string> faults;
  Walk(*dialog_, [&](Tarvo::CView& view) {
    if (dynamic_cast<const Tarvo::CEditString*>(&view) == nullptr) return;
    // Climbs the chain of supervisors and stops short of the dialog. Each pane on the way that
    // takes no target adds its own fault, so one field can give several.
    for (Tarvo::CMessenger* above = view.GetSupervisor(); above != nullptr && above != dialog_.get();
         above = above->GetSupervisor()) {
      // A supervisor need not be a view; one that is not is passed over.
      const auto* pane = dynamic_cast<const Tarvo::CView*>(above);
      if (pane != nullptr && !pane->HasTargetOption())
        faults.push_back(Describe(view) + " sits in " + Describe(*pane) + ", which takes no target");
    }
  });
  return faults;
}

std::vector<std::string> LoadedLayout::CheckLabels() const {
  std::vector<std::string> faults;
  Walk(*dialog_, [&](Tarvo::CView& view) {
    Tarvo::CString label;
    if (const auto* text = dynamic_cast<const Tarvo::CStaticText*>(&view)) {
      label = text->GetText();
    } else if (const auto* button = dynamic_cast<const Tarvo::CSystemButton*>(&view)) {
      label = button->GetNativeTitle();
    } else {
      return;
    }
    label.Localize();
    const std::string shown = Utf8(label);
    // A key that finds no text and carries no default is still a key after Localize, which the
    // prefix reveals.
    if (shown.empty() || shown.starts_with("$$$/"))
      faults.push_back(Describe(view) + " has the label \"" + shown + "\"");
  });
  return faults;
}

namespace {

constexpr std::uint32_t kPlainText = 0x1;
constexpr std::int32_t kEditorInset = 2;

// Shared edges count as inside, so a child that fills its parent exactly passes.
bool Contains(const Tarvo::CRectL& outer, const Tarvo::CRectL& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Brings views of different depths into one coordinate system, without which their rectangles
// could not be compared.
Tarvo::CRectL InContext(const Tarvo::CView& view) {
  Tarvo::CRectL rect = view.GetBounds();
  view.LocalToContext(rect);
  return rect;
}

// A view whose content is larger than what it shows, and moves under it.
bool Scrolls(const Tarvo::CView& view) {
  return view.IsXScrollable() || view.IsYScrollable() || !Contains(view.GetBounds(), view.GetImageRect());
}

// The label's text, for a fault about it.
std::string Shown(const Tarvo::CView& view) {
  Tarvo::CString label;
  if (const auto* text = dynamic_cast<const Tarvo::CStaticText*>(&view)) {
    label = text->GetText();
  } else if (const auto* button = dynamic_cast<const Tarvo::CSystemButton*>(&view)) {
    label = button->GetNativeTitle();
  } else if (const auto* field = dynamic_cast<const Tarvo::CEditNumber*>(&view)) {
    // Returns before Localize, since formatted numbers are no keys. The leading space is there
    // because the caller appends the result straight to Describe's.
    return " [" + Utf8(field->FormatValue(field->GetMinimum())) + ", " + Utf8(field->FormatValue(field->GetMaximum())) +
           "]";
  } else {
    return {};
  }
  label.Localize();
  return " \"" + Utf8(label) + "\"";
}

// A number field shows either end of its range whole: the wider of the two as the field writes it, inside the white
// space and the editor's inset of 2. A field left at the widest range gets its range only when the dialog runs.
std::int32_t WidestValue(const Tarvo::CEditNumber& field) {
  if (field.GetMinimum() == Tarvo::CEditNumber::kDefaultMinimum &&
      field.GetMaximum() == Tarvo::CEditNumber::kDefaultMaximum)
    return 0;
  Tarvo::CMeasuringPort measuring(&field);
  if (!measuring.IsWindow()) return 0;
  const Tarvo::CRectL& space = field.GetWhiteSpace();
  std::int32_t widest = 0;
  // Both ends are measured because the smaller number can be the wider text: -10000 has a sign
  // that 10000 lacks. If they measured 40 and 34 with white space of 3 on each side, the result
  // would be 40 + 3 + 3 + 2 = 48.
  for (const double end : {field.GetMinimum(), field.GetMaximum()})
    widest = std::max(widest, measuring.Get().TextWidth(field.FormatValue(end), field.GetTextFont(), kPlainText));
  return widest + space.left + space.right + kEditorInset;
}

// The room a view's text needs as its own measure gives it, less what the view adds around the text; none when the
// view measures no text.
std::optional<Tarvo::CPointL> TextRoom(const Tarvo::CView& view) {
  Tarvo::CPointL needed;
  if (const auto* text = dynamic_cast<const Tarvo::CStaticText*>(&view)) {
    // The measure adds 4 to the text's width; the label draws it inside a margin of 1 on each side.
    needed = text->GetMinimumSize();
    // A text 50 wide is measured as 54 and so needs 52.
    needed.x -= 2;
  } else if (dynamic_cast<const Tarvo::CPushButton*>(&view) != nullptr ||
             dynamic_cast<const Tarvo::CToggleButton*>(&view) != nullptr ||
             dynamic_cast<const Tarvo::CRadioPopup*>(&view) != nullptr) {
    needed = view.GetMinimumSize();
  } else if (const auto* field = dynamic_cast<const Tarvo::CEditNumber*>(&view)) {
    // Only the width is judged for a number field; a height of 1 merely gets past the test for
    // empty sizes below.
    needed = {WidestValue(*field), 1};
  } else {
    return std::nullopt;
  }
  if (needed.x <= 0 || needed.y <= 0) return std::nullopt;
  return needed;
}

}  // namespace

// Walks the tree itself rather than through Walk, because it carries the scrolling state downwards
// and leaves out everything below a hidden or empty view.
std::vector<std::string> LoadedLayout::CheckInsideTheWindow() const {
  std::vector<std::string> faults;
  const Tarvo::CRectL content = InContext(*dialog_);
  // Below a view that scrolls, the view itself clips what lies beyond it.
  const auto visit = [&](const auto& self, const Tarvo::CView& parent, bool scrolled) -> void {
    const Tarvo::CRectL room = InContext(parent);
    // Passed by value and never cleared on the way down, so one scrolling ancestor excuses its
    // whole subtree but not its siblings.
    scrolled = scrolled || Scrolls(parent);
    for (std::uint32_t i = 0; i < parent.CountChildren(); ++i) {
      const Tarvo::CView& child = *parent.GetChild(i);
      if (!child.IsVisible() || child.GetFrame().IsEmpty()) continue;
      // A native control's frame leaves out the room its pane keeps around it for the focus ring and shadow.
      Tarvo::CRectL placed = child.GetFrame();
      // A frame is in the parent's coordinates, so the parent converts it, not the child.
      parent.LocalToContext(placed);
      // The window is tested first, so a child outside both the window and its parent gives one
      // fault, about the window.
      if (!scrolled && !Contains(content, placed))
        faults.push_back(Describe(child) + " " + FrameText(placed) + " leaves the window " + FrameText(content));
      else if (!scrolled && !Contains(room, placed))
        faults.push_back(Describe(child) + " " + FrameText(placed) + " leaves its parent " + Describe(parent) + " " +
                         FrameText(room));
      self(self, child, scrolled);
    }
  };
  visit(visit, *dialog_, false);
  return faults;
}

std::vector<std::string> LoadedLayout::CheckTextsFit() const {
  std::vector<std::string> faults;
  Walk(*dialog_, [&](Tarvo::CView& view) {
    // Skips this view alone; Walk still goes on to its children.
    if (!view.IsVisible()) return;
    const std::optional<Tarvo::CPointL> needed = TextRoom(view);
    const Tarvo::CRectL frame = view.GetFrame();
    if (needed && (needed->x > frame.Width() || needed->y > frame.Height())) {
      std::ostringstream text;
      text << Describe(view) << Shown(view) << " needs " << needed->x << " x " << needed->y
           << " for its text, its frame is " << frame.Width() << " x " << frame.Height();
      faults.push_back(text.str());
    }
  });
  return faults;
}

// A missing id gives a null view, which both casts pass on as null, so it ends in the same empty
// result as a view of another class.
std::optional<Range> LoadedLayout::ReadRange(const char* id) const {
  Tarvo::CView* view = Find(id);
  if (const auto* slider = dynamic_cast<const Tarvo::CSliderControl*>(view))
    return Range{slider->GetMinimum(), slider->GetMaximum()};
  if (const auto* field = dynamic_cast<const Tarvo::CEditNumber*>(view))
    return Range{field->GetMinimum(), field->GetMaximum()};
  return std::nullopt;
}

// No lines give an empty string, so a test can compare the result with "" and have the faults
// printed when it fails.
std::string Lines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += "\n  " + line;
  return joined;
}

}  // namespace Project::layout_check
