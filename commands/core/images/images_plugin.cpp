/*
 * Runs the picture dialog and puts its outcome on the page as a viewer object, a slideshow
 * picture, or pictures and thumbnails with pop-up links. Execute drives it: the dialog yields a
 * settings text and a selection list file, which become s_ and lines_, and a layout method then
 * moves the produced files into the project and inserts the items. InlineMainView has to run
 * before PictureLayout, because it sets the slideshow number, table and style that PictureLayout
 * goes on to use. The returned text tells the caller what was placed.
 */
#include "commands/core/images/images_plugin.h"

#include "commands/core/images/container_slideshow.h"
#include "commands/core/images/image_viewer.h"
#include "commands/core/images/images_wizard_port.h"
#include "commands/core/images/inline_slideshow.h"
#include "commands/core/images/picture_links.h"
#include "commands/core/images/slideshow_table_style.h"
#include "commands/core/inserts/flash_object_item.h"
#include "commands/core/tables/table_inserts.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "generation/core/sliders/slideshow_buttons.h"
#include "imaging/core/images/image_selection_list.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

struct PlacedPicture {
  std::string name;
  richdoc::Graphic graphic;
};

bool IsSvgPictureName(const std::string& name) { return LowerAscii(ExtractFileExt(name)) == ".svg"; }

std::optional<richdoc::Graphic> LoadPlacedGraphic(const std::string& file) {
  // An SVG is kept as its raw bytes with a size of 0 by 0, so code that needs a width has to allow
  // for 0.
  if (IsSvgPictureName(file)) return richdoc::Graphic{"svg", LoadBinaryFile(file), 0, 0};
  return editor::LoadDroppedPicture(file);
}

// A produced picture (one plain name in the temp images folder) copied into
// Folder under a free name (Prefix before it); the temporary file goes
// unless a later layout still takes it.
std::optional<std::string> MoveProducedPicture(const std::string& tempFolder, const std::string& name,
                                               const std::string& folder, const std::string& prefix,
                                               bool keepTemporary = false) {
  if (!IsSingleEntryName(name)) return std::nullopt;
  EnsureFolder(folder);
  const std::string target = GetUniqueFileName(folder, prefix + name, "_");
  if (!CopyFileTo(tempFolder + name, target)) return std::nullopt;
  if (!keepTemporary) DeleteFiles(tempFolder + name);
  return FileNameOf(target);
}

std::optional<PlacedPicture> PlaceProducedPicture(const std::string& tempFolder, const std::string& name,
                                                  const std::string& imagesFolder, bool keepTemporary = false) {
  const std::optional<std::string> placed = MoveProducedPicture(tempFolder, name, imagesFolder, "", keepTemporary);
  if (!placed) return std::nullopt;
  std::optional<richdoc::Graphic> graphic = LoadPlacedGraphic(imagesFolder + *placed);
  if (!graphic) return std::nullopt;
  return PlacedPicture{*placed, std::move(*graphic)};
}

richdoc::Item PluginPictureItem(PlacedPicture picture, int vAlign, int width, int height) {
  richdoc::Item item = richdoc::PictureItem(picture.name);
  item.graphic = std::move(picture.graphic);
  item.align = vAlign;
  if (width > 0) item.width = width;
  if (height > 0) item.height = height;
  return item;
}

// The class of an old tag's "&class=" value exchanged as the wizard chose.
std::string TagWithMergedClass(const std::string& oldTag, const std::string& chosenClass) {
  const std::string oldClass = ExtractBetween(oldTag, "&class=", "&");
  if (oldClass.empty()) return oldTag;
  const std::string merged = MergeImageboxClass(oldClass, chosenClass);
  return merged == chosenClass ? oldTag : richdoc::SetObjectParam(oldTag, "class", merged);
}

// The picture at the caret shows Item instead, with Item's tag and size.
void ReplaceCurrentPicture(editor::IEditor& editor, richdoc::Item item) {
  // The editor's own record is read first and only name, graphic, tag and size are exchanged, so
  // its other fields go back unchanged. Without a picture at the caret nothing happens.
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info) return;
  info->name = item.text;
  info->graphic = std::move(item.graphic);
  info->tag = item.tag;
  info->width = item.width;
  info->height = item.height;
  editor.SetCurrentPictureInfo(*info);
}

}  // namespace

// Works out the dialog settings from the tag of a picture being edited. A nonzero MAXH_T= selects
// the pop-up mode. Without it the current size serves as the thumbnail limit and a SLIDESHOW= or
// POPPARAMS= key decides the mode: a picture 200 wide and 150 high with neither key gives
// ThumbMaxWidth 200, ThumbMaxHeight 150 and kImagesPictures.
TResizeSettings ReplaceResizeSettings(const std::string& tag, int width, int height) {
  const auto number = [&](const char* key) { return ParseInt(ExtractBetween(tag, key, "&"), 0); };
  TResizeSettings rs;
  rs.PopupMaxHeight = number("MAXH_P=");
  rs.PopupMaxWidth = number("MAXW_P=");
  rs.ThumbMaxHeight = number("MAXH_T=");
  rs.ThumbMaxWidth = number("MAXW_T=");
  rs.UseOriginalPopup = ParseBoolExpr(ExtractBetween(tag, "USEORIG=", "&"));
  if (rs.ThumbMaxHeight != 0) {
    rs.Mode = kImagesPopups;
  } else {
    rs.ThumbMaxHeight = height;
    rs.ThumbMaxWidth = width;
    rs.Mode = Contains(tag, "SLIDESHOW=") || Contains(tag, "POPPARAMS=") ? kImagesPopups : kImagesPictures;
  }
  rs.EditExisting = true;
  rs.UseCaptions = true;
  return rs;
}

TImagesPlugin::TImagesPlugin(std::string projectFolder, TWebIni* settings)
    : project_(std::move(projectFolder)), settings_(settings) {}

// A single named file without a start folder goes to the scale and crop service; other calls open
// the wizard. Both give the settings as text, and Execute takes an empty text as nothing to do.
std::string TImagesPlugin::RunDialog(const ImagesPluginCall& call) {
  if (call.startFolder.empty() && !call.multiFiles && !call.fileName.empty()) {
    std::vector<std::string> selection = ReadImageSelectionList(project_);
    const std::string text = imageFactoryServices().ScaleCropSinglePicture(project_, call.fileName, selection);
    // The list is saved only along with a settings text, because Execute reads it back from the
    // file.
    if (!text.empty()) WriteImageSelectionList(project_, selection);
    return text;
  }
  ImagesWizardRequest request;
  request.projectFolder = project_;
  request.startFolder = call.startFolder;
  request.mode = call.mode;
  request.rs = call.rs;
  request.itemTag = call.itemTag;
  request.slideshowId = call.slideshowId;
  request.preselected = call.files;
  // An edited viewer opens with the pictures it shows ticked.
  for (const std::string& line : ReadImageViewerSelection(project_, call.slideshowId))
    if (const std::string source = GetFieldBy(line, 6, '|'); IsFile(source)) request.preselected.push_back(source);
  return imagesWizard().RunImagesWizard(request);
}

std::string TImagesPlugin::PageSnapshot(const editor::IEditor& editor) const {
  // The tags of the page's objects say what the page holds of slideshows
  // and lightboxes; that is all the snapshot is read for.
  std::string snapshot;
  const richdoc::Document& page = editor.document();
  for (int i = 0; i < page.count(); ++i) snapshot += page.item(i).tag + "\n";
  return snapshot;
}

// Without settings there is no counter to advance, and each call gives "1".
std::string TImagesPlugin::TakeNewSlideId() { return std::to_string(settings_ ? settings_->NextSlideId() : 1); }

std::string TImagesPlugin::Execute(editor::IEditor& editor, const ImagesPluginCall& call) {
  if (editor.readOnly()) return {};
  // Editing a picture of a slideshow keeps its number, so that the new link can stay in the same
  // slideshow. A tag without an ID gives "0", which the layouts read as no number yet.
  if (call.itemTag && ParseBoolExpr(ExtractBetween(*call.itemTag, "SLIDESHOW=", "&"))) {
    oldSlideshow_ = true;
    slideshowNumber_ = ExtractBetween(*call.itemTag, "ID=", "&", "0");
  }
  const std::string text = RunDialog(call);
  if (text.empty()) return {};
  s_ = ReadImagesSettings(text);
  // This sends the call to SlideshowLayout, which builds the slide list and returns it without
  // inserting anything, unless the settings ask for an image viewer, which is tested first.
  if (call.rs.ListOnly) s_.thumbLayout = "NOTHUMB";
  if (s_.mode == kImagesSlideshow1 || s_.mode == kImagesFotorama) s_.controls = false;
  lines_ = ReadImageSelectionList(project_);
  std::string result;
  if (s_.IsImageViewer()) {
    editor::UndoGroupGuard step(editor, "insert image viewer");
    result = ImageViewerLayout(editor, call);
  } else if (s_.thumbLayout == "NOTHUMB") {
    editor::UndoGroupGuard step(editor, "insert slideshow");
    result = SlideshowLayout(editor, call);
  } else {
    editor::UndoGroupGuard step(editor, "insert pictures");
    if (s_.inlineShow) InlineMainView(editor, call);
    result = PictureLayout(editor, call);
  }
  DeleteFiles(project_ + "images/temp.html");
  DeleteFiles(project_ + kImageSelectionFile);
  return result;
}

void TImagesPlugin::InlineMainView(editor::IEditor& editor, const ImagesPluginCall& call) {
  // A main view already on the page lends its number to the new thumbnails. Only a page without
  // one, or a set forceNew, goes on to build a new view below.
  const std::string existing = MainViewNumberIn(PageSnapshot(editor));
  slideshowNumber_ = existing.empty() ? "0" : existing;
  if (existing.empty()) s_.forceNew = true;
  if (!s_.forceNew || lines_.empty()) return;
  const std::string temp = project_ + "tempimages/", images = project_ + "images/";
  const std::string& first = lines_.front();
  const int width = ParseInt(GetFieldBy(first, 4, '|'), 0), height = ParseInt(GetFieldBy(first, 3, '|'), 0);
  const richdoc::SharedStyleSheet& styles = editor.document().styles();
  if (s_.thumbLayout == "TABLE") {
    // PictureLayout later asks ThumbnailCell for places in this same slideshowLayout_, so the
    // table made from the plan and the plan itself have to stay in step.
    slideshowLayout_ =
        PlanSlideshowTable({s_.thumbsTop, s_.thumbsLeft, s_.thumbsRight, s_.thumbsBottom, s_.columns,
                            static_cast<int>(lines_.size()), s_.thumbMaxHeight, s_.thumbMaxWidth, width, height});
    slideshowTable_ = SlideshowThumbnailTable(
        slideshowLayout_, width + (slideshowLayout_.columns - slideshowLayout_.mainColumns) * s_.thumbMaxHeight,
        styles);
    slideshowTable_->table->color =
        s_.backgroundColour == kNoColourNumber ? clNone : static_cast<TColor>(s_.backgroundColour);
    tableStyle_ = LoadPreset(kSlideshowTableStyles, s_.tablePreset.empty() ? "none" : s_.tablePreset,
                             project_ + "web/extimages/");
    const std::string keys = ApplySlideshowTableRule(
        *slideshowTable_->table, SlideshowStyleRule(tableStyle_, ".table{"), project_ + "web/extimages/");
    if (!keys.empty()) slideshowTable_->tag = richdoc::ParamsToItemTag(keys);
  }
  // A number is taken only past the early return above, so joining an existing main view uses none
  // up.
  slideshowNumber_ = TakeNewSlideId();
  // The main view shows the first slide; its file stays for the thumbnails' pop-up.
  const std::optional<std::string> view = MoveProducedPicture(temp, GetFieldBy(first, 1, '|'), images, "mw_", true);
  CopySlideshowButtons(settings_ ? settings_->projectTemplateFolder : std::string(), ProgramFolder(), images, true);
  std::optional<richdoc::Graphic> graphic = view ? LoadPlacedGraphic(images + *view) : std::nullopt;
  if (call.rs.EditExisting || !graphic) return;
  richdoc::Item item = PluginPictureItem({*view, std::move(*graphic)}, call.vAlign, 0, 0);
  item.tag = richdoc::ParamsToItemTag(MainViewTag(slideshowNumber_, s_.autorun) +
                                      SlideshowPictureStyle(SlideshowStyleRule(tableStyle_, ".mainview{")));
  if (s_.controls) item = SlideshowControlsTable(std::move(item), slideshowNumber_, s_.autorun, images, width, styles);
  // With a thumbnail table the main view goes into its own cell, and the table waits for
  // PictureLayout, which adds the thumbnails and inserts it. Otherwise the view goes to the caret
  // at once, before the thumbnails are inserted.
  if (slideshowTable_) {
    item.paraStyle = 0;
    slideshowTable_->table->cell(slideshowLayout_.mainRow, slideshowLayout_.mainColumn)
        .document->Append(std::move(item));
  } else {
    item.paraStyle = editor.CurrentParaStyle();
    editor.InsertItem(std::move(item));
  }
}

std::string TImagesPlugin::ImageViewerLayout(editor::IEditor& editor, const ImagesPluginCall& call) {
  const PlacedImageViewer viewer =
      PlaceImageViewer(lines_, s_, {project_, call.pageFolder, call.slideshowId, s_.useCaptions}, settings_);
  const std::string result = "ID=" + std::to_string(viewer.id) + "&";
  // For an edited viewer only the files are renewed and no second object is inserted. Without
  // settings no object can be made either, as InsertFlashObjectItem needs them.
  if (call.rs.EditExisting || !settings_) return result;
  int width = 0, height = 0;
  ImageViewerSize(s_, width, height);
  // The defaults 600 and 480 repeat those in ImageViewerTag and have to agree with them. The tag
  // still gets the raw width and height, because a height of 0 there also adds the screen fit
  // setting.
  InsertFlashObjectItem(editor, *settings_, width < 1 ? 600 : width, height < 1 ? 480 : height,
                        [&](int, int, int objectId) { return ImageViewerTag(s_, viewer.id, width, height, objectId); });
  return result;
}

std::string TImagesPlugin::SlideshowLayout(editor::IEditor& editor, const ImagesPluginCall& call) {
  const std::string temp = project_ + "tempimages/";
  std::optional<PlacedPicture> mainView;
  if (s_.inlineShow && !call.rs.EditExisting && !lines_.empty()) {
    // A slider replaces the picture that carries it, so each one gets a
    // main view of its own; its first slide stays for the slide list.
    slideshowNumber_ = TakeNewSlideId();
    mainView = PlaceProducedPicture(temp, GetFieldBy(lines_.front(), 1, '|'), project_ + "images/", true);
  }
  // This comes after the main view is placed, since it deletes the slides it moves from the temp
  // folder, the first one included.
  const ContainerSlides slides = MoveContainerSlides(lines_, temp, project_ + "web/extimages/", s_.useCaptions);
  const std::string result = "SLIDEIMAGES=" + slides.entries + "&";
  // When editing or listing, the caller receives the slide list and the page is left alone.
  if (call.rs.EditExisting || call.rs.ListOnly) return result;
  if (!s_.inlineShow) {
    // One picture opens the slideshow in a container over the page.
    if (slideshowNumber_ == "0") slideshowNumber_ = TakeNewSlideId();
    const std::string source = s_.slideshowPicture.empty()
                                   ? ProgramFolder() + "webtemplates/___shared/images/slideshow.gif"
                                   : s_.slideshowPicture;
    EnsureFolder(project_ + "images/");
    const std::string target = GetUniqueFileName(project_ + "images/", FileNameOf(source), "_");
    std::optional<richdoc::Graphic> graphic =
        IsFile(source) && CopyFileTo(source, target) ? LoadPlacedGraphic(target) : std::nullopt;
    if (!graphic) return result;
    mainView = PlacedPicture{FileNameOf(target), std::move(*graphic)};
  }
  if (!mainView) return result;
  richdoc::Item item = PluginPictureItem(std::move(*mainView), call.vAlign, 0, 0);
  item.tag = richdoc::ParamsToItemTag(s_.inlineShow ? SliderMainViewTag(slides, s_, slideshowNumber_)
                                                    : ContainerPictureTag(slides, s_, slideshowNumber_));
  item.hot = true;
  item.paraStyle = editor.CurrentParaStyle();
  editor.InsertItem(std::move(item));
  return result;
}

// Each pass of the loop places one picture, builds its tag and sends the item one way: kept as the
// single first thumbnail, into a cell of the slideshow table or the grid, in place of the current
// picture, or into the row for the caret. Apart from the replaced picture, the page changes only
// after the loop, when rows and tables are complete.
std::string TImagesPlugin::PictureLayout(editor::IEditor& editor, const ImagesPluginCall& call) {
  const std::string temp = project_ + "tempimages/";
  const std::string images = project_ + "images/";
  const std::string extimages = project_ + "web/extimages/";
  const bool table = s_.thumbLayout == "TABLE";
  const bool firstThumb = s_.thumbLayout == "FIRSTTHUMB";
  const bool shared = s_.HasAdvancedFlag("thumbshare_on=true");
  const std::string snapshot = PageSnapshot(editor);
  if (table) {
    if (!s_.slideshow || s_.inlineShow) {
      if (!ContainsNoCase(snapshot, "[slide]") && !ContainsNoCase(snapshot, "rel=\"lightbox")) s_.forceNew = false;
    } else if (!s_.forceNew) {
      // Without forceNew the pictures join a slideshow already on the page: a tag with
      // "[slide_12]" gives the number 12.
      const std::string open = ExtractBetween(snapshot, "[slide_", "]");
      if (!open.empty()) slideshowNumber_ = open;
    }
    if (s_.forceNew && slideshowNumber_ == "0") slideshowNumber_ = TakeNewSlideId();
  }
  // At least one column, because the row count and the cell positions below divide by it.
  const int columns = std::max(1, s_.columns);
  const int count = static_cast<int>(lines_.size());
  std::optional<richdoc::Item> grid;
  // No grid is made when InlineMainView has prepared its own table, or when slideshow pictures are
  // added without forceNew; the latter go in a row at the caret.
  if (table && !slideshowTable_ && (s_.forceNew || !s_.slideshow)) {
    // Rounds up: 7 pictures in 3 columns need 3 rows. MakeGridTable is passed one less than each
    // count, here 2 and 2, and the picture with k = 4 lands in row 1, column 1, both counted from
    // 0.
    const int rows = count / columns + (count % columns > 0 ? 1 : 0);
    grid = MakeGridTable(columns - 1, std::max(rows, 1) - 1, editor.document().styles());
    grid->table->color = s_.backgroundColour == kNoColourNumber ? clNone : static_cast<TColor>(s_.backgroundColour);
    grid->table->cellPadding = s_.HasAdvancedFlag("inlineresize_on=true") ? 1 : 0;
  }
  std::string result;
  std::vector<std::string> links;
  std::optional<richdoc::Item> firstItem;
  // Replacing a picture: the first new one takes its place.
  bool replacing = call.itemTag && !table && !firstThumb && editor.CurrentPictureInfo();
  // Pictures put in a row break the line after as many as the editor holds.
  const bool lineBreaks = !table && !firstThumb && s_.thumbLayout != "NONE";
  int breakEvery = 0;
  std::vector<richdoc::Item> atCaret;  // the pictures put in a row at the caret
  for (int k = 0; k < count; ++k) {
    const std::string& line = lines_[k];
    const std::string large = GetFieldBy(line, 1, '|');
    const std::string thumb = shared ? large : GetFieldBy(line, 2, '|');
    // A pop-up needs a name in field 2; an SVG gets none, whatever that field holds.
    const bool withPopup = !GetFieldBy(line, 2, '|').empty() && !IsSvgPictureName(large);
    std::optional<PlacedPicture> shown;
    std::string popupFile;
    // In these three cases one file in the images folder is enough, and a pop-up opens that same
    // file. The other branch needs two: the thumbnail in images and the large picture in
    // web/extimages.
    if (IsSvgPictureName(large) || thumb.empty() || shared) {
      shown = PlaceProducedPicture(temp, large, images);
      if (!shown) continue;
      // Overwritten with each placed picture, so the caller gets the last one's.
      result = shown->name;
      popupFile = shown->name;
    } else {
      shown = PlaceProducedPicture(temp, thumb, images);
      // The large picture is moved only when the thumbnail was placed; if either fails, the line
      // adds nothing to the page.
      const std::optional<std::string> popup = shown ? MoveProducedPicture(temp, large, extimages, "p_") : std::nullopt;
      if (!shown || !popup) continue;
      popupFile = *popup;
      result = shown->name + "|../extimages/" + popupFile + "|";
    }
    std::string tag;
    if (withPopup) {
      PopupLinkInput in;
      std::optional<richdoc::Graphic> popupGraphic =
          LoadPlacedGraphic(shared ? images + popupFile : extimages + popupFile);
      in.popupWidth = popupGraphic ? popupGraphic->width : 0;
      in.popupHeight = popupGraphic ? popupGraphic->height : 0;
      in.caption = PopupCaption(GetFieldBy(line, 5, '|'), s_.useCaptions);
      in.target = EscapeTagText(shared ? popupFile : "../extimages/" + popupFile);
      // A picture that replaces one from a slideshow remains a slideshow link even when the new
      // settings do not ask for one.
      in.slideshow = s_.slideshow || oldSlideshow_;
      in.boxHeight = s_.popupBoxHeight;
      in.boxWidth = s_.popupBoxWidth;
      in.library = s_.customLib;
      in.advanced = s_.advanced;
      in.pictureClass = s_.pictureClass;
      if (!s_.customLib.empty()) {
        // With a custom library, links without forceNew share the group "LB0". With it, the first
        // picture takes an id, say 7, and the rest find "LB7" already set and share it. A number
        // other than "0" set before the loop is then used as it is.
        if (!s_.forceNew)
          slideshowNumber_ = "LB0";
        else if (slideshowNumber_ == "0")
          slideshowNumber_ = "LB" + TakeNewSlideId();
      }
      in.slideshowNumber = slideshowNumber_;
      tag = PopupLinkTag(in) + SlideshowPictureStyle(SlideshowStyleRule(tableStyle_, ".thumbnail{"));
    } else {
      const bool captionTag = s_.useCaptions && !s_.slideshow;
      tag = PlainPictureTag(GetFieldBy(line, 6, '|'), EscapeTagText(GetFieldBy(line, 4, '|')), captionTag,
                            s_.pictureClass);
    }
    // When a picture is edited and there is no pop-up, the old tag is carried on with its class
    // merged, in place of the tag built above.
    if (call.itemTag && !withPopup) tag = TagWithMergedClass(*call.itemTag, s_.pictureClass);
    int width = 0, height = 0;
    // The shared file is the large picture, so the thumbnail limits are set as its shown size.
    if (shared) width = s_.thumbMaxWidth, height = s_.thumbMaxHeight;
    richdoc::Item item = PluginPictureItem(std::move(*shown), call.vAlign, width, height);
    item.tag = richdoc::ParamsToItemTag(tag);
    item.hot = withPopup || !GetFieldBy(line, 6, '|').empty();
    // Later pictures are placed on disk like the first, but only their tags are kept, for the one
    // thumbnail put on the page.
    if (firstThumb) {
      links.push_back(tag);
      if (!firstItem) firstItem = std::move(item);
      continue;
    }
    int row = 0, column = 0;
    if (slideshowTable_ && ThumbnailCell(slideshowLayout_, k, row, column)) {
      item.paraStyle = 0;
      slideshowTable_->table->cell(row, column).document->Append(std::move(item));
    } else if (grid) {
      item.paraStyle = 0;
      grid->table->cell(k / columns, k % columns).document->Append(std::move(item));
    } else if (replacing) {
      // Only one picture can take the old one's place; the following ones go to the caret.
      replacing = false;
      ReplaceCurrentPicture(editor, std::move(item));
    } else {
      if (k == 0 && lineBreaks) {
        // A picture without width gives no breaks (it would divide by zero).
        const int width = item.width > 0 ? item.width : item.graphic ? item.graphic->width : 0;
        // With an editor width of 604 and a first picture 150 wide, 600 / 150 gives 4, so the
        // fifth picture, which finds four in atCaret, starts a new line. The first picture's width
        // stands for the whole row; if that picture was skipped or replaced the current one,
        // breakEvery stays 0 and no breaks are made.
        breakEvery = width >= 1 ? (call.editorWidth - 4) / width : 0;
      }
      item.paraStyle = editor.CurrentParaStyle();
      if (!atCaret.empty()) {
        item.continuesPara = true;
        item.lineBreak = breakEvery > 0 && static_cast<int>(atCaret.size()) % breakEvery == 0;
      }
      atCaret.push_back(std::move(item));
    }
  }
  if (!atCaret.empty()) {
    // One fragment, so the breaks stay between the pictures.
    richdoc::Document fragment(editor.document().styles());
    for (richdoc::Item& picture : atCaret) fragment.Append(std::move(picture));
    editor.InsertFragment(fragment, editor::LinkOrigin::Command);
  }
  if (grid) editor.InsertItem(std::move(*grid));
  if (slideshowTable_) editor.InsertItem(std::move(*slideshowTable_));
  if (firstItem) {
    std::string more;
    for (size_t i = 1; i < links.size(); ++i) more += (i > 1 ? "\r\n" : "") + links[i];
    std::string tag = links.empty() ? std::string() : links.front();
    // The first tag is the item's own. The rest are joined by line breaks and escaped as one
    // value, because an "&" in them would otherwise end it. Three links give one tag and two lines
    // in more_thumbs.
    if (links.size() > 1) tag += "&more_thumbs=" + EscapeTagText(more) + "&";
    firstItem->tag = richdoc::ParamsToItemTag(tag);
    firstItem->hot = !tag.empty();
    firstItem->paraStyle = editor.CurrentParaStyle();
    editor.InsertItem(std::move(*firstItem));
  }
  return result;
}

}  // namespace vlm
