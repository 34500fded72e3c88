/*
 * Lists files with a tick for each, lets the user flip the ticks, and hands the marked list back
 * through the confirmer. The entries vector is the only truth: each grid row shows the entry of
 * the same index, and a tick is redrawn from its entry after every flip. Clicks and Space lead to
 * the toggling, clicks also to the preview, and a double click opens the file. Rows must therefore
 * never be sorted, added or removed in the grid alone.
 */
#include "site/gui/optimization_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"

namespace vlm {

namespace {
bool IsPreviewable(const QString& path) {
  const QString lower = path.toLower();
  return lower.endsWith(".jpeg") || lower.endsWith(".jpg") || lower.endsWith(".gif") || lower.endsWith(".png");
}
}  // namespace

OptimizationDialog::OptimizationDialog(std::vector<DeleteEntry> entries, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)) {
  setObjectName("frm_optimization");
  setWindowTitle("Project Optimization result (this files are not used anymore and will be deleted)");
  // The row count is read from the member, because the parameter has already been moved from.
  grid_ = new QTableWidget(static_cast<int>(entries_.size()), 2, this);
  grid_->setObjectName("grid_fileDelete");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setColumnWidth(0, 24);
  for (int row = 0; row < grid_->rowCount(); ++row) {
    // Shown, not user-checkable: Qt's own toggling would change the box
    // behind the dialog's back.
    auto* tick = new QTableWidgetItem();
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid_->setItem(row, 0, tick);
    grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(entries_[row].path)));
    ShowMark(row);
  }
  preview_ = new QLabel(this);
  preview_->setObjectName("Image1");
  preview_->setMinimumHeight(160);
  preview_->setAlignment(Qt::AlignCenter);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("Ok", QDialogButtonBox::AcceptRole)->setObjectName("btn_ok");
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("btn_cancel");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addWidget(preview_);
  layout->addWidget(buttons);
  resize(640, 480);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(grid_, &QTableWidget::cellClicked, this, &OptimizationDialog::ClickCell);
  // The table receives key presses itself, so the dialog has to filter them there to see Space
  // first.
  grid_->installEventFilter(this);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DoubleClickRow(row); });
}

// Needs a valid row whose tick item is already set; the constructor therefore calls it after
// placing the item.
void OptimizationDialog::ShowMark(int row) {
  grid_->item(row, 0)->setData(Qt::CheckStateRole, entries_[row].marked ? Qt::Checked : Qt::Unchecked);
}

void OptimizationDialog::ToggleMark(int row) {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  entries_[row].marked = !entries_[row].marked;
  ShowMark(row);
}

// A click in column 0 flips the tick and previews the file, while a click in column 1 only
// previews it.
void OptimizationDialog::ClickCell(int row, int column) {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  if (column == 0) ToggleMark(row);
  PreviewRow(row);
}

bool OptimizationDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    // The current row is -1 when there is none, and ToggleMark ignores that.
    ToggleMark(grid_->currentRow());
    // Reporting the key as handled keeps the table from giving Space a meaning of its own.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OptimizationDialog::DoubleClickRow(int row) {
  if (row >= 0 && row < static_cast<int>(entries_.size())) urlOpener().OpenUrl(LocalFileUrl(entries_[row].path));
}

// Indexes the entries without a range check, so callers must make sure the row exists. The old
// picture is cleared first, which leaves the preview empty for other file types and for pictures
// that fail to load.
void OptimizationDialog::PreviewRow(int row) {
  const QString path = QString::fromStdString(entries_[row].path);
  preview_->clear();
  if (!IsPreviewable(path)) return;
  QPixmap picture(path);
  if (picture.isNull()) {
    ShowMessage("Corrupt image: " + entries_[row].path);
    return;
  }
  // Only a picture taller than the label is scaled: 800 by 320 in a label of 600 by 160 becomes
  // 400 by 160. Smaller ones keep their size.
  if (picture.height() > preview_->height())
    picture = picture.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  preview_->setPixmap(picture);
}

void OptimizationDialog::FitPathColumn() {
  // A grid 600 wide gives the path 600 - 24 - 15 = 561; the lower bound of 0 keeps a very narrow
  // grid from asking for a negative width.
  grid_->setColumnWidth(1, std::max(0, grid_->width() - grid_->columnWidth(0) - 15));
}

void OptimizationDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitPathColumn();
}

void OptimizationDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitPathColumn();
  // The first file is previewed without a click; an empty list has no row 0 to read.
  if (!entries_.empty()) PreviewRow(0);
}

// Installs itself and remembers the confirmer it replaces, which the destructor puts back. Nested
// confirmers must end in reverse order, or an ended one could be reinstalled.
OptimizationDialogConfirmer::OptimizationDialogConfirmer(QWidget* parent)
    : parent_(parent), previous_(setDeletionConfirmer(this)) {}

OptimizationDialogConfirmer::~OptimizationDialogConfirmer() { setDeletionConfirmer(previous_); }

// The dialog works on a copy, so a cancel leaves the caller's entries untouched. On Ok they are
// replaced by the same files in the same order, and the cleared ones are still present with their
// mark off.
bool OptimizationDialogConfirmer::ConfirmDeletions(std::vector<DeleteEntry>& entries) {
  OptimizationDialog dialog(entries, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  entries = dialog.Entries();
  return true;
}

}  // namespace vlm
