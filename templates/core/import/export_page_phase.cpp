// The page phase of the conversion: the exported page becomes the template's
// page frame "noframes.html" with the macros page generation fills, and the
// settings "site.ini" are assembled from the shared settings template of the
// page's menu kind.
#include <string>

#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "templates/core/import/export_converter.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {
namespace {

// Renames a picture unless the new name is taken already.
void RenameWhenFree(const std::string& from, const std::string& to) {
  if (IsFile(from) && !IsFile(to)) MovePath(from, to);
}

// Block brings its own "[PAGEHEADERTEXT]" and "[END]" marks. It replaces a section that is already
// there, marks included, or else goes in just before "[MAINMENU]".
std::string WithPageHeaderBlock(const std::string& settings, const std::string& block) {
  if (!Contains(settings, "[PAGEHEADERTEXT]"))
    return ReplaceFirst(settings, "[MAINMENU]", block + "\r\n\r\n[MAINMENU]");
  return ReplaceFirst(settings, ChunkBetween(settings, "[PAGEHEADERTEXT]", "[END]"), block);
}

}  // namespace

// The steps pass their results on through members: ConvertMenus sets the menu flags and
// ConvertPostAndPageHeader the page header block, and AssembleSettings needs both, so it comes
// after them. The exported sheet, the header flags and the sidebar widths must be filled in before
// this runs.
int ExportConverter::PagePhase() {
  const std::string& source = job_.sourceFolder;
  const std::string& work = job_.workFolder;
  pageText_ = LoadTextFile(source + job_.pageFileName);
  responsive_ = Contains(pageText_, "script.responsive.js");
  if (responsive_) {
    CopyFileTo(source + "script.responsive.js", work + "script.responsive.js");
    CopyFileTo(source + "style.responsive.css", work + "style.responsive.css");
  }
  // Must stay untouched until AssembleSettings, where MakeButtonImages takes the button's size and
  // colour from it; FillDualFontColour then clears it for the active button.
  workFont_ = {};  // the button's font, for the button settings
  ParseCssFont(ChunkBetween(exportedCss_, P(".art-button-wrapper a.art-button:link"), "}"), workFont_, true);

  ConvertHead();
  ConvertSearchForm();
  ConvertHeadline();
  ConvertMenus();
  ConvertPostAndPageHeader();
  const std::string footer = ChunkBetween(pageText_, "<footer", "</footer>");
  if (!footer.empty())
    pageText_ = ReplaceFirstNoCase(pageText_, footer,
                                   P("<footer id=\"footer\" class=\"art-footer "
                                     "clearfix\"><!--%PAGEFOOTER%--></footer>"));
  // The generated page reaches the pictures one folder up: value="images/a.swf" becomes
  // value="../images/a.swf". The opening quote is part of the pattern, so a path that already
  // starts with "../" is not matched.
  static constexpr std::string_view kPaths[][2] = {
      {"container.swf", "../images/container.swf"},
      {"expressInstall.swf", "../images/expressInstall.swf"},
      {"value=\"images/", "value=\"../images/"},
      {"data=\"images/", "data=\"../images/"},
      {"<script type=\"text/javascript\" src=\"swfobject.js\"></script>", ""}};
  for (const auto& step : kPaths) pageText_ = ReplaceAll(pageText_, step[0], step[1]);
  if (processHeader_) ConvertHeaderPicture();
  FallbackInsideFlash();
  // The numbers 3 and 5 are the highest area number, not a count. When the first sidebar has used
  // areas 1 to 3, the second gets 4 and 5, so the first must be converted first. A first sidebar
  // 200 wide with a block padding of 5 gives areas of 200 - 10 - 26 = 164 pixels.
  ConvertSidebar("sidebar1", 3, sidebar1Width_ - 2 * blockPadding_ - 26, true);
  ConvertSidebar("sidebar2", 5, sidebar2Width_ - 26, false);
  // Comes before the settings because ConvertHMenuCss looks for subitem.png among the copied
  // images and stretches it there.
  CopyImagesAndHeaderFiles();
  AssembleSettings();

  // The editor shows the page with a margin of its own, and the headers of
  // the program's lists in a small plain font.
  const std::string textStyles = work + "textstyles.css";
  if (IsFile(textStyles)) {
    std::string css = LoadTextFile(textStyles);
    const std::string body = ChunkBetween(css, "body", "}");
    if (!body.empty()) {
      const std::string margin = ChunkBetween(body, "margin", ";");
      // The chunk runs from the first "margin" to the next ";", so "margin: 0 auto;" becomes
      // "margin: 10px;". A body rule without a margin stays unchanged.
      css = ReplaceFirst(css, body, margin.empty() ? body : ReplaceFirst(body, margin, "margin: 10px;"));
    }
    css +=
        "\r\nspan.topicheader{font: 10px Verdana;color:#000000;}\r\n"
        "span.newsheader{font: 10px Verdana;color:#000000;}\r\n"
        "span.submenuseader{font: 10px Verdana;color:#000000;}\r\n";
    SaveTextFile(textStyles, css);
  }
  CopyFileTo(Art("tm.bmp"), work + "tm.bmp");
  CopyFileTo(Art("screenshot.jpg"), work + "screenshot.jpg");
  CopyFolder(Art("images/"), work + "images/", false, "*.*");
  return menuKind_;
}

// Everything before the body tag is dropped, the exporter's own links and scripts with it, so
// whatever is needed from there must be read earlier, as responsive_ is. A page without a body tag
// ends up as the new head alone.
void ExportConverter::ConvertHead() {
  const size_t body = FindAsciiNoCase(pageText_, "<body");
  std::string head =
      "<head>\r\n<link href=\"styles.css\" rel=\"stylesheet\" "
      "type=\"text/css\">\r\n";
  if (responsive_)
    head +=
        "<link rel=\"stylesheet\" href=\"style.responsive.css\" "
        "media=\"all\">\r\n";
  head +=
      "<script type=\"text/javascript\" "
      "src=\"../documents/script.js\"></script>\r\n";
  if (responsive_) head += "<script src=\"script.responsive.js\"></script>\r\n";
  head +=
      "<!--[if IE 7]><link rel=\"stylesheet\" href=\"style.ie7.css\" "
      "type=\"text/css\" media=\"screen\" />"
      "<![endif]-->\r\n</head>\r\n";
  pageText_ = head + (body == std::string::npos ? std::string() : pageText_.substr(body));
}

void ExportConverter::ConvertSearchForm() {
  // The form is cut out and edited on its own, so equal inputs elsewhere on the page keep their
  // text.
  const std::string form = ChunkBetween(pageText_, P("<form class=\"art-search\""), "</form>");
  if (form.empty()) return;
  std::string converted =
      ReplaceFirst(form, "<input type=\"text\" value=\"\">", "<input type=\"text\" value=\"\" name=\"q\">");
  converted = ReplaceFirst(converted, "action=\"javascript:void(0)\"", "action=\"../documents/search.php\"");
  pageText_ = ReplaceFirst(pageText_, form, converted);
}

void ExportConverter::ConvertHeadline() {
  static constexpr const char* kTitles[][3] = {{"<h1 class=\"art-headline\"", "</h1>", "%TEXT:BANNER1%"},
                                               {"<h2 class=\"art-slogan\"", "</h2>", "%TEXT:BANNER2%"}};
  for (const auto& title : kTitles) {
    const std::string tag = ChunkBetween(pageText_, P(title[0]), ">");
    if (tag.empty()) continue;
    // The opening tag stays with all its attributes and only the text behind it is exchanged.
    // ChunkBetween returns the tag as it stands in the page, so this find cannot miss.
    const size_t from = pageText_.find(tag) + tag.size();
    const size_t to = FindAsciiNoCase(pageText_, title[1], from);
    if (to == std::string::npos) continue;
    pageText_.replace(from, to - from, std::string("<a href=\"%homepage%\">") + title[2] + "</a>");
  }
}

void ExportConverter::ConvertMenus() {
  hasHMenu_ = Contains(pageText_, P("class=\"art-hmenu\""));
  hasVMenu_ = Contains(pageText_, P("class=\"art-vmenu\""));
  auto fill = [this](const std::string& list, const std::string& macro) {
    const std::string open = P("<ul class=\"art-" + list + "\">");
    // Submenus are lists inside the list, so the nested extraction is needed to reach the closing
    // tag of the outer one; a plain search would stop at the first submenu's end.
    const std::string inner = ExtractNestedBetween(pageText_, open, "</ul>", "<ul");
    pageText_ = ReplaceFirstNoCase(pageText_, open + inner + "</ul>", open + macro + "</ul>");
  };
  if (hasHMenu_) fill("hmenu", "%LEVEL1MENU%");
  // The vertical menu shows the second level only when a horizontal menu already shows the first;
  // alone it takes the first level.
  if (hasVMenu_) fill("vmenu", hasHMenu_ ? "%LEVEL2MENU%" : "%LEVEL1MENU%");
}

void ExportConverter::ConvertPostAndPageHeader() {
  const std::string articleOpen = P("<article class=\"art-post art-article\">");
  const std::string headerOpen = P("<h2 class=\"art-postheader\">");
  const std::string article = ExtractBetween(pageText_, articleOpen, "</article>");
  pageHeaderBlock_ =
      "[PAGEHEADERTEXT]<div class=\"pageheader\">" + ChunkBetween(article, headerOpen, "</h2>") + "</div>[END]";
  std::string heading = ExtractBetween(article, headerOpen, "</h2>");
  // With a link in the heading only the link gives way to the macro, so an icon or other markup
  // around it stays in the block. With an empty heading the word "Welcome" is looked for instead.
  if (Contains(heading, "<a")) heading = ChunkBetween(heading, "<a", "</a>");
  pageHeaderBlock_ = ReplaceFirst(pageHeaderBlock_, heading.empty() ? "Welcome" : heading, "%PageHeaderText%");

  const std::string chunk = ChunkBetween(pageText_, articleOpen, "</article>");
  if (!chunk.empty())
    pageText_ = ReplaceFirstNoCase(pageText_, chunk,
                                   P("<div id=\"xm1\" class=\"art-post art-article\"><div align=\"left\" "
                                     "id=\"xm2\">%PAGE%</div></div>"));

  // Only the first post division stays; it holds the page.
  const std::string post = P("<div class=\"art-post\">"), kept = P("<div class=\"art-postx\">");
  // The first division is renamed for the time of the loop so that the loop cannot find it, and
  // gets its name back afterwards. The article's replacement above has a longer class text and is
  // not matched either.
  pageText_ = ReplaceFirst(pageText_, post, kept);
  while (Contains(pageText_, post)) {
    const std::string inner = ExtractNestedBetween(pageText_, post, "</div>", "<div");
    // When the division cannot be taken out, as when it never closes, the loop has to end here or
    // it would find the same one for ever.
    if (!TakeOutFirstNoCase(pageText_, post + inner + "</div>")) break;
  }
  pageText_ = ReplaceFirstNoCase(pageText_, kept, post);
}

void ExportConverter::ConvertHeaderPicture() {
  // The JPEG goes first; a page without its division falls through to the PNG. Only an empty
  // division is filled.
  if (jpegHeaderConverted_ && Contains(pageText_, P("<div class=\"art-header-jpeg\">"))) {
    pageText_ = ReplaceFirstNoCase(pageText_, P("<div class=\"art-header-jpeg\"></div>"),
                                   P("<div class=\"art-header-jpeg\"><div id=\"eima\"><img "
                                     "src=\"../images/cti_0.jpg\" "
                                     "alt=\"\"></div></div>"));
  } else if (pngHeaderConverted_) {
    pageText_ = ReplaceFirstNoCase(pageText_, P("<div class=\"art-header-png\"></div>"),
                                   P("<div class=\"art-header-png\"><div "
                                     "id=\"eima\"><img src=\"../images/cti_0.png\" "
                                     "alt=\"\"></div></div>"));
  }
}

void ExportConverter::FallbackInsideFlash() {
  // No browser plays the header movie any more: visitors see the header
  // picture.
  if (!jpegHeaderConverted_ && !pngHeaderConverted_) return;
  const std::string picture =
      std::string("<img src=\"../images/cti_0.") + (jpegHeaderConverted_ ? "jpg" : "png") + "\" alt=\"\">";
  for (size_t at = FindAsciiNoCase(pageText_, "<object"); at != std::string::npos;
       at = FindAsciiNoCase(pageText_, "<object", at + 1)) {
    const size_t end = FindAsciiNoCase(pageText_, "</object>", at);
    if (end == std::string::npos) return;
    // This view points into pageText_ and must not be used after the insert below, which may move
    // the text.
    const std::string_view object(pageText_.data() + at, end - at);
    // For nested objects both rounds end at the same closing tag; the picture put in for the outer
    // one is then found here and not added twice.
    if (FindAsciiNoCase(object, ".swf") == std::string::npos || Contains(object, picture)) continue;
    pageText_.insert(end, picture);
  }
}

void ExportConverter::CopyImagesAndHeaderFiles() {
  const std::string images = job_.workFolder + "images/";
  CopyFolder(job_.sourceFolder + "images/", images, false, "*.*");
  if (!processHeader_) return;
  // With both pictures the PNG takes the name cti_0 and header.jpg keeps its own.
  if (hasJpegHeader_ && hasPngHeader_) {
    RenameWhenFree(images + "header.png", images + "cti_0.png");
    if (IsFile(job_.workFolder + "header.png")) CopyFileTo(job_.workFolder + "header.png", images + "cti_0.png");
  } else if (hasJpegHeader_) {
    RenameWhenFree(images + "header.jpg", images + "cti_0.jpg");
  } else if (hasPngHeader_) {
    RenameWhenFree(images + "header.png", images + "cti_0.png");
  }
}

void ExportConverter::AssembleSettings() {
  const std::string& work = job_.workFolder;
  // A page with no menu at all counts as one with a vertical menu. The kind must be set before the
  // first ReplaceInSettings, which decides by it whether the wide menu's settings change too.
  menuKind_ = hasVMenu_ && hasHMenu_ ? kExportBothMenus : hasHMenu_ ? kExportHorizontalMenu : kExportVerticalMenu;
  CopyFileTo(Art("site" + std::to_string(menuKind_) + ".ini"), work + "site.ini");
  siteIniText_ = LoadTextFile(work + "site.ini");
  const bool wide = menuKind_ == kExportHorizontalMenu;
  if (wide) wideMenuIniText_ = LoadTextFile(Art("site4_wm.ini"));
  if (!hasVMenuSubCss_) {
    const std::string subMenu = ChunkBetween(siteIniText_, "[V-SS2MENU-TAG-TEXT]", "[END]");
    siteIniText_ = ReplaceAll(siteIniText_, subMenu, "");
    if (wide) wideMenuIniText_ = ReplaceAll(wideMenuIniText_, subMenu, "");
  }
  // "ARTISEER=TRUE" serves as the anchor for several insertions. Each puts it back in front of its
  // new lines, so the next step finds it again and later lines end up above earlier ones.
  if (hasButton_)
    ReplaceInSettings("ARTISEER=TRUE",
                      "ARTISEER=TRUE\r\nBTN_HTML=" + P("<a class=\"art-button\" href=\"\">%BUTTON%</a>"));
  // Edits the sub-item rules in cssText_, so it has to run before the sheet is saved.
  if (hasHMenu_) ConvertHMenuCss();
  if (!cssText_.empty()) SaveTextFile(work + "styles.css", cssText_);
  MakeButtonImages();
  FillDualFontColour();

  // The block goes into the settings, not the page, so its picture paths are moved here:
  // src="images/a.png" becomes src="../images/a.png".
  pageHeaderBlock_ = ReplaceAll(pageHeaderBlock_, "src=\"images/", "src=\"../images/");
  siteIniText_ = WithPageHeaderBlock(siteIniText_, pageHeaderBlock_);
  siteIniText_ = ReplaceFirst(siteIniText_, "ARTISEER=TRUE",
                              "ARTISEER=TRUE\r\nARTISEER3=TRUE\r\nARTISEER4=TRUE\r\nARTISEER4_"
                              "STOCKIMG=" +
                                  stockImages_ + "\r\nARTISEER4_RESP=" + BoolToText(responsive_) +
                                  "\r\nARTISEER4_PREFIX=" + job_.cssPrefix);
  if (wide) {
    wideMenuIniText_ = WithPageHeaderBlock(wideMenuIniText_, pageHeaderBlock_);
    wideMenuIniText_ = ReplaceFirst(wideMenuIniText_, "ARTISEER=TRUE", "ARTISEER=TRUE\r\nARTISEER3=TRUE");
    SaveTextFile(work + "site_wm.ini", wideMenuIniText_);
  }
  SaveTextFile(work + "site.ini", siteIniText_);
  SaveTextFile(work + "noframes.html", pageText_);
  // Starts as an equal copy of the page; FinishExportImport edits only noframes.html and keeps
  // this one out of the store.
  SaveTextFile(work + "noframes.def", pageText_);
}

void ExportConverter::ReplaceInSettings(const std::string& oldText, const std::string& newText) {
  siteIniText_ = ReplaceAll(siteIniText_, oldText, newText);
  if (menuKind_ == kExportHorizontalMenu) wideMenuIniText_ = ReplaceAll(wideMenuIniText_, oldText, newText);
}

}  // namespace vlm
