/*
 * Swaps the project's template copy for a fresh one and clears the user's customisations of it.
 * The two functions are independent, so a caller that wants both has to call both.
 */
#include "templates/core/install/template_folders.h"

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void ReplaceTemplateFolder(const std::string& projectFolder, const std::string& sourceFolder,
                           const std::string& targetFolder) {
  // The administration CSS is the user's, edited in the template copy.
  const std::string adminCssFile = targetFolder + "ca.css";
  // Read before the folder is emptied, and as bytes so that the text returns unchanged.
  const std::string adminCss = IsFile(adminCssFile) ? LoadBinaryFile(adminCssFile) : "";
  DeleteFolder(targetFolder, false, false);
  EnsureFolder(projectFolder + "template/");
  CopyFolder(sourceFolder, targetFolder, false, "*.*");
  // Written after the copy, so the user's text wins over a ca.css that came with the source.
  if (!adminCss.empty()) WriteFileAtomic(adminCssFile, adminCss);
}

void ResetTemplateUserFiles(const std::string& projectFolder, bool deleteAll) {
  const std::string user = projectFolder + "template_user/";
  for (const char* name : {"styles.ini", "styles.css", "textstyles.css", "user.ini", "user.bup", "bmode.ini"})
    DeleteFiles(user + name);
  if (deleteAll) CleanFolder(user, "*");
  // There may be no open project, in which case just the files are deleted.
  if (TWebIni* settings = WebIni()) settings->TEMPLATE_EDIMA.clear();
}

}  // namespace vlm
