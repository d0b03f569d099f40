/*
 * Drives a plug-in dialog through shell commands run with xdotool, and reads the dialog's own view
 * tree to learn where its controls are. A session runs the filter on the calling thread, which is
 * held there while the dialog is up, and plays the user's actions on a second thread. Each display
 * stores a new description under the mutex and wakes the waiting thread, which finds a view in it,
 * takes its frame and aims the next command there. A window must be found first, since commands go
 * to the window kept by the driver. The first failure is kept, and later steps do not overwrite
 * it.
 */
#include "dialog_driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "dialogs/display/settings_folder.h"
#include "editor/suites.h"

namespace standin::test {

namespace {

const Value* Item(const Descriptor& d, const char* key) { return d.Find(StringKey(key)); }

// Null both for a view without the key and for a value that is not a list, so callers treat either
// as a leaf.
const ListValue* SubViews(const Descriptor& view) {
  const Value* sub = Item(view, "subViews");
  return sub ? std::get_if<ListValue>(&sub->v) : nullptr;
}

// Tests the view before its children, so an outer match wins over an inner one. The pointer leads
// into the tree, so the caller must keep the description alive while using it.
template <class Match>
const Descriptor* FindFirst(const Descriptor& tree, const Match& match) {
  if (match(tree)) return &tree;
  if (const ListValue* list = SubViews(tree)) {
    for (const Value& item : list->items) {
      if (const auto* object = std::get_if<ObjectValue>(&item.v)) {
        if (const Descriptor* found = FindFirst(*object->descriptor, match)) return found;
      }
    }
  }
  return nullptr;
}

// A missing value and one of another type both give an empty string, so the result cannot tell
// them from empty text.
std::string Text(const Value* value) {
  const auto* text = value ? std::get_if<StringValue>(&value->v) : nullptr;
  return text ? Utf8FromUtf16(text->text) : std::string();
}

// The command's standard output, and whether it exited with 0.
bool ShellOutput(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[256];
  // Reads to the end of the output before pclose, which waits for the command to exit.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  // For a pipeline the shell reports the last command's status: a search piped into head can find
  // nothing and still count as success.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Wraps the text in single quotes for the shell; a quote inside closes the string, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Starts with a space so that several moves can be chained in one xdotool command; $w is set by
// the driver when the command runs.
std::string At(int32_t x, int32_t y) { return " mousemove --window $w " + std::to_string(x) + " " + std::to_string(y); }

}  // namespace

std::string TextOf(const Descriptor& d, FourCC key) { return Text(d.Find(key)); }
std::string TextOf(const Descriptor& d, const char* key) { return Text(Item(d, key)); }

// The stored type must match exactly: a value held as a double gives nullopt here and is not
// converted.
std::optional<int32_t> IntegerOf(const Descriptor& d, const char* key) {
  const Value* value = Item(d, key);
  const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
  return number ? std::optional<int32_t>(*number) : std::nullopt;
}

std::optional<double> FloatOf(const Descriptor& d, const char* key) {
  const Value* value = Item(d, key);
  const auto* number = value ? std::get_if<double>(&value->v) : nullptr;
  return number ? std::optional<double>(*number) : std::nullopt;
}

std::optional<bool> BooleanOf(const Descriptor& d, FourCC key) {
  const Value* value = d.Find(key);
  const auto* flag = value ? std::get_if<bool>(&value->v) : nullptr;
  return flag ? std::optional<bool>(*flag) : std::nullopt;
}

std::string NameOf(const Descriptor& view) { return TextOf(view, MakeFourCC("Nm  ")); }

// Without bounds the frame is all zeros and IsEmpty() holds; a single missing edge counts as 0.
Frame FrameOf(const Descriptor& view) {
  const Value* bounds = Item(view, "globalBounds");
  const auto* object = bounds ? std::get_if<ObjectValue>(&bounds->v) : nullptr;
  if (object == nullptr) return {};
  auto edge = [&](const char(&code)[5]) {
    const Value* value = object->descriptor->Find(MakeFourCC(code));
    const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
    return number ? *number : 0;
  };
  return {edge("Left"), edge("Top "), edge("Rght"), edge("Btom")};
}

const Descriptor* FindView(const Descriptor& tree, const std::string& name) {
  return FindFirst(tree, [&](const Descriptor& view) { return NameOf(view) == name; });
}

const Descriptor* FindOfType(const Descriptor& tree, const std::string& type) {
  return FindFirst(tree, [&](const Descriptor& view) { return TextOf(view, MakeFourCC("Type")) == type; });
}

// A view A holding B and C gives "A { B C }", with braces wherever a sub-view list exists, even an
// empty one.
std::string NamesOf(const Descriptor& tree) {
  std::ostringstream out;
  out << NameOf(tree);
  if (const ListValue* list = SubViews(tree)) {
    out << " {";
    for (const Value& item : list->items)
      if (const auto* object = std::get_if<ObjectValue>(&item.v)) out << ' ' << NamesOf(*object->descriptor);
    out << " }";
  }
  return out.str();
}

bool DialogDriver::FindWindow(const std::string& titlePattern) {
  std::string found;
  const std::string search = "timeout " + std::to_string(kPatience.count()) +
                             " xdotool search --sync --onlyvisible --name " + Quoted(titlePattern) + " | head -1";
  // The empty check is needed because the status is that of head, which succeeds even when the
  // search times out.
  if (!ShellOutput(search, found) || found.empty()) {
    if (failure_.empty()) failure_ = "no visible window is titled " + titlePattern;
    return false;
  }
  // Must be set before Run, which refuses to work without a window and puts its id into $w.
  window_ = found;
  return Run("xdotool windowactivate --sync $w");
}

bool DialogDriver::Run(const std::string& command) {
  if (window_.empty()) {
    if (failure_.empty()) failure_ = "no window for: " + command;
    return false;
  }
  std::string output;
  if (ShellOutput("w=" + window_ + "; " + command, output)) return true;
  if (failure_.empty()) failure_ = "failed: " + command + (output.empty() ? "" : " (" + output + ")");
  return false;
}

bool DialogDriver::Capture(const std::string& command, std::string& output) const {
  // With no window the output is left as it was; otherwise it is cleared first, even if the
  // command then fails.
  return !window_.empty() && ShellOutput("w=" + window_ + "; " + command, output);
}

void DialogDriver::MoveTo(int32_t x, int32_t y) { Run("xdotool" + At(x, y)); }

void DialogDriver::Click(int32_t x, int32_t y, int button) {
  Run("xdotool" + At(x, y) + " click " + std::to_string(button));
}

void DialogDriver::Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int steps) {
  std::string command = "xdotool" + At(fromX, fromY) + " mousedown 1";
  // Multiplies before dividing, so the last step lands exactly on the end point: from 10 to 50 in
  // 8 steps gives 15, 20 and so on up to 50.
  for (int i = 1; i <= steps; ++i) command += At(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
  Run(command + " mouseup 1");
}

void DialogDriver::Wheel(int32_t x, int32_t y, bool up, int notches) {
  // X reports wheel turns as button clicks, 4 for up and 5 for down.
  Run("xdotool" + At(x, y) + " click --repeat " + std::to_string(notches) + " " + (up ? "4" : "5"));
}

void DialogDriver::Key(const std::string& keys) { Run("xdotool key " + keys); }
void DialogDriver::KeyDown(const std::string& key) { Run("xdotool keydown " + key); }
void DialogDriver::KeyUp(const std::string& key) { Run("xdotool keyup " + key); }
// The -- ends the options, so text such as "-250" is typed and not taken for a flag.
void DialogDriver::Type(const std::string& text) { Run("xdotool type -- " + Quoted(text)); }

void DialogDriver::TypeInto(const Frame& field, const std::string& text) {
  Click(field);
  Key("ctrl+a");
  Type(text);
}

std::string DialogDriver::Title() const {
  std::string title;
  if (window_.empty() || !Capture("xdotool getwindowname " + window_, title)) return {};
  return title;
}

bool DialogDriver::WaitForTitle(const std::string& title) {
  if (WaitUntil([&] { return Title() == title; })) return true;
  if (failure_.empty()) failure_ = "the title stayed \"" + Title() + "\", not \"" + title + "\"";
  return false;
}

bool DialogDriver::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The condition is tested before the deadline, so it runs at least once. A slow condition can
  // overrun the patience, as time is checked only between calls.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

RunResult DialogSession::Run(const std::string& filter, Document& doc, const std::vector<std::string>& keys,
                             const Actions& actions) {
  // Declared first and so destroyed last, after the user thread has been joined.
  const OwnSettingsFolder settings;
  {
    // Clears what an earlier run left, so that waiting for a display after 0 means the first one
    // of this run.
    std::lock_guard<std::mutex> lock(mutex_);
    latest_ = nullptr;
    displays_ = 0;
  }
  host_.onDisplay = [this](const abi::PixelMap&, const abi::Rect32&) {
    // Asked before the mutex is taken, so the lock covers only the counter and the pointer.
    std::shared_ptr<Descriptor> description = AskViewInfo(host_.openWindow.viewInfo);
    int displays = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      displays = ++displays_;
      // Without a new description the previous one stays, though the display is still counted.
      if (description) latest_ = std::move(description);
    }
    // Called with the mutex released, so the hook may use Latest() or Displays(), which lock it
    // themselves.
    if (onDisplay) onDisplay(displays);
    changed_.notify_all();
  };
  std::atomic<bool> finished{false};
  std::thread user([&] {
    // A fresh driver drops the window and the failure of an earlier run.
    user_ = DialogDriver();
    // If no display comes within the patience, the actions are skipped and the closing loop below
    // takes over.
    if (WaitForDisplayAfter(0)) actions(user_);
    // A dialog still up after the actions (a step failed) is closed, so that the run ends and the test fails: Escape
    // goes to the window found, or else to every visible window of this process, a few times at most.
    for (int attempt = 0;
         attempt < 6 && !DialogDriver::WaitUntil([&] { return finished.load(); }, std::chrono::seconds(5)); ++attempt) {
      const std::string windows = user_.HasWindow()
                                      ? user_.Window()
                                      : "$(xdotool search --onlyvisible --pid " + std::to_string(::getpid()) + ")";
      // The timeout bounds the synchronous activation, which could otherwise wait on a window that
      // does not respond.
      std::system(("for w in " + windows + "; do timeout 5 xdotool windowactivate --sync $w key Escape; done " +
                   ">/dev/null 2>&1")
                      .c_str());
    }
  });
  RunOptions options;
  options.playMode = PlayMode::Dialog;
  options.sendParameters = true;
  const RunResult run = module_.Filter(filter, doc, keys, options);
  // Set before the join: the user thread polls it and would otherwise go through its attempts to
  // close a dialog that is already gone.
  finished = true;
  user.join();
  // The callback captures this session, while the host belongs to the module, so it is removed
  // before returning.
  host_.onDisplay = nullptr;
  return run;
}

std::shared_ptr<Descriptor> DialogSession::Latest() const {
  // The returned pointer shares ownership, so the description stays readable after a later display
  // replaces it.
  std::lock_guard<std::mutex> lock(mutex_);
  return latest_;
}

int DialogSession::Displays() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return displays_;
}

std::shared_ptr<Descriptor> DialogSession::WaitFor(const std::function<bool(const Descriptor&)>& condition,
                                                   int afterDisplays) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition runs with the mutex held, so it must not call Latest(), Displays() or another
  // wait of this session. A description already stored can satisfy it at once.
  const bool met = changed_.wait_for(lock, DialogDriver::kPatience, [&] {
    return displays_ > afterDisplays && latest_ != nullptr && condition(*latest_);
  });
  // The lock is still held here, so this is the very description the condition accepted.
  return met ? latest_ : nullptr;
}

std::shared_ptr<Descriptor> DialogSession::WaitForView(const std::string& name) {
  return WaitFor([&](const Descriptor& d) { return FindView(d, name) != nullptr; });
}

bool DialogSession::WaitForDisplayAfter(int displays) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Compares counts instead of waiting for a signal, so no display is missed: if the caller read 3
  // and a fourth came before this call, it returns at once.
  return changed_.wait_for(lock, DialogDriver::kPatience, [&] { return displays_ > displays; });
}

}  // namespace standin::test
