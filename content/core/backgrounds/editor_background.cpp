/*
 * Gives the editor its picture, style and colour from the page's CSS, the project's default or the
 * template. ShowPageBackgroundInEditor chooses the CSS, stops if it was the last one shown, copies
 * the picture into the site and then lets BackgroundShow load it for the page or the template. The
 * copy has to come first, because loading looks only in folders under web/. Repeat and position
 * codes go into one program-wide state and not into the editor's record, so they belong to
 * whichever background set them last.
 */
#include "content/core/backgrounds/editor_background.h"

#include "content/core/backgrounds/background_css.h"
#include "document/core/document.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Pictures with this mark in their name are copied to extimages/ and looked for there before the
// page's folder.
bool IsExtImage(std::string_view name) { return Contains(name, "0_back."); }

// The file name part of a picture in CSS: the only part the page background
// uses, so it cannot leave the folders below.
std::string PictureName(std::string_view image) {
  std::string name = FileNameOf(ToSlashPath(std::string(image)));
  // A name that is not a single folder entry becomes empty, which callers treat as no picture.
  return IsSingleEntryName(name) ? name : std::string();
}

std::string PictureFormatName(std::string_view name) {
  // The extension is compared in lower case, so "Photo.PNG" gives png. Any other ending, or none,
  // counts as jpeg.
  const std::string lower = LowerAscii(name);
  for (const char* format : {"gif", "png", "svg"})
    if (lower.size() > 4 && lower.ends_with(std::string(".") + format)) return format;
  return "jpeg";
}

std::optional<richdoc::Graphic> LoadPicture(const std::string& path, std::string format,
                                            const richdoc::PictureSizeProbe& probe) {
  richdoc::Graphic graphic;
  graphic.format = std::move(format);
  try {
    graphic.bytes = LoadBinaryFile(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
  // An unset probe rejects the picture just as a failed one does, so a returned graphic has passed
  // the probe.
  if (!probe || !probe(graphic.bytes, graphic.format, graphic.width, graphic.height)) return std::nullopt;
  return graphic;
}

class BackgroundShow {
 public:
  // Editor and source are held by reference, so both must outlive this object; it is meant for use
  // within one call.
  BackgroundShow(EditorBackground& editor, const PageBackgroundSource& source)
      : editor_(editor), source_(source), web_(source.projectFolder + "web/") {}

  // Loads a picture of Folder (or of extimages/) with its CSS words and sets
  // the style and the painting state from them.
  void Load(const std::string& folder, const std::string& image, const TCssBgStyle& words) {
    std::string path = web_ + "extimages/" + image;
    if (!IsExtImage(image) || !PathExists(path)) path = web_ + folder + image;
    // Callers check that the file exists before coming here, so this leaves the editor as it was
    // if there is none.
    if (!PathExists(path)) return;
    editor_.bitmap = LoadPicture(path, PictureFormatName(image), source_.probe);
    if (!editor_.bitmap) {
      // A file that cannot be loaded switches the style off and leaves the repeat and position
      // codes as they were.
      editor_.style = richdoc::kBackgroundNone;
      return;
    }
    EditorBackgroundState& state = editorBackgroundState();
    // These are already parsed values, not whole declarations, so the readers search the bare
    // text.
    state.repeatKind = GetCssBackgroundRepeatKind(words.Repeat);
    state.positionCode = GetCssBackgroundPositionCode(words.Position);
    editor_.style = EditorBackgroundStyleFor(state.repeatKind, Contains(words.Attachment, "fixed"));
  }

  // A picture missing from the site is copied from the project's images/.
  void CopyIntoSite(const std::string& folder, const std::string& image, bool force) {
    const std::string target = IsExtImage(image) ? web_ + "extimages/" + image : web_ + folder + image;
    const std::string stored = source_.projectFolder + "images/" + image;
    // Force replaces a copy that is already in the site, but a picture absent from the project's
    // images/ is skipped either way.
    if ((force || !PathExists(target)) && PathExists(stored)) CopyFileTo(stored, target);
  }

  void ShowPage(const TCssBgStyle& page, const std::string& folder, const TCssBgStyle& templ) {
    const std::string image = PictureName(page.Image);
    if (!image.empty()) {
      // The page's own folder and extimages/ come before the shared images/ folder; if none has
      // the file, an earlier picture is cleared.
      if ((IsExtImage(image) && PathExists(web_ + "extimages/" + image)) || PathExists(web_ + folder + image))
        Load(folder, image, page);
      else if (PathExists(web_ + "images/" + image))
        Load("images/", image, page);
      else
        NoPicture();
    }
    // A page with a picture but no colour of its own shows the template's colour behind it.
    editor_.colour = HtmlToColor(!page.Color.empty() ? page.Color : templ.Color);
  }

  void ShowTemplate(const TCssBgStyle& templ) {
    const std::string image = PictureName(templ.Image);
    const std::string back = web_ + "documents/back.jpg";
    if (!image.empty() && PathExists(web_ + "images/" + image)) {
      // Here the template's own repeat and position words apply, unlike for back.jpg below.
      Load("images/", image, templ);
    } else if (!image.empty() && PathExists(back)) {
      editor_.bitmap = LoadPicture(back, "jpeg", source_.probe);
      EditorBackgroundState& state = editorBackgroundState();
      if (!editor_.bitmap) {
        editor_.style = richdoc::kBackgroundNone;
      } else if (Contains(templ.Repeat, "no-repeat")) {
        editor_.style = richdoc::kBackgroundCentered;
        state.repeatKind = 1;
        state.positionCode = 0;
      } else {
        editor_.style =
            Contains(templ.Attachment, "fixed") ? richdoc::kBackgroundTiled : richdoc::kBackgroundTiledScrolled;
        // For back.jpg, anything but no-repeat is tiled in both directions from the top left, so
        // repeat-x and repeat-y make no difference here.
        state.repeatKind = 0;
        state.positionCode = 5;
      }
    } else {
      // The picture has already been cleared, since the template is shown only after NoPicture has
      // run.
      editor_.style = richdoc::kBackgroundNone;
    }
    editor_.colour = HtmlToColor(templ.Color);
  }

  void NoPicture() {
    editor_.style = richdoc::kBackgroundNone;
    editor_.bitmap.reset();
  }

 private:
  EditorBackground& editor_;
  const PageBackgroundSource& source_;
  std::string web_;
};

}  // namespace

EditorBackgroundState& editorBackgroundState() {
  // One instance, created at first use, serves every editor in the program.
  static EditorBackgroundState state;
  return state;
}

void ShowPageBackgroundInEditor(EditorBackground* editor, std::string_view css, const std::string& folder, bool force,
                                const PageBackgroundSource& source) {
  // The default takes the place of empty CSS before the comparison, so lastCss holds what was
  // really shown.
  const std::string shown =
      css.empty() && !source.defaultBackground.empty() ? source.defaultBackground : std::string(css);
  EditorBackgroundState& state = editorBackgroundState();
  // Only the CSS is compared, so a change of editor, folder or template alone needs Force. As
  // lastCss starts empty, so does a first call without CSS or default.
  if (!editor || (shown == state.lastCss && !force)) return;
  state.contentWidth = source.browserWidth;
  // Remembered before loading, so a picture that fails is not tried again for the same CSS without
  // Force.
  state.lastCss = shown;
  TCssBgStyle page, templ;
  ParseCssBackground(shown, page, false);
  ParseCssBackground(source.templateBackground, templ, false);

  // The page's folder comes from page data: one that would leave web/ is not used.
  const std::string pageFolder = SafeEntryPath(folder);
  BackgroundShow show(*editor, source);
  const std::string image = PictureName(page.Image);
  if (image.empty())
    show.NoPicture();
  else
    show.CopyIntoSite(pageFolder, image, force);
  // A colour alone is enough to use the page's background; the template's picture appears only
  // when the page has neither.
  if (!image.empty() || !page.Color.empty())
    show.ShowPage(page, pageFolder, templ);
  else
    show.ShowTemplate(templ);
}

}  // namespace vlm
