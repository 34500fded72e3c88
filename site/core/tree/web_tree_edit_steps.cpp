/*
 * Helpers for edits in the page tree: an icon test, an ancestry walk, text encoding by language
 * and the removal of menu button pictures.
 */
#include "site/core/tree/web_tree_edit_steps.h"

#include "foundation/core/files/writing/file_ops.h"
#include "platform/codepage/codepage.h"
#include "site/core/pages/page_charset.h"
#include "site/core/tree/page_tree.h"
#include "site/core/settings/web_ini.h"

namespace vlm::tree_edit {

bool IsOrdinaryPageImage(int image) { return image >= 9 && image <= 16; }

bool IsWithin(const PageTreeNode* node, const PageTreeNode* ancestor) {
  // A null node lies within nothing, even when the ancestor is null too.
  for (const PageTreeNode* up = node; up; up = up->parent)
    if (up == ancestor) return true;
  return false;
}

std::string EncodeForLanguage(const std::string& text, const std::string& language) {
  const TWebIni* settings = WebIni();
  const int charset = settings ? settings->GetLanguageCharset(codepage::Utf8ToUtf16(language)) : -1;
  return EncodePageText(text, charset);
}

void DeleteMenuButtonImages(const std::string& itemId) {
  const TWebIni* settings = WebIni();
  // The id becomes part of the paths given to DeleteFiles, so separators and ".." are refused to
  // keep the names inside web/images.
  if (!settings || itemId.empty() || itemId.find_first_of("/\\") != std::string::npos ||
      itemId.find("..") != std::string::npos)
    return;
  const std::string images = settings->ProjectFolder() + "web/images/";
  DeleteFiles(images + itemId + ".gif");
  DeleteFiles(images + itemId + "_2.gif");
}

}  // namespace vlm::tree_edit
