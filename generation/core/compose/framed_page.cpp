// The framed composition: the page's head, the language's frame body with
// its menus, the page's content at "%PAGE%", the template's sections, the
// page parser, and the web file.
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/compose/composed_page.h"
#include "generation/core/compose/frame_sections.h"
#include "generation/core/compose/page_background.h"
#include "generation/core/compose/page_frame.h"
#include "generation/core/compose/parent_page.h"
#include "generation/core/engine/frame_parts.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/menus/menu_files.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/outside_services.h"
#include "generation/core/pages/visible_subpages.h"
#include "generation/core/pipeline/captcha.h"
#include "generation/core/pipeline/lightbox.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "foundation/core/text/shaping/text_build.h"
#include "generation/core/compose/language_frame.h"

namespace vlm {
namespace {

bool Mentions(const std::string& text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string::npos;
}

// Detail pages whose frame names the main page they belong to.
bool NamesParentMenuPage(int type) {
  // The two excluded detail types are treated like ordinary pages by MarkParentMenuPage and keep
  // their own id.
  return IsDetailPageType(type) && type != page_type::kSubmitDetail && type != page_type::kObsoleteRequestSub;
}

// "margin" and the rest of the body tag's attribute value after it.
std::string BodyMargin(const std::string& bodyTag) {
  // The result runs from the first "margin" to the next double quote, so later declarations come
  // along: a style of "color:red;margin:5px;border:0" gives "margin:5px;border:0". The 6 skips the
  // word itself, which is written back in lower case whatever its case in the tag. Without a
  // closing quote the rest of the tag is taken.
  const size_t at = FindAsciiNoCase(bodyTag, "margin");
  if (at == std::string::npos) return {};
  const size_t end = bodyTag.find('"', at);
  return "margin" + bodyTag.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
}

// The frame's content block takes the body tag's margin as its padding.
std::string PadContentBlock(const std::string& block, const std::string& margin) {
  // "margin:10px" becomes "padding:10px;". An empty margin stays empty and leaves the block
  // unchanged.
  std::string padding = ReplaceFirstNoCase(margin, "margin:", "padding:");
  // The block's own declarations follow the padding.
  if (!padding.empty() && !padding.ends_with(';')) padding += ';';
  const size_t style = FindAsciiNoCase(block, "style=\"");
  std::string result = block;
  if (style != std::string::npos) {
    // The 7 skips the attribute name, equals sign and quote, so the padding comes first in the
    // style and a padding the block declares itself still overrides it.
    result.insert(style + 7, padding);
  } else if (!padding.empty()) {
    // The block text ends in "%PAGE%", so a tag end directly followed by a percent sign is the end
    // of the tag that encloses the content. The style attribute is put just before it.
    ReplaceFirstIn(result, ">%", " style=\"" + padding + "\">%");
  }
  return result;
}

// The page's body tag with the frame body tag's style and class.
std::string TemplateBodyTag(const std::string& pageTag, const std::string& frameTag) {
  if (LowerAscii(frameTag) == "<body>") return pageTag;
  const std::string attributes = ExtractBetweenCS(frameTag, "<body ", ">", "", true);
  // These calls return the markers too, so style and cls hold whole attributes, name and quotes
  // included, ready to be pasted into a tag.
  const std::string style = ExtractBetweenWithMarkersCS(attributes, "style=\"", "\"", true);
  const std::string cls = ExtractBetweenWithMarkersCS(attributes, "class=\"", "\"", true);
  std::string tag = pageTag;
  if (tag.find("style=\"") == std::string::npos) {
    if (!style.empty()) ReplaceFirstNoCaseIn(tag, "<body", "<body " + style);
  } else {
    // The page's style gives way to the frame's as a whole; the two are not merged, and a frame
    // tag without a style removes the page's. Example: page style "margin:5px" with frame style
    // "color:red" and class "a" ends as a tag with class "a" and style "color:red".
    ReplaceFirstNoCaseIn(tag, ExtractBetweenWithMarkersCS(tag, "style=\"", "\"", true), style);
  }
  if (!cls.empty()) ReplaceFirstNoCaseIn(tag, "<body", "<body " + cls);
  return tag;
}

// The equals sign limits the test to HTML attributes; a CSS background inside a style does not
// count.
bool HasBackgroundAttributes(const std::string& bodyTag) {
  return Mentions(bodyTag, "bgcolor=") || Mentions(bodyTag, "background=");
}

// Only the content of the menu file goes into the page, not its body tag, so a background set on
// that tag has to be carried by a table around the content. The tag itself is kept in the working
// frame's scratchBodyTag.
std::string SplitMenuFile(TWebTemplate& engine, const std::string& file, std::string& headScripts) {
  const SplitPage split = SplitPageFile(file, headScripts);
  engine.workingFrame.scratchBodyTag = split.bodyTag;
  return HasBackgroundAttributes(split.bodyTag) ? WrapInBackgroundTable(split.bodyTag, split.body) : split.body;
}

// The sub-menu and the space-saving menu of the page's category.
void FillFrameMenus(TWebTemplate& engine, const ComposedPage& page) {
  const TWebIni& settings = engine.settings;
  std::string& buffer = engine.pageBuffer;
  const std::string categoryFile = CategoryMenuFile(engine, page.category);
  // Both spellings are brought to one placeholder, so the test and the replacement below need to
  // handle only "%LEVEL2MENU%".
  ReplaceFirstIn(buffer, "%SUBMENU%", "%LEVEL2MENU%");
  // With TEMPLATEZERO and template type 1 the menu is read even without a placeholder in the
  // frame, because ComposeFramedPage puts the container into the page's content later.
  if (buffer.find("%LEVEL2MENU%") != std::string::npos || (settings.TEMPLATEZERO && engine.templateType == 1)) {
    std::string unusedScripts;
    const std::string file = engine.templateType == 7 ? engine.menuFolder + "split.html" : categoryFile;
    const std::string menu = SplitMenuFile(engine, file, unusedScripts);
    ReplaceFirstIn(buffer, "%LEVEL2MENU%", menu);
    if (settings.TEMPLATEZERO) {
      engine.workingFrame.subMenuContainer =
          FillContainer(engine.GetTemplateSection("SUBMENU_CONTAINER"), "%SUBMENU%", menu);
    }
  }
  // Art templates already got their level-1 menu in PrepareLanguageFrame, which does not write the
  // space-saving placeholder for them.
  if (settings.WEBTEMPLATE_ART) return;
  if (buffer.find("%SPACESAVING%") == std::string::npos && !(settings.TEMPLATEZERO && settings.SPACESAVINGMENUS)) {
    return;
  }
  // This is a reference into the working frame, so the scripts found here outlive the call. It is
  // emptied before each read so that scripts of a menu that was not used cannot remain.
  std::string& scripts = engine.workingFrame.headScripts;
  scripts.clear();
  std::string menu = SplitMenuFile(engine, categoryFile, scripts);
  // A category without menu content falls back to the sidebar.html of the menu folder.
  if (menu.empty()) {
    scripts.clear();
    menu = SplitMenuFile(engine, engine.menuFolder + "sidebar.html", scripts);
  }
  scripts = RemoveOpenFirstPageCalls(scripts);
  if (settings.TEMPLATEZERO) {
    engine.workingFrame.mainMenuContainer =
        FillContainer(engine.GetTemplateSection("MAINMENU_CONTAINER"), "%MAINMENU%", menu);
  } else {
    ReplaceFirstIn(buffer, "%SPACESAVING%", menu);
  }
}

// Opens the sub-menu block of the page's parent; true when the page keeps
// its sub-pages block.
bool OpenSubpages(TWebTemplate& engine, ParentMenuPage& parent) {
  Dataset& pages = engine.dataset;
  const TWebIni& settings = engine.settings;
  // Controls stay off while the dataset is searched for sub-pages and the parent. There is no
  // early return before EnableControls, and a new one would leave them off.
  pages.DisableControls();
  // A level-1 page keeps the block even when it has no visible sub-pages. When keep is false,
  // parent and engine.parentMenuId are left as they were.
  const bool keep = HasVisibleSubpages(pages) || MenuLevelOf(pages) == 1;
  if (keep) {
    parent = GetParentMenuPage(pages, engine.lookup);
    engine.parentMenuId = parent.id;
    if (settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING) {
      const std::string id = std::to_string(parent.id);
      // The sub-menu of parent 12 lies in an HTML comment that begins with ss_12_ and ends with
      // _/ss_12; removing both ends turns it into live markup. Other parents' menus stay commented
      // out.
      ReplaceFirstIn(engine.pageBuffer, "<!--ss_" + id + "_", "");
      ReplaceFirstIn(engine.pageBuffer, "_/ss_" + id + "-->", "");
    }
  }
  pages.EnableControls();
  return keep;
}

// The footer in its frame cell, with the page's own macros.
void FillFooter(TWebTemplate& engine, const ComposedPage& page, const std::string& footerCellStyle) {
  Dataset& pages = engine.dataset;
  std::string& buffer = engine.pageBuffer;
  // The cell has to be styled before InsertFooter runs, since the search text includes the footer
  // placeholder.
  ReplaceFirstIn(buffer, "<td><!--%PAGEFOOTER%--></td>", FooterCellTag(footerCellStyle) + "<!--%PAGEFOOTER%--></td>");
  buffer = InsertFooter(engine, page, buffer);
  std::string usedStyles;
  // A second pass over the buffer: the one in ComposeFramedPage ran before the footer was in it.
  buffer = outsideServices().InsertTooltipScripts(buffer, engine.currentType, engine.pageFolder, usedStyles);
  // When the footer itself is the page being composed, the macros below stay in its text.
  if (engine.currentType == page_type::kFooter) return;
  TCaptcha::InsertCaptchaScript(engine.settings, buffer, engine.pageFolder, pages);
  ReplaceAllIn(buffer, "%PAGE_REL_PATH%", PageRelativePath(page));
  ReplaceAllIn(buffer, "%PAGE_CHARSET%", GetHtmlCharset(page.charset));
  // ComposeFramedPage has already filled the two names in the frame, but the footer arrived after
  // that and may bring the macros again.
  ReplaceAllIn(buffer, "%W_CATEGORY%", HtmlEncode(page.category));
  ReplaceAllIn(buffer, "%W_MENUNAME%", HtmlEncode(FieldTextOrEmpty(pages, "W_MENUNAME")));
}

void MarkParentMenuPage(TWebTemplate& engine) {
  int id = engine.currentId;
  if (NamesParentMenuPage(engine.currentType)) {
    // Zero means that OpenSubpages has not set the parent, so it is looked up now. A detail page
    // then carries its parent's id: page 40 under menu page 12 is marked with 12, while other
    // pages carry their own id.
    if (engine.parentMenuId == 0) engine.parentMenuId = GetParentMenuPage(engine.dataset, engine.lookup).id;
    id = engine.parentMenuId;
  }
  engine.pageBuffer =
      ReplaceFirst(engine.pageBuffer, "id=\"xm2\">", "id=\"xm2\" data-page=\"" + std::to_string(id) + "\">");
}

void FinishArtScripts(TWebTemplate& engine) {
  const TWebIni& settings = engine.settings;
  std::string& buffer = engine.pageBuffer;
  const std::string responsive = "<script src=\"script.responsive.js\"></script>";
  // Three cases: without the responsive setting the script is removed, in a folder its address
  // climbs one level, and in the site root it is already right.
  if (!settings.WEBTEMPLATE_ART_V4_RESP) {
    ReplaceFirstIn(buffer, responsive, "");
  } else if (!engine.pageFolder.empty()) {
    ReplaceFirstIn(buffer, responsive, "<script src=\"../script.responsive.js\"></script>");
  }
  if (settings.WEBTEMPLATE_ART_V4) {
    ReplaceFirstIn(buffer, "<div class=\"art-shapes\"><!--cti_0-->", "<div class=\"art-shapes-replaced\"><!--cti_0-->");
  }
}

}  // namespace

// The frame and the page's content are worked on apart, in buffer and body, and joined at
// "%PAGE%". Frame macros are therefore expanded without touching the content, while the steps
// after the join see both. Sections, CSS and the parser come after the join, and saving is last.
void ComposeFramedPage(TWebTemplate& engine, const ComposedPage& page) {
  const TWebIni& settings = engine.settings;
  Dataset& pages = engine.dataset;
  std::string& buffer = engine.pageBuffer;

  std::string body = GetPageBody(engine);
  const std::string head = GetPageHead(engine, page.category);
  buffer = head + engine.workingFrame.body + "</body></html>";
  const std::string bodyTag = GetBodyTag(buffer);
  const std::string frameBody = ExtractBetweenWithMarkers(buffer, "<body", "%PAGE%", true);
  const std::string contentBlock = ExtractBetweenWithMarkers(frameBody, "<div id=\"xm1\"", "%PAGE%", true);
  const std::string margin = BodyMargin(bodyTag);
  // The margin of the body tag has two possible homes. Without an xm1 block before "%PAGE%", or
  // with a table between the two, it goes on a new div around the content; otherwise the block
  // takes it as padding.
  const bool blockKept = contentBlock.empty() || Mentions(contentBlock, "<table");
  std::string changedBlock = contentBlock;
  if (blockKept) {
    body = "    <div style=\"" + margin + "\">" + body + "</div>" + kCrLf;
  } else {
    changedBlock = PadContentBlock(contentBlock, margin);
  }
  const PageBackground background = ApplyPageBackground(engine, bodyTag, changedBlock);
  changedBlock = background.contentBlock;
  // The old tag's exact text is the search key, so bodyTag must stay as it was read from the
  // buffer until this replacement is done.
  ReplaceFirstIn(buffer, bodyTag, TemplateBodyTag(bodyTag, engine.workingFrame.bodyTag));
  if (!background.pageBgStyle.empty() && buffer.find("<div id=\"page_bg\">") != std::string::npos) {
    ReplaceFirstIn(buffer, "id=\"page_bg\"", "id=\"page_bg\" style=\"" + background.pageBgStyle + "\"");
  }
  // The untouched contentBlock finds the place, while the margin and background changes were
  // gathered in changedBlock and are written back at once.
  if (!blockKept) ReplaceFirstIn(buffer, contentBlock, changedBlock);

  if (engine.currentType != page_type::kIntro && engine.currentType != page_type::kFooter) FillFrameMenus(engine, page);
  ParentMenuPage parent;
  const bool keepSubpages = OpenSubpages(engine, parent);

  ReplaceFirstIn(buffer, "textstyles.css", "textstyles_nf.css");
  ReplaceFirstIn(buffer, "\"../styles.css\"", "\"../documents/textstyles_nf.css\"");
  buffer = ExpandHomepageMacro(nullptr, false, engine.lookup, page.language, engine.pageFolder.empty(), buffer);
  // The frame shows the page's names as text: escaped, unlike the other fields.
  ReplaceAllIn(buffer, "%W_CATEGORY%", HtmlEncode(page.category));
  ReplaceAllIn(buffer, "%W_MENUNAME%", HtmlEncode(FieldTextOrEmpty(pages, "W_MENUNAME")));
  // This general pass comes after the two names above, so they are already in the text in escaped
  // form when it runs.
  buffer = ExpandFieldMacros(pages, buffer);
  if (settings.TEMPLATEZERO) {
    // With TEMPLATEZERO the menu placeholders are in the page's content, not in the frame, so the
    // stored containers go into body. The extra div ends the left float, so that what follows
    // starts below the menu.
    const std::string clear = "<div style=\"clear:left\"></div>";
    ReplaceFirstIn(body, "%LEVEL1MENU%", engine.workingFrame.mainMenuContainer + clear);
    ReplaceFirstIn(body, "%LEVEL2MENU%", engine.workingFrame.subMenuContainer + clear);
  }
  if (IsHeadedExternalPage(settings, pages, LowerAscii(Trim(FieldTextOrEmpty(pages, "W_FRAME")))) ||
      MenuLevelOf(pages) == 1) {
    buffer = InsertCharsetMeta(engine, buffer, page.charset);
  }
  // Content that already has the page marker is not wrapped again, which would nest the markers.
  if (body.find("<!--page-->") == std::string::npos) body = "<!--page-->" + body + "<!--/page-->";
  ReplaceFirstIn(buffer, "%PAGE%", body);
  std::string usedStyles;
  buffer = outsideServices().InsertTooltipScripts(buffer, engine.currentType, engine.pageFolder, usedStyles);
  // Must follow OpenSubpages, whose parentMenuId it reuses for detail pages.
  MarkParentMenuPage(engine);
  if (settings.WEBDEFTEMPLATE_FOOTERINNF) FillFooter(engine, page, background.footerCellStyle);
  buffer = TMultibox::InsertScripts(engine.settings, buffer, engine.pageFolder);

  buffer = InsertBodySection(engine, buffer, page.category, false);
  buffer = InsertBodyEndSection(engine, buffer, page.category, false);
  buffer = InsertDocTopSection(engine, buffer, engine.pageFolder, page.category, false);
  // Runs once the template sections are in, so markers that came with a section count too; only
  // the first block is handled.
  buffer = ApplySubpagesBlock(buffer, keepSubpages);
  buffer = MoveBodyBottom(MoveDocBottom(buffer));
  buffer = InsertHeadSections(engine, buffer, page.category);
  // The active link's address is read out of the buffer, so the menus must be in place by now. The
  // sub-page macros are expanded only if the category address macro is present as well.
  if (buffer.find("%W_CATEGORY_URL%") != std::string::npos) {
    buffer = ExpandBreadcrumbMacros(engine, buffer, parent.menuName, parent.address);
  }
  const std::string footer = ExtractBetweenCS(buffer, "<!--footer-->", "<!--/footer-->", "", true);
  if (footer.find("<style type=\"text/css\">") != std::string::npos) buffer = MoveFooterStyle(buffer, footer);
  // Has to precede InsertPageCss, because it only adds its rule to engine.pageCss.
  if (settings.WEBTEMPLATE_ART_V3 && settings.WEBTEMPLATE_ART_EIMABG) AddHeaderImageCss(engine, page.decodedCategory);
  buffer = InsertPageCss(buffer, engine.pageCss, false);

  ParseComposedPage(engine, page, false);
  FinishArtScripts(engine);
  SaveComposedPage(engine, page);
}

}  // namespace vlm
