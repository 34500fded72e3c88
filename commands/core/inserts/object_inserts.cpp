#include "commands/core/inserts/object_inserts.h"

#include "editor/core/api/editor.h"
#include "editor/core/input/outside_content.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/text/numbers/number_text.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

// The menu codes' characters in the Western code page; on Linux the system
// code page is UTF-8, where a lone byte above 127 is no character.
constexpr unsigned char kSpecialCharacterBytes[] = {0, 169, 174, 153, 163, 165, 128, 177, 162, 160};

}  // namespace

bool InsertSpecialCharacter(editor::IEditor& editor, int code) {
  if (code == 10) return editor.InsertPageBreak();  // the form feed of printed pages
  if (code == 11) return editor.InsertLineBreak();
  if (code == 12) return editor.InsertText("&");
  if (code == 13) return editor.InsertText("\u2011");  // the non-breaking hyphen
  if (code < 1 || code > 9) return false;
  const char byte = static_cast<char>(kSpecialCharacterBytes[code]);
  return editor.InsertText(codepage::ToUtf8(std::string_view(&byte, 1), 1252));
}

bool InsertLoremIpsum(editor::IEditor& editor, const std::string& ipsumFile) {
  const std::string answer = namePrompter().AskName("Number of Paragraphs?", "", "5");
  if (answer.empty()) return false;
  int count = ParseInt(answer, 5);
  if (count < 0 || count > 50) count = 5;
  std::string lines;
  try {
    lines = GetRandomLines(ipsumFile, count);
  } catch (const FileError& error) {
    ShowMessage(std::string("Lorem Ipsum: ") + error.what(), kIconError);
    return false;
  }
  return editor::InsertOutsideText(editor, lines, "lorem ipsum");
}

}  // namespace vlm
