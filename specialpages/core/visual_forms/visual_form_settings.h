// The settings of a visual form (a request, newsletter or login form laid out
// in the form builder): the text of KEY=value lines its marker carries, and
// what the builder's save post changes in them. Free texts are kept as typed
// (UTF-8, line breaks as "\n") and escaped only in the text.
#pragma once
#include <string>

#include "specialpages/core/forms_plugin/forms_settings.h"

namespace vlm {

struct VisualFormSettings {
  FormsSettings form;  // the keys the forms widget shares
  bool captcha = false;
  bool templateInputs = false;  // the inputs take the template's input style
  bool defaultButton = false;   // the plain submit input instead of the template's button
  // Field name lists as the handlers read them: "a","b".
  std::string required, fileRequired, emailFields;
  std::string allLabels;  // "a"=>"a","b"=>"b"
  std::string imageSizeLimit = "0";
  std::string theme;
  std::string layout;  // presets only: the builder's layout
};

// The settings text in the order the dialog writes it, each line ended by
// CRLF; presets carry the layout instead of the form's identity.
std::string VisualFormSettingsText(const VisualFormSettings& settings, bool forPreset, int charset);
// The values of a settings text; missing keys keep the defaults.
VisualFormSettings ReadVisualFormSettings(const std::string& text, int charset);

// The marker text of a visual form with these settings, and back.
std::string VisualFormMarker(const std::string& settingsText);
std::string VisualFormSettingsOfMarker(const std::string& marker);

// "a|b|" as the builder posts its field lists: "\"a\",\"b\"", or with
// AsLabels "\"a\"=>\"a\",\"b\"=>\"b\"". Names that are not plain field
// names are left out, so none can break out of its quotes.
std::string QuotedFieldList(const std::string& posted, bool asLabels);

// What a save post of the builder page brings (its fields url-encoded).
struct BuilderSave {
  bool isSave = false;  // the post holds "action"
  std::string layout;   // the form's HTML as it goes to forms/<number>.html
  bool reload = false;  // the builder asks to be loaded again with the layout
};
// Reads the post into Settings (addresses, messages, flags, identity, field
// lists) and returns the layout, cleaned of the builder's empty placeholders.
BuilderSave ReadBuilderSave(const std::string& body, VisualFormSettings& settings);

}  // namespace vlm
