/*
 * Ties one editing core and its view to the page table while a project is open. Binding a project
 * loads the site's styles, builds the picture loader, applies the template's look and links the
 * table last, so the page loads over finished styles. Changes in the core come back through
 * OnChange, which tells the binding and queues a repaint. Dropped files, clipboard pictures and
 * pictures in pasted HTML meet in TakePicture, which copies the file into the project before
 * showing it. The project pointer is the shared switch: it is null between projects, and methods
 * that need settings test it first.
 */
#include "shell/gui/page_editor/page_editor_host.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QTimer>

#include "content/core/export/export_context.h"
#include "content/core/styles/style_files.h"
#include "content/gui/backgrounds/background_painting.h"
#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "editor/core/styles/template_styles.h"
#include "editor/gui/clipboard/editor_clipboard.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/web/charsets.h"
#include "generation/core/pipeline/page_exporter.h"
#include "imaging/core/template_images/button_split.h"
#include "shell/core/editor_commands/style_managers.h"
#include "shell/core/page_editor/dropped_pictures.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/link_reading.h"
#include "shell/core/page_editor/page_editor_binding.h"
#include "shell/core/page_editor/page_picture_loader.h"
#include "shell/gui/page_editor/editor_focus_after_dialogs.h"
#include "shell/gui/page_editor/editor_popup_menu.h"
#include "shell/gui/page_editor/formatting_toolbar.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_table_events.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Set as the constructor's last step. The destructor clears it if it still names that host, so a
// newer host's registration survives the end of an older one.
PageEditorHost* mainEditor = nullptr;

}  // namespace

PageEditorHost* MainPageEditor() { return mainEditor; }

// Members are built in the header's order: the core comes before the registration, view and
// binding that refer to it, and the view before the popup, which takes the view's actions. Moving
// a declaration in the header can therefore break this list.
PageEditorHost::PageEditorHost(MainWindow& window)
    : window_(window),
      editor_(std::make_unique<editor::EditorCore>(std::make_shared<richdoc::StyleSheet>())),
      active_(*editor_),
      view_(new editor::PageEditorView(*editor_, &window.PageArea())),
      binding_(std::make_unique<PageEditorBinding>(*editor_)),
      styleCss_(std::make_unique<ExportContext>()),
      popup_(new EditorPopupMenu(view_->actions(), view_)) {
  view_->setObjectName("db_richview");
  view_->hide();
  editor_->SetView(view_);
  new EditorFocusAfterDialogs(*editor_, *view_);
  editor_->events().onChange = [this] { OnChange(); };
  connect(view_, &editor::PageEditorView::mouseMovedOverItem, this, &PageEditorHost::OnMouseOverItem);
  connect(view_, &editor::PageEditorView::doubleClicked, this, &PageEditorHost::OnDoubleClick);
  connect(view_, &editor::PageEditorView::contextMenuRequested, this, &PageEditorHost::OnContextMenu);
  connect(view_, &editor::PageEditorView::paletteDropped, this, [this] {
    // The field to insert depends on the record's page type, so a drop without a project or a
    // current record is ignored.
    Dataset& pages = dm().tabWeb;
    if (project_ && pages.Active() && !pages.IsEmpty())
      editorCommandPort().InsertPaletteField(*editor_, pages.FieldByName("W_PAGETYPE").AsInteger());
  });
  view_->drops().filesDropped = [this](std::vector<std::string>& files) { DropFiles(files); };
  // Pastes go to the editor commands first, with the page's charset.
  view_->actions().clipboard().pasteRequested = [this] {
    // Goes before the text commands, and true ends the paste here. It answers false for clipboards
    // with text or the editor's own fragment, so those reach PasteFromClipboard.
    if (PasteClipboardPicture()) return true;
    return editorCommandPort().PasteFromClipboard(*editor_, false, PasteCharset());
  };
  editor_->events().onLocalPicture = [this](const std::string& path) { return TakePicture(path); };
  editor_->events().onReadHyperlink = [this](editor::LinkReading& link) {
    ReadArrivingLink(link,
                     [this](const std::string& target) { editorCommandPort().HandleActionLink(*editor_, target); });
  };
  WirePopupMenu();
  AddRibbonCommands();
  // Published last, so MainPageEditor() doesn't hand out a host whose menu and ribbon commands are
  // still being wired.
  mainEditor = this;
}

PageEditorHost::~PageEditorHost() {
  if (mainEditor == this) mainEditor = nullptr;
  // The toolbar works on the core, so it goes while the core exists. If the ribbon has already
  // destroyed it, the QPointer is null and the delete does nothing.
  delete toolbar_.data();
  binding_->Unbind();
  // The view refers to the editing core, which goes with the host.
  editor_->SetView(nullptr);
  delete view_.data();
}

// UnbindProject must come before another project is bound: SetLinked(true) keeps an existing link,
// along with the picture loader pointer that link was given.
void PageEditorHost::BindProject(TProject& project) {
  // Set before the helpers below run, since LoadTemplateStyles, ApplyTemplateLook and SetLinked do
  // no loading or linking while it is null.
  project_ = &project;
  TWebIni& settings = *project.settings;
  // The editor's own copy of the site's styles; the page's styles go behind them.
  LoadTemplateStyles();
  styleCss_->project = ExportProjectOf(settings);
  // A snapshot of the settings for the loader. A UNICODE2 project gets code page 0, others the
  // code page of charset_ as it stands now; ApplyPageCharset later changes charset_ alone.
  PagePictureContext context{.projectFolder = settings.ProjectFolder(),
                             .programFolder = ProgramFolder(),
                             .pageWebFolder = settings.ProjectFolder() + "web/",
                             .codePage = settings.UNICODE2 ? 0 : CharsetToCodePage(charset_),
                             .charset = charset_,
                             .templateFolder = settings.projectTemplateFolder,
                             .userTemplateFolder = settings.userTemplateFolder,
                             .artTemplate = settings.WEBTEMPLATE_ART,
                             .htmlButtons = !settings.BTN_HTML.empty(),
                             .htmlButtonHeight = settings.BTN_NOBGIMAGE_H};
  PagePictureHooks hooks;
  hooks.buttonSection = [] { return buildServices().GetTemplateSection("BUTTONIMAGE"); };
  // Measured when asked, in the font the view has at that moment, so the width follows a font
  // change.
  hooks.captionWidth = [this](const std::string& caption) {
    return QFontMetrics(view_->font()).horizontalAdvance(QString::fromStdString(caption));
  };
  pictures_ = std::make_unique<PagePictureLoader>(context, hooks);
  view_->drops().files().imagesFolder = settings.ProjectFolder() + "images/";
  ApplyTemplateLook();
  view_->show();  // in the page view's editor slot
  // Last, because Bind receives the raw pointers of pictures_ and styleCss_, and the loaded page
  // needs the styles and margins set above.
  SetLinked(true);
}

void PageEditorHost::UnbindProject() {
  // The link goes first, so that emptying the editor below isn't taken for an edit of the last
  // page, and so that the picture loader is freed after the binding has let go of it.
  binding_->Unbind();
  project_ = nullptr;
  editor_->SetDocument(richdoc::Document(editor_->styles()));
  pictures_.reset();
  margins_.reset();
  // An empty function replaces the callback that ApplyTemplateLook installed.
  view_->SetCellBackgroundSource({});
  hints_.Clear();
}

// May be repeated in either direction. Linking without a project counts as unlinking, so callers
// can bracket a table rewrite with false and true without asking whether a project is open.
void PageEditorHost::SetLinked(bool linked) {
  if (!linked || !project_) {
    binding_->Unbind();
    return;
  }
  if (binding_->Bound()) return;
  // The binding gets plain pointers to the loader and the style context, so both must live until
  // Unbind.
  binding_->Bind(dm().tabWeb, {.projectFolder = project_->settings->ProjectFolder(),
                               .utf8 = project_->settings->UNICODE2,
                               .pictures = pictures_.get(),
                               .styleCss = styleCss_.get()});
}

// The layout is redone even while unlinked; the record is read again only through a live link.
void PageEditorHost::Refresh() {
  if (binding_->Bound()) binding_->RecordChanged(dm().tabWeb);
  view_->Relayout();
}

void PageEditorHost::OnChange() {
  // A page just loaded (the only change that leaves the editor unmodified)
  // shows with the template's margins and is laid out anew.
  if (!editor_->modified()) {
    // The template's margins replace those the page brought along. When the template has none,
    // margins_ is empty and the page keeps its own.
    if (margins_) editor_->SetMargins(margins_->left, margins_->top, margins_->right, margins_->bottom);
    view_->Relayout();
  }
  // Called for loads as well as for edits.
  binding_->EditorChanged();
  view_->actions().Update();
  // Whatever changed the page (a ribbon drop-down, a dialog's OK) shows at
  // once; laid out after the change is complete, once for a burst of them.
  if (repaintQueued_) return;
  // Three changes within one event handler queue a single repaint: the first sets the flag, the
  // next two return above, and the timer clears it once control is back in the event loop. With
  // this as the timer's context, a host destroyed in between isn't called.
  repaintQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    repaintQueued_ = false;
    view_->Repaint();
  });
}

FormattingToolbar* PageEditorHost::Toolbar() { return toolbar_.data(); }

// Without a project the place is a default one. Otherwise it holds a pointer to the project's
// settings, so use it at once and don't keep it past UnbindProject.
editor::ButtonPlace PageEditorHost::ButtonPlace() const {
  editor::ButtonPlace place;
  if (!project_) return place;
  TWebIni& settings = *project_->settings;
  place.settings = &settings;
  place.imagesFolder = settings.ProjectFolder() + "images/";
  place.templateFolder = settings.projectTemplateFolder;
  place.userTemplateFolder = settings.userTemplateFolder;
  place.utf8 = settings.UNICODE2;
  place.charset = charset_;
  return place;
}

void PageEditorHost::LoadTemplateStyles() {
  if (!project_) return;
  // A shown page's own styles follow the site's in the sheet: an edit is
  // stored first, and the page loads again over the new sheet.
  Dataset& pages = dm().tabWeb;
  // Remembered before the sheet changes, so that the post before the change and the reload after
  // it go together. On the first load of a project nothing is linked yet and both are skipped.
  const bool shown = binding_->Bound();
  if (shown && (pages.State() == DatasetState::Edit || pages.State() == DatasetState::Insert)) pages.Post();
  const editor::TemplateStyles styles = editor::LoadTemplateStyles(*project_->settings, ProgramFolder());
  // The sheets are overwritten in place, not exchanged. The editor's is held by shared pointer and
  // documents are built on it, so a new sheet object would leave them on the old styles.
  siteStyleSheet() = styles.sheet;
  *editor_->styles() = styles.sheet;
  if (shown) {
    binding_->Reload();
    binding_->RecordChanged(pages);
  }
  if (QAction* background = window_.Action("act_tp_templatebg"))
    background->setVisible(!project_->settings->DOCTYPE.empty());
  // The toolbar is missing when the ribbon has no Text Format group. The styles are loaded by
  // then; only the menus are left out.
  if (!toolbar_) return;
  toolbar_->SetStyleEntries(styles.textStyleEntries, styles.paragraphEntries);
  toolbar_->SetListStyles(editor::ListMenuEntries(styles.sheet));
}

// Groups are looked up by object name, and a missing one drops its own commands without touching
// the other's. This runs from the constructor, before a project is bound.
void PageEditorHost::AddRibbonCommands() {
  QWidget* page = window_.Ribbon().Page("Editing Tools");
  if (auto* format = page ? page->findChild<RibbonGroup*>("group_Text Format") : nullptr) {
    // Functions instead of values, because the toolbar outlives projects: each call answers for
    // the project and page of that moment.
    FormattingToolbar::Host host{
        .editing = [this] { return binding_->Bound(); },
        .pageWebFolder = [this] { return PageWebFolder(); },
        .imagesFolder = [this] { return project_ ? project_->settings->ProjectFolder() + "images/" : std::string(); },
        .buttonPlace = [this] { return ButtonPlace(); }};
    toolbar_ = new FormattingToolbar(*editor_, std::move(host), format);
    format->AddWidget(toolbar_);
    // The action belongs to the toolbar and goes with it. The project is tested on the click,
    // since the action also exists between projects.
    const auto manager = [this](const char* name, const QString& caption, bool (*manage)(TWebIni&)) {
      auto* action = new QAction(caption, toolbar_);
      action->setObjectName(name);
      connect(action, &QAction::triggered, this, [this, manage] {
        if (project_) manage(*project_->settings);
      });
      return action;
    };
    toolbar_->AddStyleManagers({manager("act_fontstyles", "Font Styles", &ManageTextStyles),
                                manager("act_parastyles", "Paragraph Styles", &ManageParaStyles),
                                manager("act_liststyles", "List Styles", &ManageListStyles),
                                manager("act_tooltipstyles", "Tooltip Styles", &ManageTooltipStyles)});
    // The hook stays in the view after the toolbar is deleted, hence the test of the QPointer on
    // each key.
    view_->SetKeyDownHook([this](QKeyEvent& event) { return toolbar_ && toolbar_->KeyDown(event); });
  }
  auto* group = page ? page->findChild<RibbonGroup*>("group_Clipboard") : nullptr;
  if (!group) return;
  // The ribbon shows the popup's own action objects, not copies, so enabling or disabling one
  // shows in both places.
  popup_->paste->setObjectName("agb_Paste");
  popup_->pasteAsText->setObjectName("mi_pasteAstext");
  popup_->cut->setObjectName("action_edit_cut");
  popup_->copy->setObjectName("action_edit_copy");
  popup_->undo->setObjectName("Action_edit_undo");
  popup_->redo->setObjectName("action_edit_redo");
  for (QAction* action : {popup_->paste, popup_->pasteAsText, popup_->cut, popup_->copy, popup_->undo, popup_->redo})
    group->AddAction(action);
}

// Switches nothing off by itself; it updates the view's actions just as OnChange does.
void PageEditorHost::DisableUndoRedo() { view_->actions().Update(); }

void PageEditorHost::FocusWhenAsked() {
  if (!focusAsked_) return;
  // Cleared before the focus moves, so one request is answered once.
  focusAsked_ = false;
  view_->Focus();
}

void PageEditorHost::ClearLinkHint() {
  hints_.Clear();
  cellSizeShown_ = false;
}

void PageEditorHost::SetPicturePrefixes(const std::string& pasted, const std::string& imported) {
  pastedPrefix_ = pasted;
  importedPrefix_ = imported;
}

void PageEditorHost::ShowPageBackground(const std::string& bodyTag, const std::string& folder, bool none) {
  if (!project_) return;
  // With none set, this default background is what the view gets, which replaces the previous
  // page's.
  EditorBackground background;
  if (!none) {
    const TWebIni& settings = *project_->settings;
    PageBackgroundSource source{.projectFolder = settings.ProjectFolder(),
                                .defaultBackground = settings.BACKGROUNDTAG,
                                .templateBackground = settings.TEMPLATE_BACKGROUNDTAG,
                                .browserWidth = view_->width(),
                                .probe = ProbeBackgroundPicture};
    ShowPageBackgroundInEditor(&background, bodyTag, folder, true, source);
  }
  view_->SetBackground(background);
}

// -1 stands for a UNICODE2 project. Other projects, and the state without a project, give
// charset_, which starts at 1.
int PageEditorHost::PasteCharset() const { return project_ && project_->settings->UNICODE2 ? -1 : charset_; }

void PageEditorHost::ApplyRemappedPageStyles() { binding_->ApplyRemappedPageStyles(); }

void PageEditorHost::ApplyTemplateLook() {
  if (!project_) return;
  const TWebIni& settings = *project_->settings;
  // Kept in the member because OnChange applies the same margins again to each page that loads.
  margins_ = TemplateEditorMargins(settings.projectTemplateFolder);
  if (margins_) editor_->SetMargins(margins_->left, margins_->top, margins_->right, margins_->bottom);
  const std::vector<QImage> bullets = TemplateBulletList(settings.projectTemplateFolder, ProgramFolder());
  view_->SetBulletList(bullets);
  if (toolbar_) toolbar_->SetBulletPictures(bullets, TemplateBulletCount(settings.projectTemplateFolder));
  const ButtonParts& parts = templateButtonParts();
  view_->SetTemplateButtons(TemplateButtonLookOf(settings), {parts.left.image, parts.middle.image, parts.right.image});
  // Looks at pictures_ on each call instead of capturing the loader, which is replaced or freed as
  // projects come and go.
  view_->SetCellBackgroundSource([this](const std::string& fileName) -> std::optional<richdoc::Graphic> {
    if (!pictures_) return std::nullopt;
    return pictures_->TableBackground(fileName);
  });
  // The page's own or the template's background: a dark style's light text
  // never shows on the last template's white.
  ShowCurrentPageBackground(dm().tabWeb);
}

// The empty result is also the signal that a picture has nowhere to go: TakePicture and DropFiles
// stop on it before touching a file.
std::string PageEditorHost::PageWebFolder() const {
  Dataset& pages = dm().tabWeb;
  if (!project_ || !pages.Active() || pages.IsEmpty()) return "";
  return project_->settings->ProjectFolder() + "web/" + GetPageFolder(pages, false);
}

// A picture on the clipboard (a screenshot, an image copied in a browser) is
// saved as a dropped picture file would be: beside the page and into the
// project's pictures under a free name. Our own fragments and plain text go
// first, as they carry what the user copied in a page.
bool PageEditorHost::PasteClipboardPicture() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data || !data->hasImage() || data->hasText() || data->hasFormat(editor::kFragmentMimeType)) return false;
  const QImage picture = qvariant_cast<QImage>(data->imageData());
  // The folder and its file vanish when this method returns, so the picture has to be copied
  // within DropFiles.
  QTemporaryDir scratch;
  const QString file = scratch.filePath("clipboard.png");
  if (picture.isNull() || !scratch.isValid() || !picture.save(file, "PNG")) return false;
  std::vector<std::string> files{file.toStdString()};
  return DropFiles(files);
}

// A picture file the page takes (dropped, pasted, or shown by pasted HTML)
// is copied beside the page and into the project's pictures under a free
// name, and shown as the page shows its pictures.
std::optional<editor::TakenPicture> PageEditorHost::TakePicture(const std::string& file) {
  const std::string webFolder = PageWebFolder();
  if (webFolder.empty() || !pictures_) return std::nullopt;
  const std::string name = TakeDroppedPicture(file, webFolder, project_->settings->ProjectFolder() + "images/");
  if (name.empty()) return std::nullopt;
  // Resolves the name given to the copy, not the source path, so the picture no longer depends on
  // the original file.
  richdoc::PictureAnswer answer = pictures_->Resolve(name, "");
  if (!answer.graphic) return std::nullopt;
  return editor::TakenPicture{name, std::move(*answer.graphic)};
}

bool PageEditorHost::DropFiles(std::vector<std::string>& files) {
  // Leaves the list whole, so the view's own drop still sees all the files.
  if (PageWebFolder().empty() || editor_->readOnly()) return false;
  bool inserted = false;
  std::vector<std::string> others;
  for (const std::string& file : files) {
    std::optional<editor::TakenPicture> taken = TakePicture(file);
    if (!taken) {
      others.push_back(file);  // left to the view's own drop: documents and text files
      continue;
    }
    // The insert stands left of the || on purpose: the other way round, the first success would
    // skip the inserts after it. Dropping a.png, b.txt and c.png inserts both pictures, provided
    // they can be taken, and leaves b.txt in the list.
    inserted = editor::InsertNamedPicture(*editor_, taken->name, taken->graphic, 7, 0, 0) || inserted;
  }
  files = std::move(others);
  if (inserted) view_->CaretMoved();
  return inserted;
}

}  // namespace vlm
