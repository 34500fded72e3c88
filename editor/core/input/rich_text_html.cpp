/*
 * Writes parsed rich text as a small HTML page, one paragraph at a time, wrapping each run in the
 * tags its formatting calls for.
 */
#include "editor/core/input/rich_text_html.h"

#include <cstdio>

#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

std::string RunHtml(const RtfRun& run) {
  // Escaped before any tag is added, or the tags themselves would be escaped. Line breaks become
  // <br> because HTML reads a raw one as a space.
  std::string text = HtmlEncode(run.text);
  std::string html;
  for (char c : text) html += c == '\n' ? std::string("<br>") : c == '\t' ? std::string("&#9;") : std::string(1, c);
  if (run.colour >= 0) {
    // Holds "#", six digits and the closing zero; the mask keeps the number to six digits.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(run.colour) & 0xFFFFFFu);
    html = std::string("<font color=\"") + colour + "\">" + html + "</font>";
  }
  if (run.underline) html = "<u>" + html + "</u>";
  if (run.italic) html = "<i>" + html + "</i>";
  if (run.bold) html = "<b>" + html + "</b>";
  return html;
}

}  // namespace

std::string RichTextHtml(const RtfDocument& document) {
  // Indexed by the paragraph's align value, so the order must match that enum.
  static constexpr const char* kAlign[] = {"left", "center", "right", "justify"};
  std::string html = "<html><body>\n";
  for (const RtfParagraph& paragraph : document.paragraphs) {
    html += std::string("<p style=\"text-align:") + kAlign[static_cast<int>(paragraph.align)] + "\">";
    for (const RtfRun& run : paragraph.runs) html += RunHtml(run);
    html += "</p>\n";
  }
  return html + "</body></html>\n";
}

}  // namespace vlm
