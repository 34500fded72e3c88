/*
 * Edits three parallel lists of a shop's payment providers: the control strings, the callback
 * strings and the callback switches, where one position in each belongs to one provider. ShowEntry
 * fills the tables and boxes from the lists, and StoreEntry turns them back into list entries.
 * current_ is the number of the entry on screen, counted from 1 and so one above the combo box
 * index, while modified_ decides whether leaving an entry stores it first. The dialog works on its
 * own copy of the lists, which the caller fetches with Lists() once the dialog is accepted.
 */
#include "specialpages/gui/payment/payment_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm::sp_panel {
namespace {

// Values are joined by "," in the lists, so a typed comma becomes a point.
class PaymentCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Editors that are not line edits are returned as they are. textEdited fires for the user's
    // typing but not for setText, so the replacement below does not trigger itself.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
        if (!text.contains(',')) return;
        // setText moves the cursor to the end, so its position is kept and put back. One character
        // replaces one, so it still fits: "1,5" with the cursor at 2 becomes "1.5" with the cursor
        // at 2.
        const int cursor = line->cursorPosition();
        line->setText(QString(text).replace(',', '.'));
        line->setCursorPosition(cursor);
      });
    return editor;
  }
};

QTableWidget* PaymentTable(QWidget* parent, const char* name) {
  auto* table = Named(new QTableWidget(0, 2, parent), name);
  table->setHorizontalHeaderLabels({"Key", "Value"});
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->hide();
  // setItemDelegate does not take ownership, so the table is made the delegate's parent to delete
  // it.
  table->setItemDelegate(new PaymentCellDelegate(table));
  return table;
}

void ShowPaymentRows(QTableWidget* table, const std::vector<std::string>& rows) {
  table->setRowCount(0);
  for (const std::string& row : rows) {
    // Only the first "=" splits a row, so a value may contain more of them: "a=b=c" shows key "a"
    // and value "b=c". Without any "=", substr takes the whole row as the key and the value stays
    // empty.
    const size_t equals = row.find('=');
    const int at = table->rowCount();
    table->insertRow(at);
    table->setItem(at, 0, new QTableWidgetItem(QString::fromStdString(row.substr(0, equals))));
    table->setItem(
        at, 1, new QTableWidgetItem(QString::fromStdString(equals == std::string::npos ? "" : row.substr(equals + 1))));
  }
  table->insertRow(table->rowCount());  // room for one more parameter
}

// The reverse of ShowPaymentRows. Rows whose key is blank after trimming are left out, which also
// drops the spare last row. A key without a value comes back with its "=", so "flag" is returned
// as "flag=".
std::vector<std::string> PaymentRowsOf(const QTableWidget* table) {
  std::vector<std::string> rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    // item() gives null for a cell that was never filled, as in the spare row, so both pointers
    // are checked before use.
    const QTableWidgetItem* key = table->item(row, 0);
    const QTableWidgetItem* value = table->item(row, 1);
    const QString keyText = key ? key->text().trimmed() : QString();
    if (keyText.isEmpty()) continue;
    rows.push_back(keyText.toStdString() + "=" + (value ? value->text().trimmed().toStdString() : std::string()));
  }
  return rows;
}

// Replaces the entry with that number, counted from 1, or appends the pair when there is no such
// entry. In a list of two, entry 2 is replaced while 0 or 3 adds a third; AddProvider passes 0 to
// append.
std::string SetPaymentEntry(std::string_view list, int entry, const std::string& pair) {
  std::vector<std::string> entries = PaymentEntries(list);
  if (entry >= 1 && entry <= static_cast<int>(entries.size()))
    entries[entry - 1] = pair;
  else
    entries.push_back(pair);
  return JoinPaymentEntries(entries);
}

// Entries count from 1 here too, and a number outside the list removes nothing.
std::string RemovePaymentEntry(std::string_view list, int entry) {
  std::vector<std::string> entries = PaymentEntries(list);
  if (entry >= 1 && entry <= static_cast<int>(entries.size())) entries.erase(entries.begin() + entry - 1);
  return JoinPaymentEntries(entries);
}

}  // namespace

PaymentDialog::PaymentDialog(PaymentLists lists, std::string definitions, QWidget* parent)
    : TfrmDefaultDialog(parent), lists_(std::move(lists)), definitions_(std::move(definitions)) {
  setObjectName("dlg_payment");
  setWindowTitle("Shop Payment Control String");
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 34);
  auto* column = new QVBoxLayout(panelMain);
  auto* bar = new QHBoxLayout();
  column->addLayout(bar);
  cmb_payment_id = Named(new QComboBox(panelMain), "cmb_payment_id");
  bar->addWidget(cmb_payment_id, 1);
  btn_addnew = Named(new QPushButton("Add", panelMain), "btn_addnew");
  btn_loaddefaults = Named(new QPushButton("Load Default Settings", panelMain), "btn_loaddefaults");
  btn_delete = Named(new QPushButton("Delete", panelMain), "btn_delete");
  chb_sandbox = Named(new QCheckBox("Sandbox", panelMain), "chb_sandbox");
  for (QWidget* widget : std::initializer_list<QWidget*>{btn_addnew, btn_loaddefaults, btn_delete, chb_sandbox})
    bar->addWidget(widget);
  vld_values = PaymentTable(panelMain, "vld_values");
  column->addWidget(vld_values, 2);
  chb_itemvars = Named(new QCheckBox("Send detailed product info", panelMain), "chb_itemvars");
  chb_itemvars->setChecked(true);
  column->addWidget(chb_itemvars);
  vle_itemvars = PaymentTable(panelMain, "vle_itemvars");
  column->addWidget(vle_itemvars, 1);
  chb_usecallback = Named(new QCheckBox("Use Callback (enable IPN)", panelMain), "chb_usecallback");
  chb_usecallback->setChecked(true);
  column->addWidget(chb_usecallback);
  vle_callbackstrings = PaymentTable(panelMain, "vle_callbackstrings");
  column->addWidget(vle_callbackstrings, 1);

  // A click in a table is enough to mark the entry as modified, so it may be stored again with the
  // same text.
  for (QTableWidget* table : {vld_values, vle_itemvars, vle_callbackstrings})
    connect(table, &QTableWidget::cellClicked, this, [this] { modified_ = true; });
  // activated reports only the user's choice. LoadEntries and AddProvider can therefore move the
  // combo box themselves without running ChooseProvider.
  connect(cmb_payment_id, &QComboBox::activated, this, &PaymentDialog::ChooseProvider);
  connect(btn_addnew, &QPushButton::clicked, this, [this] {
    QStringList choices;
    for (const std::string& id : ProviderChoices()) choices << QString::fromStdString(id);
    if (choices.isEmpty()) return;
    bool chosen = false;
    const QString id = QInputDialog::getItem(this, windowTitle(), "Payment provider", choices, 0, false, &chosen);
    if (chosen && !id.isEmpty()) AddProvider(id.toStdString());
  });
  connect(btn_loaddefaults, &QPushButton::clicked, this, [this] { LoadDefaults(); });
  connect(btn_delete, &QPushButton::clicked, this, [this] {
    const std::string id = cmb_payment_id->currentText().toStdString();
    if (AskYesNo("Remove control string for [" + id + "]?", kIconQuestion)) DeleteCurrent();
  });
  // clicked, unlike toggled, stays silent when ShowEntry sets the box from the lists, so showing
  // an entry never swaps its texts.
  connect(chb_sandbox, &QCheckBox::clicked, this, [this](bool on) {
    const std::string pairs = ProviderSetting(cmb_payment_id->currentText().toStdString(), "sandbox");
    // The callback's rows hold the provider's verification address, which
    // has a sandbox of its own too.
    for (QTableWidget* table : {vld_values, vle_callbackstrings})
      ShowPaymentRows(table, SwapSandboxTexts(PaymentRowsOf(table), pairs, on));
    modified_ = true;
  });
  // OK stores the entry on screen whatever modified_ says. Cancel only rejects, and the caller's
  // lists stay as they were.
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    StoreEntry(current_);
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because it fills the widgets created above.
  LoadEntries();
}

// Reads in two steps: the text under the provider's id first, then the named setting inside that
// text. This lets providers use the same setting names. An empty id gives an empty setting.
std::string PaymentDialog::ProviderSetting(const std::string& id, const char* name) const {
  if (id.empty()) return {};
  return ReadTagValue(ReadTagValue(definitions_, id), name);
}

std::vector<std::string> PaymentDialog::ProviderChoices() const {
  std::vector<std::string> ids;
  SplitToList('\n', ReadTagValue(definitions_, "type"), ids);
  // Line ends and trailing spaces are cut before the empty ids are erased, so a line holding only
  // spaces is dropped as well. "abc \r" becomes "abc".
  for (std::string& id : ids)
    while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) id.pop_back();
  std::erase(ids, std::string());
  return ids;
}

// Rebuilds the combo box from the control list alone and returns to the first entry, dropping the
// modified mark. Delete is hidden unless there are at least two providers, so the last one cannot
// be removed with the button.
void PaymentDialog::LoadEntries() {
  cmb_payment_id->clear();
  for (const std::string& entry : PaymentEntries(lists_.control))
    cmb_payment_id->addItem(QString::fromStdString(PaymentId(entry)));
  btn_delete->setVisible(cmb_payment_id->count() > 1);
  cmb_payment_id->setCurrentIndex(0);
  current_ = 1;
  modified_ = false;
  ShowEntry(1);
}

// Fills all widgets from the lists and overwrites whatever the tables held, so edits worth keeping
// must be stored before the call. A number outside the control list is shown as an empty entry.
void PaymentDialog::ShowEntry(int entry) {
  const std::vector<std::string> entries = PaymentEntries(lists_.control);
  const std::string pair = entry >= 1 && entry <= static_cast<int>(entries.size()) ? entries[entry - 1] : "";
  const std::string id = PaymentId(pair);
  const std::string control = PaymentValue(pair);
  const std::string sandbox = ProviderSetting(id, "sandbox");
  // The box is usable only if the provider's sandbox setting has at least two separators. It is
  // checked when field 2 of that setting occurs in the control string, in upper or lower case.
  chb_sandbox->setEnabled(CountSeparators(sandbox) >= 2);
  chb_sandbox->setChecked(
      chb_sandbox->isEnabled() &&
      QString::fromStdString(control).contains(QString::fromStdString(GetField(sandbox, 2)), Qt::CaseInsensitive));
  const ControlRows rows = SplitControlString(control);
  ShowPaymentRows(vle_itemvars, rows.itemVars);
  // Without a product block in the control string, both product widgets are disabled, and
  // StoreEntry then writes no product rows.
  chb_itemvars->setEnabled(rows.hasItemVars);
  vle_itemvars->setEnabled(rows.hasItemVars);
  ShowPaymentRows(vld_values, rows.rows);
  // The switch is looked up by provider id, whereas the control and callback strings are taken by
  // position.
  chb_usecallback->setChecked(PaymentCallbackOn(lists_.callbackOn, id));
  const std::vector<std::string> callbacks = PaymentEntries(lists_.callback);
  const std::string callback =
      entry >= 1 && entry <= static_cast<int>(callbacks.size()) ? PaymentValue(callbacks[entry - 1]) : "";
  ShowPaymentRows(vle_callbackstrings, SplitPaymentParameters(callback));
}

void PaymentDialog::StoreEntry(int entry) {
  const std::vector<std::string> entries = PaymentEntries(lists_.control);
  if (entry < 1 || entry > static_cast<int>(entries.size())) return;
  // The id comes from the list and not from the combo box, which already shows the newly chosen
  // provider when ChooseProvider stores the old one.
  const std::string id = PaymentId(entries[entry - 1]);
  // A disabled box can still be checked, so both states are tested. Clearing the box leaves the
  // product rows out of the control string.
  const bool items = chb_itemvars->isEnabled() && chb_itemvars->isChecked();
  const std::string control =
      JoinControlString(PaymentRowsOf(vld_values), items ? PaymentRowsOf(vle_itemvars) : std::vector<std::string>());
  lists_.control = SetPaymentEntry(lists_.control, entry, PaymentPair(id, control));
  lists_.callback = SetPaymentEntry(lists_.callback, entry,
                                    PaymentPair(id, JoinPaymentParameters(PaymentRowsOf(vle_callbackstrings))));
  lists_.callbackOn =
      SetPaymentEntry(lists_.callbackOn, entry, PaymentPair(id, chb_usecallback->isChecked() ? "TRUE" : "FALSE"));
  modified_ = false;
}

void PaymentDialog::ChooseProvider(int index) {
  const int entry = index + 1;
  // Choosing the same provider again returns early, since ShowEntry would replace unsaved table
  // edits with the stored texts.
  if (entry == current_) return;
  // The old entry must be stored before current_ changes and ShowEntry refills the tables, which
  // until then still hold its rows.
  if (modified_) StoreEntry(current_);
  current_ = entry;
  ShowEntry(entry);
}

// Replaces the current control and callback strings with the provider's "cs" and "rv" settings,
// discarding the rows on screen. The callback switch in the list is not touched, and ShowEntry
// sets its box from there again.
void PaymentDialog::LoadDefaults() {
  const std::string id = cmb_payment_id->currentText().toStdString();
  if (id.empty()) return;
  lists_.control = SetPaymentEntry(lists_.control, current_, PaymentPair(id, ProviderSetting(id, "cs")));
  lists_.callback = SetPaymentEntry(lists_.callback, current_, PaymentPair(id, ProviderSetting(id, "rv")));
  ShowEntry(current_);
}

void PaymentDialog::AddProvider(const std::string& id) {
  if (modified_) StoreEntry(current_);
  // Entry 0 appends to each of the three lists, which keeps equally long lists in step. The new
  // provider starts with its default strings and the callback off.
  lists_.control = SetPaymentEntry(lists_.control, 0, PaymentPair(id, ProviderSetting(id, "cs")));
  lists_.callback = SetPaymentEntry(lists_.callback, 0, PaymentPair(id, ProviderSetting(id, "rv")));
  lists_.callbackOn = SetPaymentEntry(lists_.callbackOn, 0, PaymentPair(id, "FALSE"));
  cmb_payment_id->addItem(QString::fromStdString(id));
  cmb_payment_id->setCurrentIndex(cmb_payment_id->count() - 1);
  // After addItem the count equals the new entry's number: with two providers before, it is now 3.
  current_ = cmb_payment_id->count();
  modified_ = false;
  ShowEntry(current_);
  btn_delete->setVisible(cmb_payment_id->count() > 1);
}

// Removes the same position from all three lists so that the later entries still match. Edits on
// screen are not stored first, as they belong to the entry being removed.
void PaymentDialog::DeleteCurrent() {
  lists_.control = RemovePaymentEntry(lists_.control, current_);
  lists_.callback = RemovePaymentEntry(lists_.callback, current_);
  lists_.callbackOn = RemovePaymentEntry(lists_.callbackOn, current_);
  LoadEntries();
}

}  // namespace vlm::sp_panel
