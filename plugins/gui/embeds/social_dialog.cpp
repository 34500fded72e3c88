/*
 * Edits the marker text of a Facebook widget, with one page of settings for each of four widget
 * types and a blank page for the rest. LoadSettings spreads the marker's tags over the controls
 * and SaveSettings gathers them again; the preview and the result of OK both come from
 * SaveSettings. Both take a preset mode that leaves out the API ID and the language, so a preset
 * can be applied without touching them. OK goes through Confirm, which checks the id and copies it
 * to the project settings, where the next new widget finds it.
 */
#include "plugins/gui/embeds/social_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/embeds/social_widget.h"
#include "plugins/core/widgets/marker_params.h"
#include "plugins/gui/embeds/embed_controls.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Opens the marker; SaveSettings puts the tags after it and closes with "%".
constexpr const char* kSocialHead = "%FACEBOOK&type=PLUGIN&";

// The panels of the types the dialog knows, in the stack's order.
constexpr const char* kTypePanels[] = {"Like Button", "Comments", "Facepile", "Like Box"};

}  // namespace

// The templates text is read here for the languages and types, and kept because the generator
// needs it at every preview.
Tfrm_facebook::Tfrm_facebook(const std::string& templates, const std::string& previewFile, QWidget* parent)
    : TfrmDefaultDialog(parent), templates_(templates) {
  setObjectName("frm_facebook");
  setWindowTitle("Facebook Widgets");
  QWidget* p = panelMain;
  auto* client = new QGroupBox("CLIENT SETTINGS", p);
  ed_clientid = Named(new QLineEdit(client), "ed_clientid");
  lbl_getid = LinkLabel("Get Facebook API ID", kSocialAppSetupUrl, "lbl_getid", client);
  cmb_locale = Named(new QComboBox(client), "cmb_locale");
  // A line holds the caption and the code, parted by a bar: "English|en_US" would show "English"
  // and keep "en_US" as the item's data. The code is what is saved and searched for, so captions
  // can change freely.
  for (const std::string& line : SplitTextLines(GetTextSectionCS(templates, "LOCALE", true)))
    if (!Trim(line).empty()) cmb_locale->addItem(Q(GetFieldBy(line, 1, '|')), Q(GetFieldBy(line, 2, '|')));
  auto* clientForm = new QFormLayout(client);
  clientForm->addRow("Facebook API ID ", ed_clientid);
  clientForm->addRow("", lbl_getid);
  clientForm->addRow("Language", cmb_locale);

  auto* format = new QGroupBox("FORMAT", p);
  cmb_type = Named(new QComboBox(format), "cmb_type");
  // The line's text is itself the saved widget_type, and ShowTypePanel compares it with
  // kTypePanels. A type reworded in the templates loses its page unless the name changes there
  // too.
  for (const std::string& line : SplitTextLines(GetTextSectionCS(templates, "TYPE", true)))
    if (!Trim(line).empty()) cmb_type->addItem(Q(Trim(line)));
  ed_like_url = Named(new QLineEdit(format), "ed_like_url");
  auto* formatForm = new QFormLayout(format);
  formatForm->addRow("Type", cmb_type);
  formatForm->addRow("URL to like (Defaults to the current page if not specified", ed_like_url);

  panel_types = Named(new QStackedWidget(p), "panel_types");
  // Shared by the like and comments pages, so that an index means the same scheme in both lists.
  const QStringList schemes{"Light", "Dark"};
  auto* like = new QWidget(panel_types);
  // The texts given to the width and count boxes are the defaults of a new widget. Loading an
  // existing marker replaces them, with an empty box where the tag is missing.
  ed_like_width = Named(new QLineEdit("450", like), "ed_like_width");
  cmb_like_style = FixedChoices(like, "cmb_like_style", {"Standard", "Button Count", "Box Count"});
  cmb_like_scheme = FixedChoices(like, "cmb_like_scheme", schemes);
  chb_like_showfaces = Named(new QCheckBox("Show Faces", like), "chb_like_showfaces");
  chb_like_showfaces->setChecked(true);
  cmb_like_verb = FixedChoices(like, "cmb_like_verb", {"Like", "Recommend"});
  chb_like_send = Named(new QCheckBox("Send Button", like), "chb_like_send");
  auto* likeForm = new QFormLayout(like);
  likeForm->addRow("Width", ed_like_width);
  likeForm->addRow("Layout Style", cmb_like_style);
  likeForm->addRow("Color Scheme", cmb_like_scheme);
  likeForm->addRow("", chb_like_showfaces);
  likeForm->addRow("Verb To Display", cmb_like_verb);
  likeForm->addRow("", chb_like_send);

  auto* comments = new QWidget(panel_types);
  ed_comments_id = Named(new QLineEdit(comments), "ed_comments_id");
  ed_comments_width = Named(new QLineEdit("550", comments), "ed_comments_width");
  ed_comments_nrofcomments = Named(new QLineEdit("10", comments), "ed_comments_nrofcomments");
  cmb_comments_scheme = FixedChoices(comments, "cmb_comments_scheme", schemes);
  auto* commentsForm = new QFormLayout(comments);
  commentsForm->addRow("Unique ID (Deprecated)", ed_comments_id);
  commentsForm->addRow("Width", ed_comments_width);
  commentsForm->addRow("Nr Of Comments", ed_comments_nrofcomments);
  commentsForm->addRow("Color Scheme", cmb_comments_scheme);

  auto* facepile = new QWidget(panel_types);
  ed_facepile_width = Named(new QLineEdit("200", facepile), "ed_facepile_width");
  ed_facepile_rows = Named(new QLineEdit("1", facepile), "ed_facepile_rows");
  auto* facepileForm = new QFormLayout(facepile);
  facepileForm->addRow("Width", ed_facepile_width);
  facepileForm->addRow("Number Of Rows", ed_facepile_rows);

  auto* likebox = new QWidget(panel_types);
  ed_likebox_id = Named(new QLineEdit(likebox), "ed_likebox_id");
  lbl_getpageid = LinkLabel("Get Facebook Page ID", kSocialPageCreateUrl, "lbl_getpageid", likebox);
  ed_likebox_width = Named(new QLineEdit("292", likebox), "ed_likebox_width");
  chb_likebox_stream = Named(new QCheckBox("Show Stream", likebox), "chb_likebox_stream");
  chb_likebox_header = Named(new QCheckBox("Show Header", likebox), "chb_likebox_header");
  chb_likebox_faces = Named(new QCheckBox("Show Faces", likebox), "chb_likebox_faces");
  chb_likebox_faces->setChecked(true);
  auto* likeboxForm = new QFormLayout(likebox);
  likeboxForm->addRow("Facebook Page ID", ed_likebox_id);
  likeboxForm->addRow("", lbl_getpageid);
  likeboxForm->addRow("Width", ed_likebox_width);
  likeboxForm->addRow("", chb_likebox_stream);
  likeboxForm->addRow("", chb_likebox_header);
  likeboxForm->addRow("", chb_likebox_faces);
  // Must follow the order of kTypePanels, as the index found there picks the page here. The blank
  // page added next gets index 4.
  for (QWidget* panel : {like, comments, facepile, likebox}) panel_types->addWidget(panel);
  panel_types->addWidget(new QWidget(panel_types));  // types without settings of their own

  preview = Named(new WidgetPreview(previewFile, p), "preview");
  // Presets are written and read in preset mode, so one made with one API ID and language leaves
  // those of the current widget alone.
  presets = new PresetBar(
      "facebook.ini", [this] { return SaveSettings(true); },
      [this](const std::string& text) {
        LoadSettings(text, true);
        RefreshPreview();
      },
      p);
  btn_refresh = Named(new QPushButton("Refresh", p), "btn_refresh");

  LayOutSettingsAndPreview(p, {client, format, panel_types}, {presets, btn_refresh}, preview);
  resize(QSize(900, 560).expandedTo(minimumSizeHint()));

  connect(cmb_type, &QComboBox::activated, this, [this] {
    ShowTypePanel();
    RefreshPreview();
  });
  // The two scheme lists are one setting.
  connect(cmb_like_scheme, &QComboBox::activated, this, [this](int index) {
    cmb_comments_scheme->setCurrentIndex(index);
    RefreshPreview();
  });
  connect(cmb_comments_scheme, &QComboBox::activated, this, [this](int index) {
    cmb_like_scheme->setCurrentIndex(index);
    RefreshPreview();
  });
  connect(cmb_like_style, &QComboBox::activated, this, [this](int index) {
    // The faces option is open for "Standard" alone, index 0. Disabling the box does not clear it,
    // so the tick is still saved and is there again when the style goes back.
    chb_like_showfaces->setEnabled(index == 0);
    RefreshPreview();
  });
  connect(cmb_like_verb, &QComboBox::activated, this, &Tfrm_facebook::RefreshPreview);
  // The other text boxes and check boxes have no refresh of their own; their changes show at the
  // next refresh, for instance from the button.
  connect(ed_like_width, &QLineEdit::editingFinished, this, &Tfrm_facebook::RefreshPreview);
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_facebook::RefreshPreview);
  // Not connected to accept directly, so that a malformed id can keep the dialog open.
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_facebook::Confirm);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowTypePanel();
}

// Draws the first preview, after the caller has loaded the settings.
void Tfrm_facebook::FormShow() {
  TfrmDefaultDialog::FormShow();
  presets->Reload();
  RefreshPreview();
}

void Tfrm_facebook::ShowTypePanel() {
  // Starts at 4, the blank page, and moves only when a name matches: "Comments" gives 1, while a
  // type without a page, or an empty type list, stays at 4.
  int panel = std::size(kTypePanels);
  for (int i = 0; i < static_cast<int>(std::size(kTypePanels)); ++i)
    if (cmb_type->currentText() == kTypePanels[i]) panel = i;
  panel_types->setCurrentIndex(panel);
}

void Tfrm_facebook::LoadSettings(const std::string& settings, bool presetMode) {
  // Back to the first type, so that an unknown widget_type ends there and not on whatever was
  // chosen before.
  if (cmb_type->count() > 0) cmb_type->setCurrentIndex(0);
  // A new widget takes over the project's API ID, if there is a project; apart from the type, the
  // other controls keep their values.
  if (settings.empty()) {
    if (const TWebIni* web = WebIni()) ed_clientid->setText(Q(web->FACEBOOKAPI_ID));
    ShowTypePanel();
    return;
  }
  auto value = [&](const char* key, const char* fallback = "") { return ReadTagValue(settings, key, fallback, true); };
  if (!presetMode) {
    // The marker's own id wins over the project's, even when it is empty.
    ed_clientid->setText(Q(UrlDecode(value("CLIENTID"))));
    const int locale = cmb_locale->findData(Q(UrlDecode(value("LOCALE", "en_US"))));
    // findData gives -1 for a code the list lacks; the language then stays as it was instead of
    // being cleared.
    if (locale >= 0) cmb_locale->setCurrentIndex(locale);
  }
  const int type = cmb_type->findText(Q(UrlDecode(value("widget_type"))));
  if (type >= 0) cmb_type->setCurrentIndex(type);
  // Setting the type from code does not fire "activated", so the page must be switched here, once
  // the type is settled.
  ShowTypePanel();
  ed_like_url->setText(Q(UrlDecode(value("like_url"))));
  cmb_like_style->setCurrentIndex(ParseInt(value("like_style"), 0));
  cmb_like_scheme->setCurrentIndex(ParseInt(value("like_scheme"), 0));
  // Keeps the second list in step, as the marker holds one scheme for both.
  cmb_comments_scheme->setCurrentIndex(cmb_like_scheme->currentIndex());
  cmb_like_verb->setCurrentIndex(ParseInt(value("like_verb"), 0));
  // Without their tags, faces count as on and the send button as off, matching the state of a new
  // widget.
  chb_like_showfaces->setChecked(ParseBoolExpr(value("like_showfaces", "TRUE")));
  // The style's handler does not run when the index is set from code, so its rule for the faces
  // box is repeated.
  chb_like_showfaces->setEnabled(cmb_like_style->currentIndex() == 0);
  chb_like_send->setChecked(ParseBoolExpr(value("like_send", "FALSE")));
  ed_like_width->setText(Q(value("like_width")));
  ed_comments_id->setText(Q(value("comments_id")));
  ed_comments_width->setText(Q(value("comments_width")));
  ed_comments_nrofcomments->setText(Q(value("comments_nrofcomments")));
  ed_facepile_width->setText(Q(value("facepile_width")));
  ed_facepile_rows->setText(Q(value("facepile_rows")));
  ed_likebox_id->setText(Q(value("likebox_id")));
  ed_likebox_width->setText(Q(value("likebox_width")));
  chb_likebox_faces->setChecked(ParseBoolExpr(value("likebox_faces", "TRUE")));
  chb_likebox_stream->setChecked(ParseBoolExpr(value("likebox_stream", "FALSE")));
  chb_likebox_header->setChecked(ParseBoolExpr(value("likebox_header", "FALSE")));
}

// Writes the settings of every page whatever the type, so values entered for one type survive a
// switch to another and back, even across saves.
std::string Tfrm_facebook::SaveSettings(bool presetMode) const {
  std::string text = kSocialHead;
  if (!presetMode) {
    text += MakeTagValue(EscapedMarkerValue(S(ed_clientid)), "CLIENTID");
    text += MakeTagValue(S(cmb_locale->currentData().toString()), "LOCALE");
  }
  text += MakeTagValue(S(cmb_type), "widget_type");
  text += MakeTagValue(S(ed_like_url), "like_url");
  // Style, scheme and verb are stored as positions, so "Box Count" is saved as 2. Reordering those
  // lists would change what existing markers mean.
  text += MakeTagValue(std::to_string(cmb_like_style->currentIndex()), "like_style");
  text += MakeTagValue(std::to_string(cmb_like_scheme->currentIndex()), "like_scheme");
  text += MakeTagValue(std::to_string(cmb_like_verb->currentIndex()), "like_verb");
  text += MakeTagValue(BoolToText(chb_like_showfaces->isChecked()), "like_showfaces");
  text += MakeTagValue(BoolToText(chb_like_send->isChecked()), "like_send");
  text += MakeTagValue(S(ed_like_width), "like_width");
  text += MakeTagValue(S(ed_comments_id), "comments_id");
  text += MakeTagValue(S(ed_comments_width), "comments_width");
  text += MakeTagValue(S(ed_comments_nrofcomments), "comments_nrofcomments");
  text += MakeTagValue(S(ed_facepile_width), "facepile_width");
  text += MakeTagValue(S(ed_facepile_rows), "facepile_rows");
  text += MakeTagValue(S(ed_likebox_id), "likebox_id");
  text += MakeTagValue(S(ed_likebox_width), "likebox_width");
  text += MakeTagValue(BoolToText(chb_likebox_faces->isChecked()), "likebox_faces");
  text += MakeTagValue(BoolToText(chb_likebox_stream->isChecked()), "likebox_stream");
  text += MakeTagValue(BoolToText(chb_likebox_header->isChecked()), "likebox_header");
  return text + "%";
}

void Tfrm_facebook::RefreshPreview() {
  // Uses the full form, not the preset one, so the preview is generated with the id and language
  // too.
  preview->Show(GenerateFacebookPlugin(SaveSettings(false), templates_), "Facebook Widgets", -1);
}

void Tfrm_facebook::Confirm() {
  // The id goes into the network's script address: only the network's form is taken.
  const std::string id = S(ed_clientid);
  // An empty id is let through; the check applies to one that was typed. On failure nothing is
  // stored, and the focus returns to the box.
  if (!id.empty() && !IsSocialNumericId(id)) {
    ShowMessage("The Facebook API ID is a number: \"" + id + "\" is not one.", kIconWarning);
    ed_clientid->setFocus();
    return;
  }
  // Also runs for an empty id, which clears the project's one. It happens before closing and only
  // on OK, so Cancel leaves the project's id as it was.
  if (TWebIni* web = WebIni()) web->FACEBOOKAPI_ID = id;
  accept();
}

// Settings are loaded in full mode before the dialog is shown. On Cancel the caller gets its own
// text back, untouched.
std::string EditFacebookPlugin(const PluginEditorCall& call) {
  Tfrm_facebook dialog(LoadTextFile(SocialTemplatesFile()), WidgetPreviewFile());
  dialog.LoadSettings(call.params, false);
  return dialog.exec() == QDialog::Accepted ? dialog.SaveSettings(false) : call.params;
}

}  // namespace vlm
