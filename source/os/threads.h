#pragma once
// Thread identity and the re-entrant lock that the framework's critical regions stand on.

#include <cstdint>
#include <mutex>

namespace Tarvo::os {

using ThreadId = uint64_t;

// The calling thread's identifier; never 0.
ThreadId CurrentThreadId();

// A lock that the owning thread may enter again; entered without a time limit.
class RecursiveMutex {
 public:
  void Lock() { mutex_.lock(); }
  bool TryLock() { return mutex_.try_lock(); }
  void Unlock() { mutex_.unlock(); }

  // For std::lock_guard and kin.
  void lock() { Lock(); }
  void unlock() { Unlock(); }

 private:
  std::recursive_mutex mutex_;
};

}  // namespace Tarvo::os
