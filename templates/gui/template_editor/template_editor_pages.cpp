// The template editor's tabs and its right bar, built once with the window.
#include "templates/gui/template_editor/template_editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <tuple>

#include <algorithm>

#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/dialogs/window_placement.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/gui/text/code_editor.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/table/tdm.h"
#include "templates/core/template_editor/admin_preview.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_template_colours.h"
#include "foundation/gui/colours/pick_color.h"
#include "templates/gui/css_rules/css_rule_panels.h"
#include "templates/gui/elements/element_editor.h"
#include "templates/gui/menu_styles/style_explorer_dialog.h"
#include "templates/gui/site_title/site_title_dialog.h"
#include "templates/gui/template_editor/menu_layout_panel.h"
#include "templates/gui/template_editor/menu_state_font_group.h"

namespace vlm {
namespace {

// The right bar folded to its button.
constexpr int kFoldedBarWidth = 16;

}  // namespace

// Both ways of moving through the sheet, the caret and the search, end in CaretLineChosen with a
// line number.
QWidget* Tfrm_templateEditor::BuildCssPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  ed_search = new QLineEdit;
  ed_search->setObjectName("ed_search");
  ed_search->setPlaceholderText("Search");
  syn_css = new CodeEditor(CodeEditor::Language::kCss);
  syn_css->setObjectName("syn_css");
  layout->addWidget(ed_search);
  layout->addWidget(syn_css);
  connect(syn_css, &CodeEditor::caretLineChosen, this, &Tfrm_templateEditor::CaretLineChosen);
  // Text put in by the program while loading_ is set does not count as the user's change.
  connect(syn_css, &CodeEditor::textChanged, this, [this] {
    if (!loading_) edits_.cssChanged = true;
  });
  // Each keystroke searches again. An empty field or a text not found leaves the caret and the
  // chosen rule alone.
  connect(ed_search, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!text.isEmpty() && syn_css->FindLine(text.toStdString())) CaretLineChosen(syn_css->CaretLine());
  });
  return page;
}

// The rule panels, the menu layout button and the element panel's place,
// beside every tab but the HTML one.
QWidget* Tfrm_templateEditor::BuildRightBar() {
  // The bar is a fold button beside panel_rightcontent, which holds everything else. Folding hides
  // the content alone, so the button stays in reach to open it again.
  panel_rightbar = new QWidget;
  panel_rightbar->setObjectName("panel_rightbar");
  auto* barLayout = new QHBoxLayout(panel_rightbar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  barLayout->setSpacing(0);
  btn_ResizeGrid = new QToolButton;
  btn_ResizeGrid->setObjectName("btn_ResizeGrid");
  btn_ResizeGrid->setFixedWidth(kFoldedBarWidth);
  btn_ResizeGrid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  connect(btn_ResizeGrid, &QToolButton::clicked, this, [this] { ShowRightSettings(!RightSettingsShown()); });
  barLayout->addWidget(btn_ResizeGrid);
  panel_rightcontent = new QWidget;
  panel_rightcontent->setObjectName("panel_rightcontent");
  barLayout->addWidget(panel_rightcontent);
  rulePanels = new CssRulePanels(true);
  // The style sheet names its pictures in the template's images/, which the
  // site gets a copy of.
  rulePanels->SetBackgroundSources(
      {.pictureFolders =
           [] {
             return std::vector<std::string>{"web/images/", "template/images/"};
           },
       .urlPrefix = "../images/",
       .generatedFile = "bggen.png",
       .generatedNameOnly = true,
       .generatedField = [](const std::string& image) { return "../images/" + image; },
       .generate = [this](props::TBackgroundGroup& panel) { return GenerateRuleBackground(panel); }});
  // A panel left with a change shows in the preview at once.
  connect(rulePanels, &CssRulePanels::changed, this, [this](bool leftPanel) {
    // Without leftPanel the user is still working in a panel, and rebuilding would reload the page
    // at each step. RebuildPreview commits the edit before it draws.
    if (leftPanel && OnPreviewTab()) RebuildPreview();
  });
  auto* rightLayout = new QVBoxLayout(panel_rightcontent);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  btn_selectmenulayout = new QPushButton("Select Menu Layout");
  btn_selectmenulayout->setObjectName("btn_selectmenulayout");
  btn_selectmenulayout->hide();
  connect(btn_selectmenulayout, &QPushButton::clicked, this, &Tfrm_templateEditor::SelectMenuLayout);
  rightLayout->addWidget(btn_selectmenulayout);
  group_menulayout = new TMenuLayoutPanel;
  group_menulayout->hide();
  connect(group_menulayout, &TMenuLayoutPanel::imageChanged, this, &Tfrm_templateEditor::MenuImageRecoloured);
  // The panel's other edits are committed first, so the preview has them along with the saved
  // picture; a failed commit leaves the preview alone.
  connect(group_menulayout, &TMenuLayoutPanel::imageSaved, this, [this] {
    if (CommitPendingEdit() && OnPreviewTab()) BuildElementsPreview();
  });
  // The menu is named by its id here, whatever element is chosen, and the last argument is 1 where
  // the position buttons below pass 10.
  connect(group_menulayout, &TMenuLayoutPanel::moveMenu, this,
          [this](int dx, int dy) { MoveElement("#mmenu", dx, dy, 1); });
  rightLayout->addWidget(group_menulayout);
  group_fonthover = new TMenuStateFontGroup(true);
  group_fontactive = new TMenuStateFontGroup(false);
  // Both groups start hidden, as a menu without a hover or active rule has nothing to show in
  // them.
  for (TMenuStateFontGroup* group : {group_fonthover, group_fontactive}) {
    group->hide();
    rightLayout->addWidget(group);
    // The hover and active rules are written with the menu's font.
    connect(group, &TMenuStateFontGroup::changed, this, [this](bool show) {
      // The font panel is marked even while a colour is still being typed, so a later commit
      // includes the state fonts; the preview waits for show.
      rulePanels->MarkChanged(rulePanels->group_font);
      if (show && OnPreviewTab()) RebuildPreview();
    });
  }
  panel_absposition = new QGroupBox("POSITION");
  panel_absposition->setObjectName("panel_absposition");
  auto* moves = new QHBoxLayout(panel_absposition);
  // Each entry is name, caption and direction. Downwards is positive, as on the screen: btn_totop
  // moves by -1 in y and btn_tobottom by 1.
  for (auto [name, caption, dx, dy] : {std::tuple{"btn_toleft", "<", -1, 0}, std::tuple{"btn_toright", ">", 1, 0},
                                       std::tuple{"btn_totop", "^", 0, -1}, std::tuple{"btn_tobottom", "v", 0, 1}}) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    moves->addWidget(button);
    // The direction is copied into the handler because the loop's variables are gone when a click
    // comes. currentId_ is read at the click, so the buttons act on the element chosen by then.
    connect(button, &QPushButton::clicked, this, [this, dx, dy] { MoveElement("#" + currentId_, dx, dy, 10); });
  }
  panel_absposition->hide();
  rightLayout->addWidget(panel_absposition);
  rightLayout->addWidget(rulePanels);
  panel_rightsettings = new QWidget;
  panel_rightsettings->setObjectName("panel_rightsettings");
  // The layout installs itself on the panel, which then owns it; that is why the pointer is not
  // kept and layout() is used on the next line.
  new QVBoxLayout(panel_rightsettings);
  panel_rightsettings->layout()->setContentsMargins(0, 0, 0, 0);
  panel_rightsettings->hide();
  rightLayout->addWidget(panel_rightsettings);
  // This has to follow the making of the button and the content panel, both of which it changes.
  ShowRightSettings(true);
  return panel_rightbar;
}

void Tfrm_templateEditor::ShowRightSettings(bool visible) {
  // The width is noted while the content still shows, since a folded bar would give just the
  // button's. A bar of 336 gives 336 - 16 = 320, and unfolding asks for 320 + 16 = 336 again.
  // Folding a bar already folded keeps the noted width.
  if (!visible && RightSettingsShown() && panel_rightbar->width() > kFoldedBarWidth)
    settingsWidth_ = panel_rightbar->width() - kFoldedBarWidth;
  panel_rightcontent->setVisible(visible);
  btn_ResizeGrid->setArrowType(visible ? Qt::RightArrow : Qt::LeftArrow);
  btn_ResizeGrid->setToolTip(visible ? "Hide the settings" : "Show the settings");
  // The limit keeps the splitter from widening the folded bar into empty space; unfolding lifts it
  // again.
  panel_rightbar->setMaximumWidth(visible ? QWIDGETSIZE_MAX : kFoldedBarWidth);
  // During the building of the window the splitter may not exist or may lack its second part; the
  // sizes are then left alone.
  if (!splitter_ || splitter_->count() < 2) return;
  const int bar = visible ? settingsWidth_ + kFoldedBarWidth : kFoldedBarWidth;
  // The bar gets its width and the tabs the rest: 1000 with a bar of 336 leaves 664. In a splitter
  // narrower than the bar the rest is 0, not negative.
  splitter_->setSizes({std::max(0, splitter_->width() - bar), bar});
}

// isHidden tells whether the content itself was hidden. isVisible would also be false while the
// window is not on screen yet, and the bar would then pass for folded.
bool Tfrm_templateEditor::RightSettingsShown() const { return !panel_rightcontent->isHidden(); }

// The preview of the template with a cog beside every part it can edit.
QWidget* Tfrm_templateEditor::BuildElementsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  panel_wb = new QWidget;
  panel_wb->setObjectName("panel_wb");
  auto* wbLayout = new QVBoxLayout(panel_wb);
  wbLayout->setContentsMargins(0, 0, 0, 0);
  chrome = new browser::BrowserView;
  chrome->setObjectName("chrome");
  browser::BrowserHooks hooks;
  // Frames inside the page load freely. Addresses for the page itself go through BeforeBrowse,
  // which is how a click on a cog reaches SelectElement.
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return !mainFrame || BeforeBrowse(url.toString().toStdString());
  };
  chrome->SetHooks(std::move(hooks));
  wbLayout->addWidget(chrome);
  layout->addWidget(panel_wb);
  return page;
}

// The site's online administration screen as a sample, in the preset chosen
// above it; the browser moves here while the tab shows.
QWidget* Tfrm_templateEditor::BuildAdminPage() {
  // No browser is made here: both previews use the one in panel_wb, so the layout leaves room for
  // it below the top row.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Layout:"));
  cmb_ca_layout = new QComboBox;
  cmb_ca_layout->setObjectName("cmb_ca_layout");
  // The activated signal comes from the user's choice and not from setCurrentIndex, so
  // LoadAdministration can fill the box without setting off a change of preset.
  connect(cmb_ca_layout, &QComboBox::activated, this, [this](int) { ChooseAdminPreset(); });
  top->addWidget(cmb_ca_layout);
  top->addStretch();
  layout->addLayout(top);
  return page;
}

QWidget* Tfrm_templateEditor::BuildHtmlPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  auto* status = new QLabel("Advanced Users Only!");
  status->setObjectName("status_html");
  btn_resetpagelevel = new QPushButton("Reset Page Level Html");
  btn_resetpagelevel->setObjectName("btn_resetpagelevel");
  connect(btn_resetpagelevel, &QPushButton::clicked, this, &Tfrm_templateEditor::ResetPageLevelHtml);
  top->addWidget(status);
  top->addStretch();
  top->addWidget(btn_resetpagelevel);
  // The previews read this editor's text directly through ReadPreviewSources, so it must exist
  // before one is built.
  syn_html = new CodeEditor(CodeEditor::Language::kHtml);
  syn_html->setObjectName("syn_html");
  layout->addLayout(top);
  layout->addWidget(syn_html);
  return page;
}

}  // namespace vlm
