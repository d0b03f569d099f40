#pragma once
// Advance state of a format run: moves the planes of the transfer rectangle between the format's data and the
// document, through the plane map and the column, row and plane steps that the format set (they may change between
// calls). Reading creates the document at the first push.

#include <optional>

#include "abi/format_record.h"
#include "editor/document.h"
#include "editor/page_memory.h"

namespace standin {

class FormatTransfer {
 public:
  enum class Direction { Read, Write };
  FormatTransfer(abi::FormatRecord& record, Direction direction, Document* document);

  abi::HostResult Advance();

  bool HasDocument() const { return document_ != nullptr; }
  Document TakeDocument();

 private:
  abi::HostResult CreateDocument();
  Rect RequestRect() const;

  abi::FormatRecord& record_;
  Direction direction_;
  Document* document_;
  std::optional<Document> created_;
  FaultInBehind faulting_;  // the created document's pages; destroyed first, so done before the document goes
};

}  // namespace standin
