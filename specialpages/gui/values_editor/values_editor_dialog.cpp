/*
 * Lets the user edit named values in an HTML form and hands them back as a pair list. Each entry
 * function loads a definition, calls Setup and then BuildForm, which writes the form page to disk
 * and opens it in the browser, and finally runs the dialog modally. Setup has to come first
 * because BuildForm reads what it stored. The buttons cannot read the form directly: OK and Save
 * As Preset set a pending flag and make the page submit itself, and ReceiveValues acts on the
 * flags when the post arrives.
 */
#include "specialpages/gui/values_editor/values_editor_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "site/core/settings/web_ini.h"

namespace vlm::sp_panel {
namespace {

// Empty when no site settings are set, which both entry functions take as a reason not to open the
// editor.
std::string OpenProjectFolder() { return WebIni() ? WebIni()->ProjectFolder() : std::string(); }

std::string RunValuesEditor(ValuesEditorDialog& dialog, const std::string& initialValues) {
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : initialValues;
}

}  // namespace

ValuesEditorDialog::ValuesEditorDialog(const std::string& projectFolder, QWidget* parent)
    : TfrmDefaultDialog(parent), projectFolder_(projectFolder), pageFile_(props::PreviewFilePath(projectFolder)) {
  setObjectName("frm_ValuesEditor2");
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 36);
  auto* column = new QVBoxLayout(panelMain);
  column->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout();
  column->addLayout(bar);
  cmb_Presets = Named(new QComboBox(panelMain), "cmb_Presets");
  cmb_Presets->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  bar->addWidget(cmb_Presets);
  btn_saveAsPreset = Named(new QPushButton("Save As Preset", panelMain), "btn_saveAsPreset");
  bar->addWidget(btn_saveAsPreset);
  bar->addStretch(1);
  Button3 = Named(new QPushButton("Default Settings", panelMain), "Button3");
  bar->addWidget(Button3);
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  column->addWidget(chrome, 1);

  browser::BrowserHooks hooks;
  // Only the form page itself is shown; its post comes through formPost.
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    // Frames inside the page may load what they like, but the main frame must match the page's
    // file URL exactly, so a link cannot replace the form.
    return !mainFrame || url == QUrl::fromLocalFile(QString::fromStdString(PageFile()));
  };
  hooks.formPost = [this](const QUrl&, const QUrl&, const QByteArray& body) { ReceiveValues(body.toStdString()); };
  chrome->SetHooks(std::move(hooks));
  chrome->SetPostTargets({{"saveme.html"}, {}});

  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    // The flag must be set before the submit, as the post is handled later and only the flag tells
    // what it is for. The dialog stays open until then.
    pendingOk_ = true;
    SubmitForm();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btn_saveAsPreset, &QPushButton::clicked, this, [this] {
    pendingPreset_ = true;
    SubmitForm();
  });
  connect(Button3, &QPushButton::clicked, this, [this] {
    // Labels take their defaults from the section of the current language, feed settings from
    // "values". The form is rebuilt, so text typed but not yet submitted is lost.
    BuildForm(form_.labels ? GetTextSection(form_.definition, form_.languageCode, true)
                           : GetTextSection(form_.definition, "values", true),
              "");
  });
  // The activated signal is sent for a user's choice only, so refilling the list in LoadPresets
  // does not load a preset over the form.
  connect(cmb_Presets, &QComboBox::activated, this, &ValuesEditorDialog::ChoosePreset);
}

void ValuesEditorDialog::Setup(ValuesFormInput form, std::string presetFile, std::string userPresetFile,
                               std::string caption, int charset) {
  form_ = std::move(form);
  presetFile_ = std::move(presetFile);
  userPresetFile_ = std::move(userPresetFile);
  caption_ = std::move(caption);
  charset_ = charset;
  setWindowTitle(QString::fromStdString(caption_));
}

void ValuesEditorDialog::BuildForm(const std::string& initialValues, const std::string& extraKeys) {
  // Working on a copy keeps form_ as Setup left it, so each rebuild for a preset or the defaults
  // starts from the same definition.
  ValuesFormInput input = form_;
  input.initialValues = initialValues;
  input.extraKeys = extraKeys;
  const std::string page = ValuesFormPage(DialogChromeBlock("settings.ini"), BuildValuesForm(input), caption_,
                                          !form_.labels, charset_ >= 0 ? GetHtmlCharset(charset_) : std::string());
  EnsureFolder(FileFolderOf(PageFile()));
  SaveTextFile(PageFile(), page);
  chrome->Navigate(PageFile(), true);
}

void ValuesEditorDialog::SubmitForm() { chrome->page()->runJavaScript("submitF(\"main\");"); }

void ValuesEditorDialog::ReceiveValues(const std::string& body) {
  const std::string values = PostedValuesToPairList(body);
  // A body without pairs still counts if it mentions "action", so a form with nothing filled in
  // can be submitted. Any other empty body is dropped, and the pending flags wait for the next
  // post.
  if (values.empty() && body.find("action") == std::string::npos) return;
  if (pendingPreset_) {
    pendingPreset_ = false;
    SavePresetAs(presetFile_, values, projectFolder_ + "web/extimages/", true);
    LoadPresets();
  }
  if (pendingOk_) {
    pendingOk_ = false;
    result_ = values;
    // Closing waits for the next turn of the event loop, so the browser's post callback has
    // returned before the dialog, and the view with it, can be destroyed.
    QTimer::singleShot(0, this, &QDialog::accept);
  }
}

// The preset list is read here rather than in the constructor because its file names are known
// only after Setup.
void ValuesEditorDialog::FormShow() {
  TfrmDefaultDialog::FormShow();
  LoadPresets();
}

void ValuesEditorDialog::LoadPresets() {
  int userCount = 0;
  cmb_Presets->clear();
  std::vector<std::string> names;
  SplitToList('\n', LoadPresetList(presetFile_, userCount, {.secondFile = userPresetFile_}), names);
  for (std::string& name : names) {
    // Lines are split at the line feed alone, so "Blue\r" is cut to "Blue"; empty lines are
    // skipped.
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (!name.empty()) cmb_Presets->addItem(QString::fromStdString(name));
  }
  cmb_Presets->setCurrentIndex(0);
}

void ValuesEditorDialog::ChoosePreset(int index) {
  // The first row is where LoadPresets rests the selection, and it is never loaded as a preset.
  if (index <= 0) return;
  const std::string preset = LoadPreset(presetFile_, cmb_Presets->itemText(index).toStdString(),
                                        projectFolder_ + "web/extimages/", userPresetFile_);
  // Some entries are commands for managing presets and return a "MANAGE:" text instead of values.
  // The form is left alone; only a reset changes the list enough to need reading again.
  if (preset.find("MANAGE:") != std::string::npos) {
    if (preset == kManageReset) LoadPresets();
    return;
  }
  BuildForm(preset, "");
}

std::string EditLabelSet(const LabelSetEdit& edit, QWidget* parent) {
  if (OpenProjectFolder().empty()) return edit.initialValues;  // its page lives in the project
  ValuesEditorDialog dialog(OpenProjectFolder(), parent);
  ValuesFormInput form;
  form.definition = LoadTextFile(ProgramFolder() + "presets/" + edit.labelSetFile);
  form.keysSection = edit.keysSection;
  form.labels = true;
  const TWebIni* settings = WebIni();
  form.languageCode = settings ? settings->GetInterfaceLanguageCode(edit.languageIndex) : "EN";
  if (form.languageCode.empty()) form.languageCode = "EN";
  // A UTF-8 project overrides the caller's charset with -1, for which BuildForm passes an empty
  // charset name.
  const int charset = settings && settings->UNICODE2 ? -1 : edit.charset;
  // The label set file goes in a second time as the second preset file, so the presets offered
  // come from both files.
  dialog.Setup(form, edit.presetFile, edit.labelSetFile, edit.caption, charset);
  dialog.BuildForm(edit.initialValues, edit.extraKeys);
  return RunValuesEditor(dialog, edit.initialValues);
}

// Unlike a label set, the definition comes with its full path and the keys section is fixed. The
// preset name "rss" becomes the file "rss.ini", with no second preset file.
std::string EditFeedSettings(const FeedSettingsEdit& edit, QWidget* parent) {
  if (OpenProjectFolder().empty()) return edit.initialValues;
  ValuesEditorDialog dialog(OpenProjectFolder(), parent);
  ValuesFormInput form;
  form.definition = LoadTextFile(edit.definitionFile);
  form.keysSection = "keys";
  form.labels = false;
  const TWebIni* settings = WebIni();
  dialog.Setup(form, edit.presetName + ".ini", "", edit.caption, settings && settings->UNICODE2 ? -1 : edit.charset);
  dialog.BuildForm(edit.initialValues, "");
  return RunValuesEditor(dialog, edit.initialValues);
}

}  // namespace vlm::sp_panel
