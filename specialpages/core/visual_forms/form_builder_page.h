// The form builder's page as the dialog shows it: the shipped builder page
// with the form's layout in its preview panel, the template's submit button,
// the editor background, the form kind and the form's values in the
// builder's fields.
#pragma once
#include <string>

#include "specialpages/core/visual_forms/visual_form_settings.h"

namespace vlm {

struct FormBuilderValues {
  VisualFormSettings settings;
  std::string numberText = "0";  // the form number as loaded ("0" for a new form)
  std::string themeOptions;      // "<option>" lines of the form themes
  std::string backgroundCss;     // the editor background declaration
  std::string artPrefix = "art-";
  std::string buttonHtml;  // the template's button markup, "" for none
};

std::string BuildFormBuilderPage(const std::string& builderPage, const std::string& layout,
                                 const FormBuilderValues& values);

// The layout's submit button as the template draws it, or as the plain
// submit input when the form uses the default button.
std::string WithTemplateSubmitButton(const std::string& page, bool defaultButton, const std::string& artPrefix,
                                     const std::string& buttonHtml);

}  // namespace vlm
