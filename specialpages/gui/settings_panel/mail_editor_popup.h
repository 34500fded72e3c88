// The notification mail editor of the settings tab: a pop-up below the
// clicked button with the mail's subject and message, the macros the mail
// kind offers, the HTML editor and the kind's notification switches. The
// texts go back in stored form when the pop-up closes.
#pragma once
#include <QFrame>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace vlm::sp_panel {

class MailEditorPopup : public QFrame {
  Q_OBJECT

 public:
  explicit MailEditorPopup(QWidget* parent);

  // Shows the pair of stored texts below Control; Stored receives them back
  // in stored form when the pop-up closes.
  void Open(QWidget* below, int mailKind, const std::string& subject, const std::string& message, int charset,
            std::function<void(const std::string&, const std::string&)> stored);
  // Where the kind's option switches go.
  QVBoxLayout* Options() const { return options_; }
  int Kind() const { return kind_; }

  QLineEdit* ed_email_subject;
  QPlainTextEdit* memo_email_message;
  QComboBox* cmb_macros;
  QToolButton* atb_edithtml;
  QToolButton* btn_cleanpagehtml;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Store();
  void EditInMiniEditor();

  QVBoxLayout* options_;
  int kind_ = -1;
  int charset_ = 0;
  std::function<void(const std::string&, const std::string&)> stored_;
};

}  // namespace vlm::sp_panel
