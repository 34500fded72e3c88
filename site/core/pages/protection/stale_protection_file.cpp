/*
 * Works out which page file a change of protection leaves behind and deletes it from the project's
 * web folder. The first function decides from the new state and two names alone; the second feeds
 * it from the record at the cursor, acts on the answer and hands it back, so the caller can still
 * see needsPhpName.
 */
#include "site/core/pages/protection/stale_protection_file.h"

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {

StaleProtectionFile StaleFileOfProtectionChange(bool nowProtected, const std::string& fileNameBox,
                                                const std::string& generatedName) {
  StaleProtectionFile stale;
  if (nowProtected) {
    if (fileNameBox.find(".htm") != std::string::npos)
      stale.needsPhpName = true;
    else
      stale.deleteName = ReplaceFirst(generatedName, ".php", ".html");
  } else if (fileNameBox.find(".php") == std::string::npos) {
    // With no ".php" in the user's name, a generated "about.html" makes "about.php" the leftover.
    // A user name with ".php" keeps the page a script, so nothing is left over.
    stale.deleteName = ReplaceFirst(generatedName, ".html", ".php");
  }
  // A generated name without the extension to swap comes back unchanged from ReplaceFirst and is
  // emptied here.
  if (stale.deleteName == generatedName) stale.deleteName.clear();  // never the page's own file
  return stale;
}

StaleProtectionFile RemoveStaleProtectionFile(Dataset& pages) {
  const TWebIni* settings = WebIni();
  if (!settings) return {};
  const std::string fileNameBox =
      pages.HasField("W_SPECIALPAGEID") ? pages.FieldByName("W_SPECIALPAGEID").AsString() : std::string();
  const StaleProtectionFile stale = StaleFileOfProtectionChange(OptionalTrue(pages, "W_PROTECT"), fileNameBox,
                                                                GetPageFileName(pages, nullptr, false));
  if (stale.deleteName.empty()) return stale;
  // ProjectFolder is joined without a separator, so it has to end in one.
  const std::string web = settings->ProjectFolder() + "web/";
  const std::string file = web + GetPageFolder(pages, false) + stale.deleteName;
  // Names come from the page table: a file outside the site is never deleted.
  if (IsInsideFolder(file, web)) DeleteFiles(file);
  return stale;
}

}  // namespace vlm
