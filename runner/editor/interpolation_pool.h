#pragma once
// The threads of the editor's interpolation, started once and kept: a large request is cut into shares of rows that
// the pool's threads and the calling thread take one after another until none is left, so that a thread held up
// elsewhere leaves its work to the others. A request that arrives while another is being worked runs on its own
// calling thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standin::interpolation {

class RowPool {
 public:
  using Share = std::function<void(int64_t firstRow, int64_t endRow)>;

  static RowPool& Shared();

  RowPool() = default;
  RowPool(const RowPool&) = delete;
  RowPool& operator=(const RowPool&) = delete;
  ~RowPool();

  // Works rows [0, rows) in `shares` consecutive ranges of rows / shares rows (the last takes the rest) on up to
  // `threads` threads, the caller's among them, and returns when all are done.
  void Run(int64_t rows, int shares, int threads, const Share& work);

 private:
  struct Request {
    const Share* work = nullptr;
    int64_t rows = 0;
    int shares = 0;
    int nextShare = 0;
    int sharesLeft = 0;
    int helpers = 0;  // the pool's threads that may take shares besides the caller
    int joined = 0;   // of them, those that have taken one
  };

  void Grow(int threads);
  void Serve();
  // Takes and works shares of the current request until none is left to take; the lock is held between shares.
  void WorkShares(std::unique_lock<std::mutex>& lock);

  std::mutex callers_;  // one request at a time
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<std::thread> threads_;
  Request request_;
  bool stopping_ = false;
};

}  // namespace standin::interpolation
