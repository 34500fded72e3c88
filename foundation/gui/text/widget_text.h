// The text a line edit or a drop-down list shows, as a UTF-8 string.
#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "foundation/gui/text/qt_strings.h"

namespace vlm {

inline std::string S(const QLineEdit* edit) { return edit->text().toStdString(); }
inline std::string S(const QComboBox* box) { return box->currentText().toStdString(); }

}  // namespace vlm
