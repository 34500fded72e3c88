// The import of an exported template around the conversion: the store
// folders it works in, the checks before converting, and the finishing steps
// that write the user's choices into the converted files and copy the result
// into the store, where the gallery lists it under "artisteer".
#pragma once
#include <string>

namespace vlm {

// <store>artisteer/temp/
std::string ExportImportWorkFolder();
// <store>artisteer/<name>/; "" unless Name is one plain folder name other
// than the work folder's.
std::string ImportedTemplateFolder(const std::string& name);
// The gallery's template that holds the imported ones.
inline constexpr const char* kImportedTemplatesGroup = "artisteer";

// Empties the work folder (links are removed, never followed) and makes sure it exists.
void EmptyExportImportWorkFolder();

// What the dialog shows after the conversion.
struct ExportImportStart {
  int menuKind = 0;  // 0: the import ends here
  bool pngHeader = false;
  bool responsiveExport = false;
  std::string version;
};

// Empties the work folder, checks the page's version (refusing the old ones
// with a message) and converts the export into the work folder with the
// stored class prefix, which keeps the one the sheet uses. Throws FileError
// when a file cannot be written.
ExportImportStart ConvertExportForImport(const std::string& pageFile);

// The dialog's choices.
struct ExportImportChoices {
  std::string templateName;
  std::string backgroundColor = "ffffff";
  bool jpegHeader = false;  // only offered for a PNG header
  bool wideMenu = false;    // only offered for a horizontal-only menu
  std::string wideMenuBackground = "ffffff", wideMenuLeft = "200", wideMenuWidth = "624";
  bool keepResponsive = true;  // false only when the export was responsive and the box was cleared
};

// Writes the choices into the work folder's files, then copies the work
// folder into the template's folder of the store (without "noframes.def").
// Throws FileError or PictureError; the store is touched only after the
// work folder's files were all written.
void FinishExportImport(const ExportImportChoices& choices);

}  // namespace vlm
