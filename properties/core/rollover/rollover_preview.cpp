/*
 * Builds the roll-over dialog's preview page from the dialog's state. RolloverPreviewPage takes
 * the page from BuildDialogPage, marks the current choices, fills the placeholders with the colour
 * layer, the offset and the sample, and finally hides what the state has no use for.
 * FirstInlineScript pulls a script out of a template block. The order of the replacements counts,
 * since later ones also search the text inserted earlier.
 */
#include "properties/core/rollover/rollover_preview.h"

#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm::props {
namespace {

std::string RolloverFileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Marks the first input with exactly this value as checked; later ones with the same value stay
// unmarked.
std::string CheckFirstValue(const std::string& page, std::string_view value) {
  const std::string attribute = "value=\"" + std::string(value) + "\"";
  return ReplaceFirst(page, attribute, attribute + " checked=\"checked\"");
}

// The sample: the picture in a span the roll-over script works on, and the
// HTML fragment over it.
std::string RolloverSample(const RolloverState& state, const RolloverPreviewInput& input) {
  // `roll` is the picture shown at rest, `over` what the span's rel attribute gives the script: a
  // file name or a "background: " declaration.
  std::string roll = RolloverFileName(state.mainPicture), over;
  switch (state.kind) {
    case kRolloverPicture: over = RolloverFileName(state.rollPicture); break;
    case kRolloverGrey:
      // The grey kind swaps the roles: the "_bw" copy is at rest and the main picture appears over
      // it.
      roll = RolloverFileName(state.GreyPicture());
      over = RolloverFileName(state.mainPicture);
      break;
    // Both colour kinds use the same layer; the class "ap" added below is what tells
    // kRolloverFromColour apart.
    default: over = state.ColourLayer(); break;
  }
  std::string classes = "rover" + RolloverEffectSuffix(state.effect);
  if (state.kind == kRolloverFromColour) classes += " ap";
  std::string sample = "<span class=\"" + classes + "\" rel=\"" + HtmlEncode(over) + "\"><img name=\"test\" src=\"" +
                       HtmlEncode(roll) + "\" alt=\"\"></span>";
  if (state.HtmlShown()) {
    std::string rel;
    if (state.startOffset > 0 || state.secondOffset > 0)
      rel = " rel=\"" + std::to_string(state.startOffset) + "," + std::to_string(state.secondOffset) + "\"";
    // The fragment starts hidden, and input.html goes in unescaped because it is markup.
    sample += "<div class=\"roverhtml\"" + rel +
              " style=\"display:none;position:absolute;top:0;left:0;width:100%;\">\r\n<div style=\"padding:3px;\">" +
              input.html + "</div></div>";
  }
  return sample;
}

}  // namespace

std::string FirstInlineScript(const std::string& block) {
  // The whole tag must match, ">" included, so a script tag that goes on with a src attribute is
  // passed over.
  const size_t open = block.find("<script type=\"text/javascript\">");
  if (open == std::string::npos) return {};
  // 31 is the length of the opening tag searched for above.
  const size_t start = open + 31;
  const size_t close = block.find("</script>", start);
  // A script without a closing tag is taken up to the end of the block.
  return block.substr(start, close == std::string::npos ? std::string::npos : close - start);
}

std::string RolloverPreviewPage(const RolloverState& state, const RolloverPreviewInput& input) {
  const std::string scripts =
      "<script type=\"text/javascript\" src=\"../web/jquery.js\"></script>\r\n"
      "<script type=\"text/javascript\" src=\"../web/jquery_utils.js\"></script>";
  std::string page = BuildDialogPage(input.charset, "plugins.ini", "Roll-over preview", "rollover.ini",
                                     "Roll-over image", scripts, input.inlineScript, "");
  page = ReplaceAll(page, "href=\"../documents/", "href=\"../web/documents/");
  page = CheckFirstValue(page, RolloverKindName(state.kind));
  page = CheckFirstValue(page, RolloverEffectName(state.effect));
  page = ReplaceAll(page, "%ROVER_COLOR%", state.ColourLayer());
  page = ReplaceFirst(page, "%img_roolover_offset_start%", std::to_string(state.startOffset));
  if (state.effect != 0)
    page = ReplaceAll(page, "<span class=\"rover\"", "<span class=\"rover" + RolloverEffectSuffix(state.effect) + "\"");
  // Without a main picture the placeholder is simply emptied.
  page = ReplaceAll(page, "%HTML%", state.mainPicture.empty() ? std::string() : RolloverSample(state, input));
  // Runs after the sample is in, so addresses inside the HTML fragment are shortened too:
  // "../extimages/scripts/a.png" becomes "a.png".
  page = ReplaceAll(page, "../extimages/scripts/", "");
  if (state.mainPicture.empty()) {
    while (true) {
      // Each pass cuts one block including its closing tag of 11 characters. The loop ends when no
      // complete pair is left, so an unclosed block stays and cannot keep it running.
      const size_t open = page.find("<rollpart>");
      const size_t close = open == std::string::npos ? std::string::npos : page.find("</rollpart>", open);
      if (close == std::string::npos) break;
      page.erase(open, close + 11 - open);
    }
  } else if (state.kind > kRolloverPicture) {
    // Kinds above kRolloverPicture take no second picture, so its button is hidden.
    page = ReplaceFirst(page, "id=\"roll_button\"", "id=\"roll_button\" style=\"display:none\"");
  }
  return page;
}

}  // namespace vlm::props
