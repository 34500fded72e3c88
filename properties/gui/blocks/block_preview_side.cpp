/*
 * Chooses the parts a block dialog opens with, keeps its browser on the work page and writes that
 * page, turning a failed write into a message and a false result.
 */
#include "properties/gui/blocks/block_preview_side.h"

#include <QPushButton>
#include <QUrl>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/dates/timestamp_name.h"

namespace vlm::props {

void ShowPreviewParts(QWidget* settingsPages, QPushButton* settings, QPushButton* refresh, QWidget* chrome,
                      bool withPreview, bool settingsShown) {
  // Without a preview the pages show even when settingsShown is false, since nothing else would
  // fill the dialog.
  const bool pagesShown = !withPreview || settingsShown;
  settingsPages->setVisible(pagesShown);
  refresh->setVisible(withPreview && pagesShown);
  settings->setVisible(withPreview);
  chrome->setVisible(withPreview);
}

std::function<bool(const std::string& url)> OnlyThePreviewFile(std::function<std::string()> file) {
  return [file = std::move(file)](const std::string& url) {
    // The query goes first because FreshPreviewAddress adds one; the file is asked for at each
    // navigation, so a path that changes after the dialog is built still matches.
    return QUrl(QString::fromStdString(url)).adjusted(QUrl::RemoveQuery).toLocalFile().toStdString() == file();
  };
}

bool WritePreviewPage(const std::string& file, const std::string& page) {
  try {
    EnsureFileFolder(file);
    SaveTextFile(file, page);
    return true;
  } catch (const std::exception& error) {
    ShowMessage(std::string("The preview could not be written: ") + error.what(), kIconError);
    return false;
  }
}

std::string FreshPreviewAddress(const std::string& file) { return LocalFileUrl(file) + "?d=" + MakeTimeStampName(""); }

}  // namespace vlm::props
