// The Validation Labels of a newsletter form: its label set of the page's
// language edited in the values editor.
#pragma once
#include <string>

#include "specialpages/core/forms_plugin/forms_settings.h"

class QWidget;

namespace vlm {

// With Shift held the "keys" set (Settings' newLabels) is edited, else the
// "keys_user" set (userLabels); an empty set starts from the language set
// file. True when the edit changed the set.
bool EditNewsletterLabels(QWidget* parent, FormsSettings& settings, const std::string& language, int charset);

}  // namespace vlm
