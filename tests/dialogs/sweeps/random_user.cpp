#include "random_user.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

namespace standin::test::sweeps {
namespace {

constexpr int32_t kScreenWidth = 1280, kScreenHeight = 1024;  // the sweep displays' size
constexpr size_t kLogLength = 60;

// Every xdotool call is bounded, so that a wedged server or window manager fails the round instead of hanging it.
const std::string kXdotool = "timeout 5 xdotool ";

bool ShellOutput(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[512];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string At(const std::string& window, int32_t x, int32_t y) {
  return " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string AtScreen(int32_t x, int32_t y) { return " mousemove " + std::to_string(x) + " " + std::to_string(y); }

// Keys that a user presses in a dialog, in xdotool's names; Return and Escape end it and come rarely, on their own.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = Words(
      "Tab shift+Tab Up Down Left Right Page_Up Page_Down Home End BackSpace Delete space minus plus period comma "
      "ctrl+a ctrl+z ctrl+c ctrl+v ctrl+x shift+Up shift+Down alt+Down F1 ctrl+equal ctrl+minus ctrl+0 ctrl+plus "
      "KP_Add KP_Subtract 0 1 5 9 e ctrl+Tab alt+a super Menu Insert shift+Return ctrl+Return KP_Enter");
  return keys;
}
const char* const kModifiers[] = {"shift", "ctrl", "alt"};
const std::string kTypedCharacters = "0123456789-.,+e ";

}  // namespace

RandomUser::RandomUser(std::mt19937_64& random) : random_(random) {
  // LUMENVALE_SWEEP_MENU_BAR=0 leaves the menu bar alone, to tell its findings from the dialog's own.
  const char* menuBar = std::getenv("LUMENVALE_SWEEP_MENU_BAR");
  menuBar_ = menuBar == nullptr || std::string(menuBar) != "0";
}

const char* EndingName(Ending ending) {
  switch (ending) {
    case Ending::Confirm:
      return "Return";
    case Ending::Cancel:
      return "Escape";
    case Ending::CloseBox:
      return "the close box";
  }
  return "?";
}

int32_t RandomUser::Uniform(int32_t low, int32_t high) {
  return std::uniform_int_distribution<int32_t>(low, high)(random_);
}

void RandomUser::Send(const std::string& description, const std::string& command) {
  ++events_;
  // A step repeated (the ending, tried again and again) is logged once.
  if (log_.empty() || log_.back() != description) log_.push_back(description);
  if (log_.size() > kLogLength) log_.pop_front();
  std::string ignored;
  ShellOutput(command + " 2>&1", ignored);
}

std::string RandomUser::Log() const {
  std::string text;
  for (const std::string& line : log_) text += "  " + line + "\n";
  return text;
}

std::string RandomUser::Windows() {
  std::string text;
  for (const Seen& window : OurWindows()) {
    std::string name, geometry;
    ShellOutput(kXdotool + "getwindowname " + window.id, name);
    ShellOutput(kXdotool + "getwindowgeometry " + window.id + " | tr '\\n' ' '", geometry);
    text += "  " + window.id + " \"" + name.substr(0, name.find('\n')) + "\" " + geometry + "\n";
  }
  return text;
}

bool RandomUser::Dismissed(const std::string& id) {
  std::string name;
  ShellOutput(kXdotool + "getwindowname " + id, name);
  // The toolkit's file panels: their titles are the plug-ins' prompts.
  if (name.rfind("Choose a ", 0) != 0) return false;
  // As a user would, once the panel has had a moment to fill itself (dismissed at once, the toolkit's panel trips
  // over its own half-loaded folder), and again now and then while it stays.
  const auto now = std::chrono::steady_clock::now();
  auto panel = std::find_if(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.id == id; });
  if (panel == panels_.end()) panel = panels_.insert(panels_.end(), {id, now, {}});
  if (now - panel->shown < std::chrono::milliseconds(700)) return true;
  if (panel->answered != std::chrono::steady_clock::time_point{} && now - panel->answered < std::chrono::seconds(2))
    return true;
  panel->answered = now;
  if (name.rfind("Choose a displacement map", 0) == 0 && !openPanelAnswer_.empty()) {
    // Typing takes every word after it as text: the keys that follow go in a call of their own.
    Send("answer the open panel " + id, kXdotool + "windowactivate --sync " + id + " key ctrl+l ctrl+a; " + kXdotool +
                                            "type -- '" + openPanelAnswer_ + "'; " + kXdotool + "key Return");
    return true;
  }
  Send("dismiss the file panel " + id, kXdotool + "windowactivate --sync " + id + " key Escape");
  return true;
}

std::vector<RandomUser::Seen> RandomUser::OurWindows() {
  std::string output;
  ShellOutput(kXdotool + "search --onlyvisible --pid " + std::to_string(::getpid()) + " 2>/dev/null", output);
  const std::vector<std::string> visible = Lines(output);
  for (const std::string& id : visible) {
    if (std::any_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.id == id; })) continue;
    std::string name;
    ShellOutput(kXdotool + "getwindowname " + id, name);
    while (!name.empty() && name.back() == '\n') name.pop_back();
    // Untitled windows carry the program's name.
    Seen window{id, !name.empty() && name != program_invocation_short_name};
    Window frame{id};
    window.aside = !window.titled && Measure(frame) &&
                   ((frame.y == 0 && frame.width >= kScreenWidth / 2) || frame.x + frame.width <= 0 ||
                    frame.y + frame.height <= 0);
    seen_.push_back(window);
  }
  std::vector<Seen> windows;
  panelUp_ = false;
  for (const Seen& window : seen_) {
    if (std::find(visible.begin(), visible.end(), window.id) == visible.end()) continue;
    if (Dismissed(window.id)) {
      panelUp_ = true;
    } else {
      windows.push_back(window);
    }
  }
  // While a file panel is up, its own pop-ups (the name completion) are the only other windows: none gets input.
  if (panelUp_) windows.clear();
  return windows;
}

std::string RandomUser::Front(const std::vector<Seen>& windows) {
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!it->aside) return it->id;
  return "";
}

std::string RandomUser::NewestTitled(const std::vector<Seen>& windows) {
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (it->titled) return it->id;
  return "";
}

bool RandomUser::WaitForWindow(const std::atomic<bool>& finished, std::chrono::seconds patience) {
  main_.clear();
  seen_.clear();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!finished && std::chrono::steady_clock::now() < deadline) {
    main_ = NewestTitled(OurWindows());
    if (!main_.empty()) {
      std::string ignored;
      ShellOutput(kXdotool + "windowactivate --sync " + main_ + " 2>&1", ignored);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return finished;
}

bool RandomUser::Measure(Window& window) {
  std::string output;
  if (!ShellOutput(kXdotool + "getwindowgeometry --shell " + window.id, output)) return false;
  for (const std::string& line : Lines(output)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int32_t value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") window.x = value;
    if (key == "Y") window.y = value;
    if (key == "WIDTH") window.width = value;
    if (key == "HEIGHT") window.height = value;
  }
  return window.width > 0 && window.height > 0;
}

std::string RandomUser::RandomEvent(const Window& w) {
  const int32_t x = Uniform(0, w.width - 1), y = Uniform(0, w.height - 1);
  const int kind = Uniform(1, 100);
  std::ostringstream what;
  if (kind <= 28) {  // a click, a double click, or one with a modifier held
    const int clicks = Chance(20) ? 2 : 1;
    const std::string modifier = Chance(15) ? kModifiers[Uniform(0, 2)] : "";
    const int button = Chance(8) ? (Chance(50) ? 3 : 2) : 1;
    what << (modifier.empty() ? "" : "keydown " + modifier) << At(w.id, x, y) << " click --repeat " << clicks << " "
         << button << (modifier.empty() ? "" : " keyup " + modifier);
  } else if (kind <= 48) {  // a drag, a third of them let go outside the window
    what << At(w.id, x, y) << " mousedown 1";
    const int steps = Uniform(2, 8);
    for (int i = 0; i < steps; ++i) what << At(w.id, Uniform(0, w.width - 1), Uniform(0, w.height - 1));
    if (Chance(33)) {
      const bool left = Chance(50);
      what << AtScreen(left ? Uniform(0, std::max(0, w.x - 20)) : Uniform(w.x + w.width + 20, kScreenWidth + 200),
                       Uniform(0, kScreenHeight - 1));
    }
    what << " mouseup 1";
  } else if (kind <= 66) {  // a key, now and then one that ends the dialog
    const char* key =
        Chance(3) ? (Chance(50) ? "Return" : "Escape") : Keys()[Uniform(0, int32_t(Keys().size()) - 1)].c_str();
    what << " key " << key;
  } else if (kind <= 78) {  // text typed into whatever has the keyboard
    std::string text;
    for (int i = Uniform(1, 6); i > 0; --i) text += kTypedCharacters[Uniform(0, int32_t(kTypedCharacters.size()) - 1)];
    what << " type --delay 5 -- '" << text << "'";
  } else if (kind <= 92) {  // the wheel, sometimes with a modifier
    const std::string modifier = Chance(30) ? kModifiers[Uniform(0, 2)] : "";
    what << (modifier.empty() ? "" : " keydown " + modifier) << At(w.id, x, y) << " click --repeat " << Uniform(1, 4)
         << " " << (Chance(50) ? 4 : 5) << (modifier.empty() ? "" : " keyup " + modifier);
  } else if (kind <= 96) {  // the window moved, sometimes partly off the screen
    what << " windowmove " << w.id << " " << Uniform(-100, kScreenWidth - 200) << " "
         << Uniform(-50, kScreenHeight - 150);
  } else {  // the mouse rests over a control, for its tip
    what << At(w.id, x, y);
  }
  return what.str();
}

void RandomUser::Play(std::chrono::milliseconds duration, const std::atomic<bool>& finished) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  while (!finished && std::chrono::steady_clock::now() < deadline) {
    const std::vector<Seen> windows = OurWindows();
    Window target{Front(windows)};
    if (target.id.empty() && !main_.empty() && !panelUp_) {
      // Iconified, shaded or on another desktop: the user brings it back.
      Send("bring back " + main_, kXdotool + "windowactivate --sync " + main_);
      continue;
    }
    // Mostly the front window (an alert, a nested dialog), sometimes another: one behind it, whose input must be
    // dropped, the menu bar, or an open menu.
    std::vector<std::string> others;
    for (const Seen& window : windows)
      if (!window.aside || menuBar_) others.push_back(window.id);
    if (!others.empty() && (target.id.empty() || Chance(20)))
      target.id = others[Uniform(0, int32_t(others.size()) - 1)];
    if (target.id.empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    if (!Measure(target)) continue;
    const std::string event = RandomEvent(target);
    Send(event, kXdotool + event);
  }
  // Nothing stays held into the ending.
  Send("release", kXdotool + "keyup shift ctrl alt mouseup 1 mouseup 2 mouseup 3");
}

void RandomUser::Press(const std::string& keys) {
  const std::string front = Front(OurWindows());
  if (!front.empty())
    Send("press " + keys, kXdotool + "windowactivate --sync " + front + " ; " + kXdotool + "key " + keys);
}

bool RandomUser::End(Ending ending, const std::atomic<bool>& finished, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (int attempt = 0; !finished; ++attempt) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    const std::string front = Front(OurWindows());
    if (front.empty() && !main_.empty() && !panelUp_)
      Send("bring back " + main_, kXdotool + "windowactivate --sync " + main_);
    if (!front.empty()) {
      // The close box is the window manager's: it asks the window to close as its title bar's button does.
      std::string key = ending == Ending::Confirm  ? "Return"
                        : ending == Ending::Cancel ? "Escape"
                        : front == main_           ? "alt+F4"
                                                   : "Escape";
      // An open menu takes the keys and ignores Return while no item is highlighted: a user closes it first.
      if (attempt % 3 == 2 && key != "Escape") key = "Escape " + key;
      std::string command = kXdotool + "windowactivate --sync " + front + " ; " + kXdotool + "key " + key;
      // A user who gets no answer clicks into the window, which ends whatever still follows the mouse.
      if (attempt % 4 == 3) command = kXdotool + "mousemove --window " + front + " 2 2 click 1 ; " + command;
      // The first tries are logged; the rest repeat them.
      if (attempt < 6) {
        Send("end with " + key + (attempt % 4 == 3 ? " after a click" : "") + " (" + front + ")", command);
      } else {
        std::string ignored;
        ShellOutput(command + " 2>&1", ignored);
      }
    }
    const auto wait = std::chrono::steady_clock::now() + std::chrono::milliseconds(attempt < 5 ? 400 : 1000);
    while (!finished && std::chrono::steady_clock::now() < wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace standin::test::sweeps
