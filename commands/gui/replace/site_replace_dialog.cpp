/*
 * Collects what to replace into a ReplaceRequest, has the user confirm it and runs it over the
 * page table. The chosen field decides which inputs show and which choices are enabled:
 * ConfigureForField reacts to a new field and ends in UpdateConditionControls, which also reacts
 * to the search scope. Request reads the controls back, and RunReplace passes the result to
 * RunSiteReplace with a page editor access and a progress callback. The combo boxes are read by
 * index into fields_ and sources_, so list and vector must keep the same order.
 */
#include "commands/gui/replace/site_replace_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/core/replace/site_replace.h"
#include "commands/gui/replace/main_page_editor_access.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/gui/text/qt_strings.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

// Lets only what the column can hold into a value memo: digits for integer
// columns, digits and one decimal separator for number columns.
class NumberKeyFilter : public QObject {
 public:
  // The memo is also the parent, so the filter is deleted together with the memo it watches.
  explicit NumberKeyFilter(QPlainTextEdit* memo) : QObject(memo), memo_(memo) { memo->installEventFilter(this); }
  void SetKind(ValueKind kind) { kind_ = kind; }

 protected:
  // Returning true swallows the key, false lets the memo handle it. Keys without printable text,
  // such as Backspace or the arrows, pass, and so do digits; other printable keys are swallowed.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsNumberKind(kind_)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text[0].isPrint() || text[0].isDigit()) return false;
    // Comma and point both stand for the locale's decimal separator: where that is a comma, typing
    // "1.5" gives "1,5". A second separator is dropped, and the typed key itself is swallowed
    // below in either case.
    if (kind_ != ValueKind::kInteger && (text == "," || text == ".")) {
      const QString separator = QLocale().decimalPoint();
      if (!memo_->toPlainText().contains(separator)) memo_->insertPlainText(separator);
    }
    return true;
  }

 private:
  QPlainTextEdit* memo_;
  ValueKind kind_ = ValueKind::kNone;
};

namespace {

QPlainTextEdit* ValueMemo(const char* name) {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(name);
  // Tab moves on to the next control instead of putting a tab character into the value.
  memo->setTabChangesFocus(true);
  memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 4);
  return memo;
}

QComboBox* YesNoList(const char* name) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  // The chosen entry's text goes into the request as it stands, so the blank first entry yields an
  // empty value.
  list->addItems({"", "Yes", "No"});
  return list;
}

QDateEdit* DateBox(const char* name) {
  auto* date = new QDateEdit(QDate::currentDate());
  date->setObjectName(name);
  date->setDisplayFormat("dd/MM/yyyy");
  date->setCalendarPopup(true);
  return date;
}

QRadioButton* Choice(const char* caption, const char* name) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(name);
  return button;
}

TDateTime DayValue(const QDateEdit* edit) {
  const QDate date = edit->date();
  return EncodeDateTime({date.year(), date.month(), date.day()});
}

// With no settings loaded the project counts as UTF-8.
bool ReplaceProjectWritesUtf8() {
  const TWebIni* settings = WebIni();
  return settings == nullptr || settings->UNICODE2;
}

}  // namespace

SiteReplaceDialog::SiteReplaceDialog(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("dlReplace");
  setWindowTitle("Replace");
  setMinimumHeight(500);
  cb_field = new QComboBox;
  cb_field->setObjectName("cb_field");
  cb_category = new QComboBox;
  cb_category->setObjectName("cb_category");
  rb_wherevalue = Choice("Where value is", "rb_wherevalue");
  rb_allrecords = Choice("In all records", "rb_allrecords");
  rb_whereempty = Choice("Where empty", "rb_whereempty");
  rb_wherevalue->setChecked(true);
  mm_search = ValueMemo("mm_search");
  cb_searchyesno = YesNoList("cb_searchyesno");
  de_search = DateBox("de_search");
  rb_value = Choice("Value", "rb_value");
  rb_fromfield = Choice("Value from field", "rb_fromfield");
  rb_clear = Choice("Clear current value", "rb_clear");
  rb_value->setChecked(true);
  cb_sourcefield = new QComboBox;
  cb_sourcefield->setObjectName("cb_sourcefield");
  mm_replace = ValueMemo("mm_replace");
  cb_replaceyesno = YesNoList("cb_replaceyesno");
  de_replace = DateBox("de_replace");
  rb_add = Choice("Add", "rb_add");
  rb_replace = Choice("Replace", "rb_replace");
  rb_replacesearch = Choice("Replace search string", "rb_replacesearch");
  rb_replace->setChecked(true);
  cb_widgets = new QCheckBox("Search In Widgets and Insert Html ");
  cb_widgets->setObjectName("cb_widgets");
  searchKeys_ = new NumberKeyFilter(mm_search);
  replaceKeys_ = new NumberKeyFilter(mm_replace);
  progress = new QProgressBar;
  progress->setObjectName("progress");

  auto* top = new QFormLayout;
  top->addRow("Field:", cb_field);
  top->addRow("In Menu:", cb_category);
  // Radio buttons exclude one another among the children of one parent, so the scope, the new
  // value and the mode need a group box apiece; in a common parent, checking "Value" would uncheck
  // "Where value is".
  auto* condition = new QGroupBox("Search");
  auto* conditionLayout = new QVBoxLayout(condition);
  for (QWidget* w : std::initializer_list<QWidget*>{rb_wherevalue, rb_allrecords, rb_whereempty, mm_search,
                                                    cb_searchyesno, de_search})
    conditionLayout->addWidget(w);
  auto* newValue = new QGroupBox("New value");
  auto* newValueLayout = new QVBoxLayout(newValue);
  auto* fromField = new QHBoxLayout;
  fromField->addWidget(rb_fromfield);
  fromField->addWidget(cb_sourcefield, 1);
  newValueLayout->addWidget(rb_value);
  // The buttons in the nested row still become children of the newValue box, so rb_fromfield stays
  // exclusive with rb_value and rb_clear.
  newValueLayout->addLayout(fromField);
  newValueLayout->addWidget(rb_clear);
  for (QWidget* w : std::initializer_list<QWidget*>{mm_replace, cb_replaceyesno, de_replace})
    newValueLayout->addWidget(w);
  auto* mode = new QGroupBox("Mode");
  auto* modeLayout = new QHBoxLayout(mode);
  for (QWidget* w : std::initializer_list<QWidget*>{rb_add, rb_replace, rb_replacesearch}) modeLayout->addWidget(w);
  auto* layout = new QVBoxLayout(panelMain);
  layout->addLayout(top);
  layout->addWidget(condition);
  layout->addWidget(newValue);
  layout->addWidget(mode);
  layout->addWidget(cb_widgets);
  layout->addWidget(progress);
  layout->addStretch(1);

  Dataset& pages = dm().tabWeb;
  // The lists are filled before the signals are connected, so adding the first field does not run
  // ConfigureForField on a half-filled dialog; the constructor calls it once at its end.
  fields_ = ReplaceableFields(pages);
  for (const OfferedField& field : fields_) cb_field->addItem(Q(field.caption));
  for (const std::string& category : CategoryChoices(pages)) cb_category->addItem(Q(category));
  connect(cb_field, &QComboBox::currentIndexChanged, this, &SiteReplaceDialog::ConfigureForField);
  // activated comes from a choice by the user, not from code. Refilling this list in
  // ConfigureForField therefore leaves the new value choice alone.
  connect(cb_sourcefield, &QComboBox::activated, this, [this] { rb_fromfield->setChecked(true); });
  for (QRadioButton* scope : {rb_wherevalue, rb_allrecords, rb_whereempty})
    connect(scope, &QRadioButton::toggled, this, &SiteReplaceDialog::UpdateConditionControls);
  connect(btn_Ok, &QPushButton::clicked, this, &SiteReplaceDialog::RunReplace);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ConfigureForField();
}

// The reference points into fields_, which stays unchanged after the constructor. With no field
// selected (index -1) it refers to a static default field, so callers need no null check.
const OfferedField& SiteReplaceDialog::Target() const {
  static const OfferedField kNone;
  const int index = cb_field->currentIndex();
  return index >= 0 ? fields_[static_cast<size_t>(index)] : kNone;
}

void SiteReplaceDialog::ConfigureForField() {
  const ValueKind kind = Target().kind;
  const bool text = kind == ValueKind::kText || kind == ValueKind::kMemo;
  de_search->setVisible(kind == ValueKind::kDate);
  de_replace->setVisible(kind == ValueKind::kDate);
  cb_searchyesno->setVisible(kind == ValueKind::kBoolean);
  cb_replaceyesno->setVisible(kind == ValueKind::kBoolean);
  // Number and page content fields use the memos too; just dates and yes/no values have inputs of
  // their own.
  const bool memos = kind != ValueKind::kBoolean && kind != ValueKind::kDate;
  mm_search->setVisible(memos);
  mm_replace->setVisible(memos);
  searchKeys_->SetKind(kind);
  replaceKeys_->SetKind(kind);
  // Both memos restart at 0 when a number field is chosen, which replaces text left from a field
  // of another kind that the key filter would not have let in.
  if (IsNumberKind(kind)) {
    mm_search->setPlainText("0");
    mm_replace->setPlainText("0");
  }
  rb_clear->setEnabled(text || kind == ValueKind::kBoolean);
  rb_add->setEnabled(text);
  rb_replace->setEnabled(text);
  cb_widgets->setEnabled(kind == ValueKind::kPageContent);
  // The possible sources depend on the target field, so the list is rebuilt on each change of
  // field. Request later indexes sources_ by the row of this list.
  sources_ = SourceFieldsFor(fields_, Target());
  cb_sourcefield->clear();
  for (const OfferedField& field : sources_) cb_sourcefield->addItem(Q(field.caption));
  cb_sourcefield->setEnabled(!sources_.empty());
  rb_fromfield->setEnabled(!sources_.empty());
  // Without a source field "Value from field" cannot be carried out, so the choice falls back to a
  // plain value.
  if (sources_.empty() && rb_fromfield->isChecked()) rb_value->setChecked(true);
  UpdateConditionControls();
}

// The search inputs count just for "Where value is". Switching the scope toggles two buttons, one
// off and one on, so this runs twice; it merely derives the states again from the buttons.
void SiteReplaceDialog::UpdateConditionControls() {
  const bool whereValue = rb_wherevalue->isChecked();
  mm_search->setEnabled(whereValue);
  cb_searchyesno->setEnabled(whereValue);
  de_search->setEnabled(whereValue);
  const ValueKind kind = Target().kind;
  // Replacing the search string needs a string to look for, so it takes both the value scope and a
  // field of text or page content.
  rb_replacesearch->setEnabled(
      whereValue && (kind == ValueKind::kText || kind == ValueKind::kMemo || kind == ValueKind::kPageContent));
}

ReplaceRequest SiteReplaceDialog::Request() const {
  ReplaceRequest request;
  request.field = Target();
  // The last branch is the default: a request is limited to a search value unless one of the other
  // two scopes is checked.
  request.scope = rb_allrecords->isChecked()   ? ReplaceScope::kAllRecords
                  : rb_whereempty->isChecked() ? ReplaceScope::kWhereEmpty
                                               : ReplaceScope::kWhereValueIs;
  request.source = rb_fromfield->isChecked() ? NewValueSource::kFromField
                   : rb_clear->isChecked()   ? NewValueSource::kClear
                                             : NewValueSource::kValue;
  // The source field is filled in whenever one is listed, even if the new value comes from
  // elsewhere; request.source tells which applies.
  if (cb_sourcefield->currentIndex() >= 0)
    request.sourceField = sources_[static_cast<size_t>(cb_sourcefield->currentIndex())];
  request.mode = rb_add->isChecked()             ? ReplaceMode::kAdd
                 : rb_replacesearch->isChecked() ? ReplaceMode::kReplaceSearchString
                                                 : ReplaceMode::kReplace;
  // The first entry means no limit to one menu, so index 0, like -1 for an empty list, leaves the
  // category unset.
  if (cb_category->currentIndex() > 0) request.category = S(cb_category->currentText());
  const bool boolean = request.field.kind == ValueKind::kBoolean;
  request.searchText = S(boolean ? cb_searchyesno->currentText() : mm_search->toPlainText());
  request.newText = S(boolean ? cb_replaceyesno->currentText() : mm_replace->toPlainText());
  if (request.field.kind == ValueKind::kDate) {
    request.searchDate = DayValue(de_search);
    request.newDate = DayValue(de_replace);
  }
  // A tick set while page content was chosen stays when another field disables the box; testing
  // isEnabled keeps it out of that field's request.
  request.inWidgets = cb_widgets->isEnabled() && cb_widgets->isChecked();
  return request;
}

// The request is read once, before the question, so what the user confirms is exactly what runs.
// Answering no leaves the dialog open with its settings.
void SiteReplaceDialog::RunReplace() {
  if (cb_field->currentIndex() < 0) return;
  const ReplaceRequest request = Request();
  if (!AskYesNo(BuildReplaceConfirmation(request), kIconQuestion)) return;
  MainPageEditorAccess editors;
  ReplaceRun run;
  run.projectUtf8 = ReplaceProjectWritesUtf8();
  run.editors = &editors;
  run.progress = [this](int done, int total) {
    // The maximum is set first because QProgressBar ignores a value outside its range: with the
    // initial maximum of 100, a value of 150 would not show.
    progress->setMaximum(total);
    progress->setValue(done);
  };
  setCursor(Qt::WaitCursor);
  const ReplaceOutcome outcome = RunSiteReplace(dm().tabWeb, request, run);
  unsetCursor();
  ShowMessage(ReplaceOutcomeText(outcome), outcome.error.empty() ? kIconInformation : kIconError);
  // The dialog closes after an error as well, once the outcome has been shown.
  accept();
}

void ShowSiteReplace(QWidget* mainWindow) {
  // Built anew for each call, so the field and menu lists come from the table as it is now.
  SiteReplaceDialog dialog(mainWindow);
  dialog.exec();
}

}  // namespace vlm
