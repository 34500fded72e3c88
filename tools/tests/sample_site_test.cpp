// The sample project built with vlm-build in both colour styles of the
// default template: valid pages, PHP that parses, links that resolve inside
// the site, pictures with alternative text and pages in their language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "content/core/export/export_context.h"
#include "content/core/export/html_save_options.h"
#include "content/core/export/page_document_loader.h"
#include "content/core/export/page_export.h"
#include "content/core/styles/page_text_styles.h"
#include "content/core/styles/style_files.h"
#include "document/core/document.h"
#include "document/core/picture_resolver.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/testing/program_home.h"
#include "generation/core/compose/language_frame.h"
#include "generation/core/engine/no_frames_data.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/generation_services.h"
#include "generation/core/macros/style_carriers.h"
#include "generation/core/menus/template_menus.h"
#include "program/core/build_time_services.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/row_store.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// What the build says while the page stages of generation are not there yet.
constexpr const char* kMissingPageStages[] = {"RenderChangedPages is not available yet",
                                              "BuildAllPages is not available yet"};
// Said while the site's administration files are not written yet; among
// them is the print stylesheet every page links.
constexpr const char* kMissingAdminScripts = "WriteAdminScripts is not available yet";
constexpr const char* kPrintStylesheet = "documents/print.css";

struct BuiltSampleSite {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  testing::ToolRun run{};
  std::string web;
};

// A copy of the sample, in the given colour style (empty: the default one), built once.
void Build(BuiltSampleSite& sample, const std::string& style) {
  fs::copy(VLM_SAMPLE_PROJECT, sample.work.path() + "demo", fs::copy_options::recursive);
  if (!style.empty()) {
    const std::string ini = sample.work.path() + "demo/web.ini";
    sample.work.Write("demo/web.ini", testing::ReadFileBytes(ini) + "WEBDEFTEMPLATESTYLE=" + style + "\r\n");
  }
  sample.run = testing::RunTool(VLM_BUILD_TOOL, sample.home.path(), sample.work.path() + "demo");
  sample.web = sample.work.path() + "demo/web/";
}

std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// The values of every attribute Name="…" (and of url(…)) of a page.
std::vector<std::string> References(const std::string& html) {
  std::vector<std::string> found;
  for (const std::string opener : {" href=\"", " src=\""}) {
    for (size_t at = html.find(opener); at != std::string::npos; at = html.find(opener, at + 1)) {
      const size_t start = at + opener.size();
      found.push_back(html.substr(start, html.find('"', start) - start));
    }
  }
  for (size_t at = html.find("url("); at != std::string::npos; at = html.find("url(", at + 1)) {
    std::string value = html.substr(at + 4, html.find(')', at) - at - 4);
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    found.push_back(value);
  }
  return found;
}

bool IsOutsideReference(const std::string& value) {
  for (const char* scheme : {"http://", "https://", "mailto:", "javascript:", "data:", "#"})
    if (value.starts_with(scheme)) return true;
  return value.empty();
}

// Everything wrong with the built site, one line each; links to the files
// named in Pending are let pass while the stage that writes them is missing.
std::vector<std::string> SiteFaults(const std::string& web, const std::vector<std::string>& pending = {}) {
  std::vector<std::string> faults;
  const fs::path root = fs::weakly_canonical(web);
  for (const std::string& page : FilesWithExtension(web, ".html")) {
    const std::string name = fs::relative(page, web).string();
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + page + "'");
    if (tidy.exitCode < 0 || tidy.exitCode >= 2) faults.push_back(name + ": tidy: " + tidy.output);
    const std::string html = testing::ReadFileBytes(page);
    for (std::string reference : References(html)) {
      if (IsOutsideReference(reference)) continue;
      reference = reference.substr(0, reference.find_first_of("?#"));
      if (std::any_of(pending.begin(), pending.end(), [&](const std::string& p) { return reference.ends_with(p); }))
        continue;
      const fs::path target = fs::weakly_canonical(fs::path(page).parent_path() / reference);
      const bool inside = target.string().starts_with(root.string() + "/");
      if (!inside || !fs::exists(target)) faults.push_back(name + ": " + reference + " does not resolve inside web/");
    }
    // A template or page macro the build left unexpanded ("%NAME%", "%TEXT:BANNER2%").
    for (size_t at = html.find('%'); at != std::string::npos; at = html.find('%', at + 1)) {
      const size_t end =
          html.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_:", at + 1);
      if (end != std::string::npos && end > at + 1 && html[end] == '%' &&
          std::isalpha(static_cast<unsigned char>(html[at + 1])))
        faults.push_back(name + ": macro left in the page: " + html.substr(at, end - at + 1));
    }
    for (size_t at = html.find("<img"); at != std::string::npos; at = html.find("<img", at + 1)) {
      const std::string tag = html.substr(at, html.find('>', at) - at);
      if (tag.find(" alt=\"") == std::string::npos) faults.push_back(name + ": picture without alt: " + tag);
    }
    // Pages in a language folder, the footers (documents/<id>.html) and the
    // mobile index each name their own language.
    for (const auto& [prefix, lang] : {std::pair{"en/", "en"},
                                       {"de/", "de"},
                                       {"documents/22.", "en"},
                                       {"documents/30.", "de"},
                                       {"index_mobile.", "en"}}) {
      if (name.starts_with(prefix) && html.find("<html lang=\"" + std::string(lang) + "\"") == std::string::npos)
        faults.push_back(name + ": <html> without lang=\"" + lang + "\"");
    }
  }
  for (const std::string& script : FilesWithExtension(web, ".php")) {
    const testing::CommandResult lint = testing::RunCommand("php -l '" + script + "'");
    if (lint.exitCode != 0) faults.push_back(fs::relative(script, web).string() + ": " + lint.output);
  }
  return faults;
}

void ExpectAGoodSite(const std::string& style) {
  BuiltSampleSite sample;
  Build(sample, style);
  ASSERT_EQ(sample.run.exitCode, 0) << sample.run.output;
  for (const char* missing : kMissingPageStages)
    if (sample.run.output.find(missing) != std::string::npos)
      GTEST_SKIP() << "page generation is not complete yet:\n" << sample.run.output;
  for (const char* file :
       {"index.html", "en/home.html", "en/wheels.html", "de/start.html", "de/kontakt.html", "sitemap.xml"})
    EXPECT_TRUE(fs::is_regular_file(sample.web + file)) << file;
  EXPECT_TRUE(fs::is_regular_file(sample.web + "index_mobile.html"));
  pugi::xml_document sitemap;
  EXPECT_TRUE(sitemap.load_file((sample.web + "sitemap.xml").c_str()));
  std::vector<std::string> pending;
  if (sample.run.output.find(kMissingAdminScripts) != std::string::npos) pending.push_back(kPrintStylesheet);
  for (const std::string& fault : SiteFaults(sample.web, pending)) ADD_FAILURE() << style << " " << fault;
  for (const std::string& page : FilesWithExtension(sample.web, ".html"))
    EXPECT_EQ(testing::ReadFileBytes(page).find("<title></title>"), std::string::npos) << page << ": empty title";
}

// A page record of the sample and where its page goes in web/.
struct SamplePage {
  int id = 0, type = 0;
  std::string language, folder, file, page, title;
};

std::vector<SamplePage> SamplePages(const std::string& webXml) {
  RowStore store(ReadDataSetFile(webXml));
  auto text = [&](const RowPtr& row, const char* column) {
    const std::string* value = (*row->values)[static_cast<size_t>(store.FieldIndex(column))].AsTextPtr();
    return value ? *value : std::string();
  };
  auto number = [&](const RowPtr& row, const char* column) {
    return static_cast<int>(*(*row->values)[static_cast<size_t>(store.FieldIndex(column))].AsIntegerPtr());
  };
  std::vector<SamplePage> pages;
  for (const RowPtr& row : store.rows()) {
    SamplePage page{number(row, "W_ID"), number(row, "W_PAGETYPE"), text(row, "W_LANGUAGE")};
    page.folder = page.type == 110 ? "" : text(row, "W_MENUIMAGE") + "/";
    page.file = page.type == 110 ? "index.html" : text(row, "W_SPECIALPAGEID") + ".html";
    page.page = text(row, "W_PAGE");
    page.title = text(row, "W_WAPPAGE");
    pages.push_back(page);
  }
  return pages;
}

// Until the build composes pages, the sample's page texts go through the
// page export alone, with the default template's text styles: each page is
// valid, its pictures have alternative text and are written beside it, and
// its links between pages lead to the pages of the site.
TEST(SampleSite, PagesExportIntoValidPagesWhoseLinksResolve) {
  testing::TempFolder project;
  fs::copy(VLM_SAMPLE_PROJECT, project.path(), fs::copy_options::recursive);
  const std::string web = project.path() + "web/";
  const std::string style = std::string(VLM_SOURCE_DIR) + "program-folder/webtemplates/vandel21/v4/";
  fs::create_directories(web + "documents");
  fs::copy_file(style + "textstyles.css", web + "documents/textstyles.css");

  const std::vector<SamplePage> pages = SamplePages(project.path() + "Web.xml");
  ExportContext context;
  context.project.projectFolder = project.path();
  context.project.htmlOutput = "HTML5";
  context.project.tagEnd = ">";
  context.project.docTypeLine = "<!DOCTYPE html>";
  context.project.printCss = false;  // the print stylesheet comes with the site's runtime styles
  context.pageUrlById = [&](int id, bool prefix) {
    for (const SamplePage& page : pages)
      if (page.id == id) return (prefix ? "../" : "") + page.folder + page.file;
    return std::string();
  };
  const richdoc::StyleSheet sheet = LoadSiteStyleSheet({.templateFolder = style, .projectFolder = project.path()});
  const PageStylesFile pageStyles(project.path() + "cfonts.ini");
  richdoc::DefaultPictureResolver resolver(project.path(), "", {});
  PageLoadContext load{.siteSheet = &sheet,
                       .pageStyles = &pageStyles,
                       .resolver = &resolver,
                       .projectFolder = project.path(),
                       .programFolder = {}};

  for (const SamplePage& page : pages) {
    ExportPage values;
    values.id = page.id;
    values.type = page.type;
    values.folder = page.folder;
    values.htmlLanguage = page.language == "Deutsch" ? "de" : "en";
    context.BeginPage(values);
    richdoc::Document document;
    const PageLoadResult loaded = LoadPageDocument(page.page, page.id, load, document);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    HtmlExportRequest request;
    request.title = page.title;
    request.imagesPrefix = std::to_string(page.id) + "-";
    request.externalCss = (page.folder.empty() ? "" : "../") + std::string("documents/textstyles.css");
    request.options =
        HtmlSaveOptions(HtmlSaveOptions::ReplacePictures | HtmlSaveOptions::NamedBookmarks | HtmlSaveOptions::Utf8);
    request.outputFolder = web + page.folder;
    fs::create_directories(request.outputFolder);
    const HtmlExportResult exported = ExportPageHtml(document, context, request);
    ASSERT_TRUE(exported.ok) << page.id << ": " << exported.message;
    // Cell styles travel in carriers that the page passes move into the head.
    project.Write("web/" + page.folder + page.file, MoveZStyles(exported.html));
  }
  for (const std::string& file : FilesWithExtension(web, ".html"))
    EXPECT_EQ(testing::ReadFileBytes(file).find(" alt=\"\""), std::string::npos)
        << file << ": a picture without its text";
  EXPECT_TRUE(fs::is_regular_file(web + "en/wheels.html"));
  EXPECT_TRUE(fs::is_regular_file(web + "de/kontakt.html"));
  for (const std::string& fault : SiteFaults(web)) ADD_FAILURE() << fault;
}

// The menus the build makes of the sample in the default template: for each
// language the frame with its drop-down menu is valid markup, lists the
// language's pages with the sub-page nested below its page, and links them
// where their files go.
TEST(SampleSite, EachLanguageGetsAValidFrameWithADropDownMenuOfItsPages) {
  const testing::StagedProgramHome home;
  const testing::ScopedProgramFolder program(home.path());
  testing::TempFolder projects;
  fs::copy(VLM_SAMPLE_PROJECT, projects.path() + "demo", fs::copy_options::recursive);
  const BuildTimeServices services;
  ASSERT_EQ(OpenProject(projects.path(), "demo", false, false), kOpenOk);
  const std::string project = projects.path() + "demo/";
  const std::vector<SamplePage> pages = SamplePages(project + "Web.xml");
  {
    TWebTemplate engine(*Project()->settings, dm().tabWeb, project);
    const std::string templateFolder = Project()->settings->projectTemplateFolder;
    for (const auto& [language, folder] : {std::pair{"English", "en/"}, {"Deutsch", "de/"}}) {
      const std::string menus = GetMenuTempFolder(language);
      for (const char* file : {"noframes.html", "LEVEL1MENU", "LEVEL2MENU"})
        BuildMenus(engine, false, templateFolder + file, "", language, menus + file);
      TNoFramesData frame;
      const SplitPage split = SplitFramePageFile(menus + "noframes.html", frame.headScripts);
      frame.body = split.body;
      PrepareLanguageFrame(engine, menus, language, frame);

      const std::string html = "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<title>Frame</title>\r\n" +
                               frame.headScripts + "</head>\r\n<body>" +
                               ReplaceAll(frame.body, "%PAGE%", "<p>Page</p>") + "</body>\r\n</html>\r\n";
      const testing::CommandResult tidy = [&] {
        testing::TempFolder scratch;
        return testing::RunCommand("tidy -e -q '" + scratch.Write("frame.html", html) + "'");
      }();
      EXPECT_LT(tidy.exitCode, 2) << language << tidy.output << html;
      EXPECT_NE(html.find("<!--menu_java-->"), std::string::npos) << language;
      EXPECT_NE(html.find("aria-haspopup=\"true\""), std::string::npos) << language;
      for (const SamplePage& page : pages) {
        if (page.folder != folder) continue;
        EXPECT_NE(html.find("href=\"../" + page.folder + page.file + "\""), std::string::npos)
            << language << ": no menu item for " << page.file;
      }
      // The sub-page's list opens inside its page's item.
      const std::string sub = folder == std::string("en/") ? "wheels.html" : "laufradbau.html";
      const size_t item = html.find(sub);
      ASSERT_NE(item, std::string::npos);
      EXPECT_NE(html.rfind("<ul>", item), std::string::npos) << language;
    }
  }
  CloseProject();
}

TEST(SampleSite, BuildsIntoAValidSiteInTheLightStyle) { ExpectAGoodSite(""); }

TEST(SampleSite, BuildsIntoAValidSiteInTheDarkStyle) { ExpectAGoodSite("v5"); }

}  // namespace
}  // namespace vlm
