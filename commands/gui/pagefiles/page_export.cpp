/*
 * Writes the current page to a file the user chooses, in the format of the chosen filter. The
 * formats draw on different sources: the package comes from the page's record, rich text and plain
 * text from the document open in the editor, and both HTML forms from the page already built in
 * the project's web folder. A pending edit of the record is therefore posted before anything is
 * written. File errors from the writers end up in one message in ExportPageContent.
 */
#include "commands/gui/pagefiles/page_export.h"

#include "commands/core/pagefiles/html_for_email.h"
#include "commands/core/pagefiles/page_package.h"
#include "commands/core/pagefiles/page_text_forms.h"
#include "commands/gui/pagefiles/page_content_swap.h"
#include "editor/core/api/editor.h"
#include "editor/core/text/plain_text.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/page_copy.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/dataset.h"
#include "platform/rtf/rtf_writer.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// In the order of the chooser's filters.
enum class ExportFormat { kPackage, kRichText, kText, kUnicodeText, kHtml, kHtmlForEmail };

// Descriptions and patterns; the chooser shows each pattern after its description.
constexpr const char* kExportFilter =
    "Page content files|*.rvf|RTF Files|*.rtf|Text|*.txt|Unicode Text|*.txt|HTML|*.htm;*.html|"
    "HTML for email|*.htm;*.html|";
// Column passed to WrapTextLines for both text formats.
constexpr int kTextWidth = 80;

// The built page beside the chosen file, its files in a folder named after
// it; the site's text styles beside it in any case, so a page that was never
// built still leaves them.
void ExportBuiltPage(bool forEmail, const std::string& folder, const std::string& name) {
  const TWebIni& settings = *WebIni();
  const std::string web = settings.ProjectFolder() + "web/";
  Dataset& pages = CurrentPageTable();
  // The name is worked out from the page's record, so the file may not exist yet; the check below
  // then skips the page itself.
  const std::string pageFile = web + BuiltPageFile(pages, nullptr, settings.DEFAULINDEXNAME);
  // The folder takes the chosen name without its extension: "offer.html" puts its files into
  // "offer/".
  const std::string assets = RemoveFileExt(name) + "/";
  if (IsFile(pageFile)) {
    if (forEmail) {
      ExportHtmlForEmail(pageFile, {folder, name, assets, web + "documents/", settings.HTML_OUTPUT, true});
    } else {
      CopyHtmlWithAssets(pageFile, folder, name, assets);
    }
  }
  if (IsFile(web + "documents/textstyles_nf.css"))
    CopyFileTo(web + "documents/textstyles_nf.css", folder + "textstyles_nf.css");
}

// Throws FileError on a failed write; the caller shows it. The file's folder and name are split
// here because the package and HTML writers take them separately.
void WriteExport(ExportFormat format, const editor::IEditor& editor, const std::string& file) {
  const std::string folder = FileFolderOf(file);
  const std::string name = FileNameOf(file);
  // Only the two text formats need the wrapped text, so the others leave it empty and skip the
  // conversion.
  const std::string text = format == ExportFormat::kText || format == ExportFormat::kUnicodeText
                               ? WrapTextLines(editor::DocumentPlainText(editor.document()), kTextWidth)
                               : std::string();
  switch (format) {
    case ExportFormat::kPackage:
      WritePagePackageOfRecord(CurrentPageTable(), folder, name, WebIni()->ProjectFolder(), EditorPackageStyles());
      break;
    case ExportFormat::kRichText: WriteFileAtomic(file, WriteRtf(DocumentRichText(editor.document()))); break;
    case ExportFormat::kText: WriteFileAtomic(file, text); break;
    // The wrapped text is UTF-8 and is converted to UTF-16 for this format; plain Text above
    // writes the UTF-8 bytes as they are.
    case ExportFormat::kUnicodeText: SaveWideTextFile(file, codepage::Utf8ToUtf16(text)); break;
    // The two HTML formats land here, told apart by the flag.
    default: ExportBuiltPage(format == ExportFormat::kHtmlForEmail, folder, name);
  }
}

}  // namespace

void ExportPageContent(editor::IEditor& editor, QWidget* owner) {
  if (!RibbonProjectBound() || !WebIni()) return;
  // The package is read from the record, so an edit still open there has to be posted first.
  PostIfEditing(CurrentPageTable());
  FileDialogRequest request;
  request.title = "Save & Export";
  request.filter = kExportFilter;
  request.defaultExt = "rvf";
  request.open = false;
  request.overwritePrompt = true;
  QString chosen;
  int filter = 0;
  if (!ExecuteFileDialog(owner, request, chosen, filter)) return;
  try {
    // The filter's index is cast straight to the format, so a filter added or moved in
    // kExportFilter needs the same change in ExportFormat.
    WriteExport(static_cast<ExportFormat>(filter), editor, chosen.toStdString());
  } catch (const FileError& error) {
    ShowMessage(std::string("Error during saving: ") + error.what(), kIconError);
  }
}

}  // namespace vlm
