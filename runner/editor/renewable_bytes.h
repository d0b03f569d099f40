#pragma once
// Bytes that are written once and then handed to a plug-in any number of times, each time as they were written.
// They live in a memory file; the plug-in reads them through a private view, so that whatever it writes lands in
// pages of its own, which a renewal drops. Renewing costs the pages the plug-in touched, not a copy of the whole.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace standin {

class RenewableBytes {
 public:
  // Null when the system offers no memory file of that size; the caller then copies as before.
  static std::unique_ptr<RenewableBytes> Make(size_t bytes);
  ~RenewableBytes();
  RenewableBytes(const RenewableBytes&) = delete;
  RenewableBytes& operator=(const RenewableBytes&) = delete;

  size_t Size() const { return bytes_; }
  // Where the bytes are written, until Freeze.
  uint8_t* Source() { return source_; }
  // Ends the writing and makes the view; false when it cannot be had.
  bool Freeze();
  // What the plug-in is given, after Freeze.
  uint8_t* View() { return view_; }
  // The view shows the bytes as written again; false when it cannot.
  bool Renew();

 private:
  RenewableBytes(int file, size_t bytes, uint8_t* source) : file_(file), bytes_(bytes), source_(source) {}

  int file_;
  size_t bytes_;
  uint8_t* source_;
  uint8_t* view_ = nullptr;
};

}  // namespace standin
