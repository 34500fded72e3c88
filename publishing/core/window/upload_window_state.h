// What the upload window shows in each of its states, as one table the window
// applies, and the addresses its preview buttons open.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class TWebIni;

enum class UploadWindowStage { kIdle, kListEdited, kUploading, kFinished };

struct UploadWindowParts {
  bool targetArea = false;   // target, mirrors and options
  bool applyButton = false;  // rows checked or unchecked without "Apply"
  bool uploadButton = false;
  bool closeEnabled = false;
  bool cancelButton = false;
  bool changeAccount = false;
  bool previewButton = false;  // "Preview Site (and re-index)"
  bool grid = false;           // hidden once the log fills the window
  int projectStage = 0;        // the main window's stage while the window is in this state
};

const UploadWindowParts& PartsOf(UploadWindowStage stage);

// The addresses "Preview Site (and re-index)" and "Re-index" open: with site
// search on, the indexer of the site and of every included mirror that has a
// site address; otherwise the site address alone. Empty without an address.
std::vector<std::string> PreviewAddresses(const TWebIni& settings, const std::string& mirrorsText);

}  // namespace vlm
