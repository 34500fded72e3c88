// "Template Settings": the open project's output options on ten pages chosen
// by the labels on the left. OK stores them and builds what they need;
// colours picked with the colour buttons are stored at once.
#pragma once
#include <map>

#include "foundation/gui/dialogs/default_dialog.h"
#include "site/core/dialogs/template_settings_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace vlm {

class TWebIni;

class Tweb_templatesettings_frm : public TfrmDefaultDialog {
  Q_OBJECT
 public:
  Tweb_templatesettings_frm(TWebIni& settings, TemplateSettingsServices& services, QWidget* parent = nullptr);

  // Pages 1 to 10; another number hides them all.
  void ShowPage(int page);
  void LoadSettings();
  // False when web.ini could not be written (the dialog stays open).
  bool SaveSettings();
  void UpdateCaptchaPreview();
  void UpdateHtml5Controls();

 private:
  QListWidget* sideLabels;
  QStackedWidget* pages;
  QLabel* lab_title;
  QLabel* label_description;
  // 1 Float login
  QComboBox* cmb_floatLogin;
  QLabel* ima_float;
  QCheckBox* chb_FloatInSheet;
  // 2 Search
  QCheckBox *chb_templateSearch, *btn_searchzebra, *btn_searchadvanced, *btn_searchtemplatebutton;
  QCheckBox *btn_searchpartial, *chb_searchAereas, *btn_searchLive, *btn_searchGet, *chb_search_loadmore;
  QLineEdit* ed_searchResColor;
  // 3 Ranking
  QComboBox* chb_rankingpreset;
  QLineEdit *ed_ranking_fontcolor, *ed_ranking_bgcolor, *ed_ranking_areacolor;
  QCheckBox* btn_rankingdirect;
  // 4 Mobile
  QComboBox* cmb_mobile_version;
  QCheckBox *chb_mobileScrollTitle, *chb_hidefirstpage;
  QLineEdit* ed_menuCaption;
  // 5 Captcha
  QComboBox *cmb_captchasize, *cmb_captchatheme;
  QLabel *lab_cpatchaformat, *ima_captcha;
  // 6 Images
  QComboBox* cmb_timelinepreset;
  QSpinBox* ud_slideshow_speed;
  QCheckBox *chb_slideIIIMouseover, *chb_oldslideshow2;
  // 7 Multibox
  QComboBox* cmb_multiboxSchema;
  QLabel* ima_multibox;
  QCheckBox *cmb_multiboxOverlay, *cmb_multiboxFade;
  // 8 Galleries
  QLineEdit *ed_oepgaleries_scalesize, *ed_oepgaleries_minsize, *ed_oepgaleries_maxsize, *ed_oepgaleries_margin;
  // 9 Global
  QComboBox *cmb_html_version, *cmb_html5align;
  QLabel* lab_cmb_html5align;
  QLineEdit *ed_editor_color, *ed_backtotopcolor, *ed_backtotopBgcolor;
  QCheckBox *chb_seo_imageDimensions, *chb_useAltTagMenus, *chb_smoothscroll, *chb_inputcolorvaidation;
  QCheckBox *btn_smartprint, *chb_ie8support, *chb_backtotop, *chb_BLOCKSNOTALIGNED;
  // 10 Responsive
  QCheckBox* chb_responsive;
  QLineEdit *ed_iconsColor, *edt_minTemplatewidth;
  QSpinBox* ud_marginimages;
  // The colour buttons and the box each one sets.
  std::map<QPushButton*, std::pair<QLineEdit*, TemplateColour>> colourButtons;

  QWidget* AddPage(const char* sideName, const char* caption, const char* panelName);
  QLineEdit* ColourBox(QWidget* page, const char* caption, const char* boxName, const char* buttonName,
                       TemplateColour colour);
  void PickBoxColour(QPushButton* button);
  void ShowPreview(QLabel* picture, const std::string& file);
  void ReadControls();

  TWebIni& settings_;
  TemplateSettingsServices& services_;
  TemplateSettingsModel model_;
};

// Runs the dialog on a page of the open project's settings; its modal result.
int ShowTemplateSettings(int page);

}  // namespace vlm
