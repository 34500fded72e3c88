// The fixture site with its language menus built and pages composed the way
// a build's second stage does it, for the menu and composition tests.
#pragma once
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/compose/language_frame.h"
#include "generation/core/compose/page_composition.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/template_menus.h"
#include "generation_site.h"
#include "platform/codepage/codepage.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm::testing {

inline int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class ComposeSite : public GenerationSite {
 protected:
  void BuildLanguageMenus(TWebTemplate& engine, const std::string& language) {
    for (const char* name : {"noframes.html", "LEVEL1MENU", "LEVEL2MENU"}) {
      BuildMenus(engine, false, project + "template/" + name, "Main", language,
                 project + "tempmenus/" + language + "/" + name);
    }
  }

  // Where a page of the fixture lies under tempdoc/ and web/.
  std::string PageFile(int pageId) {
    Dataset pages;
    pages.CloneCursor(dm().tabWeb);
    LocatePage(pages, pageId);
    return GetPageFolder(pages, false) + GetPageFileName(pages, nullptr, false);
  }
  void WriteStagePage(int pageId, const std::string& html) {
    box.root.Write(project.substr(box.root.path().size()) + "tempdoc/" + PageFile(pageId), html);
  }
  std::string WebPage(int pageId) { return LoadTextFile(project + "web/" + PageFile(pageId)); }

  // The language's frame as a build loads it, then the page composed.
  void Compose(TWebTemplate& engine, int pageId) {
    ASSERT_TRUE(LocatePage(engine.dataset, pageId));
    const std::string language = engine.dataset.FieldByName("W_LANGUAGE").AsString();
    engine.currentLanguage = language;
    engine.menuFolder = GetMenuTempFolder(language);
    ClearFrame(engine.languageFrame);
    const SplitPage frame = SplitPageFile(engine.menuFolder + "noframes.html", engine.languageFrame.headScripts);
    engine.languageFrame.body = frame.body;
    engine.languageFrame.bodyTag = frame.bodyTag;
    PrepareLanguageFrame(engine, engine.menuFolder, language, engine.languageFrame);
    ASSERT_TRUE(LocatePage(engine.dataset, pageId));
    ComposePage(engine, false);
  }

  // A posted change of one page record.
  void SetPageText(int pageId, const char* column, const std::string& value) {
    ASSERT_TRUE(LocatePage(box.data.tabWeb, pageId));
    box.data.tabWeb.Edit();
    box.data.tabWeb.FieldByName(column).SetString(value);
    box.data.tabWeb.Post();
  }
  void SetPageFlag(int pageId, const char* column, bool value) {
    ASSERT_TRUE(LocatePage(box.data.tabWeb, pageId));
    box.data.tabWeb.Edit();
    box.data.tabWeb.FieldByName(column).SetBoolean(value);
    box.data.tabWeb.Post();
  }

  // A stage-one page: its own head and body.
  static std::string StagePage(const std::string& bodyTag, const std::string& body, const std::string& headExtra = "") {
    return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Page</title>\r\n" + headExtra +
           "<link href=\"../documents/textstyles.css\" rel=\"stylesheet\" type=\"text/css\">\r\n<!--scripts-->\r\n"
           "<!--endscripts-->\r\n</head>\r\n" +
           bodyTag + "\r\n" + body + "\r\n</body>\r\n</html>\r\n";
  }

  // A language's LEVEL1MENU written as a menu builder would leave it.
  void WriteLevel1Menu(const std::string& language, const std::string& menu) {
    box.root.Write(project.substr(box.root.path().size()) + "tempmenus/" + language + "/LEVEL1MENU",
                   "<html><head></head><body><div id=\"mm\"><!--mmenu-->" + menu + "<!--/mmenu--></div></body></html>");
  }
};

}  // namespace vlm::testing
