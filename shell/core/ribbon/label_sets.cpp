/*
 * Lets the user edit one language's labels of one kind and puts the answer back into that kind's
 * list in the settings. A table ties each kind to its definition file, key section and settings
 * member, so a single function serves all kinds. The labels are kept in the language's charset but
 * handed to the editor as UTF-8, so they are converted on the way out and again on the way back.
 */
#include "shell/core/ribbon/label_sets.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/charsets.h"
#include "platform/codepage/codepage.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

struct LabelSetRow {
  LabelSetKind kind;
  const char* definitionFile;
  const char* keySection;
  // Points to the settings member that holds the kind's list, with one field per language.
  std::string WebIniValues::*setting;
};

constexpr LabelSetRow kRows[] = {
    {LabelSetKind::kMonths, "months.ini", "keys_months", &WebIniValues::LANG_MONTH_LABELS},
    {LabelSetKind::kForms, "forms.ini", "keys_forms", &WebIniValues::LANG_FORM_LABELS},
    {LabelSetKind::kSearch, "search.ini", "keys_search", &WebIniValues::LANG_SEARCH_LABELS},
    {LabelSetKind::kRegistration, "reg.ini", "keys_reg", &WebIniValues::LANG_REG_LABELS},
};

const LabelSetRow& RowOf(LabelSetKind kind) {
  for (const LabelSetRow& row : kRows)
    if (row.kind == kind) return row;
  // A kind without a row gets the months row, so the returned reference is always valid.
  return kRows[0];
}

}  // namespace

bool EditLanguageLabels(TWebIni& settings, LabelSetKind kind, int languageIndex, int charsetIndex) {
  if (languageIndex < 1 || languageIndex > settings.GetLanguageCount()) return false;
  const LabelSetRow& row = RowOf(kind);
  // A reference, not a copy: assigning to it at the end changes the project settings themselves.
  std::string& list = settings.*row.setting;
  LabelSetRequest request;
  request.definitionFile = row.definitionFile;
  request.languageSetFile = settings.UNICODE2 ? "global_lang_set.txt.uni" : "global_lang_set.txt";
  request.keySection = row.keySection;
  request.languageIndex = languageIndex;
  // In a UTF-8 project the page's charset choice is ignored, and the same charset serves both
  // conversions.
  request.charset = settings.UNICODE2 ? kUtf8Charset : CharsetIndexToCharset(charsetIndex);
  const std::string current = GetField(list, languageIndex);
  request.value = codepage::Utf16ToUtf8(CharsetToWide(current, request.charset, settings.UNICODE2));
  const std::string answer = ribbonServices().EditLabelSet(request);
  if (answer == request.value) return false;
  // The separator inside a set would split the language list.
  if (answer.find(FieldSeparator()) != std::string::npos) {
    ShowMessage(std::string("Labels must not contain \"") + FieldSeparator() + "\"; the labels were not changed.",
                kIconWarning);
    return false;
  }
  const std::string stored = WideToCharset(codepage::Utf8ToUtf16(answer), request.charset, settings.UNICODE2);
  // Compared once more as stored, because different UTF-8 texts can end up as the same bytes in an
  // 8-bit charset; then the setting has not changed.
  if (stored == current) return false;
  list = SetField(list, languageIndex, stored);
  if (kind == LabelSetKind::kRegistration) ribbonServices().ClearRegistrationLabels();
  return true;
}

}  // namespace vlm
