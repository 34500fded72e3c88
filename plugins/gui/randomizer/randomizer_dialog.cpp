/*
 * Edits a set of named content entries, either for a randomizer plugin or for a template's
 * editable area. One embedded editor serves all entries: current_ says whose text it holds, and
 * that text has to be saved before another entry is loaded or added. Contents go to files per
 * entry, while names, links, type and delay stay in memory until Settings hands them to
 * WriteRandomizer after OK. The two functions at the end prepare the settings, load them into the
 * dialog, make sure an entry is selected, run it and store the result.
 */
#include "plugins/gui/randomizer/randomizer_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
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
#include "foundation/gui/dialogs/help_action.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/gui/editing/content_editor.h"
#include "plugins/core/layers/hidden_layer.h"
#include "plugins/core/layers/hidden_layer_css.h"
#include "plugins/core/randomizer/area_randomizers.h"
#include "plugins/core/randomizer/randomizer_files.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/gui/randomizer/link_schema.h"
#include "plugins/gui/preview/widget_preview.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/parser/page_parser.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The page the browse view shows, whose entry the area editor opens on.
struct AreaPage {
  std::string category, language, key;
  // Stays -1 without a current page or project and in UNICODE2 projects; the preview then writes
  // its page without converting it.
  int charset = -1;
};

// With the table closed or at its end all fields stay empty, so the area editor still opens, just
// without a page to match an entry against.
AreaPage CurrentAreaPage(Dataset& pages) {
  AreaPage page;
  if (!pages.Active() || pages.Eof()) return page;
  page.category = DecodedPageField(pages, "W_CATEGORY");
  page.language = DecodedPageField(pages, "W_LANGUAGE");
  page.key = FormatRandomizerPageKey(PageIdOf(pages), PageTypeOf(pages));
  const TWebIni* web = WebIni();
  page.charset = !web || web->UNICODE2 ? -1 : GetPageCharset(pages);
  return page;
}

}  // namespace

Tfrm_randomizer::Tfrm_randomizer(std::string identifier, ContentPage page, const std::string& previewFile,
                                 std::vector<RandomizerLinkRow> linkRows, std::string areaStyle, QWidget* parent)
    : TfrmDefaultDialog(parent),
      mini_(std::make_unique<Tfrm_minieditor>(ContentEditorSheet())),
      identifier_(std::move(identifier)),
      page_(std::move(page)),
      area_(IsAreaRandomizerName(identifier_)),
      rows_(std::move(linkRows)),
      areaStyle_(std::move(areaStyle)),
      editedArea_(AreaStyleWidth(areaStyle_)) {
  // area_, derived from the identifier, decides the rest of the form: captions, link box, schema
  // tab and fixed editor width appear for areas only.
  setObjectName("frm_randomizer");
  mini_->LayerContentHost = true;
  setWindowTitle(area_ ? "Template Editable Area Editor" : "Randomizer");
  // Its least width is its layout's, which keeps the mini editor's tools whole.
  QWidget* p = panelMain;
  auto* entry = new QGroupBox("Entry", p);
  lb_entries = Named(new QComboBox(entry), "lb_entries");
  btn_add_entry = Named(new QPushButton("+", entry), "btn_add_entry");
  btn_add_entry->setToolTip("Add new entry");
  btn_deleteentry = Named(new QPushButton("-", entry), "btn_deleteentry");
  btn_deleteentry->setToolTip("Delete entry");
  lab_category = Named(new QLabel("Is Linked To: ", entry), "lab_category");
  cmb_categorylink = Named(new QComboBox(entry), "cmb_categorylink");
  // One item per link row, in the same order: ChooseLink and ShowCurrentLink use the combo index
  // directly as an index into rows_.
  for (const RandomizerLinkRow& row : rows_) cmb_categorylink->addItem(Q(row.Caption()));
  // A plugin's entries all show on its page: they link to nothing.
  lab_category->setVisible(area_);
  cmb_categorylink->setVisible(area_);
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
  // The item order is the stored type: Settings returns the index 0 to 2 and LoadSettings sets it
  // back, so items must not be reordered.
  cmb_randomType->addItems({"Display Random entry", "Loop through all entries", "I don't have multiple entries"});
  cmb_randomDelay = Named(new QComboBox(settings), "cmb_randomDelay");
  // Offers 1 to 15 in single steps, then 20, 25 and so on up to 60. The box is not editable, so
  // loading a delay that is not listed leaves the selection as it was, at first 20.
  for (int delay = 1; delay <= 15; ++delay) cmb_randomDelay->addItem(QString::number(delay));
  for (int delay = 20; delay <= 60; delay += 5) cmb_randomDelay->addItem(QString::number(delay));
  cmb_randomDelay->setCurrentText("20");
  auto* settingsForm = new QFormLayout(settings);
  settingsForm->addRow("Multiple entries handling", cmb_randomType);
  settingsForm->addRow("Delay (s)", cmb_randomDelay);
  tabs->addTab(settings, "SETTINGS");
  if (area_) {
    auto* scroll = new QScrollArea(tabs);
    linkSchema = new RandomizerLinkSchema(scroll);
    scroll->setWidget(linkSchema);
    scroll->setWidgetResizable(true);
    tabs->addTab(scroll, "LINK SCHEMA");
  }

  auto* column = new QVBoxLayout(p);
  column->addWidget(entry);
  column->addWidget(tabs, 1);
  if (area_ && EditedAreaWidth() > 0) FitEditorToArea(EditedAreaWidth());
  resize(QSize(760, 560).expandedTo(minimumSizeHint()));

  connect(btn_add_entry, &QPushButton::clicked, this, [this] { NewEntry(); });
  connect(btn_deleteentry, &QPushButton::clicked, this, &Tfrm_randomizer::DeleteCurrentEntry);
  // activated comes from the user's choice, not from setCurrentIndex, so SelectEntry can set the
  // box without running this again. Saving comes first because current_ still names the entry
  // whose text is in the editor; after SelectEntry that text is gone.
  connect(lb_entries, &QComboBox::activated, this, [this](int index) {
    SaveCurrentEntry();
    SelectEntry(index);
    RepaintLinkSchema();
  });
  connect(cmb_categorylink, &QComboBox::activated, this, &Tfrm_randomizer::ChooseLink);
  // The preview is generated when its tab is opened, so typing in the editor costs no export.
  connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (tabs->widget(index) == preview) RefreshPreview();
  });
  // Entries the user switched away from were saved at that moment, so only the current one is left
  // to write before the dialog closes.
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    SaveCurrentEntry();
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpAction(this, 1362140182LL);
}

Tfrm_randomizer::~Tfrm_randomizer() {
  // The editor's panel lives in the tabs; the form goes after it.
  delete tabs;
  mini_.reset();
}

// Fixes the editor's width so that its text wraps as in the area. With a width of 300, a frame of
// 1 and a scroll bar of 17, the holder gets 300 + 2 * 1 + 17 = 319 pixels. The panel's minimum
// width does not go below 407, however narrow the area is.
void Tfrm_randomizer::FitEditorToArea(int width) {
  editor::PageEditorView& view = *mini_->mini_richview;
  // A scroll bar that comes and goes would change the width the text has.
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int outer = width + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
  QWidget* holder = view.parentWidget();  // the editor's splitter
  holder->setFixedWidth(outer);
  mini_->panel_minieditor->layout()->setAlignment(holder, Qt::AlignLeft);
  panelMain->setMinimumWidth(std::max(outer, 407));
}

void Tfrm_randomizer::SetEditorColour(TColor colour) {
  EditorBackground background;
  background.colour = colour;
  mini_->mini_richview->SetBackground(background);
}

// The link changes in memory only; it reaches the stored settings through Settings after OK.
// Without a current entry, or with a row outside the list, nothing happens.
void Tfrm_randomizer::ChooseLink(int row) {
  if (current_ < 0 || row < 0 || row >= static_cast<int>(rows_.size())) return;
  entries_[current_].link = rows_[row].Link();
  RepaintLinkSchema();
}

// Index -1 clears the box when no entry is current. Setting the index from code does not fire
// activated, so ChooseLink is not called back.
void Tfrm_randomizer::ShowCurrentLink() {
  cmb_categorylink->setCurrentIndex(current_ < 0 ? -1 : RowOfLink(rows_, entries_[current_].link));
}

void Tfrm_randomizer::RepaintLinkSchema() {
  if (linkSchema) linkSchema->Show(rows_, entries_);
}

// Appends to the list and the box together, which keeps their indexes equal. It also empties the
// editor and leaves current_ alone, so a caller must save the current text beforehand and select
// an entry afterwards.
void Tfrm_randomizer::AddEntry(const RandomizerEntry& entry) {
  entries_.push_back(entry);
  lb_entries->addItem(Q(entry.name));
  mini_->Editor().SetDocument(richdoc::Document(mini_->Editor().styles()));
}

// Returns false, with entries and editor untouched, when no usable name was given. Both opening
// functions take that as a reason not to show a dialog that has no entries.
bool Tfrm_randomizer::NewEntry() {
  // The prompt itself refuses a name already used (in any case, blanks
  // around it ignored) and stays open for another.
  std::string used;
  for (const RandomizerEntry& entry : entries_) used += entry.name + "\n";
  const std::string name = RandomizerEntryName(
      area_ ? namePrompter().AskUniqueName(
                  "Entry name", "Editable area is used to add random content.",
                  "Define single entry to have same content on all pages. \r\n\r\nDefine multiple entries to show "
                  "random content each time page is opened. \r\n\r\nTo create Menu related content, select menu "
                  "from \"Linked To Menu\" combo box. ",
                  used)
            : namePrompter().AskUniqueName("Entry name", "Randomizer Plugin",
                                           "Randomizer can be used to add random content inside page. \r\n\r\n"
                                           "Define mutiple entries to show random content each time page is opened.",
                                           used));
  if (name.empty()) return false;
  // Compares the name as RandomizerEntryName returned it, a form the prompt's own check did not
  // see. Entry files are found by this name, so two equal names would share their files.
  for (const RandomizerEntry& entry : entries_)
    if (entry.name == name) {
      ShowMessage("Entry with same name already exists!", kIconWarning);
      return false;
    }
  // Must come before AddEntry, which blanks the editor, and before current_ moves to the new
  // entry; otherwise the previous entry's text would be lost.
  SaveCurrentEntry();
  // An entry named after a language, category or page belongs to it.
  const int row = area_ ? RowNamedLike(rows_, name) : -1;
  AddEntry({name, row < 0 ? std::string() : rows_[row].Link(), ""});
  current_ = static_cast<int>(entries_.size()) - 1;
  lb_entries->setCurrentIndex(current_);
  ShowCurrentLink();
  RepaintLinkSchema();
  return true;
}

// Loads an entry into the editor without saving what was there; callers that want to keep the text
// call SaveCurrentEntry first. An index outside the list is ignored.
void Tfrm_randomizer::SelectEntry(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  current_ = index;
  lb_entries->setCurrentIndex(index);
  ShowCurrentLink();
  // Starts as an empty document, which is what an entry without a saved file shows.
  richdoc::Document content(mini_->Editor().styles());
  const std::string project = OpenProjectFolder();
  const std::string file = RandomizerEntryFile(project, identifier_, entries_[index].name, ".rvf");
  if (!project.empty() && IsFile(file)) {
    // The options hold a pointer to this resolver, so it has to live until loading has finished.
    richdoc::DefaultPictureResolver resolver = ContentPictureResolver(project);
    richdoc::VdocLoadOptions options;
    options.resolver = &resolver;
    // A failed load may have filled part of the document, so it is replaced with an empty one.
    if (!richdoc::LoadVdocFile(file, content, options).ok) content = richdoc::Document(mini_->Editor().styles());
  }
  mini_->Editor().SetDocument(std::move(content));
  // Changing entries does not change tabs, so an open preview has to be refreshed here.
  if (tabs->currentWidget() == preview) RefreshPreview();
}

void Tfrm_randomizer::RemoveEntry(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_.erase(entries_.begin() + index);
  lb_entries->removeItem(index);
  // After the erase the old index may name another entry or none. When the list is empty it stays
  // -1, which makes saving, linking and deleting do nothing; otherwise SelectEntry(0) sets it
  // again.
  current_ = -1;
  if (entries_.empty()) {
    mini_->Editor().SetDocument(richdoc::Document(mini_->Editor().styles()));
    return;
  }
  SelectEntry(0);
}

// The files are removed first because their names come from the entry that RemoveEntry erases. The
// result of std::remove is ignored, so an entry that was never saved can be deleted too. The text
// in the editor is dropped, not saved.
void Tfrm_randomizer::DeleteCurrentEntry() {
  if (current_ < 0) return;
  const std::string project = OpenProjectFolder();
  if (!project.empty())
    for (const char* extension : {".rvf", ".html"})
      std::remove(RandomizerEntryFile(project, identifier_, entries_[current_].name, extension).c_str());
  RemoveEntry(current_);
  RepaintLinkSchema();
}

// Writes the editor's text twice: as an .rvf file that SelectEntry can load again, and as an
// export for the page. The export is made from the document in memory, so it is attempted even
// when the .rvf could not be written, and each failure gets its own message. Without an open
// project or a current entry nothing is written.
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
  const ContentExport exported = ExportRandomizerEntry(*web, identifier_, name, richdoc::SaveVdoc(content, options),
                                                       RandomizerEntryPage(area_, page_));
  if (!exported.ok) ShowMessage("The entry \"" + name + "\" was not exported: " + exported.message, kIconError);
}

// Exports the text as it now stands in the editor, so unsaved changes show and no entry file is
// touched. Without a project, or when the export fails, the body stays empty and the page is still
// shown.
void Tfrm_randomizer::RefreshPreview() {
  const TWebIni* web = WebIni();
  std::string body;
  if (web) {
    richdoc::DefaultPictureResolver resolver = ContentPictureResolver(web->ProjectFolder());
    richdoc::VdocSaveOptions options;
    options.resolver = &resolver;
    const ContentExport exported = ExportContentDocument(*web, richdoc::SaveVdoc(mini_->Editor().document(), options),
                                                         RandomizerEntryPage(area_, page_));
    if (exported.ok) body = SplitHiddenDivContent(exported.html).body;
  }
  if (!area_) {
    preview->Show(body, "Randomizer Preview", page_.charset);
    return;
  }
  // The area's box, outlined, as the template gives it room.
  preview->Show("<div id=\"xearea\" style=\"" + areaStyle_ + "\">" + body + "</div>", "Editable Area Preview",
                page_.charset, "<style type=\"text/css\">#xearea{border: 1px dashed red;}</style>");
}

// Holds no entry text: that lives in the entry files, so SaveCurrentEntry must have run before
// these settings are written out.
RandomizerSettings Tfrm_randomizer::Settings() const {
  RandomizerSettings settings;
  settings.identifier = identifier_;
  settings.entries = entries_;
  // currentIndex is -1 when nothing is selected; that is stored as type 0.
  settings.type = std::max(0, cmb_randomType->currentIndex());
  settings.delay = S(cmb_randomDelay);
  return settings;
}

// Fills the list but loads no entry's text, so it must be followed by SelectEntry, or by NewEntry
// when the list is empty. Entries are appended, so a second call would add them again. A type
// outside 0 to 2 becomes 0.
void Tfrm_randomizer::LoadSettings(const RandomizerSettings& settings) {
  cmb_randomType->setCurrentIndex(settings.type >= 0 && settings.type <= 2 ? settings.type : 0);
  cmb_randomDelay->setCurrentText(Q(settings.delay));
  for (const RandomizerEntry& entry : settings.entries) AddEntry(entry);
  RepaintLinkSchema();
}

// Returns the new parameters after OK. Without a project, after a cancelled first name or after
// Cancel, it returns the old ones unchanged.
std::string EditRandomizerPlugin(const PluginEditorCall& call) {
  TWebIni* web = WebIni();
  if (!web) return call.params;
  RandomizerSettings settings = ReadRandomizerParams(call.params);
  // The identifier names files: only a plugin's number is taken.
  if (settings.identifier == "0" || !IsPluginRandomizerId(settings.identifier)) {
    // With the counter at 7, a new randomizer gets 8 as its identifier. Entries that came with an
    // unusable identifier are cleared, since entry files are looked up under the identifier.
    web->RANDOMIZER_ID += 1;  // taken also when the new randomizer is cancelled
    settings.identifier = std::to_string(web->RANDOMIZER_ID);
    settings.entries.clear();
  }
  Tfrm_randomizer dialog(settings.identifier, {call.request.pageFolder, call.charset}, WidgetPreviewFile());
  dialog.SetEditorColour(MainEditorColour());
  dialog.LoadSettings(settings);
  // A new randomizer asks for its first entry's name before the dialog opens, so the editor has an
  // entry to save to.
  if (settings.entries.empty()) {
    if (!dialog.NewEntry()) return call.params;
  } else {
    dialog.SelectEntry(0);
  }
  if (dialog.exec() != QDialog::Accepted) return call.params;
  return WriteRandomizer(*web, dialog.Settings(), {.oldParams = call.params});
}

// Runs the same dialog for a template area, but reads and writes the settings in the area's own
// file instead of returning them. The area's name serves as identifier, and its width and height
// give the preview box and the editor width.
void EditAreaRandomizer(const std::string& request) {
  TWebIni* web = WebIni();
  if (!web) return;
  const TemplateArea area = ReadAreaRequest(request);
  // The area's name becomes file names and container classes, as a layer id an element id.
  if (!IsLayerId(area.name)) {
    ShowMessage("\"" + area.name + "\" cannot name an editable area: use a letter followed by letters, digits, _ or -.",
                kIconWarning);
    return;
  }
  const std::string project = web->ProjectFolder();
  const std::string settingsFile = AreaSettingsFile(project, area.name);
  // The raw text is kept beside the parsed settings: it shows whether a type was ever stored, and
  // WriteRandomizer takes it as the old parameters.
  const std::string params = LoadTextFile(settingsFile);
  RandomizerSettings settings = ReadRandomizerParams(params);
  settings.identifier = area.name;
  // An area of the site's shared top row has one entry for every page unless told otherwise.
  if (Contains(area.name, "area0") && MarkerParam(params, "rndtype").empty()) settings.type = 2;

  Dataset& pages = dm().tabWeb;
  const AreaPage page = CurrentAreaPage(pages);
  Tfrm_randomizer dialog(area.name, {"", page.charset}, WidgetPreviewFile(), RandomizerLinkRows(pages),
                         BuildAreaBoxStyle(area.width, area.height));
  dialog.SetEditorColour(AreaEditorColour(project, area.name, MainEditorColour()));
  dialog.LoadSettings(settings);
  if (settings.entries.empty()) {
    if (!dialog.NewEntry()) return;
  } else {
    // Opens the entry linked to the page being browsed, so the user starts with the content seen
    // there. If no entry has the returned name, the first one is opened.
    const std::string linked = GetLinkedEntryName(LoadTextFile(RandomizerFilePath(project, area.name)), page.category,
                                                  page.key, page.language);
    int first = 0;
    for (size_t i = 0; i < settings.entries.size(); ++i)
      if (settings.entries[i].name == linked) first = static_cast<int>(i);
    dialog.SelectEntry(first);
  }
  if (dialog.exec() != QDialog::Accepted) return;
  const std::string updated =
      WriteRandomizer(*web, dialog.Settings(),
                      {.area = true, .areaStyle = BuildAreaBoxStyle(area.width, area.height), .oldParams = params});
  // When the settings file cannot be written the user is told why, and the browse page is not
  // shown again.
  try {
    SaveTextFile(settingsFile, updated);
  } catch (const std::exception& error) {
    ShowMessage("Cannot write " + settingsFile + ": " + error.what(), kIconError);
    return;
  }
  buildServices().ShowCurrentBrowsePage();
}

}  // namespace vlm
