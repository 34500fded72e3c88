/*
 * Leads the user through three pages that turn a delimited text file into rows written to
 * importFile_. Next does the work between pages: ReadFields loads the source and lists its fields,
 * FillOutputFields carries the checked ones over to the last page, and WriteImportFile builds and
 * saves the rows. source_ and names_ are set when the first page is left and used again at the
 * end. The delimiters are read from their lists each time, which can't disagree with source_,
 * because leaving the first page always reads the source again.
 */
#include "commands/gui/tables/table_import_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/charsets.h"
#include "foundation/gui/dialogs/file_dialogs.h"

namespace vlm {
namespace {

// Indexed by step number, so the order must be that of the pages added to steps_.
constexpr const char* kImportStepCaptions[] = {"Import - select source", "Import - select fields", "Import"};
// Same order as the rows of cb_textdelimiter; 0 stands for "no delimiter".
constexpr char16_t kImportTextDelimiters[] = {u'"', u'\'', 0};

template <typename W>
W* ImportNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The length is passed along because a string view need not end in a null character.
QString ImportText(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
std::u16string ImportWide(const QString& s) { return s.toStdU16String(); }

}  // namespace

// Builds the three pages in step order, as a page's index in steps_ is its step number. The dialog
// opens without a source, so Next stays disabled until SetSource is called.
TfrmImp::TfrmImp(const std::string& importFile, int charset, QWidget* parent)
    : TfrmDefaultDialog(parent), importFile_(importFile) {
  setObjectName("TfrmImp");
  auto* column = new QVBoxLayout(panelMain);
  steps_ = new QStackedWidget(panelMain);
  column->addWidget(steps_, 1);

  auto* source = new QWidget;
  auto* sourceForm = new QFormLayout(source);
  auto* fileRow = new QHBoxLayout;
  ed_source = ImportNamed(new QLineEdit(source), "ed_source");
  ed_source->setReadOnly(true);
  btn_browse = ImportNamed(new QPushButton("Browse", source), "btn_browse");
  fileRow->addWidget(ed_source, 1);
  fileRow->addWidget(btn_browse);
  sourceForm->addRow("File", fileRow);
  cb_charset = ImportNamed(new QComboBox(source), "cb_charset");
  for (const CharsetChoice& choice : CharsetChoices()) cb_charset->addItem(choice.itemText);
  cb_charset->setCurrentIndex(CharsetToCharsetIndex(charset));
  sourceForm->addRow("Charset", cb_charset);
  cb_textdelimiter = ImportNamed(new QComboBox(source), "cb_textdelimiter");
  cb_textdelimiter->addItems({"\"", "'", "no delimiter"});
  sourceForm->addRow("Text Delimiter", cb_textdelimiter);
  cb_fielddelimiter = ImportNamed(new QComboBox(source), "cb_fielddelimiter");
  // The row number is used as an index into kImportFieldDelimiters, so both must keep the same
  // order and length.
  cb_fielddelimiter->addItems({";", ",", "|", "#", "@", "/", "\\", "*", "-", ".", "TAB", "space"});
  sourceForm->addRow("Field Delimiter", cb_fielddelimiter);
  chb_fieldnames = ImportNamed(new QCheckBox("First row contains field names", source), "chb_fieldnames");
  chb_fieldnames->setChecked(true);
  sourceForm->addRow(chb_fieldnames);
  memo_preview = ImportNamed(new QPlainTextEdit(source), "memo_preview");
  memo_preview->setReadOnly(true);
  sourceForm->addRow(memo_preview);
  steps_->addWidget(source);

  auto* fields = new QWidget;
  auto* fieldsColumn = new QVBoxLayout(fields);
  lst_fields = ImportNamed(new QListWidget(fields), "lst_fields");
  fieldsColumn->addWidget(lst_fields);
  steps_->addWidget(fields);

  auto* output = new QWidget;
  auto* outputForm = new QFormLayout(output);
  lst_order = ImportNamed(new QListWidget(output), "lst_order");
  // Dragging rows changes the order of the output fields, which WriteImportFile reads from top to
  // bottom.
  lst_order->setDragDropMode(QAbstractItemView::InternalMove);
  outputForm->addRow(lst_order);
  cb_sortfield = ImportNamed(new QComboBox(output), "cb_sortfield");
  outputForm->addRow("Order Results By", cb_sortfield);
  chb_includenames = ImportNamed(new QCheckBox("Include Field Names In First Row", output), "chb_includenames");
  outputForm->addRow(chb_includenames);
  steps_->addWidget(output);

  auto* buttons = new QHBoxLayout;
  btn_previous = ImportNamed(new QPushButton("Previous", panelMain), "btn_previous");
  btn_next = ImportNamed(new QPushButton("Next", panelMain), "btn_next");
  buttons->addStretch(1);
  buttons->addWidget(btn_previous);
  buttons->addWidget(btn_next);
  column->addLayout(buttons);
  btn_Ok->hide();  // the last step's Next imports
  resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 28);

  connect(btn_browse, &QPushButton::clicked, this, [this] {
    const QString chosen = SelectFile({}, this, "Import", "Text|*.txt|Csv|*.csv|Text and Csv|*.txt;*.csv|", false);
    if (!chosen.isEmpty()) SetSource(chosen.toStdString());
  });
  // currentIndexChanged also comes when code sets the row, so a charset changed by SetSource
  // refreshes the preview as well.
  connect(cb_charset, &QComboBox::currentIndexChanged, this, [this] { ShowPreview(); });
  connect(btn_next, &QPushButton::clicked, this, &TfrmImp::Next);
  connect(btn_previous, &QPushButton::clicked, this, &TfrmImp::Previous);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Has to come last, as it reads and sets controls from the whole dialog.
  ShowStep(0);
}

int TfrmImp::Step() const { return steps_->currentIndex(); }

// Only switches the page and adjusts the controls; Next does the checks and fills the page
// beforehand. The step must be 0 to 2, as it indexes the captions.
void TfrmImp::ShowStep(int step) {
  steps_->setCurrentIndex(step);
  setWindowTitle(kImportStepCaptions[step]);
  btn_previous->setEnabled(step > 0);
  btn_next->setEnabled(step > 0 || !ed_source->text().isEmpty());
  // A row of names can be offered only if the source has one to take them from.
  chb_includenames->setVisible(chb_fieldnames->isChecked());
}

void TfrmImp::SetSource(const std::string& fileName) {
  ed_source->setText(QString::fromStdString(fileName));
  const std::string bytes = LoadTextFile(fileName);
  const DecodedText decoded = DecodeTextBytes(bytes, true);
  // A byte order mark overrides the chosen charset with UTF-8; a file without one keeps the
  // current choice.
  if (decoded.mark != TextMark::kNone) cb_charset->setCurrentIndex(CharsetToCharsetIndex(kUtf8Charset));
  // Needed even after the line above, as the list sends no signal when its row doesn't change.
  ShowPreview();
  // The guess reads the preview's text, so the preview must be filled first. Missing lines count
  // as empty: a file with one line gives that line and "".
  const std::vector<std::u16string> lines = FirstImportLines(ImportWide(memo_preview->toPlainText()), 2);
  const ImportDelimiters guess =
      GuessImportDelimiters(lines.empty() ? u"" : lines[0], lines.size() < 2 ? u"" : lines[1]);
  cb_textdelimiter->setCurrentIndex(guess.text == u'"' ? 0 : guess.text == u'\'' ? 1 : 2);
  // A guess that isn't in the list leaves the field delimiter as it was.
  for (int i = 0; i < static_cast<int>(std::size(kImportFieldDelimiters)); ++i)
    if (kImportFieldDelimiters[i] == guess.field) cb_fielddelimiter->setCurrentIndex(i);
  // Goes back to the first page, and enables Next now that a file is named.
  ShowStep(0);
}

// Reads the file again at each call, so a new charset is applied to the original bytes and not to
// text already decoded. Shows at most three lines.
void TfrmImp::ShowPreview() {
  if (ed_source->text().isEmpty()) return;
  const std::u16string text = ReadImportSource(LoadTextFile(ed_source->text().toStdString()),
                                               CharsetIndexToCharset(cb_charset->currentIndex()));
  QStringList lines;
  for (const std::u16string& line : FirstImportLines(text, 3)) lines << ImportText(line);
  memo_preview->setPlainText(lines.join("\n"));
}

ImportDelimiters TfrmImp::Delimiters() const {
  return {kImportTextDelimiters[cb_textdelimiter->currentIndex()],
          kImportFieldDelimiters[cb_fielddelimiter->currentIndex()]};
}

// The escaped source and its field names; step 1 lists them all checked.
bool TfrmImp::ReadFields() {
  const std::u16string text = ReadImportSource(LoadTextFile(ed_source->text().toStdString()),
                                               CharsetIndexToCharset(cb_charset->currentIndex()));
  // Escaping depends on the delimiters and comes before the text is split into lines. The result
  // is kept, so the final import works on the same text as the field list, even if the file
  // changes meanwhile.
  source_ = EscapeImportText(text, Delimiters());
  const std::vector<std::u16string> first = FirstImportLines(source_, 1);
  names_ = ImportFieldNames(first.empty() ? u"" : first[0], Delimiters(), chb_fieldnames->isChecked());
  if (names_.empty()) {
    ShowMessage("No fields found in selected file!", kIconWarning);
    return false;
  }
  // The list is rebuilt with every field checked, so going back to the first page and on again
  // drops earlier unchecking.
  lst_fields->clear();
  for (const std::u16string& name : names_) {
    auto* item = new QListWidgetItem(ImportText(name), lst_fields);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  return true;
}

// Rebuilds both lists from the checked fields, so returning to the field page and going on again
// loses a dragged order and the chosen sort field. The blank first row of the sort list gives an
// empty sort field.
void TfrmImp::FillOutputFields() {
  lst_order->clear();
  cb_sortfield->clear();
  cb_sortfield->addItem("");
  for (int i = 0; i < lst_fields->count(); ++i)
    if (lst_fields->item(i)->checkState() == Qt::Checked) {
      lst_order->addItem(lst_fields->item(i)->text());
      cb_sortfield->addItem(lst_fields->item(i)->text());
    }
}

bool TfrmImp::WriteImportFile() {
  ImportChoice choice;
  choice.delimiters = Delimiters();
  // All the source's names go along, not just the chosen ones; output holds the chosen ones in
  // their new order.
  choice.names = names_;
  for (int i = 0; i < lst_order->count(); ++i) choice.output.push_back(ImportWide(lst_order->item(i)->text()));
  choice.sortField = ImportWide(cb_sortfield->currentText());
  choice.firstRowNames = chb_fieldnames->isChecked();
  // The second box keeps its check mark while hidden, so the first one is tested again here.
  choice.includeNames = choice.firstRowNames && chb_includenames->isChecked();
  // SIZE_MAX asks for all lines, where the preview and the field names took only the first few.
  const std::vector<std::string> rows = BuildImportRows(FirstImportLines(source_, SIZE_MAX), choice);
  std::string text;
  for (const std::string& row : rows) text += row + "\r\n";
  try {
    SaveTextFile(importFile_, text);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return false;
  }
  // The row of names isn't a record: 11 rows with names count as 10, without names as 11.
  imported_ = static_cast<int>(rows.size()) - (choice.includeNames ? 1 : 0);
  return true;
}

// Moves on only when the current step succeeds; otherwise the page stays and the user can correct
// the choice. On the last step it imports and closes the dialog.
void TfrmImp::Next() {
  switch (Step()) {
    case 0:
      if (ed_source->text().isEmpty() || !ReadFields()) return;
      ShowStep(1);
      lst_fields->setFocus();
      return;
    case 1:
      // One checked field is enough, so the loop ends at the first.
      for (int i = 0; i < lst_fields->count(); ++i)
        if (lst_fields->item(i)->checkState() == Qt::Checked) {
          FillOutputFields();
          ShowStep(2);
          return;
        }
      ShowMessage("No Fields Selected!", kIconWarning);
      return;
    default:
      if (lst_order->count() == 0) {
        ShowMessage("No Fields Selected!", kIconWarning);
        return;
      }
      if (!AskYesNo("Records from the file <" + ed_source->text().toStdString() +
                    "> will be imported with no duplication control"))
        return;
      // A failed write has already been reported and leaves the wizard open for another try.
      if (WriteImportFile()) accept();
  }
}

// Changes the page only; what was entered is kept until Next fills the following page anew.
void TfrmImp::Previous() {
  if (Step() > 0) ShowStep(Step() - 1);
}

// A wizard left without importing returns -1, which differs from 0, an import that wrote no
// records.
int RunTableImportWizard(const std::string& importFile, int charset, QWidget* parent) {
  TfrmImp wizard(importFile, charset, parent);
  if (wizard.exec() != QDialog::Accepted) return -1;
  ShowMessage(std::to_string(wizard.ImportedRows()) + " records imported", kIconInformation);
  return wizard.ImportedRows();
}

}  // namespace vlm
