/*
 * Runs the settings tab: all its pages are built once in a hidden holder, and the one for the
 * current page kind is lent to the host. LoadSettings reads a page into state_ and Fill shows it;
 * user edits only mark the state as changed, and SaveSettings collects the control values and
 * writes them. Texts edited in dialogs and pop-ups go to state_.pending instead of a control. The
 * flags filling_ and saving_ keep the panel's own work from being taken for an edit or an outside
 * write. ApplyRules follows each fill, because it reads the controls.
 */
#include "specialpages/gui/settings_panel/settings_panel.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <exception>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/not_built.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/product_links.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "generation/core/support/template_support_files.h"
#include "shell/core/page_editor/palette_port.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/linked_views_refill.h"
#include "site/core/ports/page_settings_written.h"
#include "site/core/tree/web_tree.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/settings_panel/mail_texts.h"
#include "specialpages/gui/settings_panel/mail_editor_popup.h"
#include "specialpages/gui/settings_panel/offline_media_popup.h"
#include "specialpages/gui/settings_panel/panel_editors.h"
#include "specialpages/gui/settings_panel/panel_sources.h"
#include "specialpages/gui/settings_panel/row_controls.h"
#include "specialpages/gui/settings_panel/toolbar_folding.h"

namespace vlm::sp_panel {
namespace {

QString PanelText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// A toolbar of the tab: its controls in columns of three over its caption
// (folding away when the ribbon is too narrow), and an option button when it
// has a pop-up.
struct PanelToolbar {
  QFrame* frame = nullptr;
  QGridLayout* grid = nullptr;
  QFrame* popup = nullptr;
  int cells = 0;
};

constexpr int kPanelRowsPerColumn = 3;

// The caption is also part of the object name, and Fill finds the toolbars by the "toolbar_"
// prefix. The page must already have its QHBoxLayout, as the cast takes it for granted.
PanelToolbar MakePanelToolbar(QWidget* page, std::string_view caption) {
  PanelToolbar bar;
  bar.frame = new QFrame(page);
  bar.frame->setObjectName("toolbar_" + PanelText(caption));
  bar.grid = MakeFoldingToolbar(*bar.frame, PanelText(caption));
  static_cast<QHBoxLayout*>(page->layout())->addWidget(bar.frame);
  return bar;
}

void AddPanelCell(PanelToolbar& bar, QWidget* cell) {
  // Cells fill a column downwards before the next one starts: with four cells placed, the fifth
  // goes to row 4 % 3 = 1, column 4 / 3 = 1.
  bar.grid->addWidget(cell, bar.cells % kPanelRowsPerColumn, bar.cells / kPanelRowsPerColumn);
  ++bar.cells;
}

}  // namespace

SettingsPanel::SettingsPanel(SettingsTabHost& host, QWidget* window, std::function<PanelContext()> context)
    : host_(host), window_(window), holder_(new QWidget()), state_(std::move(context)) {
  holder_->setObjectName("panel_spSettings");
  holder_->hide();
  BuildPages();
  // Both hooks hold this, so they are set once the pages exist and cleared first in the
  // destructor.
  SetPageSettingsWrittenHook([this](int pageId) { ReloadAfterWrite(pageId); });
  SetLinkedViewsRefill([this] { RefillLinkedViews(); });
}

SettingsPanel::~SettingsPanel() {
  SetPageSettingsWrittenHook({});
  SetLinkedViewsRefill({});
  if (lent_) host_.TakePage(lent_.data());
  delete holder_;
}

void SettingsPanel::BuildPages() {
  for (const SettingsPage& page : SettingsPages()) {
    QWidget* widget = BuildPage(page);
    pages_[widget->objectName()] = widget;
  }
}

QWidget* SettingsPanel::BuildPage(const SettingsPage& page) {
  auto* widget = new QWidget(holder_);
  widget->setObjectName(PanelText(page.objectName));
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(4, 2, 4, 2);
  auto* mail = new MailEditorPopup(widget);
  std::map<std::string_view, PanelToolbar> bars;
  // The listed toolbars are made first, which fixes their order from left to right whatever the
  // order of the rows.
  for (std::string_view caption : page.toolbars) bars[caption] = MakePanelToolbar(widget, caption);
  layout->addStretch(1);
  new ToolbarFolding(*widget);
  const auto changed = [this] { ControlChanged(); };
  for (const SettingRow& row : page.rows) {
    // A row without a place or a name has no control. Its setting is neither shown nor collected
    // by the panel.
    if (row.place == Place::kNone || row.objectName.empty()) continue;
    if (row.place == Place::kMail) {
      mail->Options()->addWidget(MakeRowCell(row, mail, changed));
      continue;
    }
    PanelToolbar& bar = bars[row.toolbar];
    // A toolbar that only a row names was just added to the map with empty pointers. It is made
    // here and stands behind the stretch, after the listed ones.
    if (!bar.frame) bar = MakePanelToolbar(widget, row.toolbar);
    if (row.place == Place::kPopup) {
      // The first pop-up row makes the pop-up and its Options button, so the button takes the next
      // free cell at that point and later rows only add to the pop-up.
      if (!bar.popup) {
        // The pop-up is a window of its own that closes on a click outside, but it stays a child
        // of the page, so RowControl still finds what is in it.
        bar.popup = new QFrame(widget, Qt::Popup);
        bar.popup->setObjectName("popup_" + PanelText(row.toolbar));
        bar.popup->setFrameShape(QFrame::StyledPanel);
        new QVBoxLayout(bar.popup);
        auto* options = new QToolButton(bar.frame);
        options->setObjectName("options_" + PanelText(row.toolbar));
        options->setText("Options");
        options->setToolTip("More " + PanelText(row.toolbar) + " settings");
        options->setAutoRaise(true);
        // The lambda needs a copy of the pointer, because bar lives in a map that is gone when
        // this function returns.
        QFrame* popup = bar.popup;
        connect(options, &QToolButton::clicked, this, [this, popup, options] { ShowPopup(popup, options); });
        AddPanelCell(bar, options);
      }
      QWidget* cell = MakeRowCell(row, bar.popup, changed);
      bar.popup->layout()->addWidget(cell);
      if (row.kind == RowKind::kButton) {
        auto* button = static_cast<QToolButton*>(cell);
        // The row is held by reference, so the tables behind SettingsPages must outlive the
        // panel's buttons.
        connect(button, &QToolButton::clicked, this, [this, &row, button] { RunCommand(row, button); });
      }
      continue;
    }
    QWidget* cell = MakeRowCell(row, bar.frame, changed);
    AddPanelCell(bar, cell);
    if (row.kind == RowKind::kButton || row.kind == RowKind::kLabels) {
      auto* button = static_cast<QToolButton*>(cell);
      connect(button, &QToolButton::clicked, this, [this, &row, button] { RunCommand(row, button); });
    }
  }
  // The reservation and direct-editing rules follow their switches, the Data buttons the link lists.
  for (const char* name : {"chb_calendar_reservations", "chb_oepDirectEditing"})
    if (auto* rule = widget->findChild<QToolButton*>(name))
      connect(rule, &QToolButton::clicked, this, [this] { ApplyRules(); });
  for (const char* name : {"cmb_guestbooklinkedid", "cmb_inked_id", "cmb_guestbook_themes"})
    if (auto* list = widget->findChild<QComboBox*>(name))
      connect(list, &QComboBox::activated, this, [this] { ApplyRules(); });
  // A second handler on this list. ApplyRules runs first by order of connection and again at the
  // end of LinkListerFields, when the price and limit lists have been refilled.
  if (auto* linked = widget->findChild<QComboBox*>("cmb_inked_id"))
    connect(linked, &QComboBox::activated, this, [this, linked] { LinkListerFields(linked); });
  if (auto* admin = widget->findChild<QToolButton*>("chb_bankwire_notification_only"))
    connect(admin, &QToolButton::clicked, this, [admin] {
      if (admin->isChecked())
        ShowMessage(
            "If you check this option, order notification is send on each order when buyer click on submit "
            "button. However, this order can be cancelled during payment process.",
            kIconInformation);
    });
  return widget;
}

QWidget* SettingsPanel::Page(const QString& objectName) const {
  const auto found = pages_.find(objectName);
  return found == pages_.end() ? nullptr : found->second;
}

void SettingsPanel::LoadSettings(const PanelPage& page) {
  state_.Load(page);
  Fill();
}

// The order within a row matters: items are put in and cut to length before the value is shown,
// since the value is looked up among them.
void SettingsPanel::Fill() {
  const SettingsPage* shown = state_.Shown();
  if (!shown) return;
  QWidget* page = Page(PanelText(shown->objectName));
  const int pageType = state_.Page().pageType;
  // Number boxes report a change even when code sets them. Without this flag, loading a page would
  // mark it as changed.
  filling_ = true;
  for (const SettingRow& row : shown->rows) {
    if (QWidget* cell = RowCell(page, row)) cell->setVisible(RowApplies(row, pageType));
    if (!row.source.empty()) FillRowItems(page, row, PanelSourceItems(row.source, state_));
    if (row.kind == RowKind::kItemValue) {
      // "a|b|c" has two separators and so three items. When the last one needs MySQL and the
      // project has none, only the first two are offered.
      const int items = CountSeparators(row.items) + 1;
      LimitRowItems(page, row, ItemNeedsMySql(row, items - 1) && !state_.MySql() ? items - 1 : items);
    }
    // A row with no value in the state is not touched, so its control keeps what it showed before.
    const auto value = state_.values.find(row.objectName);
    if (value != state_.values.end()) ShowRowValue(page, row, value->second, FallbackItem(row, pageType));
  }
  // A toolbar with nothing of the kind's shows not at all.
  for (QFrame* bar : page->findChildren<QFrame*>(QRegularExpression("^toolbar_"), Qt::FindDirectChildrenOnly)) {
    // Asks isHidden and not isVisible: while the page itself is off the screen none of its
    // children is visible, but only those set invisible are hidden.
    bool any = false;
    for (QWidget* child : ToolbarBody(*bar)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      any = any || !child->isHidden();
    bar->setVisible(any);
  }
  filling_ = false;
  ApplyRules();
}

// Only rows that apply to the page's kind are read. Kinds can share one settings page, and the
// hidden rows of the other kind must not overwrite the state with leftover values.
void SettingsPanel::Collect() {
  const SettingsPage* shown = state_.Shown();
  if (!shown) return;
  QWidget* page = Page(PanelText(shown->objectName));
  for (const SettingRow& row : shown->rows)
    if (!row.objectName.empty() && RowControl(page, row) && row.kind != RowKind::kButton &&
        row.kind != RowKind::kLabels && RowApplies(row, state_.Page().pageType))
      state_.values[std::string(row.objectName)] = RowValue(page, row);
}

void SettingsPanel::ControlChanged() {
  // An edit is only noted here. The values stay in the controls until Collect reads them for a
  // save.
  if (filling_ || state_.Loading()) return;
  state_.MarkChanged();
}

void SettingsPanel::ApplyRules() {
  const SettingsPage* shown = state_.Shown();
  if (!shown) return;
  QWidget* page = Page(PanelText(shown->objectName));
  if (auto* reservations = page->findChild<QToolButton*>("chb_calendar_reservations")) {
    // Reservations take the event manager, comments and views other than the first.
    const bool on = reservations->isChecked();
    // Both switches are expected on any page that has the reservations switch. They are unticked,
    // not just disabled, and switching reservations off again enables them without bringing the
    // ticks back.
    for (const char* name : {"chb_calendar_em", "chb_cal_enableComments"}) {
      auto* other = page->findChild<QToolButton*>(name);
      if (on) other->setChecked(false);
      other->setEnabled(!on);
    }
    for (const SettingRow& row : shown->rows) {
      if (row.objectName != "cmb_defaultView") continue;
      if (on) ShowRowValue(page, row, "0");
      RowControl(page, row)->setEnabled(!on);
    }
  }
  // While direct editing is on, the other switch is disabled but keeps its tick.
  if (auto* direct = page->findChild<QToolButton*>("chb_oepDirectEditing"))
    page->findChild<QToolButton*>("chb_oepInMulltibox")->setEnabled(!direct->isChecked());
  ApplyProjectRules(page);
}

// What the project's database and timeline allow, and the catalog's own words.
void SettingsPanel::ApplyProjectRules(QWidget* page) {
  const TWebIni* settings = WebIni();
  const bool mysql = settings && settings->MYSQL_ENABLED;
  const auto control = [page](const char* name) { return page->findChild<QWidget*>(name); };
  // Gives the control together with its caption when there is a cell around it, so that hiding it
  // leaves no label behind.
  const auto cell = [page](const char* name) {
    QWidget* found = page->findChild<QWidget*>(QString("cell_") + name);
    return found ? found : page->findChild<QWidget*>(name);
  };
  for (const char* name : {"btn_blog_timeline", "btn_pblog_timeline"})
    if (QWidget* timeline = control(name)) {
      // The button is there only until a timeline is set up: its command fills TIMELINE_SCHEMA and
      // runs the rules again, which hides it.
      timeline->setVisible(settings && settings->TIMELINE_SCHEMA.empty());
      timeline->setEnabled(mysql);
    }
  if (QWidget* data = control("btn_guestbook_data")) {
    auto* linked = page->findChild<QComboBox*>("cmb_guestbooklinkedid");
    const QString link = linked ? linked->currentText() : QString();
    // Fields can be edited only where the guestbook has its own data. An empty link counts as not
    // linked.
    data->setEnabled(mysql && (link.isEmpty() || link == QString(kNotLinked.data())));
    // The mail switch is for projects without MySQL, the editor, theme and label controls for
    // those with it. The form width also needs a chosen theme.
    control("chb_guestbook_EMAIL_ENABLED")->setVisible(!mysql);
    for (const char* name : {"chb_guestb_mini_editor", "cmb_guestbook_themes", "cmb_guestbook_labels"})
      cell(name)->setVisible(mysql);
    auto* theme = page->findChild<QComboBox*>("cmb_guestbook_themes");
    cell("ed_guestbook_formwidth")->setVisible(mysql && theme && !theme->currentText().isEmpty());
  }
  if (QWidget* data = control("btn_shop_data")) {
    auto* linked = page->findChild<QComboBox*>("cmb_inked_id");
    const QString link = linked ? linked->currentText() : QString();
    // As for the guestbook, a linked page's fields are not edited here, but MySQL is not asked
    // for.
    data->setEnabled(link.isEmpty() || link == QString(kNotLinked.data()));
  }
  // Shops and catalogs use the same controls, so the words are set on every run and not once at
  // building.
  const bool catalog = state_.Page().pageType == page_type::kCatalog;
  const std::pair<const char*, const char*> captions[] = {
      {"cmb_maxperpage", catalog ? "Items/page" : "Products/page"},
      {"cmb_OrderBy", catalog ? "Order items" : "Order products"},
      {"cmb_OrderByII", catalog ? "Order items II" : "Order products II"}};
  for (const auto& [name, caption] : captions)
    if (QWidget* box = cell(name))
      if (auto* label = box->findChild<QLabel*>()) label->setText(caption);
}

void SettingsPanel::ShowPages(int pageType) {
  const SettingsPage* kind = PageForKind(pageType);
  QWidget* wanted = kind ? Page(PanelText(kind->objectName)) : nullptr;
  // The old page is taken back before another is lent, and goes under the hidden holder again,
  // which hides and owns it. When both kinds use the same page, nothing moves.
  if (lent_ && lent_ != wanted) {
    host_.TakePage(lent_.data());
    lent_->setParent(holder_);
    lent_ = nullptr;
  }
  if (wanted && wanted != lent_) {
    lent_ = wanted;
    host_.LendPage(wanted, PanelText(CaptionForKind(pageType)));
  }
}

bool SettingsPanel::SaveSettings() {
  Collect();
  // Writing the settings can call the written hook. The flag makes ReloadAfterWrite ignore that
  // call, which would otherwise reload the page in the middle of its own save.
  saving_ = true;
  try {
    state_.Save();
  } catch (const std::exception& error) {
    // The flag is cleared on this path too, or later writes from elsewhere would no longer reload
    // the page.
    saving_ = false;
    ShowMessage(error.what(), kIconError);
    return false;
  }
  saving_ = false;
  Fill();
  return true;
}

void SettingsPanel::ReloadAfterWrite(int pageId) {
  // Only writes to the loaded page matter. A negative id means no page and must not match a panel
  // that has none loaded.
  if (saving_ || pageId < 0 || pageId != state_.Page().pageId) return;
  LoadSettings(state_.Page());
}

void SettingsPanel::Close() {
  // Saving comes first because it reads the controls and the state, which the next two steps put
  // away.
  if (state_.Page().pageId >= 0) SaveSettings();
  ShowPages(0);
  state_.Load({});
}

void SettingsPanel::ShowPopup(QFrame* popup, QWidget* below) {
  popup->show();  // placed as shown, with its frame: under a button at the tab's right end it stays on the screen
  PlaceUnder(*popup, *below);
}

void SettingsPanel::RunCommand(const SettingRow& row, QToolButton* button) {
  switch (row.command) {
    // For mail buttons the row's minimum holds the mail kind, not a lower limit.
    case Command::kMailEditor: OpenMailEditor(row.minimum, button); break;
    case Command::kLabels: EditLabels(); break;
    case Command::kLayout: EditLayout(); break;
    case Command::kFeedSettings:
      if (EditFeedSettings(state_, window_)) state_.MarkChanged();
      break;
    case Command::kPayment:
      if (EditPayment(state_, window_)) state_.MarkChanged();
      break;
    case Command::kData: EditDataFieldsOfPage(); break;
    case Command::kSharingHelp:
      if (!OpenWebAddress(ProductLink(kDatabaseSharingLink)))
        ShowMessage("The database sharing article could not be opened in a web browser.", kIconWarning);
      break;
    case Command::kOfflineMedia: OpenOfflineMedia(button); break;
    case Command::kTimeline:
      if (TWebIni* settings = WebIni()) {
        // A schema that is already set is kept; only an empty one becomes "dark". The files are
        // copied in both cases.
        if (settings->TIMELINE_SCHEMA.empty()) settings->TIMELINE_SCHEMA = "dark";
        CopyTimelineFiles(*settings, settings->ProjectFolder());
      }
      ApplyRules();
      break;
    default: SayNotInThisVersion(row.caption.empty() ? std::string("This command") : std::string(row.caption)); break;
  }
}

void SettingsPanel::OpenMailEditor(int mailKind, QWidget* below) {
  const MailKind* kind = FindMailKind(mailKind);
  const SettingsPage* shown = state_.Shown();
  if (!kind || !shown) return;
  auto* editor = Page(PanelText(shown->objectName))->findChild<MailEditorPopup*>();
  // Looking the texts up this way adds empty ones when they are missing, and the defaults below
  // are written straight into the pending texts.
  std::string& subject = state_.pending[std::string(kind->subjectKey)];
  std::string& message = state_.pending[std::string(kind->messageKey)];
  // The request form's mails open with texts of their own when they have none.
  if (mailKind == 0 && subject.empty()) subject = "Request";
  if (mailKind == 0 && message.empty()) message = "%FORM_DATA%";
  if (mailKind == 1 && subject.empty()) subject = "reply";
  if (mailKind == 1 && message.empty()) message = StoreMailMessage("Thank you for your request!", 0);
  mailEditor_ = editor;
  editor->Open(below, mailKind, subject, message, state_.Page().charset,
               [this, subjectKey = std::string(kind->subjectKey), messageKey = std::string(kind->messageKey)](
                   const std::string& newSubject, const std::string& newMessage) {
                 state_.pending[subjectKey] = newSubject;
                 state_.pending[messageKey] = newMessage;
               });
  // Opening alone counts as a change. The edited texts arrive later through the callback, which
  // does not mark anything itself.
  state_.MarkChanged();
}

void SettingsPanel::EditLabels() {
  // Shift is read at the moment of the click, so this must run directly from the button's handler.
  const bool pageLabels = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  if (EditPageLabels(state_, pageLabels, window_)) state_.MarkChanged();
}

void SettingsPanel::EditLayout() {
  const bool photoblog = state_.Page().pageType == page_type::kPhotoblog;
  if (photoblog ? EditPhotoblogStyle(state_, window_) : EditCalendarStyle(state_, window_)) state_.MarkChanged();
}

void SettingsPanel::EditDataFieldsOfPage() {
  bool databaseChanged = false;
  if (!EditPageDataFields(state_, databaseChanged)) return;
  // A copy, so that the kind and id passed to the palette after the save are those of the page
  // that was edited. The palette is told only when the save succeeded.
  const PanelPage page = state_.Page();
  if (databaseChanged && page.pageType != page_type::kGuestbook)
    ShowMessage(
        "To apply changes online, please do upload then visit shop/catalog online administration and click on update "
        "database button in settings section!",
        kIconInformation);
  state_.MarkChanged();
  // Saved at once, so the palette and the next build see the new fields.
  if (SaveSettings()) palettePort().PageChanged(page.pageType, page.pageId, 0);
}

void SettingsPanel::OpenOfflineMedia(QWidget* below) {
  // Made on first use and then kept. The holder owns it, not the page that is lent out.
  if (!offlineMedia_) offlineMedia_ = new OfflineMediaPopup(holder_);
  offlineMedia_->Open(below, state_.ProjectFolder(), state_.Page().pageType == page_type::kPodcast);
  state_.MarkChanged();
}

void SettingsPanel::LinkListerFields(QComboBox* linked) {
  state_.LinkListerFields(linked->currentText().toStdString());
  // The price and limit lists offer the fields now in force, keeping a choice still listed.
  QWidget* page = Page("advpage_lister");
  for (const SettingRow& row : state_.Shown()->rows) {
    if (row.source != kPriceFields && row.source != kLimitFields) continue;
    auto* combo = qobject_cast<QComboBox*>(RowControl(page, row));
    if (!combo) continue;
    // Refilling clears the choice, so its text is remembered and looked up again. These lists
    // store what they show, so the text is enough; a field no longer listed gives -1, no
    // selection.
    const QString chosen = combo->currentText();
    FillRowItems(page, row, PanelSourceItems(row.source, state_));
    const int kept = combo->findText(chosen);
    combo->setCurrentIndex(kept);
  }
  ApplyRules();
}

void SettingsPanel::RefillLinkedViews() {
  const SettingsPage* shown = state_.Shown();
  TWeb_Tree* tree = MainWebTree();
  const PageTreeNode* selected = tree ? tree->View().Selected() : nullptr;
  // The views are listed for the page selected in the tree, so without a selection there is
  // nothing to refill.
  if (!shown || !selected) return;
  QWidget* page = Page(PanelText(shown->objectName));
  for (const SettingRow& row : shown->rows) {
    if (row.source != kDetailPages || !RowApplies(row, state_.Page().pageType)) continue;
    FillRowItems(page, row, PanelDetailPages(selected->tag));
    // Item 0 is the blank, so the first real view is chosen when there is one. This replaces the
    // earlier choice, and the page is marked as changed for it.
    if (auto* views = qobject_cast<QComboBox*>(RowControl(page, row)))
      views->setCurrentIndex(views->count() > 1 ? 1 : 0);
    state_.MarkChanged();
  }
}

}  // namespace vlm::sp_panel
