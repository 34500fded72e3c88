// Small inserts of the page editor: a special character by its menu code
// and placeholder paragraphs.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

// 1 ©, 2 ®, 3 ™, 4 £, 5 ¥, 6 €, 7 ±, 8 ¢, 9 non-breaking space, 10 a page
// break for printing, 11 a line break inside the paragraph, 12 "&", 13 the
// non-breaking hyphen. False for another code.
bool InsertSpecialCharacter(editor::IEditor& editor, int code);

// Asks "Number of Paragraphs?" (5 when the answer is not 0..50) and inserts
// that many lines picked at random from IpsumFile, each on its own line.
// False when cancelled or the file cannot be read (which is reported).
bool InsertLoremIpsum(editor::IEditor& editor, const std::string& ipsumFile);

}  // namespace vlm
