/*
 * Edits the mobile version of one page record: LoadPage copies the record into the controls and
 * the mini editor, and StorePage writes it back and then generates the mobile page. In between, a
 * stacked widget switches between the editor, a browser preview and a template form, which lives
 * only while its view is open. LoadPage has to run first, because the column flags, folders, page
 * id and original scripts it keeps are used by the later steps. The mini editor's panel sits in
 * this dialog's stack although its form belongs to mini_, which fixes the order of destruction.
 */
#include "commands/gui/mobile/mobile_page_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/gui/mini_editor/mini_editor.h"
#include "content/core/styles/style_files.h"
#include "document/core/picture_resolver.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/mobile/mobile_detection.h"
#include "generation/core/mobile/mobile_page_edit.h"
#include "generation/core/pipeline/page_exporter.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "shell/core/pageview/page_frame_form_port.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_frames.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// The sheet of the main page editor is shared when there is one, so both editors work on the same
// styles. Without a main editor the mini editor gets its own copy of the site's sheet.
richdoc::SharedStyleSheet MobileEditorSheet() {
  if (PageEditorHost* host = MainPageEditor()) return host->Editor().styles();
  return std::make_shared<richdoc::StyleSheet>(siteStyleSheet());
}

// LoadPage and StoredMobilePage both build their resolver here, so pictures are looked up in the
// same folders when a page is read and when it is saved.
richdoc::DefaultPictureResolver MobilePictureResolver(const std::string& projectFolder) {
  return richdoc::DefaultPictureResolver(projectFolder, SharedTemplateFolder(ProgramFolder()) + "images/",
                                         ProbePictureSize);
}

QToolButton* ModeButton(QWidget* parent, const char* name, const char* text) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(text);
  button->setCheckable(true);
  // Qt applies auto-exclusion among buttons of one parent, so the three mode buttons must share
  // theirs. A click on the button already checked still emits clicked, so the slots have to cope
  // with a repeated call.
  button->setAutoExclusive(true);
  return button;
}

// Decodes with the same -1 that SetMobileFieldText encodes with; the two must stay a pair, or text
// would change each time a page is loaded and stored.
QString MobileFieldText(Dataset& pages, const char* column) {
  return QString::fromStdString(DecodePageText(FieldTextOrEmpty(pages, column), -1));
}

void SetMobileFieldText(Dataset& pages, const char* column, const QString& text) {
  pages.FieldByName(column).SetString(EncodePageText(text.toStdString(), -1));
}

}  // namespace

Tfrm_mobilepage::Tfrm_mobilepage(QWidget* parent)
    : TfrmDefaultDialog(parent), mini_(std::make_unique<Tfrm_minieditor>(MobileEditorSheet())) {
  setObjectName("frm_mobilepage");
  setWindowTitle("Mobile Page");
  mini_->MobileHost = true;
  auto* column = new QVBoxLayout(panelMain);
  auto* modes = new QHBoxLayout();
  adbtn_mode_edit = ModeButton(panelMain, "adbtn_mode_edit", "EDIT");
  adbtn_mode_browse = ModeButton(panelMain, "adbtn_mode_browse", "BROWSE");
  btn_mode_html = ModeButton(panelMain, "btn_mode_html", "TEMPLATE");
  adbtn_mode_edit->setChecked(true);
  for (QToolButton* button : {adbtn_mode_edit, adbtn_mode_browse, btn_mode_html}) modes->addWidget(button);
  modes->addStretch(1);
  column->addLayout(modes);

  panel_display = Named(new QStackedWidget(panelMain), "panel_display");
  // The stack becomes the Qt parent of the panel while mini_ goes on using it, so the stack and
  // mini_ must be taken down in the order the destructor keeps.
  panel_display->addWidget(mini_->panel_minieditor);
  panel_draw = Named(new QWidget(panel_display), "panel_draw");
  panel_draw->setLayout(new QVBoxLayout());
  panel_draw->layout()->setContentsMargins(0, 0, 0, 0);
  panel_display->addWidget(panel_draw);
  column->addWidget(panel_display, 1);
  mini_->mini_richview->setEnabled(true);
  mini_->mini_richview->setMinimumWidth(407);
  // The page is written here: the base dialog's size left it a few lines.
  panel_display->setMinimumHeight(fontMetrics().lineSpacing() * 22);

  auto* settings = new QFormLayout();
  dbed_mobileTitle = Named(new QLineEdit(panelMain), "dbed_mobileTitle");
  dbed_mobileDesc = Named(new QPlainTextEdit(panelMain), "dbed_mobileDesc");
  dbed_mobileDesc->setFixedHeight(fontMetrics().lineSpacing() * 4);
  // The position in the list is the stored value: GetPageMobileState selects the entry and
  // StoreMobileMenuOption receives its index. Reordering the entries would change the meaning of
  // existing pages.
  cmb_mobileoption =
      PickList(panelMain, "cmb_mobileoption",
               {"Use original page in mobile menu", "Use Mobile page in mobile menu", "Exclude page from mobile menu"});
  // Here too the index is the value, passed to ScriptsWithMobileDetection by StorePage, so new
  // entries belong at the end.
  cmb_mobiledetection =
      PickList(panelMain, "cmb_mobiledetection",
               {"don't detect mobile phones", "detect only iphone/ipod", "detect all small screen device"});
  settings->addRow("Title (leave empty to use page title)", dbed_mobileTitle);
  settings->addRow("Description (leave empty to use page description)", dbed_mobileDesc);
  settings->addRow("Mobile Menu", cmb_mobileoption);
  settings->addRow("Mobile Detection", cmb_mobiledetection);
  column->addLayout(settings);

  connect(adbtn_mode_edit, &QToolButton::clicked, this, &Tfrm_mobilepage::ShowEditor);
  connect(adbtn_mode_browse, &QToolButton::clicked, this, &Tfrm_mobilepage::PreviewMobilePage);
  connect(btn_mode_html, &QToolButton::clicked, this, &Tfrm_mobilepage::ShowTemplate);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Widens the dialog to at least 640 and leaves the height to the layout: a hint of 500 x 700
  // becomes 640 x 700.
  resize(minimumSizeHint().expandedTo(QSize(640, 0)));
}

Tfrm_mobilepage::~Tfrm_mobilepage() {
  // The template form owns its widget, so it is taken out before the stack is deleted; otherwise
  // the stack would delete the widget first and the form would be left with a dead pointer.
  CloseTemplatePanel();
  // The editor's panel lives in the display; the form goes after it.
  delete panel_display;
  mini_.reset();
}

void Tfrm_mobilepage::LoadPage(Dataset& pages) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  projectFolder_ = settings->ProjectFolder();
  EnsureFolder(projectFolder_ + "web/rnd/");
  EnsureFolder(projectFolder_ + "tempmobile/");
  // A table may lack these columns. The flags disable the box of a missing one and keep StorePage
  // from asking for its field.
  hasTitle_ = pages.FindField("W_MOBILETITLE").has_value();
  hasDescription_ = pages.FindField("W_MOBILEDESC").has_value();
  dbed_mobileTitle->setEnabled(hasTitle_);
  dbed_mobileDesc->setEnabled(hasDescription_);
  if (hasTitle_) dbed_mobileTitle->setText(MobileFieldText(pages, "W_MOBILETITLE"));
  if (hasDescription_) dbed_mobileDesc->setPlainText(MobileFieldText(pages, "W_MOBILEDESC"));
  SelectItem(*cmb_mobileoption, GetPageMobileState(pages, true));
  SelectItem(*cmb_mobiledetection, PageHasMobileDetection(*settings, pages, true));
  // Kept unchanged while the dialog is open, so StorePage works out the detection script from the
  // original text and the final choice.
  scripts_ = FieldTextOrEmpty(pages, "W_PAGESCRIPTS");
  pageId_ = pages.FieldByName("W_ID").AsInteger();
  pageFolder_ = GetPageFolder(pages, false);
  // The page's own mobile template belongs to the current mobile pages; the footer has none.
  btn_mode_html->setVisible(settings->MOBILE_V20);
  btn_mode_html->setEnabled(settings->MOBILE_V20 && PageTypeOf(pages) != page_type::kFooter);

  editor::EditorCore& editor = mini_->Editor();
  // The document is made on the editor's own style sheet, so that the loaded page and the editor
  // refer to the same styles.
  richdoc::Document page(editor.styles());
  // A missing, null or empty field leaves the new document empty.
  if (auto stored = pages.FindField("W_MOBILEPAGE"); stored && !stored->IsNull() && !stored->AsString().empty()) {
    richdoc::DefaultPictureResolver resolver = MobilePictureResolver(projectFolder_);
    richdoc::VdocLoadOptions options;
    options.resolver = &resolver;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(stored->AsString(), page, "mobile page", options);
    if (!loaded.ok) {
      // The stored page stays as it is unless the user writes a new one.
      ShowMessage(loaded.message, kIconError);
      // Whatever the failed load left in the document is dropped, and the editor starts with an
      // empty page.
      page = richdoc::Document(editor.styles());
    }
  }
  editor.SetDocument(std::move(page));
  // Loading is not a change by the user. StorePage relies on this flag to decide whether
  // W_MOBILEPAGE is written, so it is cleared after SetDocument.
  editor.SetModified(false);
  EditorBackground background;
  background.colour = GetMobileEditorColor(*settings, pages);
  mini_->mini_richview->SetBackground(background);
}

std::string Tfrm_mobilepage::StoredMobilePage() const {
  richdoc::DefaultPictureResolver resolver = MobilePictureResolver(projectFolder_);
  richdoc::VdocSaveOptions options;
  options.resolver = &resolver;
  return richdoc::SaveVdoc(mini_->Editor().document(), options);
}

bool Tfrm_mobilepage::StorePage(Dataset& pages) {
  TWebIni* settings = WebIni();
  if (!settings) return false;
  // A record already in edit or insert keeps its state; only one in Browse has to be opened.
  if (pages.State() == DatasetState::Browse) pages.Edit();
  // The body is written when the user changed it or when the field was null; an untouched page
  // keeps its stored text exactly.
  if (auto stored = pages.FindField("W_MOBILEPAGE"); stored && (mini_->Editor().modified() || stored->IsNull()))
    stored->SetString(StoredMobilePage());
  if (hasTitle_) SetMobileFieldText(pages, "W_MOBILETITLE", dbed_mobileTitle->text());
  if (hasDescription_) SetMobileFieldText(pages, "W_MOBILEDESC", dbed_mobileDesc->toPlainText());
  StoreMobileMenuOption(pages, cmb_mobileoption->currentIndex());
  const std::string scripts = ScriptsWithMobileDetection(scripts_, cmb_mobiledetection->currentIndex());
  // Compared first, so an unchanged detection choice does not write the scripts again.
  if (scripts != FieldTextOrEmpty(pages, "W_PAGESCRIPTS")) pages.FieldByName("W_PAGESCRIPTS").SetString(scripts);
  if (PageTypeOf(pages) == page_type::kFooter) settings->MOBILENEEDFB = true;
  // The page is assembled from the table, so the fields are posted first.
  pages.Post();
  // The body comes straight from the editor, the rest from the record just posted. When this fails
  // the fields stay stored, and false reports only the page that was not written.
  const MobilePageWrite written = WriteEditedMobilePage(*settings, pages, mini_->Editor().document());
  if (!written.ok) ShowMessage("The mobile page was not written: " + written.message, kIconError);
  return written.ok;
}

void Tfrm_mobilepage::ShowEditor() {
  CloseTemplatePanel();
  // Needed because the failure paths of the other two modes also end here, with their own button
  // still checked.
  adbtn_mode_edit->setChecked(true);
  panel_display->setCurrentWidget(mini_->panel_minieditor);
}

void Tfrm_mobilepage::PreviewMobilePage() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  CloseTemplatePanel();
  adbtn_mode_browse->setChecked(true);
  Dataset& pages = dm().tabWeb;
  // The preview is built from the table, so a pending edit is posted first. Of the dialog's
  // content only the editor's document is handed over; the title and description boxes reach the
  // record in StorePage.
  if (pages.State() != DatasetState::Browse) pages.Post();
  const MobilePageWrite preview = WriteMobilePreview(*settings, pages, mini_->Editor().document());
  if (!preview.ok) {
    ShowMessage("The preview could not be written: " + preview.message, kIconWarning);
    ShowEditor();
    return;
  }
  // The browser is created at the first preview and reused afterwards.
  if (!chrome) {
    chrome = Named(new browser::BrowserView(panel_draw), "chrome");
    panel_draw->layout()->addWidget(chrome);
  }
  panel_display->setCurrentWidget(panel_draw);
  chrome->Navigate(preview.file, true);
}

void Tfrm_mobilepage::ShowTemplate() {
  const TWebIni* settings = WebIni();
  // A repeated click on TEMPLATE returns here, so the open form is not replaced and its content is
  // not loaded again.
  if (!settings || templateForm_) return;
  templateForm_ = MakePageFrameForm(panel_display);
  if (!templateForm_) {
    ShowMessage("The page template cannot be edited in this program.", kIconWarning);
    ShowEditor();
    return;
  }
  btn_mode_html->setChecked(true);
  panel_display->addWidget(templateForm_->Widget());
  panel_display->setCurrentWidget(templateForm_->Widget());
  // pageId_ and pageFolder_ come from LoadPage, so the template is that of the record loaded then.
  templateForm_->Load(CustomMobileTemplate(pageId_, dm().tabWeb, *settings), pageFolder_);
}

void Tfrm_mobilepage::CloseTemplatePanel() {
  // Does nothing when no form is open, so each mode switch, FormClose and the destructor can call
  // it freely. removeWidget only takes the widget out of the stack; the reset after it ends the
  // form.
  if (!templateForm_) return;
  panel_display->removeWidget(templateForm_->Widget());
  templateForm_.reset();
}

void Tfrm_mobilepage::FormClose() {
  CloseTemplatePanel();
  TfrmDefaultDialog::FormClose();
  // The folder is empty when no project was loaded, and the path would then be relative to the
  // current directory.
  if (!projectFolder_.empty()) DeleteFiles(projectFolder_ + "web/rnd/nfx.html");
}

void EditMobilePage(QWidget* parent) {
  Dataset& pages = dm().tabWeb;
  if (!WebIni() || !pages.Active() || pages.IsEmpty()) return;
  // The page area's own template form would edit the same files beside the dialog's.
  if (WebIni()->MOBILE_V20 && Project() && Project()->webModule && mainWindowPort().EditingMode() == 3)
    Project()->webModule->SetViewMode(0, true);
  Tfrm_mobilepage dialog(parent);
  dialog.LoadPage(pages);
  // LoadPage and StorePage both use the record the table stands on, so the cursor must not move
  // while the dialog is open. Cancel skips the storing of the fields and the page.
  if (dialog.exec() == QDialog::Accepted) dialog.StorePage(pages);
}

}  // namespace vlm
