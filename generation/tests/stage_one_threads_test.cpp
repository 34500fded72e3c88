// Stage one of a build on several threads: ordinary pages are rendered
// ahead while the build's own thread takes them in page order, and the stage
// leaves the files, messages, unwritten pages and settings of a one-thread
// stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "generation/core/build/failed_page_writes.h"
#include "generation/core/build/render_changed_pages.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/tests/pipeline_site.h"
#include "site/core/build/build_threads.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Exports the record's stored text as the page body. Text with "warn" tells
// the user during the export, "broken" fails it, "unreadable" throws a file
// error. It keeps nothing between pages, as exports run on several threads.
class MarkedTextExporter : public PageExporter {
 public:
  PageExportResult Export(Dataset& pages, ExportContext&, const PageExportRequest& request) override {
    const std::string text = pages.FieldByName("W_PAGE").AsString();
    const std::string id = pages.FieldByName("W_ID").AsString();
    if (text.find("warn") != std::string::npos) ShowMessage("page " + id + " warns", kIconWarning);
    if (text.find("broken") != std::string::npos) return {.message = "page " + id + " cannot be exported"};
    if (text.find("unreadable") != std::string::npos) throw FileError("cannot read", "page " + id, "test");
    return {.ok = true,
            .html = "<!DOCTYPE html>\r\n<html><head><title>" + request.title + "</title>\r\n</head>\r\n<body>" + text +
                    "</body></html>"};
  }

 private:
  ScopedPort<PageExporter> installed_{setPageExporter, *this};
};

struct StageResult {
  std::vector<std::string> messages;
  std::vector<int> unwritten;
  std::map<std::string, std::string> tempdoc;
  std::string settings;  // what the passes note in the project settings
};

class StageOneThreads : public testing::PipelineSite {
 protected:
  void SetUp() override {
    PipelineSite::SetUp();
    Settings().PAGEHEADERSON = false;
  }
  void TearDown() override { SetBuildThreadCount(-1); }

  StageResult RunStage(int threads) {
    SetBuildThreadCount(threads);
    fs::remove_all(project + "tempdoc");
    // The footers are written afresh by the stage, before the pages after them read them.
    for (const char* footer : {"22.html", "30.html"}) fs::remove(Web() + "documents/" + footer);
    TWebIni& settings = Settings();
    settings.USECOUNTER = settings.USESEARCH = settings.CSS_USELIST = false;
    settings.LOGIN_FORMS = "24@0|99@0|";
    testing::RecordingSink sink;
    RenderChangedPages();
    StageResult result;
    for (const auto& message : sink.messages) result.messages.push_back(message.text);
    result.unwritten = FailedPageWrites();
    for (const auto& entry : fs::recursive_directory_iterator(project + "tempdoc"))
      if (entry.is_regular_file())
        result.tempdoc[fs::relative(entry.path(), project + "tempdoc").string()] = LoadTextFile(entry.path().string());
    result.settings = std::string(settings.USECOUNTER ? "counter " : "") + (settings.USESEARCH ? "search " : "") +
                      (settings.CSS_USELIST ? "lists " : "") + "login forms " + settings.LOGIN_FORMS;
    return result;
  }

  MarkedTextExporter exporter;
};

TEST_F(StageOneThreads, PagesMessagesAndUnwrittenPagesAreThoseOfOneThread) {
  // Ordinary pages of both languages, some telling, failing or throwing.
  SetFields(24, {{"W_PAGE", "<p>warn first</p>"}});
  SetFields(25, {{"W_PAGE", "<p>broken</p>"}});
  SetFields(26, {{"W_PAGE", "<p>warn and broken</p>"}});
  SetFields(27, {{"W_PAGE", "<p>unreadable</p>"}});
  SetFields(41, {{"W_PAGE", "<p>warn then unreadable</p>"}});
  SetFields(31, {{"W_PAGE", "<p>broken</p>"}});
  SetFields(46, {{"W_PAGE", "<p>warn last</p>"}});

  const StageResult single = RunStage(1);
  ASSERT_FALSE(single.tempdoc.empty());
  EXPECT_EQ(single.unwritten, (std::vector<int>{27, 41}));
  // Fewer threads than pages and more threads than pages.
  for (int threads : {3, 16}) {
    const StageResult parallel = RunStage(threads);
    EXPECT_EQ(parallel.messages, single.messages) << threads << " threads";
    EXPECT_EQ(parallel.unwritten, single.unwritten) << threads << " threads";
    EXPECT_EQ(parallel.tempdoc, single.tempdoc) << threads << " threads";
  }
}

TEST_F(StageOneThreads, SettingsNotedByPagesAndFootersWrittenBeforeLaterPagesAreThoseOfOneThread) {
  SetFields(22, {{"W_PAGE", "<p>English footer</p>"}});
  SetFields(30, {{"W_PAGE", "<p>German footer</p>"}});
  SetFields(24, {{"W_PAGE", "<p>%COUNTER()%</p>%PAGEFOOTER%"}});
  SetFields(25, {{"W_PAGE", "<ul class=\"ul_1\"><li>listed</li></ul>"}});
  SetFields(26, {{"W_PAGE", "<p>%SITESEARCH(10,true,100,false)%</p>"}});
  SetFields(31, {{"W_PAGE", "<p>after the German footer</p>%PAGEFOOTER%"}});
  SetFields(46, {{"W_PAGE", "<p>%PAGEFOOTER%</p>"}});

  const StageResult single = RunStage(1);
  EXPECT_EQ(single.settings, "counter search lists login forms 99@0|");
  auto page = [&](const StageResult& result, const std::string& needle) {
    for (const auto& [name, text] : result.tempdoc)
      if (text.find(needle) != std::string::npos) return text;
    return std::string();
  };
  EXPECT_NE(page(single, "after the German footer").find("German footer</p>"), std::string::npos);
  EXPECT_NE(page(single, "English footer</p>"), "");
  for (int threads : {3, 16}) {
    const StageResult parallel = RunStage(threads);
    EXPECT_EQ(parallel.settings, single.settings) << threads << " threads";
    EXPECT_EQ(parallel.tempdoc, single.tempdoc) << threads << " threads";
    EXPECT_EQ(parallel.messages, single.messages) << threads << " threads";
  }
}

}  // namespace
}  // namespace vlm
