/*
 * Connects host file streams to the stream classes that the OpenEXR library calls. Each read,
 * write or seek stores the host's status; a failed read or write also throws StreamFailure with
 * kEndOfFile, whereas a failed seek is only recorded. The output stream keeps its first failure
 * apart from the latest status, because a later success overwrites the latter, and Close prefers
 * that first failure to the result of closing.
 */
#include "formats/openexr/exr_streams.h"

#include "formats/common/format_host.h"

namespace Project::OpenEXR {
namespace {

constexpr char kStreamName[] = "none";

}  // namespace

LVInputStream::LVInputStream(HostFileStream* stream) : Imf::IStream(kStreamName), stream_(stream) {}

LVInputStream::~LVInputStream() { CloseHostFileStream(stream_); }

bool LVInputStream::read(char c[], int n) {
  // A negative n reads nothing and then throws: for -1, count is 0 but the cast in the test below
  // gives 2^64 - 1. With n equal to 0 both are 0.
  std::uint64_t count = n > 0 ? static_cast<std::uint64_t>(n) : 0;
  lastStatus_ = stream_->Read(count, c);
  // A short read would leave the library with stale bytes: it ends the file's use.
  if (lastStatus_ != kNoError || count != static_cast<std::uint64_t>(n)) throw StreamFailure{kEndOfFile};
  return true;
}

std::uint64_t LVInputStream::tellg() { return static_cast<std::uint64_t>(stream_->Tell()); }

void LVInputStream::seekg(std::uint64_t position) {
  lastStatus_ = stream_->Seek(SeekOrigin::Start, static_cast<std::int64_t>(position));
}

void LVInputStream::clear() { lastStatus_ = kNoError; }

LVOutputStream::LVOutputStream(HostFileStream* stream) : Imf::OStream(kStreamName), stream_(stream) {}

LVOutputStream::~LVOutputStream() { CloseHostFileStream(stream_); }

void LVOutputStream::write(const char c[], int n) {
  lastStatus_ = stream_->Write(n > 0 ? static_cast<std::uint64_t>(n) : 0, c);
  if (lastStatus_ != kNoError) {
    if (firstFailure_ == kNoError) firstFailure_ = lastStatus_;
    throw StreamFailure{kEndOfFile};
  }
}

std::uint64_t LVOutputStream::tellp() { return static_cast<std::uint64_t>(stream_->Tell()); }

void LVOutputStream::seekp(std::uint64_t position) {
  lastStatus_ = stream_->Seek(SeekOrigin::Start, static_cast<std::int64_t>(position));
  if (lastStatus_ != kNoError && firstFailure_ == kNoError) firstFailure_ = lastStatus_;
}

FormatResult LVOutputStream::Close() {
  const FormatResult closed = CloseHostFileStream(stream_);
  return firstFailure_ != kNoError ? firstFailure_ : closed;
}

}  // namespace Project::OpenEXR
