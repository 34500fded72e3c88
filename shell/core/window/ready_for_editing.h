// The gate of the commands that change the page or the project.
#pragma once

namespace vlm {

// False, and the command does nothing, while the upload window is visible
// (it is brought to the front) or while a bound project's page view is not
// in edit mode (the view switches to it, so the command's second use acts).
bool IsReadyForEditing();

// The gate of the commands that replace the project (New Project, Save
// As): as IsReadyForEditing, but after switching to edit mode the command
// goes on, as it needs nothing of the page shown.
bool IsReadyForProjectCommand();

// True when no upload window is visible; a visible one is brought forward.
bool IsUploadFormClosed();

}  // namespace vlm
