/*
 * Builds the ten settings pages in code and handles what happens while they are open: page
 * changes, previews, dependent controls and colour picking. The side list, the page stack and the
 * title table share one order, and ShowPage uses a single number to index all three. Choices that
 * affect a preview are copied into model_ at once, since the model names the picture file. The
 * constructor ends with LoadSettings, and Ok closes the dialog only if SaveSettings succeeds.
 * Colours picked by button go straight to the settings and do not wait for Ok.
 */
#include "site/gui/dialogs/template_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "site/core/settings/web_ini.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// Heading and explanation shown above a page; an empty description simply blanks the label.
struct PageText {
  const char* title;
  const char* description;
};

// Indexed by page number minus one, so the entries must stay in the order of the AddPage calls in
// the constructor. Page 5, for example, reads entry 4, the captcha texts. A new page needs an
// entry at the same position, or ShowPage reads the wrong text or runs past the end.
constexpr PageText kPageTexts[] = {
    {"FLOAT LOGIN OPTIONS", "Float login is retractable top/left bar used to login/register on website."},
    {"SEARCH OPTIONS", "Options for built-in search functioanlity"},
    {"RANKING OPTIONS", ""},
    {"MOBILE TEMPLATE ", "Template options for mobile website"},
    {"CAPTCHA SETTINGS", "Capthcha is used to prevent bots to submit forms on website"},
    {"IMAGE SETTINGS", "Various Image-related options"},
    {"MULTIBOX OPTIONS",
     "Multibox is a way to display images(or other content) in floating window on the top of page."},
    {"ONLINE EDITABLE PAGE GALLERIES", "Options for image galleries used in onlein editablle pages"},
    {"GLOBAL TEMPLATE OPTIONS", ""},
    {"RESPONSIVE MODE ", "Template options for responsive mode"},
};

// Adds through the generic layout interface, which in a form layout appends a new row with the box
// in the field column. The order of the calls is therefore the order on the page.
QCheckBox* Check(QWidget* page, const char* name, const char* caption) {
  auto* box = Named(new QCheckBox(caption, page), name);
  page->layout()->addWidget(box);
  return box;
}

// The unchecked cast holds because AddPage gives each page a QFormLayout; a page built another way
// must not be passed here.
QFormLayout* Form(QWidget* page) { return static_cast<QFormLayout*>(page->layout()); }

}  // namespace

// Creates the widgets page by page, then connects them, then loads the values. The settings and
// services are kept as references, so both must outlive the dialog.
Tweb_templatesettings_frm::Tweb_templatesettings_frm(TWebIni& settings, TemplateSettingsServices& services,
                                                     QWidget* parent)
    : TfrmDefaultDialog(parent), settings_(settings), services_(services) {
  setObjectName("web_templatesettings_frm");
  setWindowTitle("Template Settings");
  resize(720, 460);
  auto* layout = new QHBoxLayout(panelMain);
  sideLabels = Named(new QListWidget(panelMain), "sideLabels");
  sideLabels->setFixedWidth(170);
  auto* right = new QVBoxLayout;
  lab_title = Named(new QLabel(panelMain), "lab_title");
  QFont bold = lab_title->font();
  bold.setBold(true);
  lab_title->setFont(bold);
  label_description = Named(new QLabel(panelMain), "label_description");
  label_description->setWordWrap(true);
  pages = Named(new QStackedWidget(panelMain), "pages");
  right->addWidget(lab_title);
  right->addWidget(label_description);
  right->addWidget(pages, 1);
  layout->addWidget(sideLabels);
  layout->addLayout(right, 1);

  // The variable page is reused for each section, so a control belongs to the page added last
  // before it. Moving a line across an AddPage call moves the control to another page.
  QWidget* page = AddPage("W7TaskItem_float", "FLOAT LOGIN", "w7_float");
  // This list starts without entries, like the timeline and multibox lists further down;
  // LoadSettings fills them from the model. The other lists get their fixed choices here.
  cmb_floatLogin = PickList(page, "cmb_floatLogin");
  ima_float = Named(new QLabel(page), "ima_float");
  Form(page)->addRow("Float Login", cmb_floatLogin);
  Form(page)->addRow(ima_float);
  chb_FloatInSheet = Check(page, "chb_FloatInSheet", "Float Login Inside Sheet");

  page = AddPage("W7TaskItem_search", "SEARCH OPTIONS", "w7_search");
  chb_templateSearch = Check(page, "chb_templateSearch", "Use Search");
  ed_searchResColor =
      ColourBox(page, "Results Background", "ed_searchResColor", "AdvGlowButton1", TemplateColour::SearchResult);
  btn_searchzebra = Check(page, "btn_searchzebra", "Alternate Row Colors");
  btn_searchadvanced = Check(page, "btn_searchadvanced", "Advanced Search");
  btn_searchtemplatebutton = Check(page, "btn_searchtemplatebutton", "Template Search Button");
  btn_searchpartial = Check(page, "btn_searchpartial", "Partial Word searches");
  chb_searchAereas = Check(page, "chb_searchAereas", "Search Template Editable  Areas");
  btn_searchLive = Check(page, "btn_searchLive", "Live Search");
  btn_searchGet = Check(page, "btn_searchGet", "Use GET");
  chb_search_loadmore = Check(page, "chb_search_loadmore", "Load More Button");

  page = AddPage("W7TaskItem_ranking", "RANKING", "w7_ranking");
  chb_rankingpreset = PickList(page, "chb_rankingpreset", RankingPresets());
  Form(page)->addRow("Preset", chb_rankingpreset);
  ed_ranking_fontcolor =
      ColourBox(page, "Font Color", "ed_ranking_fontcolor", "AdvGlowButton2", TemplateColour::RankingFont);
  ed_ranking_bgcolor =
      ColourBox(page, "Background Color", "ed_ranking_bgcolor", "AdvGlowButton3", TemplateColour::RankingBackground);
  ed_ranking_areacolor =
      ColourBox(page, "Area Color", "ed_ranking_areacolor", "AdvGlowButton4", TemplateColour::RankingArea);
  btn_rankingdirect = Check(page, "btn_rankingdirect", "Direct");

  page = AddPage("W7TaskItem_mobile", "MOBILE", "w7_mobile");
  cmb_mobile_version = PickList(page, "cmb_mobile_version", MobileVersions());
  Form(page)->addRow("Version", cmb_mobile_version);
  chb_mobileScrollTitle = Check(page, "chb_mobileScrollTitle", "Scroll Long Page Title ");
  chb_hidefirstpage = Check(page, "chb_hidefirstpage", "Show First Page In menu");
  ed_menuCaption = Named(new QLineEdit(page), "ed_menuCaption");
  Form(page)->addRow("Menu Caption", ed_menuCaption);

  page = AddPage("W7TaskItem4", "CAPTCHA", "w7_captcha");
  cmb_captchasize = PickList(page, "cmb_captchasize", CaptchaSizes());
  cmb_captchatheme = PickList(page, "cmb_captchatheme", CaptchaThemes());
  lab_cpatchaformat = Named(new QLabel("Format", page), "lab_cpatchaformat");
  ima_captcha = Named(new QLabel(page), "ima_captcha");
  Form(page)->addRow("Type", cmb_captchasize);
  Form(page)->addRow(lab_cpatchaformat, cmb_captchatheme);
  Form(page)->addRow(ima_captcha);
  // The activated signal comes from a user's choice and not from a selection made in code, which
  // is why LoadSettings calls UpdateCaptchaPreview itself.
  connect(cmb_captchasize, &QComboBox::activated, this, [this] { UpdateCaptchaPreview(); });
  connect(cmb_captchatheme, &QComboBox::activated, this, [this] { UpdateCaptchaPreview(); });

  page = AddPage("W7TaskItem6", "IMAGES SETTINGS", "w7_images");
  cmb_timelinepreset = PickList(page, "cmb_timelinepreset");
  ud_slideshow_speed = Named(new QSpinBox(page), "ud_slideshow_speed");
  ud_slideshow_speed->setRange(kSlideshowSpeedMin, kSlideshowSpeedMax);
  ud_slideshow_speed->setSingleStep(kSlideshowSpeedStep);
  Form(page)->addRow("Timeline", cmb_timelinepreset);
  Form(page)->addRow("Slideshow Speed", ud_slideshow_speed);
  chb_slideIIIMouseover = Check(page, "chb_slideIIIMouseover", "Use Mouseover effect");
  chb_oldslideshow2 = Check(page, "chb_oldslideshow2", "Use Old Slideshow II");

  page = AddPage("W7TaskItem7", "MULTIBOX SETTINGS", "w7_multibox");
  cmb_multiboxSchema = PickList(page, "cmb_multiboxSchema");
  ima_multibox = Named(new QLabel(page), "ima_multibox");
  Form(page)->addRow("Style", cmb_multiboxSchema);
  Form(page)->addRow(ima_multibox);
  cmb_multiboxOverlay = Check(page, "cmb_multiboxOverlay", "Zoom Icon Overlay");
  cmb_multiboxFade = Check(page, "cmb_multiboxFade", "Fade on Hover");

  page = AddPage("W7TaskItem8", "OEP GALLERIES", "w7_oepgalleries");
  // Pairs the address of each member pointer with its object name, so the loop can both create the
  // box and store it in the member. The labels below run in parallel: index 1 joins
  // ed_oepgaleries_minsize with "Min Size". Reordering one table means reordering the other.
  const std::pair<QLineEdit**, const char*> galleries[] = {{&ed_oepgaleries_scalesize, "ed_oepgaleries_scalesize"},
                                                           {&ed_oepgaleries_minsize, "ed_oepgaleries_minsize"},
                                                           {&ed_oepgaleries_maxsize, "ed_oepgaleries_maxsize"},
                                                           {&ed_oepgaleries_margin, "ed_oepgaleries_margin"}};
  const char* galleryLabels[] = {"Scale Size", "Min Size", "Max Size", "Margin"};
  for (int i = 0; i < 4; ++i) {
    *galleries[i].first = Named(new QLineEdit(page), galleries[i].second);
    Form(page)->addRow(galleryLabels[i], *galleries[i].first);
  }

  page = AddPage("W7TaskItem9", "GLOBAL SETTINGS", "w7_global");
  cmb_html_version = PickList(page, "cmb_html_version", HtmlVersions());
  cmb_html5align = PickList(page, "cmb_html5align", Html5Aligns());
  lab_cmb_html5align = Named(new QLabel("HTML5 Paragraphs", page), "lab_cmb_html5align");
  Form(page)->addRow("HTML Version", cmb_html_version);
  Form(page)->addRow(lab_cmb_html5align, cmb_html5align);
  // The paragraph choice only matters for one HTML version, so it is shown or hidden again after
  // each pick.
  connect(cmb_html_version, &QComboBox::activated, this, [this] { UpdateHtml5Controls(); });
  ed_editor_color =
      ColourBox(page, "Editor Background", "ed_editor_color", "btn_LightBorderColor", TemplateColour::EditorBackground);
  chb_seo_imageDimensions = Check(page, "chb_seo_imageDimensions", "Specify Image Dimensions");
  chb_useAltTagMenus = Check(page, "chb_useAltTagMenus", "ALT on all images");
  chb_smoothscroll = Check(page, "chb_smoothscroll", "Smooth Bookmark Scrolling");
  chb_inputcolorvaidation = Check(page, "chb_inputcolorvaidation", "Inputs color validation");
  btn_smartprint = Check(page, "btn_smartprint", "Smart Print");
  chb_ie8support = Check(page, "chb_ie8support", "IE8 and lower support");
  chb_backtotop = Check(page, "chb_backtotop", "Back To Top ");
  ed_backtotopcolor =
      ColourBox(page, "Back To Top Color", "ed_backtotopcolor", "AdvGlowButton5", TemplateColour::BackToTop);
  ed_backtotopBgcolor = ColourBox(page, "Back To Top Background", "ed_backtotopBgcolor", "AdvGlowButton6",
                                  TemplateColour::BackToTopBackground);
  chb_BLOCKSNOTALIGNED = Check(page, "chb_BLOCKSNOTALIGNED", "HTML Code blocks not aligned ");

  page = AddPage("W7TaskItem_responsive", "RESPONSIVE", "w7_responsive");
  chb_responsive = Check(page, "chb_responsive", "Responsive");
  ed_iconsColor = ColourBox(page, "Icons Color", "ed_iconsColor", "btn_iconsColor", TemplateColour::MobileIcons);
  ud_marginimages = Named(new QSpinBox(page), "ud_marginimages");
  ud_marginimages->setRange(0, kImageMarginMax);
  edt_minTemplatewidth = Named(new QLineEdit(page), "edt_minTemplatewidth");
  Form(page)->addRow("Images Margin", ud_marginimages);
  Form(page)->addRow("Minimum Template Width", edt_minTemplatewidth);

  // List rows count from 0 and pages from 1, so row 0 opens page 1. With no current row the list
  // reports -1, which becomes page 0 and hides the pages.
  connect(sideLabels, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row + 1); });
  // The model must get the new text before it is asked for the preview file, or the picture would
  // lag one choice behind. Nothing is saved here; the change stays in model_ until Ok.
  connect(cmb_floatLogin, &QComboBox::activated, this, [this] {
    model_.floatLogin = cmb_floatLogin->currentText().toStdString();
    ShowPreview(ima_float, model_.FloatPreview());
  });
  connect(cmb_multiboxSchema, &QComboBox::activated, this, [this] {
    model_.multiboxSchema = cmb_multiboxSchema->currentText().toStdString();
    ShowPreview(ima_multibox, model_.MultiboxPreview());
  });
  // A failed save leaves the dialog open with the user's entries still in the controls.
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    if (SaveSettings()) accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpButton(*PanelButtons, 1362141622LL);
  // Must stay last: it writes to the controls of all ten pages, and their pointers are not set
  // before this point.
  LoadSettings();
}

// Adds one side label and one stacked page together, which keeps row n of the list and index n of
// the stack the same page. ShowPage relies on that. The form layout installed here is what Form
// and Check expect to find.
QWidget* Tweb_templatesettings_frm::AddPage(const char* sideName, const char* caption, const char* panelName) {
  auto* item = new QListWidgetItem(caption, sideLabels);
  item->setData(Qt::UserRole, QString(sideName));
  auto* page = Named(new QWidget(pages), panelName);
  new QFormLayout(page);
  pages->addWidget(page);
  return page;
}

// Puts a text box and a small "..." button in one form row and records which box and which stored
// colour belong to the button. Only the box is returned, since the button is reached later through
// colourButtons.
QLineEdit* Tweb_templatesettings_frm::ColourBox(QWidget* page, const char* caption, const char* boxName,
                                                const char* buttonName, TemplateColour colour) {
  auto* box = Named(new QLineEdit(page), boxName);
  auto* button = Named(new QPushButton("...", page), buttonName);
  button->setFixedWidth(28);
  auto* row = new QHBoxLayout;
  row->addWidget(box);
  row->addWidget(button);
  Form(page)->addRow(caption, row);
  // PickBoxColour looks the button up with at(), which throws for an unknown key, so the entry has
  // to exist before a click can arrive.
  colourButtons[button] = {box, colour};
  connect(button, &QPushButton::clicked, this, [this, button] { PickBoxColour(button); });
  return box;
}

// Starts the picker from the colour now in the box, shows the result there and stores the box's
// text in the settings. Because this bypasses model_ and SaveSettings, Cancel does not take a
// picked colour back.
void Tweb_templatesettings_frm::PickBoxColour(QPushButton* button) {
  const auto& [box, colour] = colourButtons.at(button);
  int opacity = -1;
  SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
  // Reads the box after SetColorEdit has written to it, so the stored text is the one the user
  // sees.
  StoreColour(settings_, colour, box->text().toStdString());
}

void Tweb_templatesettings_frm::ShowPreview(QLabel* picture, const std::string& file) {
  // A missing picture keeps the one shown before.
  QPixmap pixmap;
  if (!file.empty() && pixmap.load(Q(file))) picture->setPixmap(pixmap);
}

// Also called by the side list when its row changes, so it has to work both from code and from a
// click.
void Tweb_templatesettings_frm::ShowPage(int page) {
  for (int row = 0; row < sideLabels->count(); ++row) {
    QFont font = sideLabels->item(row)->font();
    // The row loop runs before the range check, so page 0 or 11 matches no row and leaves no label
    // bold.
    font.setBold(row == page - 1);
    sideLabels->item(row)->setFont(font);
  }
  // This check also guards the index into kPageTexts. For a number outside 1 to 10 the stack is
  // hidden, while title and description keep their last text.
  const bool shown = page >= 1 && page <= pages->count();
  pages->setVisible(shown);
  if (!shown) return;
  pages->setCurrentIndex(page - 1);
  lab_title->setText(kPageTexts[page - 1].title);
  label_description->setText(kPageTexts[page - 1].description);
  // Setting the row would emit currentRowChanged and enter ShowPage a second time; the blocker
  // keeps the list silent until the method returns.
  const QSignalBlocker quiet(sideLabels);
  sideLabels->setCurrentRow(page - 1);
}

// The format list applies to "recaptcha" alone and is hidden for other types. Both current texts
// are copied into the model first, because CaptchaPreview picks the file from them.
void Tweb_templatesettings_frm::UpdateCaptchaPreview() {
  const bool recaptcha = cmb_captchasize->currentText() == "recaptcha";
  cmb_captchatheme->setVisible(recaptcha);
  lab_cpatchaformat->setVisible(recaptcha);
  model_.captchaSize = cmb_captchasize->currentText().toStdString();
  model_.captchaTheme = cmb_captchatheme->currentText().toStdString();
  ShowPreview(ima_captcha, model_.CaptchaPreview());
}

// Compares with the exact text "HTML5", so that entry of the version list must keep its spelling
// for the paragraph choice to appear.
void Tweb_templatesettings_frm::UpdateHtml5Controls() {
  const bool html5 = cmb_html_version->currentText() == "HTML5";
  cmb_html5align->setVisible(html5);
  lab_cmb_html5align->setVisible(html5);
}

int ShowTemplateSettings(int page) {
  TWebIni* settings = WebIni();
  // Without open project settings no dialog is shown, and 0 is the same value as
  // QDialog::Rejected, so callers see it as a cancel.
  if (!settings) return 0;
  // Declared before the dialog, which holds a reference to it, so it is destroyed after the
  // dialog.
  TemplateSettingsServices services;
  Tweb_templatesettings_frm dialog(*settings, services);
  dialog.ShowPage(page);
  return dialog.exec();
}

}  // namespace vlm
