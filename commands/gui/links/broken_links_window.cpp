/*
 * Searches the project's pages for broken links and lists them in a grid that leads back to the
 * pages and can be exported. CheckLinks does the work on the GUI thread: it collects the links,
 * then tests them one by one, pumping events in between so that the window repaints and Stop is
 * noticed. running_ marks a search in progress, stop_ asks it to end, and recheck_ keeps the ids
 * of pages with broken links for the next Recheck. The grid is also the data store: export and the
 * click handlers read their values back from its cells.
 */
#include "commands/gui/links/broken_links_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "commands/core/links/broken/page_links.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/text/qt_strings.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

enum LinkColumn { kPageIdColumn, kMenuColumn, kPageColumn, kLinkColumn, kStatusColumn };
constexpr int kBusyMarkInterval = 3000;
const QColor kBrokenLinkColour(0xFF, 0x99, 0x99);

bool LinksProjectWritesUtf8() {
  const TWebIni* settings = WebIni();
  return settings == nullptr || settings->UNICODE2;
}

void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  grid->setItem(row, column, new QTableWidgetItem(Q(text)));
}

}  // namespace

BrokenLinksWindow::BrokenLinksWindow(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_brokenLinks");
  setWindowTitle("Broken Links");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  setMinimumSize(605, 300);
  btn_Ok->setText("Search");
  grid = new QTableWidget(1, 5);
  grid->setObjectName("grid");
  grid->setHorizontalHeaderLabels({"Page ID", "Menu Name", "Page", "Link", "Status"});
  // Hidden but still filled: OpenPageOfRow finds the page by this id, and Rows() exports it.
  grid->setColumnHidden(kPageIdColumn, true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setStretchLastSection(false);
  grid->horizontalHeader()->setSectionResizeMode(kLinkColumn, QHeaderView::Stretch);
  cb_hidevalid = new QCheckBox("Hide Valid");
  cb_hidevalid->setObjectName("cb_hidevalid");
  cb_hidevalid->setChecked(true);
  lbl_result = new QLabel("Click on Search button to search for broken links in this project.");
  lbl_result->setObjectName("lbl_result");
  progress = new QProgressBar;
  progress->setObjectName("progress");
  progress->hide();
  btn_recheck = new QPushButton("Recheck");
  btn_recheck->setObjectName("btn_recheck");
  btn_export = new QPushButton("Export");
  btn_export->setObjectName("btn_export");
  btn_recheck->hide();
  btn_export->hide();

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(cb_hidevalid);
  bottom->addWidget(btn_recheck);
  bottom->addWidget(btn_export);
  bottom->addWidget(progress, 1);
  auto* layout = new QVBoxLayout(panelMain);
  layout->addWidget(lbl_result);
  layout->addWidget(grid, 1);
  layout->addLayout(bottom);

  busy_ = new QTimer(this);
  busy_->setInterval(kBusyMarkInterval);
  // Marks a slow check. The timer runs only during checker.Check and fires only if events are
  // handled meanwhile; the status then reads "*" after 3 seconds and "**" after 6.
  connect(busy_, &QTimer::timeout, this, [this] {
    if (QTableWidgetItem* status = grid->item(grid->currentRow(), kStatusColumn)) status->setText(status->text() + "*");
  });
  connect(btn_Ok, &QPushButton::clicked, this, [this] { CheckLinks(false); });
  connect(btn_recheck, &QPushButton::clicked, this, [this] { CheckLinks(true); });
  connect(btn_export, &QPushButton::clicked, this, [this] {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    FileDialogRequest request;
    request.filter = "*.csv|*.csv|";
    request.initialFolder = desktop;
    request.title = "Select File Name (export)";
    request.open = false;
    QString chosen;
    if (!ExecuteFileDialog(this, request, chosen)) return;
    std::string file = S(chosen);
    if (file.find('.') == std::string::npos) file += ".csv";
    ExportReport(file);
  });
  // During a search the button only raises stop_, which CheckLinks reads before each page and
  // link, so the link being tested is still finished. Otherwise it closes the window.
  connect(btn_Cancel, &QPushButton::clicked, this, [this] {
    if (running_)
      stop_ = true;
    else
      close();
  });
  // A double click sends a single click first, so the page is selected in the tree before OpenCell
  // opens the target.
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { OpenPageOfRow(row); });
  connect(grid, &QTableWidget::cellDoubleClicked, this, &BrokenLinksWindow::OpenCell);
}

// Closing is refused during a search because the window deletes itself on close, while CheckLinks
// would still be using its members and grid.
void BrokenLinksWindow::closeEvent(QCloseEvent* event) {
  if (running_) {
    event->ignore();
    return;
  }
  TfrmDefaultDialog::closeEvent(event);
}

// Runs a full search, or with recheck set only the pages that had a broken link last time. Those
// pages are collected again with their links, as recheck_ records pages, not single links. Rows
// are filled from the top, and row moves on only when a link's row is to stay.
void BrokenLinksWindow::CheckLinks(bool recheck) {
  const TWebIni* project = WebIni();
  if (project == nullptr || !dm().tabWeb.Active()) return;
  running_ = true;
  stop_ = false;
  btn_Cancel->setText("Stop");
  btn_Ok->setEnabled(false);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Copied first, since recheck_ is emptied next and filled again with the pages found broken in
  // this run.
  const std::vector<int> only = recheck ? recheck_ : std::vector<int>{};
  recheck_.clear();
  const std::vector<PageLinks> pages =
      CollectPageLinks(dm().tabWeb, project->ProjectFolder(), only, LinksProjectWritesUtf8());
  QGuiApplication::restoreOverrideCursor();

  int total = 0;
  for (const PageLinks& page : pages) total += static_cast<int>(page.links.size());
  // Each link keeps at most one row, so total rows are enough for the links; the surplus is cut
  // off at the end.
  grid->setRowCount(std::max(total, 1));
  grid->clearContents();
  progress->setMaximum(total);
  progress->setValue(0);
  progress->show();
  ProcessEvents();

  LinkChecker checker(project->ProjectFolder() + "web/", NetworkProbes());
  int row = 0, checked = 0, errors = 0;
  for (const PageLinks& page : pages) {
    if (stop_) break;
    const std::string pageCells[] = {std::to_string(page.pageId), page.menuName, page.folder + page.fileName};
    for (int column = kPageIdColumn; column <= kPageColumn; ++column) SetCell(grid, row, column, pageCells[column]);
    bool firstBroken = true;
    for (const std::string& link : page.links) {
      if (stop_) break;
      // The cell shows the readable address, such as a.php?x=1&y=2 for a.php?x=1&amp;y=2, while
      // the checker gets the link as it was collected.
      SetCell(grid, row, kLinkColumn, ReplaceAll(link, "&amp;", "&"));
      SetCell(grid, row, kStatusColumn, "");
      // The busy timer writes its mark into the current row, so this must be set before the check
      // starts.
      grid->setCurrentCell(row, kLinkColumn);
      ProcessEvents();
      busy_->start();
      const int status = checker.Check(link, page);
      busy_->stop();
      ++checked;
      if (status <= kLinkValid) {
        if (cb_hidevalid->isChecked()) {
          // Empties the row without moving on, so the next link reuses it. The page's cells go
          // too, which is why its first broken link writes them again.
          for (int column = kPageIdColumn; column <= kStatusColumn; ++column) grid->setItem(row, column, nullptr);
        } else {
          SetCell(grid, row, kStatusColumn, LinkStatusText(status));
          ++row;
        }
      } else {
        if (firstBroken)
          for (int column = kPageIdColumn; column <= kPageColumn; ++column)
            SetCell(grid, row, column, pageCells[column]);
        firstBroken = false;
        SetCell(grid, row, kStatusColumn, LinkStatusText(status));
        grid->item(row, kLinkColumn)->setBackground(kBrokenLinkColour);
        // A page is recorded once, however many of its links are broken.
        if (std::find(recheck_.begin(), recheck_.end(), page.pageId) == recheck_.end()) recheck_.push_back(page.pageId);
        ++errors;
        ++row;
      }
      progress->setValue(checked);
      ProcessEvents();
    }
  }
  stop_ = false;
  lbl_result->setText(Q(LinkCheckResultText(checked, errors, total > 0)));
  // Drops unused rows: 40 links with 3 broken and valid ones hidden leave 3 rows. One blank row
  // remains when nothing is listed.
  grid->setRowCount(std::max(row, 1));
  btn_Ok->setEnabled(true);
  progress->hide();
  btn_Cancel->setText("Cancel");
  running_ = false;
  btn_recheck->setVisible(!recheck_.empty());
  btn_export->setVisible(!recheck_.empty());
}

// Returns the grid as text, headings first and the hidden id column included. Cells without an
// item become empty strings, so each row has five entries.
std::vector<std::vector<std::string>> BrokenLinksWindow::Rows() const {
  std::vector<std::vector<std::string>> rows{{"Page ID", "Menu Name", "Page", "Link", "Status"}};
  for (int row = 0; row < grid->rowCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = kPageIdColumn; column <= kStatusColumn; ++column) {
      const QTableWidgetItem* item = grid->item(row, column);
      cells.push_back(item ? S(item->text()) : std::string());
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

void BrokenLinksWindow::ExportReport(const std::string& fileName) {
  try {
    SaveTextFile(fileName, LinkReportCsv(Rows()));
  } catch (const std::exception& error) {
    ShowMessage(error.what(), kIconError);
  }
}

// Selects the clicked row's page in the web tree; ignored while a search is running.
void BrokenLinksWindow::OpenPageOfRow(int row) {
  if (running_) return;
  // Further broken links of a page have no id in their rows, so the search goes upwards to the
  // nearest row with one. If a page's links fill rows 4 to 6, a click on row 6 takes the id from
  // row 4.
  for (; row >= 0; --row) {
    const QTableWidgetItem* id = grid->item(row, kPageIdColumn);
    if (id == nullptr || id->text().isEmpty()) continue;
    Dataset lookup;
    // The lookup moves a cursor of its own, not the one of tabWeb.
    lookup.CloneCursor(dm().tabWeb);
    if (LocatePage(lookup, id->text().toInt()) && MainWebTree() != nullptr)
      MainWebTree()->SelectPageById(id->text().toInt());
    return;
  }
}

// Only web addresses and files of the web folder are opened, never a command.
void BrokenLinksWindow::OpenCell(int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  const TWebIni* project = WebIni();
  if (item == nullptr || project == nullptr) return;
  const std::string text = S(item->text());
  if (StartsTextAscii(text, "http://") || StartsTextAscii(text, "https://")) {
    OpenUrlOrSay(text);
    return;
  }
  const std::string web = project->ProjectFolder() + "web/";
  // The cell's text is tried first as a path below the web folder, then the row's page, so a
  // double click on a menu name can still open the page.
  for (const std::string& candidate :
       {web + text, web + S(grid->item(row, kPageColumn) ? grid->item(row, kPageColumn)->text() : "")}) {
    if (IsInsideFolder(candidate, web) && IsFile(candidate)) {
      OpenUrlOrSay(LocalFileUrl(candidate));
      return;
    }
  }
}

// Keeps a single window: a further call brings the open one to the front with its results. Closing
// deletes it, which resets the QPointer to null, and the next call builds a new one.
void ShowBrokenLinks(QWidget* mainWindow) {
  static QPointer<BrokenLinksWindow> window;
  if (window.isNull()) {
    window = new BrokenLinksWindow(mainWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
}

}  // namespace vlm
