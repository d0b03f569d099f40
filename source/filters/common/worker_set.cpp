/*
 * Runs one job at a time on a fixed set of threads, with the calling thread taking its share as
 * worker 0. Run stores the job in each Worker record, raises the go flag of every started worker
 * and waits until pending_ is back at zero, while Body sleeps on the flag, does the job and counts
 * itself down. A null job takes the same path but ends the loop, which is how Stop gets the
 * threads to a point where they can be joined. The job fields and pending_ belong to the whole
 * set, so one Run must return before the next begins.
 */
#include "filters/common/worker_set.h"

#include <pthread.h>

#include <algorithm>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#include "filters/common/processor_count.h"

namespace Project {

namespace {

// Linux refuses a thread name of more than 15 characters; this one has 13.
constexpr char kWorkerThreadName[] = "Plugin Worker";

struct Worker {
  boost::mutex lock;
  boost::condition_variable wake;
  // Set and cleared under the lock and tested by the wait, so a spurious wakeup starts nothing and
  // a notify that comes before the worker sleeps is not lost.
  bool go = false;
  WorkerJob job = nullptr;
  void* scratchPointer = nullptr;  // the scratch buffer, or the job's context
  std::unique_ptr<std::byte[]> scratch;
  std::int32_t index = 0;
  boost::thread thread;  // not a thread for worker 0
};

}  // namespace

class WorkerSet {
 public:
  WorkerSet(std::int16_t scratchSize, std::int32_t count) : scratchSize_(scratchSize) {
    workers_.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      auto worker = std::make_unique<Worker>();
      worker->index = i;
      if (scratchSize > 0) {
        // The buffer is zeroed here once and not between jobs, so a job finds what the previous
        // one left in it.
        worker->scratch = std::make_unique<std::byte[]>(static_cast<std::size_t>(scratchSize));
        worker->scratchPointer = worker->scratch.get();
      }
      workers_.push_back(std::move(worker));
    }
  }

  // A set whose threads cannot be told to stop cannot be freed safely, as they would outlive their records.
  ~WorkerSet() {
    try {
      Stop();
    } catch (...) {
      std::terminate();
    }
  }

  // Starts the threads of workers 1 and up; false when the system refuses one, after ending those already started.
  bool StartThreads() {
    for (std::size_t i = 1; i < workers_.size(); ++i) {
      try {
        workers_[i]->thread = boost::thread([this, worker = workers_[i].get()] { Body(*worker); });
      } catch (const boost::thread_resource_error&) {
        // The destructor will call Stop again; by then no thread is joinable, so that second call
        // returns at once.
        Stop();
        return false;
      }
    }
    return true;
  }

  void Run(void* context, WorkerJob job) {
    {
      boost::lock_guard<boost::mutex> guard(doneLock_);
      // The count must be complete before the first go flag is raised, as a quick worker may count
      // down straight away. A worker without a thread is left out, or the wait below would not
      // end.
      pending_ = 0;
      for (std::size_t i = 1; i < workers_.size(); ++i) pending_ += workers_[i]->thread.joinable() ? 1 : 0;
    }
    for (auto& worker : workers_) {
      if (scratchSize_ <= 0) worker->scratchPointer = context;
      // Written without the worker's lock, since its thread is asleep between runs; taking the
      // lock to raise go makes these values visible to it.
      worker->job = job;
    }
    for (std::size_t i = 1; i < workers_.size(); ++i) {
      Worker& worker = *workers_[i];
      if (!worker.thread.joinable()) continue;
      {
        boost::lock_guard<boost::mutex> guard(worker.lock);
        worker.go = true;
      }
      worker.wake.notify_one();
    }
    if (job) job(workers_[0]->scratchPointer, 0, Count());
    boost::unique_lock<boost::mutex> guard(doneLock_);
    allDone_.wait(guard, [this] { return pending_ == 0; });
  }

  std::int32_t Count() const { return static_cast<std::int32_t>(workers_.size()); }

  void* Scratch(std::int32_t index) const {
    if (index < 0 || index >= Count() || scratchSize_ <= 0) return nullptr;
    return workers_[static_cast<std::size_t>(index)]->scratch.get();
  }

 private:
  // Only threads that were started are told to stop and joined.
  void Stop() {
    Run(nullptr, nullptr);
    for (auto it = workers_.rbegin(); it != workers_.rend(); ++it) {
      if ((*it)->thread.joinable()) (*it)->thread.join();
    }
  }

  void Body(Worker& worker) {
    pthread_setname_np(pthread_self(), kWorkerThreadName);
    for (;;) {
      WorkerJob job = nullptr;
      {
        boost::unique_lock<boost::mutex> guard(worker.lock);
        worker.wake.wait(guard, [&worker] { return worker.go; });
        worker.go = false;
        // A local copy, because Run may return after the countdown and the next Run may then
        // replace worker.job before the test at the end of the loop.
        job = worker.job;
      }
      if (job) job(worker.scratchPointer, worker.index, Count());
      {
        boost::lock_guard<boost::mutex> guard(doneLock_);
        --pending_;
      }
      allDone_.notify_one();
      if (!job) return;
    }
  }

  std::int16_t scratchSize_;
  std::vector<std::unique_ptr<Worker>> workers_;
  boost::mutex doneLock_;
  boost::condition_variable allDone_;
  int pending_ = 0;
};

WorkerSet* NewWorkerSet(std::int16_t scratchSize, std::int32_t workerCount) {
  std::int32_t count = workerCount > 0 ? workerCount : LogicalProcessorCount();
  count = std::max<std::int32_t>(count, 1);  // a machine that reports no processors still gets the calling thread
  try {
    auto set = std::make_unique<WorkerSet>(scratchSize, count);
    // On failure here, as on an exception, the unique_ptr destroys the set, and its destructor
    // ends the threads that did start.
    if (!set->StartThreads()) return nullptr;
    return set.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const boost::thread_exception&) {
    return nullptr;
  }
}

WorkerSet* CreateCoreWorkerSet(std::int16_t scratchSize) {
  return NewWorkerSet(scratchSize, std::max<std::int32_t>(PhysicalCoreCount(), 1));
}

void RunWorkerSet(void* context, WorkerSet* set, WorkerJob job) {
  if (!set) {
    if (job) job(context, 0, 1);
    return;
  }
  set->Run(context, job);
}

std::int32_t GetWorkerCount(const WorkerSet* set) { return set ? set->Count() : 1; }

void* GetWorkerScratch(WorkerSet* set, std::int32_t index) { return set ? set->Scratch(index) : nullptr; }

void DestroyWorkerSet(WorkerSet* set) { delete set; }

}  // namespace Project
