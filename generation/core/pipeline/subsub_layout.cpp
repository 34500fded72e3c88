/*
 * Nests a finished page into the template's "specials" pages together with a sub-sub menu.
 * ComposeSubSubLayout guards the dataset's cursor and controls, while SubSubComposer notes the
 * record's id and level, loads the layout parts, prepares the sub-sub block, fills the menu part
 * and finally puts menu, top and page body into the container. Parts are loaded only for a changed
 * page or a full refresh, and a fill step whose part is empty is skipped. Steps that walk the
 * dataset must come back to the page's record before its fields are read again.
 */
#include "generation/core/pipeline/subsub_layout.h"

#include "content/core/backgrounds/background_css.h"
#include "content/core/backgrounds/body_background.h"
#include "content/core/markup/attribute_text.h"
#include "document/core/document.h"
#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/engine/frame_parts.h"
#include "generation/core/engine/page_header.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/menus/subsub_menu.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/pages/visible_subpages.h"
#include "generation/core/pipeline/browse_layout.h"
#include "generation/core/pipeline/header_image.h"
#include "generation/core/pipeline/page_head.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/menus/menu_record.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::string_view kMenuMark = "parsed_src=\"%SPECIALS_MENU%\"";

// The record is located again only when the cursor moved.
void ReturnTo(Dataset& pages, int id) {
  if (PageIdOf(pages) != id) LocatePage(pages, id);
}

bool IsSidePosition(int position) { return position == 1 || position == 2; }
// Values other than 2, 3 and 4 give "left", so the result can always be put into a template name.
std::string PositionName(int position) {
  switch (position) {
    case 2: return "right";
    case 3: return "top";
    case 4: return "bottom";
    default: return "left";
  }
}

bool IsTiled(int style) { return style == richdoc::kBackgroundTiled || style == richdoc::kBackgroundTiledScrolled; }

// A part's body; a body tag with a background keeps it in a full-size table.
std::string PartBody(const std::string& part) {
  // Only the inside of a part goes into the container, so its body tag is lost there; the table is
  // what carries the background over.
  std::string scripts;
  const SplitPage split = SplitPageHtml(part, false, scripts);
  if (FindAsciiNoCase(split.bodyTag, "bgcolor=") != std::string::npos ||
      FindAsciiNoCase(split.bodyTag, "background=") != std::string::npos)
    return WrapInBackgroundTable(split.bodyTag, split.body);
  return split.body;
}

// The text between the page's body tag and "</body>" replaced by Body.
std::string ReplaceBody(const std::string& html, const std::string& body) {
  size_t tagLength = 0;
  const size_t tag = FindBodyTag(html, tagLength);
  if (tag == std::string::npos) return html;
  const size_t start = tag + tagLength;
  // The closing tag is matched in lower case only. Without it, as without a body tag, the page
  // comes back unchanged.
  const size_t end = html.find("</body>", start);
  if (end == std::string::npos) return html;
  return html.substr(0, start) + body + html.substr(end);
}

// Removes from the last Opener before Mark up to and with Mark.
void CutBack(std::string& container, std::string_view opener, const std::string& mark) {
  // With opener "<td" and mark "MARK</td>", "<tr><td>a</td><td>MARK</td></tr>" becomes
  // "<tr><td>a</td></tr>": the search runs backwards from the mark, so the nearest opener is taken
  // and earlier cells stay. A missing mark or opener changes nothing.
  const size_t at = container.find(mark);
  if (at == std::string::npos) return;
  const size_t start = container.rfind(opener, at);
  if (start != std::string::npos) container.erase(start, at + mark.size() - start);
}

// The old style text without its background declarations.
std::string WithoutBackground(std::string style) {
  // Each name is searched for again until none is left.
  // "color:red;background-image:url(a.jpg);margin:0" becomes "color:red;margin:0"; a last
  // declaration without a semicolon is cut to the end of the text.
  for (const char* name :
       {"background-image", "background-repeat", "background-position", "background-attachment", "background:"}) {
    for (size_t at; (at = FindAsciiNoCase(style, name)) != std::string::npos;) {
      const size_t end = style.find(';', at);
      style.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
  }
  return Trim(style);
}

// An empty text means that the part was not loaded; PageStep tests menu and container for this
// before it fills them.
struct LayoutParts {
  std::string container, menu, top;
};

struct SubSubPage {
  int id = 0;
  int level = 0;
  // True when the header is switched on and the record has text in W_NAME; false selects the
  // "_noheader" templates.
  bool headerText = false;
  std::string bodyAttributes;
};

// One object serves one page: Compose sets page_, then parts_ and block_, and the later steps read
// or change them. The helpers therefore work only when called through Compose.
class SubSubComposer {
 public:
  SubSubComposer(const TWebIni& settings, Dataset& pages, int editorStyle)
      : settings_(settings), pages_(pages), editorStyle_(editorStyle), position_(settings.SUBSUBPOS) {}

  std::string Compose(const std::string& html) {
    // Taken before anything moves the cursor, as each ReturnTo below goes back to this id.
    page_.id = PageIdOf(pages_);
    page_.level = MenuLevelOf(pages_);
    page_.headerText = settings_.PAGEHEADERSON && !FieldTextOrEmpty(pages_, "W_NAME").empty();
    const bool owner = page_.level == 0 && OwnsSubpages();
    // A table without W_CHANGED counts as unchanged, so its parts are loaded only with REFRESHALL.
    auto changed = pages_.FindField("W_CHANGED");
    if (settings_.REFRESHALL || (changed && changed->AsBoolean())) LoadParts(owner);
    block_ = SubSubBlock();
    // A record with a negative menu level is handed back untouched.
    return page_.level >= 0 ? PageStep(html) : html;
  }

 private:
  // Owners count hidden sub-pages too.
  bool OwnsSubpages() {
    // Records of level 2 directly after the page are passed over, and the first other record
    // decides. Levels 0, 2, 2, 1 make the first page an owner; 0, 2, 0 or the end of the table do
    // not.
    pages_.Next();
    while (!pages_.Eof() && MenuLevelOf(pages_) == 2) pages_.Next();
    const bool owner = !pages_.Eof() && MenuLevelOf(pages_) == 1;
    ReturnTo(pages_, page_.id);
    return owner;
  }

  void LoadParts(bool owner) {
    const std::string frame = LowerAscii(Trim(FieldTextOrEmpty(pages_, "W_FRAME")));
    // Here the menu part stays empty, so PageStep skips FillMenuPart and fills just the container.
    // A top-level page that meets neither condition gets no parts at all.
    if (page_.level == 0 && IsHeadedExternalPage(settings_, pages_, frame)) {
      parts_.container = LoadSpecialsTemplate(settings_, "specials.htm");
      parts_.top = LoadSpecialsTemplate(settings_, "specials_top.htm");
    } else if (page_.level == 1 || owner) {
      // Position 2 on a page without header text gives "specials_sub_right_noheader.htm".
      parts_.container = LoadSpecialsTemplate(
          settings_, "specials_sub_" + PositionName(position_) + (page_.headerText ? "" : "_noheader") + ".htm");
      parts_.menu = LoadSpecialsTemplate(settings_, "specials_menu.htm");
      parts_.top = ReplaceAllNoCase(LoadSpecialsTemplate(settings_, "specials_top.htm"), "\"textstyles.css\"",
                                    "\"../documents/textstyles.css\"");
    }
  }

  std::string SubSubBlock() const {
    static const char* const kAlign[] = {"left", "center", "right"};
    // An alignment outside 0 to 2 falls back to 0, "left", which also keeps the array index in
    // range.
    const int align = settings_.SUBSUBALIGN >= 0 && settings_.SUBSUBALIGN <= 2 ? settings_.SUBSUBALIGN : 0;
    // The left and right positions read the plain template block, the others the one with the "H-"
    // prefix; BuildMenu makes the same choice for its two blocks.
    const std::string block = PageSection(settings_, IsSidePosition(position_) ? "PAGESUBSUBTAG" : "H-PAGESUBSUBTAG");
    return std::string("    <div align=\"") + kAlign[align] + "\">\r\n" + block + "\r\n</div>";
  }

  std::string BuildMenu() {
    const std::string prefix = IsSidePosition(position_) ? "" : "H-";
    const std::string menu = BuildSubSubMenu(pages_, settings_, settings_.ProjectFolder(),
                                             PageSection(settings_, prefix + "SUBSUBTEXTMENU-TAG"),
                                             PageSection(settings_, prefix + "SUBSUBTEXTMENUDISABLED-TAG"));
    // PageStep reads fields of the page right after this, so the cursor has to be back on its
    // record if building the menu moved it.
    ReturnTo(pages_, page_.id);
    return menu;
  }

  std::string PageStep(std::string html) {
    // Set for top-level pages only; for a page of level 1 the test below asks whether it is in the
    // menu instead.
    bool visible = false;
    std::string menu;
    if (page_.level == 1) {
      menu = BuildMenu();
    } else if (page_.level == 0 && (visible = HasVisibleSubpages(pages_))) {
      menu = BuildMenu();
    }
    const bool inMenu = IsPageInMenu(pages_);
    // A page without body attributes of its own takes the site's BACKGROUNDTAG. FillMenuPart
    // styles the menu and top parts from this text.
    page_.bodyAttributes = FieldTextOrEmpty(pages_, "W_PAGEBODYTAG");
    if (page_.bodyAttributes.empty()) page_.bodyAttributes = settings_.BACKGROUNDTAG;
    // A page of level 1 that is not in the menu, or a top-level page without visible sub-pages,
    // leaves here before the header image and the protected include are handled.
    if (!((page_.level == 1 && inMenu) || (page_.level == 0 && visible))) return html;

    const char* ownMacro = settings_.TEMPLATEZERO ? "%LEVEL3MENU%" : "%SUBMENUS%";
    // Must be found out before FillMenuPart, which replaces the macro in the page; afterwards
    // FillContainer could no longer tell that the page carries the menu itself.
    const bool ownTag = FindAsciiNoCase(html, ownMacro) != std::string::npos;
    // The menu part comes first because FillContainer copies both the finished menu part and the
    // page's body, which FillMenuPart may have changed.
    if (!parts_.menu.empty()) FillMenuPart(html, menu, ownTag, ownMacro);
    if (!parts_.container.empty()) html = ReplaceBody(html, FillContainer(html, ownTag));

    // Runs after the body is replaced, so it also sees what the container brought in, such as the
    // %PAGEHEADER% macro from LoadSpecialsTemplate.
    html = ExpandPageHeaderImage(settings_, html, pages_,
                                 GetPageHeaderTemplate(settings_, settings_.projectTemplateFolder, ProgramFolder()));
    return InsertProtectedPageInclude(pages_, html, GetPageFolder(pages_, false));
  }

  void FillMenuPart(std::string& html, const std::string& menu, bool ownTag, const char* ownMacro) {
    // The block goes in before the menu text and name are filled in, so that their macros within
    // the block are found by the replacements below.
    if (ownTag || settings_.TEMPLATEZERO) {
      ReplaceFirstNoCaseIn(html, ownMacro, block_);
    } else {
      size_t tagLength = 0;
      const size_t tag = FindBodyTag(parts_.menu, tagLength);
      if (tag != std::string::npos) parts_.menu.insert(tag + tagLength, block_);
    }
    const int charset = GetPageCharset(pages_);
    const std::string meta = "<meta http-equiv=\"content-type\" content=\"text/html; charset=" +
                             (settings_.UNICODE2 ? std::string("UTF-8") : GetHtmlCharset(charset)) + "\">";
    parts_.menu = ReplaceFirstAnyCase(parts_.menu, "<head>", "<head>\r\n" + meta);
    const std::string framed = "<!--ssmenu-->" + menu + "<!--/ssmenu-->";
    const std::string menuName = FieldTextOrEmpty(pages_, "W_MENUNAME");
    // With its own macro the page shows the menu itself and FillContainer does not use the menu
    // part, so the menu part gets neither menu, background nor breadcrumb.
    if (ownTag) {
      ReplaceFirstIn(html, "%SUBSUBTEXTMENU%", framed);
      ReplaceFirstIn(html, "%SUBSUBHEADER%", menuName);
    } else {
      ReplaceFirstIn(parts_.menu, "%SUBSUBTEXTMENU%", framed);
      ReplaceFirstIn(parts_.menu, "%SUBSUBHEADER%", menuName);
      parts_.menu = ApplyBodyBackground(settings_, page_.bodyAttributes, parts_.menu, page_.headerText, editorStyle_);
      parts_.menu = BuildBreadcrumb(parts_.menu, -1, -1, "");
      parts_.top = ApplyBackgroundToBodyTag(page_.bodyAttributes, parts_.top, editorStyle_);
    }
    parts_.top = ReplaceFirstAnyCase(parts_.top, "<head>", "<head>\r\n" + meta);
  }

  std::string FillContainer(const std::string& html, bool ownTag) {
    // The container ends up between the page's own body tags, where a closing html tag would end
    // the page too early.
    std::string container = ReplaceAllNoCase(parts_.container, "</html>", "");
    const std::string mark(kMenuMark);
    // The page already shows the menu, so the place meant for it is taken out of the container;
    // otherwise its mark would stay in the page.
    if (ownTag) {
      const bool side = IsSidePosition(position_);
      // A container without a table has no menu cell to cut. For a side position a layout without
      // a menu is loaded instead, the left one for both sides; for top and bottom the div around
      // the mark is cut.
      if (!Contains(container, "<table")) {
        if (side)
          container = ReplaceAllNoCase(
              LoadSpecialsTemplate(settings_, page_.headerText ? "specials_sub_left_nomenu.htm"
                                                               : "specials_sub_left_noheader_nomenu.htm"),
              "</html>", "");
        else
          CutBack(container, "<div", mark + "</div>");
      } else if (!side && page_.headerText) {
        // With header text a top or bottom menu is cut with its whole row; in the remaining table
        // layouts only the menu's cell goes and the row stays.
        CutBack(container, "<tr", mark + "</td></tr>");
      } else {
        CutBack(container, "<td", mark + "</td>");
      }
    } else {
      ReplaceFirstIn(container, kMenuMark, PartBody(parts_.menu));
    }
    ReplaceAllIn(container, "parsed_src=\"%SPECIALS_TOP%\"", PartBody(parts_.top));
    std::string scripts;
    // This is the page as FillMenuPart left it, so a menu put at the page's own macro moves into
    // the container with the body.
    const std::string body = SplitPageHtml(html, false, scripts).body;
    return ReplaceFirst(container, "parsed_src=\"%SPECIALS%\"", "<!--subpage-->" + body + "<!--/subpage-->");
  }

  const TWebIni& settings_;
  Dataset& pages_;
  int editorStyle_;
  int position_;
  SubSubPage page_;
  LayoutParts parts_;
  std::string block_;
};

}  // namespace

// The sizes are read from the settings at each call, and the header comment of the layout is
// turned into a macro that a later pass can expand.
std::string LoadSpecialsTemplate(const TWebIni& settings, const std::string& name) {
  const BrowseLayout layout = ReadBrowseLayout(settings);
  std::string text = PageSection(settings, name + ".xm1", true);
  ReplaceAllNoCaseIn(text, "%HEADERHEIGHT%", std::to_string(layout.headerHeight));
  ReplaceAllNoCaseIn(text, "%MENUHEIGHT%", std::to_string(layout.menuHeight));
  ReplaceAllNoCaseIn(text, "%MENUWIDTH%", std::to_string(layout.menuWidth));
  return ReplaceAllNoCase(text, "<!--%PageHeader%-->", "%PAGEHEADER%");
}

std::string ApplyBodyBackground(const TWebIni& settings, const std::string& bodyAttributes, const std::string& html,
                                bool hasHeader, int editorStyle) {
  TCssBgStyle bg;
  // Kind and code are the numeric forms of repeat and position; they stay 0 when the attributes do
  // not mention a background.
  int kind = 0, code = 0, style = editorStyle;
  bool fixed = true;
  if (!bodyAttributes.empty()) {
    if (FindAsciiNoCase(bodyAttributes, "background") != std::string::npos) {
      ParseCssBackground(bodyAttributes, bg, false);
      kind = GetCssBackgroundRepeatKind(bg.Repeat);
      code = GetCssBackgroundPositionCode(bg.Position);
      fixed = bg.Attachment.find("fixed") != std::string::npos;
    }
    // Without an editor the page's own background decides its style.
    style = EditorBackgroundStyleFor(kind, fixed);
  } else {
    bg.Image = "back.jpg";
    kind = IsTiled(style) ? 0 : 1;
    code = style == richdoc::kBackgroundCentered ? 0 : 5;
  }
  // An image alone counts only in a tiled style, a colour in any style, and kind 2 also needs
  // position code 1 or 5; otherwise the page comes back unchanged. The template's back.jpg with
  // kBackgroundTiled gets kind 0 and code 5 and passes.
  bool written = (IsTiled(style) && !bg.Image.empty()) || !bg.Color.empty();
  if (written && kind == 2) written = code == 1 || code == 5;
  if (!written) return html;

  const int offset = hasHeader ? ReadBrowseLayout(settings).headerHeight : 0;
  const std::string declaration =
      BuildCssBackground(bg.Color, bg.Image.empty() ? std::string() : BackgroundUrlCss(bg.Image), RepeatKindToCss(kind),
                         BuildBackgroundPositionCss(offset, code), "", "", 100, fixed, false);
  size_t tagLength = 0;
  const size_t tag = FindBodyTag(html, tagLength);
  if (tag == std::string::npos) return html;
  std::string bodyTag = html.substr(tag, tagLength);
  const size_t styleAt = FindAsciiNoCase(bodyTag, "style=\"");
  if (styleAt == std::string::npos) {
    // The five characters replaced are "<body", so the tag's other attributes follow the new style
    // untouched.
    bodyTag.replace(0, 5, "<body style=\"" + StyleAttributeText(declaration) + "\"");
  } else {
    // The 7 is the length of the opening text including its quote. From
    // "margin:0;background-image:url(a.jpg)" the part "margin:0;" is kept, and the new declaration
    // goes behind it.
    const size_t close = bodyTag.find('"', styleAt + 7);
    const size_t end = close == std::string::npos ? bodyTag.size() : close + 1;
    const std::string kept = WithoutBackground(bodyTag.substr(styleAt + 7, (end - 1) - (styleAt + 7)));
    bodyTag.replace(styleAt, end - styleAt, "style=\"" + StyleAttributeText(kept + declaration) + "\"");
  }
  return html.substr(0, tag) + bodyTag + html.substr(tag + tagLength);
}

std::string ComposeSubSubLayout(const TWebIni& settings, Dataset& pages, const std::string& html, int editorStyle) {
  // Controls stay off while the cursor moves. Both ways out first restore the record and then
  // enable them, so the two calls stay paired when a step throws.
  pages.DisableControls();
  const int id = PageIdOf(pages);
  std::string result;
  try {
    result = SubSubComposer(settings, pages, editorStyle).Compose(html);
  } catch (...) {
    ReturnTo(pages, id);
    pages.EnableControls();
    throw;
  }
  ReturnTo(pages, id);
  pages.EnableControls();
  return result;
}

}  // namespace vlm
