/*
 * Appends timed events to a file held by one lazily built object. Immediate marks are written at
 * once, while flush marks queue in memory until the screen reports a flush. One mutex guards both
 * the queue and the file; the file pointer is set only during construction, so it can be tested
 * without the lock.
 */
#include "os/timing_trace.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "os/clock.h"

namespace Tarvo::os {

namespace {

struct Trace {
  std::FILE* file = nullptr;
  std::mutex lock;
  std::vector<std::string> waiting;

  Trace() {
    const char* path = std::getenv("LUMENVALE_TIMING_TRACE");
    if (path != nullptr && *path != '\0') file = std::fopen(path, "a");
  }
  ~Trace() {
    if (file != nullptr) std::fclose(file);
  }

  void Write(std::string_view event, double seconds) {
    std::fprintf(file, "%.6f %.*s\n", seconds, static_cast<int>(event.size()), event.data());
    // Flushed per line, so a reader sees each mark at once and a crash loses none already written.
    std::fflush(file);
  }
};

Trace& TheTrace() {
  static Trace trace;
  return trace;
}

}  // namespace

bool TimingTraceOn() { return TheTrace().file != nullptr; }

void TimingMark(std::string_view event) {
  Trace& trace = TheTrace();
  if (trace.file == nullptr) return;
  // Read before locking, so that waiting for another thread does not delay the stamp.
  const double now = SecondsSinceBoot();
  const std::lock_guard<std::mutex> hold(trace.lock);
  trace.Write(event, now);
}

void TimingMarkAtFlush(std::string_view event) {
  Trace& trace = TheTrace();
  if (trace.file == nullptr) return;
  const std::lock_guard<std::mutex> hold(trace.lock);
  for (const std::string& waiting : trace.waiting) {
    if (waiting == event) return;
  }
  trace.waiting.emplace_back(event);
}

bool TimingMarksWaitForFlush() {
  Trace& trace = TheTrace();
  if (trace.file == nullptr) return false;
  const std::lock_guard<std::mutex> hold(trace.lock);
  return !trace.waiting.empty();
}

void TimingFlushDone() {
  Trace& trace = TheTrace();
  if (trace.file == nullptr) return;
  const double now = SecondsSinceBoot();
  const std::lock_guard<std::mutex> hold(trace.lock);
  // Marks released by one flush share one time and keep the order of their first request.
  for (const std::string& event : trace.waiting) trace.Write(event, now);
  trace.waiting.clear();
}

}  // namespace Tarvo::os
