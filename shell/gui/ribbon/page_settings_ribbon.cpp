/*
 * Fills the Page Settings ribbon and the Project URL group with controls and carries values
 * between them and the current page record. Text boxes made by TextBox are listed with their
 * column, so one loop in ShowPageTexts can fill them while each edit goes back through StoreText.
 * The flag showing_ is raised while the program fills controls, and handlers that test it then
 * store nothing. The page type decides which boxes are enabled, and for that the builders collect
 * the controls that go together in metaBoxes_. Edits stay pending in the record until something
 * posts it, as the header's Apply does.
 */
#include "shell/gui/ribbon/page_settings_ribbon.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "platform/dataset/dataset.h"
#include "shell/core/commands/word_statistics.h"
#include "shell/core/ribbon/page_commands.h"
#include "shell/core/ribbon/page_file_box.h"
#include "shell/core/ribbon/page_settings_rules.h"
#include "shell/core/ribbon/project_url.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/gui/ribbon/page_menu_html_group.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/ribbon/page_tree_actions.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/page_table_events.h"
#include "site/gui/drop_down_form.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

// A column of its own in a group, for small controls stacked in rows.
QVBoxLayout* Column(RibbonGroup* group) {
  // The holder belongs to the group and the layout to the holder, so the caller has nothing to
  // delete.
  auto* holder = new QWidget(group);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  group->AddWidget(holder);
  return layout;
}

// A pick list: typed keys choose nothing.
QComboBox* PickList(QWidget* parent, const char* objectName, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(objectName);
  box->setEditable(false);
  box->addItems(items);
  return box;
}

// Groups are found by object name, so the caption "Title" looks for "group_Title". The result is
// null when the page has no such group.
RibbonGroup* Group(QWidget* page, const char* caption) {
  return page->findChild<RibbonGroup*>(QString("group_") + caption);
}

// A page with an external link counts whatever its type; other pages count only when their type
// shows its title in the menus.
bool MenuRelevant(Dataset& page) {
  return TitleChangeRefreshesMenus(PageTypeOf(page)) || !page.FieldByName("W_EXTERNLINK").AsString().empty();
}

}  // namespace

PageSettingsRibbon::PageSettingsRibbon(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName("PageSettingsRibbon");
  CreatePageTreeActions(window);
  QWidget* page = window.Ribbon().Page("Page Settings");
  BuildTitleGroup(page);
  BuildFileGroup(page);
  BuildKeywordsGroup(page);
  BuildMoreGroup(page);
  BuildVisibilityGroup(page);
  // The group of this caption must already exist on the page, since the new object takes it as
  // parent and puts its controls there.
  menuHtml_ = new PageMenuHtmlGroup(Group(page, "Page Menu HTML"));
  BuildProjectUrlGroup(window.Ribbon().Page("Project Settings"));
}

// The handler keeps the column pointer itself, not a copy of the text, so pass a string literal or
// something else that outlives the box.
QLineEdit* PageSettingsRibbon::TextBox(QWidget* group, const char* objectName, const char* column,
                                       const QString& placeholder) {
  auto* box = new QLineEdit(group);
  box->setObjectName(objectName);
  box->setPlaceholderText(placeholder);
  box->setMinimumWidth(160);
  // textEdited fires for the user's typing and not for setText, so filling the box does not store
  // it again.
  connect(box, &QLineEdit::textEdited, this, [this, column](const QString& text) { StoreText(column, text); });
  texts_.emplace_back(box, column);
  return box;
}

void PageSettingsRibbon::BuildTitleGroup(QWidget* page) {
  RibbonGroup* group = Group(page, "Title");
  QVBoxLayout* column = Column(group);
  column->addWidget(TextBox(group, "ed_pagetitle", "W_WAPPAGE", "Page title"));
  column->addWidget(TextBox(group, "ed_menutitle", "W_MENUTITLE", "Menu title"));
  QLineEdit* header = TextBox(group, "ed_pageheader", "W_NAME", "Page header");
  auto* applyHeader = new QPushButton("Apply changes to project", group);
  applyHeader->setObjectName("btn_applypagename");
  applyHeader->hide();
  auto* headerRow = new QHBoxLayout();
  headerRow->addWidget(header);
  headerRow->addWidget(applyHeader);
  column->addLayout(headerRow);
  column->addWidget(TextBox(group, "ed_bannerlink", "W_BANNERLINK", "Banner link"));
  connect(header, &QLineEdit::textEdited, this, [header, applyHeader] {
    // The header box gives up 52 pixels, from 207 to 155, to make room for the button; applying
    // gives them back.
    header->setFixedWidth(155);
    applyHeader->show();
  });
  // Enter or the button regenerates the page with its new header.
  auto apply = [header, applyHeader] {
    applyHeader->hide();
    header->setFixedWidth(207);
    if (!RibbonProjectBound()) return;
    // The pending edit is posted before the page is rendered, so the new header is in the table by
    // then, and the browse page is shown only after rendering.
    PostIfEditing(CurrentPageTable());
    buildServices().RenderCurrentPage();
    buildServices().ShowCurrentBrowsePage();
  };
  connect(header, &QLineEdit::returnPressed, this, apply);
  connect(applyHeader, &QPushButton::clicked, this, apply);
}

void PageSettingsRibbon::BuildFileGroup(QWidget* page) {
  RibbonGroup* group = Group(page, "Filename/Folder");
  QVBoxLayout* column = Column(group);
  fileName_ = new QLineEdit(group);
  fileName_->setObjectName("ed_filename");
  fileName_->setFixedWidth(121);
  // The filter checks each typed character before the box sees it; see eventFilter.
  fileName_->installEventFilter(this);
  applyFileName_ = new QPushButton("Apply", group);
  applyFileName_->setObjectName("btn_applyfilename");
  applyFileName_->hide();
  auto* row = new QHBoxLayout();
  row->addWidget(fileName_);
  row->addWidget(applyFileName_);
  column->addLayout(row);
  connect(fileName_, &QLineEdit::textEdited, this, [this] { applyFileName_->show(); });
  connect(fileName_, &QLineEdit::returnPressed, this, &PageSettingsRibbon::ApplyFileName);
  connect(applyFileName_, &QPushButton::clicked, this, &PageSettingsRibbon::ApplyFileName);

  folder_ = PickList(group, "cmb_folder", {});
  auto* addFolder = new QToolButton(group);
  addFolder->setObjectName("btn_addfolder");
  addFolder->setText("+");
  addFolder->setToolTip("Add new website folder");
  auto* folderRow = new QHBoxLayout();
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(addFolder);
  column->addLayout(folderRow);
  // activated comes from the user's choice, not from setCurrentIndex; the showing_ test is a
  // second guard while the list is being filled.
  connect(folder_, &QComboBox::activated, this, [this] {
    if (!showing_) ChoosePageFolder(folder_->currentText().toStdString());
  });
  connect(addFolder, &QToolButton::clicked, this, [this] {
    const std::string added = AddWebsiteFolder();
    // An empty name means that no folder was added, so the list and the choice stay as they are.
    if (added.empty()) return;
    // The list is read again first, because ShowPageFolder can select only a folder that is
    // already in it.
    FillFolders();
    ShowPageFolder(added);
  });
}

void PageSettingsRibbon::BuildKeywordsGroup(QWidget* page) {
  RibbonGroup* group = Group(page, "Keywords and Description");
  QVBoxLayout* column = Column(group);
  QLineEdit* description = TextBox(group, "ed_description", "W_METADESCRIPTION", "Description");
  QLineEdit* keywords = TextBox(group, "ed_keywords", "W_METAKEYWORDS", "Keywords");
  keywords_ = keywords;
  keywords->installEventFilter(this);  // a double click writes the page's word statistics
  auto* fromPage = new QPushButton("Get keywords from page.", group);
  fromPage->setObjectName("btn_getkeywords");
  connect(fromPage, &QPushButton::clicked, this, [] { ribbonServices().ShowKeywordsDialog(); });
  for (QWidget* box :
       {static_cast<QWidget*>(description), static_cast<QWidget*>(keywords), static_cast<QWidget*>(fromPage)}) {
    column->addWidget(box);
    // Everything in metaBoxes_ is enabled and disabled together by ShowSpecialPageSettings.
    metaBoxes_.push_back(box);
  }
}

void PageSettingsRibbon::BuildMoreGroup(QWidget* page) {
  RibbonGroup* group = Group(page, "More");
  QVBoxLayout* column = Column(group);
  // Returns the button so that the caller can add it to metaBoxes_ or, like the protection button,
  // keep it to change its caption.
  auto button = [&](const char* name, const QString& caption, auto handler) {
    auto* b = new QToolButton(group);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QToolButton::clicked, this, handler);
    column->addWidget(b);
    return b;
  };
  metaBoxes_.push_back(
      button("btn_advancedsettings", "Advanced Settings", [] { ribbonServices().ShowAdvancedPageSettings(); }));
  metaBoxes_.push_back(button("btn_pagebackground", "Page Background", [] {
    if (!RibbonProjectBound()) return;
    Dataset& pages = CurrentPageTable();
    PageBackgroundRequest request;
    request.bodyTag = pages.FieldByName("W_PAGEBODYTAG").AsString();
    request.pageId = PageIdOf(pages);
    const std::string folder = pages.FieldByName("W_MENUIMAGE").AsString();
    // A page in the folder "news" asks with "../news/". For an intro page, or a page whose folder
    // is the root text, the request's folder is left as it was made.
    if (PageTypeOf(pages) != page_type::kIntro && folder != kRootFolderText) request.folder = "../" + folder + "/";
    // Without an answer the record is not touched. With one, the new tag goes into the record and
    // the shown background follows from that same record.
    if (const std::optional<std::string> tag = ribbonServices().EditPageBackground(request)) {
      Dataset* page = EditableCurrentPage();
      page->FieldByName("W_PAGEBODYTAG").SetString(*tag);
      ShowCurrentPageBackground(*page);
    }
  }));
  protection_ = button("btn_pageprotection", "Page Protection", [this] {
    if (!RibbonProjectBound()) return;
    Dataset& pages = CurrentPageTable();
    const int type = PageTypeOf(pages);
    const std::optional<bool> answer =
        ribbonServices().EditPageProtection({type, PageIdOf(pages), IsSettingsProtectedType(type)});
    // The caption changes only for page types that IsSettingsProtectedType accepts; for the others
    // the answer has no effect here.
    if (answer && IsSettingsProtectedType(type)) ShowPageProtection(*answer);
  });
  // The first item is empty, so choosing it stores an empty robots value.
  QComboBox* robots =
      PickList(group, "cmb_robots", {"", "index,follow", "noindex,follow", "index,nofollow", "noindex,nofollow"});
  connect(robots, &QComboBox::activated, this, [this, robots] { StoreText("W_ROBOTSMETA", robots->currentText()); });
  column->addWidget(robots);
  metaBoxes_.push_back(robots);
  QWidget* mobileGroup = Group(page, "Mobile");
  auto* mobile = new QToolButton(mobileGroup);
  mobile->setObjectName("btn_mobilepage");
  mobile->setText("Mobile Page");
  connect(mobile, &QToolButton::clicked, this, [] { ribbonServices().OpenMobilePageEditor(); });
  static_cast<RibbonGroup*>(mobileGroup)->AddWidget(mobile);
}

void PageSettingsRibbon::BuildVisibilityGroup(QWidget* page) {
  RibbonGroup* group = Group(page, "Visibility");
  QVBoxLayout* checks = Column(group);
  auto check = [&](const char* name, const QString& caption) {
    // An action that the window already has under this name is taken over, so its other users and
    // this button share one checked state. Only a missing one is made here.
    QAction* action = window_.findChild<QAction*>(name);
    if (!action) {
      action = new QAction(caption, &window_);
      action->setObjectName(name);
      window_.addAction(action);
    }
    action->setCheckable(true);
    auto* button = new QToolButton(group);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    checks->addWidget(button);
    return action;
  };
  hiddenInMenu_ = check("act_hiddeninmenu", "Hidden In Menu");
  hiddenInSitemap_ = check("action_hiddeninsitemap", "Hidden In Sitemap");
  hiddenInSearch_ = check("action_hiddeninsearch", "Hidden In Search");
  archive_ = check("action_archivepage", "Archive");
  connect(hiddenInMenu_, &QAction::triggered, this, [] { ToggleHiddenInMenu(); });
  // The click has already flipped the mark, so !now is the state before it. From unticked, now is
  // true and false is passed on; the mark is then set to the state that comes back. setChecked
  // does not fire triggered, so this does not call itself again.
  connect(hiddenInSitemap_, &QAction::triggered, this,
          [this](bool now) { hiddenInSitemap_->setChecked(ToggleHiddenInSitemap(!now)); });
  connect(hiddenInSearch_, &QAction::triggered, this,
          [this](bool now) { hiddenInSearch_->setChecked(ToggleHiddenInSearch(!now)); });
  connect(archive_, &QAction::triggered, this, [this](bool now) {
    const std::optional<bool> archived = ToggleArchive(!now);
    // No answer puts the mark back to where it was before the click.
    archive_->setChecked(archived.value_or(!now));
    // The marks are then read again from the record, which has the last word over the value set
    // above.
    if (RibbonProjectBound()) ShowPageFlagStates(false, false, archived.value_or(false));
  });

  QVBoxLayout* more = Column(group);
  templateHidden_ = new QToolButton(group);
  templateHidden_->setObjectName("btn_hiddentemplate");
  templateHidden_->setText("Hidden (template)");
  templateHidden_->setCheckable(true);
  // clicked does not fire when ShowPageFlagStates sets the button, so showing a page does not
  // write the flag.
  connect(templateHidden_, &QToolButton::clicked, this, [](bool down) { SetTemplateHidden(down); });
  more->addWidget(templateHidden_);
  frequency_ =
      PickList(group, "cmb_xmlfrequency", {"always", "hourly", "daily", "weekly", "monthly", "yearly", "never"});
  QStringList priorities;
  // The choices count from 1 but are stored by position, so "1" is item 0 and "3" is item 2.
  for (int p = 1; p <= kPriorityChoices; ++p) priorities << QString::number(p);
  priority_ = PickList(group, "cmb_xmlpriority", priorities);
  more->addWidget(frequency_);
  more->addWidget(priority_);
  metaBoxes_.push_back(frequency_);
  metaBoxes_.push_back(priority_);
  connect(frequency_, &QComboBox::activated, this, &PageSettingsRibbon::StoreSitemapChoices);
  connect(priority_, &QComboBox::activated, this, &PageSettingsRibbon::StoreSitemapChoices);
}

void PageSettingsRibbon::BuildProjectUrlGroup(QWidget* page) {
  RibbonGroup* group = Group(page, "Project URL");
  if (!group) return;
  // The project options panel holds the address box and the sitemap switch;
  // without it the group gets boxes of its own.
  siteUrl_ = group->findChild<QLineEdit*>("ed_SiteUrl");
  // Looked up by the common button class, so a check box from the options panel serves as well as
  // the tool button made below.
  sitemapButton_ = group->findChild<QAbstractButton*>("chb_xmlSitemap");
  QVBoxLayout* column = Column(group);
  if (!siteUrl_) {
    siteUrl_ = new QLineEdit(group);
    siteUrl_->setObjectName("ed_SiteUrl");
    siteUrl_->setMinimumWidth(220);
    column->addWidget(siteUrl_);
  }
  if (!sitemapButton_) {
    auto* button = new QToolButton(group);
    button->setObjectName("chb_xmlSitemap");
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    column->addWidget(button);
    sitemapButton_ = button;
  }
  sitemapButton_->setText("Generate Google XML Sitemap");
  urlWarning_ = new QLabel(kProjectUrlWarning, group);
  urlWarning_->setObjectName("lbl_urlwarning");
  urlWarning_->setStyleSheet("color: #B00020;");
  urlWarning_->hide();
  column->addWidget(urlWarning_);
  connect(siteUrl_, &QLineEdit::textEdited, this, &PageSettingsRibbon::ProjectUrlEdited);
  connect(sitemapButton_, &QAbstractButton::clicked, this, [this] {
    // The order matters: the address rules may change the button's state, and what is stored is
    // the state they leave, not the one the click gave.
    ProjectUrlEdited();
    StoreXmlSitemap(sitemapButton_->isChecked());
  });
}

// Returning true swallows the event. Of the events seen here, only a typed character that the file
// name filter changes meets that end.
bool PageSettingsRibbon::eventFilter(QObject* watched, QEvent* event) {
  if (watched == keywords_ && event->type() == QEvent::MouseButtonDblClick) {
    WriteWordStatistics();
    // The double click still goes on to the box, which handles it as usual.
    return QObject::eventFilter(watched, event);
  }
  if (watched != fileName_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Keys without text, such as the arrows, and control characters go straight to the box:
  // Backspace arrives as 8, Enter as 13, and 127 is the delete character.
  if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return false;  // keys that edit
  const std::string passed = FilterFileNameText(text.toStdString());
  if (passed == text.toStdString()) return false;
  // The key itself is swallowed once the filter has changed it. What the filter left is inserted
  // in its place; if nothing is left, the key does nothing.
  if (!passed.empty()) {
    fileName_->insert(Q(passed));
    applyFileName_->show();
  }
  return true;
}

void PageSettingsRibbon::WriteWordStatistics() {
  PageEditorHost* host = MainPageEditor();
  // Needs a bound project and a page editor; without either, the double click writes nothing and
  // says nothing.
  if (!RibbonProjectBound() || Project() == nullptr || host == nullptr) return;
  try {
    WritePageWordStatistics(Project()->folder, editor::DocumentPlainText(host->Editor().document()));
    // The folder is joined to "temp/" without a separator, so it is expected to end in one.
    window_.ShowStatus(3, "Word statistics written to " + Project()->folder + "temp/page_parser.txt");
  } catch (const FileError& e) {
    // The failure is caught and shown here, so it does not travel out through the event filter
    // into Qt's event handling.
    ShowMessage(std::string("The word statistics could not be written: ") + e.what(), kIconError);
  }
}

void PageSettingsRibbon::StoreText(const char* column, const QString& text) {
  // Columns can be missing from a page table; an edit for such a column is dropped.
  if (showing_ || !RibbonProjectBound() || !CurrentPageTable().HasField(column)) return;
  Dataset* page = EditableCurrentPage();
  // Encoded with the same -1 that ShowPageTexts uses for decoding. The record is not posted here.
  page->FieldByName(column).SetString(EncodePageText(text.toStdString(), -1));
  const std::string name = column;
  const bool menuText = name == "W_WAPPAGE" || name == "W_MENUTITLE" || name == "W_NAME" || name == "W_BANNERLINK";
  // Only the four title and link columns can ask for new menus. Typing in "W_MENUTITLE" does so on
  // a page that matters to the menus, while typing in "W_METADESCRIPTION" does not on any page.
  if (menuText && MenuRelevant(*page)) WebIni()->RequestMenuRefresh();
}

void PageSettingsRibbon::ApplyFileName() {
  // The box then shows the name that comes back, which need not be the one typed.
  const std::string shown = ApplyFileNameBox(fileName_->text().toStdString());
  fileName_->setText(Q(shown));
  applyFileName_->hide();
  fileName_->setFixedWidth(121);
}

void PageSettingsRibbon::ProjectUrlEdited() {
  StoreProjectUrl(siteUrl_->text().toStdString());
  // The address is stored before it is judged, so one without a web prefix is kept as typed and
  // only marked.
  MarkEditByPrefix(*siteUrl_, "http://", "https://");
  // The first argument is true when the address lacks a web prefix. The controls then take the
  // warning, state and caption that come back, so the rules themselves live in
  // UpdateSitemapControls.
  const SitemapControls controls =
      UpdateSitemapControls(!HasWebPrefix(siteUrl_->text().toStdString()), sitemapButton_->isChecked());
  urlWarning_->setVisible(controls.warningVisible);
  sitemapButton_->setEnabled(controls.buttonEnabled);
  sitemapButton_->setChecked(controls.buttonDown);
  sitemapButton_->setText(Q(controls.caption));
}

void PageSettingsRibbon::StoreSitemapChoices() {
  // The vlm:: prefix is needed: the bare name would find this method, which takes no arguments.
  // Both positions are stored together, whichever list was changed.
  if (!showing_) vlm::StoreSitemapChoices(frequency_->currentIndex(), priority_->currentIndex());
}

void PageSettingsRibbon::ShowFileName(const std::string& fileName) {
  // Here the flag is lowered outright rather than put back to its earlier value, as in the other
  // methods that fill controls, so one of them must not call another while it is raised.
  showing_ = true;
  fileName_->setText(Q(fileName));
  applyFileName_->hide();
  showing_ = false;
}

void PageSettingsRibbon::FillFolders() {
  showing_ = true;
  folder_->clear();
  // Without a module the list stays empty, and ShowPageFolder will try again at its next call.
  // Either line ending splits the text and blank lines are skipped: "news\r\nshop\n" gives two
  // items.
  if (const TWeb_Module* module = CurrentWebModule())
    folder_->addItems(Q(module->FillFolderList()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts));
  showing_ = false;
}

void PageSettingsRibbon::ShowPageFolder(const std::string& folder) {
  // This has to come before the flag is raised, because FillFolders lowers it when it is done.
  if (folder_->count() == 0) FillFolders();
  showing_ = true;
  // An empty folder is shown as the root text. A folder that is not in the list gives -1, which
  // leaves nothing selected.
  folder_->setCurrentIndex(folder_->findText(Q(folder.empty() ? std::string(kRootFolderText) : folder)));
  showing_ = false;
}

// Both arguments are positions in the lists, so frequency item 0 is "always" and item 3 is
// "weekly"; -1 selects nothing.
void PageSettingsRibbon::ShowSitemapSettings(int frequencyItem, int priorityItem) {
  showing_ = true;
  frequency_->setCurrentIndex(frequencyItem);
  priority_->setCurrentIndex(priorityItem);
  showing_ = false;
}

// The unnamed arguments are ignored: the hidden and archive marks are worked out from the current
// record, and only the template mark is taken from the caller.
void PageSettingsRibbon::ShowPageFlagStates(bool, bool templateHidden, bool) {
  if (!RibbonProjectBound()) return;
  const HiddenCommands commands = HiddenCommandsOf(CurrentPageTable());
  for (QAction* action : {hiddenInMenu_, hiddenInSitemap_, hiddenInSearch_}) action->setEnabled(commands.enabled);
  hiddenInMenu_->setChecked(commands.menuChecked);
  hiddenInSitemap_->setChecked(commands.sitemapChecked);
  hiddenInSearch_->setChecked(commands.searchChecked);
  // Archive is ticked exactly when the three hidden commands are disabled, so both always come
  // from the same answer.
  archive_->setChecked(!commands.enabled);
  templateHidden_->setChecked(templateHidden);
}

// Hidden In Menu is an action, so its new caption appears wherever the action is shown, not only
// on this button.
void PageSettingsRibbon::ShowHiddenInMenuCaption(const std::string& caption, bool templateButtonEnabled) {
  hiddenInMenu_->setText(Q(caption));
  templateHidden_->setEnabled(templateButtonEnabled);
}

void PageSettingsRibbon::ShowPageProtection(bool isProtected) {
  protection_->setText(isProtected ? "Page Protection (on)" : "Page Protection");
}

void PageSettingsRibbon::ShowPageTexts() {
  if (!RibbonProjectBound()) return;
  Dataset& pages = CurrentPageTable();
  showing_ = true;
  for (auto& [box, column] : texts_)
    box->setText(pages.HasField(column) ? Q(DecodePageText(pages.FieldByName(column).AsString(), -1)) : QString());
  showing_ = false;
  menuHtml_->Show();
  // Runs last, so the enabled boxes fit the type of the record just shown.
  ShowSpecialPageSettings(PageTypeOf(pages));
}

void PageSettingsRibbon::EnablePageMenuHtml(bool enabled) { menuHtml_->Enable(enabled); }

// Only the enabled state changes; the values in the boxes stay.
void PageSettingsRibbon::ShowSpecialPageSettings(int pageType) {
  const PageSettingsBoxes boxes = BoxesForPageType(pageType);
  fileName_->setEnabled(boxes.fileName);
  folder_->setEnabled(boxes.folder);
  for (QWidget* box : metaBoxes_) box->setEnabled(boxes.metaBoxes);
}

void PageSettingsRibbon::EnablePageSettings(bool enabled) {
  // A ribbon without this page is accepted, and the call then does nothing.
  if (QWidget* page = window_.Ribbon().Page("Page Settings")) page->setEnabled(enabled);
}

void PageSettingsRibbon::ShowProjectUrl(const std::string& url) {
  siteUrl_->setText(Q(url));
  // setText does not fire textEdited, so the warning and the sitemap button are brought up to date
  // by hand. This also stores the address just shown.
  ProjectUrlEdited();
}

}  // namespace vlm
