#pragma once

#include <ImfIO.h>

#include <cstdint>

#include "formats/common/host_file_stream.h"

// The OpenEXR library reads and writes through its own stream classes; these two forward to the host file stream
// over the document's descriptor. A read that cannot deliver every byte asked for, and a write that fails, leave
// through StreamFailure, which only the format's catch-all handlers see.
namespace Project::OpenEXR {

struct StreamFailure {
  FormatResult code;
};

class LVInputStream : public Imf::IStream {
 public:
  explicit LVInputStream(HostFileStream* stream);  // owns the stream
  ~LVInputStream() override;

  bool read(char c[], int n) override;
  std::uint64_t tellg() override;
  void seekg(std::uint64_t position) override;
  void clear() override;

  FormatResult lastStatus() const { return lastStatus_; }

 private:
  HostFileStream* stream_;
  FormatResult lastStatus_ = kNoError;
};

class LVOutputStream : public Imf::OStream {
 public:
  explicit LVOutputStream(HostFileStream* stream);  // owns the stream
  ~LVOutputStream() override;

  void write(const char c[], int n) override;
  std::uint64_t tellp() override;
  void seekp(std::uint64_t position) override;

  // Closes the host stream: its sticky error, or the first failed seek.
  FormatResult Close();
  FormatResult lastStatus() const { return lastStatus_; }

 private:
  HostFileStream* stream_;
  FormatResult lastStatus_ = kNoError;
  FormatResult firstFailure_ = kNoError;
};

}  // namespace Project::OpenEXR
