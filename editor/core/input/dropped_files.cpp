/*
 * Turns files dropped on the page into content at the caret. A path is first tried as a picture;
 * only a file that is none goes on to be sorted by its extension into a stored fragment, rich text
 * or plain text. Rich text takes the longest way: it is parsed, written as HTML, imported into a
 * document of its own and inserted as a fragment. Read failures are left to the loop over the
 * paths, which catches them file by file.
 */
#include "editor/core/input/dropped_files.h"

#include <filesystem>

#include "content/core/import/html_importer.h"
#include "editor/core/input/rich_text_html.h"
#include "content/core/writer/writer_utils.h"
#include "editor/core/input/outside_content.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/rtf/rtf_reader.h"

namespace vlm::editor {
namespace {

constexpr int kDroppedPictureAlign = 7;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The mark must go first: InsertOutsideText drops only control characters, so the mark's bytes
// would otherwise land on the page. The code page matters only for bytes that are not valid UTF-8;
// plain ASCII passes unchanged.
std::string TextOfFile(std::string bytes, int codePage) {
  if (bytes.starts_with(kUtf8Mark)) bytes.erase(0, kUtf8Mark.size());
  return codepage::IsValidUtf8(bytes) ? bytes : codepage::ToUtf8(bytes, codePage);
}

// Rich text goes in through the HTML importer, which maps its bold,
// italic, underline and colours onto the page's text styles.
void InsertRichText(IEditor& editor, std::string_view bytes) {
  const std::optional<RtfDocument> rich = ReadRtf(bytes);
  if (!rich) return;
  // The importer gets a copy of the editor's sheet, so styles it adds while importing do not
  // appear in the editor's own sheet.
  auto sheet = std::make_shared<richdoc::StyleSheet>(*editor.document().styles());
  richdoc::Document imported(sheet);
  TRvHtmlImporter importer;
  importer.encoding = HtmlEncoding::Utf8;
  importer.SetDocument(&imported);
  importer.ImportHtml(RichTextHtml(*rich));
  if (imported.count() > 0) editor.InsertFragment(imported, LinkOrigin::Imported);
}

// True when the file was taken (even when the editor then refused it).
bool InsertDroppedFile(IEditor& editor, const std::string& path, const FileDropContext& context) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const PictureLoader load = context.loadPicture ? context.loadPicture : PictureLoader(LoadDroppedPicture);
  // Tried before the extension is looked at, so with the default loader a picture named
  // "notes.txt" still goes in as a picture.
  if (std::optional<richdoc::Graphic> picture = load(path)) {
    InsertNamedPicture(editor, DroppedPictureName(context.imagesFolder, path), std::move(*picture),
                       kDroppedPictureAlign, 0, 0);
    return true;
  }
  const DroppedFileKind kind = KindOfDroppedFile(path);
  if (kind == DroppedFileKind::Other) return false;
  const std::string bytes = LoadBinaryFile(path);
  if (kind == DroppedFileKind::Text) {
    InsertOutsideText(editor, TextOfFile(bytes, context.textCodePage), "drop");
  } else if (kind == DroppedFileKind::RichText) {
    InsertRichText(editor, bytes);
  } else if (std::optional<richdoc::Document> fragment = LoadFragment(bytes, FileNameOf(path))) {
    editor.InsertFragment(*fragment, LinkOrigin::Imported);
  }
  return true;
}

}  // namespace

std::optional<richdoc::Graphic> LoadDroppedPicture(const std::string& path) {
  // Read outside the try block: a file that cannot be read throws to the caller, while one that
  // cannot be decoded gives none.
  std::string bytes = LoadBinaryFile(path);
  try {
    const Picture picture = DecodePicture(bytes, path);
    const std::string format = SniffPictureFormat(bytes);
    // Decoding checks the file and gives its size; the graphic keeps the file's own bytes, not the
    // decoded picture. The format has to be found earlier because the bytes are moved away here.
    return richdoc::Graphic{format, std::move(bytes), picture.width(), picture.height()};
  } catch (const PictureError&) {
    return std::nullopt;
  }
}

bool InsertNamedPicture(IEditor& editor, const std::string& name, richdoc::Graphic graphic, int vAlign, int width,
                        int height) {
  if (editor.readOnly()) return false;
  richdoc::Item picture = richdoc::PictureItem(name);
  picture.graphic = std::move(graphic);
  picture.align = vAlign;
  if (width > 0) picture.width = width;
  if (height > 0) picture.height = height;
  // Locks the size of the program's own objects, which also takes their handles away in
  // HasResizeHandles.
  picture.fixedSize = IsProgramObjectImage(name);
  picture.paraStyle = editor.CurrentParaStyle();
  return editor.InsertItem(std::move(picture));
}

std::string DroppedPictureName(const std::string& imagesFolder, const std::string& droppedPath) {
  return FileNameOf(GetUniqueFileName(IncludeTrailingSlash(imagesFolder), FileNameOf(droppedPath), "_"));
}

DroppedFileKind KindOfDroppedFile(const std::string& path) {
  // Lowered first, so "PAGE.RTF" is taken like "page.rtf".
  const std::string extension = LowerAscii(ExtractFileExt(path));
  if (extension == ".vdoc" || extension == ".rvf") return DroppedFileKind::Fragment;
  if (extension == ".rtf") return DroppedFileKind::RichText;
  if (extension == ".txt") return DroppedFileKind::Text;
  return DroppedFileKind::Other;
}

int InsertDroppedFiles(IEditor& editor, const std::vector<std::string>& paths, const FileDropContext& context) {
  if (editor.readOnly()) return 0;
  int taken = 0;
  for (const std::string& path : paths) {
    try {
      // A file whose insert throws is not counted, and the next path is still tried.
      if (InsertDroppedFile(editor, path, context)) ++taken;
    } catch (const std::exception&) {
      // One file that cannot be read or inserted leaves the others to go in.
    }
  }
  return taken;
}

}  // namespace vlm::editor
