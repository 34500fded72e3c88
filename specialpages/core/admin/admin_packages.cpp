/*
 * Brings the mail classes, the online editor, the content builder and two script libraries from
 * the shared folder into the site. A source's file size, kept as a stamp in the settings, stands
 * for its version: a differing size sets off a new copy or unpack. The mailer and the editor also
 * look for a file on disk, so a deleted copy comes back although its stamp still fits. The stamps
 * change in the settings object passed in, so they last only if the caller saves it.
 */
#include "specialpages/core/admin/admin_packages.h"

#include <set>
#include <string>
#include <vector>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "generation/core/upload/upload_filter.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"

namespace vlm {

namespace {

// LANG_INNOVA stores positions in this list, counted from 0: 0 is english, 3 is dutch, 10 is
// polish. A name inserted in the middle would shift the numbers that projects already hold. Each
// name is also part of a zip name and a folder name.
constexpr const char* kEditorLanguages =
    "english|danish|finnish|dutch|french|german|italian|norwegian|spanish|swedish|polish|";

// A package that is not shipped has nothing to unpack; its stamp still takes
// its size (0), so a package that appears later is unpacked then.
void UnpackWhenPresent(const std::string& package, const std::string& dest, const std::string& caption) {
  if (PathExists(package)) UnzipAll(true, package, dest, caption);
}

// Base must end in a slash, because the names are appended to it directly.
void EmptyFolders(const std::string& base, std::initializer_list<const char*> names, bool silent) {
  for (const char* name : names)
    if (PathExists(base + name)) DeleteFolder(base + name + std::string("/"), silent, false);
}

void ForgetUploadedEditorFiles(const std::string& projectFolder) {
  for (const char* history : {"webupload.txt", "webupload_dir.txt"})
    FilterUploadList(projectFolder, history, true, kForgetButtonsAndVanished);
}

}  // namespace

void InstallMailer(TWebIni& settings, const AdminFolders& folders) {
  const std::string mailer = folders.shared + "class.phpmailer.php";
  // The size is taken from the shared file but presence is checked in the data folder.
  const bool current =
      PathExists(folders.data + "class.phpmailer.php") && FileSizeOf(mailer) == settings.CURRENTMIMESIZE;
  if (!current) {
    CopyFileIfChanged(mailer, folders.data + "class.phpmailer.php");
    // Must be set before the loop below, which picks the helper names by the new size: 100000
    // bytes still takes kSmall, 100001 takes kLarge.
    settings.CURRENTMIMESIZE = static_cast<int>(FileSizeOf(mailer));
    // The larger mailer releases come with their helper classes under other names.
    static const std::vector<std::string> kSmall = {"class-pop3.php", "class-smtp.php"};
    static const std::vector<std::string> kLarge = {"class.pop3.php", "class.smtp.php", "class.html2text.php"};
    for (const std::string& helper : settings.CURRENTMIMESIZE <= 100000 ? kSmall : kLarge)
      CopyFileIfChanged(folders.shared + helper, folders.data + helper);
  }
  // Has no stamp of its own, so it stands outside the check and is compared on every run.
  CopyFileIfChanged(folders.shared + "mail5.php", folders.data + "mail5.php");
}

void InstallEditorFiles(TWebIni& settings, const AdminFolders& folders) {
  if (!settings.USEEDITOR) return;
  const std::string type = settings.EDITOR_TYPE;
  const bool tiny = type == "TINY" || type == "TINY4";
  const bool live = type == "LIVE";
  const std::string package = (tiny || live) ? (settings.NEW_ASSETS ? "live.zip" : "live_old.zip") : "innova.zip";
  const std::string editor = folders.web + "innovaeditor/";
  const std::string testFile = editor + (live ? "scripts/moz/editor.js" : "scripts/editor.js");
  const std::string source = folders.shared + package;
  // PackageChanged gets a copy; INNOVASIZE itself is set only after the unpacking.
  int stamp = settings.INNOVASIZE;
  if (PackageChanged(source, stamp) || !PathExists(testFile)) {
    // Emptied before unpacking, so files of the previous package that the new one lacks do not
    // stay behind.
    EmptyFolders(editor, {"assetmanager", "common", "scripts", "styles", "scripts_moz", "scripts_saf"}, true);
    UnpackWhenPresent(source, folders.web, "unzipping editarea files");
    settings.INNOVASIZE = static_cast<int>(FileSizeOf(source));
    if (tiny || live) ForgetUploadedEditorFiles(folders.project);
  }
  if (!live) {
    std::set<std::string> handled;
    // A list with n separators has n+1 fields. "0|3|3" gives english, dutch and dutch again; the
    // set drops the repeat. An empty field counts as 0, english, and a number past the list yields
    // an empty name and is skipped.
    for (int i = 1; i <= CountSeparators(settings.LANG_INNOVA) + 1; ++i) {
      const std::string field = GetField(settings.LANG_INNOVA, i);
      const std::string name = GetField(kEditorLanguages, ParseInt(field.empty() ? "0" : field, 0) + 1);
      if (name.empty() || !handled.insert(name).second) continue;
      const std::string testFolder = editor + (tiny ? "assetmanager/language/" : "scripts/language/") + name + "/";
      if (!PathExists(testFolder))
        UnpackWhenPresent(folders.shared + "innova_" + name + ".zip", folders.web, "unzipping language files");
    }
  }
  // Runs on every build, not just after unpacking, and comes last so that nothing unpacked above
  // brings these folders back.
  if (tiny) EmptyFolders(editor, {"scripts_moz", "scripts_saf"}, false);
}

void InstallContentBuilder(TWebIni& settings, const AdminFolders& folders) {
  if (!settings.CONTENTBUILDER) return;
  const std::string builder = folders.shared + "contentbuilder.zip";
  if (PackageChanged(builder, settings.CBUILDERSIZE))
    UnpackWhenPresent(builder, folders.web, "unzipping contentBuilder files");
  // Reached only with CONTENTBUILDER on; CONTENTBUILDER_FULL alone installs nothing.
  if (!settings.CONTENTBUILDER_FULL) return;
  const std::string blocks = folders.shared + "minimalist.zip";
  if (PackageChanged(blocks, settings.MINIMALIST))
    UnpackWhenPresent(blocks, folders.web, "unzipping extra content builder blocks");
}

void InstallMediaLibrary(TWebIni& settings, const AdminFolders& folders) {
  const std::string package = folders.shared + "media_library.zip";
  // The presence test comes first, so a missing package never reaches PackageChanged and the stamp
  // keeps its value.
  if (PathExists(package) && PackageChanged(package, settings.MEDIA_LIB))
    UnzipAll(true, package, folders.data, "unzipping media lib files");
}

void InstallSlideshowLibrary(TWebIni& settings, const AdminFolders& folders) {
  const std::string package = folders.shared + "slideshow_plugin.zip";
  if (PathExists(package) && PackageChanged(package, settings.SLIDESHOW_LIB))
    UnzipAll(true, package, folders.data, "unzipping slideshow lib files");
}

}  // namespace vlm
