// Steps shared by the tree's drag and drop and its in-place rename.
#pragma once
#include <string>

namespace vlm {

struct PageTreeNode;

namespace tree_edit {

// Ordinary page icons (images 9 to 16).
bool IsOrdinaryPageImage(int image);
// Node is Ancestor or lies below it.
bool IsWithin(const PageTreeNode* node, const PageTreeNode* ancestor);
// Text encoded as the stored form of the language's pages.
std::string EncodeForLanguage(const std::string& text, const std::string& language);
// Deletes web/images/<id>.gif and <id>_2.gif, the menu button pictures of a
// menu item; an id that is no plain name is ignored.
void DeleteMenuButtonImages(const std::string& itemId);

}  // namespace tree_edit
}  // namespace vlm
