/*
 * Builds one HTML list in html_ from a single walk over the page records and puts it into the page
 * template at %SITEMAP%. WriteMobileIndex resets the counters, loads the blocks and skips the walk
 * when the saved inputs still match. WriteIndexPage opens a language or menu when the record's
 * value differs from the current one, then adds the page. The newest menu's head stays between two
 * marker comments until the menu is finished, so that a menu with one page can still be rewritten.
 * Records need to come grouped by language and category, as a value that returns later opens
 * another block.
 */
#include "generation/core/mobile/mobile_index.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/save_outcome.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/mobile/mobile_images.h"
#include "generation/core/mobile/mobile_index_inputs.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/sitemaps/xml_sitemaps.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

constexpr const char* kLastMark = "<!--last-->";
constexpr const char* kLastEndMark = "<!--/last-->";

bool IsDetailEntry(int type) { return type == page_type::kBlogEntry || type == page_type::kPhotoblogEntry; }

// Text from the first Start (any case) to the next End, both included; "" when either is missing.
std::string Span(const std::string& text, std::string_view start, std::string_view end) {
  const size_t from = FindAsciiNoCase(text, start);
  if (from == std::string::npos) return {};
  const size_t to = FindAsciiNoCase(text, end, from + start.size());
  if (to == std::string::npos) return {};
  return text.substr(from, to + end.size() - from);
}

void EraseFirst(std::string& text, std::string_view part) {
  if (const size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

}  // namespace

TMobileMenu::TMobileMenu(const TWebIni& settings, Dataset& pages, const std::string& projectFolder)
    : settings_(settings), pages_(pages), projectFolder_(projectFolder) {}

// colours_ must be set before this runs. %SITEMAP% and %CHARSET% stay open in page_ until
// WriteIndexPage has the list.
void TMobileMenu::LoadTemplates() {
  auto block = [&](const char* name) { return PageSection(settings_, name); };
  menuBlock_ = block("MOBILE_SITEMAP_MMENU");
  pageBlock_ = block("MOBILE_SITEMAP_SMENU");
  menuEndBlock_ = block("MOBILE_SITEMAP_MMENU_END");
  // The page starts with its doctype, and names the site's first language.
  page_ = TrimLeft(block("MOBILE_SITEMAP"));
  ReplaceFirstNoCaseIn(page_, "<html>", "<html lang=\"" + HtmlEncode(settings_.GetHtmlLanguageCode(1)) + "\">");
  // The closing percent sign keeps %COLOR1% from matching inside %COLOR11%, so the order of the
  // fields doesn't matter.
  for (int field : {1, 2, 3, 4, 5, 6, 11, 12})
    ReplaceAllIn(page_, "%COLOR" + std::to_string(field) + "%", GetField(colours_, field));
  // The site names are typed by the user: they go into the page as text.
  const std::string siteName = HtmlEncode(UrlDecode(GetField(settings_.LANG_SITENAMES, 1)));
  ReplaceAllNoCaseIn(page_, "%TITLE%", siteName);
  ReplaceAllNoCaseIn(page_, "%SITENAME1%", siteName);
  ReplaceAllNoCaseIn(page_, "%FAVICON%", "");
  ReplaceAllNoCaseIn(page_, "%SITENAME2%", HtmlEncode(UrlDecode(GetField(settings_.LANG_SITENAMES2, 1))));
}

void TMobileMenu::StartLanguage() {
  const std::string language = pages_.FieldByName("W_LANGUAGE").AsString();
  const std::string block =
      ReplaceAllNoCase("<ul class=\"ms_lsitemap\" id=\"lang_" + std::to_string(languageCount_ + 1) +
                           "\"><li class=\"ms_mmenu\"><div class=\"start_mmenu\" onmousedown=\"openmenu(this);\"><span "
                           "class=\"level0\">%MENU_NAME%</span></div></li></ul>",
                       "%MENU_NAME%", HtmlEncode(language));
  // Closes the last menu and the list of the language before. That menu's markers are still in
  // html_ and are settled by the FinishMenu call of the next StartMenu.
  if (languageCount_ > 0) html_ += menuEndBlock_ + "</ul>";
  html_ += block + "\r\n<ul class=\"ms_sitemap\">";
  currentLanguage_ = language;
  // The closing block was already written above, and a count of zero makes the next StartMenu
  // leave it out.
  menuCount_ = 0;
  ++languageCount_;
}

void TMobileMenu::ReadPageTexts() {
  title_ = pages_.FieldByName("W_WAPPAGE").AsString();
  menuName_ = pages_.FieldByName("W_MENUNAME").AsString();
  description_ = FieldTextOrEmpty(pages_, "W_MOBILEDESC");
  // A mobile description of nothing but spaces counts as missing.
  if (Trim(description_).empty()) description_ = FieldTextOrEmpty(pages_, "W_METADESCRIPTION");
}

// Menu heads pass false and link to the record's own file even when it has an external address;
// page items pass true.
std::string TMobileMenu::RecordLink(bool withExternal) {
  if (withExternal) {
    const std::string external = Trim(FieldTextOrEmpty(pages_, "W_EXTERNLINK"));
    if (SafeLinkAddress(external) == "#") return "#";
    // An address relative to a page folder becomes absolute: "../docs/a.pdf" gives COMPANYURL
    // followed by "docs/a.pdf".
    if (external.starts_with("../")) return settings_.COMPANYURL + external.substr(3);
    if (!external.empty()) return PosText("http", external) == 0 ? "http://" + external : external;
  }
  // A mobile state other than 0 links to the mobile file, 0 to the desktop file.
  const std::string file = GetPageMobileState(pages_, false) != 0 ? GetMobilePageLinkName(pages_, &pages_)
                                                                  : GetPageLinkFileName(pages_, &pages_);
  return GetPageScriptFolder(pages_, true) + file;
}

std::string TMobileMenu::UrlValue(const std::string& link) const {
  // The test for "://" keeps COMPANYURL from being put in front of a link that is already
  // absolute.
  if (settings_.INTERNALUSE && link.find("://") == std::string::npos) return EscapeXmlUrl(settings_.COMPANYURL + link);
  return EscapeXmlUrl(link);
}

// Turns a menu with one page into a plain entry: the head takes over the link of the page's item,
// its level2 classes become level1, and the item itself is cut from the list. This relies on
// firstItem_ and lastPageId_ describing the same page, which holds while pageCount_ is 1.
void TMobileMenu::CollapseMenu() {
  const size_t start = html_.find(kLastMark);
  if (start == std::string::npos) return;
  const size_t blockStart = start + std::string_view(kLastMark).size();
  const size_t end = html_.find(kLastEndMark, blockStart);
  if (end == std::string::npos) return;
  const std::string block = html_.substr(blockStart, end - blockStart);
  const std::string head = Span(block, "onmousedown=\"openmenu(this);\">", "</span>");
  const std::string link = Span(firstItem_, "<a", "</a>");
  // The replaced part runs from the openmenu attribute to the closing span, so the handler that
  // opens a menu goes away with the old caption. The leading ">" closes the tag that held it.
  std::string changed = head.empty() ? block : ReplaceFirst(block, head, ">" + link);
  ReplaceAllIn(changed, "\"level2", "\"level1");
  // The markers are removed together with the rewrite, so a later search can't find this menu
  // again.
  html_.replace(start, end + std::string_view(kLastEndMark).size() - start, changed);
  // The closing quote belongs to the search text, so page 12 doesn't match id_123.
  const std::string itemStart = "<li class=\"ms_smenu id_" + lastPageId_ + "\"";
  if (const size_t item = html_.find(itemStart); item != std::string::npos)
    if (const size_t close = html_.find("</li>", item); close != std::string::npos) html_.erase(item, close + 5 - item);
}

// Before the first menu this does nothing, as the page count is 0 and html_ holds no markers.
void TMobileMenu::FinishMenu() {
  if (pageCount_ == 1 && settings_.HIDEFIRSTCATEGORYPAGE_MOBILE) {
    CollapseMenu();
    return;
  }
  EraseFirst(html_, kLastMark);
  EraseFirst(html_, kLastEndMark);
}

void TMobileMenu::StartMenu() {
  const std::string category = pages_.FieldByName("W_CATEGORY").AsString();
  // The markers enclose only the menu head, so the closing block put in front for a later menu
  // stays outside when the head is rewritten.
  std::string item = std::string(kLastMark) + menuBlock_ + kLastEndMark;
  if (menuCount_ > 0) item = menuEndBlock_ + item;
  ReplaceAllNoCaseIn(item, "%URL%", UrlValue(RecordLink(false)));
  const std::string categoryText = HtmlEncode(category);
  for (const char* name : {"%TITLE%", "%ALT%", "%MENU_NAME%"}) ReplaceAllNoCaseIn(item, name, categoryText);
  ReplaceAllNoCaseIn(item, "%W_ID%", pages_.FieldByName("W_ID").AsString());
  // Has to run before the new head is added and the count is reset: it reads the old menu's
  // pageCount_ and takes the first marker pair it finds.
  FinishMenu();
  html_ += item + "\r\n";
  currentCategory_ = category;
  pageCount_ = 0;
  ++menuCount_;
}

void TMobileMenu::AddPage() {
  const bool subPage = MenuLevelOf(pages_) == 1;
  std::string item = pageBlock_;
  if (subPage) {
    // Done before the placeholders are filled, so typed text can't be what matches. A class
    // "ms_smenu id_5" ends up as "ms_ssmenu ms_smenu id_5".
    ReplaceFirstIn(item, "smenu_a", "smenu_a level3");
    ReplaceFirstIn(item, "\"ms_smenu", "\"ms_ssmenu ms_smenu");
  }
  const std::string id = pages_.FieldByName("W_ID").AsString();
  ReplaceAllNoCaseIn(item, "%URL%", UrlValue(RecordLink(true)));
  ReplaceAllNoCaseIn(item, "%TITLE%", HtmlEncode(title_));
  ReplaceAllNoCaseIn(item, "%ALT%", HtmlEncode(title_));
  ReplaceAllNoCaseIn(item, "%MENU_NAME%", HtmlEncode(menuName_));
  ReplaceAllNoCaseIn(item, "%CHARSET%", "UTF-8");
  ReplaceAllNoCaseIn(item, "%W_ID%", id);
  // Trimmed only to decide whether there is a description; the span gets the untrimmed text, and a
  // blank one leaves no span at all.
  const std::string description = Trim(description_);
  const std::string span = description.empty()
                               ? std::string()
                               : std::string("<span class=\"") + (subPage ? "level3span" : "level1span") + "\">" +
                                     HtmlEncode(description_) + "</span>";
  ReplaceAllNoCaseIn(item, "%DESCRIPTION%", span);
  lastPageId_ = id;
  html_ += item + "\r\n";
  // StartMenu set the count to zero, so this is the menu's first item, from which CollapseMenu
  // takes the link.
  if (pageCount_ == 0) firstItem_ = item;
  ++pageCount_;
}

// Unwritten pages are out, and blog and photoblog entries are hidden whatever their settings. For
// the others W_HIDEINSITEMAP decides, or the menu flag where that field is missing or null; a
// mobile state of 2 then hides the page and 1 shows it, over either flag. The page types tested at
// the end stay out even with state 1.
bool TMobileMenu::IsListed(int mobileState) {
  const int type = PageTypeOf(pages_);
  if (IsPageUnwritten(pages_)) return false;
  bool hidden = IsDetailEntry(type);
  if (!hidden) {
    auto field = pages_.FindField("W_HIDEINSITEMAP");
    hidden = field && !field->IsNull() ? field->AsBoolean() : IsPageHiddenInMenu(pages_);
    if (mobileState == 2) hidden = true;
    if (mobileState == 1) hidden = false;
  }
  return !hidden && type != page_type::kIntro && type != page_type::kFooter && type != page_type::kMenuSplitter &&
         !IsDetailPageType(type);
}

void TMobileMenu::WriteMobileIndex(const std::string& colours) {
  colours_ = colours;
  firstItem_.clear();
  pageCount_ = menuCount_ = languageCount_ = 0;
  const bool severalLanguages = settings_.GetLanguageCount() >= 2;
  // With several languages StartLanguage opens the lists.
  html_ = severalLanguages ? "" : "<ul class=\"ms_sitemap\">";
  LoadTemplates();
  // The zero characters between the blocks make text that moves from one block to the next count
  // as a change.
  const std::string inputs = MobileIndexInputs(projectFolder_, pages_, settings_,
                                               page_ + '\0' + menuBlock_ + '\0' + pageBlock_ + '\0' + menuEndBlock_);
  if (!MobileIndexIsCurrent(projectFolder_, inputs)) {
    // A failed write leaves the old file: no note says it came from these inputs.
    SaveMobileIndexInputs(projectFolder_, WriteIndexPage(severalLanguages) ? inputs : std::string());
  } else {
    // Where the walk leaves the cursor.
    pages_.SetFiltered(false);
    pages_.Last();
    pages_.Next();
  }
  // The pictures and detect.js are handled on both paths, so they are checked even when the walk
  // was skipped.
  if (settings_.MOBILE_V20)
    CopyMobileButtonImage2(projectFolder_);
  else
    CopyMobileBarImages(projectFolder_);
  CopyFileIfChanged(SharedTemplateFolder(ProgramFolder()) + "detect.js",
                    projectFolder_ + "web/extimages/scripts/detect.js");
}

bool TMobileMenu::WriteIndexPage(bool severalLanguages) {
  pages_.SetFiltered(false);
  pages_.First();
  while (!pages_.Eof() && pages_.FieldByName("W_LANGUAGE").AsString().empty()) pages_.Next();
  currentCategory_.clear();
  currentLanguage_.clear();
  for (; !pages_.Eof(); pages_.Next()) {
    const std::string language = pages_.FieldByName("W_LANGUAGE").AsString();
    // A record with no language stays under the one before it. This comes ahead of IsListed, so a
    // language whose pages are all hidden still gets its heading.
    if (severalLanguages && !language.empty() && language != currentLanguage_) StartLanguage();
    if (!IsListed(GetPageMobileState(pages_, false))) continue;
    ReadPageTexts();
    if (pages_.FieldByName("W_CATEGORY").AsString() != currentCategory_) StartMenu();
    AddPage();
  }
  // No StartMenu follows the last menu, so its one-page check is made here.
  if (pageCount_ == 1 && settings_.HIDEFIRSTCATEGORYPAGE_MOBILE) CollapseMenu();
  html_ += menuEndBlock_ + "</ul>";
  std::string page = ReplaceAllNoCase(page_, "%SITEMAP%", html_);
  const std::string charset =
      settings_.UNICODE2 ? std::string("UTF-8") : GetHtmlCharset(settings_.GetLanguageCharsetByIndex(1));
  // Replaced after the list is in, so a %CHARSET% in a menu head is filled too; page items already
  // got UTF-8 in AddPage.
  ReplaceAllNoCaseIn(page, "%CHARSET%", charset);
  return SaveTextFileWhenChanged(projectFolder_ + "web/index_mobile.html", page, false) != SaveOutcome::kFailed;
}

void WriteMobileIndex(const std::string& colours) {
  TProject* project = Project();
  if (!project || !project->settings) return;
  // The walk moves the cursor of tabWeb_clone and switches its filter off, and restores neither.
  TMobileMenu menu(*project->settings, dm().tabWeb_clone, project->folder);
  menu.WriteMobileIndex(colours);
}

}  // namespace vlm
