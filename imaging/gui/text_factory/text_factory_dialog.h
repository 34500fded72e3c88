// "Text Factory": the image factory's layer editor. On a copy of the work
// picture it places a text, lays a second picture over it with an opacity,
// or chooses a crop rectangle; Enter or a double click accepts, Escape
// leaves the picture as it was. The text settings and the window's place
// are kept in the image factory's settings.
#pragma once
#include <QDialog>
#include <QImage>
#include <string>

#include "imaging/core/text_factory/text_factory_rules.h"
#include "imaging/gui/text_factory/text_layer_painter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace vlm {

class LayerCanvas;
class TIFIni;

class TtextFactory : public QDialog {
  Q_OBJECT

 public:
  explicit TtextFactory(QWidget* parent = nullptr);
  ~TtextFactory() override;

  TIFIni* Settings = nullptr;  // not owned
  bool CropMode = false;

  void SetImage(const QImage& picture);
  void BeginText(const FrameRect& rect);
  void BeginCrop(const FrameRect& rect);
  // Asks for a picture of the program's bmp/blend/ folder; false when none
  // was chosen or it could not be read (said in a message).
  bool OpenPictureLayer();
  // The picture with its layer, at 1:1; the layer goes.
  QImage Flatten();
  // Crops to the selected frame (cut to the picture) and starts again on
  // the whole new picture.
  void ApplyCrop();
  TextLayerLook Look() const;

  LayerCanvas* ImgView;
  QWidget* panel_textLayer;
  QLineEdit* ed_texttodraw;
  QComboBox* comboFonts;
  QComboBox* comboFontSize;
  QToolButton *btn_bold, *btn_italic, *btn_underline;
  QLineEdit *ed_FontColor, *ed_ShadowColor;
  QPushButton *btn_FontColor, *btn_ShadowColor;
  QSlider* cb_TextOpacity;
  QSlider* gb_ShadowWidth;
  QCheckBox* chb_blurred;
  QWidget* pnlBitmapLayer;
  QSlider* LayerOpacity;
  QCheckBox* chb_interpolated;
  QCheckBox* chb_cropped;
  QPushButton* btn_scale100;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillFonts();
  void LoadSettings();
  void StoreSettings();
  void Accept();
};

}  // namespace vlm
