/*
 * Renders one page record into its finished HTML. RenderPageCore reads the page's facts once, then
 * chooses a source for the text: a redirect script, a frame around an external address, or the
 * content export. RunPasses sends that text through a fixed chain of block, metas, conditions,
 * footer, macros, header and layout. The order matters because later passes expand or remove
 * placeholders that earlier ones bring in. An empty result means there is no page text, as for
 * redirects, menu splitters and failed exports.
 */
#include "generation/core/pipeline/page_pipeline.h"

#include <filesystem>
#include <stdexcept>

#include "content/core/export/export_context.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/save_outcome.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/frame_parts.h"
#include "generation/core/engine/page_header.h"
#include "generation/core/headfix/head_blocks.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/macros/conditions.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/macros/page_macros.h"
#include "generation/core/macros/rollover.h"
#include "generation/core/outside_services.h"
#include "generation/core/pipeline/content_export.h"
#include "generation/core/pipeline/header_image.h"
#include "generation/core/pipeline/lightbox.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/core/pipeline/page_facts.h"
#include "generation/core/pipeline/page_head.h"
#include "generation/core/pipeline/page_scripts.h"
#include "generation/core/pipeline/page_type_sets.h"
#include "generation/core/pipeline/pending_routines.h"
#include "generation/core/pipeline/subsub_layout.h"
#include "generation/core/support/page_files.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using namespace page_type;

TWebIni& OpenSettings() {
  TWebIni* settings = WebIni();
  // Rendering without a project is a caller's mistake, so it throws, while the page exporter
  // reports the same state as a message.
  if (!settings) throw std::logic_error("no project is open");
  return *settings;
}

std::string HeaderTemplate(const TWebIni& settings) {
  return GetPageHeaderTemplate(settings, settings.projectTemplateFolder, ProgramFolder());
}

// The redirect script of an external-link page with a PHP name. The link is
// written into a single-quoted PHP literal and a header line, so a link with
// a line break or another control character is refused.
void WriteRedirectScript(const TWebIni& settings, const PageFacts& page, const std::string& link,
                         const std::string& name) {
  if (HasControlCharacter(link)) {
    ShowMessage("The external link of page " + std::to_string(page.id) + " (" + page.fileName +
                    ") holds a line break or another control character; no redirect script was written.",
                kIconWarning);
    return;
  }
  // Status 303 makes the browser fetch the target with GET, and the exit stops any further output
  // after the header.
  const std::string script = "<?php\r\nheader('Location: " + PhpSingleQuoted(link) + "', TRUE, 303);\r\nexit;\r\n?>";
  const std::string file = settings.ProjectFolder() + "web/" + page.folder + ReplaceFirst(name, ".html", ".php");
  SaveTextFileIfChanged(file, script, false);
}

// The page text of an external-link page that is not a PHP script: the frame
// of its address in the body of the page's own export, so it has the head
// every page has (language, title, metas); without one, the frame alone.
std::string ExternalLinkPage(const TWebIni& settings, Dataset& pages, const std::string& link,
                             const std::string& exportedPage) {
  // Encoding comes last because the address is written into double-quoted attributes in both forms
  // below.
  const std::string address = HtmlEncode(SafeLinkAddress(link));
  // Projects named "Tallowmere" send a visitor straight on with an instant
  // refresh instead of framing the address.
  if (Contains(settings.ProjectName(), "Tallowmere"))
    return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"UTF-8\">\r\n<meta http-equiv=\"refresh\" "
           "content=\"0; url=" +
           address +
           "\" />\r\n<link type=\"text/css\" href=\"../documents/textstyles_nf.css\" rel=\"stylesheet\">\r\n"
           "</head><body></body></html>\r\n";
  // The header is expanded here because HeaderOrSubSub gives pages with an external link no header
  // of their own and just drops the placeholder.
  const std::string frame =
      ExpandPageHeaderImage(settings,
                            "%PAGEHEADER%<iframe name=\"extern\" src=\"" + address +
                                "\" style=\"border:0;height:1200px;width:99%;\" scrolling=\"auto\"></iframe>",
                            pages, HeaderTemplate(settings));
  size_t tagLength = 0;
  const size_t tagAt = FindBodyTag(exportedPage, tagLength);
  // The last "</body>" is taken, and it must lie behind the opening tag. An empty export has
  // neither, so the frame alone is returned.
  const size_t end = exportedPage.rfind("</body>");
  if (tagAt == std::string::npos || end == std::string::npos || end < tagAt + tagLength) return frame;
  return exportedPage.substr(0, tagAt + tagLength) + frame + exportedPage.substr(end);
}

std::vector<std::string> ReadButtonStyles(const std::string& file) {
  std::vector<std::string> entries;
  // One rule stands on each line, as ExportContent writes them; empty lines are dropped so they
  // don't count as rules.
  for (const std::string& line : SplitTextLines(LoadTextFile(file)))
    if (!line.empty()) entries.push_back(line);
  return entries;
}

// The content export in its turn. A footer's CSS buttons share the numbering
// and the styles of the randomizer content.
ExportedContent ExportContent(const TWebIni& settings, Dataset& pages, Dataset& lookup, const PageFacts& page) {
  if (page.type != kFooter) return ExportContentOf(settings, pages, lookup, page);
  const std::string stylesFile = settings.ProjectFolder() + "randomizer/button_styles.css";
  // The stored rules go in as the starting list, so the footer's new buttons continue from them.
  ExportedContent exported = ExportContentOf(settings, pages, lookup, page, ReadButtonStyles(stylesFile));
  // An export without rules leaves the stored file as it was instead of emptying it.
  if (!exported.pageRules.empty()) {
    EnsureFileFolder(stylesFile);
    SaveTextFileIfChanged(stylesFile, JoinTextLines(exported.pageRules), false);
  }
  return exported;
}

// A failed export's reason for the user; true when the export gave a page.
bool Exported(const ExportedContent& exported) {
  // An exception kept from the export continues here, ahead of any message. A failure without a
  // message returns false and shows nothing.
  if (exported.error) std::rethrow_exception(exported.error);
  if (!exported.ok && !exported.message.empty()) ShowMessage(exported.message, kIconWarning);
  return exported.ok;
}

// The page header goes in, unless the page takes the sub-sub layout (an
// external link, or a page whose sub-pages are not in the menu), which
// decides its header itself.
std::string HeaderOrSubSub(const TWebIni& settings, Dataset& pages, const PageFacts& page, std::string html,
                           bool refreshHeaderImage, bool& subSub) {
  const std::string link = Trim(FieldTextOrEmpty(pages, "W_EXTERNLINK"));
  // Three ways lead here: an external link, sub-pages kept out of the menu, or a level-1 menu page
  // while SUBSUBINMENU is off. The last one applies even without sub-pages.
  const bool subSubPath = !link.empty() || (page.hasSubpages && !settings.SUBSUBINMENU) ||
                          (page.menuLevel == 1 && !settings.SUBSUBINMENU && IsPageInMenu(pages));
  subSub = false;
  if (subSubPath) {
    const std::string frame = LowerAscii(Trim(FieldTextOrEmpty(pages, "W_FRAME")));
    // A page shown in the main frame takes the layout unless it holds "%HIDE_SUBMENUS%", which is
    // removed by the same test. With W_FRAME "_blank" subSub stays false.
    if (frame.empty() || frame == "_main") subSub = !TakeOutFirstNoCase(html, "%HIDE_SUBMENUS%");
    if (!settings.TEMPLATEZERO) ReplaceFirstIn(html, "%PAGEHEADER%", "");
    return html;
  }
  // Level-2 pages get a header just for certain types; intro and footer pages never do, nor does
  // any page with PAGEHEADERSON off.
  const bool headed = (page.menuLevel != 2 || IsLevelTwoHeaderType(page.type)) && page.type != kIntro &&
                      page.type != kFooter && settings.PAGEHEADERSON;
  // The placeholder has to go even without a header, or it would show up as text on the page.
  if (!headed) return ReplaceFirst(html, "%PAGEHEADER%", "");
  return ExpandPageHeaderImage(settings, html, pages, HeaderTemplate(settings),
                               {.refresh = refreshHeaderImage, .headerText = {}, .imageSettings = {}});
}

// A page edited as plain HTML keeps the content of its existing file.
std::string KeepExistingContent(const TWebIni& settings, const PageFacts& page, const std::string& html) {
  // Reads the file of the previous build, so this has to happen before the new page is saved over
  // it.
  const std::string existing = LoadTextFile(settings.ProjectFolder() + "web/" + page.folder + page.fileName);
  const size_t start = existing.find("<!--page-->");
  const size_t end = existing.find("<!--/page-->", start == std::string::npos ? 0 : start);
  if (start == std::string::npos || end == std::string::npos) return html;
  // 11 is the length of "<!--page-->", so the kept text begins behind the opening mark and stops
  // before the closing one.
  const std::string kept = existing.substr(start + 11, end - start - 11);
  const size_t bodyAt = html.find("<body>");
  const size_t bodyEnd = html.find("</body>", bodyAt == std::string::npos ? 0 : bodyAt);
  if (bodyAt == std::string::npos || bodyEnd == std::string::npos) return html;
  return html.substr(0, bodyAt + 6) + kept + html.substr(bodyEnd);
}

void GenerateSpecialPages(Dataset& pages, const PageFacts& page, const std::string& html) {
  switch (page.type) {
    case kCalendar:
    case kGuestbook:
    case kBlog:
    case kPhotoblog:
    case kPodcast:
    // The service gets the page as its frame and returns nothing to this chain, so the caller's
    // html goes on unchanged.
    case kSurvey: outsideServices().GenerateSpecialPage(pages, html, page.type, page.menuLevel == 1); break;
    default: break;
  }
}

// The intro page has no page frame: its content is the page's main part,
// which the template's text styles give margins and a width.
std::string WrapIntroContent(const std::string& html) {
  // Each search depends on the one before, so a missing tag ends up as npos in close. '<body
  // class="a">Hi</body>' becomes '<body class="a"><main class="intro-page">Hi</main></body>', and
  // a page with its own main element stays as it is.
  const size_t body = FindAsciiNoCase(html, "<body");
  const size_t open = body == std::string::npos ? body : html.find('>', body);
  const size_t close = open == std::string::npos ? open : FindAsciiNoCase(html, "</body>", open);
  if (close == std::string::npos || FindAsciiNoCase(html, "<main") != std::string::npos) return html;
  return html.substr(0, open + 1) + "<main class=\"intro-page\">" + html.substr(open + 1, close - open - 1) +
         "</main>" + html.substr(close);
}

std::string RunPasses(TWebIni& settings, Dataset& pages, Dataset& lookup, const PageFacts& page, std::string html,
                      const ExportedContent& exported, bool refreshHeaderImage) {
  if (IsPageBlockType(page.type))
    html = ApplyPageBlock(settings, html, FieldTextOrEmpty(pages, "W_PAGESCRIPTS"));
  else if (page.type == kHtmlEditor)
    html = KeepExistingContent(settings, page, html);
  // InsertPageMeta and the passes after it read the current record, so the cursor is put on this
  // page again first.
  if (page.type == kShop || page.type == kCatalog) pages.Locate("W_ID", Value(page.id));
  if (page.type != kFooter) html = InsertPageMeta(settings, pages, html, page.category, false);
  html = ApplyPageBodyAndScriptsPass(pages, html);
  // Conditions are settled in one of three ways: the lister engine takes the whole page, run-time
  // types get them translated, and for the others they are decided now.
  if (IsListerPageType(page.type))
    html = outsideServices().GenerateListerPage(pages, html, page.type);
  else if (ConditionsDecidedAtRunTime(page.type))
    html = outsideServices().TranslateIfMacros(html);
  else
    html = ExpandIfMacros(html);
  // The footer goes in before the object and macro passes, so its own placeholders are expanded
  // along with the page's.
  if (!settings.WEBDEFTEMPLATE_FOOTERINNF) {
    html = InsertPageFooterPass(settings, pages, html, page);
    html = AddRolloverScript(html, false);
  }
  html = ConvertPageObjectsPass(pages, html, page);

  PageMacroRequest macros{.useRecord = true,
                          .page = &pages,
                          .lookup = &lookup,
                          .language = page.language,
                          .category = page.category,
                          .pageId = page.id,
                          .pageType = page.type,
                          .pageFolder = page.folder,
                          .scriptFolder = page.scriptFolder,
                          .pageRules = exported.pageRules};
  html = ExpandPageMacros(html, macros);
  // A footer keeps its field macros, because the current record is the footer's own.
  if (page.type != kFooter) html = ExpandFieldMacros(pages, html);
  if (page.type == kIntro) {
    // The intro page links its stylesheet through the documents folder. The first replacement
    // yields the "_nf" name, which the second no longer matches.
    ReplaceFirstIn(html, "\"textstyles.css\"", "\"documents/textstyles_nf.css\"");
    ReplaceFirstIn(html, "\"documents/textstyles.css\"", "\"documents/textstyles_nf.css\"");
  } else if (page.type == kFooter) {
    // The pattern has no opening quote, so any folder prefix survives:
    // "../documents/textstyles.css" becomes "../documents/textstyles_nf.css".
    ReplaceFirstIn(html, "textstyles.css\"", "textstyles_nf.css\"");
  }
  html = ExpandSiteLanguagesMacros(html, settings.SITELANGUAGES, page.type != kIntro, page.language);
  html = ExpandHomepageMacro(nullptr, false, lookup, settings.GetLanguageName(1), page.folder.empty(), html);
  bool subSub = false;
  html = HeaderOrSubSub(settings, pages, page, html, refreshHeaderImage, subSub);
  if (page.type == kIntro) {
    // Intro links lose their step up: "../documents/a.js" becomes "documents/a.js". This follows
    // the macro passes so that links they added are covered too.
    ReplaceAllIn(html, "\"../", "\"");
    ReplaceAllIn(html, "url(../", "url(");
    html = WrapIntroContent(html);
  }
  if (page.type == kLogin) html = InsertLoginFormId(settings, html, page.id);
  // The special page's engine gets the text before the sub-sub layout is wrapped around it.
  GenerateSpecialPages(pages, page, html);
  const std::string frame = LowerAscii(Trim(FieldTextOrEmpty(pages, "W_FRAME")));
  // With SUBSUBINMENU on, subSub can be true just for an external link, so IsHeadedExternalPage
  // decides that case alone; with it off the layout is always composed.
  if (subSub && (IsHeadedExternalPage(settings, pages, frame) || !settings.SUBSUBINMENU))
    html = ComposeSubSubLayout(settings, pages, html, exported.backgroundStyle);
  return html;
}

}  // namespace

std::string RenderPageCore(Dataset& pages, Dataset& lookup, const std::string& path, bool hasSubpages,
                           bool refreshHeaderImage) {
  TWebIni& settings = OpenSettings();
  // Pages must already stand on the record to render; the facts are read before any pass can move
  // the cursor.
  const PageFacts page = ReadPageFacts(settings, pages, lookup, hasSubpages);
  const std::string link = FieldTextOrEmpty(pages, "W_EXTERNLINK");
  const std::string name = FileNameOf(path);
  // Wrapped in a lambda so that the redirect and menu splitter cases return without paying for an
  // export.
  auto exportContent = [&] { return ExportContent(settings, pages, lookup, page); };

  std::string html;
  ExportedContent exported;
  if (!Trim(link).empty()) {
    // The name from the target path decides, not the page's type: a PHP name gets a redirect
    // script and no page text.
    if (Contains(name, ".php")) {
      WriteRedirectScript(settings, page, link, name);
      return {};
    }
    // The instant refresh of "Tallowmere" projects has no body to export.
    if (!Contains(settings.ProjectName(), "Tallowmere")) {
      exported = exportContent();
      // The result is ignored on purpose: a failed export is reported, but the address still gets
      // its frame, just without the exported head.
      Exported(exported);
    }
    html = ExternalLinkPage(settings, pages, link, exported.ok ? exported.html : std::string());
  } else if (page.type != kMenuSplitter) {
    exported = exportContent();
    // For an ordinary page a failed export ends the rendering, since there is no content to run
    // the passes on.
    if (!Exported(exported)) return {};
    html = exported.html;
  } else {
    return {};
  }
  return RunPasses(settings, pages, lookup, page, html, exported, refreshHeaderImage);
}

}  // namespace vlm
