// The tag attributes panel: the id, class, title and further raw attributes
// of an object's tag, read from and written as the object's parameter pairs.
// The owner fills the class list and ClassRules (the page's class rules, for
// the class hint) and sets the page's encoding before SetParams.
#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <string>

#include "properties/core/panels/tag_params.h"

namespace vlm::props {

class TtagsGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TtagsGroup(QWidget* parent = nullptr);
  void SetParams(const std::string& params);
  std::string GetParams() const;

  QLineEdit* TagId;
  QComboBox* TagClass;
  QLineEdit* TagTitle;
  QLineEdit* TagAttributes;
  std::string ClassRules;
  int Charset = 0;    // the page language's font charset
  bool Utf8 = false;  // the project writes UTF-8
  std::string LastParams;

 signals:
  // A control was left and the parameters differ from LastParams.
  void editExit(QObject* panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CheckParamsChanged();
  void ShowClassHint(const QString& cls);
  TagEncoding Encoding() const { return {Charset, Utf8}; }
};

}  // namespace vlm::props
