// A page's content as files of its own (page presets, exported pages): the
// document Folder + Name, its companions Name + ".sc" (scripts), ".css" (the
// page's own CSS) and ".ini" (its settings block), and the folders images/
// (its pictures), extimages/ (table and cell backgrounds, slideshow pictures
// and pictures the page links from the site's extimages folder) and extdocs/
// (the players and songs of its play lists).
#pragma once
#include <string>
#include <vector>

#include "document/core/document.h"

namespace vlm {

class Dataset;

struct PagePackage {
  std::string document;  // the stored document
  std::string scripts;
  std::string css;
  std::string settings;  // the block's lines, encoded as the settings store keeps them
};

// The files a document names, each a plain file name; names that would lead
// elsewhere are left out.
struct PackageResources {
  std::vector<std::string> images;     // the project's images/
  std::vector<std::string> extimages;  // web/extimages/
  std::vector<std::string> media;      // web/extdocs/: play lists' players
  std::vector<std::string> songs;      // web/documents/mp3/
};
PackageResources CollectPackageResources(const richdoc::Document& document);

// Writes the package; the companions only when they are not blank, the
// resources that exist in the project copied into the package's folders. A
// song is taken from web/documents/mp3/, else from the mp3/ folder beside
// the page (PageFolder, below web/), where the page's audio lists keep theirs.
// Throws FileError when the document cannot be written.
void WritePagePackage(const PagePackage& package, const PackageResources& resources, const std::string& folder,
                      const std::string& name, const std::string& projectFolder, const std::string& pageFolder = {});

// The site's text styles a package's document carries the page's own
// styles behind; the page styles it holds itself do not count.
struct PackageTextStyles {
  const richdoc::StyleSheet* siteSheet = nullptr;
  bool utf8 = false;
};

// The package of the page record Pages stands on: its stored document,
// scripts, own CSS and settings block, with the files its document names.
// With KeepStyles the document carries the page's own text styles.
// Throws FileError when the document cannot be written.
void WritePagePackageOfRecord(Dataset& pages, const std::string& folder, const std::string& name,
                              const std::string& projectFolder, const PackageTextStyles& keepStyles = {});

// The document and the companions that exist. Throws FileError when the
// document cannot be read.
PagePackage ReadPagePackage(const std::string& file);

// Where a package keeps its pictures: the folder named after the document
// with "_files/" when it exists, else images/.
std::string PackageImagesFolder(const std::string& file);

// One file the package brings and the place it goes.
struct PackageCopy {
  std::string source;
  std::string target;
};
// The package's resources that reach the project: pictures into images/,
// site pictures into web/extimages/, players into web/extdocs/ and songs into
// web/documents/mp3/ and, when the page has a folder of its own (PageFolder,
// below web/), into its mp3/ as well. Only plain names are taken, and only
// files the package holds.
std::vector<PackageCopy> PackageResourceCopies(const std::string& file, const PackageResources& resources,
                                               const std::string& projectFolder, const std::string& pageFolder = {});
// Copies whose target exists with other content.
std::vector<PackageCopy> ConflictingCopies(const std::vector<PackageCopy>& copies);
// Copies the files; with keepExisting a target that exists stays as it is.
void CopyPackageResources(const std::vector<PackageCopy>& copies, bool keepExisting);

}  // namespace vlm
