#include "host/dialogs/dialog_provider.h"

namespace Tarvo {

namespace {

DialogProvider* gProvider = nullptr;

}  // namespace

DialogProvider* InstallDialogProvider(DialogProvider* provider) {
  DialogProvider* previous = gProvider;
  gProvider = provider;
  return previous;
}

DialogProvider* GetDialogProvider() { return gProvider; }

bool RunProvidedDialog(DialogSession& run) { return gProvider != nullptr && gProvider->RunDialog(run); }

}  // namespace Tarvo
