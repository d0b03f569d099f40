// The stop test and progress report that every stage receives, and its form over the host's abort and progress
// procedures, which keeps the whole run within the 31-bit range of the host's counters.
#pragma once

#include "abi/callbacks.h"

namespace Project::CropPhotos {

class GenProgress {
 public:
  virtual ~GenProgress() = default;
  virtual bool TestAbort() = 0;
  virtual double GetDone() = 0;
  virtual void SetDone(double value) = 0;
  virtual void SetWeight(double value) = 0;
  // Adds amount times the weight to the work done.
  virtual void AddProgress(double amount) = 0;
};

class GsProgress final : public GenProgress {
 public:
  GsProgress(lumenvale_abi::AbortProc abortTest, lumenvale_abi::ProgressProc progressReport)
      : abortTest_(abortTest), progressReport_(progressReport) {}

  bool TestAbort() override;
  double GetDone() override { return done_; }
  void SetDone(double value) override;
  void SetWeight(double value) override { weight_ = value; }
  void AddProgress(double amount) override { SetDone(amount * weight_ + done_); }

  void SetTotal(double total) { total_ = total; }
  double Total() const { return total_; }
  // Reports the counters as they stand, scaled into 31 bits when the total is larger.
  void Report();

 private:
  lumenvale_abi::AbortProc abortTest_;
  lumenvale_abi::ProgressProc progressReport_;
  bool abortEnabled_ = true;
  bool progressEnabled_ = true;
  double weight_ = 1.0;
  double done_ = 0.0;
  double total_ = 0.0;
};

}  // namespace Project::CropPhotos
