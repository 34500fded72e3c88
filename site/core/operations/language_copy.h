// Duplicating a language: every page of one language copied into a new one.
#pragma once
#include <string>

namespace vlm {

class TWeb_Tree;

// Asks for the new language's name and copies every page of the language
// selected in Tree (the main page tree when nullptr) into it. Each main page
// gets the next free W_ID above the table's highest; each sub-record keeps
// its distance from its main page. The copies' forms and hidden layers get
// fresh ids. The name is appended (with CRLF) to NewNames. False when the
// user gave no name.
bool DuplicateLanguage(TWeb_Tree* tree, std::string& newNames);

}  // namespace vlm
