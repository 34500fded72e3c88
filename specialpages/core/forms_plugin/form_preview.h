// The PREVIEW page of the forms dialog: the layout exported as the build
// exports it, inside the widget's container, through the page-object and
// macro passes of a build, written as nf2.html in the page's folder.
#pragma once
#include <string>

#include "specialpages/core/forms_plugin/form_layout_store.h"

namespace vlm {

// The page's text; "" with Message set when the layout cannot be exported.
std::string BuildFormPreviewPage(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                                 const std::string& escapedSettings, int widgetId, const std::string& language,
                                 std::string& message);

// Writes the preview beside the page; the file's path, or "" (Message set).
std::string WriteFormPreview(const TWebIni& settings, const std::string& storedLayout, const FormLayoutPage& page,
                             const std::string& escapedSettings, int widgetId, const std::string& language,
                             std::string& message);

}  // namespace vlm
