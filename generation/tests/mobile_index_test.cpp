// The mobile site index of the two-language fixture site: language blocks,
// menus and pages, the one-page-menu collapse, listing rules and escaping.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "generation/core/mobile/mobile_index.h"
#include "generation/core/sitemaps/site_index.h"
#include "generation/core/sitemaps/site_index_inputs.h"
#include "generation_site.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/temp_folder.h"
#include "site/core/settings/web_ini_keys.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

class MobileIndex : public testing::GenerationSite {
 protected:
  std::string Write() {
    TMobileMenu menu(Settings(), dm().tabWeb_clone, project);
    menu.WriteMobileIndex(Settings().MOBILE_COLORS);
    // The template's blocks bring their own line breaks; the structure is what counts.
    std::string index = LoadTextFile(project + "web/index_mobile.html");
    std::erase_if(index, [](char c) { return c == '\r' || c == '\n'; });
    return index;
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(MobileIndex, EachLanguageHasItsBlockAndItsOwnList) {
  const std::string index = Write();
  EXPECT_EQ(Count(index, "<ul class=\"ms_lsitemap\""), 2u) << index;
  const size_t english = index.find("<ul class=\"ms_lsitemap\" id=\"lang_1\">");
  const size_t german = index.find("<ul class=\"ms_lsitemap\" id=\"lang_2\">");
  ASSERT_NE(english, std::string::npos) << index;
  ASSERT_NE(german, std::string::npos) << index;
  const std::string englishPart = index.substr(english, german - english);
  const std::string germanPart = index.substr(german);
  for (const auto& [part, language] : {std::pair{englishPart, "English"}, std::pair{germanPart, "Deutsch"}}) {
    // The block, then its own list of menus.
    EXPECT_TRUE(Holds(part, std::string("<span class=\"level0\">") + language +
                                "</span></div></li></ul>"
                                "<ul class=\"ms_sitemap\"><li class=\"ms_mmenu\">"))
        << part;
    EXPECT_TRUE(part.ends_with("</ul></li></ul>") || Holds(part, "</ul></li></ul><!--/menu-->")) << part;
  }
  EXPECT_TRUE(Holds(germanPart,
                    "\xC3\x9C"
                    "ber uns"));
  EXPECT_FALSE(Holds(englishPart,
                     "\xC3\x9C"
                     "ber uns"));
  // The page block's colours and site names are filled; the charset is UTF-8.
  EXPECT_TRUE(Holds(index, "<meta charset=\"UTF-8\">"));
  EXPECT_TRUE(Holds(index, "background:#28476F;color:#FFFFFF;"));
  EXPECT_FALSE(Holds(index, "%")) << index;
  EXPECT_TRUE(Holds(LoadTextFile(project + "web/extimages/scripts/detect.js"), "detects phones"));
}

TEST_F(MobileIndex, OnePageMenusCollapseWhenAsked) {
  Settings().HIDEFIRSTCATEGORYPAGE_MOBILE = false;
  const std::string open = Write();
  // "Old" holds only Archived (43): a menu item with its own page item.
  EXPECT_TRUE(Holds(open, "<li class=\"ms_smenu id_43\">")) << open;
  EXPECT_TRUE(Holds(open, "title=\"Old\">Old</span>"));
  // The last menu keeps its markers when it is not collapsed.
  EXPECT_EQ(Count(open, "<!--last-->"), 1u);

  Settings().HIDEFIRSTCATEGORYPAGE_MOBILE = true;
  const std::string collapsed = Write();
  EXPECT_FALSE(Holds(collapsed, "<li class=\"ms_smenu id_43\">")) << collapsed;
  EXPECT_TRUE(Holds(collapsed,
                    "<div class=\"start_mmenu\" ><a class=\"smenu_a\" href=\"documents/archived.html\" "
                    "title=\"\"><span class=\"level1\">Archived</span></a></div>"))
      << collapsed;
  // Main has several pages: still a menu that opens.
  EXPECT_TRUE(Holds(collapsed, "<li class=\"ms_smenu id_24\">"));
  EXPECT_TRUE(Holds(collapsed, "onmousedown=\"openmenu(this);\"><span class=\"level1\" title=\"Main\">"));
  EXPECT_EQ(Count(collapsed, "<!--last-->"), 0u);
}

TEST_F(MobileIndex, ListingRulesLinksAndEscaping) {
  EditPage(26, {{"W_MOBILEDESC", Value(std::string("More <words>"))}});
  EditPage(25, {{"W_MENUNAME", Value(std::string("A & <b>"))}, {"W_MOBILEON", Value(false)}});
  EditPage(24, {{"W_HIDEINSITEMAP", Value(true)}});
  const std::string index = Write();
  // A level-1 page: the sub-menu classes and its description in a level-3 span, escaped.
  EXPECT_TRUE(Holds(index, "<li class=\"ms_ssmenu ms_smenu id_26\"><a class=\"smenu_a level3\""));
  EXPECT_TRUE(Holds(index, "<span class=\"level3span\">More &lt;words&gt;</span>")) << index;
  // Mobile state 2 hides a page shown in the menu; state 1 lists one hidden in the sitemap
  // under its mobile page's name; a hidden page of no mobile state stays out.
  EXPECT_FALSE(Holds(index, "id_25\"")) << index;
  EXPECT_TRUE(Holds(index, "href=\"documents/i_phone.html\"")) << index;
  EXPECT_FALSE(Holds(index, "id_24\""));
  // Blog entries are never listed; the blog page is.
  EXPECT_FALSE(Holds(index, "First post"));
  EXPECT_TRUE(Holds(index, "id_44\""));
  // An external "../" link is put under the site's address.
  EXPECT_TRUE(Holds(index, "href=\"" + Settings().COMPANYURL + "shop.php?a=1&amp;b=2\"")) << index;

  EditPage(25, {{"W_MOBILEON", Value(true)}});
  const std::string named = Write();
  EXPECT_TRUE(Holds(named, "<span class=\"level2\">A &amp; &lt;b&gt;</span>")) << named;
  EXPECT_FALSE(Holds(named, "<b>"));
}

TEST_F(MobileIndex, OneLanguageHasNoLanguageBlocksAndInternalUseLinksAreAbsolute) {
  Settings().SITELANGUAGES = "English|";
  Settings().INTERNALUSE = true;
  const std::string index = Write();
  EXPECT_EQ(Count(index, "ms_lsitemap"), 0u);
  EXPECT_TRUE(Holds(index, "<!--menu--><ul class=\"ms_sitemap\"><!--last--><li class=\"ms_mmenu\">") ||
              Holds(index, "<!--menu--><ul class=\"ms_sitemap\"><li class=\"ms_mmenu\">"))
      << index;
  EXPECT_TRUE(Holds(index, "href=\"" + Settings().COMPANYURL + "documents/home.html\"")) << index;
}

TEST_F(MobileIndex, AnUnchangedIndexKeepsItsFile) {
  Write();
  struct stat before {
  }, after{};
  ASSERT_EQ(stat((project + "web/index_mobile.html").c_str(), &before), 0);
  Write();
  ASSERT_EQ(stat((project + "web/index_mobile.html").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

// As in a build: the site index is written or kept first, and the mobile
// index is then kept by the inputs noted beside it while they hold. Each
// change the mobile index reads still reaches it, made before the site index
// or after it (the build itself sets a few settings in between).
TEST_F(MobileIndex, KeptByItsNotedInputsEachChangeItReadsStillReachesIt) {
  auto build = [&](const std::function<void()>& changeAfterSiteIndex) {
    WriteSiteIndexFiles(project, dm().tabWeb_clone, Settings());
    changeAfterSiteIndex();
    return Write();
  };
  const std::string first = build([] {});
  ASSERT_EQ(build([] {}), first);
  ASSERT_TRUE(IsFile(project + "index_mobile.inputs"));  // the second build took the noted inputs
  const struct {
    const char* change;
    std::function<void()> before, after;
    std::string expected;  // absent before the change, unless the file itself was changed
    bool hides = false;    // present before the change instead, absent after it
  } cases[] = {
      {"a menu name",
       [&] {
         EditPage(26, {{"W_MENUNAME", Value(std::string("Renamed"))}});
       },
       [] {}, ">Renamed<"},
      {"a description", [] {},
       [&] {
         EditPage(26, {{"W_MOBILEDESC", Value(std::string("Described"))}});
       },
       ">Described</span>"},
      {"a setting", [] {}, [&] { Settings().INTERNALUSE = true; }, "href=\"" + Settings().COMPANYURL + "documents/"},
      {"the colours", [] {}, [&] { Settings().MOBILE_COLORS = SetField(Settings().MOBILE_COLORS, 1, "102030"); },
       "background:#102030;"},
      {"the page block, in the project's own site.ini", [] {},
       [&] {
         WriteFileAtomic(project + "site.ini",
                         "[MOBILE_SITEMAP_SMENU]\r\n<li class=\"ms_smenu id_%W_ID%\"><a href=\"%URL%\"><span "
                         "class=\"level2 own\">%MENU_NAME%</span></a></li>\r\n[END]\r\n");
       },
       "<span class=\"level2 own\">"},
      {"a page hidden",
       [&] {
         EditPage(24, {{"W_HIDEINSITEMAP", Value(true)}});
       },
       [] {}, "id_24\"", true},
      {"a page added", [&] { AddPage(90, "Added"); }, [] {}, ">Added<"},
      {"the file by another program", [&] { WriteFileAtomic(project + "web/index_mobile.html", "gone"); }, [] {},
       "ms_sitemap"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Holds(Write(), c.expected), c.hides || c.expected == "ms_sitemap") << c.change;
    c.before();
    const std::string index = build(c.after);
    EXPECT_EQ(Holds(index, c.expected), !c.hides) << c.change << "\n" << index;
    EXPECT_EQ(build([] {}), index) << c.change;
  }
}

// Another value of the setting: the other truth value, a larger number, a longer text.
void ChangeSetting(TWebIni& settings, const WebIniMember& member) {
  std::visit(
      [&](auto field) {
        auto& value = settings.*field;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
          value = !value;
        else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
          value += "changed|";
        else
          value += 7;
      },
      member);
}

std::string KeyName(const WebIniMember& member) {
  for (const WebIniKey& key : WebIniKeys())
    if (key.member == member) return std::string(key.name);
  return "?";
}

// The file's first byte made "#", its size and modification time kept: only
// a walk that writes the file again brings the byte back.
void MarkKeepingStamp(const std::string& file) {
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0) << file;
  {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.put('#');
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// The settings a build changes as it goes (after the site index was checked,
// or in the admin scripts of the next build) are read by neither index: each
// of them changed, both indexes come out byte for byte as before, and a build
// that changed only these keeps both without walking the table. Any other
// setting still reaches both.
TEST_F(MobileIndex, SettingsTheBuildChangesAsItGoesAreReadByNeitherIndexAndKeepBoth) {
  const std::vector<std::string> files = {project + "sitemap.ini", project + "web/sitemap.php",
                                          project + "web/index_mobile.html"};
  auto build = [&] {
    WriteSiteIndexFiles(project, dm().tabWeb_clone, Settings());
    Write();
    std::vector<std::string> written;
    for (const std::string& file : files) written.push_back(testing::ReadFileBytes(file));
    return written;
  };
  const std::vector<std::string> first = build();
  for (const WebIniMember& member : SettingsNoIndexReads()) {
    ChangeSetting(Settings(), member);
    for (const char* note : {"sitemap.ini", "index_mobile.inputs"}) std::filesystem::remove(project + note);
    EXPECT_EQ(build(), first) << KeyName(member) << " changed what an index holds";
  }

  auto marked = [&] {
    std::vector<bool> marks;
    for (const std::string& file : files) marks.push_back(testing::ReadFileBytes(file).starts_with('#'));
    return marks;
  };
  for (const std::string& file : files) MarkKeepingStamp(file);
  for (const WebIniMember& member : SettingsNoIndexReads()) ChangeSetting(Settings(), member);
  build();
  EXPECT_EQ(marked(), std::vector<bool>(files.size(), true)) << "an index was walked again";

  for (const WebIniMember& other :
       {WebIniMember(&WebIniValues::USESUBSUBINMENU), WebIniMember(&WebIniValues::WEBDEFTEMPLATE_VERSION),
        WebIniMember(&WebIniValues::WEBTEMPLATE_FORMTHEME)}) {
    for (const std::string& file : files) MarkKeepingStamp(file);
    ChangeSetting(Settings(), other);
    build();
    EXPECT_EQ(marked(), std::vector<bool>(files.size(), false)) << KeyName(other) << " did not reach an index";
  }
}

}  // namespace
}  // namespace vlm
