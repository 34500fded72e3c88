/*
 * Connects the ribbon's settings controls, found by object name on the main window, to the
 * functions that write the project's settings. Some choices are written as soon as they are made;
 * the site name, the encoding and the menu settings wait until an Apply button, shown by the first
 * change, is pressed. Handlers fetch the settings and the shown language when they run, so they
 * follow a change of either. Controls missing from the window are skipped, and a mark on the bound
 * ones keeps them from being connected twice.
 */
#include "shell/gui/ribbon/settings_panel_binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

#include "foundation/core/web/charsets.h"
#include "platform/codepage/codepage.h"
#include "shell/core/ribbon/encoding_conversion.h"
#include "shell/core/ribbon/label_sets.h"
#include "shell/core/ribbon/language_settings_writer.h"
#include "shell/core/ribbon/menu_settings.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/core/ribbon/site_name.h"
#include "shell/core/ribbon/template_commands.h"
#include "shell/gui/ribbon/shown_language.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Name of the dynamic property that marks a control as connected.
constexpr const char* kBound = "vlmRibbonBound";

// Connects once per control.
bool FirstBinding(QObject* control) {
  // A control without the property gives an invalid QVariant, which reads as false, so the first
  // call passes. Null gives false too, which lets callers pass a lookup result straight in.
  if (!control || control->property(kBound).toBool()) return false;
  control->setProperty(kBound, true);
  return true;
}

bool Down(QAbstractButton* button) { return button && button->isChecked(); }
// isHidden() tells whether the widget itself was hidden, so an option on a ribbon page that is not
// in front still counts as shown.
bool Shown(QWidget* widget) { return widget && !widget->isHidden(); }
// The fallback stands in for a missing box only; a box with nothing selected gives -1.
int Item(QComboBox* box, int fallback) { return box ? box->currentIndex() : fallback; }

}  // namespace

// The added controls must exist before Bind() runs, because it finds them by name and skips what
// it does not find.
SettingsPanelBinder::SettingsPanelBinder(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName("SettingsPanelBinder");
  AddApplyControls();
  Bind();
}

void SettingsPanelBinder::AddApplyControls() {
  QWidget* page = window_.Ribbon().Page("Language Settings");
  if (!page) return;
  // Groups are named after their captions, so "Encoding" is looked up as "group_Encoding".
  auto group = [page](const char* caption) { return page->findChild<RibbonGroup*>(QString("group_") + caption); };
  auto applyButton = [&](const char* groupCaption, const char* name, const QString& caption) {
    RibbonGroup* in = group(groupCaption);
    // A window that already has a button of this name keeps it, and no second one is added.
    if (!in || Control<QAbstractButton>(name)) return;
    auto* button = new QPushButton(caption, in);
    button->setObjectName(name);
    button->hide();
    in->AddWidget(button);
  };
  applyButton("Website Headline", "btn_refreshsitename", "Apply");
  applyButton("Encoding", "btn_applylangsettings", "Apply");
  RibbonGroup* labels = group("Language Settings");
  if (!labels || Control<QMenu>("pop_langSettings")) return;
  auto* button = new QToolButton(labels);
  button->setObjectName("btn_monthlabels");
  button->setText("Interface Labels");
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  menu->setObjectName("pop_langSettings");
  // These captions are also the keys by which BindLabelEditors picks the label set, so both lists
  // must change together.
  for (const char* caption : {"Month and Days names", "Form Messages", "Search Labels", "Registration Labels"})
    menu->addAction(caption);
  button->setMenu(menu);
  labels->AddWidget(button);
}

// Gives null when no child has this name or when the child is of another type.
template <class T>
T* SettingsPanelBinder::Control(const char* objectName) {
  return window_.findChild<T*>(objectName);
}

int SettingsPanelBinder::ShownLanguage() const { return ShownLanguageOf(window_); }

// May run again after controls were added: those already marked are passed over and the new ones
// get connected.
void SettingsPanelBinder::Bind() {
  BindLanguageControls();
  BindEncodingControls();
  BindLabelEditors();
  BindMenuSettings();
  BindProjectControls();
}

void SettingsPanelBinder::ApplySiteNameEdits() {
  auto* name = Control<QLineEdit>("ed_language_sitename");
  auto* slogan = Control<QLineEdit>("ed_languageSlogan");
  // Both boxes are needed, since name and slogan are written in one call.
  if (!name || !slogan) return;
  ApplySiteName(ShownLanguage(), name->text().toStdString(), slogan->text().toStdString());
  // Clearing the flag keeps ApplyPendingSiteName from writing the same text again.
  window_.setProperty("siteNameEdited", false);
  if (auto* apply = Control<QAbstractButton>("btn_refreshsitename")) apply->hide();
  slogan->setFixedWidth(name->width());
}

// The text goes to the language shown at the time of the call, so a caller about to switch
// languages must call this before the switch.
void SettingsPanelBinder::ApplyPendingSiteName() {
  if (window_.property("siteNameEdited").toBool()) ApplySiteNameEdits();
}

void SettingsPanelBinder::BindLanguageControls() {
  for (const char* name : {"ed_language_sitename", "ed_languageSlogan"}) {
    auto* edit = Control<QLineEdit>(name);
    if (!FirstBinding(edit)) continue;
    // textEdited is emitted for the user's typing and not for setText, so filling the boxes from
    // the settings does not mark them as edited.
    connect(edit, &QLineEdit::textEdited, this, [this] {
      window_.setProperty("siteNameEdited", true);
      auto* apply = Control<QAbstractButton>("btn_refreshsitename");
      // Runs on the first edit only: the slogan box is narrowed while Apply shows, and
      // ApplySiteNameEdits sets it back to the width of the name box.
      if (apply && apply->isHidden()) {
        if (auto* slogan = Control<QLineEdit>("ed_languageSlogan")) slogan->setFixedWidth(251);
        apply->show();
      }
    });
    connect(edit, &QLineEdit::returnPressed, this, &SettingsPanelBinder::ApplySiteNameEdits);
  }
  if (auto* apply = Control<QAbstractButton>("btn_refreshsitename"); FirstBinding(apply))
    connect(apply, &QAbstractButton::clicked, this, &SettingsPanelBinder::ApplySiteNameEdits);

  const std::pair<const char*, LanguageControl> combos[] = {
      {"cmb_tiny_language", LanguageControl::kTinyLanguage},
      {"cmb_innova_language", LanguageControl::kInnovaLanguage},
      {"cmb_interface_language", LanguageControl::kInterfaceLanguage},
      {"cmb_interface_timeformat", LanguageControl::kTimeFormat},
      {"cmb_interface_dateformat", LanguageControl::kDateFormat},
      {"cmb_langbidimode", LanguageControl::kBidiMode},
      {"cmb_html_lang", LanguageControl::kHtmlLanguage},
  };
  for (const auto& [name, control] : combos) {
    auto* box = Control<QComboBox>(name);
    if (!FirstBinding(box)) continue;
    // The control is copied into the lambda because the table it comes from is gone once this
    // method returns.
    auto write = [this, box, control = control] {
      if (TWebIni* settings = WebIni())
        WriteLanguageSetting(*settings, control, ShownLanguage(), box->currentText().toStdString(),
                             box->currentIndex());
    };
    // activated is emitted when the user picks an item, not when code sets the index, so showing a
    // language's values does not write them back.
    connect(box, &QComboBox::activated, this, write);
    // The date format is the box's text, also while it is typed.
    if (control == LanguageControl::kDateFormat && box->isEditable())
      connect(box, &QComboBox::editTextChanged, this, write);
  }
  if (auto* korean = Control<QAbstractButton>("chb_useuni_korean"); FirstBinding(korean))
    connect(korean, &QAbstractButton::clicked, this, [korean] {
      if (TWebIni* settings = WebIni()) settings->USEKOREANFONT = korean->isChecked();
    });
}

void SettingsPanelBinder::BindEncodingControls() {
  auto* apply = Control<QAbstractButton>("btn_applylangsettings");
  // The mark on the Apply button stands for the whole group: the charset box and the two buttons
  // carry none of their own, and without Apply none of them is connected.
  if (!FirstBinding(apply)) return;
  auto* charset = Control<QComboBox>("cmb_languagecharset");
  auto* unicode = Control<QAbstractButton>("chb_lang_unicode");
  // Choices here only bring up Apply; the encoding is not touched until it is pressed.
  auto showApply = [apply, charset] {
    apply->show();
    if (charset) charset->setFixedWidth(135);
  };
  if (charset) connect(charset, &QComboBox::activated, this, showApply);
  for (const char* name : {"chb_lang_unicode", "rb_useCharsets"})
    if (auto* button = Control<QAbstractButton>(name))
      connect(button, &QAbstractButton::clicked, this, [this, name, showApply] {
        auto* unicodeButton = Control<QAbstractButton>("chb_lang_unicode");
        auto* charsetsButton = Control<QAbstractButton>("rb_useCharsets");
        // The two buttons act as one choice, set outright from the one clicked. Clicking
        // chb_lang_unicode while it is on first turns it off, and setChecked(true) then turns it
        // back on. setChecked does not emit clicked, so the handler does not call itself.
        const bool toUnicode = std::string(name) == "chb_lang_unicode";
        if (unicodeButton) unicodeButton->setChecked(toUnicode);
        if (charsetsButton) charsetsButton->setChecked(!toUnicode);
        showApply();
      });
  connect(apply, &QAbstractButton::clicked, this, [this, apply, charset, unicode] {
    TWebIni* settings = WebIni();
    // Leaving early keeps Apply on screen, so the choice can still be applied later.
    if (!settings || !RibbonProjectBound()) return;
    // Without a charset box index 0 is used, and without a Unicode button the stored UNICODE2
    // stays in force.
    ApplyEncoding(*settings, CurrentPageTable(), ShownLanguage(), Item(charset, 0),
                  unicode ? Down(unicode) : settings->UNICODE2);
    apply->hide();
    if (charset) charset->setFixedWidth(191);
  });
}

void SettingsPanelBinder::BindLabelEditors() {
  auto* menu = Control<QMenu>("pop_langSettings");
  // One mark on the menu covers its actions, so an action added to it after this point is not
  // connected.
  if (!FirstBinding(menu)) return;
  const std::pair<const char*, LabelSetKind> items[] = {{"Month and Days names", LabelSetKind::kMonths},
                                                        {"Form Messages", LabelSetKind::kForms},
                                                        {"Search Labels", LabelSetKind::kSearch},
                                                        {"Registration Labels", LabelSetKind::kRegistration}};
  // The mnemonic sign is dropped before comparing, so "Form &Messages" still matches "Form
  // Messages"; text() returns a copy, and the shown caption stays as it is. An action that matches
  // no caption is left alone.
  for (QAction* action : menu->actions())
    for (const auto& [caption, kind] : items)
      if (action->text().remove('&') == caption)
        connect(action, &QAction::triggered, this, [this, kind = kind] {
          if (TWebIni* settings = WebIni())
            EditLanguageLabels(*settings, kind, ShownLanguage(), Item(Control<QComboBox>("cmb_languagecharset"), 0));
        });
}

// Submenu options and main menu options have an Apply button each, but both buttons run
// ApplyMenuSettingsFromPanel.
void SettingsPanelBinder::ShowMenuApply(bool submenu) {
  if (auto* apply = Control<QAbstractButton>(submenu ? "atb_refreshsubmenus" : "btn_refreshMenuSettings"))
    apply->show();
}

void SettingsPanelBinder::ApplyMenuSettingsFromPanel() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  // Starting from the stored settings lets a field keep its value when its control is missing and
  // the code below guards for that.
  MenuSettingsChoice c = MenuSettingsOf(*settings);
  auto button = [this](const char* name) { return Control<QAbstractButton>(name); };
  // Whether an option is shown travels beside its check mark, so ApplyMenuSettings can tell an
  // option that is off from one that is not offered. A missing button gives false for both.
  c.collapsibleVisible = Shown(button("chb_collapsible"));
  c.collapsible = Down(button("chb_collapsible"));
  c.animatedVisible = Shown(button("chb_mm_animated"));
  c.animated = Down(button("chb_mm_animated"));
  c.clickable = Down(button("chb_mm_clickable"));
  c.detachableVisible = Shown(button("chb_mm_detachable"));
  c.detachable = Down(button("chb_mm_detachable"));
  // From here on a missing control leaves the stored value, through the test or through the
  // fallback given to Item.
  if (button("chb_ShowFirstpage")) c.showFirstPage = Down(button("chb_ShowFirstpage"));
  if (button("chb_HIDEINDEXURL")) c.hideIndex = Down(button("chb_HIDEINDEXURL"));
  c.pageHeaderAlign = Item(Control<QComboBox>("combo_pheaderAlign"), c.pageHeaderAlign);
  c.pageHeadersType = Item(Control<QComboBox>("cmb_pageheaders"), c.pageHeadersType);
  c.submenuPosition = Item(Control<QComboBox>("cmb_submenusPosition"), c.submenuPosition);
  if (button("chb_spacesavingthirdlevel")) c.submenuCollapsible = Down(button("chb_spacesavingthirdlevel"));
  if (button("chb_subsubshowfirst")) c.submenuShowFirst = Down(button("chb_subsubshowfirst"));
  c.submenuAlign = Item(Control<QComboBox>("combo_subsubAlign"), c.submenuAlign);
  ApplyMenuSettings(c, *settings, CurrentWebModule());
  // The whole panel was applied at once, so no Apply button has anything left to do, whichever one
  // was pressed.
  for (const char* name : {"btn_refreshMenuSettings", "atb_refreshsubmenus", "btn_applypageheader"})
    if (auto* apply = button(name)) apply->hide();
}

void SettingsPanelBinder::BindMenuSettings() {
  for (const char* name : {"btn_refreshMenuSettings", "atb_refreshsubmenus", "btn_applypageheader"})
    if (auto* apply = Control<QAbstractButton>(name); FirstBinding(apply))
      connect(apply, &QAbstractButton::clicked, this, &SettingsPanelBinder::ApplyMenuSettingsFromPanel);
  // The release only brings up Apply; the check marks are read when that is pressed.
  for (const char* name : {"chb_collapsible", "chb_mm_animated", "chb_mm_clickable", "chb_mm_detachable",
                           "chb_ShowFirstpage", "chb_HIDEINDEXURL"})
    if (auto* option = Control<QAbstractButton>(name); FirstBinding(option))
      connect(option, &QAbstractButton::released, this, [this] { ShowMenuApply(false); });
  for (const char* name : {"chb_spacesavingthirdlevel", "chb_subsubshowfirst"})
    if (auto* option = Control<QAbstractButton>(name); FirstBinding(option))
      connect(option, &QAbstractButton::released, this, [this] { ShowMenuApply(true); });
  if (auto* position = Control<QComboBox>("cmb_submenusPosition"); FirstBinding(position))
    connect(position, &QComboBox::activated, this, [this](int index) {
      // The alignment is worked out from the new position and the alignment chosen so far. Setting
      // the index from code does not emit activated, so the handler below does not run for it.
      if (auto* align = Control<QComboBox>("combo_subsubAlign"))
        align->setCurrentIndex(SubmenuAlignFor(index, align->currentIndex()));
      ShowMenuApply(true);
    });
  if (auto* align = Control<QComboBox>("combo_subsubAlign"); FirstBinding(align))
    connect(align, &QComboBox::activated, this, [this] { ShowMenuApply(true); });
  // Page header choices bring up their own Apply button, though pressing it applies the menu
  // options too.
  for (const char* name : {"cmb_pageheaders", "combo_pheaderAlign"})
    if (auto* box = Control<QComboBox>(name); FirstBinding(box))
      connect(box, &QComboBox::activated, this, [this] {
        if (auto* apply = Control<QAbstractButton>("btn_applypageheader")) apply->show();
      });
}

// These controls have no Apply step: each choice takes effect at once.
void SettingsPanelBinder::BindProjectControls() {
  if (auto* size = Control<QComboBox>("cmb_icosize"); FirstBinding(size))
    connect(size, &QComboBox::activated, this, [](int index) {
      if (TWebIni* settings = WebIni()) StoreFaviconSize(*settings, index);
    });
  if (auto* browse = Control<QAbstractButton>("btnFavIcoon"); FirstBinding(browse))
    connect(browse, &QAbstractButton::clicked, this, [] {
      if (TProject* project = Project()) project->ChooseFavicon();
    });
  if (auto* remove = Control<QAbstractButton>("Button5"); FirstBinding(remove))
    connect(remove, &QAbstractButton::clicked, this, [] {
      if (const TWebIni* settings = WebIni()) RemoveFavicon(*settings);
      // The preview is cleared even when there are no settings to remove the icon from.
      mainWindowPort().ShowFavicon("");  // no preview
    });
  // Each box is paired with a pointer to the settings field it fills, so one handler serves both.
  // The field gets the item's text, not its index, so rewording an item changes what is stored.
  for (const auto& [name, member] :
       {std::pair{"cmb_project_formthemes", &WebIniValues::WEBTEMPLATE_FORMTHEME},
        std::pair{"cmb_project_formthemes_labelspos", &WebIniValues::WEBTEMPLATE_FORMLABELPOS}})
    if (auto* box = Control<QComboBox>(name); FirstBinding(box))
      connect(box, &QComboBox::activated, this, [box, member = member] {
        if (TWebIni* settings = WebIni()) settings->*member = box->currentText().toStdString();
      });
}

}  // namespace vlm
