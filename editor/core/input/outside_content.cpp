/*
 * Prepares outside text, stored fragments and dropped links for insertion. Plain text and link
 * captions pass through the same line cleaner and start from the styles at the caret. The fragment
 * loader only builds a document and leaves inserting it to its caller.
 */
#include "editor/core/input/outside_content.h"

#include "document/core/vdoc.h"

namespace vlm::editor {
namespace {

// Lines of outside text without control characters other than tab.
std::vector<std::string> CleanLines(std::string_view text) {
  // Starts with one line, so the result is never empty and callers may use front(). "a\r\nb\n"
  // gives "a", "b" and an empty third line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so the bytes of multi-byte UTF-8 characters compare above 0x20 and are kept.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (c == '\t' || (c >= 0x20 && c != 0x7F)) {
      lines.back() += static_cast<char>(c);
    }
  }
  return lines;
}

}  // namespace

bool InsertOutsideText(IEditor& editor, std::string_view utf8, const std::string& undoName) {
  if (editor.readOnly()) return false;
  const std::vector<std::string> lines = CleanLines(utf8);
  // Text of control characters alone ends here, but a single line break makes two empty lines and
  // is inserted.
  if (lines.size() == 1 && lines[0].empty()) return false;
  // One fragment of paragraphs goes in at once: inserting line by line
  // would move the rest of a long page once per line.
  richdoc::Document fragment(editor.document().styles());
  const int style = editor.CurrentTextStyle();
  const int para = editor.CurrentParaStyle();
  for (const std::string& line : lines) fragment.Append(richdoc::TextItem(line, style, para));
  UndoGroupGuard step(editor, undoName);
  // Plain text brings no links to read.
  return editor.InsertFragment(fragment, LinkOrigin::Command);
}

std::optional<richdoc::Document> LoadFragment(std::string_view bytes, const std::string& sourceName) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  richdoc::Document fragment(sheet);
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(bytes, fragment, sourceName);
  if (!loaded.ok || fragment.count() == 0) return std::nullopt;
  // The items' style numbers refer to the sheet stored with them, so the fragment must carry a
  // copy of that sheet.
  if (loaded.styles) fragment.SetStyles(std::make_shared<richdoc::StyleSheet>(*loaded.styles));
  return fragment;
}

bool InsertDroppedLink(IEditor& editor, const std::string& target, const std::string& text, LinkOrigin origin) {
  if (editor.readOnly() || target.empty()) return false;
  const std::vector<std::string> shown = CleanLines(text.empty() ? target : text);
  // Only the first line of the text is shown; when cleaning leaves it empty, the target stands in.
  LinkReading link{target, shown.front().empty() ? target : shown.front(), editor.CurrentTextStyle(), "", origin};
  if (!editor.events().onReadHyperlink) return editor.InsertText(target);
  editor.events().onReadHyperlink(link);
  if (link.handled) return true;
  if (link.text.empty()) return false;
  const int styles = static_cast<int>(editor.document().styles()->textStyles.size());
  // The reader may have set any number, so one outside the sheet falls back to the typing style.
  const int style = link.textStyle >= 0 && link.textStyle < styles ? link.textStyle : editor.CurrentTextStyle();
  richdoc::Item item = richdoc::TextItem(link.text, style, editor.CurrentParaStyle());
  item.tag = link.tag;
  UndoGroupGuard step(editor, "drop");
  return editor.InsertItem(std::move(item));
}

}  // namespace vlm::editor
