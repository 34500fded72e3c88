// The image factory's work on one picture, without the window: the picture
// it shows, the box it scales into, its edits and the work files in the
// project's temp images folder ("if_temp.bmp" before the last edit,
// "temp.bmp" the edited picture, "crop.bmp" the last crop, "temp_main" + an
// extension the result). The dialog only wires its controls to this.
#pragma once
#include <string>

#include "imaging/core/effects/effect_random.h"
#include "imaging/core/factory/save_choice.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

class FactoryWork {
 public:
  // TempFolder ends in "/".
  explicit FactoryWork(std::string tempFolder);
  // Deletes the work bitmaps ("if_temp.bmp", "if_temp_pop.bmp").
  ~FactoryWork();
  FactoryWork(const FactoryWork&) = delete;
  FactoryWork& operator=(const FactoryWork&) = delete;

  std::string TempFile(const std::string& name) const { return tempFolder_ + name; }
  // JPEG quality 80; PNG and GIF 8 (PNG's compression level).
  int OutputQuality() const;
  // The result file of the chosen kind ("temp_main" + extension).
  std::string OutputFile() const;

  // The source loaded and made opaque; throws PictureError naming it.
  void Open(const std::string& sourceFile);
  // The picture made opaque and kept as the work bitmap.
  void NormalizeTo24Bit();
  // Keeps the picture as the work bitmap, the state Undo returns to.
  void SaveWorkBitmap();
  // Loads the file and fits it into the box (both sizes above 0; smaller
  // pictures grow) or keeps its size, then writes the result file.
  void LoadAndFit(const std::string& file, int maxWidth, int maxHeight);
  // The picture and the current size after an opener fitted it into the box.
  void FitToBox();

  // Page 0: "-" and "+" make the box a fifth smaller or larger and fit the
  // picture into the square of its new width.
  void ScaleBy(bool bigger);
  // The scale preset: the picture fitted into Width × Height, the new box.
  void ScaleTo(int width, int height);
  // Back to the source picture, unscaled.
  void ReloadOriginal();
  // The source picture as Reload shows it, for the crop editor.
  Picture OriginalPicture() const;
  // A crop accepted in the crop editor replaces the reloaded picture.
  void AcceptCrop(const Picture& cropped);
  // With a fixed crop size, the picture is fitted into the box again.
  void RefitToCropBox();
  // Ctrl-drag: the rectangle's part (right and bottom included) of the picture.
  void CropRegion(PictureRect rect);

  // Page 1: each edit keeps the picture before it for Undo.
  void ApplyEffect(int tag, int value, EffectRandom& random);
  void ApplyTint(int u, int v);
  // The lightness slider's position (−25 to 25) over the picture as it was
  // at the first move after a reset.
  void SetLightness(int position);
  void Undo();
  void Rotate90();
  // Back to the crop (or the source), refitted when it had been scaled.
  void ReloadEffects();
  // The flattened picture of the blend or text editor.
  void AcceptLayered(const Picture& flattened);

  // Page 2: Use source shows the current file again; Save as encodes the
  // work bitmap in the output kind. Gives the file whose size is shown.
  std::string ApplySaveChoice(bool useSourceChecked, bool saveAsChecked);
  // Finish: writes the result file unless the one there is what the user
  // chose. Gives whether the source itself is the result.
  bool Finish(bool useSourceChecked, bool useSourceEnabled);
  // Encodes the picture into the result file of the output kind.
  void WriteOutput();

  FactoryState state;
  Picture picture;  // what the dialog shows
  std::string cropFile;
  int cropWidth = 0, cropHeight = 0;  // a fixed output box after a crop; 0 = none
  int boxWidth = 0, boxHeight = 0;
  int lastBoxWidth = 0, lastBoxHeight = 0;
  int curWidth = 0, curHeight = 0;
  bool lightnessMarked = false;

 private:
  // The current file fitted into Width × Height, kept as the work bitmap.
  void FitInto(int width, int height);
  void SaveEdited();
  bool CurrentIsGif() const;

  std::string tempFolder_;
};

}  // namespace vlm
