// The fixture site built through the site model's build command with page
// generation's build services, a page exporter that writes a small page
// around each record's menu name and W_PAGE text, and the messages recorded.
#pragma once
#include <atomic>
#include <string>

#include "compose_site.h"
#include "content/core/export/export_context.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "generation/core/generation_services.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/pipeline/page_exporter.h"
#include "site/core/build/build_progress.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm::testing {

class SmallPageExporter : public PageExporter {
 public:
  PageExportResult Export(Dataset& pages, ExportContext&, const PageExportRequest& request) override {
    ++exported;
    if (cancelAfter > 0 && exported == cancelAfter && buildProgress()) buildProgress()->Cancel();
    return {.ok = true,
            .html = "<!DOCTYPE html>\r\n<html><head><title>" + request.title + "</title>\r\n</head>\r\n<body><h1>" +
                    FieldTextOrEmpty(pages, "W_MENUNAME") + "</h1>" + FieldTextOrEmpty(pages, "W_PAGE") +
                    "</body></html>",
            .backgroundStyle = 0,
            .message = {}};
  }
  std::atomic<int> exported = 0;  // exports run on the build's threads
  int cancelAfter = 0;            // cancels the build during that export

 private:
  ScopedPort<PageExporter> installed_{setPageExporter, *this};
};

// Generation's build services; the browse view's reloads counted.
class CountingBuildServices : public GenerationBuildServices {
 public:
  void ReloadBrowsePage() override { ++reloads; }
  int reloads = 0;

 private:
  ScopedPort<BuildServices> installed_{setBuildServices, *this};
};

class BuildSite : public ComposeSite {
 protected:
  void SetUp() override {
    ComposeSite::SetUp();
    Settings().PAGEHEADERSON = false;
  }
  bool Build() { return Project()->webModule->BuildSite({}); }
  bool IsChanged(int id) {
    Dataset& pages = dm().tabWeb_clone;
    pages.SetFiltered(false);
    EXPECT_TRUE(LocatePage(pages, id));
    return pages.FieldByName("W_CHANGED").AsBoolean();
  }

  SmallPageExporter exporter;
  CountingBuildServices services;
  RecordingSink sink;
};

}  // namespace vlm::testing
