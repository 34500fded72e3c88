// Template Settings: the controls filled from the model and read back into it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "foundation/core/colours/colours.h"
#include "foundation/gui/colours/color_edit.h"
#include "site/gui/dialogs/template_settings_dialog.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// Empty text and "none" both mean that no colour is set, so they clear the box and are not passed
// to HtmlToColor.
void ShowColour(QLineEdit* box, const std::string& text) {
  if (text.empty() || text == "none")
    ClearColorEdit(box);
  else
    SetColorEdit(box, HtmlToColor(text), true);
}

// Two overloads, so ReadControls can treat text boxes and lists alike; for a list it is the shown
// text that counts, not the index.
std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string Text(const QComboBox* combo) { return combo->currentText().toStdString(); }

}  // namespace

// Fills model_ from the settings and copies it into the controls. ReadControls is the counterpart:
// a setting added here needs a line there too, or the user's change to it is lost on Ok.
void Tweb_templatesettings_frm::LoadSettings() {
  TemplateSettingsModel& m = model_;
  m.Load(settings_);
  // These three lists depend on the loaded model, so they are filled first; a selection made
  // before its entries exist would have nothing to match.
  SetItems(*cmb_multiboxSchema, m.multiboxSchemas);
  SetItems(*cmb_timelinepreset, m.timelinePresets);
  SetItems(*cmb_floatLogin, m.floatLogins);

  SelectText(*cmb_multiboxSchema, m.multiboxSchema);
  cmb_multiboxOverlay->setChecked(m.multiboxOverlay);
  cmb_multiboxFade->setChecked(m.multiboxFade);
  // Selecting in code does not emit activated, so the preview handler from the constructor does
  // not run and the picture has to be set here. The float login preview below needs the same.
  ShowPreview(ima_multibox, m.MultiboxPreview());
  ed_oepgaleries_scalesize->setText(Q(m.galleryScale));
  ed_oepgaleries_minsize->setText(Q(m.galleryMin));
  ed_oepgaleries_maxsize->setText(Q(m.galleryMax));
  ed_oepgaleries_margin->setText(Q(m.galleryMargin));
  SelectText(*cmb_timelinepreset, m.timelinePreset);
  chb_slideIIIMouseover->setChecked(m.slideMouseover);
  chb_oldslideshow2->setChecked(m.oldSlideshow);
  // The spin box clamps a value outside its range, and ReadControls then takes the clamped one.
  // The image margin behaves alike: a stored -5 would show as 0, and Ok would pass 0 on.
  ud_slideshow_speed->setValue(m.slideshowSpeed);

  SelectText(*cmb_floatLogin, m.floatLogin);
  chb_FloatInSheet->setChecked(m.floatInSheet);
  ShowPreview(ima_float, m.FloatPreview());

  chb_templateSearch->setChecked(m.useSearch);
  ShowColour(ed_searchResColor, m.searchResultColour);
  btn_searchzebra->setChecked(m.zebra);
  btn_searchadvanced->setChecked(m.advanced);
  btn_searchtemplatebutton->setChecked(m.templateButton);
  // Hiding affects only the display. The box still carries its checked state, so ReadControls
  // hands the loaded value back unchanged.
  btn_searchtemplatebutton->setVisible(m.templateButtonVisible);
  btn_searchpartial->setChecked(m.partial);
  chb_searchAereas->setChecked(m.editableAreas);
  btn_searchLive->setChecked(m.live);
  // A disabled box cannot be clicked but keeps the state set above, so the stored choice survives
  // Ok.
  btn_searchLive->setEnabled(m.liveEnabled);
  btn_searchGet->setChecked(m.useGet);
  chb_search_loadmore->setChecked(m.loadMore);

  SelectText(*chb_rankingpreset, m.rankingPreset);
  btn_rankingdirect->setChecked(m.rankingDirect);
  // The three positions are fixed as font, background and area; ReadControls must use the same
  // order or the colours change places on the next Ok.
  ShowColour(ed_ranking_fontcolor, m.rankingColours[0]);
  ShowColour(ed_ranking_bgcolor, m.rankingColours[1]);
  ShowColour(ed_ranking_areacolor, m.rankingColours[2]);

  SelectText(*cmb_captchasize, m.captchaSize);
  SelectText(*cmb_captchatheme, m.captchaTheme);
  // Has to follow both selections, because it copies the texts of the two lists back into the
  // model; called earlier, it would overwrite the loaded values with the old ones.
  UpdateCaptchaPreview();

  SelectText(*cmb_mobile_version, m.mobileVersion);
  chb_mobileScrollTitle->setChecked(m.scrollTitle);
  chb_hidefirstpage->setChecked(m.showFirstPageMobile);
  ed_menuCaption->setText(Q(m.menuCaption));
  // Loaded among the mobile values, although its box sits on the responsive page.
  ShowColour(ed_iconsColor, m.mobileIconsColour);

  SelectText(*cmb_html_version, m.htmlVersion);
  SelectText(*cmb_html5align, m.html5Align);
  // Reads the version list, so it comes after that list's selection.
  UpdateHtml5Controls();
  chb_seo_imageDimensions->setChecked(m.imageDimensions);
  chb_useAltTagMenus->setChecked(m.altOnAllImages);
  chb_smoothscroll->setChecked(m.smoothScroll);
  chb_inputcolorvaidation->setChecked(m.inputsColourValidation);
  btn_smartprint->setChecked(m.smartPrint);
  chb_ie8support->setChecked(m.ie8Support);
  chb_BLOCKSNOTALIGNED->setChecked(m.blocksNotAligned);
  ShowColour(ed_editor_color, m.editorColour);

  // Visibility and enabling come from the model, separately from the checked state, so a hidden or
  // locked box still holds the project's value.
  chb_responsive->setVisible(m.responsiveVisible);
  chb_responsive->setEnabled(m.responsiveEnabled);
  chb_responsive->setChecked(m.responsive);
  ud_marginimages->setValue(m.marginImages);
  edt_minTemplatewidth->setText(Q(m.minTemplateWidth));

  chb_backtotop->setChecked(m.backToTop);
  ShowColour(ed_backtotopcolor, m.backToTopColour);
  ShowColour(ed_backtotopBgcolor, m.backToTopBackground);
}

// Copies the controls into model_ without checking them; numbers typed into text boxes, such as
// the gallery sizes, stay text. The flags that only steer the display, such as liveEnabled, are
// not read back and keep their loaded values.
void Tweb_templatesettings_frm::ReadControls() {
  TemplateSettingsModel& m = model_;
  m.multiboxSchema = Text(cmb_multiboxSchema);
  m.multiboxOverlay = cmb_multiboxOverlay->isChecked();
  m.multiboxFade = cmb_multiboxFade->isChecked();
  m.galleryScale = Text(ed_oepgaleries_scalesize);
  m.galleryMin = Text(ed_oepgaleries_minsize);
  m.galleryMax = Text(ed_oepgaleries_maxsize);
  m.galleryMargin = Text(ed_oepgaleries_margin);
  m.timelinePreset = Text(cmb_timelinepreset);
  m.slideMouseover = chb_slideIIIMouseover->isChecked();
  m.oldSlideshow = chb_oldslideshow2->isChecked();
  m.slideshowSpeed = ud_slideshow_speed->value();
  m.floatLogin = Text(cmb_floatLogin);
  m.floatInSheet = chb_FloatInSheet->isChecked();
  m.useSearch = chb_templateSearch->isChecked();
  // Takes whatever the box shows, so a colour typed by hand reaches the model here, while one
  // chosen with the button has already been stored.
  m.searchResultColour = Text(ed_searchResColor);
  m.zebra = btn_searchzebra->isChecked();
  m.advanced = btn_searchadvanced->isChecked();
  m.templateButton = btn_searchtemplatebutton->isChecked();
  m.partial = btn_searchpartial->isChecked();
  m.editableAreas = chb_searchAereas->isChecked();
  m.live = btn_searchLive->isChecked();
  m.useGet = btn_searchGet->isChecked();
  m.loadMore = chb_search_loadmore->isChecked();
  m.rankingPreset = Text(chb_rankingpreset);
  m.rankingDirect = btn_rankingdirect->isChecked();
  m.rankingColours[0] = Text(ed_ranking_fontcolor);
  m.rankingColours[1] = Text(ed_ranking_bgcolor);
  m.rankingColours[2] = Text(ed_ranking_areacolor);
  m.captchaSize = Text(cmb_captchasize);
  // Read even when the format list is hidden, so switching the type away from "recaptcha" does not
  // drop the chosen format. The paragraph choice for HTML5 is kept in the same way.
  m.captchaTheme = Text(cmb_captchatheme);
  m.mobileVersion = Text(cmb_mobile_version);
  m.scrollTitle = chb_mobileScrollTitle->isChecked();
  m.showFirstPageMobile = chb_hidefirstpage->isChecked();
  m.menuCaption = Text(ed_menuCaption);
  // Goes through GetColorEditValue, where the other colour boxes hand over their plain text.
  m.mobileIconsColour = GetColorEditValue(ed_iconsColor).toStdString();
  m.htmlVersion = Text(cmb_html_version);
  m.html5Align = Text(cmb_html5align);
  m.imageDimensions = chb_seo_imageDimensions->isChecked();
  m.altOnAllImages = chb_useAltTagMenus->isChecked();
  m.smoothScroll = chb_smoothscroll->isChecked();
  m.inputsColourValidation = chb_inputcolorvaidation->isChecked();
  m.smartPrint = btn_smartprint->isChecked();
  m.ie8Support = chb_ie8support->isChecked();
  m.blocksNotAligned = chb_BLOCKSNOTALIGNED->isChecked();
  m.editorColour = Text(ed_editor_color);
  m.responsive = chb_responsive->isChecked();
  m.marginImages = ud_marginimages->value();
  m.minTemplateWidth = Text(edt_minTemplatewidth);
  m.backToTop = chb_backtotop->isChecked();
  m.backToTopColour = Text(ed_backtotopcolor);
  m.backToTopBackground = Text(ed_backtotopBgcolor);
}

// The controls must be read first, or Save would write the values from loading. NotSaved is the
// one result that counts as failure; any other follow-up returns true and lets the Ok handler
// close the dialog. After a failure the next Ok reads the controls afresh.
bool Tweb_templatesettings_frm::SaveSettings() {
  ReadControls();
  return model_.Save(settings_, services_) != TemplateFollowUp::NotSaved;
}

}  // namespace vlm
