// Parts the project dialogs share: the Ok and Cancel buttons, and a name box
// validator that drops the characters a name may not hold as they are typed.
#pragma once
#include <QValidator>
#include <functional>

class QDialog;
class QDialogButtonBox;

namespace vlm {

// The buttons "btn_Ok" and "btn_Cancel" in a box owned by `dialog`; the
// caller places the box and connects its accepted and rejected signals.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

class CharacterFilter final : public QValidator {
 public:
  CharacterFilter(std::function<bool(QChar)> keep, bool lowerCase, QObject* parent)
      : QValidator(parent), keep_(std::move(keep)), lowerCase_(lowerCase) {}
  State validate(QString& input, int& position) const override;

 private:
  std::function<bool(QChar)> keep_;
  bool lowerCase_;
};

}  // namespace vlm
