#pragma once
// The threads of the editor's interpolation, started once and kept: a large request is cut into shares of rows and
// the shares are worked by the pool and the calling thread together. A request that arrives while another is being
// worked runs on its own calling thread.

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

  // Works rows [0, rows) in `shares` consecutive ranges of rows / shares rows (the last takes the rest) and returns
  // when all are done.
  void Run(int64_t rows, int shares, const Share& work);

 private:
  struct Request {
    const Share* work = nullptr;
    int64_t rows = 0;
    int shares = 0;
    int nextShare = 0;
    int sharesLeft = 0;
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
