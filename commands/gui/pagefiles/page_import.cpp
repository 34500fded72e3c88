#include "commands/gui/pagefiles/page_import.h"

#include "commands/core/pagefiles/html_for_email.h"
#include "commands/core/pagefiles/page_text_forms.h"
#include "commands/gui/pagefiles/page_content_load.h"
#include "content/core/import/html_importer.h"
#include "editor/core/api/editor.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "platform/codepage/codepage.h"
#include "platform/rtf/rtf_reader.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// In the order of the chooser's filters.
enum class ImportFormat { kPackage, kRichText, kHtml, kText };

constexpr const char* kImportFilter = "Page content files|*.rvf|RTF (Rich Text)|*.rtf|HTML|*.htm;*.html|Text|*.txt|";

// The HTML read into a document on the page's styles, its local pictures
// (from the file's folder only) taken into the site as a paste takes them.
bool ReplaceWithHtml(editor::IEditor& editor, const std::string& html, const std::string& folder) {
  auto sheet = std::make_shared<richdoc::StyleSheet>(*editor.document().styles());
  richdoc::Document imported(sheet);
  TRvHtmlImporter importer;
  importer.encoding = codepage::IsValidUtf8(html) ? HtmlEncoding::Utf8 : HtmlEncoding::Ansi;
  importer.codePage = 1252;
  importer.SetDocument(&imported);
  importer.pictures().SetImportFolder(folder);
  if (editor.events().onLocalPicture) {
    importer.OnImageRequired2 = [&editor, &importer](const std::string& src, int,
                                                     int) -> std::optional<ImportPictureAnswer> {
      const std::string path = importer.pictures().LocalFileOf(src);
      if (path.empty()) return std::nullopt;
      std::optional<editor::TakenPicture> taken = editor.events().onLocalPicture(path);
      if (!taken) return std::nullopt;
      return ImportPictureAnswer{std::move(taken->graphic), taken->name};
    };
  }
  importer.ImportHtml(html);
  if (EditableCurrentPage() == nullptr) return false;
  editor::UndoGroupGuard group(editor, "Page import");
  editor.SelectAll();
  editor.DeleteSelection();
  if (imported.count() > 0) editor.InsertFragment(imported, editor::LinkOrigin::Imported);
  return true;
}

bool ImportFile(ImportFormat format, editor::IEditor& editor, const std::string& file) {
  if (format == ImportFormat::kPackage) return LoadPageContent(file, PackageSettings::kAsk);
  const std::string bytes = LoadBinaryFile(file);
  switch (format) {
    case ImportFormat::kRichText: {
      const std::optional<RtfDocument> rich = ReadRtf(bytes);
      if (!rich) {
        ShowMessage("\"" + FileNameOf(file) + "\" is not a rich text file.", kIconError);
        return false;
      }
      return ReplaceWithHtml(editor, RichTextHtml(*rich), "");
    }
    case ImportFormat::kHtml: {
      // A long page takes a while: the import shows its progress.
      struct Shown {
        Shown() { progress().Open("Import", 100); }
        ~Shown() { progress().Close(); }
      } shown;
      const std::string cleaned = CleanHtmlForImport(bytes);
      progress().SetPosition(30);
      const bool imported = ReplaceWithHtml(editor, cleaned, FileFolderOf(file));
      progress().SetPosition(100);
      return imported;
    }
    default:
      return ReplaceWithHtml(editor, PlainTextHtml(WideToUtf8(DecodeTextBytes(bytes, true).text)), "");
  }
}

}  // namespace

void ImportPageContent(editor::IEditor& editor, QWidget* owner) {
  if (!RibbonProjectBound() || !WebIni()) return;
  FileDialogRequest request;
  request.title = "Page Import";
  request.filter = kImportFilter;
  request.mustExist = true;
  QString chosen;
  int filter = 0;
  if (!ExecuteFileDialog(owner, request, chosen, filter)) return;
  if (!AskYesNo("Page import will replace all data on current page. Continue?", kIconQuestion)) return;
  try {
    ImportFile(static_cast<ImportFormat>(filter), editor, chosen.toStdString());
  } catch (const FileError& error) {
    ShowMessage(std::string("The page could not be imported: ") + error.what(), kIconError);
  }
  if (editor.view()) editor.view()->Focus();
}

}  // namespace vlm
