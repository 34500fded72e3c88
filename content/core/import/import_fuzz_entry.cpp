/*
 * Sends the same bytes through the tokenizer, the style sheet reader and the whole importer, and
 * reports the first check that fails. The two readers run in code-page and UTF-8 mode before the
 * importer does, so a failure in one of them is reported under its own name. Each exercise builds
 * its own documents and readers, so nothing carries over from one run to the next.
 */
#include "content/core/import/import_fuzz_entry.h"

#include "content/core/import/clipboard_html.h"
#include "content/core/import/html_importer.h"
#include "content/core/import/html_parser.h"
#include "content/core/import/import_style_sheet.h"
#include "foundation/core/text/shaping/text_case.h"
#include "document/core/vdoc.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

// Tokens advance, no text run or decoded link target is longer than its
// source, and UTF-8 runs are valid UTF-8.
std::string ExerciseTokenizer(std::string_view bytes, bool utf8) {
  HtmlParser parser(std::string(bytes), utf8, 1252);
  std::size_t before = parser.Position();
  while (!parser.AtEnd()) {
    parser.NextToken();
    const std::size_t consumed = parser.Position() - before;
    // Returning here also keeps the loop from running forever on a reader that does not advance.
    // The unsigned difference above is used only after this test has passed.
    if (parser.Position() <= before) return "no token read at " + std::to_string(before);
    if (parser.tokenKind() == HtmlTokenKind::Text) {
      if (parser.tokenText().size() > consumed) return "text run grew at " + std::to_string(before);
      // Tokens in code-page mode are single bytes of that page and need not be valid UTF-8.
      if (utf8 && !codepage::IsValidUtf8(parser.tokenText())) return "text run not UTF-8 at " + std::to_string(before);
    } else if (parser.tokenKind() == HtmlTokenKind::Tag) {
      const std::string name = LowerAscii(parser.tokenText());
      // The tokenizer gives tags no meaning, so the switch for preformatted text is made here;
      // this takes both white space paths through the checks.
      if (name == "pre") parser.collapseWhiteSpace = false;
      if (name == "/pre") parser.collapseWhiteSpace = true;
      const std::string href = parser.GetAttr("href");
      // Tags without the attribute yield an empty text, which passes.
      if (parser.DecodeEntities(href).size() > href.size()) return "link target grew at " + std::to_string(before);
    }
    before = parser.Position();
  }
  return "";
}

std::string ExerciseStyleSheet(std::string_view bytes, bool utf8) {
  richdoc::Document document;
  document.styleSheet().textStyles.resize(1);  // as every page's sheet has
  document.styleSheet().paraStyles.resize(1);
  ImportStyleContext context;
  context.utf8 = utf8;
  context.codePage = 1252;
  ParseStyleSheet(context, LowerAscii(bytes), document);
  // Counted after parsing, since the reader may have added styles that the class map names.
  const int styles = static_cast<int>(document.styleSheet().textStyles.size());
  for (const int style : context.textClassMap)
    if (style < 0 || style >= styles) return "text-class map names a missing style";
  for (const auto& style : document.styleSheet().textStyles)
    if (!codepage::IsValidUtf8(style.fontName)) return "font name not UTF-8";
  // The results are dropped: these calls only have to get through arbitrary bytes.
  HtmlColorToColor(GetImportCssValue(bytes, "color"));
  StyleTokenSheetColor(bytes);
  return "";
}

// Every item names a style the sheet has.
std::string CheckStyleNumbers(const richdoc::Document& document) {
  const richdoc::StyleSheet& sheet = *document.styles();
  std::string problem;
  // The walk goes on after a hit, so with several problems the last one found is returned.
  document.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
    const bool text = item.kind == richdoc::ItemKind::Text || item.kind == richdoc::ItemKind::Label;
    if (text && (item.textStyle < 0 || item.textStyle >= static_cast<int>(sheet.textStyles.size())))
      problem = "an item names a missing text style";
    if (item.paraStyle < 0 || item.paraStyle >= static_cast<int>(sheet.paraStyles.size()))
      problem = "an item names a missing paragraph style";
    // The order of the tests matters: the list number must be known to be in range before it is
    // used to reach the levels of that list.
    if (item.kind == richdoc::ItemKind::ListMarker &&
        (item.listNo < 0 || item.listNo >= static_cast<int>(sheet.listStyles.size()) || item.listLevel < 0 ||
         item.listLevel >= static_cast<int>(sheet.listStyles[static_cast<std::size_t>(item.listNo)].levels.size())))
      problem = "a marker names a missing list level";
  });
  return problem;
}

// Imports as a file and as clipboard data; each result must name only
// styles the sheet has and come back the same from its stored form.
std::string ExerciseImporter(std::string_view bytes, int run) {
  richdoc::Document document;
  document.styleSheet().textStyles.resize(1);
  document.styleSheet().paraStyles.resize(1);
  TRvHtmlImporter importer;
  importer.SetDocument(&document);
  // Runs 0 and 1 import the bytes as a file, in code-page and UTF-8 mode. Run 2 takes them as raw
  // clipboard data and run 3 wraps them in a composed header first. The encoding set here has no
  // effect on the last two, because ImportClipboardHtml switches to UTF-8 itself.
  importer.encoding = run == 1 ? HtmlEncoding::Utf8 : HtmlEncoding::Ansi;
  if (run < 2) {
    importer.ImportHtml(bytes);
  } else {
    // The result is not looked at, since refusing bytes that lack a proper header is a valid
    // outcome.
    importer.ImportClipboardHtml(run == 2 ? std::string(bytes) : ComposeClipboardHtml(bytes, "http://h/d/p.html"));
    if (const auto range = importer.GetFragmentRange();
        range && (range->firstItem < 0 || range->lastItem >= range->document->count()))
      return "fragment range outside its document";
  }
  if (std::string problem = CheckStyleNumbers(document); !problem.empty()) return problem;
  const std::string saved = richdoc::SaveVdoc(document);
  richdoc::Document reloaded(document.styles());
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(saved, reloaded, "import");
  if (!loaded.ok) return "stored form refused: " + loaded.message;
  // Comparing the two stored texts replaces a comparison item by item: whatever is written must
  // survive loading and be written again byte for byte.
  if (richdoc::SaveVdoc(reloaded) != saved) return "stored form changed on reload";
  return "";
}

}  // namespace

std::string ExerciseHtmlImport(std::string_view bytes) {
  for (const bool utf8 : {false, true}) {
    if (std::string problem = ExerciseTokenizer(bytes, utf8); !problem.empty())
      return (utf8 ? "UTF-8 tokenizer: " : "code-page tokenizer: ") + problem;
    if (std::string problem = ExerciseStyleSheet(bytes, utf8); !problem.empty()) return "style sheet: " + problem;
  }
  // The count belongs together with the branches in ExerciseImporter, where any number above 2
  // takes the composed clipboard path.
  for (int run = 0; run < 4; ++run)
    if (std::string problem = ExerciseImporter(bytes, run); !problem.empty())
      return "importer run " + std::to_string(run) + ": " + problem;
  return "";
}

}  // namespace vlm
