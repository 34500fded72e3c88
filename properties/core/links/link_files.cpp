/*
 * Copies the file a link needs into the project's web folder and returns the address the link
 * gets. The kind of file and the link code choose the target folder: pictures, HTML pages and
 * drop-down files have fixed ones, while other files go beside the edited page or into
 * "documents/". An address is returned only after the copy or zip step has succeeded.
 */
#include "properties/core/links/link_files.h"

#include "foundation/core/archives/zip_compress.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/page_copy.h"
#include "properties/core/links/link_types.h"

namespace vlm {
namespace {

// Only the chosen file's own name reaches the web folder.
std::string LinkedFileName(const std::string& file) { return FileNameOf(ToSlashPath(file)); }

bool LinkedFileHasExt(const std::string& name, const char* ext) { return SameTextAscii(ExtractFileExt(name), ext); }

// Leaves the address empty, so the caller can tell a failure by the message alone.
LinkedFile LinkedFileNotCopied(const std::string& file) { return {{}, "Could not copy " + file + "."}; }

// An HTML page into web/extdocs/ as Saved, its own folder's assets beside it
// in a folder of its name; false when it could not be copied.
bool CopyPageToExtDocs(const std::string& projectFolder, const std::string& file, const std::string& saved) {
  return !CopyHtmlWithAssets(file, projectFolder + "web/extdocs/", saved, RemoveFileExt(saved) + "/", false, true)
              .empty();
}

}  // namespace

LinkedFile CopyLinkedPicture(const std::string& projectFolder, const std::string& picture) {
  const std::string name = LinkedFileName(picture);
  // A path without a file name counts as nothing chosen, so both texts stay empty and no message
  // appears.
  if (name.empty()) return {};
  const std::string folder = projectFolder + "web/extimages/";
  EnsureFolder(folder);
  if (!CopyFileTo(picture, folder + name)) return LinkedFileNotCopied(picture);
  return {"../extimages/" + name, {}};
}

LinkedFile CopyLinkedFile(const std::string& projectFolder, const std::string& pageFolder, const std::string& file,
                          int code, bool randomizerCopy, const std::function<bool()>& askZip) {
  const std::string name = LinkedFileName(file);
  if (name.empty()) return {};
  // The folder becomes part of the destination path, so it must be one plain name. The check runs
  // before anything is written.
  const std::string folderName = ExcludeTrailingSlash(pageFolder);
  if (!folderName.empty() && !IsSingleEntryName(folderName))
    return {{}, "The page's folder \"" + pageFolder + "\" is not a single folder name; the file was not copied."};
  const bool download = code == link_code::kFileDownload;
  std::string destination = projectFolder + "web/" + pageFolder;
  std::string prefix = folderName.empty() ? std::string() : "../" + pageFolder;
  if (randomizerCopy) {
    destination = projectFolder + "web/documents/";
    prefix = "../documents/";
  }
  // The script's address depends on where the page lies: "documents/utils.php" from the root,
  // "../documents/utils.php" from a folder.
  const std::string script = (pageFolder.empty() ? "documents/" : "../documents/") + std::string("utils.php");

  // HTML pages leave here, so the destination and prefix worked out above do not apply to them.
  // Blanks become "_" in the file name and so also in the name of its assets folder: "my
  // page.html" is saved as "my_page.html" with "my_page/".
  if (LinkedFileHasExt(name, ".html")) {
    const std::string saved = ReplaceAll(name, " ", "_");
    if (!CopyPageToExtDocs(projectFolder, file, saved)) return LinkedFileNotCopied(file);
    // The download script lies in "documents/", wherever the page is.
    return {(download ? script + "?action=download&filename=../extdocs/" : "../extdocs/") + saved, {}};
  }
  EnsureFolder(destination);
  // The question comes last in the condition, so it is put only for an mp3 file that is not a
  // download link. Without a callback the file is copied as it is.
  if (!download && LinkedFileHasExt(name, ".mp3") && askZip && askZip()) {
    const std::string zipName = RemoveFileExt(name) + ".zip";
    if (!ZipAddFile(destination + zipName, file)) return {};  // the zip writer has said why
    return {prefix + zipName, {}};
  }
  if (!CopyFileTo(file, destination + name)) return LinkedFileNotCopied(file);
  if (!download) return {prefix + name, {}};
  // The stored address keeps a plain "&"; the link writer escapes it once.
  std::string url = script + "?action=download&filename=" + ReplaceAll(name, " ", "%20");
  // Takes the folder name from between the two slashes: in "../name/" they are at 2 and 7, so 4
  // characters from position 3 give "name". A page in the root has an empty prefix and gets no
  // "&dir=".
  if (!prefix.empty()) {
    const size_t first = prefix.find('/');
    const size_t second = prefix.find('/', first + 1);
    const std::string folder =
        second == std::string::npos ? std::string() : prefix.substr(first + 1, second - first - 1);
    // For "../documents/" the folder is left out unless the file is an mp3.
    if (LinkedFileHasExt(name, ".mp3") || prefix != "../documents/") url += "&dir=" + folder;
  }
  return {url, {}};
}

// The name is changed before the copy, so the saved file and the returned address agree.
LinkedFile CopyExtDocsFile(const std::string& projectFolder, const std::string& file) {
  const std::string saved = ReplaceAll(LinkedFileName(file), " ", "_");
  if (saved.empty()) return {};
  if (LinkedFileHasExt(saved, ".html")) {
    if (!CopyPageToExtDocs(projectFolder, file, saved)) return LinkedFileNotCopied(file);
  } else {
    EnsureFolder(projectFolder + "web/extdocs/");
    if (!CopyFileTo(file, projectFolder + "web/extdocs/" + saved)) return LinkedFileNotCopied(file);
  }
  return {"../extdocs/" + saved, {}};
}

}  // namespace vlm
