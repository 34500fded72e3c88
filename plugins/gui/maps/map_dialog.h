// The map widget's dialog (caption "Google Maps"): the place, size, border,
// controls and info window of the map, markers and custom overlays, the
// style rules per map feature, presets, and a preview in the embedded browser.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/maps/map_style.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

class PresetBar;
struct PluginEditorCall;

class Tfrm_GoogleMaps : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_GoogleMaps(int charset, QWidget* parent = nullptr);
  ~Tfrm_GoogleMaps() override;

  void LoadParams(const std::string& params);
  // The "&key=value" pairs ending with "&"; the key left out with NoKey.
  std::string GetParams(bool noKey);
  void UpdatePreview();
  // "Add Marker": false (with a message) when the marker has no valid position.
  bool AddMarker();

  QTabWidget* tabs;
  QLineEdit *ed_key, *ed_address, *ed_geokey, *ed_markercaption, *ed_mapHeight, *ed_mapWidth, *ed_mapid,
      *ed_gm_BorderSize, *ed_mapBorderColor, *ed_directionscaption, *ed_markerGeokey, *ed_markeradress,
      *ed_marker_caption, *ed_styleHue, *ed_styleColor;
  QPlainTextEdit *ed_infotextw, *memo_customscripts, *ed_infotextw_addm;
  QComboBox *cmb_info_type, *chb_BorderStyle, *cmb_defaultMT, *cmb_navigation_controls, *cmb_maptype, *cmb_sensing,
      *cmb_feature;
  QSpinBox* ud_zoom;
  QCheckBox *chb_mapScale, *chb_overview, *chb_route, *chb_scrollwheel, *chb_styleSimplified, *chb_styleInvert;
  QSlider *ud_styleSaturation, *ud_styleLightness, *ud_styleGamma;
  QPushButton *btn_getkey, *btn_getkeyfromaddr, *btn_BorderColor, *btn_addmarker, *btn_hue, *btn_styleColor,
      *btn_resetStyle, *btn_refresh, *btn_documentation;
  browser::BrowserView* chrome;
  PresetBar* presets;

 private:
  void BuildClientTab();
  void BuildAdvancedTab();
  void BuildStylingTab();
  void StoreStyleControls();
  void ShowStyleFeature();
  std::string PreviewFile() const;

  int charset_;
  MapStyle style_;
};

// The editor entry: the new tag on OK (the key kept as the project's map
// key), the tag unchanged on Cancel.
std::string EditMapPlugin(const PluginEditorCall& call);

}  // namespace vlm
