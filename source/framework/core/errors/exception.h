// The exception family. Every failure of the framework and the plug-ins is thrown by value as a CException and
// caught by reference to it. An exception answers four questions: should it be reported, as an alert or only a
// beep, with what message and what explanation. Texts are "$$$/" key strings, localised only when shown.
#pragma once

#include <cstdint>
#include <exception>

#include "framework/core/text/string.h"

namespace Tarvo {

class CException {
 public:
  virtual ~CException() = default;

  virtual bool IsSilent() const { return false; }
  virtual bool ShouldAlert() const { return true; }
  virtual CString Message() const;
  virtual void GetMessage(CString& out) const;
  virtual void SetMessage(const CString&) {}
  virtual CString Explanation() const;
  virtual void GetExplanation(CString& out) const;
  virtual void SetExplanation(const CString&) {}
};

// Carries its two texts and flags as data. The usual constructor leaves the message empty and takes the text as
// the explanation.
class CError : public CException {
 public:
  explicit CError(const char* explanation, bool silent = false, bool alert = true);
  CError(const CError&) = default;
  CError& operator=(const CError&) = default;

  bool IsSilent() const override { return silent_; }
  bool ShouldAlert() const override { return alert_; }
  void GetMessage(CString& out) const override { out = message_; }
  void SetMessage(const CString& message) override { message_ = message; }
  void GetExplanation(CString& out) const override { out = explanation_; }
  void SetExplanation(const CString& explanation) override { explanation_ = explanation; }

 private:
  CString message_;
  CString explanation_;
  bool silent_;
  bool alert_;
};

// A standard-library exception as the framework reports it: both texts empty, so the report reads the default.
CError ErrorFromStdException(const std::exception& error);

// An operating-system status in the classic negative numbering; explains itself from a table.
class CSystemError : public CException {
 public:
  explicit CSystemError(std::int32_t status) : status_(status) {}

  std::int32_t GetStatus() const { return status_; }
  void GetExplanation(CString& out) const override;

 private:
  std::int32_t status_;
};

}  // namespace Tarvo
