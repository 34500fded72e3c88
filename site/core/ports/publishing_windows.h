// The upload window and the project settings dialog as the main window's
// commands reach them. The publishing subsystem installs its
// implementation; the headless default has no window and answers Cancel.
#pragma once

namespace vlm {

class PublishingWindows {
 public:
  virtual ~PublishingWindows() = default;
  // Shows the upload window over the list of changed files; with autoStart
  // the upload begins at once.
  virtual void ShowUploadDialog(bool autoStart) {}
  virtual bool UploadWindowVisible() const { return false; }
  virtual void BringUploadWindowToFront() {}
  // Closes the upload window when it exists; false (and it stays) while it uploads.
  virtual bool CloseUploadWindow() { return true; }
  // The project settings dialog on a panel (0: only the panel titles);
  // 1 when confirmed, 2 when cancelled.
  virtual int ShowProjectSettings(int panel) { return 2; }
};

PublishingWindows& publishingWindows();
PublishingWindows* setPublishingWindows(PublishingWindows* windows);  // nullptr: the headless default

}  // namespace vlm
