#include "generation/core/engine/template_files.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/read_only_folders.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// A stored name may differ in case from the one asked for. Pages ask for
// many blocks: during a build the file is read once (read_only_folders.h).
std::string SectionOfFile(const std::string& path, const std::string& name) {
  const std::string found = FindPathNoCase(path);
  return found.empty() ? std::string() : GetTextSection(*ReadOnlyFileText(found), name, false);
}

}  // namespace

std::string SharedTemplateFolder(const std::string& programFolder) { return programFolder + "webtemplates/___shared/"; }

std::string FindTemplateFile(const std::string& programFolder, const std::string& templateFolder,
                             const std::string& fileName, const std::string& projectFolder) {
  for (const std::string& folder : {projectFolder + "template_user/", templateFolder}) {
    const std::string found = FindPathNoCase(folder + fileName);
    if (!found.empty()) return found;
  }
  const std::string shared = SharedTemplateFolder(programFolder) + fileName;
  const std::string found = FindPathNoCase(shared);
  return found.empty() ? shared : found;
}

std::string ReadTemplateSection(const std::string& userFolder, const std::string& templateFolder,
                                const std::string& name) {
  // A block the user emptied (blank lines only) counts as not overridden.
  std::string text = SectionOfFile(userFolder + "user.ini", name);
  if (!TrimView(text).empty()) return text;
  return SectionOfFile(templateFolder + "site.ini", name);
}

}  // namespace vlm
