#include "content/gui/clipboard_import.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "content/core/import/clipboard_html.h"

namespace vlm {
namespace {

// The address of the page the HTML was copied from, when the browser says;
// it writes UTF-16, others UTF-8.
std::string SourceUrl(const QMimeData& data) {
  const QByteArray bytes = data.data(QStringLiteral("text/x-moz-url-priv"));
  if (bytes.isEmpty()) return "";
  const QString text = bytes.contains('\0') ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                                                  bytes.size() / 2)
                                            : QString::fromUtf8(bytes);
  return text.section(QLatin1Char('\n'), 0, 0).remove(QChar(0)).trimmed().toStdString();
}

}  // namespace

ImportResult ImportFromClipboard(TRvHtmlImporter& importer, const QMimeData& data) {
  if (!data.hasHtml()) return {};
  const QString html = data.html();
  if (html.isEmpty()) return {};
  return importer.ImportClipboardHtml(ComposeClipboardHtml(html.toStdString(), SourceUrl(data)));
}

ImportResult ImportFromClipboard(TRvHtmlImporter& importer) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? ImportFromClipboard(importer, *data) : ImportResult{};
}

}  // namespace vlm
