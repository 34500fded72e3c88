/*
 * Runs clipboard data through the import into a small document and checks the resulting items. One
 * test puts browser HTML with its source address on the system clipboard; the other offers
 * nothing, then plain text, and expects the document untouched.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "content/gui/clipboard_import.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// The sheet is declared before the document because the document is built from it. The importer is
// given the document's address, so a Paste should stay where it was made.
struct Paste {
  richdoc::SharedStyleSheet sheet = std::make_shared<richdoc::StyleSheet>();
  richdoc::Document document{sheet};
  TRvHtmlImporter importer;

  Paste() {
    sheet->textStyles.emplace_back();
    sheet->paraStyles.emplace_back();
    document.Append(richdoc::TextItem("kept"));
    importer.SetDocument(&document);
  }
};

QByteArray Utf16(const QString& text) {
  // Two bytes for each code unit and no terminator; the zero bytes of ASCII letters make
  // BrowserMimeText read it as UTF-16.
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), static_cast<qsizetype>(text.size() * 2));
}

TEST(HtmlImportClipboardAdapter, BrowserHtmlImportsItsFragmentWithTheSourcesBase) {
  testing::GuiApplication();
  auto* data = new QMimeData;
  data->setHtml(
      QStringLiteral("<html><body>before<!--StartFragment--><b>Hi</b> <a href=\"x.html\">x</a>"
                     "<!--EndFragment-->after</body></html>"));
  data->setData(QStringLiteral("text/x-moz-url-priv"), Utf16(QStringLiteral("https://h/d/p.html")));
  // The clipboard takes ownership of the data, hence the plain new.
  QGuiApplication::clipboard()->setMimeData(data);

  Paste paste;
  ASSERT_TRUE(ImportFromClipboard(paste.importer).ok);
  const auto range = paste.importer.GetFragmentRange();
  ASSERT_TRUE(range);
  ASSERT_EQ(range->document, &paste.document);
  std::vector<const richdoc::Item*> items;
  for (int i = range->firstItem; i <= range->lastItem; ++i) items.push_back(&paste.document.item(i));
  // A blank alone waits for the next text, so it opens the link's run.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->text, "Hi");
  EXPECT_TRUE(paste.sheet->Text(items[0]->textStyle).bold);
  EXPECT_EQ(items[1]->text, " x");
  EXPECT_EQ(items[1]->tag, "https://h/d/x.html" + std::string(TRvHtmlImporter::kLinkSuffix));
  // Text outside the markers is imported as well; only the fragment range leaves it out.
  EXPECT_EQ(paste.document.item(0).text, "before");
}

TEST(HtmlImportClipboardAdapter, NoHtmlChangesNothing) {
  testing::GuiApplication();
  QGuiApplication::clipboard()->clear();
  Paste empty;
  // A default ImportResult counts as ok, so having nothing to import is no failure.
  EXPECT_TRUE(ImportFromClipboard(empty.importer).ok);
  QMimeData text;
  text.setText(QStringLiteral("plain"));
  Paste plain;
  EXPECT_TRUE(ImportFromClipboard(plain.importer, text).ok);
  for (const Paste* paste : {&empty, &plain}) {
    ASSERT_EQ(paste->document.count(), 1);
    EXPECT_EQ(paste->document.item(0).text, "kept");
    EXPECT_FALSE(paste->importer.GetFragmentRange());
  }
}

}  // namespace
}  // namespace vlm
