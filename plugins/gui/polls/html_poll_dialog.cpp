/*
 * Edits an HTML poll tag: captions, width, bar colour, and the CSS of an outer and an inner
 * container with a font for each. LoadSettings spreads the tag over the widgets, Settings collects
 * them again, and both RefreshPreview and GetSettings work from that collected copy. The poll's id
 * has no widget; LoadSettings reads or creates it, and it ties the sample's markup to its CSS, so
 * loading comes before everything else. Unlike the preview and the presets, the final GetSettings
 * also stores a poll block in the project folder.
 */
#include "plugins/gui/polls/html_poll_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/widget_text.h"
#include "platform/browser/browser_view.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/gui/polls/poll_preview_column.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The look of a container: background, corners, padding, margins and border,
// in the order its CSS is written.
props::PanelStack* PollContainerStack(QWidget* parent, props::TFontGroup*& font, const char* fontName) {
  // The stack serves both containers, and the order of the Add calls is the order of the CSS.
  // Moving a group therefore changes the written style as well as the panel.
  auto* stack = new props::PanelStack(parent);
  stack->Add(Named(new props::TBackgroundGroup(), "group_background"));
  stack->Add(Named(new props::TBorderRadiusGroup(), "group_borderradius"));
  stack->Add(Named(new props::TpaddingGroup(), "group_padding"));
  stack->Add(Named(new props::TMarginGroup(), "group_margin"));
  stack->Add(Named(new props::TBorderGroup(), "group_borders"));
  // The font group goes back through the reference parameter because its CSS is kept apart from
  // the stack's: LoadSettings and Settings load and read it on its own. AddWidget places it in the
  // panel without making it one of the Add groups.
  font = Named(new props::TFontGroup(), fontName);
  stack->AddWidget(font);
  return stack;
}

QLineEdit* PollBox(QWidget* parent, const char* name) { return Named(new QLineEdit(parent), name); }

}  // namespace

Tfrm_pollhtml::Tfrm_pollhtml(std::string pageWebFolder, bool rootPage, int charset, QWidget* parent)
    : TfrmDefaultDialog(parent), pageWebFolder_(std::move(pageWebFolder)), rootPage_(rootPage), charset_(charset) {
  setObjectName("frm_pollhtml");
  setWindowTitle("Poll ");
  auto* row = new QHBoxLayout(panelMain);

  pc_settings = Named(new QTabWidget(panelMain), "pc_settings");
  auto* pollTab = new QWidget(pc_settings);
  auto* pollColumn = new QVBoxLayout(pollTab);
  auto* captions = new QGroupBox("CAPTIONS", pollTab);
  auto* captionForm = new QFormLayout(captions);
  ed_submit = PollBox(captions, "ed_submit");
  ed_totalvotes = PollBox(captions, "ed_totalvotes");
  ed_votes = PollBox(captions, "ed_votes");
  ed_loading = PollBox(captions, "ed_loading");
  captionForm->addRow("Submit", ed_submit);
  captionForm->addRow("Total Votes", ed_totalvotes);
  captionForm->addRow("Votes", ed_votes);
  captionForm->addRow("Loading", ed_loading);
  auto* size = new QGroupBox("SIZE", pollTab);
  auto* sizeForm = new QFormLayout(size);
  ed_width = PollBox(size, "ed_width");
  sizeForm->addRow("Width (px)", ed_width);
  auto* settings = new QGroupBox("SETTINGS", pollTab);
  auto* settingsForm = new QFormLayout(settings);
  ed_barcolor = PollBox(settings, "ed_barcolor");
  ed_barcolor->setMaxLength(6);
  ed_barcolor->setToolTip("Color (Hexadecimal value) Click + Ctrl to use color picker");
  btn_barcolor = Named(new QPushButton("Select Color", settings), "btn_barcolor");
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(ed_barcolor);
  colorRow->addWidget(btn_barcolor);
  settingsForm->addRow("Color", colorRow);
  cmb_rescolors = Named(new QComboBox(settings), "cmb_rescolors");
  // The index is the stored value: 0 for a single colour, 1 for several. Reordering the entries
  // would change the meaning of existing tags.
  cmb_rescolors->addItems({"Single Color ", "Multi-Colors"});
  settingsForm->addRow("Result bars", cmb_rescolors);
  for (QWidget* group : {static_cast<QWidget*>(captions), static_cast<QWidget*>(size), static_cast<QWidget*>(settings)})
    pollColumn->addWidget(group);
  pollColumn->addStretch(1);
  pc_settings->addTab(pollTab, "POLL");
  // One helper builds both tabs; the reference argument decides which font member is set, the
  // title's here and the answers' for the inner container.
  stack_container = Named(PollContainerStack(pc_settings, group_titlefont, "group_titlefont"), "stack_container");
  pc_settings->addTab(stack_container, "CONTAINER");
  stack_inner = Named(PollContainerStack(pc_settings, group_answerfont, "group_answerfont"), "stack_inner");
  pc_settings->addTab(stack_inner, "INNER CONTAINER");
  pc_settings->setFixedWidth(std::max(300, fontMetrics().averageCharWidth() * 44));
  row->addWidget(pc_settings);

  // A preset is taken with GetSettings(true), which stores no poll block, and applied with
  // LoadSettings in preset mode, followed by a redraw.
  const PollPreviewColumn preview = BuildPollPreviewColumn(
      panelMain, "pollhtml.ini", [this] { return GetSettings(true); },
      [this](const std::string& tag) {
        LoadSettings(tag, true);
        RefreshPreview();
      },
      "POLL ITEMS");
  presets = preview.presets;
  btn_refresh = preview.btn_refresh;
  btn_settings = preview.btn_settings;
  btn_applyitems = preview.btn_applyitems;
  memo_items = preview.memo_items;
  chrome = preview.chrome;
  auto* titleRow = new QHBoxLayout;
  ed_polltitle = PollBox(panelMain, "ed_polltitle");
  btn_applytitle = Named(new QPushButton("Apply", panelMain), "btn_applytitle");
  titleRow->addWidget(new QLabel("POLL TITLE", panelMain));
  titleRow->addWidget(ed_polltitle, 1);
  titleRow->addWidget(btn_applytitle);
  // The title row goes in at index 1, right after the column's first entry. This relies on the
  // layout that BuildPollPreviewColumn returns, so a change of order there moves the row.
  preview.layout->insertLayout(1, titleRow);
  row->addLayout(preview.layout, 1);
  resize(QSize(900, 620).expandedTo(minimumSizeHint()));

  // Both Apply buttons do the same as Refresh: Settings reads the title and answers straight from
  // the boxes, so nothing has to be stored first. Typing alone does not redraw.
  for (QPushButton* button : {btn_refresh, btn_applytitle, btn_applyitems})
    connect(button, &QPushButton::clicked, this, &Tfrm_pollhtml::RefreshPreview);
  connect(btn_settings, &QPushButton::clicked, this, [this] { pc_settings->setVisible(!pc_settings->isVisible()); });
  connect(btn_barcolor, &QPushButton::clicked, this, [this] {
    int opacity = -1;
    SetColorEdit(ed_barcolor, PickColor(ed_barcolor, clNone, opacity), true);
    // Neither the button nor SetColorEdit redraws the preview, so it is done here; a colour picked
    // from the screen gets there through colourChanged below.
    RefreshPreview();
  });
  auto* pick = new ScreenColourPick(this);
  pick->Watch(ed_barcolor);
  connect(pick, &ScreenColourPick::colourChanged, this, &Tfrm_pollhtml::RefreshPreview);
  for (props::PanelStack* stack : {stack_container, stack_inner}) {
    // The image path is relative to the page: a root page reaches "extimages/" directly, a page in
    // a subfolder has to go up one level first.
    props::ExtImagesBackgroundHooks(*stack, rootPage_ ? "extimages/" : "../extimages/", "div.png");
    // Whichever group reports a change, the whole sample is rebuilt, so the group passed in is not
    // needed.
    stack->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  }
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs at the end of EditPollHtmlPlugin whether the user chose OK or Cancel, as the dialog is a
// local object there.
Tfrm_pollhtml::~Tfrm_pollhtml() { RemovePollPreview(pageWebFolder_); }

void Tfrm_pollhtml::LoadSettings(const std::string& tag, bool presetMode) {
  const HtmlPollSettings s = ReadHtmlPollTag(tag, charset_);
  // A preset changes the look only: the title and answers already typed stay in place, and the
  // return further down keeps the poll's id too.
  if (!presetMode) {
    ed_polltitle->setText(Q(s.title));
    memo_items->setPlainText(Q(ReplaceAll(s.answers, "\r\n", "\n")));
  }
  ed_submit->setText(Q(s.submitLabel));
  ed_totalvotes->setText(Q(s.totalVotesLabel));
  ed_votes->setText(Q(s.votesLabel));
  ed_loading->setText(Q(s.loadingLabel));
  // A value other than 1 falls back to the single colour, so an unexpected number in a tag cannot
  // leave the box without a selection.
  cmb_rescolors->setCurrentIndex(s.resultColors == 1 ? 1 : 0);
  SetColorEdit(ed_barcolor, HtmlToColor(s.barColor), true);
  // The names cross here: pollCss belongs to the outer stack_container, containerCss to
  // stack_inner. Settings uses the same pairing; changing one side alone would swap the two looks
  // each time a tag is loaded and saved.
  stack_container->LoadCss(s.pollCss);
  stack_inner->LoadCss(s.containerCss);
  group_titlefont->LoadFromCss(s.titleFontCss);
  group_answerfont->LoadFromCss(s.answerFontCss);
  pc_settings->setVisible(s.panelShown);
  ed_width->setText(Q(s.width));
  if (presetMode) return;
  pollId_ = s.pollId;
  // A tag without an id is a new poll and takes the next id from the web settings. If none are
  // open, the id stays empty.
  if (pollId_.empty())
    if (TWebIni* settings = WebIni()) pollId_ = TakeNewPollId(*settings);
}

HtmlPollSettings Tfrm_pollhtml::Settings() const {
  HtmlPollSettings s;
  // The text box separates lines with "\n", the tag with "\r\n"; LoadSettings does the reverse.
  // RefreshPreview depends on this form when it splits the answers.
  s.answers = ReplaceAll(memo_items->toPlainText().toStdString(), "\n", "\r\n");
  s.title = S(ed_polltitle);
  s.submitLabel = S(ed_submit);
  s.totalVotesLabel = S(ed_totalvotes);
  s.votesLabel = S(ed_votes);
  s.loadingLabel = S(ed_loading);
  s.resultColors = cmb_rescolors->currentIndex();
  s.barColor = GetColorEditValue(ed_barcolor).toStdString();
  s.pollCss = stack_container->CollectCss();
  s.containerCss = stack_inner->CollectCss();
  s.titleFontCss = group_titlefont->GetCss();
  s.answerFontCss = group_answerfont->GetCss();
  s.panelShown = pc_settings->isVisible();
  s.width = S(ed_width);
  s.pollId = pollId_;
  return s;
}

std::string Tfrm_pollhtml::GetSettings(bool presetMode) {
  const HtmlPollSettings s = Settings();
  // Only the final tag writes to the project: the poll's content is stored under its id. Call this
  // with false once the user has accepted, never just to read the current state, for which
  // Settings is enough.
  if (!presetMode) {
    if (const TWebIni* settings = WebIni()) {
      try {
        StorePollBlock(settings->ProjectFolder(), s.pollId, PollBlockContent(s));
      } catch (const FileError& error) {
        // A failed write is reported, but the tag is still returned, so the user's changes in the
        // dialog are not lost with it.
        ShowMessage(error.what(), kIconError);
      }
    }
  }
  return HtmlPollTag(s, charset_, presetMode);
}

void Tfrm_pollhtml::RefreshPreview() {
  const HtmlPollSettings s = Settings();
  const std::string script =
      std::string("<script src=\"") + (rootPage_ ? "" : "../") + "jquery_utils.js\" type=\"text/javascript\"></script>";
  std::string page =
      BuildDialogPage(charset_, "plugins.ini", "Poll preview", "pollhtml.ini", "Poll Items", script, "", "");
  // The answers become radio buttons numbered from 1: "Yes\r\nNo" gives option-1 and option-2. The
  // number serves as id and value, and the label's "for" repeats the id, so that a click on the
  // text selects the button.
  std::string entries;
  int k = 0;
  for (const QString& line : Q(s.answers).split("\r\n")) {
    const std::string answer = line.toStdString();
    const std::string n = std::to_string(++k);
    entries += "<p><input type=\"radio\" id=\"option-" + n + "\" value=\"" + n +
               "\" name=\"poll_answer\"><label for=\"option-" + n + "\">" + HtmlEncode(answer) + "</label></p>";
  }
  // The sample form never posts: its action goes nowhere.
  const std::string html = "<div class=\"poll_" + s.pollId + "\"><h1 class=\"poll_title\">" + HtmlEncode(s.title) +
                           "</h1><div class=\"pc\"><div id=\"formcontainer\"><form action=\"#\" id=\"pollform\" "
                           "method=\"post\" onsubmit=\"return false\"><input type=\"hidden\" value=\"1\" "
                           "name=\"poll_id\">" +
                           entries + "<p><input type=\"submit\" value=\"" + HtmlEncode(s.submitLabel) +
                           "\"></p></form></div></div><p class=\"loader\" style=\"display:none;\">" +
                           HtmlEncode(s.loadingLabel) + "</p></div>";
  // The id given here must be the one in the sample's class: with id 7 the markup has "poll_7",
  // and rules made for another id would not reach it. The sample shows the poll before voting, so
  // the captions for votes and total do not appear in it.
  const std::string css = HtmlPollCss(s.pollId, StripCssUnits(s.width), s.pollCss, s.titleFontCss, s.answerFontCss,
                                      s.containerCss, s.barColor);
  page = ReplaceAll(ReplaceAll(page, "%HTML%", html), "%INLINE_CSS%", css);
  // Comes last so that it also covers the inserted markup and CSS: on a root page a path such as
  // "../extimages/a.png" becomes "extimages/a.png".
  if (rootPage_) page = ReplaceAll(page, "../", "");
  try {
    SaveTextFile(pageWebFolder_ + "nfx.html", page);
  } catch (const FileError&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  chrome->Navigate(pageWebFolder_ + "nfx.html", true);
}

std::string EditPollHtmlPlugin(const PluginEditorCall& call) {
  Tfrm_pollhtml dialog(call.pageFolderPath, call.root, call.charset);
  dialog.LoadSettings(call.params, false);
  dialog.RefreshPreview();
  // The widgets outlive exec, so the tag can be collected after the dialog has closed. On Cancel
  // GetSettings is not called, which leaves the stored poll block untouched along with the tag.
  return dialog.exec() == QDialog::Accepted ? dialog.GetSettings(false) : call.params;
}

}  // namespace vlm
