// The background generator as the program's dialogs reach it: the dialog
// runs on the caller's colour and kind, and its picture is copied into the
// caller's folder under the name of the caller's image box (when the user
// lets it be overwritten) or a free name from the caller's default.
#pragma once
#include "properties/gui/preview_frame/background_sources.h"

class QWidget;

namespace vlm {

// False when the user cancelled.
bool ShowBackgroundGenerator(QWidget* owner, props::BackgroundGeneratorRequest& request);

// Makes the dialogs' generator buttons open it.
void InstallBackgroundGenerator();

}  // namespace vlm
