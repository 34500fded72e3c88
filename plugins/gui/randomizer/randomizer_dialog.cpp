#include "plugins/gui/randomizer/randomizer_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "commands/gui/mini_editor/mini_editor.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/gui/editing/content_editor.h"
#include "plugins/core/layers/hidden_layer.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/gui/preview/widget_preview.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
Tfrm_randomizer::Tfrm_randomizer(std::string identifier, ContentPage page, const std::string& previewFile,
                                 QWidget* parent)
    : TfrmDefaultDialog(parent),
      mini_(std::make_unique<Tfrm_minieditor>(ContentEditorSheet())),
      identifier_(std::move(identifier)),
      page_(std::move(page)) {
  setObjectName("frm_randomizer");
  mini_->LayerContentHost = true;
  setWindowTitle("Randomizer");
  setMinimumWidth(570);
  QWidget* p = panelMain;
  auto* entry = new QGroupBox("Entry", p);
  lb_entries = Named(new QComboBox(entry), "lb_entries");
  btn_add_entry = Named(new QPushButton("+", entry), "btn_add_entry");
  btn_add_entry->setToolTip("Add new entry");
  btn_deleteentry = Named(new QPushButton("-", entry), "btn_deleteentry");
  btn_deleteentry->setToolTip("Delete entry");
  lab_category = Named(new QLabel("Is Linked To: ", entry), "lab_category");
  cmb_categorylink = Named(new QComboBox(entry), "cmb_categorylink");
  // A plugin's entries all show on its page: they link to nothing.
  lab_category->hide();
  cmb_categorylink->hide();
  auto* entryRow = new QHBoxLayout(entry);
  entryRow->addWidget(lb_entries, 1);
  entryRow->addWidget(btn_add_entry);
  entryRow->addWidget(btn_deleteentry);
  entryRow->addWidget(lab_category);
  entryRow->addWidget(cmb_categorylink, 1);

  tabs = Named(new QTabWidget(p), "tabs");
  tabs->addTab(mini_->panel_minieditor, "CONTENT");
  mini_->mini_richview->setEnabled(true);
  preview = Named(new WidgetPreview(previewFile, tabs), "preview");
  tabs->addTab(preview, "PREVIEW");
  auto* settings = new QWidget(tabs);
  cmb_randomType = Named(new QComboBox(settings), "cmb_randomType");
  cmb_randomType->addItems({"Display Random entry", "Loop through all entries", "I don't have multiple entries"});
  cmb_randomDelay = Named(new QComboBox(settings), "cmb_randomDelay");
  for (int delay = 1; delay <= 15; ++delay) cmb_randomDelay->addItem(QString::number(delay));
  for (int delay = 20; delay <= 60; delay += 5) cmb_randomDelay->addItem(QString::number(delay));
  cmb_randomDelay->setCurrentText("20");
  auto* settingsForm = new QFormLayout(settings);
  settingsForm->addRow("Multiple entries handling", cmb_randomType);
  settingsForm->addRow("Delay (s)", cmb_randomDelay);
  tabs->addTab(settings, "SETTINGS");

  auto* column = new QVBoxLayout(p);
  column->addWidget(entry);
  column->addWidget(tabs, 1);
  resize(QSize(760, 560).expandedTo(minimumSizeHint()));

  connect(btn_add_entry, &QPushButton::clicked, this, [this] { NewEntry(); });
  connect(btn_deleteentry, &QPushButton::clicked, this, &Tfrm_randomizer::DeleteCurrentEntry);
  connect(lb_entries, &QComboBox::activated, this, [this](int index) {
    SaveCurrentEntry();
    SelectEntry(index);
  });
  connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (tabs->widget(index) == preview) RefreshPreview();
  });
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    SaveCurrentEntry();
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tfrm_randomizer::~Tfrm_randomizer() {
  // The editor's panel lives in the tabs; the form goes after it.
  delete tabs;
  mini_.reset();
}

void Tfrm_randomizer::AddEntry(const RandomizerEntry& entry) {
  entries_.push_back(entry);
  lb_entries->addItem(Q(entry.name));
  mini_->Editor().SetDocument(richdoc::Document(mini_->Editor().styles()));
}

bool Tfrm_randomizer::NewEntry() {
  // The prompt itself refuses a name already used (in any case, blanks
  // around it ignored) and stays open for another.
  std::string used;
  for (const RandomizerEntry& entry : entries_) used += entry.name + "\n";
  const std::string name = RandomizerEntryName(namePrompter().AskName("Entry name", used, ""));
  if (name.empty()) return false;
  for (const RandomizerEntry& entry : entries_)
    if (entry.name == name) {
      ShowMessage("Entry with same name already exists!", kIconWarning);
      return false;
    }
  SaveCurrentEntry();
  AddEntry({name, "", ""});
  current_ = static_cast<int>(entries_.size()) - 1;
  lb_entries->setCurrentIndex(current_);
  return true;
}

void Tfrm_randomizer::SelectEntry(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  current_ = index;
  lb_entries->setCurrentIndex(index);
  richdoc::Document content(mini_->Editor().styles());
  const std::string project = OpenProjectFolder();
  const std::string file = RandomizerEntryFile(project, identifier_, entries_[index].name, ".rvf");
  if (!project.empty() && IsFile(file)) {
    richdoc::DefaultPictureResolver resolver = ContentPictureResolver(project);
    richdoc::VdocLoadOptions options;
    options.resolver = &resolver;
    if (!richdoc::LoadVdocFile(file, content, options).ok) content = richdoc::Document(mini_->Editor().styles());
  }
  mini_->Editor().SetDocument(std::move(content));
  if (tabs->currentWidget() == preview) RefreshPreview();
}

void Tfrm_randomizer::RemoveEntry(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_.erase(entries_.begin() + index);
  lb_entries->removeItem(index);
  current_ = -1;
  if (entries_.empty()) {
    mini_->Editor().SetDocument(richdoc::Document(mini_->Editor().styles()));
    return;
  }
  SelectEntry(0);
}

void Tfrm_randomizer::DeleteCurrentEntry() {
  if (current_ < 0) return;
  const std::string project = OpenProjectFolder();
  if (!project.empty())
    for (const char* extension : {".rvf", ".html"})
      std::remove(RandomizerEntryFile(project, identifier_, entries_[current_].name, extension).c_str());
  RemoveEntry(current_);
}

void Tfrm_randomizer::SaveCurrentEntry() {
  const TWebIni* web = WebIni();
  if (!web || current_ < 0) return;
  const std::string project = web->ProjectFolder();
  EnsureFolder(project + "randomizer/");
  richdoc::DefaultPictureResolver resolver = ContentPictureResolver(project);
  richdoc::VdocSaveOptions options;
  options.resolver = &resolver;
  const richdoc::Document& content = mini_->Editor().document();
  const std::string name = entries_[current_].name;
  const richdoc::VdocResult saved =
      richdoc::SaveVdocFile(content, RandomizerEntryFile(project, identifier_, name, ".rvf"), options);
  if (!saved.ok) ShowMessage("The entry \"" + name + "\" was not saved: " + saved.message, kIconError);
  const ContentExport exported = ExportContentDocument(*web, richdoc::SaveVdoc(content, options), page_);
  if (!exported.ok) {
    ShowMessage("The entry \"" + name + "\" was not exported: " + exported.message, kIconError);
    return;
  }
  const std::string file = RandomizerEntryFile(project, identifier_, name, ".html");
  try {
    SaveTextFile(file, exported.html);
  } catch (const std::exception& error) {
    ShowMessage("Cannot write " + file + ": " + error.what(), kIconError);
  }
}

void Tfrm_randomizer::RefreshPreview() {
  const TWebIni* web = WebIni();
  std::string body;
  if (web) {
    richdoc::DefaultPictureResolver resolver = ContentPictureResolver(web->ProjectFolder());
    richdoc::VdocSaveOptions options;
    options.resolver = &resolver;
    const ContentExport exported =
        ExportContentDocument(*web, richdoc::SaveVdoc(mini_->Editor().document(), options), page_);
    if (exported.ok) body = SplitHiddenDivContent(exported.html).body;
  }
  preview->Show(body, "Randomizer Preview", page_.charset);
}

RandomizerSettings Tfrm_randomizer::Settings() const {
  RandomizerSettings settings;
  settings.identifier = identifier_;
  settings.entries = entries_;
  settings.type = std::max(0, cmb_randomType->currentIndex());
  settings.delay = S(cmb_randomDelay);
  return settings;
}

void Tfrm_randomizer::LoadSettings(const RandomizerSettings& settings) {
  cmb_randomType->setCurrentIndex(settings.type >= 0 && settings.type <= 2 ? settings.type : 0);
  cmb_randomDelay->setCurrentText(Q(settings.delay));
  for (const RandomizerEntry& entry : settings.entries) AddEntry(entry);
}

std::string EditRandomizerPlugin(const PluginEditorCall& call) {
  TWebIni* web = WebIni();
  if (!web) return call.params;
  const std::string project = web->ProjectFolder();
  RandomizerSettings settings = ReadRandomizerParams(call.params);
  // The identifier names files: only a plugin's number is taken.
  if (settings.identifier == "0" || !IsPluginRandomizerId(settings.identifier)) {
    web->RANDOMIZER_ID += 1;  // taken also when the new randomizer is cancelled
    settings.identifier = std::to_string(web->RANDOMIZER_ID);
    settings.entries.clear();
  }
  Tfrm_randomizer dialog(settings.identifier, {call.request.pageFolder, call.charset}, WidgetPreviewFile());
  dialog.LoadSettings(settings);
  if (settings.entries.empty()) {
    if (!dialog.NewEntry()) return call.params;
  } else {
    dialog.SelectEntry(0);
  }
  if (dialog.exec() != QDialog::Accepted) return call.params;

  settings = dialog.Settings();
  const RandomizerFileText file = BuildRandomizerFileText(settings, project, web->UNICODE2, "");
  const std::string path = RandomizerFilePath(project, settings.identifier);
  try {
    EnsureFolder(project + "web/rnd/");
    SaveTextFileIfChanged(path, file.text, false);
  } catch (const std::exception& error) {
    ShowMessage("Cannot write " + path + ": " + error.what(), kIconError);
  }
  return RandomizerParamsText(settings, file);
}

}  // namespace vlm
