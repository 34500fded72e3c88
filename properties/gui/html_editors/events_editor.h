// The events editor: a borderless drop-down with three event slots (an
// event chosen from a list and its script) and a "More Events" memo for the
// rest of an image's attributes and its image map. "close" ends it with OK,
// Escape with Cancel.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QToolButton>
#include <array>
#include <string>

#include "properties/gui/html_editors/page_text_memo.h"

namespace vlm::props {

class Tweb_events_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_events_frm(QWidget* parent = nullptr);

  // The stored attributes, in the page's encoding.
  void SetEventsText(const std::string& text);
  std::string GetEventsText() const;

  PageTextEncoding EventsCharset;
  std::array<QComboBox*, 3> combo_events{};
  std::array<QPlainTextEdit*, 3> memo_events{};
  QPlainTextEdit* memo_more_events;
  QToolButton* SpeedButton1;  // "close"
};

}  // namespace vlm::props
