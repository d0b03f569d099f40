// What the Twirl dialog does to its views: the picture's static view and the preview pane, each found by
// identifier and class and skipped when missing.
#pragma once

namespace Project {

class PDialogTwirl;
struct TwirlEngine;

// The picture draws the arms of the engine's tables.
void SetTwirlPictureCallback(PDialogTwirl& dialog, const TwirlEngine& engine);
void InvalidateTwirlPicture(PDialogTwirl& dialog);
// Input margins: padding -1, nothing above and left, one pixel below and right.
void SetTwirlPreviewMargins(PDialogTwirl& dialog);
void PrepareTwirlPreviewRun(PDialogTwirl& dialog);
// The pane renders again: render requested, the run prepared, the visible pane invalidated.
void RefreshTwirlPreview(PDialogTwirl& dialog);

}  // namespace Project
