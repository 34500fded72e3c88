// The mail text editor of the forms dialog's notification buttons: a subject
// and a message, with the macros the mail may hold offered for insertion.
#pragma once
#include <string>

class QWidget;

namespace vlm {

// Opens below Button; Macros is a field list ("%FORM_DATA%|%IP%|"), "" for
// none. True on OK, with Subject and Message changed.
bool EditMailMessage(QWidget* button, std::string& subject, std::string& message, const std::string& macros);

}  // namespace vlm
