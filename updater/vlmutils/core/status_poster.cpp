/*
 * Passes status texts to the main window and remembers the latest one. The version page takes the
 * same way: it is loaded, wrapped as an alert and posted.
 */
#include "updater/vlmutils/core/status_poster.h"

#include <exception>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm::update {

void StatusPoster::Post(const std::string& text) {
  // Set before sending, so Current() gives the new text even when the send throws.
  current_ = text;
  try {
    sender_.Send(current_);
  } catch (const std::exception&) {
    // A main window that went away mid-send changes nothing for the run.
  }
}

// A page that cannot be loaded is passed over without a message.
void StatusPoster::SendVersionInfo(const std::string& programFolder) {
  bool failed = false;
  const std::string page = TryLoadTextFile(programFolder + "temp/vi.html", failed);
  if (!failed) Post(VersionInfoAlert(page));
}

std::string VersionInfoAlert(std::string_view html) {
  const std::string opened = ReplaceAllNoCase(html, "<p>", "<p><font face=\"tahoma\" size=\"8\">");
  return "<alert>" + ReplaceAllNoCase(opened, "</p>", "</font></p>");
}

}  // namespace vlm::update
