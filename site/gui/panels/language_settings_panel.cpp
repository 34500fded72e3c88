/*
 * Builds the controls for one language's settings and fills them from a prepared state. The
 * constructor loads the lists that stay fixed, and Fill then sets the values, loading the lists
 * that depend on the state or are still empty. The panel itself saves nothing: others read the
 * public controls and ask LanguageIndex which language they belong to.
 */
#include "site/gui/panels/language_settings_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVariant>

#include "foundation/core/web/charsets.h"
#include "site/core/dialogs/html_languages.h"
#include "site/core/dialogs/project_panels.h"
#include "site/core/settings/language_table.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// Gives one name for each charset choice, in the table's order; the two functions below do the
// same for their tables.
std::vector<std::string> CharsetNames() {
  std::vector<std::string> names;
  for (const CharsetChoice& choice : CharsetChoices()) names.emplace_back(choice.itemText);
  return names;
}

std::vector<std::string> HtmlLanguageNames() {
  std::vector<std::string> names;
  for (const HtmlLanguage& language : HtmlLanguages()) names.emplace_back(language.name);
  return names;
}

std::vector<std::string> InterfaceLanguageNames() {
  std::vector<std::string> names;
  for (const TLangItem& row : LanguageTable()) names.emplace_back(row.name);
  return names;
}

QToolButton* ToggleButton(QWidget* parent, const char* objectName, const char* caption) {
  auto* button = Named(new QToolButton(parent), objectName);
  button->setText(caption);
  button->setCheckable(true);
  return button;
}

}  // namespace

LanguageSettingsPanel::LanguageSettingsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("advpage_langsettings");
  // The tag holds the language shown; -1 means that Fill has not run yet.
  setProperty("tag", -1);
  // At most three rows a column: the panel sits in a ribbon page.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* headline = new QFormLayout;
  ed_language_sitename = Named(new QLineEdit(this), "ed_language_sitename");
  ed_languageSlogan = Named(new QLineEdit(this), "ed_languageSlogan");
  for (QLineEdit* edit : {ed_language_sitename, ed_languageSlogan}) edit->setMinimumWidth(180);
  headline->addRow("Headline Text", ed_language_sitename);
  headline->addRow("Slogan Text", ed_languageSlogan);
  layout->addLayout(headline);

  atb_encoding = Named(new QWidget(this), "atb_encoding");
  auto* encoding = new QFormLayout(atb_encoding);
  encoding->setContentsMargins(0, 0, 0, 0);
  chb_lang_unicode = ToggleButton(atb_encoding, "chb_lang_unicode", "UNICODE");
  rb_useCharsets = ToggleButton(atb_encoding, "rb_useCharsets", "CHARACTER SETS MODE");
  cmb_languagecharset = PickList(atb_encoding, "cmb_languagecharset", CharsetNames());
  // The two mode buttons share one form row, the first taking the label's place.
  encoding->addRow(chb_lang_unicode, rb_useCharsets);
  encoding->addRow("Character Set", cmb_languagecharset);
  layout->addWidget(atb_encoding);

  auto* languages = new QFormLayout;
  auto* formats = new QFormLayout;
  // Starts without items, because its languages come with the state in Fill.
  cmb_tiny_language = PickList(this, "cmb_tiny_language");
  cmb_innova_language = PickList(this, "cmb_innova_language", InnovaLanguageItems());
  cmb_interface_language = PickList(this, "cmb_interface_language", InterfaceLanguageNames());
  cmb_html_lang = PickList(this, "cmb_html_lang", HtmlLanguageNames());
  cmb_interface_timeformat = PickList(this, "cmb_interface_timeformat", TimeFormatItems());
  cmb_interface_dateformat = Named(new QComboBox(this), "cmb_interface_dateformat");
  // Editable, so a date format outside the default list can be typed.
  cmb_interface_dateformat->setEditable(true);
  cmb_langbidimode = PickList(this, "cmb_langbidimode", BidiModeItems());
  // Both editor lists sit in the same row; Fill shows one and hides the other.
  auto* editor = new QHBoxLayout;
  editor->addWidget(cmb_tiny_language);
  editor->addWidget(cmb_innova_language);
  languages->addRow("Online Editor", editor);
  languages->addRow("User Interface", cmb_interface_language);
  languages->addRow("Html lang", cmb_html_lang);
  formats->addRow("Time format", cmb_interface_timeformat);
  formats->addRow("Date format", cmb_interface_dateformat);
  formats->addRow("Direction", cmb_langbidimode);
  layout->addLayout(languages);
  layout->addLayout(formats);
  chb_useuni_korean = ToggleButton(this, "chb_useuni_korean", "Use Asian Font");
  layout->addWidget(chb_useuni_korean);
  layout->addStretch();
}

int LanguageSettingsPanel::LanguageIndex() const { return property("tag").toInt(); }

void LanguageSettingsPanel::Fill(const LanguageSettingsState& state) {
  // Set before the controls change, so a handler that runs during the filling and asks for the
  // language index already gets the new one.
  setProperty("tag", state.pageTag);
  atb_encoding->setVisible(state.encodingBarVisible);
  for (QLineEdit* edit : {ed_language_sitename, ed_languageSlogan}) {
    // Without the blocker, setting the text would reach listeners as if the user had typed it. It
    // lasts for one pass of the loop, so signals work again straight after.
    const QSignalBlocker quiet(edit);
    edit->setText(Q(edit == ed_language_sitename ? state.siteName : state.slogan));
  }
  for (QToolButton* button : {chb_lang_unicode, chb_useuni_korean, rb_useCharsets}) {
    const QSignalBlocker quiet(button);
    // The two modes are filled as opposites: with unicode true, the UNICODE button is checked and
    // the character sets button is not. No button group ties them together here, so a click on one
    // does not by itself release the other.
    button->setChecked(button == chb_lang_unicode    ? state.unicode
                       : button == chb_useuni_korean ? state.koreanFont
                                                     : !state.unicode);
  }
  SelectItem(*cmb_languagecharset, state.charsetItem);
  SelectItem(*cmb_langbidimode, state.bidiItem);
  // Exactly one of the two lists is left unhidden. Only that one is filled and selected below, so
  // the hidden one keeps what it had.
  cmb_tiny_language->setVisible(state.tinyEditor);
  cmb_innova_language->setVisible(!state.tinyEditor);
  if (state.tinyEditor) {
    // The items are replaced before one is selected, since a selection made earlier would refer to
    // the old list.
    SetItems(*cmb_tiny_language, state.tinyLanguages);
    for (int i = 0; i < cmb_tiny_language->count(); ++i)
      cmb_tiny_language->setItemData(i, Q(GetLanguageNameByCode(state.tinyLanguages[i])), Qt::ToolTipRole);
    SelectItem(*cmb_tiny_language, state.tinyItem);
  } else {
    SelectItem(*cmb_innova_language, state.innovaItem);
  }
  SelectItem(*cmb_interface_language, state.interfaceItem);
  SelectText(*cmb_html_lang, state.htmlLanguage);
  SelectItem(*cmb_interface_timeformat, state.timeFormatItem);
  // The default formats are loaded on the first Fill only; later calls find items there and just
  // change the selected text.
  if (cmb_interface_dateformat->count() == 0) SetItems(*cmb_interface_dateformat, DefaultDateFormats());
  SelectText(*cmb_interface_dateformat, state.dateFormat);
}

}  // namespace vlm
