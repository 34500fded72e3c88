/*
 * Finds the graphic for a picture name stored in a page, and repairs or remakes the file when it
 * is gone or damaged. Resolve splits the name list into a Request, looks in the project's images
 * folder, then tries a cleaned name, a shipped file and Rebuild, and ends with a placeholder
 * marked as missing. The PictureAnswer tells the caller whether a file was remade, whether the
 * size changed and whether the stored name needs replacing. Page folder and charset are state set
 * from outside, so they must be set before the page's pictures are resolved.
 */
#include "shell/core/page_editor/page_picture_loader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <filesystem>

#include "editor/core/media/flash_placeholder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/codepage/codepage.h"
#include "shell/core/page_editor/plugin_commands.h"

namespace vlm {

using richdoc::Graphic;
using richdoc::PictureAnswer;

namespace {

// Stored as a caption, this text counts as no caption at all, so it is never drawn onto a new
// button.
constexpr const char* kMissingCaption = "missing image";

// The error_code overload reports trouble as false instead of throwing, and a folder does not
// count as a file.
bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The base of a generated picture's name with every character but blanks,
// "-", digits and ASCII letters made "_".
std::string CleanBase(const std::string& file) {
  std::string base = RemoveFileExt(file);
  // Works byte by byte, so a UTF-8 letter of two bytes becomes two underscores; "a(1)" becomes
  // "a_1_".
  for (char& c : base) {
    const bool kept =
        c == ' ' || c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!kept) c = '_';
  }
  return Trim(base);
}

// A generated picture is one with a caption to draw again.
bool HasDrawableCaption(const std::string& caption) { return !caption.empty() && caption != kMissingCaption; }

// Both signs are needed: an ordinary button has the same kind, and only the "flash_" prefix tells
// them apart.
bool IsFlashPlaceholder(const std::string& file, const std::string& textKind) {
  return textKind == "BUTTONIMAGE" && StartsTextAscii(file, "flash_");
}

// "flash_300_200_x.gif" asks for 300 × 200.
std::pair<int, int> FlashSize(const std::string& file) {
  const std::string base = RemoveFileExt(file);
  return {ParseInt(GetFieldBy(base, 2, '_'), 0), ParseInt(GetFieldBy(base, 3, '_'), 0)};
}

}  // namespace

// An SVG is accepted by its "<svg" marker alone and leaves width and height as they were. Other
// formats must decode as a picture, and the sizes are written only on success.
bool DecodesAsPicture(const std::string& bytes, const std::string& format, int& width, int& height) {
  if (format == "svg") return bytes.find("<svg") != std::string::npos;
  // fromRawData shares the string's memory without copying it, so bytes must outlive the buffer
  // and reader; both end with this function.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  width = image.width();
  height = image.height();
  return true;
}

// One picture as the loader works on it.
struct PagePictureLoader::Request {
  std::string nameList;  // field 1 file, field 2 caption, field 3 text picture kind
  std::string prefix;    // an imported page's sub-folder part, "7\"
  std::string folder;    // where the file is looked for, ends with "/"
  std::string file;      // the plain file name inside it
  std::string caption;   // UTF-8
  std::string textKind;
  bool confined = true;
};

// files_ takes its folders from context_, because the parameter has already been moved from.
// Members are built in the order the class declares them, so context_ has to stay declared before
// files_.
PagePictureLoader::PagePictureLoader(PagePictureContext context, PagePictureHooks hooks)
    : context_(std::move(context)),
      hooks_(std::move(hooks)),
      files_(context_.projectFolder, context_.programFolder + "webtemplates/___shared/images/", DecodesAsPicture) {}

void PagePictureLoader::SetPageWebFolder(const std::string& folder) { context_.pageWebFolder = folder; }

// The code page is derived here along with the charset: Resolve uses the first to decode captions,
// and Rebuild passes the second on to the button maker. Changing one alone would make them
// disagree.
void PagePictureLoader::SetPageCharset(int charset) {
  context_.charset = charset;
  context_.codePage = CharsetToCodePage(charset);
}

bool PagePictureLoader::HasFile(const std::string& name) { return files_.HasFile(name); }

std::optional<Graphic> PagePictureLoader::TableBackground(const std::string& fileName) {
  return files_.TableBackground(fileName);
}

// Gives nothing for an extension without a known format, for a file that cannot be read and for
// bytes that do not decode. Resolve relies on this to tell a damaged file from a good one.
std::optional<Graphic> PagePictureLoader::Load(const std::string& path) const {
  Graphic graphic;
  // The format follows the file's extension, not its content.
  graphic.format = richdoc::GraphicFormatOfExtension(std::filesystem::path(path).extension().string());
  if (graphic.format.empty()) return std::nullopt;
  try {
    graphic.bytes = LoadBinaryFile(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
  if (!DecodesAsPicture(graphic.bytes, graphic.format, graphic.width, graphic.height)) return std::nullopt;
  return graphic;
}

// Tries the widget's own picture, then the "missing" picture for the extension, then the PNG one.
// If none of them loads, the graphic returned is empty, so callers always get a value.
Graphic PagePictureLoader::Placeholder(const std::string& name, const std::string& extension) const {
  const std::string shared = context_.programFolder + "webtemplates/___shared/images/";
  std::string path;
  // Widgets and form fields show the program's picture of their kind.
  const std::string widget = WidgetPictureFile(context_.programFolder, GetField(name, 1));
  if (!widget.empty())
    path = widget;
  else if (LowerAscii(name).find(".jpeg") != std::string::npos)
    path = shared + "missing.jpg";
  else
    path = shared + "missing" + extension;
  if (auto graphic = Load(FindPathNoCase(path))) return *graphic;
  // Kinds without a picture of their own show the PNG one.
  if (auto graphic = Load(FindPathNoCase(shared + "missing.png"))) return *graphic;
  return {};
}

// Works out the extension and height of the template's buttons on the first call and keeps them in
// templateButton_, so later pictures neither ask the hook nor read the background file again.
const PagePictureLoader::TemplateButton& PagePictureLoader::ButtonOfTemplate() {
  if (templateButton_) return *templateButton_;
  std::string block = hooks_.buttonSection ? hooks_.buttonSection() : std::string();
  // Once the changed section is stored it no longer says TRUE, so the rewrite is not repeated. Art
  // templates keep their setting.
  if (block.find("BACKIMAGEPATH arrow.") != std::string::npos && !context_.artTemplate &&
      block.find("DUALSTATEBUTTONS TRUE") != std::string::npos) {
    // Arrow buttons are drawn in one state only.
    block = ReplaceAll(block, "DUALSTATEBUTTONS TRUE", "DUALSTATEBUTTONS FALSE");
    try {
      WriteFileSection(context_.userTemplateFolder + "user.ini", "BUTTONIMAGE", block);
    } catch (const std::exception&) {
      // The buttons are still made; only the next opening asks again.
    }
  }
  TemplateButton button;
  std::string background;
  for (const std::string& line : SplitTextLines(block)) {
    const std::string trimmed = Trim(line);
    if (!StartsTextAscii(trimmed, "BACKIMAGEPATH")) continue;
    // 13 is the length of "BACKIMAGEPATH". Only the bare file name is kept, as the file is looked
    // up in the template's own images folder.
    background = FileNameOf(ToSlashPath(Trim(trimmed.substr(13))));
    break;
  }
  button.extension = LowerAscii(ExtractFileExt(background));
  // A JPEG background still yields GIF buttons; other extensions carry over to the button.
  if (button.extension == ".jpg") button.extension = ".gif";
  int width = 0;
  const std::string picture = FindPathNoCase(context_.templateFolder + "images/" + background);
  // Without a readable background of some height, the configured HTML button height is used.
  if (background.empty() || picture.empty() || !ReadPictureSize(picture, width, button.height) || button.height == 0)
    button.height = context_.htmlButtonHeight;
  templateButton_ = button;
  return *templateButton_;
}

// Returns the plain file name to load from the request's folder, or "" when nothing could be made.
// An HTML button makes no file and only sets newSize; the other two ways write a picture and set
// rebuilt.
std::string PagePictureLoader::Rebuild(Request& request, PictureAnswer& answer) {
  const std::string storedExtension = ExtractFileExt(request.file);
  const std::string base = RemoveFileExt(request.file);
  if (HasDrawableCaption(request.caption) && context_.htmlButtons && request.textKind == "BUTTONIMAGE") {
    // An HTML button is drawn by the page's CSS; the editor needs its size only.
    const int textWidth =
        hooks_.captionWidth ? hooks_.captionWidth(request.caption) : static_cast<int>(request.caption.size()) * 7;
    // Without a width hook each byte of the caption counts as 7 pixels, so a 10-byte caption gives
    // 70 + 26 = 96.
    answer.newSize = std::make_pair(textWidth + 26, ButtonOfTemplate().height);
    return "btn_00.png";
  }
  std::string caption = request.caption;
  if (caption.empty() || caption == kMissingCaption) {
    caption = "missing picture";
    if (IsFlashPlaceholder(request.file, request.textKind)) {
      const auto [width, height] = FlashSize(request.file);
      editor::FlashPlaceholder made =
          editor::MakeFlashPlaceholder(width, height, 0, 0, request.folder, context_.programFolder);
      // Kept under the page's own name too, so the next load finds it.
      SavePictureBytes(request.folder + request.file, made.graphic.bytes);
      answer.rebuilt = true;
      return request.file;
    }
  }
  ButtonImageRequest make;
  make.text = caption;
  make.templateFolder = context_.templateFolder;
  make.userFolder = context_.userTemplateFolder;
  // The maker gets the path without an extension and returns what to append to the base: "menu"
  // and ".gif" make "menu.gif".
  make.outputBase = request.folder + base;
  make.blockName = request.textKind;
  make.charset = context_.charset;
  make.ext = storedExtension;
  const std::string made = hooks_.makeButton ? hooks_.makeButton(make) : std::string();
  if (made.empty()) return "";
  answer.rebuilt = true;
  return base + made;
}

// Answers with the graphic for one stored name. Work goes from cheap to costly: the file as named,
// a cleaned name, a shipped copy, then a redrawn one. A file that exists but does not decode takes
// a second route, through the page's web folder. The tag is used only for its kind, which
// completes names stored without a caption.
PictureAnswer PagePictureLoader::Resolve(const std::string& storedName, const std::string& tag) {
  PictureAnswer answer;
  const std::string kind = UpperAscii(ExtractBetween(tag, "&type=", "&"));
  Request request;
  request.nameList = storedName;
  // A bare name with a dot is taken as a file. For a topic or news item, "News" expands to
  // "FTO_News.gif|News|FIELDBUTTON#TOPICITEM", which gives it a caption to draw.
  if (storedName.find('|') == std::string::npos) {
    if (storedName.find('.') != std::string::npos)
      request.nameList += "|";
    else if (kind == "TOPICITEM" || kind == "NEWSITEMS")
      request.nameList = "FTO_" + storedName + ".gif|" + storedName + "|FIELDBUTTON#TOPICITEM";
  }
  const std::string stored = ToSlashPath(GetField(request.nameList, 1));
  request.folder = context_.projectFolder + "images/";
  request.file = stored;
  if (const size_t imported = stored.find("/htmlimport_"); imported != std::string::npos) {
    // An imported page keeps its pictures in one folder of its own inside images/.
    const size_t slash = stored.find('/');
    const std::string sub = stored.substr(0, slash);
    // "7/htmlimport_a.gif" splits into "7" and "htmlimport_a.gif". The split is at the first
    // slash, so a deeper path leaves a slash in the file part and fails the single-entry check.
    request.file = stored.substr(slash + 1);
    request.confined = IsSingleEntryName(sub) && IsSingleEntryName(request.file);
    if (request.confined) {
      request.prefix = sub + "\\";
      request.folder += sub + "/";
      try {
        EnsureFolder(request.folder);
      } catch (const std::exception&) {
        // Nothing can be made there; a file that is there still loads.
      }
    }
  } else {
    // A name that is more than one plain entry is answered with a placeholder below, before it is
    // used to look up a file.
    request.confined = IsSingleEntryName(stored);
  }
  // The order matters: URL decoding yields bytes in the page's code page, and only those can be
  // converted to UTF-8.
  std::string caption = UrlDecode(GetField(request.nameList, 2));
  request.caption = context_.codePage > 0 ? codepage::ToUtf8(caption, context_.codePage) : caption;
  request.textKind = GetField(request.nameList, 3);
  if (request.textKind.empty()) request.textKind = "BUTTONIMAGE";
  // A blank is not empty, so an edit field without a caption still counts as drawable and can be
  // made again.
  if (request.caption.empty() && request.textKind.find("FIELDBUTTON#EDIT") != std::string::npos) request.caption = " ";

  std::string extension = LowerAscii(ExtractFileExt(request.file));
  if (extension.empty()) extension = ".jpg";
  if (!request.confined || request.file.empty()) {
    answer.missing = true;
    answer.graphic = Placeholder(request.nameList, extension);
    return answer;
  }

  // Kept because request.file may change below; the last step compares the two extensions.
  const std::string originalFile = request.file;
  std::string path = SameTextAscii(request.file, "css_button.png")
                         ? FindPathNoCase(context_.programFolder + "webtemplates/___shared/images/css_button.png")
                         : FindPathNoCase(request.folder + request.file);
  if (!Exists(path)) {
    // A captioned button takes the current template's extension, so one stored as GIF is looked
    // for as PNG when the template uses PNG. Other pictures keep their own extension, or get
    // ".gif" if they have none.
    std::string newExtension = request.textKind == "BUTTONIMAGE" && HasDrawableCaption(request.caption)
                                   ? ButtonOfTemplate().extension
                                   : std::string();
    if (newExtension.empty()) newExtension = ExtractFileExt(request.file);
    if (newExtension.empty()) newExtension = ".gif";
    // "a(1).gif" is tried again as "a_1_.gif". From here on the request carries the new name, also
    // for the shipped copy and the rebuild.
    request.file = CleanBase(request.file) + newExtension;
    path = FindPathNoCase(request.folder + request.file);
    if (!Exists(path)) {
      const std::string shipped = FindPathNoCase(context_.programFolder + "install/PageTemplates/" + request.file);
      if (Exists(shipped) && CopyFileOver(shipped, request.folder + request.file)) {
        path = request.folder + request.file;
      } else if (HasDrawableCaption(request.caption) || IsFlashPlaceholder(request.file, request.textKind)) {
        try {
          request.file = Rebuild(request, answer);
        } catch (const std::exception&) {
          request.file.clear();  // a picture that cannot be made shows as missing
        }
        path = request.file.empty() ? std::string() : FindPathNoCase(request.folder + request.file);
      }
    }
  }
  if (request.file.empty()) return answer;

  // Read again, since the search above may have changed the file name.
  extension = LowerAscii(ExtractFileExt(request.file));
  if (extension.empty()) extension = ".jpg";
  if (!Exists(path)) {
    answer.missing = true;
    answer.graphic = Placeholder(request.nameList, extension);
    return answer;
  }
  answer.graphic = Load(path);
  if (!answer.graphic) {
    // A damaged file: the web folder's copy goes over it only when that copy is good.
    const std::string copy = FindPathNoCase(context_.pageWebFolder + request.file);
    if (Exists(copy) && (answer.graphic = Load(copy))) {
      CopyFileOver(copy, path);
    } else if (HasDrawableCaption(request.caption) || IsFlashPlaceholder(request.file, request.textKind)) {
      try {
        const std::string remade = Rebuild(request, answer);
        if (!remade.empty()) answer.graphic = Load(FindPathNoCase(request.folder + remade));
      } catch (const std::exception&) {
        answer.graphic.reset();
      }
    }
    if (!answer.graphic) {
      // The user's own picture stays on disk for them to mend.
      answer.missing = true;
      // Rebuild may have set this before its file failed to load, and a placeholder must not be
      // reported as a remade picture.
      answer.rebuilt = false;
      answer.graphic = Placeholder(request.nameList, extension);
      return answer;
    }
  }
  const std::string oldExtension = LowerAscii(ExtractFileExt(originalFile));
  // Only a GIF or PNG name whose extension changed is replaced. The prefix puts an imported page's
  // sub-folder back in, and the other fields of the list stay as they were.
  if (oldExtension != extension && (oldExtension == ".gif" || oldExtension == ".png"))
    answer.replacementName = SetField(request.nameList, 1, request.prefix + request.file);
  return answer;
}

}  // namespace vlm
