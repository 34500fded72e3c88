// The "Language Settings" page of the main window: site name and slogan,
// encoding, the languages of the editors and of the site's interface, date
// and time formats, text direction and the HTML language. Filled for the
// language the page tree selects; the page's own handlers write it back.
#pragma once
#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace vlm {

struct LanguageSettingsState;

class LanguageSettingsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit LanguageSettingsPanel(QWidget* parent = nullptr);
  void Fill(const LanguageSettingsState& state);
  // The language the controls write (the page's tag); -1 while none is shown.
  int LanguageIndex() const;

  QWidget* atb_encoding;
  QLineEdit* ed_language_sitename;
  QLineEdit* ed_languageSlogan;
  QToolButton* chb_lang_unicode;
  QToolButton* rb_useCharsets;
  QToolButton* chb_useuni_korean;
  QComboBox* cmb_languagecharset;
  QComboBox* cmb_langbidimode;
  QComboBox* cmb_tiny_language;
  QComboBox* cmb_innova_language;
  QComboBox* cmb_interface_language;
  QComboBox* cmb_html_lang;
  QComboBox* cmb_interface_timeformat;
  QComboBox* cmb_interface_dateformat;
};

}  // namespace vlm
