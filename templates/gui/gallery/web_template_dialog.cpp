/*
 * Runs a modal gallery in which the user picks a template and a style, downloads it when it is not
 * there yet and installs it into the project. Two lists and an HTML page show the same choice:
 * changes in the lists rebuild the page, and the page's forms and links come back through TakePost
 * and BeforeBrowse. FillTemplateList leads to FillStyleList, which leads to ShowTemplateState,
 * where the OK caption is set. The dialog is also the progress display of its own downloads;
 * busy_, stop_ and the progress bar's visibility tell the event handlers what is going on.
 */
#include "templates/gui/gallery/web_template_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/product_links.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/project_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/apply/template_chosen.h"
#include "templates/core/download/http_file_get.h"
#include "templates/core/download/template_download.h"
#include "templates/core/gallery/gallery_choice.h"
#include "templates/core/gallery/gallery_lists.h"
#include "templates/core/gallery/gallery_page.h"
#include "templates/core/gallery/gallery_posts.h"
#include "templates/core/gallery/gallery_server_list.h"
#include "templates/core/gallery/gallery_state.h"
#include "templates/core/install/template_installation.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"
#include "templates/gui/import/template_import_dialog.h"

namespace vlm {
namespace {

constexpr long long kGalleryHelpEntry = 1362138800;

// Matches without regard to case and leaves the selection alone when the text is not in the list.
// It does not raise activated, so callers refresh what depends on it themselves.
void SelectNoCase(QComboBox* combo, const std::string& text) {
  const int index = combo->findText(QString::fromStdString(text), Qt::MatchFixedString);
  if (index >= 0) combo->setCurrentIndex(index);
}

// Replaces the entries with signals blocked. Qt selects the first entry added to an empty list, so
// a filled combo starts at index 0 until SelectNoCase moves it.
void FillCombo(QComboBox* combo, const std::vector<std::string>& items) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

QToolButton* GalleryToolButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(text);
  return button;
}

}  // namespace

Tfrm_web_template2::Tfrm_web_template2(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_web_template2");
  setWindowTitle("Web Template");

  cmb_filter = Named(new QComboBox(panelMain), "cmb_filter");
  // The position in this list is what FillTemplateList passes on as the filter, so the combo must
  // keep the order of kGalleryFilters.
  for (const char* filter : kGalleryFilters) cmb_filter->addItem(filter);
  cmb_templates = Named(new QComboBox(panelMain), "cmb_templates");
  cmb_templates->setMinimumContentsLength(14);
  cmb_TempStyles = Named(new QComboBox(panelMain), "cmb_TempStyles");
  cmb_TempStyles->setMinimumContentsLength(6);
  btn_template_up = GalleryToolButton(panelMain, "btn_template_up", "▲");
  btn_template_up->setToolTip("Next template");
  btn_templateDown = GalleryToolButton(panelMain, "btn_templateDown", "▼");
  btn_templateDown->setToolTip("Previous template");
  AdvGlowButton1 = Named(new QPushButton("Import Template", panelMain), "AdvGlowButton1");
  btn_resettemplate = GalleryToolButton(panelMain, "btn_resettemplate", "Reset template ");
  btn_resettemplate->setToolTip("Reset Template Custom Settings");
  // The button itself resets the template, while its arrow opens the menu with the download
  // variant.
  btn_resettemplate->setPopupMode(QToolButton::MenuButtonPopup);
  pop_FullBuild = Named(new QMenu(btn_resettemplate), "pop_FullBuild");
  mi_redownloadandreset = pop_FullBuild->addAction("Re-Download and Reset Template");
  mi_redownloadandreset->setObjectName("mi_redownloadandreset");
  btn_resettemplate->setMenu(pop_FullBuild);

  GroupBox1 = Named(new QGroupBox(panelMain), "GroupBox1");
  lab_template_description = Named(new QLabel(GroupBox1), "lab_template_description");
  lab_template_description->setWordWrap(true);
  pb_template = Named(new QProgressBar(GroupBox1), "pb_template");
  // Hidden means more than looks here: DownloadRunning reads this state, and Escape and closing
  // behave differently while the bar is shown.
  pb_template->hide();
  auto* state = new QVBoxLayout(GroupBox1);
  state->addWidget(lab_template_description);
  state->addWidget(pb_template);

  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumSize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 24);

  auto* choice = new QGridLayout;
  choice->addWidget(new QLabel("Menu Type", panelMain), 0, 0);
  choice->addWidget(cmb_filter, 0, 1, 1, 4);
  choice->addWidget(new QLabel("Template", panelMain), 1, 0);
  choice->addWidget(cmb_templates, 1, 1);
  choice->addWidget(btn_template_up, 1, 2);
  choice->addWidget(btn_templateDown, 1, 3);
  choice->addWidget(cmb_TempStyles, 1, 4);
  auto* side = new QVBoxLayout;
  side->addLayout(choice);
  side->addWidget(GroupBox1, 1);
  side->addWidget(btn_resettemplate);
  side->addWidget(AdvGlowButton1);
  auto* layout = new QHBoxLayout(panelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(side);
  layout->addWidget(chrome, 1);

  Action1 = new QAction("Help", this);
  Action1->setObjectName("Action1");
  Action1->setShortcut(QKeySequence::HelpContents);
  // The action appears in no menu; adding it to the dialog is what makes its shortcut work.
  addAction(Action1);
  connect(Action1, &QAction::triggered, this, [] { OpenHelpEntry(0, kGalleryHelpEntry); });

  // Typing into the lists does not pick entries; Enter chooses, Escape cancels.
  cmb_filter->installEventFilter(this);
  cmb_templates->installEventFilter(this);
  connect(cmb_filter, &QComboBox::activated, this, [this] {
    FillTemplateList();
    ShowTemplateState(SelectedTemplate(), SelectedStyle());
  });
  // Another template has other styles, so none is asked for and the first one is selected.
  connect(cmb_templates, &QComboBox::activated, this, [this] { FillStyleList("", false); });
  connect(cmb_TempStyles, &QComboBox::activated, this, [this] { FillStyleList(SelectedStyle(), false); });
  // The up button steps forward through the list and the down button back, as their tooltips say.
  connect(btn_template_up, &QToolButton::clicked, this, [this] { StepTemplate(1); });
  connect(btn_templateDown, &QToolButton::clicked, this, [this] { StepTemplate(-1); });
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_web_template2::OkClick);
  // The OK button reads "Download" for a style not yet here; the button
  // column has room for that caption before the dialog's size is fixed.
  btn_Ok->setMinimumWidth(btn_Ok->fontMetrics().horizontalAdvance(kGalleryDownload) + btn_Ok->sizeHint().width() -
                          btn_Ok->fontMetrics().horizontalAdvance(btn_Ok->text()));
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(AdvGlowButton1, &QPushButton::clicked, this, &Tfrm_web_template2::ImportClick);
  connect(btn_resettemplate, &QToolButton::clicked, this, &Tfrm_web_template2::ResetTemplate);
  connect(mi_redownloadandreset, &QAction::triggered, this, &Tfrm_web_template2::RedownloadAndReset);

  // Navigation in subframes is let through, while the main frame's is put to BeforeBrowse.
  browser::BrowserHooks hooks;
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return !mainFrame || BeforeBrowse(url.toString().toStdString());
  };
  hooks.formPost = [this](const QUrl&, const QUrl&, const QByteArray& body) { TakePost(body.toStdString()); };
  chrome->SetHooks(std::move(hooks));
  // The page's forms post to this name. BeforeBrowse refuses addresses containing it, so a post is
  // handled in TakePost and not loaded as a page.
  chrome->SetPostTargets({QStringList{"nfx.html"}, {}});

  FetchGalleryServerList(QDate::currentDate().toString(Qt::ISODate).toStdString());
  LoadGalleryLists();
}

Tfrm_web_template2::~Tfrm_web_template2() = default;

std::string Tfrm_web_template2::SelectedTemplate() const { return cmb_templates->currentText().toStdString(); }
std::string Tfrm_web_template2::SelectedStyle() const { return cmb_TempStyles->currentText().toStdString(); }

// The lists are filled when the dialog is shown, after the constructor has loaded the gallery
// lists they draw on.
void Tfrm_web_template2::FormShow() {
  TfrmDefaultDialog::FormShow();
  FillTemplateList();
}

void Tfrm_web_template2::FormClose() {
  TfrmDefaultDialog::FormClose();
  SaveGalleryLists();
}

// Fills the templates for the current filter, tries to select the project's template and style,
// and builds the page once at the end.
void Tfrm_web_template2::FillTemplateList() {
  busy_ = false;
  FillCombo(cmb_templates, GalleryTemplateNames(SubfolderNames(TemplateStoreFolder()), templateLists().serverList,
                                                cmb_filter->currentIndex()));
  const TWebIni* settings = WebIni();
  if (settings) SelectNoCase(cmb_templates, settings->WEBDEFTEMPLATE);
  // Passing true holds the page back, because building it may fetch pictures and it is due below
  // anyway.
  FillStyleList(settings ? settings->WEBDEFTEMPLATESTYLE : "", true);
  if (cmb_templates->currentIndex() < 0 && cmb_templates->count() > 0) {
    cmb_templates->setCurrentIndex(0);
    FillStyleList("", true);
  }
  ShowTemplateState(SelectedTemplate(), SelectedStyle());
  BuildGalleryPage();
}

// Refills the styles of the selected template from the server list and the local store. An empty
// or unknown style leaves the first one selected. With noPage the page on display is kept.
void Tfrm_web_template2::FillStyleList(const std::string& style, bool noPage) {
  const std::string templateName = SelectedTemplate();
  FillCombo(cmb_TempStyles, templateName.empty()
                                ? std::vector<std::string>{}
                                : GalleryStyleNames(templateLists().serverList, templateName,
                                                    SubfolderNames(TemplateStoreFolder() + templateName + "/",
                                                                   "screenshot.jpg", "screenshot.jpeg")));
  if (!style.empty()) SelectNoCase(cmb_TempStyles, style);
  if (cmb_TempStyles->currentIndex() < 0 && cmb_TempStyles->count() > 0) cmb_TempStyles->setCurrentIndex(0);
  ShowTemplateState(templateName, SelectedStyle());
  if (!noPage) BuildGalleryPage();
}

// Describes the given style in relation to the project's template. The caption set here matters
// beyond display, as OkClick hands it to ApplyGalleryChoice.
void Tfrm_web_template2::ShowTemplateState(const std::string& templateName, const std::string& styleName) {
  GalleryProjectTemplate project;
  // Without settings the project part stays empty, and the style is judged from the lists alone.
  if (const TWebIni* settings = WebIni())
    project = {settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE, settings->WEBDEFTEMPLATE_VERSION};
  TemplateListsInMemory& lists = templateLists();
  const GalleryStyleState state =
      TemplateStyleState(templateName, styleName, project, lists.serverList, lists.userList);
  lab_template_description->setText(QString::fromStdString(state.text).replace("\r\n", "\n"));
  btn_Ok->setText(QString::fromStdString(state.okCaption));
}

// Collects the selection and the user's options into a request, has the page written as HTML and
// opens that file in the browser view.
void Tfrm_web_template2::BuildGalleryPage() {
  GalleryPageRequest request;
  request.templateName = SelectedTemplate();
  request.styleName = SelectedStyle();
  // The page gets all styles of the template from the combo, so it shows the same set as the list.
  for (int i = 0; i < cmb_TempStyles->count(); ++i) request.styles.push_back(cmb_TempStyles->itemText(i).toStdString());
  request.serverBase = TemplateServerBase();
  const TWebIni* settings = WebIni();
  request.showUpdates = settings && settings->TEMPLATEUPDATES;
  if (const TVLMIni* app = VlmIni()) request.favourites = app->TEMPLATEFAV;
  request.fetch = [](const std::string& url, const std::string& file) {
    // HttpGetToFile returns 0 for success, which is turned into true here.
    return HttpGetToFile({url, file, true, {}, {}}) == 0;
  };
  pb_template->setRange(0, 10);
  pb_template->setValue(0);
  pb_template->show();
  request.onProgress = [this](int position) { pb_template->setValue(position); };
  // The qualifier is needed: the member function of the same name hides the free one that makes
  // the HTML.
  const std::string page = vlm::BuildGalleryPage(request, templateLists().serverList, templateLists().userList);
  pb_template->hide();
  const std::string file = SharedTemplateFolder() + "templates.html";
  SaveTextFile(file, page);
  chrome->Navigate(file, true);
}

// Checks names that come out of a posted form against the store and the server list. The
// comparison is exact, including case, and uses filter 0 whatever the combo is set to.
bool Tfrm_web_template2::IsListedStyle(const std::string& templateName, const std::string& styleName) const {
  const std::vector<std::string> templates =
      GalleryTemplateNames(SubfolderNames(TemplateStoreFolder()), templateLists().serverList, 0);
  if (std::find(templates.begin(), templates.end(), templateName) == templates.end()) return false;
  const std::vector<std::string> styles = GalleryStyleNames(
      templateLists().serverList, templateName,
      SubfolderNames(TemplateStoreFolder() + templateName + "/", "screenshot.jpg", "screenshot.jpeg"));
  return std::find(styles.begin(), styles.end(), styleName) != styles.end();
}

// Carries out a form post from the gallery page. The action decides, and unknown actions are
// ignored.
void Tfrm_web_template2::TakePost(const std::string& body) {
  const GalleryPost post = ReadGalleryPost(body);
  TVLMIni* app = VlmIni();
  if (post.action == "preview") {
    // The preview opens for the selection in the lists, not for names in the post.
    OpenUrlOrSay(GalleryPreviewSite(SelectedTemplate(), SelectedStyle()));
  } else if (post.action == "variation") {
    if (!IsListedStyle(post.templateName(), post.styleName())) return;
    // A different template needs a new page. Within the same template the page already shows the
    // style, so just the list and the description follow.
    if (post.templateName() != SelectedTemplate()) {
      SelectNoCase(cmb_templates, post.templateName());
      FillStyleList(post.styleName(), false);
    } else {
      FillStyleList(post.styleName(), true);
    }
  } else if (post.action == "addtofav") {
    if (app && IsListedStyle(post.templateName(), post.styleName()))
      app->TEMPLATEFAV = AddGalleryFavourite(app->TEMPLATEFAV, post.id);
  } else if (post.action == "closefav") {
    if (!app) return;
    // Removal does not ask whether the style is still listed, so a favourite that has vanished
    // from the gallery can be taken out too. The page is then rebuilt without it.
    app->TEMPLATEFAV = RemoveGalleryFavourite(app->TEMPLATEFAV, post.id);
    FillStyleList("", false);
  }
}

// Answers whether the browser view may go to an address. The link for showing updates is a
// command: it flips the option, rebuilds the page and is not followed. Form targets are refused as
// well, and other addresses pass.
bool Tfrm_web_template2::BeforeBrowse(const std::string& url) {
  if (url.find("?showtemplates=true") == std::string::npos) return url.find("nfx.html") == std::string::npos;
  if (TWebIni* settings = WebIni()) settings->TEMPLATEUPDATES = !settings->TEMPLATEUPDATES;
  FillStyleList("", false);
  return false;
}

void Tfrm_web_template2::StepTemplate(int step) {
  const int count = cmb_templates->count();
  if (count == 0) return;
  // Wraps at both ends. With 5 templates, a step up from index 4 gives (4 + 1 + 5) % 5 = 0, and a
  // step down from 0 gives (0 - 1 + 5) % 5 = 4. Adding count keeps the left side from going
  // negative.
  cmb_templates->setCurrentIndex((cmb_templates->currentIndex() + step + count) % count);
  FillStyleList("", false);
}

// Applies the selection and passes this dialog along to show progress. Downloading and installing
// may be two separate clicks, with the dialog staying open in between.
void Tfrm_web_template2::OkClick() {
  // The progress methods process events during a download, so a second click or Enter can arrive
  // here while the first call is still running.
  if (busy_) return;
  busy_ = true;
  stop_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string caption = btn_Ok->text().toStdString();
  const std::string style = LowerAscii(SelectedStyle());
  // The outcome starts as failed, so an exception ends in the same branch as a refused
  // installation.
  GalleryChoiceOutcome outcome = GalleryChoiceOutcome::kFailed;
  try {
    outcome = ApplyGalleryChoice(SelectedTemplate(), SelectedStyle(), caption, *this);
  } catch (const std::exception& e) {
    ShowMessage(std::string("The template could not be installed: ") + e.what(), kIconError);
  }
  QApplication::restoreOverrideCursor();
  busy_ = false;
  pb_template->hide();
  switch (outcome) {
    // The dialog stays open after a failure, so the user can choose again or cancel.
    case GalleryChoiceOutcome::kFailed: raise(); return;
    case GalleryChoiceOutcome::kDownloaded:
      btn_Ok->setText(kGalleryOk);
      // The style is now in the store. Refilling selects it again, the lower-case name being
      // enough for SelectNoCase, and updates the description and the page.
      FillStyleList(style, false);
      return;
    case GalleryChoiceOutcome::kInstalled: accept(); return;
  }
}

// Imports a template and selects it. An empty name means nothing was imported, and lists and page
// stay as they are.
void Tfrm_web_template2::ImportClick() {
  if (busy_) return;
  // Has to be read before the import, because FillTemplateList below changes the selection.
  const std::string remembered = SelectedStyle();
  const std::string name = ImportExportedTemplate(this);
  if (name.empty()) return;
  FillTemplateList();
  SelectNoCase(cmb_templates, kImportedTemplatesGroup);
  FillStyleList(name, false);
  ShowTemplateState(kImportedTemplatesGroup, name);
  // A template imported again under the project's style name replaces the project's copy too.
  TWebIni* settings = WebIni();
  const TProject* project = Project();
  if (remembered == name && settings && project && SameTextAscii(settings->WEBDEFTEMPLATE, kImportedTemplatesGroup)) {
    // The same installation as in ResetTemplate, but without its question.
    InstallTemplate(*settings, project->folder, settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE, true, false);
    ShowTemplateState(settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE);
  }
}

// Installs the project's own template again from the store. It works from the project's settings,
// so the selection in the lists plays no part.
void Tfrm_web_template2::ResetTemplate() {
  TWebIni* settings = WebIni();
  const TProject* project = Project();
  if (!settings || !project) return;
  if (!AskYesNo("This will reset template custom settings: background, menu fonts, menu styles..\r\n\r\nContinue?",
                kIconQuestion))
    return;
  InstallTemplate(*settings, project->folder, settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE, true, false);
  ShowTemplateState(settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE);
}

// Fetches the selected template and then goes on to the reset. ResetTemplate still asks its
// question; a no leaves the project as it was, but the download is kept.
void Tfrm_web_template2::RedownloadAndReset() {
  if (busy_) return;
  busy_ = true;
  stop_ = false;
  // Named variables are needed, as EnsureTemplateDownloaded gets them along with folder, which
  // starts empty.
  std::string templateName = LowerAscii(SelectedTemplate()), styleName = LowerAscii(SelectedStyle()), folder;
  const bool fetched = EnsureTemplateDownloaded(this, true, templateName, styleName, folder);
  // Hiding the bar and clearing busy_ must come before the reset, or Escape and the close box
  // would still act as during a download.
  pb_template->hide();
  busy_ = false;
  if (fetched) ResetTemplate();
}

// isHidden asks whether the bar itself was hidden. isVisible would also be false whenever the
// dialog is not on screen.
bool Tfrm_web_template2::DownloadRunning() const { return !pb_template->isHidden(); }

// Escape normally cancels the dialog. During a download it offers to stop instead, and the key is
// used up whichever answer is given.
void Tfrm_web_template2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && DownloadRunning()) {
    if (AskYesNo("Stop?", kIconQuestion)) stop_ = true;
    return;
  }
  TfrmDefaultDialog::keyPressEvent(event);
}

void Tfrm_web_template2::closeEvent(QCloseEvent* event) {
  // The download runs inside OK: closing asks it to stop, the dialog stays.
  if (DownloadRunning() || busy_) {
    // Unlike Escape, closing does not ask first. The flag is just a request, so the window has to
    // stay until the running call returns.
    stop_ = true;
    event->ignore();
    return;
  }
  TfrmDefaultDialog::closeEvent(event);
}

bool Tfrm_web_template2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == cmb_filter || watched == cmb_templates)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == cmb_templates && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      OkClick();
      return true;
    }
    if (watched == cmb_templates && key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    // Arrow keys carry no text and Tab is not printable, so they still reach the combo. A space
    // counts as printable and is dropped with the letters.
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;  // typed characters are dropped
  }
  return TfrmDefaultDialog::eventFilter(watched, event);
}

// Starts a progress display. Showing the bar is also what makes DownloadRunning true. The caption
// is followed by the percentage, so position 3 of 12 reads 25%; a maximum of 0 gives Qt's moving
// bar without an end.
void Tfrm_web_template2::Open(const std::string& caption, int maximum) {
  pb_template->setRange(0, maximum);
  pb_template->setValue(0);
  pb_template->setFormat(QString::fromStdString(caption) + " %p%");
  pb_template->show();
  QApplication::processEvents();
}

void Tfrm_web_template2::SetPosition(int position) {
  pb_template->setValue(position);
  QApplication::processEvents();  // Escape and the close box reach the stop request
}

// Advances relative to the bar's present value, for callers that know the amount done since the
// last call but not the total.
void Tfrm_web_template2::Step(int amount) { SetPosition(pb_template->value() + amount); }

// Ends the progress display and with it the download state; the dialog itself stays open.
void Tfrm_web_template2::Close() { pb_template->hide(); }

// Shows the gallery and, after an accepted choice, brings the project into line with it. Returns
// false without a project, without its web module, or when the user cancels.
bool ShowTemplateGallery(QWidget* mainWindow) {
  TProject* project = Project();
  if (!project || !project->webModule) return false;
  bool chosen = false;
  {
    // The inner block destroys the dialog, with its browser view, before the follow-up work
    // begins.
    Tfrm_web_template2 gallery(mainWindow);
    chosen = gallery.exec() == QDialog::Accepted;
  }
  if (!chosen) return false;
  AfterTemplateChosen();
  projectServices().UpdateMenuOptions(*project->webModule, GalleryMenuOptions());
  return true;
}

}  // namespace vlm
