// A re-entrant critical region entered without a time limit: the holder may enter it again. It guards the string
// comparison, the posted-event queue and a window context's update region.
#pragma once

#include <mutex>

namespace Tarvo {

class CMutex {
 public:
  CMutex() = default;
  CMutex(const CMutex&) = delete;
  CMutex& operator=(const CMutex&) = delete;

  void Enter() { region_.lock(); }
  void Exit() { region_.unlock(); }

 private:
  std::recursive_mutex region_;
};

// Holds a CMutex for the life of a scope.
class CMutexLock {
 public:
  explicit CMutexLock(CMutex& mutex) : mutex_(mutex) { mutex_.Enter(); }
  ~CMutexLock() { mutex_.Exit(); }
  CMutexLock(const CMutexLock&) = delete;
  CMutexLock& operator=(const CMutexLock&) = delete;

 private:
  CMutex& mutex_;
};

}  // namespace Tarvo
