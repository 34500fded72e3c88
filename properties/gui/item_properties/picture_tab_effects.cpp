// The effect list of the picture tab: each entry first takes every effect
// out of the picture's texts, then puts its own in. An entry that needs an
// answer the user does not give changes nothing, and the list shows the
// effect the picture has.
#include <QComboBox>
#include <QLineEdit>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "imaging/core/factory/scale_to_file.h"
#include "properties/core/item_properties/image_effects.h"
#include "properties/gui/item_properties/picture_tab.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

// Works on three texts: the picture's events, its link's events and the class box. ApplyEffect
// changes a copy of them and writes all three back only as its last step, so a missing answer just
// drops the copy and returns false. EffectChosen then calls ShowDetectedEffect to set the list
// from the texts. Roll-over and alert exclude a hint: ApplyEffect clears the hint before such an
// effect, and MakeRoomForTooltip clears the effect before a hint.
constexpr const char* kClearHintQuestion =
    "Hint settings cannot be used together with this effect.Clear Hint settings?";

// The hover picture of a roll-over: the chosen file scaled to the shown
// picture's size into the site's extimages folder as "<name>_over.jpg".
// Gives the written file's name; "" when cancelled or not written.
std::string WriteRolloverPicture(const std::string& projectFolder, int width, int height) {
  TWebIni* settings = WebIni();
  if (!settings) return {};
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return {};
  // Remembered as soon as a file is chosen, so the next chooser starts in the same folder.
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  const std::string folder = projectFolder + "web/extimages/";
  EnsureFolder(folder);
  std::string target = folder + RemoveFileExt(FileNameOf(chosen)) + "_over.jpg";
  std::string sizeText;
  if (!ScaleImageToFile(chosen, target, width, height, false, true, sizeText)) {
    ShowMessage("The picture could not be written to " + folder, kIconError);
    return {};
  }
  // Only the name goes back; ApplyEffect puts "../extimages/" before it.
  return FileNameOf(target);
}

}  // namespace

void PictureTab::ShowDetectedEffect() {
  ImageEffectTexts texts{ImageEvents, LinkEvents, ed_image_class->text().toStdString()};
  cmb_imageEffects->setCurrentIndex(DetectImageEffect(texts));
  // DetectImageEffect works on a copy and may change its image events, so these are taken back;
  // the link events and the class are only read.
  ImageEvents = texts.imageEvents;
}

// Takes out the overlib call and its closing nd() together. False comes back only when the user
// declines; with ask false there is no question.
bool PictureTab::ClearTooltip(bool ask) {
  if (ask && !AskYesNo(kClearHintQuestion, kIconQuestion)) return false;
  LinkEvents = ReplaceMarkedBlocks(LinkEvents, "onmouseover=\"return overlib(", ")\"", "");
  LinkEvents = ReplaceAllNoCase(LinkEvents, "onmouseout=\"nd();\"", "");
  return true;
}

bool PictureTab::MakeRoomForTooltip() {
  const int effect = cmb_imageEffects->currentIndex();
  if (effect != kEffectRollover && effect != kEffectAlert) return true;
  const std::string name = Trim(cmb_imageEffects->currentText().toStdString());
  if (!AskYesNo("Hint cannot be used together with " + name + " effect.Clear " + name + " effect?", kIconQuestion))
    return false;
  // The result needs no check: only roll-over and alert have a path that returns false.
  ApplyEffect(kEffectNone);
  // ApplyEffect changes the texts but not the list, so the entry is set here.
  cmb_imageEffects->setCurrentIndex(kEffectNone);
  return true;
}

void PictureTab::EffectChosen(int index) {
  if (!ApplyEffect(index)) ShowDetectedEffect();
}

bool PictureTab::ApplyEffect(int index) {
  const bool needsNoHint = index == kEffectRollover || index == kEffectAlert;
  // Must come before the copy below: ClearTooltip edits LinkEvents itself, and an earlier copy
  // would write the hint back at the end.
  if (needsNoHint && ContainsNoCase(LinkEvents, "return overlib") && !ClearTooltip(true)) return false;
  ImageEffectTexts texts{ImageEvents, LinkEvents, ed_image_class->text().toStdString()};
  ClearImageEffects(texts);
  switch (index) {
    case kEffectBlend: PrefixClass(texts.cssClass, "blend "); break;
    case kEffectRollover: {
      const std::string written = WriteRolloverPicture(projectFolder_, pictureWidth, pictureHeight);
      if (written.empty()) return false;
      // A name the picture already has is kept. Otherwise "cat.jpg" gives name="name_cat".
      if (!ContainsNoCase(texts.imageEvents, "name=\"")) {
        const std::string base = RemoveFileExt(FileNameOf(ImageFile));
        texts.imageEvents += " name=\"name_" + ReplaceNonWordChars(base, false) + "\"";
      }
      // The written name is escaped because it stands inside a quoted attribute: "cat_over.jpg"
      // gives rel="../extimages/cat_over.jpg".
      texts.linkEvents = "rel=\"../extimages/" + HtmlAttributeText(written) + "\" class=\"rover\"";
      if (needsLink) needsLink();
      break;
    }
    case kEffectAlert: {
      const std::string text = namePrompter().AskName("Text for alert:", "", "");
      if (text.empty()) return false;
      texts.imageEvents = AlertEffectEvents(text);
      break;
    }
    case kEffectBlendHover: texts.linkEvents += " class=\"imghover\""; break;
    case kEffectBehindDummy: {
      texts.imageEvents += " hide=\"true\"";
      // The parts are joined without a separator, so pageFolder_ is empty or ends in a slash:
      // "shop/" gives web/shop/wxsd75.gif. A file already there is kept.
      const std::string target = projectFolder_ + "web/" + pageFolder_ + "wxsd75.gif";
      if (!IsFile(target)) {
        EnsureFolder(FileFolderOf(target));
        CopyFileTo(ProgramFolder() + "webtemplates/___shared/images/wxsd75.gif", target);
      }
      break;
    }
    case kEffectZoom:
      // The size travels in rel, so an old rel goes first and one is left: a 320 by 200 picture
      // gets rel="320,200".
      texts.imageEvents = ReplaceMarkedBlocks(texts.imageEvents, "rel=\"", "\"", "", true);
      PrefixClass(texts.cssClass, "resize ");
      texts.imageEvents += " rel=\"" + std::to_string(pictureWidth) + "," + std::to_string(pictureHeight) + "\"";
      break;
    case kEffectReflection: PrefixClass(texts.cssClass, "reflect "); break;
    default: break;
  }
  ImageEvents = texts.imageEvents;
  LinkEvents = texts.linkEvents;
  ed_image_class->setText(QString::fromStdString(texts.cssClass));
  return true;
}

}  // namespace vlm::props
