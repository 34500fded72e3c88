/*
 * Serves a built site with PHP's built-in server, loads a page of it in a watched browser page and
 * runs the steps in order. Faults are gathered on two sides: the page collects script errors and
 * dialogs, while the router logs requests for files that do not exist. Both are reported after the
 * last step, so what a step sets off counts too.
 */
#include "program/tests/support/built_page_run.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>
#include <filesystem>

#include "foundation/core/text/search/text_replace.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"
#include "program/tests/support/watched_page.h"

namespace vlm::testing {

std::string WriteMissingFileRouter(const TempFolder& folder, const std::string& missingLog) {
  // A router that returns false lets the server deliver the file itself; the query string is cut
  // off first, so /a.css?v=2 is looked up as /a.css.
  return folder.Write("router.php",
                      "<?php\n$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);\n"
                      "if (file_exists($_SERVER['DOCUMENT_ROOT'] . $path)) return false;\n"
                      "file_put_contents('" +
                          missingLog +
                          "', $path . \"\\n\", FILE_APPEND);\n"
                          "http_response_code(404);\n");
}

QString RunOnBuiltIndex(const std::string& web, const std::vector<PageStep>& steps, const std::string& path) {
  TempFolder serverFiles;
  const std::string missingLog = serverFiles.path() + "missing.txt";
  PhpServer server(web, WriteMissingFileRouter(serverFiles, missingLog));
  WatchedPage page(&browser::BrowserProfile());
  bool loaded = false;
  // Connected before the load starts so the signal cannot be missed; a failed load sets the flag
  // as well.
  QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  page.load(QUrl(QString::fromStdString(server.Url(path))));
  EXPECT_TRUE(WaitForLoad([&] { return loaded; }));
  QStringList answers;
  for (const PageStep& step : steps) {
    QTest::qWait(step.waitMs);
    QString result;
    // A plain step runs once; an "until" step runs up to 100 times with 100 ms between tries, and
    // its last answer is kept even if it never became true.
    for (int tries = 0; tries < (step.until ? 100 : 1) && result != "true"; ++tries) {
      if (tries > 0) QTest::qWait(100);
      bool done = false;
      page.runJavaScript(step.script, [&](const QVariant& value) {
        result = value.toString();
        done = true;
      });
      // The result arrives through the event loop, so the wait must come before the next try reads
      // it.
      EXPECT_TRUE(WaitForLoad([&] { return done; }));
    }
    answers << result;
  }
  for (const std::string& error : page.errors) ADD_FAILURE() << error;
  for (const std::string& dialog : page.dialogs) ADD_FAILURE() << "dialog " << dialog;
  std::string missing = std::filesystem::exists(missingLog) ? ReadFileBytes(missingLog) : "";
  // Browsers ask for this icon unprompted, so its absence is no broken reference.
  missing = ReplaceAll(missing, "/favicon.ico\n", "");
  EXPECT_EQ(missing, "") << "the page refers to files the site does not have";
  return answers.join('|');
}

}  // namespace vlm::testing
