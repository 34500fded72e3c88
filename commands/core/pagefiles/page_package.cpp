/*
 * Writes a page with its scripts, CSS, settings and the files it uses into a package folder, and
 * reads such a package back. Writing collects the resource names from the loaded document and
 * copies the files into subfolders by kind. Reading is split up so the caller can ask first:
 * PackageResourceCopies plans the copies, ConflictingCopies finds those that would change a file,
 * and CopyPackageResources carries them out. Folders are joined by plain appending, so those
 * passed in must end with "/".
 */
#include "commands/core/pagefiles/page_package.h"

#include <algorithm>

#include "commands/core/pagefiles/package_text_styles.h"
#include "document/core/resources.h"
#include "document/core/vdoc.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/settings_blocks.h"

namespace vlm {
namespace {

// Keeps the names in order of first use, each once. A name that is not a single folder entry is
// dropped, since it is later appended to source and target folders.
void AddPackageName(std::vector<std::string>& names, const std::string& name) {
  if (IsSingleEntryName(name) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Every name that follows "../extimages/" in a tag, up to "&", a quote or a blank.
void AddExtimagesLinks(std::vector<std::string>& names, const std::string& tag) {
  static constexpr std::string_view kMarker = "../extimages/";
  for (size_t at = tag.find(kMarker); at != std::string::npos; at = tag.find(kMarker, at + 1)) {
    const size_t start = at + kMarker.size();
    // For example "../extimages/a.jpg&width=5" gives "a.jpg"; a link at the very end of the tag
    // takes the rest.
    const size_t end = tag.find_first_of("&\"' )", start);
    AddPackageName(names, tag.substr(start, end == std::string::npos ? std::string::npos : end - start));
  }
}

void WriteCompanion(const std::string& file, const std::string& text) {
  // Blank text writes no file, and ReadCompanion answers "" for a missing one, so an empty part
  // survives the round trip.
  if (!Trim(text).empty()) WriteFileAtomic(file, text);
}

std::string PackageFieldText(Dataset& pages, const char* column) {
  // A record without the column counts as having empty text.
  return pages.HasField(column) ? pages.FieldByName(column).AsString() : std::string();
}

std::string ReadCompanion(const std::string& file) { return IsFile(file) ? LoadBinaryFile(file) : std::string(); }

// The first source folder that has the file wins, so the order of the sources matters. A file
// found in none of them is left out without an error.
void CopyIntoPackage(const std::vector<std::string>& names, const std::vector<std::string>& sources,
                     const std::string& to) {
  EnsureFolder(to);
  for (const std::string& name : names)
    for (const std::string& from : sources)
      if (IsFile(from + name)) {
        CopyFileTo(from + name, to + name);
        break;
      }
}

constexpr const char* kSharedSongs = "web/documents/mp3/";

// The mp3/ folder beside a page with a folder of its own; "" for the shared one.
std::string PageSongsFolder(const std::string& projectFolder, const std::string& pageFolder) {
  // For example a page in "blog/" keeps its songs in "web/blog/mp3/" of the project.
  if (pageFolder.empty() || pageFolder == "documents/") return {};
  return projectFolder + "web/" + pageFolder + "mp3/";
}

}  // namespace

PackageResources CollectPackageResources(const richdoc::Document& document) {
  PackageResources resources;
  for (const richdoc::Resource& resource : richdoc::CollectResources(document)) {
    switch (resource.kind) {
      case richdoc::ResourceKind::Picture: AddPackageName(resources.images, resource.name); break;
      case richdoc::ResourceKind::MediaSource: AddPackageName(resources.media, resource.name); break;
      case richdoc::ResourceKind::Song: AddPackageName(resources.songs, resource.name); break;
      case richdoc::ResourceKind::PlayerSkin: break;  // skins come with the program
      // Each kind not named above is treated as a site picture.
      default: AddPackageName(resources.extimages, resource.name);
    }
  }
  // A tag may link more than one site picture.
  document.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
    // Decoded first, because the marker is searched as plain text and an escaped "/" would hide
    // it. Pictures already collected above are not added twice.
    AddExtimagesLinks(resources.extimages, UrlDecode(item.tag));
  });
  return resources;
}

// The document goes under the bare name and its companions under that name plus ".sc", ".css" and
// ".ini", the same endings ReadPagePackage looks for.
void WritePagePackage(const PagePackage& package, const PackageResources& resources, const std::string& folder,
                      const std::string& name, const std::string& projectFolder, const std::string& pageFolder) {
  EnsureFolder(folder);
  const std::string file = folder + name;
  WriteFileAtomic(file, package.document);
  WriteCompanion(file + ".sc", package.scripts);
  WriteCompanion(file + ".css", package.css);
  WriteCompanion(file + ".ini", package.settings);
  CopyIntoPackage(resources.images, {projectFolder + "images/"}, folder + "images/");
  CopyIntoPackage(resources.extimages, {projectFolder + "web/extimages/"}, folder + "extimages/");
  CopyIntoPackage(resources.media, {projectFolder + "web/extdocs/"}, folder + "extdocs/");
  // The shared folder comes first, so its file is taken when the page's own folder has a song of
  // the same name.
  std::vector<std::string> songSources{projectFolder + kSharedSongs};
  if (const std::string own = PageSongsFolder(projectFolder, pageFolder); !own.empty()) songSources.push_back(own);
  CopyIntoPackage(resources.songs, songSources, folder + "extdocs/");
}

void WritePagePackageOfRecord(Dataset& pages, const std::string& folder, const std::string& name,
                              const std::string& projectFolder, const PackageTextStyles& keepStyles) {
  PagePackage package;
  package.document = PackageFieldText(pages, "W_PAGE");
  // Done before the document is loaded below, so the written text and the collected resources come
  // from the same version. The sheet is passed as a copy, which leaves the caller's unchanged.
  if (keepStyles.siteSheet)
    package.document = DocumentWithPageStyles(package.document, *keepStyles.siteSheet, projectFolder + "cfonts.ini",
                                              pages.FieldByName("W_ID").AsInteger(), keepStyles.utf8);
  package.scripts = PackageFieldText(pages, "W_PAGESCRIPTS");
  package.css = PackageFieldText(pages, "W_PAGECSS");
  // As the store keeps them, so a value that looks like a block marker comes back as it was.
  package.settings = EncodeSettingsContent(pageSettingsStore().GetPageSettings(pages.FieldByName("W_ID").AsInteger()));
  // Loaded only to find the resources; the package gets the text itself, not a saved copy of this
  // object.
  richdoc::Document document;
  richdoc::LoadVdoc(package.document, document, name);  // a damaged page still keeps its bytes
  WritePagePackage(package, CollectPackageResources(document), folder, name, projectFolder,
                   GetPageFolder(pages, false));
}

PagePackage ReadPagePackage(const std::string& file) {
  PagePackage package;
  package.document = LoadBinaryFile(file);
  package.scripts = ReadCompanion(file + ".sc");
  package.css = ReadCompanion(file + ".css");
  package.settings = ReadCompanion(file + ".ini");
  return package;
}

// For "x/news.rvf" this is "x/news_files/" if that folder exists, otherwise "x/images/".
std::string PackageImagesFolder(const std::string& file) {
  const std::string named = RemoveFileExt(file) + "_files/";
  return IsFolder(named) ? named : FileFolderOf(file) + "images/";
}

// Only plans: each pair names an existing package file and its place in the project, and nothing
// is copied yet.
std::vector<PackageCopy> PackageResourceCopies(const std::string& file, const PackageResources& resources,
                                               const std::string& projectFolder, const std::string& pageFolder) {
  std::vector<PackageCopy> copies;
  const auto add = [&copies](const std::vector<std::string>& names, const std::string& from, const std::string& to) {
    // The names are checked again, because the record can also be filled without AddPackageName.
    // Files the package lacks are skipped.
    for (const std::string& name : names)
      if (IsSingleEntryName(name) && IsFile(from + name)) copies.push_back({from + name, to + name});
  };
  add(resources.images, PackageImagesFolder(file), projectFolder + "images/");
  add(resources.extimages, FileFolderOf(file) + "extimages/", projectFolder + "web/extimages/");
  add(resources.media, FileFolderOf(file) + "extdocs/", projectFolder + "web/extdocs/");
  add(resources.songs, FileFolderOf(file) + "extdocs/", projectFolder + kSharedSongs);
  // A page with a folder of its own gets each song twice, in the shared folder and in its own.
  if (const std::string own = PageSongsFolder(projectFolder, pageFolder); !own.empty())
    add(resources.songs, FileFolderOf(file) + "extdocs/", own);
  return copies;
}

// A target with the same bytes is no conflict, so importing a package again asks nothing. Both
// files are read whole for the comparison.
std::vector<PackageCopy> ConflictingCopies(const std::vector<PackageCopy>& copies) {
  std::vector<PackageCopy> conflicts;
  for (const PackageCopy& copy : copies)
    if (IsFile(copy.target) && LoadBinaryFile(copy.target) != LoadBinaryFile(copy.source)) conflicts.push_back(copy);
  return conflicts;
}

void CopyPackageResources(const std::vector<PackageCopy>& copies, bool keepExisting) {
  for (const PackageCopy& copy : copies) {
    // With keepExisting the project's file stays even when its content differs.
    if (keepExisting && IsFile(copy.target)) continue;
    // The target's folder may not exist yet, such as the mp3 folder of a page that had no songs.
    EnsureFileFolder(copy.target);
    CopyFileTo(copy.source, copy.target);
  }
}

}  // namespace vlm
