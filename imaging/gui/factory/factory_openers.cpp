/*
 * Runs the image factory on one picture and stores the outcome in the project's temp images
 * folder. Both openers take the same path: make the folder, let an SVG through without a dialog,
 * open the work, run the dialog, collect the result and save the settings. The box size travels
 * from one run to the next through the shared "ifactory.ini". Cancelling or a picture error gives
 * an empty result, the error being shown as a message.
 */
#include "imaging/gui/factory/factory_openers.h"

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/factory/factory_box.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/factory_work.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/factory/text_factory_port.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/gui/factory/image_factory_dialog.h"

namespace vlm {
namespace {

// The project's temp images folder, made when missing; "" after saying why it cannot be.
std::string TempImagesFolder(const std::string& projectFolder) {
  const std::string temp = projectFolder + "tempimages/";
  try {
    EnsureFolder(temp);
    return temp;
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return {};
  }
}

bool IsSvg(const std::string& file) { return LowerAscii(ExtractFileExt(file)) == ".svg"; }

std::string BaseNameOf(const std::string& file) { return RemoveFileExt(FileNameOf(file)); }

// An SVG passes unchanged: the factory cannot edit it.
std::string StoreSvg(const std::string& fileName, const std::string& tempFolder) {
  return StoreFactoryOutput({.baseName = BaseNameOf(fileName),
                             .sourceFile = fileName,
                             .tempFolder = tempFolder,
                             .mainKind = kFactorySvg,
                             .popKind = kFactorySvg,
                             .useSourceMain = true});
}

// The opened work, or false after saying why the picture cannot be used.
bool OpenWork(FactoryWork& work, const std::string& fileName) {
  try {
    work.Open(fileName);
    // A picture that opens without pixels counts as a failure too, so callers go on only with
    // something to scale.
    if (!work.picture.isEmpty()) return true;
    ShowMessage("Cannot open picture (" + fileName + "): it has no pixels.", kIconError);
  } catch (const PictureError& error) {
    ShowMessage("Cannot open picture (" + std::string(error.what()) + ")", kIconError);
  }
  return false;
}

// The dialog on the prepared work; false when cancelled. OK remembers the box.
bool RunFactory(FactoryWork& work, TIFIni& settings, QWidget* parent, bool& resultIsSource) {
  // The dialog works on the caller's objects by reference. The box reaches only the settings in
  // memory here; the openers write them to disk afterwards, and a cancel leaves the remembered box
  // alone.
  Tfrm_ImageFactory dialog(work, settings, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings.MAINIMG_W = work.boxWidth;
  settings.MAINIMG_H = work.boxHeight;
  resultIsSource = dialog.ResultIsSource();
  return true;
}

// The result placed under a name of its own ("name||"), "" when that failed.
std::string CollectResult(const FactoryWork& work, bool resultIsSource) {
  const int kind = work.state.outputKind;
  // The name comes from the source picture and the content from the work's current file, so the
  // result is not named after a working file.
  return StoreFactoryOutput({.baseName = BaseNameOf(work.state.sourceFile),
                             .sourceFile = work.state.currentFile,
                             .tempFolder = work.TempFile(""),
                             .mainKind = kind,
                             .popKind = kind,
                             .useSourceMain = resultIsSource});
}

}  // namespace

std::string ScaleAndCropImage(const std::string& projectFolder, const std::string& fileName, int maxWidth,
                              int maxHeight, int cropWidth, int cropHeight, bool forceJpeg, QWidget* parent) {
  // With an empty folder the paths below would become relative to the current directory.
  if (projectFolder.empty()) return {};
  const std::string temp = TempImagesFolder(projectFolder);
  if (temp.empty()) return {};
  std::string stored;
  if (IsSvg(fileName)) {
    stored = StoreSvg(fileName, temp);
  } else {
    // A left edge of -1 means that no crop rectangle is remembered, so the dialog's Crop starts
    // from nearly the whole picture and not from a rectangle of an earlier one.
    LastCropRect().left = -1;
    TIFIni settings(projectFolder + "ifactory.ini");
    FactoryWork work(temp);
    work.state.forceJpeg = forceJpeg;
    work.state.outputKind = forceJpeg ? kFactoryJpeg : FactoryKindForFile(fileName);
    // Leaving here skips SaveToFile, so an unreadable picture does not rewrite "ifactory.ini".
    if (!OpenWork(work, fileName)) return {};
    work.cropWidth = cropWidth;
    work.cropHeight = cropHeight;
    // Has to follow the opening, since the decision needs the picture's real size.
    const FactoryBox box = DecideFactoryBox(work.curWidth, work.curHeight, maxWidth, maxHeight, cropWidth, cropHeight,
                                            settings.MAINIMG_W, settings.MAINIMG_H);
    work.boxWidth = box.width;
    work.boxHeight = box.height;
    // An error while fitting or collecting leaves stored empty, yet the clean-up and the saving of
    // the settings below still run.
    try {
      if (box.fitNow) work.FitToBox();
      bool resultIsSource = false;
      if (RunFactory(work, settings, parent, resultIsSource)) stored = CollectResult(work, resultIsSource);
    } catch (const PictureError& error) {
      ShowMessage(error.what(), kIconError);
    }
    DeleteFiles(temp + "crop.bmp|" + temp + "temp.bmp|");
    settings.SaveToFile();
  }
  // stored has the form "name||"; its first field is the file name that is joined to the folder.
  return stored.empty() ? std::string() : temp + GetField(stored, 1);
}

std::string ScaleCropSinglePicture(const std::string& projectFolder, const std::string& fileName,
                                   std::vector<std::string>& selection, QWidget* parent) {
  const std::string temp = TempImagesFolder(projectFolder);
  if (temp.empty()) return {};
  if (IsSvg(fileName)) return StoreSvg(fileName, temp);
  const std::string listFile = projectFolder + "scalepic.txt";
  // Lines from the file replace the caller's selection; without the file the caller's lines stand.
  if (IsFile(listFile)) selection = SplitTextLines(LoadTextFile(listFile));
  DeleteFiles(temp + "expert.bmp");
  TIFIni settings(projectFolder + "ifactory.ini");
  FactoryWork work(temp);
  work.state.outputKind = FactoryKindForFile(fileName);
  std::string result;
  if (OpenWork(work, fileName)) {
    work.boxWidth = settings.MAINIMG_W;
    work.boxHeight = settings.MAINIMG_H;
    try {
      bool resultIsSource = false;
      if (RunFactory(work, settings, parent, resultIsSource)) {
        // The result can only take the place of a single line. With no line or several, the user
        // gets the message, nothing is collected and the selection stays as it is.
        if (selection.size() != 1) {
          ShowMessage("multiple images here?", kIconWarning);
        } else if (const std::string stored = CollectResult(work, resultIsSource); !stored.empty()) {
          // The whole "name||" entry is kept here, not just the name as in ScaleAndCropImage.
          selection[0] = stored;
          result = "&SLIDESHOW=FALSE&";
        }
      }
    } catch (const PictureError& error) {
      ShowMessage(error.what(), kIconError);
    }
  }
  // Runs after a cancel or a failed opening as well, which writes the lines back unchanged. A
  // failure to save is only reported, and the result still stands.
  try {
    SaveTextFile(listFile, JoinTextLines(selection));
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
  }
  DeleteFiles(temp + "expert.bmp");
  settings.SaveToFile();
  return result;
}

}  // namespace vlm
