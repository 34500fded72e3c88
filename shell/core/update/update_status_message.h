// The receiver of the update downloader's status messages: the first of the
// tags "<alert>", "<caption>", "<caption_alert>" found in the text decides
// what shows; every message is answered with 2006.
#pragma once
#include <string>

namespace vlm {

inline constexpr int kUpdateMessageReply = 2006;

// Where the messages show.
class UpdateStatusTarget {
 public:
  virtual ~UpdateStatusTarget() = default;
  virtual void ShowUpdateAlert(const std::string& text) = 0;
  virtual void SetRibbonCaption(const std::string& text) = 0;
  // The caption the program showed before the update run took it over.
  virtual void RestoreRibbonCaption() {}
  // The splash of the On-line Update command is open and visible.
  virtual bool UpdateSplashVisible() const { return false; }
};

// "<caption>… after restart should be: 4.1.0.99" also stores the version
// as UPDATE_VERSIONNR (when the program settings exist). A "<caption_alert>"
// text shows in a message box too while the update splash is up. An empty
// "<caption>" (a check that found nothing to report) restores the caption.
int HandleUpdateStatusMessage(const std::string& text, UpdateStatusTarget& target);

}  // namespace vlm
