// Stage one of a build on several threads: the content of ordinary pages is
// exported ahead while the passes run in page order, and the stage leaves
// the files, messages and unwritten pages of a one-thread stage.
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
            .html = "<!DOCTYPE html>\r\n<html><head><title>" + request.title + "</title>\r\n</head>\r\n<body>" +
                    text + "</body></html>"};
  }

 private:
  ScopedPort<PageExporter> installed_{setPageExporter, *this};
};

struct StageResult {
  std::vector<std::string> messages;
  std::vector<int> unwritten;
  std::map<std::string, std::string> tempdoc;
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
    testing::RecordingSink sink;
    RenderChangedPages();
    StageResult result;
    for (const auto& message : sink.messages) result.messages.push_back(message.text);
    result.unwritten = FailedPageWrites();
    for (const auto& entry : fs::recursive_directory_iterator(project + "tempdoc"))
      if (entry.is_regular_file())
        result.tempdoc[fs::relative(entry.path(), project + "tempdoc").string()] = LoadTextFile(entry.path().string());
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

}  // namespace
}  // namespace vlm
