// Editing the object at the caret: a picture opens the item properties
// dialog on its picture tab and gets its name, picture, alignment and tag
// back after OK in one undo step; form fields, bullets, rules, hidden fields
// and media objects open their own tabs and dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "commands/core/images/images_plugin.h"
#include "commands/core/links/link_params_builder.h"
#include "commands/core/objects/object_type.h"
#include "commands/core/objects/object_writebacks.h"
#include "commands/core/objects/picture_params_builder.h"
#include "commands/core/pictures/images_plugin_port.h"
#include "commands/gui/editor_commands.h"
#include "content/core/editor_display/item_display.h"
#include "commands/gui/media/audio_list_commands.h"
#include "commands/gui/media/flash_movie_commands.h"
#include "commands/gui/media/html5_media_commands.h"
#include "commands/gui/media/media_page.h"
#include "commands/gui/media/player_commands.h"
#include "commands/gui/media/slideshow_commands.h"
#include "commands/gui/objects/form_field_properties.h"
#include "commands/gui/objects/image_scale_properties.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "editor/gui/measure/qt_text_measurer.h"
#include "foundation/gui/dialogs/dialog_owner.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/sliders/slideshow_buttons.h"
#include "imaging/core/template_images/button_split.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/not_built.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/gui/item_properties/bullet_rule_tabs.h"
#include "properties/gui/item_properties/picture_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/transform_group.h"
#include "properties/gui/panels/transitions_group.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/core/page_editor/template_look.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

std::string ObjectPageText(const QLineEdit* edit) { return EncodePageText(edit->text().toStdString(), -1); }

// A margin side in whole pixels: the side's own text, else the all-sides one.
int MarginPixels(const QLineEdit* side, const QLineEdit* all) {
  // A side left blank falls back to the all-sides box: blank with "10px" there gives 10, while a
  // side of "0" stays 0. Text that is no number, such as "auto", counts as 0.
  std::string text = (side->text().trimmed().isEmpty() ? all : side)->text().trimmed().toStdString();
  return ParseInt(ReplaceAll(text, "px", ""), 0);
}

// Gives nothing when no project is open, when the choice is cancelled or when the file cannot be
// loaded as a picture, so the caller has a single case to handle.
std::optional<props::ChosenPicture> ChooseReplacementPicture() {
  TWebIni* settings = WebIni();
  if (!settings) return std::nullopt;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return std::nullopt;
  // Remembered before the file is loaded, so the next choice starts in this folder even when the
  // picture turns out unreadable.
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  std::optional<richdoc::Graphic> graphic;
  try {
    graphic = editor::LoadDroppedPicture(chosen);
  } catch (const std::exception&) {
  }
  // An exception from the loader was swallowed above and left the graphic empty, so it ends here
  // like a file that gave no picture.
  if (!graphic) return std::nullopt;
  return props::ChosenPicture{chosen, std::move(*graphic)};
}

// A slideshow's start/stop picture: "stop.gif" starts the show by itself,
// "show.gif" waits for a click. The project gets the template's pair first
// when it lacks the picture.
void ShowSlideshowStartPicture(editor::PictureInfo& info, bool autorun) {
  const std::string name = autorun ? "stop.gif" : "show.gif";
  // Same state as before: the picture is kept and nothing is loaded or copied.
  if (info.name == name) return;
  info.name = name;
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string images = settings->ProjectFolder() + "images/";
  if (!IsFile(images + name)) CopySlideshowButtons(settings->projectTemplateFolder, ProgramFolder(), images, false);
  try {
    // The name has already changed at this point; when the file cannot be loaded, the item keeps
    // its former graphic under the new name.
    if (std::optional<richdoc::Graphic> graphic = editor::LoadDroppedPicture(images + name)) info.graphic = *graphic;
  } catch (const std::exception&) {
  }
}

// The template's buttons as the page editor draws them.
props::TemplateButtonPreview TemplateButtonPreviewOf(const TWebIni& settings) {
  const ButtonParts& parts = templateButtonParts();
  props::TemplateButtonPreview preview{
      TemplateButtonLookOf(settings), {parts.left.image, parts.middle.image, parts.right.image}, QFont()};
  // Made from the look already stored in the preview, so the font follows the same style as the
  // rest of the button.
  preview.font = editor::FontOfStyle(preview.look.font);
  return preview;
}

// The dialog's values after OK as the new picture item.
void WritePictureBack(editor::IEditor& editor, const props::Tweb_properties_frm& dialog, const std::string& tag) {
  const props::PictureTab& tab = *dialog.tab_Picture;
  // Works on a copy of the item: the changes below collect in info and reach the page with
  // SetCurrentPictureInfo at the end. Without a picture at the caret nothing is changed.
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info) return;
  // Lives until the function returns, so a replaced picture, a redrawn button and the final write
  // are undone together.
  editor::UndoGroupGuard step(editor, "picture properties");
  // Replacement comes first because it changes the item itself. The copy is then read again;
  // writing back the earlier one would restore the old picture.
  if (tab.replacement) {
    // The chosen picture goes into the images folder under a free name.
    if (TWebIni* settings = WebIni(); settings && imagesPlugin().ReplaceWithFile(editor, tab.replacement->path,
                                                                                 settings->ProjectFolder() + "images/"))
      info = editor.CurrentPictureInfo();
  }
  // Buttons keep their kind in the third "|" field of the name: "x|Buy|CSS_BUTTON" gives
  // CSS_BUTTON, while "photo.jpg" has no third field and gives an empty kind.
  const std::string kind = GetFieldBy(info->name, 3, '|');
  if (kind == "CSS_BUTTON") {
    // For such a button the source box holds the caption, so only the second field of the name is
    // exchanged.
    info->name = SetField(info->name, 2, ObjectPageText(tab.ed_source_properties));
  } else if (tab.SourceEnabled() && tab.ed_source_properties->text() != tab.LoadedSource && kind != "BUTTONIMAGE" &&
             tab.ObjectKind != "EXTIMAGE" && !ContainsNoCase(tag, "&btext=")) {
    // Reached only when the box was enabled and its text differs from what was loaded, so an
    // untouched name is not encoded anew. Template buttons, external images and tags with
    // "&btext=" keep their name whatever the box says.
    info->name = ObjectPageText(tab.ed_source_properties);
  }
  // The test is isHidden and not isVisible: the dialog is closed by now, and isVisible would be
  // false for every control in it.
  if (!dialog.chb_slideshow_autorun->isHidden())
    ShowSlideshowStartPicture(*info, dialog.chb_slideshow_autorun->isChecked());
  info->align = tab.AlignCode();
  info->fixedSize = tab.chb_imasizelock->isChecked();
  // Zero stands for the graphic's own size, as ReplaceCurrentImage also reads it.
  if (tab.sizeRestored) info->width = info->height = 0;

  LinkDialogValues link;
  link.url = ObjectPageText(dialog.ed_properties_url_uni);
  // An overlib popup hangs on the events of a link, so an empty address is replaced by one that
  // goes nowhere before the link parameters are built.
  if (link.url.empty() && ContainsNoCase(tab.LinkEvents, "return overlib")) link.url = "javascript:void(0);";
  // A typed target is not one of the list's entries.
  const QComboBox& target = *dialog.cmb_url_target;
  // In an editable combo box the current index can stay on an entry while other text is typed.
  // When the two differ, -1 marks the target as free text and targetText carries it.
  link.targetIndex = target.itemText(target.currentIndex()) == target.currentText() ? target.currentIndex() : -1;
  link.targetText = target.currentText().toStdString();
  link.linkTypeIndex = dialog.cb_linktype->currentIndex();
  link.title = ObjectPageText(dialog.ed_urltitleW);
  link.id = ObjectPageText(dialog.ed_urI_id);
  link.linkedPageId = dialog.UrlProps->LinkId;
  link.popupParams = dialog.UrlProps->GetPopupParams();
  link.pictureSource = ObjectPageText(tab.ed_source_properties);
  // With an unchanged caption a template button goes on through the common path below, like any
  // other picture.
  if (kind == kButtonImageKind && tab.ed_source_properties->text() != tab.LoadedSource) {
    // A template button is drawn again with its new caption; its link goes along.
    RedrawButtonPicture(editor, tab.ed_source_properties->text().toStdString(), "", BuildLinkParams(link, tag).params,
                        0, 0, !link.url.empty());
    // Returns without writing info, which still holds the graphic from before the redraw and would
    // put it back.
    return;
  }
  PictureDialogValues picture;
  picture.imageMap = tab.ImageMap;
  picture.alt = ObjectPageText(tab.ed_image_altW);
  picture.title = ObjectPageText(tab.ed_image_titleW);
  picture.cssClass = tab.ed_image_class->text().toStdString();
  picture.id = ObjectPageText(tab.ed_image_idW);
  picture.linkEvents = tab.LinkEvents;
  picture.imageEvents = tab.ImageEvents;
  picture.radiusCss = tab.group_borderradius->GetCss();
  picture.marginCss = tab.group_margin->GetCss();
  picture.shadowCss = tab.group_shadow->GetCss();
  picture.transformCss = tab.group_transform->GetCss();
  picture.transitionsCss = tab.group_transitions->GetCss();
  picture.borderCss = tab.group_border->GetCss();
  picture.floatCode = tab.FloatCode();

  // The link parameters are built first and the picture's are built on top of them; both steps
  // also get the old tag.
  std::string params = BuildPictureParams(BuildLinkParams(link, tag).params, picture, tag).params;
  if (tab.LinkMode == 1) {
    // In this mode the values built above are dropped. The old tag is cut at its first "&" and
    // gets an empty target: "page.htm&TARGET=_blank&x=1" becomes "page.htm&TARGET=\"\"". A tag
    // without "&" is kept whole.
    params = tag.substr(0, tag.find('&')) + "&TARGET=\"\"";
  } else if (tab.LinkMode != 0) {
    // In the remaining modes the slideshow part of the old tag, from its key to the end, is
    // carried over unchanged.
    if (const size_t slideshow = tag.find("&SLIDESHOW="); slideshow != std::string::npos)
      params += tag.substr(slideshow);
  }
  info->tag = richdoc::ParamsToItemTag(params, "&");
  // The margins are already in the parameters as CSS; the item needs them in whole pixels as well.
  // With "5px" for all sides and "12px" on the left, the left margin is 12 and the other three are
  // 5. The single spacing value is cleared, as the four margins take its place.
  if (tab.LinkMode == 0) {
    const props::TMarginGroup& margins = *tab.group_margin;
    info->marginLeft = MarginPixels(margins.marginL(), margins.margin());
    info->marginTop = MarginPixels(margins.marginT(), margins.margin());
    info->marginRight = MarginPixels(margins.marginR(), margins.margin());
    info->marginBottom = MarginPixels(margins.marginB(), margins.margin());
    info->spacing = 0;
  }
  editor.SetCurrentPictureInfo(*info);
  editor.Deselect();
}

void EditPictureProperties(editor::IEditor& editor, const editor::PictureInfo& info, const ObjectType& object) {
  TWebIni* settings = WebIni();
  props::PictureLoad load;
  load.graphic = info.graphic;
  load.params = object.tag;
  load.name = info.name;
  load.kind = object.type;
  load.alignCode = info.align;
  load.sizeLocked = info.fixedSize;
  load.projectFolder = settings ? settings->ProjectFolder() : std::string();
  load.pageFolder = ObjectPageFolder();
  // Without an open table or a current record the encoding keeps its default charset.
  if (Dataset& pages = dm().tabWeb; pages.Active() && !pages.IsEmpty()) load.encoding.charset = GetPageCharset(pages);
  // Without a project the texts are treated as UTF-8.
  load.encoding.utf8 = !settings || settings->UNICODE2;
  if (settings && GetFieldBy(info.name, 3, '|') == kButtonImageKind)
    load.templateButton = TemplateButtonPreviewOf(*settings);
  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadPicture(load);
  // The dialog only learns which picture was chosen. The file is copied in WritePictureBack after
  // OK, so Cancel leaves the images folder untouched.
  dialog.tab_Picture->chooseReplacement = ChooseReplacementPicture;
  if (dialog.exec() != QDialog::Accepted) return;
  if (object.type == "CHECKOUT") {
    // A checkout picture becomes the shop's checkout button.
    editor::UndoGroupGuard step(editor, "picture properties");
    // The tag is replaced as a whole by the fixed checkout tag, so the values entered in the
    // dialog are not used for this type.
    editor.SetCurrentItemTag(richdoc::ParamsToItemTag(CheckoutButtonTag(), "&"));
    return;
  }
  WritePictureBack(editor, dialog, object.tag);
}

void EditBulletProperties(editor::IEditor& editor) {
  std::optional<editor::BulletInfo> info = editor.CurrentBulletInfo();
  if (!info) return;
  // Alignment and spacing are kept in the tag and not in fields of the bullet, so they are parsed
  // here and BulletTag puts them together again after OK.
  const BulletValues old = ReadBulletTag(info->tag);
  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadBullet(old.align, old.hspace, old.vspace);
  if (dialog.exec() != QDialog::Accepted) return;
  info->tag = BulletTag({dialog.tab_bullet->cmb_bulletalignment->currentIndex(),
                         dialog.tab_bullet->ud_hspaceBUllet->value(), dialog.tab_bullet->ud_vspaceBUllet->value()});
  // Opened only after OK, so a cancelled dialog leaves no undo step behind.
  editor::UndoGroupGuard step(editor, "bullet properties");
  editor.SetCurrentBulletInfo(*info);
}

void EditRuleProperties(editor::IEditor& editor) {
  std::optional<editor::BreakInfo> info = editor.CurrentBreakInfo();
  if (!info) return;
  // The length of the rule with its percent flag, its alignment and its style come from the tag;
  // the colour and the line thickness are fields of the item.
  const RuleValues old = ReadRuleTag(info->tag);
  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadHorizontalRule(info->color, info->width, old.width, old.percent, old.align,
                            QString::fromStdString(old.style));
  if (dialog.exec() != QDialog::Accepted) return;
  const props::RuleTab& tab = *dialog.tab_break;
  info->tag = RuleTag({tab.ed_hrWidth->value(), tab.rb_hrpercent->isChecked(), tab.cmb_hr_alignment->currentIndex(),
                       tab.chb_hr_style->currentText().toStdString()});
  info->color = tab.Colour();
  // This width is the thickness of the line; its length went into the tag above.
  info->width = tab.ud_hr_linewidth->value();
  editor::UndoGroupGuard step(editor, "line properties");
  editor.SetCurrentBreakInfo(*info);
  editor.Deselect();
}

// A hidden field's text as its tag keeps it: "_-_" stands for a blank.
QString HiddenFieldText(const std::string& tag, std::string_view key) {
  // The value runs from the key to the next "&". A stored "order_-_no" is read as "order no";
  // blanks are restored before URL decoding, so a "_-_" that appears only through decoding stays
  // as text.
  const std::string stored = ExtractBetween(tag, key, "&");
  return QString::fromStdString(DecodePageText(UrlDecode(ReplaceAll(stored, "_-_", " ")), -1));
}

void EditHiddenField(editor::IEditor& editor, const std::string& tag) {
  props::Tweb_properties_frm dialog(DialogOwner());
  dialog.LoadHiddenField(HiddenFieldText(tag, "Name="), HiddenFieldText(tag, "Value="));
  if (dialog.exec() != QDialog::Accepted) return;
  editor::UndoGroupGuard step(editor, "hidden field");
  editor.SetCurrentItemTag(richdoc::ParamsToItemTag(
      HiddenFieldTag(tag, ObjectPageText(dialog.ed_hiddenname), ObjectPageText(dialog.ed_hiddenvalue)), "&"));
}

// The mini editors of dialogs edit content kept apart from the page.
bool IsMiniEditor(const editor::IEditor& editor) {
  PageEditorHost* host = MainPageEditor();
  // Compares addresses, not content: any editor other than the main one counts as a mini editor,
  // and so does every editor when there is no main page editor.
  return !host || &host->Editor() != &editor;
}

}  // namespace

std::string ObjectPageFolder() {
  Dataset& pages = dm().tabWeb;
  if (!pages.Active() || pages.IsEmpty()) return {};
  // An intro page gives an empty folder, and so does having no current page; callers cannot tell
  // the two apart.
  return pages.FieldByName("W_PAGETYPE").AsInteger() == page_type::kIntro ? std::string() : GetPageFolder(pages, false);
}

void EditorCommands::EditCurrentObject(editor::IEditor& editor, const ObjectEditRequest& request) {
  const bool fromDoubleClick = request.fromDoubleClick;
  const int directCode = request.directCode;
  // Bullets and rules are finished here. A picture goes on to the chain of tests below, where the
  // first match wins, so special cases must stay above the general ones that would also accept
  // them.
  switch (editor.CurrentItemCode()) {
    case editor::kCodeBullet: EditBulletProperties(editor); return;
    case editor::kCodeBreak: EditRuleProperties(editor); return;
    case editor::kCodePicture: break;
    default:
      // Codes from zero up belong to text, whose properties are those of its link. The remaining
      // negative codes go to the base class.
      if (editor.CurrentItemCode() >= 0) {
        EditTextLink(editor);
        return;
      }
      EditorCommandPort::EditCurrentObject(editor, request);
      return;
  }
  const std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info) return;
  const std::string tag = UnquotePlaceholder(info->tag);
  // Applies to a double click only; when opened through Properties, such a picture runs on through
  // the tests below.
  if (info->name.starts_with("xfi_") && fromDoubleClick) {
    EditFontImage(editor);
    return;
  }
  const ObjectType object = ResolveObjectType(tag);
  // File names contain a "." and composed names a "|", so a name with neither, such as "Buy now",
  // is itself the caption. This stands before the type tests, so the object type plays no part for
  // such a button.
  if (info->name.find('|') == std::string::npos && info->name.find('.') == std::string::npos) {
    // A text button: drawn again from its caption and its link.
    editor::UndoGroupGuard step(editor, "button");
    RedrawButtonPicture(editor, info->name, "", tag, 0, 0);
    return;
  }
  // Both kinds share one editor, which gets the tag and not the resolved type.
  if (object.type == "HTML5AUDIO" || object.type == "HTML5VIDEO") {
    EditHtml5Media(editor, tag);
    return;
  }
  // Banners of the banner maker open as plain movies only through Flash Properties.
  if (object.type == "FLASH" && Contains(tag, "bmloader.swf") && directCode != 5555) {
    ShowMessage("The banner maker is not part of this program.", kIconInformation);
    return;
  }
  // Not tied to a double click, so the audio list also opens from Properties, unlike the player
  // and the video below.
  if (object.type == "FLASH" && ContainsNoCase(tag, "&src=auda.swf")) {
    EditAudioList(editor, tag);
    return;
  }
  // A double click goes straight to a player's list and skin; its
  // Properties show the Flash properties, which reach them too.
  if (object.type == "FLASH" && fromDoubleClick && Contains(tag, "src=player.swf")) {
    EditMediaPlayer(editor, tag);
    return;
  }
  // A double click on a video of the service opens its own dialog; its
  // Properties show the Flash properties, as for any movie.
  if (object.type == "FLASH" && fromDoubleClick && Contains(tag, "youtube=true")) {
    const std::string changed =
        Trim(pluginEditingPort().EditPlugin(PluginRequestForCurrentPage("youtube", tag, false)));
    // An empty result or an identical tag leaves the item untouched. The result is trimmed first,
    // so stray blanks around it do not count as a change.
    if (!changed.empty() && changed != tag) editor.SetCurrentItemTag(changed);
    return;
  }
  // Flash movies (also those the menu knows only by their ".swf"); an image
  // viewer's own pictures open from its Edit Slideshow button there.
  if (object.type == "FLASH" || ContainsNoCase(tag, ".swf") || directCode == 5555) {
    // Movies that passed the special cases arrive here, for example one with "src=player.swf"
    // opened through Properties and not by a double click.
    EditFlashMovie(editor, tag);
    return;
  }
  // Tested after the movies, so a tag with both ".swf" and slide images opens as a movie.
  if (tag.find("&SLIDEIMAGES=") != std::string::npos) {
    EditSlideshow(editor, tag);
    return;
  }
  if (object.type == "HIDDEN") {
    EditHiddenField(editor, object.tag);
    return;
  }
  if (object.type == "IMAGESCALE") {
    EditImageScaleProperties(editor, object);
    return;
  }
  if (EditsAsFormField(object.type)) {
    // The last argument tells the form field dialogs whether the field stands in a dialog's mini
    // editor, apart from the page.
    EditFormFieldProperties(editor, *info, object, IsMiniEditor(editor));
    return;
  }
  // Whatever no test above has claimed is edited as a picture, including the CHECKOUT type, which
  // EditPictureProperties treats separately.
  EditPictureProperties(editor, *info, object);
}

void EditorCommands::ReplaceCurrentImage(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  const std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  // Needs both a project, for the folders, and a picture at the caret; otherwise the command does
  // nothing.
  if (!settings || !info) return;
  ImagesPluginCall call;
  call.itemTag = UnquotePlaceholder(info->tag);
  call.vAlign = info->align;
  // Each side is chosen by itself: the item's own size when positive, else that of the graphic,
  // else 0. An item of 200 x 0 with a 640 x 480 graphic therefore gives 200 x 480.
  const int width = info->width > 0 ? info->width : info->graphic ? info->graphic->width : 0;
  const int height = info->height > 0 ? info->height : info->graphic ? info->graphic->height : 0;
  // Built from the old tag and the size just found, so itemTag must be set before this line; it is
  // dereferenced here.
  call.rs = ReplaceResizeSettings(*call.itemTag, width, height);
  // The word "none" is passed when no folder has been remembered yet, so the start folder is never
  // an empty string.
  call.startFolder = settings->LAST_IMAGESFOLDER.empty() ? "none" : settings->LAST_IMAGESFOLDER;
  call.pageFolder = MediaPageFolder();
  call.editorWidth = pageViewPort().EditorWidth();
  TImagesPlugin(settings->ProjectFolder(), settings).Execute(editor, call);
}

}  // namespace vlm
