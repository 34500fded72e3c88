/*
 * Assembles the preview page by filling text placeholders. The box section and the CSS are
 * prepared separately, both with their image addresses redirected, and then set into the page
 * template. Box markup is converted only after that, when the page is complete, and only if a
 * converter was given.
 */
#include "commands/core/framed_boxes/box_preset_preview.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

constexpr const char* kCaptionStart = "style=\"text-align:%captionalign%\">";

// The caption's alignment placeholder through the next tag becomes the
// caption in the chosen font, wherever a section has one.
std::string WithPreviewCaption(std::string html, const std::string& fontCss) {
  // The replaced range includes the opening bracket of the next tag, which is why the new text
  // ends with one.
  const std::string caption = "style=\"" + fontCss + "\">Blocks Caption<";
  for (size_t at = html.find(kCaptionStart); at != std::string::npos; at = html.find(kCaptionStart, at)) {
    const size_t tag = html.find('<', at + std::string(kCaptionStart).size());
    const size_t end = tag == std::string::npos ? html.size() : tag + 1;
    html.replace(at, end - at, caption);
    // Moves past the new text so that it is not searched again.
    at += caption.size();
  }
  for (const char* name : {"%TopicName%", "%NewsName%", "%SubmenuName%"}) html = ReplaceAll(html, name, "");
  return html;
}

}  // namespace

std::string BuildBoxPresetPreview(const BoxPresetPreviewParts& parts,
                                  const std::function<std::string(const std::string&)>& convertBoxes) {
  // The fallback counts only when it is not empty and the style's sheet lacks the block mark.
  std::string css = Contains(parts.styleCss, "/*blocks*/") || parts.fallbackCss.empty()
                        ? ExtractBetween(parts.styleCss, "/*blocks*/", "/*endblocks*/")
                        : parts.fallbackCss;
  std::string item = ReplaceAll(parts.itemHtml, "%ENDTAG%", "/>");
  for (const char* body : {"%NewsBody%", "%TopicBody%", "%SubmenuBody%"})
    item = ReplaceAll(item, body, "<br><br><br><br>");
  // The page gives the box its width; the sections name it in either form.
  item = ReplaceAll(ReplaceAll(item, "width=\"%TABLEWIDTH%\"", ""), "width:%TABLEWIDTH%", "");
  item = ReplaceAll(item, "%ELEMENT_NAME%", "box_preview");
  // The font goes into a style attribute in double quotes, which a double quote of its own would
  // end early.
  std::string font = parts.fontCss;
  for (char& c : font)
    if (c == '"') c = '\'';
  item = WithPreviewCaption(item, font);

  const std::string images = parts.imagesUrl.empty() ? "images/" : parts.imagesUrl;
  item = ReplaceAll(item, "../images/", images);
  css = ReplaceAll(css, "../images/", images);
  // In quotes the address may hold blanks or parentheses, which an unquoted CSS url cannot.
  css = ReplaceAll(ReplaceAll(css, "background:url(", "background:url(\""), ".gif)", ".gif\")");

  std::string page = parts.pageTemplate;
  // Without a local images folder the addresses are relative, "images/", and need the remote base
  // to resolve against.
  if (parts.imagesUrl.empty() && !parts.remoteBase.empty())
    page = ReplaceAll(page, "<head>", "<head><base href=\"" + parts.remoteBase + "\">");
  page = ReplaceAll(page, "%CSS%", css);
  page = ReplaceAll(page, "%TABLE%", item);
  if (convertBoxes && Contains(page, "<BORDER=")) page = convertBoxes(page);
  return ReplaceAll(page, "\\", "/");
}

}  // namespace vlm
