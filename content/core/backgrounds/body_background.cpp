/*
 * Works out the background style a template gives and writes a page's background into the style
 * attribute of its body tag. TemplateBackgroundStyle checks which picture files exist, and its
 * result is handed to ApplyBackgroundToBodyTag, which itself works on text alone. That function
 * gathers repeat, position and style from the CSS or from the template style, decides whether
 * there is anything to write, and then replaces, inserts or removes the one attribute in a copy of
 * the page.
 */
#include "content/core/backgrounds/body_background.h"

#include "content/core/backgrounds/background_css.h"
#include "content/core/markup/attribute_text.h"
#include "document/core/document.h"
#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

bool IsTiled(int style) { return style == richdoc::kBackgroundTiled || style == richdoc::kBackgroundTiledScrolled; }

// The style="…" attribute inside the body tag: offset in Html and length.
size_t FindStyleAttribute(std::string_view html, size_t tagStart, size_t tagLength, size_t& length) {
  // Searching only inside the tag keeps the style attributes of later elements out of reach.
  const std::string_view tag = html.substr(tagStart, tagLength);
  const size_t at = FindAsciiNoCase(tag, "style=\"");
  if (at == std::string_view::npos) return at;
  // The search starts 7 characters on, just behind the opening quote, so that quote is not taken
  // for the closing one. The length covers both quotes; without a closing one it runs to the end
  // of the tag.
  const size_t close = tag.find('"', at + 7);
  length = (close == std::string_view::npos ? tag.size() : close + 1) - at;
  return tagStart + at;
}

}  // namespace

int TemplateBackgroundStyle(std::string_view templateCss, const std::string& webFolder) {
  TCssBgStyle bg;
  ParseCssBackground(templateCss, bg, false);
  const std::string picture = FileNameOf(ToSlashPath(bg.Image));
  if (!picture.empty() && PathExists(webFolder + "images/" + picture))
    return EditorBackgroundStyleFor(GetCssBackgroundRepeatKind(bg.Repeat),
                                    bg.Attachment.find("fixed") != std::string::npos);
  // The fallback back.jpg counts only when the template's CSS names a picture that is not in
  // images/.
  if (picture.empty() || !PathExists(webFolder + "documents/back.jpg")) return richdoc::kBackgroundNone;
  if (bg.Repeat.find("no-repeat") != std::string::npos) return richdoc::kBackgroundCentered;
  return bg.Attachment.find("fixed") != std::string::npos ? richdoc::kBackgroundTiled
                                                          : richdoc::kBackgroundTiledScrolled;
}

std::string ApplyBackgroundToBodyTag(std::string_view css, std::string_view html, int templateStyle) {
  std::string result(html);
  TCssBgStyle bg;
  int kind = 0, code = 0, style = 0;
  // CSS without any background keeps these defaults and gets a tiled style, but with neither
  // picture nor colour nothing is put and an existing attribute is removed.
  bool fixed = true;
  if (!css.empty()) {
    if (PosText("background", css) > 0) {
      ParseCssBackground(css, bg, false);
      kind = GetCssBackgroundRepeatKind(bg.Repeat);
      code = GetCssBackgroundPositionCode(bg.Position);
      fixed = bg.Attachment.find("fixed") != std::string::npos;
    }
    // The style this page's own background gives, not the editor's last one.
    style = EditorBackgroundStyleFor(kind, fixed);
  } else {
    style = templateStyle;
    kind = IsTiled(style) ? 0 : 1;
    code = style == richdoc::kBackgroundCentered ? 0 : 5;
    bg.Image = "back.jpg";
  }
  // A centred picture alone is not written; together with a colour, both are.
  bool put = (IsTiled(style) && !bg.Image.empty()) || !bg.Color.empty();
  // This can also withdraw a colour: repeat-x is written only for top and top left.
  if (put && kind == 2) put = code == 1 || code == 5;

  size_t tagLength = 0;
  // Searched in the copy, so the offsets fit the edits below. A page without a body tag is
  // returned unchanged.
  const size_t tag = FindBodyTag(result, tagLength);
  if (tag == std::string::npos) return result;
  size_t styleLength = 0;
  const size_t styleAt = FindStyleAttribute(result, tag, tagLength, styleLength);
  if (!put) {
    if (styleAt != std::string::npos) result.erase(styleAt, styleLength);
    return result;
  }
  const std::string image = bg.Image.empty() ? std::string() : BackgroundUrlCss(bg.Image);
  const std::string attribute =
      "style=\"" +
      StyleAttributeText(BuildCssBackground(bg.Color, image, RepeatKindToCss(kind), BuildBackgroundPositionCss(0, code),
                                            "", "", 100, fixed, false)) +
      "\"";
  if (styleAt == std::string::npos)
    result.replace(tag, 5, "<body " + attribute);
  else
    result.replace(styleAt, styleLength, attribute);
  return result;
}

}  // namespace vlm
