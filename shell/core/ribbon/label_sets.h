// The interface label editors of the Language Settings page: one label set
// per language and kind, edited by the special pages' label editor and kept
// in the project settings.
#pragma once

namespace vlm {

class TWebIni;

enum class LabelSetKind { kMonths, kForms, kSearch, kRegistration };

// Edits the set of the language (a field number from 1; below 1 nothing
// happens) with the charset of the page's charset choice. Field n of the
// kind's setting is replaced only when the editor answers another value;
// new registration labels also drop the ones kept for the next build. True
// when the setting changed.
bool EditLanguageLabels(TWebIni& settings, LabelSetKind kind, int languageIndex, int charsetIndex);

}  // namespace vlm
