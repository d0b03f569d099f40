// What the preview asks of the filter whose result it shows: whether the filter previews a reduced copy of the
// image, the engine's preview-run flag, and the two hooks through which the dialog has the engine prepare its
// tables and render the record's current output rectangle.
//
// The dialog implements it by calling its engine's preview operations; the engine never sees the preview.
#pragma once

namespace Project {

class PreviewEngine {
 public:
  virtual ~PreviewEngine() = default;

  virtual bool PreviewOnScaledImage() = 0;
  virtual bool GetEnginePreviewFlag() = 0;
  virtual void SetEnginePreviewFlag(bool on) = 0;
  // After the preview rectangles and rates of a run were chosen.
  virtual void PreparePreview() = 0;
  // After the host delivered the run's input: the engine fills the record's output buffer.
  virtual void RenderPreview() = 0;
};

}  // namespace Project
