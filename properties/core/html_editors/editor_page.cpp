/*
 * Produces and reads the texts the mini HTML editor exchanges with its dialog, and works out
 * dialog and picture sizes. FillEditorPage expects a finished background declaration, such as
 * EditorBackground returns, and ReadEditorSavePost takes the edited HTML out of the form post. The
 * functions share no state.
 */
#include "properties/core/html_editors/editor_page.h"

#include <algorithm>

#include "foundation/core/text/search/placeholder_fill.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {

EditorDialogSize HtmlEditorDialogSize(int width, int height) {
  // The limits meet the minimum size without a jump: 464 + 86 = 550 and 198 + 152 = 350.
  return {width >= 464 ? width + 86 : 550, height >= 198 ? height + 152 : 350};
}

EditorDialogSize MenuHtmlEditorDialogSize(int menuWidth) { return {menuWidth >= 378 ? menuWidth + 172 : 550, 350}; }

std::string EditorBackground(std::string_view background, bool backgroundIsUrl, std::string_view upPrefix) {
  if (background.empty()) return {};
  const std::string text(background);
  // A full declaration is tested first, since it may contain "#" itself and would otherwise get a
  // second "background:".
  if (FindAsciiNoCase(text, "background:") != std::string::npos) return text;
  if (text.find('#') != std::string::npos || FindAsciiNoCase(text, "rgba") != std::string::npos)
    return "background: " + text + ";";
  if (backgroundIsUrl) return "background:url(" + text + ");";
  return "background:url(../" + std::string(upPrefix) + "tempimages/" + text + ") no-repeat;";
}

std::string FillEditorPage(std::string_view templateText, const EditorPageFill& fill) {
  const Placeholder frame[] = {{"%BACKGROUND%", fill.background, Placeholder::kFirst},
                               {"%EWIDTH%", std::to_string(fill.width), Placeholder::kFirst},
                               {"%EHEIGHT%", std::to_string(fill.height), Placeholder::kFirst}};
  std::string page = FillPlaceholders(templateText, frame);
  // This has to happen before the HTML goes in, or the "../" paths in the user's own HTML would be
  // rewritten too.
  if (fill.atRoot) page = ReplaceAll(page, "\"../", "\"");
  const Placeholder content[] = {{"%HTML%", fill.html, Placeholder::kFirst}};
  return FillPlaceholders(page, content);
}

bool ReadEditorSavePost(std::string_view body, std::string& html) {
  bool save = false;
  bool found = false;
  size_t start = 0;
  while (start <= body.size()) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view pair = body.substr(start, end - start);
    const size_t equals = pair.find('=');
    const std::string_view key = pair.substr(0, equals);
    // "+" becomes a blank before decoding, so a real plus sign, sent as "%2B", survives. A field
    // without "=" has an empty value.
    const std::string value =
        equals == std::string_view::npos ? std::string() : UrlDecode(ReplaceAll(pair.substr(equals + 1), "+", " "));
    if (key == kEditorSaveField) save = value == kEditorSaveValue;
    if (key == "html") {
      // html is overwritten even when the post turns out not to be a save, so callers must go by
      // the return value. If the field is repeated, the last one counts.
      html = value;
      found = true;
    }
    start = end + 1;
  }
  return save && found;
}

std::string InsertFileScript(std::string_view path, std::string_view style) {
  return "insert_file(\"" + JsStringText(path) + "\",\"" + JsStringText(style) + "\");";
}

int EditorPictureLimit(int editWidth) {
  const int width = std::min(editWidth, 1000);
  return width < 1 ? 800 : width - 20;
}

bool EditorPictureNeedsScaling(std::string_view extension, int width, int height, int limit) {
  // The extension is expected with its dot, as in ".png".
  const std::string ext = LowerAscii(extension);
  if (ext == ".gif" || ext == ".png") return height > 280 || width > limit;
  if (ext == ".jpg" || ext == ".jpeg") return height > limit || width > limit;
  return false;
}

}  // namespace vlm::props
