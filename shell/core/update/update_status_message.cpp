/*
 * Sorts the downloader's messages by tag and passes their text to the target. The tags are tried
 * in a fixed order and only the first match acts, but the reply is the same for every text.
 */
#include "shell/core/update/update_status_message.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

// The text after the first occurrence of the tag.
std::string After(const std::string& text, std::size_t at, const std::string& tag) {
  // The position must come from a successful find of the same tag.
  return text.substr(at + tag.size());
}

}  // namespace

int HandleUpdateStatusMessage(const std::string& text, UpdateStatusTarget& target) {
  static const std::string kAlert = "<alert>", kCaption = "<caption>", kCaptionAlert = "<caption_alert>";
  static const std::string kNextVersion = "after restart should be:";
  if (text.find(kAlert) != std::string::npos) {
    target.ShowUpdateAlert(text);
  } else if (const std::size_t captionAt = text.find(kCaption); captionAt != std::string::npos) {
    const std::string caption = After(text, captionAt, kCaption);
    if (caption.empty())
      target.RestoreRibbonCaption();
    else
      target.SetRibbonCaption(caption);
    if (const std::size_t next = text.find(kNextVersion); next != std::string::npos && VlmIni())
      VlmIni()->UPDATE_VERSIONNR = Trim(After(text, next, kNextVersion));
  } else if (const std::size_t alertAt = text.find(kCaptionAlert); alertAt != std::string::npos) {
    const std::string caption = After(text, alertAt, kCaptionAlert);
    target.SetRibbonCaption(caption);
    if (target.UpdateSplashVisible()) ShowMessage(caption, kIconNone);
  }
  return kUpdateMessageReply;
}

}  // namespace vlm
