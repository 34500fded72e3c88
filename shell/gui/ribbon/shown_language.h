// The language the Language Settings page shows: the tag of its panel
// ("advpage_langsettings"), a field number of the language lists from 1;
// -1 while no language is shown or the window has no such panel.
#pragma once

class QWidget;

namespace vlm {

int ShownLanguageOf(const QWidget& window);
void SetShownLanguage(QWidget& window, int languageIndex);

}  // namespace vlm
