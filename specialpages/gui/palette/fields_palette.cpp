/*
 * Fills a tool window with the entries that suit a page type or form kind, and turns the chosen
 * one into text, pictures, buttons or audio players in an editor. LoadForPage builds the list,
 * ShowItemSettings sets the panels for one row, Options reads the widgets back, and
 * PlanPaletteInsert makes from them the plan that RunPlan carries out. The widgets are the state
 * an insertion works on, so they must belong to the entry before Options runs; shown_ records
 * which row they stand for. Page editors come in through the port and dialogs through
 * SetPaletteTarget, and both work on the one palette held here.
 */
#include "specialpages/gui/palette/fields_palette.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commands/core/inserts/audio_player_insert.h"
#include "editor/core/api/editor.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "editor/core/toolbar/text_button.h"
#include "editor/gui/input/drop_input.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/not_built.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/dataset/dataset.h"
#include "shell/core/page_editor/palette_port.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/lister/data_fields.h"
#include "properties/core/item_properties/image_scale.h"

namespace vlm {
namespace {

// The owner widget deletes the palette as its child. QPointer then turns null, so the users below
// test it before they call.
QPointer<Tfrm_FieldsWeb> programPalette;
// Not owned: whoever sets it must reset it through SetPaletteTarget(nullptr, ...) before the
// editor goes away, because double clicks insert straight into it.
editor::IEditor* paletteTarget = nullptr;  // an open dialog's mini editor
// Has a meaning only while paletteTarget is set; the ribbon button then lists for this kind and
// not for the current page.
int paletteTargetKind = 0;

QString PaletteText(const std::string& text) { return QString::fromStdString(text); }

// The data field list a lister, shop or guestbook page lists: its main
// page's (or the linked page's) settings, else the default set.
std::string PaletteDataFields(int pageType, int pageId) {
  // An empty result means no field list at all: for a guestbook without MySQL, and for page types
  // that are no lister palette types.
  const bool guestbook = pageType == page_type::kGuestbook;
  const TWebIni* settings = WebIni();
  if (guestbook && !(settings && settings->MYSQL_ENABLED)) return {};
  if (!guestbook && !IsListerPaletteType(pageType)) return {};
  int mainId = pageId;
  // The settings are kept with the main page, whose id lies a fixed distance below that of its
  // sub-pages. A shop cart page with id 24 reads from page 20, a catalog detail page with id 24
  // from page 23.
  switch (pageType) {
    case page_type::kShopCategories: mainId -= 6; break;
    case page_type::kShopDetail: mainId -= 5; break;
    case page_type::kShopCart: mainId -= 4; break;
    case page_type::kCatalogCategories: mainId -= 2; break;
    case page_type::kCatalogDetail: mainId -= 1; break;
    default: break;
  }
  PageSettingsStore& store = pageSettingsStore();
  // The link is looked up on the main page, so the offset has to be taken off first. One link is
  // followed, not a chain, and a text that is no number gives 0, which means no link.
  const int linked = std::atoi(store.ReadPageSetting(mainId, "LINKEDID", "0").c_str());
  if (linked > 0) mainId = linked;
  if (guestbook) return store.ReadPageSetting(mainId, "GUESTBOOK_DFIELDS", DefaultGuestbookFields());
  // Relies on the numeric order of the page types: those from kCatalog upwards get the lister
  // defaults, the lower ones the shop defaults. A new type has to be numbered on the right side of
  // kCatalog.
  const bool lister = pageType >= page_type::kCatalog;
  return store.ReadPageSetting(mainId, "LISTER_FIELDS", lister ? DefaultListerFields() : DefaultShopFields());
}

// A placeholder picture of the program's install/PageTemplates, copied into
// the project's pictures; false when the program has no such picture.
bool InsertPlaceholder(editor::IEditor& editor, const std::string& file, const std::string& tag, int size) {
  // Just the file name counts; a folder in the given path is dropped. The search ignores case, so
  // the name also matches on a file system that tells cases apart.
  const std::string name = FileNameOf(file);
  const std::string source = FindPathNoCase(ProgramFolder() + "install/PageTemplates/" + name);
  const TWebIni* settings = WebIni();
  if (name.empty() || source.empty() || !settings) return false;
  const std::string copy = settings->ProjectFolder() + "images/" + name;
  // A picture of this name already in the project is kept and used as it is, so a second insertion
  // does not overwrite what the user made of it.
  if (!IsFile(copy)) CopyFileTo(source, copy);
  richdoc::Item picture = richdoc::PictureItem(name);
  picture.tag = tag;
  picture.graphic = editor::LoadDroppedPicture(copy);
  // The placeholder takes a square of the given size, whatever the proportions of the picture
  // file.
  picture.width = picture.height = size;
  picture.paraStyle = editor.CurrentParaStyle();
  return editor.InsertItem(std::move(picture));
}

// Presses on the list start dragging the entry under the mouse.
class PaletteList : public QListWidget {
 public:
  // The callback gets the row, which is also the index into the palette's items.
  PaletteList(QWidget* parent, std::function<void(int)> drag) : QListWidget(parent), drag_(std::move(drag)) {}

 protected:
  // With the left button down, the press has already chosen the row, so the move starts a drag of
  // the current one. Other moves must reach the base class, which sends the itemEntered signal
  // that the hint label lives on.
  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->buttons() & Qt::LeftButton) && currentRow() >= 0)
      drag_(currentRow());
    else
      QListWidget::mouseMoveEvent(event);
  }

 private:
  std::function<void(int)> drag_;
};

// The palette as the page editors reach it.
class FieldsPalettePort : public PalettePort {
 public:
  // Inserts by the palette's current row and settings. As long as the palette has not been made,
  // nothing is inserted.
  void InsertSelected(editor::IEditor& editor, int pageType) override {
    Tfrm_FieldsWeb* palette = programPalette;
    if (!palette) return;
    palette->InsertCurrent(editor);
  }
  // A hidden palette is not refilled, since the ribbon button loads it anew before showing it.
  // While a dialog has set its own target, the list stays with that dialog's form kind.
  void PageChanged(int pageType, int pageId, int parentType) override {
    if (programPalette && programPalette->isVisible() && paletteTarget == nullptr)
      programPalette->LoadForPage(pageType, pageId, parentType);
  }
};

}  // namespace

Tfrm_FieldsWeb::Tfrm_FieldsWeb(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("frm_FieldsWeb");
  setWindowTitle("Macros/Fields");
  KeepOnScreenWhileShown(*this);  // with its title bar, wherever it was left
  auto* column = new QVBoxLayout(this);
  label_draghint = Named(new QLabel(this), "label_draghint");
  lb_fields = Named(new PaletteList(this, [this](int index) { StartDrag(index); }), "lb_fields");
  lb_fields->setToolTip("Select Field/Macro with mouse and drag it to page.");
  // Without mouse tracking, itemEntered would come only with a button pressed and the hint would
  // not follow the pointer.
  lb_fields->setMouseTracking(true);
  column->addWidget(label_draghint);
  column->addWidget(lb_fields, 1);

  // Adds one settings box below the list and returns its form. The callers get the box itself back
  // through parentWidget(), to show and hide it as a whole.
  const auto panel = [this, column](const char* name) {
    auto* box = Named(new QWidget(this), name);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    column->addWidget(box);
    return form;
  };
  QFormLayout* caption = panel("panel_fieldCaption");
  panel_fieldCaption = caption->parentWidget();
  ed_caption = Named(new QLineEdit(panel_fieldCaption), "ed_caption");
  lbl_caption = new QLabel("Caption", panel_fieldCaption);
  caption->addRow(lbl_caption, ed_caption);
  QFormLayout* first = panel("panel_firstitem");
  panel_firstitem = first->parentWidget();
  ed_firstItem = Named(new QLineEdit(panel_firstitem), "ed_firstItem");
  first->addRow("First Item", ed_firstItem);
  QFormLayout* hidden = panel("panel_hidden");
  panel_hidden = hidden->parentWidget();
  ed_fieldName = Named(new QLineEdit(panel_hidden), "ed_fieldName");
  // A field name becomes a form control's name: letters, digits, "-" and "_".
  connect(ed_fieldName, &QLineEdit::textEdited, this, [this](QString text) {
    // Spaces have to be replaced before the filter, which would otherwise drop them: "first name!"
    // becomes "first_name", not "firstname". textEdited reports typing and not setText, so this
    // handler does not call itself, and names set by ShowItemSettings do not pass through it.
    text.replace(' ', '_');
    text.remove(QRegularExpression("[^A-Za-z0-9_-]"));
    // setText moves the cursor to the end, so it is called only when the filter changed something;
    // otherwise typing in the middle of a name would be disturbed.
    if (text != ed_fieldName->text()) ed_fieldName->setText(text);
  });
  ed_fieldValue = Named(new QLineEdit(panel_hidden), "ed_fieldValue");
  lbl_fieldValue = new QLabel("Value", panel_hidden);
  hidden->addRow("Name", ed_fieldName);
  hidden->addRow(lbl_fieldValue, ed_fieldValue);
  QFormLayout* decimals = panel("panel_decimals");
  panel_decimals = decimals->parentWidget();
  ud_decimals = Named(new QSpinBox(panel_decimals), "ud_decimals");
  ud_decimals->setRange(0, 5);
  decimals->addRow("Decimals", ud_decimals);
  QFormLayout* counter = panel("panel_counter");
  panel_counter = counter->parentWidget();
  cmb_counter = Named(new QComboBox(panel_counter), "cmb_counter");
  // The order is part of the meaning: Options passes the index plus one, so VISIBLE is 1, HIDDEN 2
  // and the homepage choice 3.
  cmb_counter->addItems({"VISIBLE", "HIDDEN", "VISIBLE ON HOMEPAGE ONLY"});
  counter->addRow("Visibility", cmb_counter);
  QFormLayout* request = panel("panel_fieldsRequest");
  panel_fieldsRequest = request->parentWidget();
  memo_value = Named(new QPlainTextEdit(panel_fieldsRequest), "memo_value");
  memo_value->setMaximumHeight(48);
  chb_required = Named(new QCheckBox("Required", panel_fieldsRequest), "chb_required");
  ud_size = Named(new QSpinBox(panel_fieldsRequest), "ud_size");
  ud_size->setMinimum(1);
  request->addRow("Value", memo_value);
  request->addRow(chb_required);
  request->addRow("Size", ud_size);
  cmb_calendar_language = Named(new QComboBox(panel_fieldsRequest), "cmb_calendar_language");
  cmb_calendar_language->addItems({"English", "French", "German", "Bulgarian", "Czech", "Dutch", "Hebrew", "Hungarian",
                                   "Italian", "Norwegian", "Polish", "Portuguese", "Russian", "Slovenian", "Spanish"});
  cmb_calendar_format = Named(new QComboBox(panel_fieldsRequest), "cmb_calendar_format");
  cmb_calendar_format->addItems({"mm/dd/yy", "yy-mm-dd", "d M, y", "d MM, y", "DD, d MM, yy"});
  request->addRow("Language", cmb_calendar_language);
  request->addRow("Format", cmb_calendar_format);

  QFormLayout* scale = panel("panel_scale_mysql");
  panel_scale_mysql = scale->parentWidget();
  cmb_scale_onclick = Named(new QComboBox(panel_scale_mysql), "cmb_scale_onclick");
  // ShowItemSettings picks defaults by index and Options passes the index on, so a changed order
  // changes what gets inserted.
  cmb_scale_onclick->addItems({"tooltip", "multibox", "nothing"});
  cmb_scale_method = Named(new QComboBox(panel_scale_mysql), "cmb_scale_method");
  ed_scale_size = Named(new QLineEdit(panel_scale_mysql), "ed_scale_size");
  // Allows up to four digits and also an empty text, so Options can deliver an empty size.
  ed_scale_size->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), ed_scale_size));
  scale->addRow("On click display", cmb_scale_onclick);
  scale->addRow("Main Image ", cmb_scale_method);
  scale->addRow("Size", ed_scale_size);

  QFormLayout* audio = panel("panel_flashaudio");
  panel_flashaudio = audio->parentWidget();
  chb_addPlayer = Named(new QCheckBox("Add Player", panel_flashaudio), "chb_addPlayer");
  cmb_player = Named(new QComboBox(panel_flashaudio), "cmb_player");
  // These texts are values as well as labels: Options hands over the current text, and it ends up
  // as the player name of the inserted object.
  cmb_player->addItems({"Advanced", "html5AudioVideo", "html5_button", "Advanced MP3"});
  audio->addRow(chb_addPlayer);
  audio->addRow("Player", cmb_player);

  // Showing an entry resets its settings to the defaults. The test against shown_ keeps what the
  // user typed when the row is already on show, and -1 stands for no current row.
  connect(lb_fields, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != shown_) ShowItemSettings(row);
  });
  connect(lb_fields, &QListWidget::itemEntered, this, [this](QListWidgetItem* entry) {
    const int row = lb_fields->row(entry);
    // A hint of "1" is a marker for database fields and is replaced by a readable text; other
    // hints are shown as they are.
    const std::string hint = row >= 0 && row < static_cast<int>(items_.size()) ? items_[row].hint : std::string();
    label_draghint->setText(hint == "1" ? "Database fields" : PaletteText(hint));
  });
  connect(lb_fields, &QListWidget::itemDoubleClicked, this, [this] {
    // An open dialog's editor goes before the page editor. With neither of them, the double click
    // does nothing.
    if (paletteTarget) return InsertCurrent(*paletteTarget);
    if (PageEditorHost* host = MainPageEditor()) InsertCurrent(host->Editor());
  });
  // Each entry's settings show when it is chosen, not all at once squeezed.
  HideItemSettings();
  resize(180, 420);
}

// Hiding is more than looks: Options reports from the hidden state whether the name, decimals,
// image and player panels apply.
void Tfrm_FieldsWeb::HideItemSettings() {
  for (QWidget* panel : {panel_fieldCaption, panel_firstitem, panel_hidden, panel_decimals, panel_counter,
                         panel_fieldsRequest, panel_scale_mysql, panel_flashaudio})
    panel->hide();
}

// Replaces items_ and the list together, row for row, because rows are used as indexes into
// items_. Settings typed for the earlier list are lost.
void Tfrm_FieldsWeb::LoadForPage(int pageType, int pageId, int parentType) {
  // A blog entry lists what its parent page's type offers; with a parent type of 0 it keeps its
  // own type.
  pageType_ = IsBlogEntryType(pageType) && parentType != 0 ? parentType : pageType;
  pageId_ = pageId;
  const TWebIni* settings = WebIni();
  const bool mysql = settings && settings->MYSQL_ENABLED;
  // The section depends on the page type and on whether MySQL is enabled. The page's own data
  // fields follow after the fixed entries.
  items_ = LoadPaletteSection(ProgramFolder() + "dll/spfields.dat", PaletteSectionName(pageType_, mysql));
  for (PaletteItem& item : DataFieldPaletteItems(pageType_, PaletteDataFields(pageType_, pageId)))
    items_.push_back(std::move(item));
  // Must be reset before a row is chosen, or row 0 of the new list could pass for the one already
  // shown.
  shown_ = -1;
  lb_fields->clear();
  for (const PaletteItem& item : items_) {
    QString caption = PaletteText(item.caption).toUpper();
    // Cuts the display only; items_ keeps the full caption. 21 characters stay whole, while 22 or
    // more are shown as the first 21 and two dots.
    if (caption.size() > 21) caption = caption.left(21) + "..";
    auto* entry = new QListWidgetItem(caption, lb_fields);
    entry->setTextAlignment(Qt::AlignCenter);
    // Separators take up a row too, which keeps row numbers and items_ in step.
    if (item.caption.empty()) entry->setFlags(Qt::NoItemFlags);  // a separator row
    // The text is white, so an entry without a colour gets a dark grey, and black is replaced by a
    // lighter grey. Other values are used as hex RGB.
    const std::string colour = item.colour.empty() ? "4F4F4F" : item.colour == "000000" ? "8B8B8B" : item.colour;
    if (!item.caption.empty()) {
      entry->setBackground(QColor(PaletteText("#" + colour)));
      entry->setForeground(Qt::white);
    }
  }
  lb_fields->setEnabled(!items_.empty());
  if (!items_.empty()) {
    lb_fields->setCurrentRow(0);
    ShowItemSettings(0);
  }
}

// Sets the panels from the entry: hides them, puts in the defaults, then shows those its code,
// value type or name calls for. Typed values are overwritten, so callers that only want the right
// entry on show compare with shown_ first.
void Tfrm_FieldsWeb::ShowItemSettings(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  shown_ = index;
  const PaletteItem& item = items_[index];
  const int code = item.code;
  const bool wholeForm = IsWholeFormPageType(pageType_);
  HideItemSettings();
  memo_value->clear();
  ed_caption->setText(PaletteText(item.defaultCaption));
  const bool named = IsNamedFormField(code);
  const bool captioned = code == 152 || code == 173 || (code >= 156 && code <= 159) || code == 161 || code == 162 ||
                         code == 164 || code == 165 || code == 204 || code == 1 || code == 150 || code == 151 ||
                         code == 238;
  panel_fieldCaption->setVisible(captioned);
  lbl_caption->setText(code == 152 || code == 173 ? "Name" : code == 204 ? "Section name" : "Caption");
  // Has to come after the default caption is set, as it replaces it.
  if (code == 204) ed_caption->setText("mysection");
  panel_firstitem->setVisible(code == 167);
  panel_hidden->setVisible(named);
  // A field starts with the entry's own name; the user may rename it.
  ed_fieldName->setText(named ? PaletteText(item.name) : QString());
  ed_fieldValue->clear();
  lbl_fieldValue->setVisible(code == 126);
  ed_fieldValue->setVisible(code == 126);
  panel_fieldsRequest->setVisible(named);
  if (named) {
    memo_value->setVisible(code != 237 && code != 238);
    // Doubled to 86 pixels for these three codes, against 48 for the others; two of them are
    // filled with three lines below.
    memo_value->setMaximumHeight(code == 234 || code == 244 || code == 245 ? 43 * 2 : 48);
    // The box appears only when the page type counts as a whole form and the code is one of these
    // four.
    chb_required->setVisible(wholeForm && (code == 230 || code == 231 || code == 234 || code == 246));
    ud_size->setVisible(code == 232 || code == 252);
    auto* rows = static_cast<QFormLayout*>(panel_fieldsRequest->layout());
    for (QComboBox* calendar : {cmb_calendar_language, cmb_calendar_format}) {
      // Hides the whole row, so the label goes with the combo box.
      rows->setRowVisible(calendar, code == 243);
      calendar->setCurrentIndex(0);
    }
    if (code == 244) memo_value->setPlainText("month(1-12)\nday(1-31)\nyear(1900-2020)");
    if (code == 243) memo_value->setPlainText("TODAY");
    if (code == 245) memo_value->setPlainText("hour(0-23)\nminute(00-59)\nsecond(00-59)");
  }
  if (item.valueType == 17 || item.valueType == 28 || code == 203) {
    // Thumbnails of blogs and galleries start small, a photo page's pictures large.
    using namespace page_type;
    // Three cases follow from this. A blog gets size 120 and "nothing" on click, a photoblog 600
    // and "nothing", other pages 200 and "multibox".
    const bool small =
        pageType_ == kBlog || pageType_ == kPhotoblogGallery || pageType_ == kPodcast || IsBlogEntryType(pageType_);
    cmb_scale_method->clear();
    // The choices depend on the page type and are refilled here. Empty parts are skipped, so a
    // line break at the end adds no blank choice; the second choice is then preselected.
    cmb_scale_method->addItems(PaletteText(GetImageScaleOptions(pageType_)).split("\r\n", Qt::SkipEmptyParts));
    cmb_scale_method->setCurrentIndex(1);
    cmb_scale_onclick->setCurrentIndex(small || pageType_ == kPhotoblog ? 2 : 1);
    ed_scale_size->setText(small ? "120" : pageType_ == kPhotoblog ? "600" : "200");
    panel_scale_mysql->show();
  }
  if (code == 168 || item.valueType == 34) {
    cmb_player->setCurrentIndex(0);
    chb_addPlayer->setVisible(code != 168);  // the player entry is a player in any case
    panel_flashaudio->show();
  }
  panel_decimals->setVisible(item.decimals || code == 17);
  panel_counter->setVisible(item.name == "%COUNTER%");
}

// Reads the widgets as they stand, including those in hidden panels; the four ...Panel flags tell
// which groups belong to the entry. The result fits an entry only after ShowItemSettings has run
// for it.
PaletteOptions Tfrm_FieldsWeb::Options() const {
  PaletteOptions o;
  o.pageType = pageType_;
  const TWebIni* settings = WebIni();
  // -1 stands for a Unicode project; otherwise the current page's charset counts, or 0 when there
  // is no page.
  o.charset = settings && settings->UNICODE2 ? -1 : (dm().tabWeb.RecordCount() > 0 ? GetPageCharset(dm().tabWeb) : 0);
  o.caption = ed_caption->text().toStdString();
  // isHidden and not isVisible: it tells whether the panel itself was hidden, and stays right when
  // the palette window is closed during an insertion.
  o.namePanel = !panel_hidden->isHidden();
  o.fieldName = ed_fieldName->text().toStdString();
  o.fieldValue = ed_fieldValue->text().toStdString();
  // The edit field separates lines with a bare line feed; the plan gets them as CR LF.
  o.defaultValue = memo_value->toPlainText().replace("\n", "\r\n").toStdString();
  o.decimalsPanel = !panel_decimals->isHidden();
  o.decimals = ud_decimals->value();
  o.required = chb_required->isChecked();
  o.listSize = ud_size->value();
  o.counterMode = cmb_counter->currentIndex() + 1;
  o.firstItem = ed_firstItem->text().toStdString();
  o.calendarLanguage = cmb_calendar_language->currentText().toStdString();
  o.calendarFormat = cmb_calendar_format->currentText().toStdString();
  o.imagePanel = !panel_scale_mysql->isHidden();
  o.scaleMethod = cmb_scale_method->currentIndex();
  o.scaleOnClick = cmb_scale_onclick->currentIndex();
  o.scaleSize = ed_scale_size->text().toStdString();
  o.playerPanel = !panel_flashaudio->isHidden();
  o.addPlayer = chb_addPlayer->isChecked();
  o.player = cmb_player->currentText().toStdString();
  return o;
}

// An empty list or a read-only editor ends it without a message. With no current row, the entry
// last shown is taken, or else the first one.
void Tfrm_FieldsWeb::InsertCurrent(editor::IEditor& editor) {
  if (items_.empty() || editor.readOnly()) return;
  int index = lb_fields->currentRow();
  if (index < 0) index = shown_ >= 0 ? shown_ : 0;
  // Options reads the panels, so they must belong to this entry before the plan is made; a row
  // already shown keeps the user's settings.
  if (index != shown_) ShowItemSettings(index);
  const PalettePlan plan = PlanPaletteInsert(items_[index], Options());
  // A refused plan stops here, before the counter setting or the editor is touched.
  if (!plan.refusal.empty()) return ShowMessage(plan.refusal, kIconWarning);
  if (plan.notBuilt) return SayNotInThisVersion("Inserting this palette entry");
  if (plan.useCounter)
    if (TWebIni* settings = WebIni()) settings->USECOUNTER = true;
  RunPlan(editor, plan);
}

// Carries out the steps in their order. The fields of a step change meaning with its kind: text is
// the text itself, a picture file, a button caption or a player name, and tag is the picture's
// tag, the button's parameters or the audio address.
void Tfrm_FieldsWeb::RunPlan(editor::IEditor& editor, const PalettePlan& plan) {
  PageEditorHost* host = MainPageEditor();
  for (const PaletteStep& step : plan.steps) {
    switch (step.kind) {
      case PaletteStep::Kind::Text: editor.InsertText(step.text); break;
      // The result is not looked at, so a placeholder without a picture is left out and the
      // remaining steps still run.
      case PaletteStep::Kind::Placeholder: InsertPlaceholder(editor, step.text, step.tag, step.size); break;
      case PaletteStep::Kind::FieldButton:
        // The button's place comes from the main page editor even when the target is a dialog's
        // editor. Without that host the step is skipped.
        if (host)
          editor::InsertButton(editor, host->ButtonPlace(),
                               {.caption = step.text, .kind = step.buttonKind, .params = step.tag});
        break;
      case PaletteStep::Kind::AudioPlayer:
      case PaletteStep::Kind::ButtonPlayer:
        if (TWebIni* settings = WebIni()) {
          const bool button = step.kind == PaletteStep::Kind::ButtonPlayer;
          InsertAudioPlayerObject(
              editor, *settings, ProgramFolder(),
              {.kind = button ? AudioPlayerObject::Kind::Button : AudioPlayerObject::Kind::SingleTrack,
               .player = step.text,
               .address = step.tag,
               .pageType = pageType_});
        }
        break;
    }
  }
}

// The entry is put on show first, because an insertion reads its settings from the panels. The
// drag carries the row number and no content.
void Tfrm_FieldsWeb::StartDrag(int index) {
  if (index != shown_) ShowItemSettings(index);
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  data->setData(editor::kPaletteMimeType, QByteArray::number(index));
  // The drag takes over the data object, and Qt deletes the drag itself after exec, so neither is
  // freed here.
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

// Called without an owner it only looks up the palette and may return null. The owner counts at
// the first creation; later ones are ignored.
Tfrm_FieldsWeb* FieldsPalette(QWidget* owner) {
  if (!programPalette && owner) programPalette = new Tfrm_FieldsWeb(owner);
  return programPalette;
}

// The target and kind are stored even when there is no palette yet, so that one opened later from
// the ribbon lists for the dialog.
void SetPaletteTarget(editor::IEditor* editor, int formKind) {
  paletteTarget = editor;
  paletteTargetKind = formKind;
  if (!programPalette) return;
  if (editor) {
    // A form kind takes the place of the page type, and there is no page behind it, hence id 0.
    programPalette->LoadForPage(formKind, 0, 0);
  } else if (AppState() == kProjectBound && dm().tabWeb.RecordCount() > 0) {
    Dataset& pages = dm().tabWeb;
    programPalette->LoadForPage(pages.FieldByName("W_PAGETYPE").AsInteger(), pages.FieldByName("W_ID").AsInteger(), 0);
  }
}

void InstallFieldsPalette(MainWindow& window) {
  // Static, because the port is handed over by address and has to outlive this function. It is set
  // before the ribbon is searched, so page editors reach the palette even if the button's group is
  // not found.
  static FieldsPalettePort port;
  setPalettePort(&port);
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  if (!group) return;
  auto* macros = new QAction("Macros/Fields", &window);
  macros->setObjectName("btn_macrosfields");
  // The window is also the context object, so the connection ends with it and the captured
  // reference is not used afterwards.
  QObject::connect(macros, &QAction::triggered, &window, [&window] {
    if (AppState() != kProjectBound || dm().tabWeb.RecordCount() == 0) return;
    Tfrm_FieldsWeb* palette = FieldsPalette(&window);
    Dataset& pages = dm().tabWeb;
    // The list is loaded at each click, since page changes are not followed while the palette is
    // hidden.
    if (paletteTarget)
      palette->LoadForPage(paletteTargetKind, 0, 0);
    else
      palette->LoadForPage(pages.FieldByName("W_PAGETYPE").AsInteger(), pages.FieldByName("W_ID").AsInteger(), 0);
    palette->show();
    palette->raise();
  });
  group->AddAction(macros);
}

}  // namespace vlm
