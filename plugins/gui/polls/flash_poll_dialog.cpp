/*
 * Edits a Flash poll tag in a dialog and previews it in the embedded browser. EditPollPlugin
 * passes the tag to LoadSettings, which fills the widgets; from then on the widgets hold the
 * state, and Settings gathers them anew for the preview and for the tag that GetSettings builds.
 * LoadSettings has to run before either, because it fills the skin list and sets the poll's name,
 * which has no widget. Presets go through the same two methods with presetMode set, which leaves
 * the poll's identity alone.
 */
#include "plugins/gui/polls/flash_poll_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "platform/browser/browser_view.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/polls/flash_poll_widget.h"
#include "plugins/core/polls/html_poll_settings.h"
#include "plugins/gui/polls/poll_preview_column.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

const char* const kPollColourHint = "Color (Hexadecimal value) Click + Ctrl to use color picker";

// Converts the text to a colour and back, so the tag gets the form ColorToHtml writes rather than
// the raw typing. A colour of clNone becomes an empty string.
std::string BoxColour(const QLineEdit* box) {
  const TColor colour = HtmlToColor(box->text().toStdString());
  return colour == clNone ? "" : ColorToHtml(colour);
}

// The poll as the movie lays it out: a header, a bar for each answer and
// the total, in the poll's colours and the size the skin gives it.
std::string PollSketch(const FlashPollSettings& s, const FlashPollSize& size, const std::vector<std::string>& answers) {
  // A default-constructed FlashPollSettings supplies the standard colours. With Custom Colors off
  // the sketch uses those, even if the colour boxes hold other values; captions still come from s.
  const FlashPollSettings plain;
  const FlashPollSettings& c = s.customColors ? s : plain;
  std::string html = "<div style=\"width:" + std::to_string(size.width) + "px;height:" + std::to_string(size.height) +
                     "px;overflow:hidden;font:12px sans-serif;background:#" + c.background + ";color:#" + c.text +
                     ";border:1px solid #" + c.border + "\"><div style=\"padding:4px;background:#" + c.header +
                     ";color:#" + c.headerText + "\">" + HtmlEncode(s.title) + "</div>";
  // The bars are one pixel wide and the total is 0, since the sketch shows a poll without votes.
  // Title, answers and votes caption pass through HtmlEncode, so a "<" typed by the user shows as
  // text and does not break the page.
  for (const std::string& answer : answers)
    html += "<div style=\"padding:2px 4px\">" + HtmlEncode(answer) + "<div style=\"height:6px;width:1px;background:#" +
            c.hover + "\"></div></div>";
  return html + "<div style=\"padding:4px\">" + HtmlEncode(s.votesMessage) + "0</div></div>";
}

// Blank lines are dropped, so they neither show in the sketch nor count towards the height: "Yes",
// an empty line and "No" give two answers.
std::vector<std::string> AnswerLines(const std::string& answers) {
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(answers))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

Tfrm_poll::Tfrm_poll(std::string pageWebFolder, bool rootPage, int charset, QWidget* parent)
    : TfrmDefaultDialog(parent),
      pageWebFolder_(std::move(pageWebFolder)),
      rootPage_(rootPage),
      charset_(charset),
      pick_(new ScreenColourPick(this)) {
  setObjectName("frm_poll");
  setWindowTitle("Poll ");
  auto* row = new QHBoxLayout(panelMain);

  panel_settings = Named(new QWidget(panelMain), "panel_settings");
  auto* settingsColumn = new QVBoxLayout(panel_settings);
  settingsColumn->setContentsMargins(0, 0, 0, 0);
  auto* captions = new QGroupBox("CAPTIONS", panel_settings);
  auto* captionForm = new QFormLayout(captions);
  ed_header = Named(new QLineEdit(captions), "ed_header");
  ed_vote = Named(new QLineEdit(captions), "ed_vote");
  ed_votes = Named(new QLineEdit(captions), "ed_votes");
  captionForm->addRow("Header", ed_header);
  captionForm->addRow("Vote/Unvote", ed_vote);
  captionForm->addRow("Votes", ed_votes);
  auto* settings = new QGroupBox("SETTINGS", panel_settings);
  auto* grid = new QGridLayout(settings);
  ed_width = Named(new QLineEdit("250", settings), "ed_width");
  ed_height = Named(new QLineEdit("250", settings), "ed_height");
  cmb_skins = Named(new QComboBox(settings), "cmb_skins");
  grid->addWidget(new QLabel("Width", settings), 0, 0);
  grid->addWidget(ed_width, 0, 1, 1, 2);
  grid->addWidget(new QLabel("Height", settings), 1, 0);
  grid->addWidget(ed_height, 1, 1, 1, 2);
  grid->addWidget(new QLabel("Skin", settings), 2, 0);
  grid->addWidget(cmb_skins, 2, 1, 1, 2);
  // Rows 0 to 2 hold width, height and skin. The six colours take rows 3 to 8, and the three check
  // boxes continue with the same counter on rows 9 to 11.
  int line = 3;
  for (auto [caption, box, name] :
       {std::tuple{"Background", &ed_bgcolor, "ed_bgcolor"}, std::tuple{"Hover", &ed_hovercolor, "ed_hovercolor"},
        std::tuple{"Header", &ed_headercolor, "ed_headercolor"},
        std::tuple{"Border", &ed_bordercolor, "ed_bordercolor"}, std::tuple{"Text", &ed_textcolor, "ed_textcolor"},
        std::tuple{"Header Text", &ed_headertextcolor, "ed_headertextcolor"}}) {
    // Each tuple carries the address of a member pointer, so this assignment sets ed_bgcolor and
    // its siblings as well as the local copy. A new colour also needs its place in ColourBoxes,
    // LoadSettings and Settings.
    QLineEdit* colourBox = *box = Named(new QLineEdit("none", settings), name);
    colourBox->setMaxLength(6);
    colourBox->setToolTip(kPollColourHint);
    auto* label = new QLabel(QString("<a href=\"pick\">%1</a>").arg(caption), settings);
    auto* button = new QPushButton("Select Color", settings);
    button->setObjectName(QString("btn_") + name);
    grid->addWidget(label, line, 0);
    grid->addWidget(colourBox, line, 1);
    grid->addWidget(button, line++, 2);
    // The pointer is captured by value because the handler runs long after this pass of the loop
    // has ended. Button and caption link share it.
    auto pick = [colourBox] {
      int opacity = -1;
      SetColorEdit(colourBox, PickColor(colourBox, ColorEditColor(colourBox), opacity), true);
    };
    connect(button, &QPushButton::clicked, this, pick);
    connect(label, &QLabel::linkActivated, this, pick);
    pick_->Watch(colourBox);
  }
  chb_colors = Named(new QCheckBox("Custom Colors", settings), "chb_colors");
  chb_autoheight = Named(new QCheckBox("Auto Height", settings), "chb_autoheight");
  chb_noip = Named(new QCheckBox("Allow duplicate votes from same IP", settings), "chb_noip");
  for (QCheckBox* box : {chb_colors, chb_autoheight, chb_noip}) grid->addWidget(box, line++, 0, 1, 3);
  settingsColumn->addWidget(captions);
  settingsColumn->addWidget(settings);
  settingsColumn->addStretch(1);
  panel_settings->setFixedWidth(std::max(300, fontMetrics().averageCharWidth() * 44));
  row->addWidget(panel_settings);

  // The first callback gives out the current look as a preset-mode tag; the second loads such a
  // tag and redraws, as loading alone does not touch the preview.
  const PollPreviewColumn preview = BuildPollPreviewColumn(
      panelMain, "poll.ini", [this] { return GetSettings(true); },
      [this](const std::string& tag) {
        LoadSettings(tag, true);
        RefreshPreview();
      },
      "Poll Items");
  presets = preview.presets;
  btn_refresh = preview.btn_refresh;
  btn_settings = preview.btn_settings;
  btn_applyitems = preview.btn_applyitems;
  memo_items = preview.memo_items;
  chrome = preview.chrome;
  row->addLayout(preview.layout, 1);
  resize(QSize(900, 620).expandedTo(minimumSizeHint()));

  for (QPushButton* button : {btn_refresh, btn_applyitems})
    connect(button, &QPushButton::clicked, this, &Tfrm_poll::RefreshPreview);
  // activated fires on a user's choice but not when LoadSettings clears and refills the list, so a
  // load does not redraw the preview once per step.
  connect(cmb_skins, &QComboBox::activated, this, [this] {
    UpdateHeightBox();
    RefreshPreview();
  });
  connect(chb_autoheight, &QCheckBox::clicked, this, &Tfrm_poll::UpdateHeightBox);
  connect(btn_settings, &QPushButton::clicked, this,
          [this] { panel_settings->setVisible(!panel_settings->isVisible()); });
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_poll::Ok);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// EditPollPlugin keeps the dialog on the stack, so this clean-up runs after OK and Cancel alike.
Tfrm_poll::~Tfrm_poll() { RemovePollPreview(pageWebFolder_); }

// The order must match the colours array in LoadSettings, which pairs the two by index:
// background, hover, header, border, text, header text.
std::vector<QLineEdit*> Tfrm_poll::ColourBoxes() const {
  return {ed_bgcolor, ed_hovercolor, ed_headercolor, ed_bordercolor, ed_textcolor, ed_headertextcolor};
}

void Tfrm_poll::LoadSettings(const std::string& tag, bool presetMode) {
  const FlashPollSettings s = ReadFlashPollTag(tag);
  // The list is emptied first because this method runs again for each preset loaded; otherwise the
  // skins would pile up.
  cmb_skins->clear();
  // Field 1 of a skin line is what the user sees. The whole line is kept as item data, which
  // GetSettings and RefreshPreview need for the tag and the size.
  for (const std::string& skin : FlashPollSkins(LoadTextFile(ProgramFolder() + "plugins/poll.ini")))
    cmb_skins->addItem(Q(GetField(skin, 1)), Q(skin));
  // If no skin has the tag's name, -1 leaves the box without a selection. Settings then returns an
  // empty skin name, and RefreshPreview uses its fallback line.
  int chosen = -1;
  for (int i = 0; i < cmb_skins->count(); ++i)
    if (cmb_skins->itemText(i).toStdString() == s.skin) chosen = i;  // the last of equal names
  cmb_skins->setCurrentIndex(chosen);
  // The tag keeps answers with "\r\n", the text box works with "\n". Settings turns them back, so
  // "A\r\nB" survives loading and saving unchanged.
  memo_items->setPlainText(Q(ReplaceAll(s.answers, "\r\n", "\n")));
  ed_header->setText(Q(s.title));
  ed_vote->setText(Q(s.voteHint));
  ed_votes->setText(Q(s.votesMessage));
  chb_colors->setChecked(s.customColors);
  chb_autoheight->setChecked(s.autoHeight);
  chb_noip->setChecked(s.duplicateVotes);
  const std::string colours[] = {s.background, s.hover, s.header, s.border, s.text, s.headerText};
  for (size_t i = 0; i < ColourBoxes().size(); ++i) SetColorEdit(ColourBoxes()[i], HtmlToColor(colours[i]), true);
  panel_settings->setVisible(s.panelShown);
  ed_width->setText(Q(s.width));
  ed_height->setText(Q(s.height));
  // The check box is connected through clicked, which setChecked does not fire, so the height box
  // has to be brought in line here.
  UpdateHeightBox();
  // A preset is a look: the poll keeps its name, and with it its votes.
  if (presetMode) return;
  hadAnswers_ = s.hadAnswers;
  pollName_ = s.pollName;
  // A tag without a name belongs to a new poll, which takes a fresh id. Without web settings the
  // name stays empty.
  if (pollName_.empty())
    if (TWebIni* settings = WebIni()) pollName_ = TakeNewPollId(*settings);
}

FlashPollSettings Tfrm_poll::Settings() const {
  FlashPollSettings s;
  s.answers = ReplaceAll(memo_items->toPlainText().toStdString(), "\n", "\r\n");
  s.title = S(ed_header);
  s.voteHint = S(ed_vote);
  s.votesMessage = S(ed_votes);
  s.duplicateVotes = chb_noip->isChecked();
  s.customColors = chb_colors->isChecked();
  s.autoHeight = chb_autoheight->isChecked();
  s.skin = cmb_skins->currentText().toStdString();
  s.background = BoxColour(ed_bgcolor);
  s.hover = BoxColour(ed_hovercolor);
  s.header = BoxColour(ed_headercolor);
  s.border = BoxColour(ed_bordercolor);
  s.text = BoxColour(ed_textcolor);
  s.headerText = BoxColour(ed_headertextcolor);
  s.panelShown = panel_settings->isVisible();
  s.width = S(ed_width);
  s.height = S(ed_height);
  // Taken from the member, as no widget shows it. It is the one LoadSettings last read or created
  // outside preset mode.
  s.pollName = pollName_;
  return s;
}

std::string Tfrm_poll::GetSettings(bool presetMode) const {
  return FlashPollTag(Settings(), cmb_skins->currentData().toString().toStdString(), presetMode);
}

void Tfrm_poll::UpdateHeightBox() { ed_height->setEnabled(!chb_autoheight->isChecked()); }

void Tfrm_poll::RefreshPreview() {
  const FlashPollSettings s = Settings();
  const std::vector<std::string> answers = AnswerLines(s.answers);
  const std::string skin = cmb_skins->currentData().toString().toStdString();
  // With no skin selected the item data is empty, so a fixed skin line stands in. The number of
  // non-blank answers goes in as well, next to the Auto Height flag and the typed width and height
  // without their CSS units.
  const FlashPollSize size = FlashPollSizeOf(skin.empty() ? "poll|20|41|*|12|" : skin, static_cast<int>(answers.size()),
                                             s.autoHeight, StripCssUnits(s.width), StripCssUnits(s.height));
  std::string page = BuildDialogPage(charset_, "plugins.ini", "Poll preview", "poll.ini", "Poll Items", "", "", "");
  page = ReplaceAll(page, "%HTML%", PollSketch(s, size, answers));
  // Runs after the sketch is in place and covers the whole page. For a root page "../style.css"
  // becomes "style.css", since there is no parent folder to climb to.
  if (rootPage_) page = ReplaceAll(page, "../", "");
  try {
    SaveTextFile(pageWebFolder_ + "nfx.html", page);
  } catch (const FileError&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  chrome->Navigate(pageWebFolder_ + "nfx.html", true);
}

void Tfrm_poll::Ok() {
  // The message only informs: the dialog is accepted either way. hadAnswers_ comes from the loaded
  // tag, so answers typed into a new poll do not bring it up.
  if (hadAnswers_)
    ShowMessage("Saving settings will reset vote results on server! To retrieve old votes --> Click (vote) once.",
                kIconInformation);
  accept();
}

std::string EditPollPlugin(const PluginEditorCall& call) {
  Tfrm_poll dialog(call.pageFolderPath, call.root, call.charset);
  dialog.LoadSettings(call.params, false);
  // The preview needs the loaded widgets, so it follows LoadSettings; it is drawn once here so
  // that the browser is not empty when the dialog opens.
  dialog.RefreshPreview();
  return dialog.exec() == QDialog::Accepted ? dialog.GetSettings(false) : call.params;
}

}  // namespace vlm
