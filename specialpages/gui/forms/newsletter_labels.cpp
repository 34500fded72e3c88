/*
 * Picks one of the form's two label sets by the Shift key, fills it from the language set when it
 * is empty, runs the values editor on it and stores the result if it differs. Without the ini
 * settings nothing is edited and the result is false.
 */
#include "specialpages/gui/forms/newsletter_labels.h"

#include "foundation/core/ports/key_state.h"
#include "platform/codepage/codepage.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/languages/lang_arrays.h"
#include "specialpages/gui/values_editor/values_editor_dialog.h"

namespace vlm {

bool EditNewsletterLabels(QWidget* parent, FormsSettings& form, const std::string& language, int charset) {
  const TWebIni* settings = WebIni();
  if (!settings) return false;
  const bool pageLabels = IsKeyDown(VK_SHIFT);
  // A reference, so the default fill and the final assignment both write straight into the form.
  std::string& labels = pageLabels ? form.newLabels : form.userLabels;
  const int languageIndex = settings->GetLanguageIndex(codepage::Utf8ToUtf16(DecodePageText(language, -1)));
  // Filled before the editor opens, so the comparison below is against these defaults and not
  // against an empty set.
  if (labels.empty()) labels = BuildLangSetArray(*settings, !pageLabels, "", page_type::kNewsletter, languageIndex);
  sp_panel::LabelSetEdit edit;
  edit.presetFile = "newsletter.ini";
  edit.labelSetFile = settings->UNICODE2 ? "newsletter_lang_set.txt.uni" : "newsletter_lang_set.txt";
  edit.keysSection = pageLabels ? "keys" : "keys_user";
  edit.caption = "newsletter strings";
  edit.initialValues = labels;
  edit.languageIndex = languageIndex;
  edit.charset = charset;
  const std::string result = sp_panel::EditLabelSet(edit, parent);
  if (result == labels) return false;
  labels = result;
  return true;
}

}  // namespace vlm
