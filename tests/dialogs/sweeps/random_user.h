// A user at the X display who works the windows of this process at random through xdotool: clicks, double clicks,
// drags (some let go outside the window), keys, typed text, the wheel and window moves. Every choice comes from
// one seeded sequence, so that a failing sweep can be run again with the seed it printed. File panels get no random
// input, so that it never writes or makes anything outside the sweep's folder: a save panel is dismissed, an open
// panel is given the file named for it (or dismissed).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace standin::test::sweeps {

enum class Ending { Confirm, Cancel, CloseBox };
const char* EndingName(Ending ending);

class RandomUser {
 public:
  explicit RandomUser(std::mt19937_64& random);

  // Waits until this process shows a window, or the run has finished; false when neither happened in time.
  bool WaitForWindow(const std::atomic<bool>& finished, std::chrono::seconds patience);
  // Random events until the time is up or the run has finished.
  void Play(std::chrono::milliseconds duration, const std::atomic<bool>& finished);
  // Ends the dialog as the ending says, again and again (a pop-up menu or an alert may take the first key), until
  // the run has finished; false when it did not finish within the patience: the dialog hangs.
  bool End(Ending ending, const std::atomic<bool>& finished, std::chrono::seconds patience);

  // The file that an open panel is given (Displace's map); without one, open panels are dismissed too.
  void AnswerOpenPanelsWith(const std::string& path) { openPanelAnswer_ = path; }
  // Presses the keys (xdotool's names) in the front window.
  void Press(const std::string& keys);

  int64_t Events() const { return events_; }
  // The latest events, oldest first, and the windows on the screen, for a failure's message.
  std::string Log() const;
  std::string Windows();

 private:
  struct Window {
    std::string id;
    int32_t x = 0, y = 0, width = 0, height = 0;
  };
  struct Seen {
    std::string id;
    bool titled = false;  // a dialog or an alert
    // The menu bar along the top of the screen, or the toolkit's helper kept off the screen; the other untitled
    // windows are menus, tips and the about box.
    bool aside = false;
  };
  // The visible windows of this process in the order they first showed, file panels dismissed first.
  std::vector<Seen> OurWindows();
  // The newest window but the menu bar: the dialog, or what is in front of it (an alert, a nested dialog, the
  // about box, an open menu); "" for none.
  static std::string Front(const std::vector<Seen>& windows);
  static std::string NewestTitled(const std::vector<Seen>& windows);
  bool Dismissed(const std::string& id);
  bool Measure(Window& window);
  std::string RandomEvent(const Window& window);
  void Send(const std::string& description, const std::string& command);
  int32_t Uniform(int32_t low, int32_t high);  // low..high inclusive
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }

  std::mt19937_64& random_;
  std::string main_;        // the first titled window found: the dialog
  std::vector<Seen> seen_;  // every window met, in order
  bool menuBar_ = true;     // whether the random events reach the menu bar too
  bool panelUp_ = false;    // a file panel is on the screen
  std::string openPanelAnswer_;
  struct Panel {
    std::string id;
    std::chrono::steady_clock::time_point shown, answered;
  };
  std::vector<Panel> panels_;  // the file panels met, when they showed and when they were last answered
  int64_t events_ = 0;
  std::deque<std::string> log_;
};

}  // namespace standin::test::sweeps
