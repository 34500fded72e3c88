// The upload window's widgets and their signals.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "publishing/gui/upload/percent_bar_delegate.h"
#include "publishing/gui/upload/upload_list_model.h"
#include "publishing/gui/upload/upload_window.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Creates the upload window's widgets and wires their signals, mostly to session_, the upload
// session the window owns. BuildWidgets stacks the target area, the button row, the file grid
// beside the log, the current file's label and the status bar. Handlers that change what is to be
// uploaded run their session call through Rebuild; others only store an option or forward a click.
// The lambdas capture this and read the member pointers when a signal fires, so a handler may use
// a widget that is created further down.
template <class Button>
Button* Named(Button* button, const char* name) {
  button->setObjectName(name);
  return button;
}

}  // namespace

// Runs once per window, since a widget accepts only one top-level layout. The widgets made here
// get a Qt parent, which deletes them, so the member pointers own nothing.
void UploadWindow::BuildWidgets() {
  resize(900, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->addWidget(targetArea_ = BuildTargetArea());
  layout->addWidget(BuildButtonRow());

  auto* middle = new QHBoxLayout;
  grid_ = Named(new QTableView(this), "grid");
  model_ = new UploadListModel(grid_);
  model_->onToggle = [this](int row) { session_.ToggleRow(row); };
  grid_->setModel(model_);
  // A view does not take ownership of a column delegate; the grid_ parent is what frees it.
  grid_->setItemDelegateForColumn(UploadListModel::kProgress, new PercentBarDelegate(grid_));
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->setShowGrid(false);
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  int column = 0;
  // Widths go to columns 0 to 4 in order, so column 2 gets 380. The model has to be set first,
  // because the header has no sections to size without it.
  for (int width : {22, 30, 380, 60, 54}) grid_->setColumnWidth(column++, width);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // With this policy the context menu is made from the grid's own action list, so the two actions
  // appear only because addActions is called below.
  grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* uncheckAll = Named(new QAction("Uncheck All", grid_), "actUncheckAll");
  auto* checkAll = Named(new QAction("Check All", grid_), "actCheckAll");
  connect(uncheckAll, &QAction::triggered, this, [this] { session_.CheckAll(false); });
  connect(checkAll, &QAction::triggered, this, [this] { session_.CheckAll(true); });
  grid_->addActions({uncheckAll, checkAll});
  middle->addWidget(grid_, 3);

  log_ = Named(new QPlainTextEdit(this), "log");
  log_->setReadOnly(true);
  log_->setStyleSheet("QPlainTextEdit { background: #202020; color: white; }");
  // Mouse events of a text edit arrive at its viewport, so a filter on log_ itself would miss
  // them.
  log_->viewport()->installEventFilter(this);
  middle->addWidget(log_, 2);
  layout->addLayout(middle, 1);

  currentFile_ = Named(new QLabel(this), "currentFile");
  layout->addWidget(currentFile_);

  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(false);
  for (int panel = 0; panel < 4; ++panel) {
    panels_[panel] = new QLabel(this);
    panels_[panel]->setObjectName(QString("statusPanel%1").arg(panel));
    // Stretch 2 against 1, 1 and 1 gives panel 0 about two fifths of the width the panels share.
    status_->addWidget(panels_[panel], panel == 0 ? 2 : 1);
  }
  progress_ = Named(new QProgressBar(this), "progress");
  progress_->setTextVisible(true);
  status_->addPermanentWidget(progress_);
  layout->addWidget(status_);
}

QWidget* UploadWindow::BuildTargetArea() {
  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);

  auto* where = new QGroupBox("Where to upload?", area);
  auto* whereLayout = new QVBoxLayout(where);
  targetKind_ = Named(new QComboBox(where), "cbTarget");
  targetKind_->addItems({"FTP Account", "Local Folder", "Both"});
  whereLayout->addWidget(targetKind_);
  // activated fires only for a choice made by the user, so setting the index from code does not
  // run this. Index 0 calls SelectLocalTarget(false) and index 1 SelectLocalTarget(true); index 2
  // leaves that choice alone and only sets UPLOADTOBOTH, which the other two clear.
  connect(targetKind_, &QComboBox::activated, this, [this](int index) {
    if (index == 0 || index == 1) Rebuild([this, index] { session_.SelectLocalTarget(index == 1); });
    WebIni()->UPLOADTOBOTH = index == 2;
    FillTargetTexts();
    mirrorPanel_->setVisible(targetKind_->currentIndex() == 0 && mirrorList_->count() > 0);
  });
  row->addWidget(where, 2);

  mirrorPanel_ = new QGroupBox("FTP Mirrors", area);
  auto* mirrorLayout = new QVBoxLayout(mirrorPanel_);
  mirrorList_ = Named(new QListWidget(mirrorPanel_), "mirrorList");
  mirrorList_->setMaximumHeight(70);
  connect(mirrorList_, &QListWidget::itemChanged, this, &UploadWindow::MirrorItemChanged);
  mirrorLayout->addWidget(mirrorList_);
  row->addWidget(mirrorPanel_, 1);

  auto* options = new QGroupBox("Upload options", area);
  auto* optionsLayout = new QGridLayout(options);
  uploadKind_ = Named(new QComboBox(options), "cbUploadKind");
  uploadKind_->addItems({"Upload Changes Only", "Upload All Files Except Media (mp3,avi,pdf)", "Upload All"});
  // Connected after addItems, because filling an empty combo box already changes its index. The
  // signal also fires for changes made by code, so while the window is hidden only the number is
  // stored and no list is built.
  connect(uploadKind_, &QComboBox::currentIndexChanged, this, [this](int index) {
    session_.uploadKind = index;
    if (WebIni() && isVisible()) Rebuild([this] { session_.PrepareTarget("", "", true); });
  });
  cleanUp_ = Named(new QCheckBox("CLEAN-UP ORPHANS", options), "chkCleanUp");
  connect(cleanUp_, &QCheckBox::toggled, this, [this](bool on) { session_.cleanUpOrphans = on; });
  autoResume_ = Named(new QCheckBox("AUTO-RESUME", options), "chkAutoResume");
  // clicked reports the user's clicks only, so setting the box from code does not write
  // FTP_AUTORESUME. The clean-up box uses toggled instead, so there a change from code reaches the
  // session too.
  connect(autoResume_, &QCheckBox::clicked, this, [this](bool on) {
    session_.autoResume = on;
    if (WebIni()) WebIni()->FTP_AUTORESUME = on;
  });
  apply_ = Named(new QPushButton("Apply", options), "btnApply");
  connect(apply_, &QPushButton::clicked, this, [this] { Rebuild([this] { session_.Apply(); }); });
  optionsLayout->addWidget(uploadKind_, 0, 0, 1, 3);
  optionsLayout->addWidget(cleanUp_, 1, 0);
  optionsLayout->addWidget(autoResume_, 1, 1);
  optionsLayout->addWidget(apply_, 1, 2);
  row->addWidget(options, 2);
  return area;
}

QWidget* UploadWindow::BuildButtonRow() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  info_ = Named(new QLabel(bar), "info");
  // The label is the only stretched item in the row: it takes the spare width and keeps the
  // buttons at the right edge.
  row->addWidget(info_, 1);

  upload_ = Named(new QPushButton("Upload", bar), "btnUpload");
  connect(upload_, &QPushButton::clicked, this, &UploadWindow::StartUpload);
  close_ = Named(new QPushButton("Close", bar), "btnClose");
  connect(close_, &QPushButton::clicked, this, &UploadWindow::CloseWindow);

  preview_ = Named(new QToolButton(bar), "btnPreview");
  preview_->setText("Preview Site (and re-index)");
  preview_->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(preview_);
  connect(menu->addAction("Preview Only "), &QAction::triggered, this, [this] { Preview(false); });
  connect(menu->addAction("Re-index"), &QAction::triggered, this, [this] { Preview(true); });
  preview_->setMenu(menu);
  // The button's main part does the same as the Re-index entry; a preview without indexing is
  // reached only through the arrow's menu.
  connect(preview_, &QToolButton::clicked, this, [this] { Preview(true); });

  changeAccount_ = Named(new QPushButton("Change Account", bar), "btnChangeAccount");
  connect(changeAccount_, &QPushButton::clicked, this, [this] {
    close();
    // A close that closeEvent turns down leaves the window visible, and then the settings must not
    // open.
    if (!isVisible()) publishingWindows().ShowProjectSettings(1);  // the window is gone once this returns
  });
  cancel_ = Named(new QPushButton("Cancel", bar), "btnCancel");
  connect(cancel_, &QPushButton::clicked, this, [this] { AskCancel(); });
  for (QWidget* button : std::initializer_list<QWidget*>{upload_, close_, preview_, changeAccount_, cancel_})
    row->addWidget(button);
  return bar;
}

}  // namespace vlm
