/*
 * Asks the kernel for each thread's identifier once, then answers from thread-local storage.
 */
#include "os/threads.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace Tarvo::os {

ThreadId CurrentThreadId() {
  thread_local const ThreadId id = static_cast<ThreadId>(syscall(SYS_gettid));
  return id;
}

}  // namespace Tarvo::os
