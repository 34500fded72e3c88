/*
 * Joins clipboard HTML and its source address into one text for the importer. The overload without
 * data reads the system clipboard and hands over to the other; missing or empty HTML ends with a
 * default result before the importer is called.
 */
#include "content/gui/clipboard_import.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "content/core/import/clipboard_html.h"

namespace vlm {
namespace {

// The address of the page the HTML was copied from, when the browser says.
std::string SourceUrl(const QMimeData& data) {
  const QString text = BrowserMimeText(data.data(QStringLiteral("text/x-moz-url-priv")));
  // Only the first line is the address; when the format is absent the result is empty.
  return text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
}

}  // namespace

QString BrowserMimeText(const QByteArray& bytes) {
  // A zero byte tells UTF-16 from UTF-8, since ASCII letters in UTF-16 each carry one.
  const QString text = bytes.contains('\0')
                           ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                           : QString::fromUtf8(bytes);
  // Terminating zeros would otherwise stay inside the QString.
  return QString(text).remove(QChar(0));
}

bool CopiedFromWebPage(const QMimeData& data) {
  const std::string source = SourceUrl(data);
  return !source.empty() && !ClipboardBaseAddress(source).local;
}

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
