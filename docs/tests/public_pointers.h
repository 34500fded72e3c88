// Finds data members that a class or struct shows to everyone as a bare
// pointer to a class: in a dialog's header these are its widgets, and a test
// or a caller that reaches them binds itself to how the dialog is laid out.
// Tests find a control by its objectName; callers ask the dialog.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

struct PublicPointer {
  int line = 0;
  std::string owner;   // the class or struct that declares it
  std::string type;    // the pointed-to type's last name
  std::string member;  // the member's name
};

// Public members of classes (after "public:") and structs (until another
// access label) of `source`, written "Type* name;", "Type* name = …;" or
// "Type* name{…};". Pointers to built-in types, static members, functions
// and members of local classes inside function bodies are not reported.
std::vector<PublicPointer> FindPublicPointers(const std::string& source);

}  // namespace vlm::docs
