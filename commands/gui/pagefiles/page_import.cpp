/*
 * Replaces the current page's content with a file the user picks. Packages go to LoadPageContent;
 * the other formats are first turned into HTML and meet in ReplaceWithHtml, which imports into a
 * separate document and then swaps it into the editor. Office documents pass through the converter
 * and then take the same path as HTML files. File errors from any of these steps are shown by
 * ImportPageContent, after the progress window has closed.
 */
#include "commands/gui/pagefiles/page_import.h"

#include "commands/core/pagefiles/html_for_email.h"
#include "commands/core/pagefiles/page_text_forms.h"
#include "commands/gui/pagefiles/office_document_html.h"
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
enum class ImportFormat { kPackage, kRichText, kHtml, kText, kOffice };

// The order must match ImportFormat, because the chosen filter's index is cast to it. "*.rtf"
// stands under two filters, so the filter and not the extension decides how such a file is read.
constexpr const char* kImportFilter =
    "Page content files|*.rvf|RTF (Rich Text)|*.rtf|HTML|*.htm;*.html|Text|*.txt|"
    "Office documents|*.docx;*.odt;*.doc;*.rtf|";

// Steps of the import's progress window after the file is read or converted.
constexpr int kCleanedStep = 80;
constexpr int kImportedStep = 100;

// The HTML read into a document on the page's styles, its local pictures
// (from the file's folder only) taken into the site as a paste takes them.
bool ReplaceWithHtml(editor::IEditor& editor, const std::string& html, const std::string& folder) {
  // A copy of the page's style sheet, so styles the importer adds do not change the sheet the
  // editor is using.
  auto sheet = std::make_shared<richdoc::StyleSheet>(*editor.document().styles());
  richdoc::Document imported(sheet);
  TRvHtmlImporter importer;
  // Bytes that are valid UTF-8, plain ASCII included, are read as such; others are taken as code
  // page 1252. A lone byte E9 between ASCII letters, for example, is not valid UTF-8 and becomes
  // "é".
  importer.encoding = codepage::IsValidUtf8(html) ? HtmlEncoding::Utf8 : HtmlEncoding::Ansi;
  importer.codePage = 1252;
  importer.SetDocument(&imported);
  importer.pictures().SetImportFolder(folder);
  if (editor.events().onLocalPicture) {
    importer.OnImageRequired2 = [&editor, &importer](const std::string& src, int,
                                                     int) -> std::optional<ImportPictureAnswer> {
      const std::string path = importer.pictures().LocalFileOf(src);
      // An empty path means the source does not resolve to a local file, so no answer is given for
      // that picture.
      if (path.empty()) return std::nullopt;
      std::optional<editor::TakenPicture> taken = editor.events().onLocalPicture(path);
      if (!taken) return std::nullopt;
      return ImportPictureAnswer{std::move(taken->graphic), taken->name};
    };
  }
  importer.ImportHtml(html);
  // Checked before the first deletion, so a page that cannot be edited keeps its content.
  if (EditableCurrentPage() == nullptr) return false;
  // Selecting, deleting and inserting form one group, so a single undo brings the former content
  // back.
  editor::UndoGroupGuard group(editor, "Page import");
  editor.SelectAll();
  editor.DeleteSelection();
  if (imported.count() > 0) editor.InsertFragment(imported, editor::LinkOrigin::Imported);
  return true;
}

// The import's progress window, open while it lives.
struct ImportProgressShown {
  // The destructor closes the window on every way out, a thrown FileError included, so no message
  // appears behind it.
  ImportProgressShown() { progress().Open("Import", kImportedStep); }
  ~ImportProgressShown() { progress().Close(); }
  ImportProgressShown(const ImportProgressShown&) = delete;
  ImportProgressShown& operator=(const ImportProgressShown&) = delete;
};

bool ImportHtmlFile(editor::IEditor& editor, const std::string& file) {
  const std::string cleaned = CleanHtmlForImport(LoadBinaryFile(file));
  progress().SetPosition(kCleanedStep);
  const bool imported = ReplaceWithHtml(editor, cleaned, FileFolderOf(file));
  progress().SetPosition(kImportedStep);
  return imported;
}

// True when the page's content was replaced; a FileError from reading passes through to the
// caller.
bool ImportFile(ImportFormat format, editor::IEditor& editor, const std::string& file) {
  if (format == ImportFormat::kPackage) return LoadPageContent(file, PackageSettings::kAsk);
  if (format == ImportFormat::kHtml) {
    // A long page takes a while: the import shows its progress.
    ImportProgressShown shown;
    return ImportHtmlFile(editor, file);
  }
  if (format == ImportFormat::kOffice) {
    // The page stays as it is until the converter has written the HTML.
    OfficeDocumentHtml converted;
    {
      ImportProgressShown shown;
      // The import runs inside this block, while the converter's folder with the HTML and its
      // pictures still exists; it goes only when the converted object is destroyed.
      if (converted.Convert(file)) return ImportHtmlFile(editor, converted.html());
    }
    // The block above has ended, so the progress window is closed before the reason is shown.
    converted.Say();
    return false;
  }
  const std::string bytes = LoadBinaryFile(file);
  switch (format) {
    case ImportFormat::kRichText: {
      const std::optional<RtfDocument> rich = ReadRtf(bytes);
      if (!rich) {
        ShowMessage("\"" + FileNameOf(file) + "\" is not a rich text file.", kIconError);
        return false;
      }
      // An empty folder is passed because this HTML is made from the text in memory and has no
      // folder of its own.
      return ReplaceWithHtml(editor, RichTextHtml(*rich), "");
    }
    default: return ReplaceWithHtml(editor, PlainTextHtml(WideToUtf8(DecodeTextBytes(bytes, true).text)), "");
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
  // Asked after the file is chosen and before it is read, so declining leaves the page unchanged.
  if (!AskYesNo("Page import will replace all data on current page. Continue?", kIconQuestion)) return;
  try {
    ImportFile(static_cast<ImportFormat>(filter), editor, chosen.toStdString());
  } catch (const FileError& error) {
    ShowMessage(std::string("The page could not be imported: ") + error.what(), kIconError);
  }
  if (editor.view()) editor.view()->Focus();
}

}  // namespace vlm
