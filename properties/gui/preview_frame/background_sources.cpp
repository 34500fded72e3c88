/*
 * Gives a background panel its picture from one of two sources: a file the user chooses, which is
 * processed and copied into the project, or a generator installed at run time.
 * ExtImagesBackgroundHooks attaches both to a panel stack, and each ends by writing the picture's
 * name into BgImage. A generator must be installed through SetBackgroundGenerator before requests
 * can succeed. ShowGeneratedLayout is a separate step that sets the panel's colour, repeat and
 * position from a layout.
 */
#include "properties/gui/preview_frame/background_sources.h"

#include <QLineEdit>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/not_built.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/colours/color_edit.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

// A local static is constructed on first use, so a generator can be installed even during the
// start-up of other static objects.
BackgroundGenerator& InstalledBackgroundGenerator() {
  static BackgroundGenerator generator;
  return generator;
}

}  // namespace

void SetBackgroundGenerator(BackgroundGenerator generator) { InstalledBackgroundGenerator() = std::move(generator); }

// Returns false with the field untouched if there are no settings, no file is chosen or no picture
// is produced. The folder of the chosen file is remembered even when the processing then fails.
bool ChoosePictureInto(QLineEdit& field, const std::string& projectFolder, const std::vector<std::string>& folders,
                       const std::string& urlPrefix) {
  TWebIni* settings = WebIni();
  if (!settings) return false;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return false;
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  const std::string produced = GetField(imageFactoryServices().ScaleAndCropImage(chosen, 0, 0, 0, 0, false), 1);
  if (produced.empty()) return false;
  const std::string name = FileNameOf(produced);
  for (const std::string& folder : folders) {
    // The paths are joined as plain text, so projectFolder and each folder must end in a slash, as
    // "web/extimages/" does.
    EnsureFolder(projectFolder + folder);
    CopyFileTo(produced, projectFolder + folder + name);
  }
  // The produced file is only the source for the copies, so it may go only after the loop has
  // served each folder.
  DeleteFiles(produced);
  field.setText(QString::fromStdString(urlPrefix + name));
  return true;
}

bool ChoosePanelBackgroundPicture(TBackgroundGroup& panel, const std::string& projectFolder,
                                  const std::vector<std::string>& folders, const std::string& urlPrefix) {
  return ChoosePictureInto(*panel.BgImage, projectFolder, folders, urlPrefix);
}

void ExtImagesBackgroundHooks(PanelStack& stack, const std::string& urlPrefix, const std::string& generatedFile) {
  // The hooks run after this function has returned, so they hold their own copies of the strings.
  // They ask for the settings on each call and so use the project open at that time.
  stack.SetBackgroundHooks(
      [urlPrefix](TBackgroundGroup& panel) {
        if (const TWebIni* settings = WebIni())
          ChoosePanelBackgroundPicture(panel, settings->ProjectFolder(), {"web/extimages/"}, urlPrefix);
      },
      [urlPrefix, generatedFile](TBackgroundGroup& panel) {
        const TWebIni* settings = WebIni();
        if (!settings) return;
        // With an empty prefix the field gets the image just as the generator returned it; with
        // the prefix "img/", "x/a.png" becomes "img/a.png".
        RunPanelBackgroundGenerator(panel, settings->ProjectFolder(), "patterns", urlPrefix.empty(), generatedFile,
                                    [urlPrefix](const std::string& image) {
                                      return urlPrefix.empty() ? image : urlPrefix + FileNameOf(image);
                                    });
      });
}

void ShowGeneratedLayout(TBackgroundGroup& panel, const BackgroundLayout& layout) {
  if (layout.gradient) {
    // The end colour counts as the last one, or the middle colour if there is no end. With
    // neither, the panel stays unchanged.
    TColor last = HtmlToColor(layout.end);
    if (last == clNone) last = HtmlToColor(layout.mid);
    if (last == clNone) return;
    SetColorEdit(panel.BgColor, last, true);
    // The picture carries the gradient; beyond it the page shows its last colour.
    panel.SetRepeatText(layout.orientation == kGradientLeft2Right ? "repeat-y" : "repeat-x");
    panel.SetPositionText("top left");
    return;
  }
  SetColorEdit(panel.BgColor, HtmlToColor(layout.overlay), true);
  // A horizontal repeat with amount 3 gives "repeat-x" at the top left, but with amount 1 it gives
  // plain "repeat". With kRepeatBoth and a larger amount, the panel keeps its repeat and position.
  if (layout.repeat == kRepeatNone || layout.amount <= 1) {
    panel.SetRepeatText("repeat");
  } else if (layout.repeat != kRepeatBoth) {
    panel.SetRepeatText(layout.repeat == kRepeatHorizontal ? "repeat-x" : "repeat-y");
    panel.SetPositionText("top left");
  }
}

bool GenerateBackground(BackgroundGeneratorRequest& request) {
  const BackgroundGenerator& generator = InstalledBackgroundGenerator();
  if (!generator) {
    SayNotInThisVersion("The background generator");
    return false;
  }
  return generator(request);
}

bool RunPanelBackgroundGenerator(TBackgroundGroup& panel, const std::string& projectFolder, const std::string& kind,
                                 bool nameOnly, const std::string& defaultFile,
                                 const std::function<std::string(const std::string&)>& fieldAfterwards) {
  // The values are matched to the request's members by position, so their order must follow the
  // struct. The panel's present colour and picture go in as the starting point.
  BackgroundGeneratorRequest request{
      panel.BgColor->text().toStdString(), panel.BgImage->text().toStdString(), kind, nameOnly, defaultFile,
      projectFolder + "web/extimages/"};
  // On failure the panel keeps its picture; on success the generator has left the new one in
  // request.image.
  if (!GenerateBackground(request)) return false;
  panel.BgImage->setText(QString::fromStdString(fieldAfterwards(request.image)));
  return true;
}

}  // namespace vlm::props
