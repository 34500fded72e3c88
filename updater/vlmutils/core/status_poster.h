// The downloader's side of the status messages to the main window: each text
// starts with "<caption>", "<caption_alert>" or "<alert>" and is sent whole;
// the main window shows it and answers. With no main window the text is
// dropped and the run goes on.
#pragma once
#include <string>
#include <string_view>

namespace vlm::update {

// Carries one text to the main window and waits until it was handled; the
// main window's answer, or -1 when none was reached.
class StatusSender {
 public:
  virtual ~StatusSender() = default;
  virtual int Send(const std::string& text) = 0;
};

// Keeps the run's current status text and sends each new one.
class StatusPoster {
 public:
  explicit StatusPoster(StatusSender& sender) : sender_(sender) {}

  // Makes `text` the current status and sends it; a failed send is ignored.
  void Post(const std::string& text);
  const std::string& Current() const { return current_; }

  // Sends the version information page (<folder>temp/vi.html) as an alert.
  void SendVersionInfo(const std::string& programFolder);

 private:
  StatusSender& sender_;
  std::string current_;
};

// "<alert>" + the page with its paragraphs set in the alert window's font.
std::string VersionInfoAlert(std::string_view html);

}  // namespace vlm::update
