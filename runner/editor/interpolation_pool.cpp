#include "editor/interpolation_pool.h"

#include <system_error>

namespace standin::interpolation {

RowPool& RowPool::Shared() {
  static RowPool pool;
  return pool;
}

RowPool::~RowPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void RowPool::Run(int64_t rows, int shares, int threads, const Share& work) {
  std::unique_lock caller(callers_, std::try_to_lock);
  if (!caller.owns_lock() || shares <= 1 || threads <= 1) {
    work(0, rows);
    return;
  }
  std::unique_lock lock(mutex_);
  Grow(threads - 1);
  request_ = {&work, rows, shares, 0, shares, threads - 1, 0};
  wake_.notify_all();
  WorkShares(lock);
  finished_.wait(lock, [this] { return request_.sharesLeft == 0; });
  request_ = {};
}

// A thread that cannot be started leaves its shares to the others.
void RowPool::Grow(int threads) {
  try {
    while (int(threads_.size()) < threads) threads_.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
  }
}

void RowPool::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    // A pool grown by an earlier, wider request keeps its threads, but only as many join as this one asks for.
    wake_.wait(lock, [this] {
      return stopping_ || (request_.nextShare < request_.shares && request_.joined < request_.helpers);
    });
    if (stopping_) return;
    ++request_.joined;
    WorkShares(lock);
  }
}

void RowPool::WorkShares(std::unique_lock<std::mutex>& lock) {
  while (request_.nextShare < request_.shares) {
    const Request taken = request_;
    const int share = request_.nextShare++;
    const int64_t size = taken.rows / taken.shares;
    const int64_t first = share * size, end = share == taken.shares - 1 ? taken.rows : first + size;
    lock.unlock();
    (*taken.work)(first, end);
    lock.lock();
    if (--request_.sharesLeft == 0) finished_.notify_all();
  }
}

}  // namespace standin::interpolation
