// The dialog's frame: the type choice, the layout in the mini editor, the
// preview and OK, which writes the layout files and the marker.
#include "specialpages/gui/forms/forms_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "commands/gui/mini_editor/mini_editor.h"
#include "content/core/styles/style_files.h"
#include "document/core/picture_resolver.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "plugins/core/editing/plugin_editors.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "plugins/core/randomizer/edited_area.h"
#include "specialpages/core/forms_plugin/form_layout_store.h"
#include "specialpages/core/forms_plugin/form_preview.h"
#include "specialpages/gui/palette/fields_palette.h"

namespace vlm {
namespace {

// The size of a layout picture from its header, so placeholders show at their size.
bool ProbeFormPicture(const std::string& bytes, const std::string& format, int& width, int& height) {
  // The byte array borrows the string's memory without copying it, so nothing made here may
  // outlive bytes.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // With an empty format the reader finds the picture type from the content.
  QImageReader reader(&buffer, format.empty() ? QByteArray() : QByteArray(format.c_str()));
  const QSize size = reader.size();
  // An unreadable header, or a format that cannot tell its size without decoding, ends here with
  // width and height untouched.
  if (!size.isValid()) return false;
  width = size.width();
  height = size.height();
  return true;
}

richdoc::DefaultPictureResolver FormPictureResolver(const std::string& projectFolder) {
  return richdoc::DefaultPictureResolver(projectFolder, SharedTemplateFolder(ProgramFolder()) + "images/",
                                         ProbeFormPicture);
}

// The layout a new widget starts from, in the program's plugins folder.
std::string InitialLayoutName(int kind, bool inRandomizer) {
  // A login form starts from the same layout on a page and in a randomizer entry; the other two
  // kinds have an "_area" layout for entries.
  if (kind == kLoginForm) return "login.rvf";
  if (kind == kNewsletterForm) return inRandomizer ? "newsletter_area.rvf" : "newsletter.rvf";
  return inRandomizer ? "form_area.rvf" : "form.rvf";
}

// With a page editor open, the mini editor shares that editor's sheet object; otherwise it gets
// its own copy of the site's styles.
richdoc::SharedStyleSheet EditorSheet() {
  if (PageEditorHost* host = MainPageEditor()) return host->Editor().styles();
  return std::make_shared<richdoc::StyleSheet>(siteStyleSheet());
}

}  // namespace

// Builds every control once, before the kind is known, and starts with the type choice visible and
// the tabs hidden. LoadForm swaps the two. The mini editor is made in the initializer list because
// the layout tab takes over its panel here.
Tfrm_forms::Tfrm_forms(FormsDialogPage page, QWidget* parent)
    : TfrmDefaultDialog(parent), page_(std::move(page)), mini_(std::make_unique<Tfrm_minieditor>(EditorSheet())) {
  setObjectName("frm_forms");
  setWindowTitle("Forms");
  // The designed size, grown by the layout as the chosen form's editor and
  // tool bar need; kept on the screen as it grows.
  resize(710, 612);
  KeepOnScreenWhileShown(*this);
  auto* column = new QVBoxLayout(panelMain);
  BuildTypeChoice();
  column->addWidget(GroupBox2);

  pc_main = Named(new QTabWidget(panelMain), "pc_main");
  tab_layout = new QWidget(pc_main);
  auto* layoutRow = new QHBoxLayout(tab_layout);
  layoutRow->addWidget(mini_->panel_minieditor);
  mini_->mini_richview->setEnabled(true);
  tab_settings = new QWidget(pc_main);
  BuildSettingsTab();
  tab_preview = new QWidget(pc_main);
  auto* previewColumn = new QVBoxLayout(tab_preview);
  btn_refresh = Named(new QPushButton("Refresh", tab_preview), "btn_refresh");
  btn_refresh->hide();
  previewColumn->addWidget(btn_refresh);
  pc_main->addTab(tab_layout, "FORM LAYOUT");
  pc_main->addTab(tab_settings, "SETTINGS");
  pc_main->addTab(tab_preview, "PREVIEW");
  column->addWidget(pc_main, 1);
  pc_main->hide();
  // Connected after the tabs are added, since adding the first tab already changes the current
  // index and would run this handler too early. Each visit to the preview writes it anew, and each
  // return to the layout takes up a form width changed in the settings meanwhile.
  connect(pc_main, &QTabWidget::currentChanged, this, [this](int index) {
    if (pc_main->widget(index) == tab_preview)
      RefreshPreview();
    else if (pc_main->widget(index) == tab_layout)
      mini_->mini_richview->setMinimumWidth(MiniEditorWidth());
  });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_forms::RefreshPreview);
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_forms::Accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tfrm_forms::~Tfrm_forms() {
  // The palette's target is this dialog's mini editor, so it is cleared before that editor is
  // destroyed.
  ReleasePalette();
  // The browser view exists only after a preview was written, so it tells whether there is a page
  // to remove.
  if (chrome) DeleteFiles(page_.projectFolder + "web/" + page_.pageFolder + "nf2.html");
  // The editor's panel lives in the layout tab; the form goes after it.
  delete pc_main;
  mini_.reset();
}

void Tfrm_forms::BuildTypeChoice() {
  GroupBox2 = Named(new QGroupBox("PLEASE SELECT FORM TYPE", panelMain), "GroupBox2");
  const auto buttons = AddFormKindChoice(GroupBox2, {"btn_requestForm", "btn_newsletterForm", "btn_loginForm"},
                                         [this](int kind) { ChooseType(kind); });
  btn_requestForm = buttons[0];
  btn_newsletterForm = buttons[1];
  btn_loginForm = buttons[2];
}

// Names, kKinds and the returned buttons run in step: position 0 is the request form, 1 the
// newsletter, 2 the login. Callers pick the buttons by position, so a change of order has to be
// made in all of them. Each click handler holds its own copy of choose, and its connection ends
// with the box.
std::array<QPushButton*, 3> AddFormKindChoice(QGroupBox* box, const std::array<const char*, 3>& names,
                                              std::function<void(int kind)> choose) {
  static constexpr struct {
    const char* caption;
    const char* text;
    int kind;
  } kKinds[] = {
      {"REQUEST FORM", "Form that allows a user to enter data that is sent to admin through e-mail.", kRequestForm},
      {"NEWSLETTER FORM", "Form where user can subscribe to newsletter", kNewsletterForm},
      {"LOGIN FORM", "Form to login to protected pages or to admin sections of special pages as Blog, Photoblog ...",
       kLoginForm},
  };
  auto* rows = new QVBoxLayout(box);
  std::array<QPushButton*, 3> buttons{};
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = Named(new QPushButton(kKinds[i].caption, box), names[i]);
    auto* label = new QLabel(kKinds[i].text, box);
    label->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(label, 1);
    rows->addLayout(row);
    QObject::connect(button, &QPushButton::clicked, box, [choose, kind = kKinds[i].kind] { choose(kind); });
    buttons[i] = button;
  }
  rows->addStretch(1);
  return buttons;
}

// A chosen type takes the same way as a stored marker: a settings text with nothing but the mode
// line is escaped and wrapped as one. It carries no widget number, which sends LoadForm into its
// branch for new widgets.
void Tfrm_forms::ChooseType(int kind) {
  LoadForm("&settings=" + EscapeNonWordChars("mode=" + std::to_string(kind) + "\r\n", "%") + "&", true);
}

// The form's width plus room for a scroll bar and a margin: width 400 with a 16 pixel scroll bar
// gives 428. A text that is not a whole number, such as "100%", counts as 0.
int Tfrm_forms::MiniEditorWidth() const {
  return ed_formWidth->text().toInt() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
}

// Opens a widget from its marker and switches from the type choice to the tabs. LoadSettings has
// to come first: it sets kind_ and widgetId_, on which the new-widget branch, the window title,
// the layout file and the palette depend.
void Tfrm_forms::LoadForm(const std::string& marker, bool focus) {
  LoadSettings(FormsSettingsOfMarker(marker), false);
  GroupBox2->hide();
  pc_main->show();
  pc_main->setCurrentWidget(tab_layout);
  const TWebIni* settings = WebIni();
  if (widgetId_ == 0 && settings) {
    // A new widget: the next number of the project, never used again.
    TWebIni& project = *WebIni();
    widgetId_ = project.FORMS_ID + 1;
    // The number is taken at once and not given back on Cancel, so a cancelled new widget leaves a
    // gap. With FORMS_ID at 7 a new request form becomes widget 8, with the ID "frm_8" and the
    // name "req_8", and FORMS_ID moves to 8.
    project.FORMS_ID = widgetId_;
    const std::string id = std::to_string(widgetId_);
    ed_formId->setText(QString::fromStdString("frm_" + id));
    const char* prefix = kind_ == kLoginForm ? "login_" : kind_ == kNewsletterForm ? "news_" : "req_";
    ed_formName->setText(QString::fromStdString(prefix + id));
    // Replaces the width LoadSettings has just filled in from the nearly empty marker.
    ed_formWidth->setText(QString::fromStdString(page_.inRandomizer ? NewFormWidthInEntry() : std::string("400")));
    lbl_widgetId->setText(QString::number(widgetId_));
    const std::string stored = FormLayoutFile(page_.projectFolder, widgetId_);
    // The starting layout is copied to the widget's own layout file, so that the LoadLayoutFile
    // call below treats new and existing widgets alike.
    CopyFileTo(ProgramFolder() + "plugins/" + InitialLayoutName(kind_, page_.inRandomizer), stored);
  }
  setWindowTitle(kind_ == kLoginForm        ? "Login Form Widget"
                 : kind_ == kNewsletterForm ? "Newsletter Form Widget"
                                            : "Request Form Widget");
  // The layout's field pictures are the program's placeholders.
  const std::string placeholder = page_.projectFolder + "images/forms.gif";
  if (!IsFile(placeholder)) CopyFileTo(ProgramFolder() + "plugins/forms.gif", placeholder);
  LoadLayoutFile(FormLayoutFile(page_.projectFolder, widgetId_));
  AddPalette();
  // The palette has to exist before it loads the fields of the kind. AddPalette makes it only
  // once, while target and fields are set on every load.
  SetPaletteTarget(&mini_->Editor(), kind_);
  palette_->LoadForPage(kind_, 0, 0);
  mini_->mini_richview->setMinimumWidth(MiniEditorWidth());
  if (focus) mini_->mini_richview->setFocus();
}

void Tfrm_forms::AddPalette() {
  if (palette_) return;
  // The dialog's own palette, a child from the start. The main window's one,
  // moved in and given back, had been a window of its own: under an X11
  // window manager, giving it back reached its freed native window and
  // crashed the program as the dialog closed.
  palette_ = new Tfrm_FieldsWeb(nullptr);
  palette_->setParent(tab_layout, Qt::Widget);
  palette_->setFixedWidth(164);
  tab_layout->layout()->addWidget(palette_);
  // Changing a widget's parent hides it, so it has to be shown again.
  palette_->show();
}

void Tfrm_forms::ReleasePalette() { SetPaletteTarget(nullptr, 0); }

// Replaces the document in the mini editor. A missing or empty file gives an empty layout without
// a message.
void Tfrm_forms::LoadLayoutFile(const std::string& file) {
  richdoc::Document layout(mini_->Editor().styles());
  const std::string stored = IsFile(file) ? LoadTextFile(file) : std::string();
  if (!stored.empty()) {
    richdoc::DefaultPictureResolver resolver = FormPictureResolver(page_.projectFolder);
    richdoc::VdocLoadOptions options;
    options.resolver = &resolver;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(stored, layout, file, options);
    if (!loaded.ok) {
      ShowMessage(loaded.message, kIconError);
      // A failed load may have filled part of the document, so a fresh one takes its place; the
      // editor's former content is replaced in this case as well.
      layout = richdoc::Document(mini_->Editor().styles());
    }
  }
  mini_->Editor().SetDocument(std::move(layout));
}

// Uses the same kind of picture resolver as LoadLayoutFile, so pictures are looked up in the same
// folders on the way in and out. OK, the preview and the presets all take the layout from here, so
// a preview shows edits not yet saved.
std::string Tfrm_forms::StoredLayout() const {
  richdoc::DefaultPictureResolver resolver = FormPictureResolver(page_.projectFolder);
  richdoc::VdocSaveOptions options;
  options.resolver = &resolver;
  return richdoc::SaveVdoc(mini_->Editor().document(), options);
}

std::string Tfrm_forms::PresetLayoutFile(const std::string& name) {
  // Presets are listed with "_" for blanks. The name was typed by the user:
  // it names one file of the presets folder or none.
  const std::string listed = ReplaceAll(name, " ", "_");
  // "My form" becomes presets/My_form.rvf in the program folder. A name that is not a single file
  // name gives an empty path, which both callers take as nothing to do.
  return IsSingleEntryName(listed) ? ProgramFolder() + "presets/" + listed + ".rvf" : std::string();
}

void Tfrm_forms::LoadPresetLayout(const std::string& name) {
  const std::string file = PresetLayoutFile(name);
  if (file.empty() || !IsFile(file)) return;
  // The preset's settings are already in the controls at this point; the answer decides only about
  // the layout.
  if (AskYesNo("Load Layout from Preset? Answer \"No\" if you only want load settings from preset!"))
    LoadLayoutFile(file);
}

void Tfrm_forms::SavePresetLayout(const std::string& name) {
  const std::string file = PresetLayoutFile(name);
  if (file.empty()) return;
  try {
    SaveTextFile(file, StoredLayout());
  } catch (const std::exception& e) {
    // The error is caught here and shown, so it does not escape into the preset bar that called.
    ShowMessage("The preset's layout could not be written to " + file + ": " + e.what(), kIconError);
  }
}

// Checks the identity, writes the layout files and only then sets the marker and closes. Every
// failed check or write returns early with result_ unset, so a marker is never handed out for a
// layout that was not saved.
void Tfrm_forms::Accept() {
  // OK on the type choice, before a type was picked, counts as Cancel: there is no widget to
  // write.
  if (kind_ == kNoFormKind) {
    reject();
    return;
  }
  if (ed_formName->text().trimmed().isEmpty()) ed_formName->setText(QString::number(widgetId_));
  // The first identifier with a problem gets the message and the focus, and the dialog stays open.
  for (QLineEdit* identifier : {ed_formId, ed_formName}) {
    const std::string problem = FormIdProblem(identifier->text().toStdString());
    if (!problem.empty()) {
      ShowMessage(problem, kIconWarning);
      identifier->setFocus();
      return;
    }
  }
  const TWebIni* settings = WebIni();
  if (!settings) return reject();
  const std::string text = GetSettings(false);
  // SaveFormLayout takes the settings escaped, while FormsMarker below is given the plain text.
  const std::string escaped = EscapeNonWordChars(text, "%");
  const FormLayoutResult saved = SaveFormLayout(
      *settings, StoredLayout(), {page_.pageFolder, page_.charset, page_.pageId, page_.pageType}, escaped, widgetId_);
  if (!saved.ok) {
    ShowMessage(saved.message, kIconError);  // the dialog stays open with the layout
    return;
  }
  result_ = FormsMarker(text);
  accept();
}

void Tfrm_forms::RefreshPreview() {
  const TWebIni* settings = WebIni();
  if (!settings || kind_ == kNoFormKind) return;
  btn_refresh->setEnabled(false);
  std::string message;
  // Works from the current controls and editor, not from the saved layout. An empty file name
  // means failure, with the reason in message; a preview shown earlier then stays in place.
  const std::string file =
      WriteFormPreview(*settings, StoredLayout(), {page_.pageFolder, page_.charset, page_.pageId, page_.pageType},
                       EscapeNonWordChars(GetSettings(false), "%"), widgetId_, page_.language, message);
  if (file.empty()) {
    ShowMessage(message, kIconWarning);
  } else {
    if (!chrome) {
      chrome = Named(new browser::BrowserView(tab_preview), "chrome");
      tab_preview->layout()->addWidget(chrome);
    }
    chrome->Navigate(file, true);
  }
  btn_refresh->setEnabled(true);
}

FormsDialogPage FormsDialogPageOf(const PluginEditorCall& call) {
  const TWebIni* settings = WebIni();
  FormsDialogPage page;
  if (settings) page.projectFolder = settings->ProjectFolder();
  page.inRandomizer = call.request.flag;
  // A randomizer entry is built in "rnd/" whatever page it is edited from, while root still tells
  // whether that page lies in the top folder.
  page.pageFolder = page.inRandomizer ? "rnd/" : call.request.pageFolder;
  page.root = call.request.pageFolder.empty();
  page.charset = call.charset;
  page.pageType = call.request.pageType;
  // Without a page table the page number stays 0 and the language empty.
  if (Dataset* pages = call.request.pageTable) {
    page.pageId = pages->FieldByName("W_ID").AsInteger();
    page.language = pages->FieldByName("W_LANGUAGE").AsString();
  }
  return page;
}

std::string EditFormsPlugin(const PluginEditorCall& call) {
  if (!WebIni()) return call.request.params;
  Tfrm_forms dialog(FormsDialogPageOf(call));
  // Empty params mean a new widget: LoadForm is not called, and the dialog opens on the type
  // choice.
  if (!call.request.params.empty()) dialog.LoadForm(call.request.params, false);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : call.request.params;
}

}  // namespace vlm
