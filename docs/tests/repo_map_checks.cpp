#include "docs/tests/repo_map_checks.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "docs/tests/back_end_map.h"
#include "docs/tests/markdown_text.h"
#include "docs/tests/source_tree.h"

namespace fs = std::filesystem;

namespace vlm::docs {
namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A path of the shipped shared folder exists when a role folder of the
// back-end holds it.
bool ShipsInSharedFolder(const std::string& path, const std::string& root) {
  const std::string shared = "webtemplates/___shared/";
  if (path.rfind(shared, 0) != 0) return false;
  const std::string rest = path.substr(shared.size());
  const std::vector<std::string> roles = BackEndRoles(root);
  return std::any_of(roles.begin(), roles.end(),
                     [&](const std::string& role) { return fs::exists(root + "back-end/" + role + "/" + rest); });
}

// A README names sub-folders of its own folder loosely ("`writing/`" under
// "`core/files/`"), so a path resolves against the page's folder, the tree's
// root, the program folder's data (the back-end's role folders included), or
// as the tail of a path in the page's folder.
bool Resolves(const std::string& path, const std::string& root, const std::string& pageFolder,
              const std::vector<std::string>& entries) {
  if (path.rfind("build", 0) == 0) return true;
  for (const std::string& base : {pageFolder, root, root + "program-folder/"})
    if (fs::exists(base + path)) return true;
  if (ShipsInSharedFolder(path, root)) return true;
  return std::any_of(entries.begin(), entries.end(),
                     [&](const std::string& entry) { return entry == path || EndsWith(entry, "/" + path); });
}

}  // namespace

std::vector<std::string> UnnamedFolders(const std::string& root) {
  std::vector<std::string> faults;
  for (const std::string& top : TopFolders(root)) {
    const std::string readme = root + top + "/README.md";
    if (!fs::exists(readme)) {
      faults.push_back(top + "/README.md is missing: every top folder says what it holds");
      continue;
    }
    const std::vector<std::string> names = BacktickedNames(ReadText(readme));
    const std::set<std::string> named(names.begin(), names.end());
    for (const std::string& folder : FoldersToName(root + top))
      if (!named.count(folder)) faults.push_back(top + "/README.md does not name the folder `" + folder + "`");
  }
  return faults;
}

std::vector<std::string> MapPages(const std::string& root) {
  std::vector<std::string> pages = {root + "README.md"};
  for (const std::string& top : TopFolders(root))
    if (fs::exists(root + top + "/README.md")) pages.push_back(root + top + "/README.md");
  if (fs::is_directory(root + "docs"))
    for (const auto& entry : fs::directory_iterator(root + "docs"))
      if (entry.path().extension() == ".md" && entry.path().filename() != "README.md")
        pages.push_back(entry.path().string());
  std::sort(pages.begin(), pages.end());
  return pages;
}

std::vector<std::string> MissingPaths(const std::string& root) {
  std::vector<std::string> everything;
  for (const std::string& top : TopFolders(root))
    for (const std::string& entry : EntriesUnder(root + top)) everything.push_back(top + "/" + entry);

  std::vector<std::string> faults;
  for (const std::string& page : MapPages(root)) {
    const std::string pageFolder = fs::path(page).parent_path().string() + "/";
    const std::string relativeFolder = fs::relative(pageFolder, root).generic_string();
    std::vector<std::string> entries;
    for (const std::string& entry : everything)
      if (relativeFolder == "." || relativeFolder == "docs" || entry.rfind(relativeFolder + "/", 0) == 0)
        entries.push_back(entry);
    for (const std::string& name : BacktickedNames(ReadText(page))) {
      if (!LooksLikePath(name)) continue;
      const std::string path = WithoutLineNumber(name);
      if (!Resolves(path, root, pageFolder, entries))
        faults.push_back(fs::relative(page, root).generic_string() + " names `" + name + "`, which does not exist");
    }
  }
  return faults;
}

}  // namespace vlm::docs
