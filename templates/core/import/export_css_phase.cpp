// The style sheet phase of the conversion: the exported "style.css" becomes
// the template's "styles.css", with the rules the program writes itself (page
// content, footer, blocks) taken out and the header picture renamed.
#include <string>

#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/template_images/template_header.h"
#include "templates/core/import/export_converter.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {
namespace {

TCssFontStyle FontOfCss(std::string_view css) {
  TCssFontStyle font;
  ParseCssFont(css, font, true);
  return font;
}

// Callers pass the result of RuleChunk directly, which is empty when the sheet lacks the rule; the
// text then stays as it is.
void EraseFirst(std::string& text, std::string_view part) {
  if (part.empty()) return;
  const size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
}

}  // namespace

// Asks again until the typed prefix occurs somewhere in the sheet. An empty answer cancels and
// puts the default prefix back, so the cancelled result does not report a rejected one.
bool ExportConverter::CheckPrefix() {
  while (!Contains(cssText_, job_.cssPrefix)) {
    const std::string answer = namePrompter().AskName("Css Prefix?", "", "");
    if (answer.empty()) {
      job_.cssPrefix = "art-";
      return false;
    }
    job_.cssPrefix = answer;
  }
  return true;
}

// The order matters throughout: the prefix is settled before any pattern is built, sizes and fonts
// are read before the head of the sheet is cut off, and the link colours are read before Convert
// removes the post content rules.
bool ExportConverter::StyleSheetPhase() {
  cssText_ = LoadTextFile(job_.sourceFolder + "style.css");
  if (!CheckPrefix()) return false;
  // Keeps the sheet as it was exported, since cssText_ is rewritten from here on.
  exportedCss_ = cssText_;
  // Both quotes have to go, the opening one with the path and the closing one with the bracket.
  // ConvertHeaderImage later looks for the unquoted form "url(../images/header.jpg)".
  cssText_ = ReplaceAll(ReplaceAll(cssText_, "url('images/", "url(../images/"), "')", ")");
  const std::string styles = job_.workFolder + "styles.css";
  SaveTextFile(styles, cssText_ + LoadTextFile(Art("styles.css")));
  // Compacting brings rules into the form "selector{declarations}", which the lookups below depend
  // on: ".art-button {" at a line end would not match ".art-button{".
  CompactExportedCssFile(styles);
  cssText_ = LoadTextFile(styles);

  const std::string button = RuleDeclarations(cssText_, P(".art-button{"));
  itemHeight_ = lengths_.Read("height:", ExtractBetween(button, "height:", "px"), 0);
  hasButton_ = Contains(cssText_, P(".art-button{"));
  // Widths may be percentages of the sheet box, so both selectors are passed.
  sidebar1Width_ = SidebarWidthOf(lengths_, P(".art-sidebar1"), P(".art-sheet"));
  sidebar2Width_ = SidebarWidthOf(lengths_, P(".art-sidebar2"), P(".art-sheet"));

  headingFont_ = FontOfCss(RuleDeclarations(cssText_, P(".art-postcontent h1, .art-postcontent h1 "
                                                        "a, .art-postcontent h1 a:link")));
  static constexpr const char* kHeadings[][2] = {
      {"h1, h1 a,", ".art-postcontent h1{"}, {"h2, h2 a,", ".art-postcontent h2"},
      {"h3, h3 a,", ".art-postcontent h3"},  {"h4, h4 a,", ".art-postcontent h4"},
      {"h5, h5 a,", ".art-postcontent h5"},  {"h6, h6 a,", ".art-postcontent h6"}};
  // Text styles 40 to 45 stand for h1 to h6, so the row for h3, at n = 2, sets style 42.
  for (int n = 0; n < 6; ++n) SetTextStyleFromCss(kHeadings[n][0], P(kHeadings[n][1]), 40 + n);
  // The line break in the pattern keeps "tbody{" from matching. It is also why this is read before
  // the cut below, which can remove the line break in front of the body rule.
  bodyDeclarations_ = RuleDeclarations(cssText_, "\r\nbody{");
  SetBodyTextStyles();

  // The head of the sheet (resets, fonts of the whole document) is the
  // program's own; the template's rules start at the body or the main box,
  // whichever comes first. A sheet with neither is kept whole.
  const int mainAt = PosText(P("#art-main"), cssText_), bodyAt = PosText("body", cssText_);
  // PosText counts from 1 and gives 0 for no match, so a 0 must not win the minimum. With the main
  // box at 120 and the body at 80, 79 characters are erased and the sheet begins with "body".
  const int cutAt = mainAt == 0 ? bodyAt : bodyAt == 0 ? mainAt : std::min(mainAt, bodyAt);
  if (cutAt > 0) cssText_.erase(0, cutAt - 1);

  EraseFirst(cssText_, RuleChunk(cssText_, "input, select"));
  // Later steps match the spelling without blanks: ":normal;" for the defaults dropped below and
  // "text-align:left;" in ConvertPostHeaderRule.
  static constexpr std::string_view kSpacing[][2] = {{": normal;", ":normal;"},
                                                     {"align: left;", "align:left;"},
                                                     {"\r\n}", "}"},
                                                     {"\r\noverflow", "overflow"},
                                                     {",\r\nh2", ",h2"}};
  for (const auto& step : kSpacing) cssText_ = ReplaceAll(cssText_, step[0], step[1]);

  processHeader_ = !IsKeyDown(VK_SHIFT);
  jpegHeaderConverted_ = pngHeaderConverted_ = false;
  // The PNG counts only when the sheet names it, while the JPEG needs just its file;
  // ConvertHeaderImage checks for itself where the JPEG is used.
  hasPngHeader_ = IsFile(job_.sourceFolder + "images/header.png") && Contains(cssText_, "header.png");
  hasJpegHeader_ = IsFile(job_.sourceFolder + "images/header.jpg");
  // This step also loads the page text, so with Shift held Convert finds no menus in it.
  if (processHeader_) ConvertHeaderImage();
  ReadStockImages();

  for (const char* dropped : {"letter-spacing:normal;", "word-spacing:normal;", "font-variant:normal;",
                              "text-transform:none;", "line-height:inherit;"})
    cssText_ = ReplaceAll(cssText_, dropped, "");
  ConvertPostHeaderRule();
  if (processHeader_) HeaderSizeRule();
  cssText_ = ReplaceFirstNoCase(cssText_, P(".art-postmetadataheader"), ".pageheader");
  TidyRules();
  // Has to run while the ".art-postcontent" link rules are still in the sheet;
  // CleanPostContentRules deletes them afterwards.
  LinkColours();
  WriteTextStyles();
  return true;
}

void ExportConverter::ReadStockImages() {
  // Every background picture of the header but the last (the header itself).
  std::string pictures = ExtractBetween(RuleDeclarations(cssText_, P(".art-header{")), "background-image", ";");
  // A single picture has no comma and is the header itself, so the list stays empty.
  if (!Contains(pictures, ",")) return;
  // For "background-image:url(a), url(b), url(c);" this stores "url(a),". The loop below adds
  // "url(b)," and stops at "url(c)", which no comma follows.
  stockImages_ = Trim(ExtractBetween(pictures, ":", ",")) + ",";
  const size_t colon = pictures.find(':');
  if (colon != std::string::npos) pictures.erase(colon, pictures.find(',', colon) + 1 - colon);
  for (size_t comma; (comma = pictures.find(',')) != std::string::npos; pictures.erase(0, comma + 1))
    stockImages_ += Trim(pictures.substr(0, comma)) + ",";
}

// Edits a copy of the rule and then puts it in the place of the original, so the same declarations
// in other rules are untouched.
void ExportConverter::ConvertPostHeaderRule() {
  const std::string rule = RuleChunk(cssText_, P(".art-postheader"));
  if (rule.empty()) return;
  std::string edited = ReplaceAll(rule, "text-align:left;", "");
  EraseFirst(edited, "text-decoration:none;");
  if (!Contains(edited, "font-family") && Contains(bodyDeclarations_, "font-family")) {
    // Takes the first font-family declaration of the sheet with its semicolon, so it can go
    // straight before the closing brace: "{color:#333;}" becomes
    // "{color:#333;font-family:Arial;}".
    const std::string family = ChunkBetween(cssText_, "font-family", ";");
    const size_t brace = edited.find('}');
    if (brace != std::string::npos) edited.replace(brace, 1, family + "}");
  }
  cssText_ = ReplaceFirstNoCase(cssText_, rule, edited);
}

// Adds the padding that centres the header picture in its box. Without a header picture all sizes
// stay 0 and the rule is still written, with zero padding.
void ExportConverter::HeaderSizeRule() {
  const std::string& source = job_.sourceFolder;
  int width = 0, height = 0, imageWidth = 0, imageHeight = 0;
  if (hasPngHeader_ || hasJpegHeader_) {
    // The PNG takes precedence when both pictures exist, as it does in ConvertHeaderImage.
    const bool png = hasPngHeader_;
    const std::string box = RuleDeclarations(cssText_, P(png ? ".art-header-png" : ".art-header-jpeg"));
    width = lengths_.Read("width:", ExtractBetween(box, "width:", ";"), 0);
    height = lengths_.Read("height:", ExtractBetween(box, "height:", ";"), 0);
    ReadPictureSize(source + (png ? "images/header.png" : "images/header.jpg"), imageWidth, imageHeight);
    // The photo fills the key-coloured part of the PNG; the mask makes the
    // title image clickable.
    if (png) ComposeTemplateHeader(source, job_.workFolder);
  }
  if (!cssText_.empty() && cssText_.back() != '\n') cssText_ += "\r\n";
  // Half of the free space goes on each side. A box of 1000 by 200 with a picture of 400 by 60
  // gives "padding:70px 300px". A picture larger than its box gives negative values.
  cssText_ += "#eima{padding:" + std::to_string((height - imageHeight) / 2) + "px " +
              std::to_string((width - imageWidth) / 2) + "px;}";
}

// Sets at most one of the two converted flags, which CopyScriptAndExtras reads to choose the map
// file. A picture that neither the sheet nor the page uses keeps its name.
void ExportConverter::ConvertHeaderImage() {
  pageText_ = LoadTextFile(job_.sourceFolder + job_.pageFileName);
  if (hasJpegHeader_ && hasPngHeader_) {
    cssText_ = ReplaceAll(cssText_, "images/header.png", "images/cti_0.png");
    // With both pictures present, the photo is merged into the PNG by HeaderSizeRule, so its own
    // background declaration is dropped.
    cssText_ = ReplaceAll(cssText_, "background-image: url(../images/header.jpg);", "");
    pngHeaderConverted_ = true;
  } else if (hasJpegHeader_ &&
             (Contains(cssText_, "images/header.jpg") || Contains(pageText_, P("<div class=\"art-header-jpeg\">")))) {
    cssText_ = ReplaceAll(cssText_, "images/header.jpg", "images/cti_0.jpg");
    jpegHeaderConverted_ = true;
  } else if (hasPngHeader_ &&
             (Contains(cssText_, "images/header.png") || Contains(pageText_, P("<div class=\"art-header-png\">")))) {
    cssText_ = ReplaceAll(cssText_, "images/header.png", "images/cti_0.png");
    pngHeaderConverted_ = true;
  }
}

// RemoveRule takes out only the first match, so a selector listed twice removes two rules. A
// selector without a brace also matches longer ones that begin with it, which is why
// "ul>li:before" stands ahead of plain "ul>li". A leading line break limits the match to the start
// of a line.
void ExportConverter::TidyRules() {
  for (const char* rule :
       {"#art-main, table", "\r\n.art-footer-text p{", "\r\n.art-footer a:hover", "\r\n.art-footer ul>li:before",
        "\r\n.art-footer ul>li, .art-footer ol", "\r\n.art-footer ul>li", "\r\n.art-footer li",
        "\r\n.art-block ul>li:before", "\r\ndiv.art-block img", "\r\n.art-block ul>li, .art-block ol",
        "\r\n.art-block ul>li", "\r\n.art-block li", "\r\ninput[type=\"text\"],", "\r\ninput[type=\"text\"],"})
    RemoveRule(cssText_, P(rule));
  // The whole rule is reduced to its vertical alignment; any other declarations in it are lost.
  const std::string cell = RuleChunk(cssText_, P(".art-layout-cell, .art-content-layout-row{"));
  if (!cell.empty())
    cssText_ = ReplaceFirstNoCase(cssText_, cell, P(".art-layout-cell, .art-content-layout-row{vertical-align: top;}"));
  for (const char* rule :
       {".art-article table", ".art-article img, img.art-article{", ".art-metadata-icons img{",
        ".art-footer-text,.art-footer-text a,.art-footer-text "
        "a:link,.art-footer-text a:visited,.art-footer-text a:hover",
        ".art-footer-text a,.art-footer-text a:link", ".art-footer-text a:visited", ".art-footer-text a:hover",
        ".art-article table", ".art-article th,", "input[type=\"text\"], input[type=\"password\"]{",
        "input[type=\"text\"], input[type=\"password\"]{"})
    RemoveRule(cssText_, P(rule));

  // The main box takes its font from the text styles, not from the sheet.
  const std::string main = RuleChunk(cssText_, P("#art-main{"));
  // A missing rule gives an empty chunk, which must not reach the replacement.
  if (!main.empty()) {
    std::string edited = main;
    for (const char* property : {"font-size:", "font-family:", "font-weight:", "font-style:", "font:"})
      RemoveDeclaration(edited, property);
    cssText_ = ReplaceFirstNoCase(cssText_, main, edited);
  }
  for (const char* rule : {".art-blockcontent{", ".art-blockcontent table,", ".art-blockcontent a,",
                           ".art-blockcontent a:visited,", ".art-blockcontent a:hover,"})
    RemoveRule(cssText_, P(rule));
  // Dropping "table" from the group keeps the menu's declarations from applying to every table.
  cssText_ = ReplaceFirstNoCase(cssText_, P("table, ul.art-hmenu"), P("ul.art-hmenu"));
  RemoveRule(cssText_, P(".art-blockcontent-body ul li"));
  RemoveRule(cssText_, P(".art-page-footer,.art-page-footer a,.art-page-footer "
                         "a:link,.art-page-footer a:visited,"
                         ".art-page-footer a:hover,"));

  // The footer's text looks come from the page footer the program writes.
  const std::string footer = RuleChunk(cssText_, P(".art-footer{"));
  if (!footer.empty()) {
    std::string edited = footer;
    for (const char* property : {"color:", "font-family:", "font-size:", "line-height:", "letter-spacing:"})
      RemoveDeclaration(edited, property);
    cssText_ = ReplaceFirstNoCase(cssText_, footer, edited);
  }
  for (const char* rule :
       {".art-footer a", ".art-footer img", ".art-footer a", ".art-footer a", ".art-footer-body a",
        ".art-footer-body a,.art-footer-body a", ".art-footer-body a:visited", ".art-footer-body a:hover",
        ".art-footer-body a", ".art-footer-body a:visited", ".art-article th", ".art-article img", ".art-article th"})
    RemoveRule(cssText_, P(rule));
  RemoveChunk(cssText_, "/* begin PostBullets */", "/* end PostBullets */");
  RemoveRule(cssText_, "body, p");
}

void ExportConverter::LinkColours() {
  // Searching starts at the post content links, so link rules of menus or blocks further up cannot
  // supply the colours. Without that rule the text is empty and no colour is found.
  const size_t from = FindAsciiNoCase(cssText_, P(".art-postcontent a:link{"));
  const std::string links = from == std::string::npos ? std::string() : cssText_.substr(from);
  const TCssFontStyle link = FontOfCss(ExtractBetween(links, "a:link", "}"));
  linkColor_ = link.Color;
  linkDecoration_ = link.Decoration;
  linkHoverColor_ = FontOfCss(ExtractBetween(links, "a:hover", "}")).Color;
  linkVisitedColor_ = FontOfCss(ExtractBetween(links, "a:visited", "}")).Color;
}

}  // namespace vlm
