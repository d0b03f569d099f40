// The filter side of the editor: the record as the editor fills it, and the selector order with advance state
// between the calls.

#include <cmath>
#include <cstring>
#include <limits>

#include "abi/results.h"
#include "editor/advance_state.h"
#include "editor/call_context.h"
#include "editor/channel_ports.h"
#include "editor/descriptor_procs.h"
#include "editor/display_pixels.h"
#include "editor/filter_record.h"
#include "editor/host.h"
#include "editor/host_tables.h"
#include "editor/record_bytes.h"
#include "editor/suites.h"

namespace standin {
namespace fr = filter_record;
namespace {

// One in 16.16 fixed point. Rates are stored as this value, and a resolution of 72 becomes 72 *
// 65536 = 4718592.
constexpr int32_t kUnitRate = 0x10000;
constexpr int16_t kEdgeNone = -2;
// The record holds the image size and filter rectangle in 16-bit fields, and 30000 still fits
// below 32767.
constexpr int kMaxFilterSide = 30000;
constexpr uint8_t kFullySelected = 255;

// Runs before the document is copied or the record filled, so a bad rectangle throws with nothing
// changed. The right and bottom edges are exclusive and may equal the width and height.
void CheckRect(const Document& doc, const Rect& rect) {
  if (rect.Empty() || rect.left < 0 || rect.top < 0 || rect.right > doc.width || rect.bottom > doc.height)
    throw std::invalid_argument("the filter rectangle must be a non-empty part of the " + std::to_string(doc.width) +
                                " x " + std::to_string(doc.height) + " image");
  if (doc.width > kMaxFilterSide || doc.height > kMaxFilterSide)
    throw std::invalid_argument("filters take images of at most 30000 pixels a side");
}

// Colours one byte a plane, in the document's mode.
void PutColour(RecordBytes& record, size_t offset, const std::array<uint8_t, 4>& colour) {
  for (int i = 0; i < 4; ++i) record.Set<uint8_t>(offset + i, colour[i]);
}

// The record keeps bare pointers to params, info and the big-document block, so these must outlive
// every selector call; in RunFilter they belong to locals of the same run.
void FillRecord(RecordBytes& record, RecordBytes& big, abi::DescriptorParameters& params, Host& host,
                const std::string& name, const Document& doc, const Rect& rect, abi::DocumentInfo* info,
                char** parameterHandle) {
  record.SetProc(fr::kAbort, AbortCallback());
  record.SetProc(fr::kProgress, ProgressCallback());
  record.Set<char**>(fr::kParameters, parameterHandle);
  // Height comes before width, here and in the big-document block, where the second value sits 4
  // bytes on instead of 2.
  record.Set<int16_t>(fr::kImageSize, int16_t(doc.height));
  record.Set<int16_t>(fr::kImageSize + 2, int16_t(doc.width));
  record.Set<int16_t>(fr::kPlanes, int16_t(doc.PlaneCount()));
  record.SetRect16(fr::kFilterRect, rect);
  // Auto mask starts on whenever there is a selection. The plug-in may clear it, and RunFilter
  // reads it back after the run to decide whether to blend.
  const bool mask = doc.selection.has_value();
  record.Set<uint8_t>(fr::kHaveMask, mask ? 1 : 0);
  record.Set<uint8_t>(fr::kAutoMask, mask ? 1 : 0);
  PutColour(record, fr::kBackground, ColourInMode(doc.background, doc.mode));
  PutColour(record, fr::kForeground, ColourInMode(doc.foreground, doc.mode));
  record.Set<uint32_t>(fr::kHostSignature, Code("8BIM"));
  record.Set<int16_t>(fr::kImageMode, int16_t(RecordMode(doc.mode, doc.depth)));
  const auto resolution = int32_t(std::lround(doc.resolution * kUnitRate));
  record.Set<int32_t>(fr::kHorizontalResolution, resolution);
  record.Set<int32_t>(fr::kVerticalResolution, resolution);
  record.Set<const void*>(fr::kBufferProcs, BufferTable());
  record.Set<const void*>(fr::kResourceProcs, ResourceTable());
  record.Set<const void*>(fr::kHandleProcs, HandleTable());
  record.SetProc(fr::kAdvanceState, FilterAdvanceCallback());
  record.SetProc(fr::kDisplayPixels, DisplayPixelsCallback());
  for (size_t edge : {fr::kInEdgeMode, fr::kOutEdgeMode, fr::kMaskEdgeMode}) record.Set<int16_t>(edge, kEdgeNone);
  record.Set<int8_t>(fr::kSamplingSupport, 1);
  record.Set<int32_t>(fr::kInputRate, kUnitRate);
  record.Set<int32_t>(fr::kMaskRate, kUnitRate);
  // Planes come as layer planes, transparency, layer masks, inverted masks, then the rest.
  const int16_t colours = int16_t(doc.ColourPlanes());
  const int16_t planes = int16_t(doc.PlaneCount());
  // Without transparency no plane counts as a layer plane and all of them go to the rest. RGB with
  // transparency and one alpha channel gives layer 3, transparency 1, rest 1; RGB with one alpha
  // channel alone gives 0, 0, 4.
  const int16_t layer = doc.transparency ? colours : 0;
  const int16_t transparency = doc.transparency ? 1 : 0;
  const int16_t rest = int16_t(planes - layer - transparency);
  for (size_t base : {fr::kInLayerPlanes, fr::kOutLayerPlanes}) {
    record.Set<int16_t>(base, layer);
    record.Set<int16_t>(base + 2, transparency);
    record.Set<int16_t>(base + 8, rest);
  }
  record.Set<int32_t>(fr::kInPlaneBytes, doc.SampleBytes());
  record.Set<int32_t>(fr::kOutPlaneBytes, doc.SampleBytes());
  record.Set<const void*>(fr::kImageServices, ImageServicesTable(host.switches.imageServicesVersion));
  record.Set<const void*>(fr::kPropertyProcs, PropertyTable());
  record.Set<void*>(fr::kDescriptorParameters, &params);
  record.Set<void*>(fr::kDocumentInfo, info);
  record.Set<void*>(fr::kBasicSuite, BasicSuiteTable());
  record.Set<void*>(fr::kPluginReference, host.PluginReference(name));
  record.Set<int32_t>(fr::kDepth, doc.depth);
  // With this flag at 0 the 32-bit size and rectangle are only offered beside the 16-bit fields,
  // which hold the same values.
  big.Set<int32_t>(fr::big_document::kUses32, 0);
  big.Set<int32_t>(fr::big_document::kImageSize, doc.height);
  big.Set<int32_t>(fr::big_document::kImageSize + 4, doc.width);
  big.SetRect32(fr::big_document::kFilterRect, rect);
  record.Set<void*>(fr::kBigDocument, big.Data());
}

// The editor applies the selection itself when the plug-in left auto mask on.
void ApplyMask(const Document& original, Document& working, const Rect& rect) {
  const auto& mask = *original.selection;
  const int sample = working.SampleBytes();
  for (int p = 0; p < working.PlaneCount(); ++p) {
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
      for (int32_t x = rect.left; x < rect.right; ++x) {
        const uint32_t m = mask[size_t(y) * working.width + x];
        if (m == kFullySelected) continue;
        uint8_t* out = working.At(p, x, y);
        const uint8_t* in = original.At(p, x, y);
        if (sample == 1) {
          // Divides by 255 with rounding, using shifts. With mask 128, filtered 200 and original
          // 100, the sum is 38428, and (38428 + 150) >> 8 gives 150. A mask of 0 gives back the
          // original byte exactly.
          const uint32_t sum = m * *out + (255 - m) * *in + 128;
          *out = uint8_t((sum + (sum >> 8)) >> 8);
        } else if (sample == 2) {
          uint16_t f, o;
          std::memcpy(&f, out, 2);
          std::memcpy(&o, in, 2);
          // The products are taken in 32 bits: 255 * 65535 fits, where 16 bits would overflow.
          // Adding 127 before the division rounds to nearest.
          const auto v = uint16_t((m * f + (255 - m) * o + 127) / 255);
          std::memcpy(out, &v, 2);
        } else {
          float f, o;
          std::memcpy(&f, out, 4);
          std::memcpy(&o, in, 4);
          const float v = o + (f - o) * float(m) / 255.0f;
          std::memcpy(out, &v, 4);
        }
      }
    }
  }
}

// Parameters (for a dialog run), prepare, start, then continue while anything is requested, then finish. A failed
// parameters, prepare or start ends the run without finish.
template <class Call>
void CallSelectors(const Call& call, RecordBytes& record, AdvanceState& advance, const RunOptions& options,
                   RunResult& run) {
  if (options.sendParameters && call(abi::FilterSelector::Parameters)) return;
  // Set after the parameters call and just before prepare, so prepare sees the run's own limit.
  // Both fields are read back even when prepare fails, since the plug-in may have changed them.
  record.Set<int32_t>(fr::kMaxSpace, options.maxSpace);
  record.Set<int32_t>(fr::kBufferSpace, 0);
  const bool prepared = call(abi::FilterSelector::Prepare) == 0;
  run.maxSpaceAfterPrepare = record.Get<int32_t>(fr::kMaxSpace);
  run.bufferSpaceAfterPrepare = record.Get<int32_t>(fr::kBufferSpace);
  if (!prepared || call(abi::FilterSelector::Start)) return;
  // Start has left its first request in the record; it is served here, before the loop asks
  // whether a continue is due. A filter that requests nothing goes straight to finish.
  advance.Advance();
  while (advance.AnythingRequested()) {
    // A failed continue leaves the loop but still reaches finish, unlike a failed start.
    if (call(abi::FilterSelector::Continue)) break;
    advance.Advance();
  }
  // Commit comes before finish and only for a run that is still good.
  if (run.Ok()) advance.Commit();
  call(abi::FilterSelector::Finish);
}

}  // namespace

Rect DefaultFilterRect(const Document& doc) {
  if (!doc.selection) return doc.Bounds();
  // Starts inside out, with left and top at the far edges and right and bottom at 0, so the first
  // selected pixel sets all four sides. A lone pixel at 5, 7 gives 5, 7, 6, 8. Any non-zero
  // selection byte counts.
  Rect bounds{doc.width, doc.height, 0, 0};
  for (int32_t y = 0; y < doc.height; ++y) {
    for (int32_t x = 0; x < doc.width; ++x) {
      if (!(*doc.selection)[size_t(y) * doc.width + x]) continue;
      bounds.left = std::min(bounds.left, x);
      bounds.top = std::min(bounds.top, y);
      bounds.right = std::max(bounds.right, x + 1);
      bounds.bottom = std::max(bounds.bottom, y + 1);
    }
  }
  // A selection with no selected pixel leaves the rectangle inside out, hence empty, which
  // CheckRect would refuse; the whole image is used instead.
  return bounds.Empty() ? doc.Bounds() : bounds;
}

// Runs one filter over a copy of doc and replaces doc only when the run succeeds. An unknown name
// or a bad rectangle throws before any selector is called; a failure of the plug-in itself is
// reported in the result.
RunResult Host::RunFilter(const std::string& name, Document& doc, const RunOptions& options) {
  EntryProc entry = module_.Entry(name);
  if (!entry) throw ModuleError("the module has no filter " + name);
  const Rect rect = options.rect ? *options.rect : DefaultFilterRect(doc);
  CheckRect(doc, rect);

  // The caller's document stays untouched until the run succeeds, so it serves as the original.
  const Document& original = doc;
  Document working = CopyOf(doc);
  RecordBytes record(fr::kSize);
  RecordBytes big(fr::big_document::kSize);
  abi::DescriptorParameters params =
      NewRunParameters(handles_, int16_t(options.playMode), options.descriptor, !options.noDescriptor);
  ChannelPortSet ports(working);
  AdvanceState advance(record, original, working, rect);
  FillRecord(record, big, params, *this, name, doc, rect, ports.Info(), module_.ParameterHandle(name));
  resources_.clear();

  // Callbacks such as DisplayPixels find their host through the current call, not an argument, so
  // the scope must be in place before the first selector and last through finish.
  CallContext context;
  context.host = this;
  context.advance = &advance;
  context.document = &original;
  context.ports = &ports;
  context.progress = options.progress;
  context.interrupt = options.interrupt;
  CallScope scope(context);

  RunResult run;
  auto call = [&](abi::FilterSelector selector) {
    const int16_t result = CallEntry(entry, int16_t(selector), record.Data(), module_.Slot(name), run);
    // The plug-in may put a new parameter handle in the record, so it is stored after each call,
    // failed ones included; the next run's record starts from it.
    module_.ParameterHandle(name) = record.Get<char**>(fr::kParameters);
    return result;
  };
  CallSelectors(call, record, advance, options, run);
  // The descriptor left in the field is the editor's to keep or dispose of.
  run.recorded = TakeDescriptor(handles_, params, run.Ok());
  if (!run.Ok()) return run;
  // The flag is read only now because the plug-in may have cleared it during the run. The blend
  // needs the unfiltered samples, so it must come before doc is replaced, as original refers to
  // doc.
  if (record.Get<uint8_t>(fr::kAutoMask) && original.selection) ApplyMask(original, working, rect);
  doc = std::move(working);
  return run;
}

}  // namespace standin
