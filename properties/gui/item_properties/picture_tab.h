// The picture tab of the item properties dialog: the picture's preview and
// texts (source, alternative text, title, id, class), its effect, events and
// image map on the left; its CSS panels, float and vertical alignment and
// the picture presets on the right. The dialog puts the URL group under the
// left column. Nothing here writes into the page: the caller reads the
// controls and the texts after OK.
#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "content/gui/editor_display/template_button_paint.h"
#include "document/core/document.h"
#include "properties/gui/html_editors/page_text_memo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vlm::props {

class PanelStack;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TMarginGroup;
class TTransformGroup;
class TTransitionsGroup;

// How the project draws its template buttons, for a button's preview.
struct TemplateButtonPreview {
  TemplateButtonLook look;
  TemplateButtonPictures pictures;
  QFont font;  // the caption's
};

struct PictureLoad {
  std::optional<richdoc::Graphic> graphic;
  std::string params;  // the item's tag
  std::string name;    // the item's name list "file|source|kind"
  std::string kind;    // the object type, "NONE" for a plain picture
  int alignCode = 0;
  bool sizeLocked = false;
  std::string projectFolder, pageFolder;  // folders end with "/"
  PageTextEncoding encoding;
  std::optional<TemplateButtonPreview> templateButton;  // none: the project has no template buttons
};

// A picture file chosen to replace the shown one, read for the page.
struct ChosenPicture {
  std::string path;
  richdoc::Graphic graphic;
};

class PictureTab : public QWidget {
  Q_OBJECT

 public:
  explicit PictureTab(QWidget* parent = nullptr);

  // Everything but the URL group; LinkEvents is the link's events text.
  void Load(const PictureLoad& load, const std::string& linkEvents);
  // Shows a picture in the preview; false (after "image error 21") when it
  // cannot be shown.
  bool SetPreviewImage(const richdoc::Graphic& graphic);

  // The float toggles: 0 none, 1 left, 2 right.
  int FloatCode() const;
  // The item's alignment: the float, else the vertical-alignment entry (0, 3..10).
  int AlignCode() const;
  bool SourceEnabled() const;
  // Before a tooltip: a roll-over or alert effect cannot stay beside it; the
  // user is asked to drop it. False when the user keeps it.
  bool MakeRoomForTooltip();

  QVBoxLayout* leftColumn;
  QLabel* ima_web_properties;
  QCheckBox* chb_imasizelock;
  QPushButton* btn_replaceImage;
  QPushButton* btn_restoresize;
  QLabel* lab_source;
  QLineEdit* ed_source_properties;
  QLineEdit* ed_image_altW;
  QLineEdit* ed_image_titleW;
  QLineEdit* ed_image_idW;
  QLineEdit* ed_image_class;
  QComboBox* cmb_imageEffects;
  QPushButton* btn_ImageEvents;
  QPushButton* btn_map;
  QWidget* panel_css;
  PanelStack* panels;
  TBorderRadiusGroup* group_borderradius;
  TBorderGroup* group_border;
  TMarginGroup* group_margin;
  TBoxShadowGroup* group_shadow;
  TTransformGroup* group_transform;
  TTransitionsGroup* group_transitions;
  QComboBox* cmb_imageVAlign;
  QToolButton* btn_floatleft;
  QToolButton* btn_floatright;
  QToolButton* btn_floatnone;
  QComboBox* cmb_templates;
  QPushButton* btn_saveAsPreset;

  std::string ItemName, ImageFile, ObjectKind;
  QString LoadedSource;
  std::string ImageEvents;  // the picture's own attributes and events
  std::string ImageMap;
  std::string LinkEvents;  // the link's, changed by the effects
  // The picture the Replace button chose, shown in the preview and put
  // into the page after OK; the size Restore Size asked for.
  std::optional<ChosenPicture> replacement;
  bool ImageReplaced = false;
  int LinkMode = 0;  // 0 a plain link; the slideshow kinds keep their link
  bool sizeRestored = false;
  int pictureWidth = 0, pictureHeight = 0;  // the shown picture's own size

  // Chooses and reads the replacing picture; none when cancelled. Set by the caller.
  std::function<std::optional<ChosenPicture>()> chooseReplacement;
  // An empty URL gets "javascript:void(0);" when an effect or events need a link.
  std::function<void()> needsLink;

 private:
  void ApplyCss(const std::string& params, int alignCode);
  // A CSS button's preview: the button drawn from its CSS and caption.
  void ShowCssButton(const std::string& params, const std::string& caption);
  // A template button's preview, drawn with the caption as typed.
  void ShowTemplateButton();
  void SetFloat(int floatCode);
  // The effects (picture_tab_effects.cpp).
  void EffectChosen(int index);
  bool ApplyEffect(int index);
  void ShowDetectedEffect();
  bool ClearTooltip(bool ask);
  void EditImageEvents();
  void EditImageMap();
  void ShowMapState();
  void PresetChosen(int index);
  void SaveAsPreset();
  void LoadPresetNames();
  void Replace();

  std::string projectFolder_, pageFolder_;
  PageTextEncoding encoding_;
  std::optional<TemplateButtonPreview> templateButton_;
};

}  // namespace vlm::props
