#pragma once
// Advance state of a filter run: commit the output delivered last time, then deliver what the record now
// requests. Input always comes from the untouched original, output is pre-filled from the working copy (earlier
// commits included), the mask from the selection. A buffer whose request has not changed is kept as it is.
//
// While the plug-in's dialog is up, what is delivered is a preview: the output comes filled from the original as
// well, lands in a buffer of its own and is never committed, so no preview pixel reaches the document. The
// buffers stay valid until the next advance state; after the dialog every request is delivered afresh.

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/document.h"
#include "editor/page_memory.h"
#include "editor/record_bytes.h"
#include "editor/renewable_bytes.h"

namespace standin {

class AdvanceState {
 public:
  // original and working stay owned by the caller; filterRect is in image coordinates.
  AdvanceState(RecordBytes& record, const Document& original, Document& working, const Rect& filterRect);

  // Commits the last output, then delivers; answers 0.
  int16_t Advance();
  // Commits the last output only (at the end of a run).
  void Commit();
  // Clears what was delivered: a failed advance leaves null pointers.
  void DeliverNothing();

  bool AnythingRequested() const;

  // The dialog opens: the output delivered before it is committed, and previews begin.
  void BeginDialog();
  // The dialog closed: the preview's buffers are forgotten without a commit.
  void EndDialog();
  bool InDialog() const { return inDialog_; }

 private:
  enum class Stream { Input, Output, Mask };
  struct Request {
    Rect rect;
    int lowPlane = 0, highPlane = -1;
    int32_t rate = 0x10000;
    int16_t edgeMode = -1;
    bool operator==(const Request&) const = default;
  };
  struct Delivery {
    bool valid = false;
    Request request;  // as asked, before clipping
    Rect rect;        // as delivered (clipped for edge mode -2)
    int64_t rowBytes = 0;
    int planes = 0;
    int32_t step = 1;                                                            // every step-th pixel
    std::vector<uint8_t, SampleAllocator<uint8_t, Clearing::Uncleared>> buffer;  // the fill writes every byte
    std::shared_ptr<RenewableBytes> renewable;  // in place of the buffer for a preview's input
    uint8_t* Data() { return renewable ? renewable->View() : buffer.data(); }
  };

  Request ReadRequest(Stream stream) const;
  static bool Unchanged(const Delivery& delivery, const Request& request);
  void Deliver(Stream stream, Delivery& delivery);
  void Fill(Stream stream, Delivery& delivery, uint8_t* target);
  // A preview's input is filled once into renewable bytes and kept; false when they cannot be had.
  bool FillRenewable(Delivery& delivery);
  // A kept preview input for the request, renewed; false when none is kept or it cannot be renewed.
  bool TakeKeptInput(const Request& request, Delivery& delivery);
  void Publish(Stream stream, Delivery& delivery);

  RecordBytes& record_;
  const Document& original_;
  Document& working_;
  Rect filterRect_;
  Delivery input_, output_, mask_;
  // The preview's last inputs, newest first. A step asks for the part of the picture shown, then for its run's
  // whole input; each is handed again, renewed, while its request comes back unchanged.
  std::vector<Delivery> keptInputs_;
  bool inDialog_ = false;
  bool changedSinceAdvance_ = false;  // the dialog opened or closed since the last advance
};

}  // namespace standin
