/*
 * Searches the page table by text or by a condition on one column and lists the hits, where moving
 * to another row selects that page in the main tree. InitSearch binds a SiteSearch to the current
 * table and loads the columns; it has to run again when the project changes. RunSearch leaves its
 * records in search_, from which ShowResults fills the grid, storing the page id in the cells for
 * OpenResultRow. fields_ runs parallel to cb_fields and is read by its index.
 */
#include "commands/gui/search/site_search_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/web/page_field_names.h"
#include "foundation/gui/text/qt_strings.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Columns are capped at this many pixels, and cell texts at the number of characters below.
constexpr int kMaxColumnWidth = 300;
constexpr int kShownContentLength = 200;

bool SearchProjectWritesUtf8() {
  const TWebIni* settings = WebIni();
  return settings == nullptr || settings->UNICODE2;
}

TDateTime DayOf(const QDate& date) { return EncodeDateTime({date.year(), date.month(), date.day()}); }

// What a result cell shows: texts decoded, page content as its plain text.
QString ResultCellText(Dataset& record, const OfferedField& field) {
  if (!IsTextKind(field.kind)) return Q(record.FieldByName(field.name).AsString());
  bool readable = true;
  std::string text = SearchableText(record, field, RecordCharsetOf(record, SearchProjectWritesUtf8()), readable);
  // Line breaks and runs of spaces collapse before the cut, so the limit counts visible text: 250
  // characters become 200 and an ellipsis, while 200 stay whole.
  QString shown = Q(text).simplified();
  if (shown.size() > kShownContentLength) shown = shown.left(kShownContentLength) + "…";
  return shown;
}

}  // namespace

SiteSearchWindow::SiteSearchWindow(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_search");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  setMinimumSize(605, 300);
  btn_Ok->setText("Search");

  rb_text = new QRadioButton("Search for text:");
  rb_text->setObjectName("rb_text");
  ed_text = new QLineEdit;
  ed_text->setObjectName("ed_text");
  rb_field = new QRadioButton("Search in field:");
  rb_field->setObjectName("rb_field");
  rb_field->setChecked(true);
  cb_fields = new QComboBox;
  cb_fields->setObjectName("cb_fields");
  cb_operators = new QComboBox;
  cb_operators->setObjectName("cb_operators");
  ed_value = new QLineEdit;
  ed_value->setObjectName("ed_value");
  dt_value = new QDateEdit(QDate::currentDate());
  dt_value->setObjectName("dt_value");
  dt_value->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
  dt_value->setCalendarPopup(true);
  grid_results = new QTableWidget;
  grid_results->setObjectName("grid_results");
  grid_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_results->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_results->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* form = new QFormLayout;
  form->addRow(rb_text, ed_text);
  form->addRow(rb_field, cb_fields);
  form->addRow("", cb_operators);
  form->addRow("", ed_value);
  form->addRow("", dt_value);
  auto* layout = new QVBoxLayout(panelMain);
  layout->addLayout(form);
  layout->addWidget(grid_results, 1);

  // Typing into the text edit means a text search; touching the field
  // controls means a field search.
  connect(ed_text, &QLineEdit::textEdited, this, [this] { rb_text->setChecked(true); });
  // activated reports choices by the user alone, so InitSearch can refill the list without
  // switching from text search to field search. A new field may have another kind, hence the new
  // operators and value control.
  connect(cb_fields, &QComboBox::activated, this, [this] {
    rb_field->setChecked(true);
    ShowValueControl();
  });
  connect(cb_operators, &QComboBox::activated, this, [this] { rb_field->setChecked(true); });
  connect(ed_value, &QLineEdit::textEdited, this, [this] {
    rb_field->setChecked(true);
    btn_Ok->setEnabled(true);
  });
  connect(dt_value, &QDateEdit::dateChanged, this, [this] { rb_field->setChecked(true); });
  connect(btn_Ok, &QPushButton::clicked, this, &SiteSearchWindow::RunSearch);
  connect(btn_Cancel, &QPushButton::clicked, this, &QWidget::hide);
  // The signal also comes when the current cell moves sideways; comparing rows keeps that from
  // opening the same page again.
  connect(grid_results, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
    if (row != previousRow) OpenResultRow(row);
  });
}

SiteSearchWindow::~SiteSearchWindow() = default;

// Replaces search_ and with it the earlier results, so the grid is emptied too. fields_ must be
// set before ShowValueControl, which looks up the selected column's kind in it.
void SiteSearchWindow::InitSearch() {
  Dataset& pages = dm().tabWeb;
  search_ = std::make_unique<SiteSearch>(pages, SearchProjectWritesUtf8());
  fields_ = pages.Active() ? SearchableFields(pages) : std::vector<OfferedField>{};
  cb_fields->clear();
  for (const OfferedField& field : fields_) cb_fields->addItem(Q(field.caption));
  const int preselected = dm().ProjectBound() ? 7 : 5;
  // The wanted index is held to the last column: with 4 columns 7 becomes 3, and with none it
  // becomes -1, no selection.
  cb_fields->setCurrentIndex(std::min(preselected, cb_fields->count() - 1));
  ShowValueControl();
  // Comes after ShowValueControl, which refills the operators and sets its own preselection; a
  // fresh window starts with the second operator where there is one.
  if (cb_operators->count() > 1) cb_operators->setCurrentIndex(1);
  grid_results->clear();
  grid_results->setRowCount(0);
  grid_results->setColumnCount(0);
  setWindowTitle("Search current project");
}

// Fits the controls to the selected column: a date edit for dates, otherwise the line edit, which
// is disabled for yes/no columns. Without a selection the column counts as text.
void SiteSearchWindow::ShowValueControl() {
  const int index = cb_fields->currentIndex();
  const ValueKind kind = index >= 0 ? fields_[static_cast<size_t>(index)].kind : ValueKind::kText;
  dt_value->setVisible(kind == ValueKind::kDate);
  ed_value->setVisible(kind != ValueKind::kDate);
  ed_value->setEnabled(kind != ValueKind::kBoolean);
  cb_operators->clear();
  for (const std::string& op : SearchOperators(kind)) cb_operators->addItem(Q(op));
  cb_operators->setCurrentIndex(PreselectedOperator(kind));
  cb_operators->setEnabled(cb_operators->count() > 0);
}

void SiteSearchWindow::RunSearch() {
  // Allows a search before the window was set up; without it search_ would be null below.
  if (!search_) InitSearch();
  if (!dm().tabWeb.Active()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Filled by the text search with the names of the columns that matched. A field search leaves it
  // empty, so its result shows just the menu name.
  std::vector<std::string> matched;
  if (rb_text->isChecked()) {
    matched = search_->SearchAllFields(S(ed_text->text()));
  } else if (cb_fields->currentIndex() >= 0) {
    // Operators are numbered from 1 here while the list counts from 0: the first entry gives 1,
    // and an empty list with index -1 gives 0. Text and date are both passed, whatever the
    // column's kind.
    FieldCondition condition{fields_[static_cast<size_t>(cb_fields->currentIndex())], cb_operators->currentIndex() + 1,
                             S(ed_value->text()), DayOf(dt_value->date())};
    search_->SearchInField(condition);
  }
  QGuiApplication::restoreOverrideCursor();
  ShowResults(matched);
}

void SiteSearchWindow::ShowResults(const std::vector<std::string>& matchedFields) {
  // Clearing and filling the grid can change its current cell, which would otherwise reach
  // OpenResultRow and switch the page in the main window.
  QSignalBlocker quiet(grid_results);
  grid_results->clear();
  Dataset* records = search_->Results();
  if (records == nullptr || records->IsEmpty()) {
    setWindowTitle("No records found");
    grid_results->setRowCount(0);
    grid_results->setColumnCount(0);
    return;
  }
  setWindowTitle(QString("%1 records found").arg(records->RecordCount()));
  std::vector<OfferedField> columns;
  // Finds a column's caption and kind by name. A name not in fields_ is shown as text under a
  // caption made from the name, so the menu name column can be built in any case.
  auto offered = [this](const std::string& name) {
    for (const OfferedField& field : fields_)
      if (SameNameIgnoringCase(field.name, name)) return field;
    return OfferedField{name, FieldNameToCaption(name), ValueKind::kText};
  };
  columns.push_back(offered("W_MENUNAME"));
  // The menu name already leads the row, so it is left out here: matches in it and in one other
  // column give two columns, not three.
  for (const std::string& name : matchedFields)
    if (!SameNameIgnoringCase(name, "W_MENUNAME")) columns.push_back(offered(name));
  grid_results->setColumnCount(static_cast<int>(columns.size()));
  QStringList headers;
  for (const OfferedField& column : columns) headers << Q(column.caption);
  grid_results->setHorizontalHeaderLabels(headers);
  grid_results->setRowCount(records->RecordCount());
  int row = 0;
  for (records->First(); !records->Eof(); records->Next(), ++row) {
    for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
      auto* cell = new QTableWidgetItem(ResultCellText(*records, columns[static_cast<size_t>(col)]));
      // The id ties the row to its page independently of the records' cursor, which moves on;
      // OpenResultRow reads it from column 0.
      cell->setData(Qt::UserRole, PageIdOf(*records));
      grid_results->setItem(row, col, cell);
    }
  }
  grid_results->resizeColumnsToContents();
  // Widths are fitted to the contents first and then capped: 450 pixels become 300, 120 stay.
  for (int col = 0; col < grid_results->columnCount(); ++col)
    if (grid_results->columnWidth(col) > kMaxColumnWidth) grid_results->setColumnWidth(col, kMaxColumnWidth);
}

// A row of -1, when no cell is current, has no item and ends here.
void SiteSearchWindow::OpenResultRow(int row) {
  QTableWidgetItem* cell = grid_results->item(row, 0);
  if (cell == nullptr) return;
  const int pageId = cell->data(Qt::UserRole).toInt();
  Dataset& pages = dm().tabWeb;
  // Nothing to do if the page is already the current one. An empty table goes on to the lookup and
  // its message.
  if (!pages.Active() || (!pages.IsEmpty() && PageIdOf(pages) == pageId)) return;
  // The lookup uses a dataset of its own, so testing whether the page still exists does not ask
  // the main table to move. A page deleted since the search ends in the message, as does a missing
  // tree.
  Dataset lookup;
  lookup.CloneCursor(pages);
  if (!LocatePage(lookup, pageId) || MainWebTree() == nullptr) {
    ShowMessage("Record not found!", kIconError);
    return;
  }
  MainWebTree()->SelectPageById(pageId);
}

void ShowSiteSearch(QWidget* mainWindow) {
  // The window is a child of the main window and may be deleted with it; QPointer then turns null
  // and the next call creates a new one. The empty field list of a new window makes InitSearch run
  // even if the table file is unchanged.
  static QPointer<SiteSearchWindow> window;
  static std::string tableFile;
  if (window.isNull()) window = new SiteSearchWindow(mainWindow);
  // Another project's table offers other columns.
  if (tableFile != dm().TableFileName() || window->cb_fields->count() == 0) {
    tableFile = dm().TableFileName();
    window->InitSearch();
  }
  window->show();
  window->raise();
}

}  // namespace vlm
