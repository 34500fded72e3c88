/*
 * Lets the user edit a copy of the project's list styles, read from lists.ini into working_ and
 * written back by Ok. The settings side has one tab for each level with its type, position,
 * indents and bullet, while a single set of CSS panels is shared by the levels and moves into the
 * tab being shown. StoreItem carries the controls into working_, ShowItem carries working_ into
 * the controls, and RebuildPage draws the preview from working_. Three fields steer this:
 * currentItem_ picks the style, level_ says whose CSS the shared panels hold, and loading_
 * silences change handlers while controls are being filled. Whatever changes currentItem_ or
 * level_ has to store the controls first.
 */
#include "commands/gui/lists/list_styles_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <fstream>

#include "commands/core/lists/list_styles_preview.h"
#include "content/core/styles/style_numbering.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/core/preview_frame/preview_page.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kListNameMissing = "List name is missing!";
constexpr const char* kListNameTaken = "List with same name already exists!";
constexpr const char* kAddPrompt = "New List Name?";

// Looks at the content, not the extension: GIF87a and GIF89a files both begin with the bytes GIF8.
// A file that cannot be opened or is shorter than four bytes fails the read and counts as no GIF.
bool IsGifFile(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  char magic[4] = {};
  return file.read(magic, sizeof magic) && std::string_view(magic, 4) == "GIF8";
}

// A panel of the stack, named and titled.
template <class Panel>
Panel* AddPanel(props::PanelStack& stack, const char* name, const char* title) {
  Panel* panel = stack.Add(Named(new Panel(), name));
  panel->setTitle(title);
  return panel;
}

// Box fields may carry a unit, as the left indent's handler writes "30px", so the unit is taken
// off before parsing. Empty or unparsable text yields the fallback, which the callers set to the
// spin box's present value so that it stays unchanged.
int SpinValue(const QLineEdit* edit, int fallback) {
  const std::string text = StripPx(edit->text().trimmed().toStdString());
  return text.empty() ? fallback : ParseInt(text, fallback);
}

}  // namespace

ListStylesDialog::ListStylesDialog(TWebIni& settings, QWidget* parent)
    : props::PreviewDialogFrame(props::PreviewDialogKind::kStyleList, settings.ProjectFolder(), parent),
      settings_(settings) {
  setObjectName("web_customlists");
  setWindowTitle("List styles");
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 140, metrics.lineSpacing() * 46);
  setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 32);
  LoadListStyles(projectFolder_ + "lists.ini", working_);
  // The preview and the site's style sheet show the list classes.
  settings_.CSS_USELIST = true;

  auto* main = new QHBoxLayout(panelMain);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(chrome, 1);
  BuildSettingsSide();
  main->addWidget(panel_right);

  connect(btn_Ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  SetHelpEntry(1362140597);
  // The first text, the delete question, stays empty here because it names the style; RunCommand
  // fills it in for each delete command.
  SetStyleListTexts({"", kAddPrompt, kListNameMissing, kListNameTaken});
}

// Level counts from 0 but the widget names count from 1, so level 0 creates tab_level1 and
// cmb_type1. The same zero-based level indexes the widget arrays.
QWidget* ListStylesDialog::BuildLevelTab(int level) {
  const std::string n = std::to_string(level + 1);
  auto* tab = Named(new QWidget(), ("tab_level" + n).c_str());
  auto* column = new QVBoxLayout(tab);
  column->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout();
  column->addLayout(grid);
  const size_t at = static_cast<size_t>(level);
  cmb_type[at] = Named(new QComboBox(tab), ("cmb_type" + n).c_str());
  for (const std::string& choice : ListTypeChoices()) cmb_type[at]->addItem(QString::fromStdString(choice));
  cmb_position[at] = Named(new QComboBox(tab), ("cmb_position" + n).c_str());
  cmb_position[at]->addItems({"Inside", "Outside"});
  se_leftindent[at] = Named(new QSpinBox(tab), ("se_leftindent" + n).c_str());
  // Only the first level may have an indent of 0. QSpinBox clamps what setValue gives it, so a 0
  // put into a deeper level's box becomes 1.
  se_leftindent[at]->setRange(level == 0 ? 0 : 1, 800);
  se_leftindent[at]->setValue(level == 0 ? 10 : 30);
  se_markerindent[at] = Named(new QSpinBox(tab), ("se_markerindent" + n).c_str());
  se_markerindent[at]->setRange(level == 0 ? 0 : 1, 800);
  se_markerindent[at]->setValue(5);
  btn_bullet[at] = Named(new QPushButton("Bullet Picture", tab), ("btn_bullet" + n).c_str());
  grid->addWidget(new QLabel("Type", tab), 0, 0);
  grid->addWidget(cmb_type[at], 0, 1);
  grid->addWidget(new QLabel("Position", tab), 1, 0);
  grid->addWidget(cmb_position[at], 1, 1);
  grid->addWidget(new QLabel("Left Indent", tab), 2, 0);
  grid->addWidget(se_leftindent[at], 2, 1);
  grid->addWidget(new QLabel("Marker Indent", tab), 3, 0);
  grid->addWidget(se_markerindent[at], 3, 1);
  grid->addWidget(btn_bullet[at], 4, 0, 1, 2);

  // Without an edited style there is nowhere to store to, and during loading the controls are a
  // mix of old and new values, so both cases are ignored.
  const auto refresh = [this] {
    if (editing_ && !loading_) StoreAndRefresh();
  };
  // QComboBox::activated fires only for a choice made by the user, so filling the boxes from code
  // does not come through here.
  connect(cmb_type[at], &QComboBox::activated, this, refresh);
  connect(cmb_position[at], &QComboBox::activated, this, refresh);
  // The indents and the list box's left margin and padding are one setting each.
  connect(se_leftindent[at], &QSpinBox::editingFinished, this, [this, at, refresh] {
    // The margin panel holds the CSS of level_ only. An indent of another level must not be
    // written into it, or it would be stored as the shown level's margin.
    if (static_cast<size_t>(level_) == at)
      group_ulmargin->marginL()->setText(QString::number(se_leftindent[at]->value()) + "px");
    refresh();
  });
  connect(se_markerindent[at], &QSpinBox::editingFinished, this, [this, at, refresh] {
    if (static_cast<size_t>(level_) == at)
      group_ulpadding->paddingL()->setText(QString::number(se_markerindent[at]->value()));
    refresh();
  });
  connect(btn_bullet[at], &QPushButton::clicked, this, [this, level] { ChooseBullet(level); });
  return tab;
}

// Builds the CSS panels once for all levels. panel_css has no parent yet; BuildSettingsSide puts
// it into the first tab, and LevelChanged moves it on from there.
void ListStylesDialog::BuildCssPanel() {
  panel_css = Named(new QWidget(), "panel_css");
  auto* column = new QVBoxLayout(panel_css);
  column->setContentsMargins(0, 0, 0, 0);
  boxStack_ = new props::PanelStack(panel_css);
  column->addWidget(boxStack_, 1);
  group_ulbg = AddPanel<props::TBackgroundGroup>(*boxStack_, "group_ulbg", "LIST BOX BACKGROUND");
  group_ulborder = AddPanel<props::TBorderGroup>(*boxStack_, "group_ulborder", "LIST BOX BORDER");
  group_ulpadding = AddPanel<props::TpaddingGroup>(*boxStack_, "group_ulpadding", "LIST BOX PADDING");
  group_ulmargin = AddPanel<props::TMarginGroup>(*boxStack_, "group_ulmargin", "LIST BOX MARGINS");
  // The width box is a plain QGroupBox and not a settings panel, so its three controls are
  // connected to the refresh one by one below.
  auto* width = Named(new QGroupBox("LIST BOX WIDTH"), "group_ulwidth");
  auto* widthRow = new QHBoxLayout(width);
  chb_width = Named(new QCheckBox("Width", width), "chb_width");
  ed_width = Named(new QLineEdit("100", width), "ed_width");
  cmb_widthunit = Named(new QComboBox(width), "cmb_widthunit");
  cmb_widthunit->addItems({"px", "%"});
  widthRow->addWidget(chb_width);
  widthRow->addWidget(ed_width);
  widthRow->addWidget(cmb_widthunit);
  boxStack_->AddWidget(width);
  group_libg = AddPanel<props::TBackgroundGroup>(*boxStack_, "group_libg", "LIST ITEM BACKGROUND");
  group_limargin = AddPanel<props::TMarginGroup>(*boxStack_, "group_limargin", "LIST ITEM MARGINS");
  group_lipadding = AddPanel<props::TpaddingGroup>(*boxStack_, "group_lipadding", "LIST ITEM PADDING");
  group_liborder = AddPanel<props::TBorderGroup>(*boxStack_, "group_liborder", "LIST ITEM BORDER");

  const auto refresh = [this] {
    if (editing_ && !loading_) StoreAndRefresh();
  };
  connect(chb_width, &QCheckBox::clicked, this, refresh);
  connect(ed_width, &QLineEdit::editingFinished, this, refresh);
  connect(cmb_widthunit, &QComboBox::activated, this, refresh);
  // The left margin and left padding typed in the panels are copied to the spin boxes before
  // storing, because StoreLevels reads the spin boxes. Typing 25px as left margin on level 2 sets
  // that level's left indent to 25; clearing the field keeps the indent as it was.
  boxStack_->SetPreview([this](props::TSettingsGroup& panel) {
    if (!editing_ || loading_) return;
    const size_t at = static_cast<size_t>(level_);
    if (&panel == group_ulmargin)
      se_leftindent[at]->setValue(SpinValue(group_ulmargin->marginL(), se_leftindent[at]->value()));
    if (&panel == group_ulpadding)
      se_markerindent[at]->setValue(SpinValue(group_ulpadding->paddingL(), se_markerindent[at]->value()));
    StoreAndRefresh();
  });
  boxStack_->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) { ChooseBackgroundPicture(panel, {"web/extimages/"}, "../extimages/"); },
      [this](props::TBackgroundGroup& panel) {
        // The generated picture gets the same relative prefix as a chosen one: extimages/a.png
        // becomes ../extimages/a.png.
        RunBackgroundGenerator(panel, "patterns", false, "libg.png", [](const std::string& image) {
          return ReplaceFirst(image, "extimages/", "../extimages/");
        });
      });
}

void ListStylesDialog::BuildSettingsSide() {
  panel_right = Named(new QWidget(panelMain), "panel_right");
  panel_right->setFixedWidth(std::max(320, fontMetrics().averageCharWidth() * 50));
  auto* column = new QVBoxLayout(panel_right);
  column->setContentsMargins(0, 0, 0, 0);
  pc_levels = Named(new QTabWidget(panel_right), "pc_levels");
  for (int level = 0; level < kEditedListLevels; ++level)
    pc_levels->addTab(BuildLevelTab(level), level == 0 ? "LEVEL 1 (UL)" : QString("LEVEL %1").arg(level + 1));
  column->addWidget(pc_levels, 1);
  // The tabs have to exist before this, since panel_css is added to the layout of the first one.
  BuildCssPanel();
  pc_levels->widget(0)->layout()->addWidget(panel_css);
  connect(pc_levels, &QTabWidget::currentChanged, this, &ListStylesDialog::LevelChanged);
  // Hidden until a style is being edited; AddItem, for one, shows it through ShowSettingsSide.
  panel_right->hide();
}

// Null when currentItem_ lies outside the list, so each caller checks it. Callers fetch the
// pointer anew instead of keeping it, as currentItem_ and the list can change between calls.
richdoc::ListStyle* ListStylesDialog::Edited() {
  if (currentItem_ < 0 || currentItem_ >= static_cast<int>(working_.listStyles.size())) return nullptr;
  return &working_.listStyles[static_cast<size_t>(currentItem_)];
}

// Writes the tabs of all edited levels in one go, whichever is shown, because each level has its
// own controls. The CSS panels are shared and therefore handled apart in StoreLevelPanels.
void ListStylesDialog::StoreLevels() {
  richdoc::ListStyle* style = Edited();
  if (!style) return;
  ListLevelTabs tabs;
  for (size_t at = 0; at < tabs.size(); ++at)
    tabs[at] = {ListTypeOfChoice(cmb_type[at]->currentText().toStdString()), cmb_position[at]->currentIndex() == 1,
                se_leftindent[at]->value(), se_markerindent[at]->value()};
  SaveLevels(*style, currentItem_, tabs);
}

// Stores the panels as the entry of level_, so it must run while level_ still names the level they
// were loaded from.
void ListStylesDialog::StoreLevelPanels() {
  richdoc::ListStyle* style = Edited();
  if (!style) return;
  ListLevelCss css;
  css.boxBackground = group_ulbg->GetCss();
  css.boxBorder = group_ulborder->GetCss();
  css.boxPadding = group_ulpadding->GetCss();
  css.boxMargin = group_ulmargin->GetCss();
  css.specifyWidth = chb_width->isChecked();
  css.width = ed_width->text().trimmed().toStdString();
  css.widthUnit = cmb_widthunit->currentText().toStdString();
  // The four item panels are joined into one string. ShowLevelPanels later hands that whole string
  // to each of the four to load from.
  css.item = group_libg->GetCss() + group_limargin->GetCss() + group_lipadding->GetCss() + group_liborder->GetCss();
  StoreLevelCss(*style, level_, css);
}

// Does nothing while no style is edited, since the controls then hold defaults or leftovers that
// belong to no style.
void ListStylesDialog::StoreItem() {
  if (!editing_) return;
  StoreLevels();
  StoreLevelPanels();
}

void ListStylesDialog::ShowLevelPanels() {
  richdoc::ListStyle* style = Edited();
  if (!style) return;
  const ListLevelCss css = ReadLevelCss(*style, level_);
  // The panels are filled one after another. If a change notice got through halfway,
  // StoreAndRefresh would run with the new background beside the previous level's border.
  loading_ = true;
  group_ulbg->LoadFromCss(css.boxBackground);
  group_ulborder->LoadFromCss(css.boxBorder);
  group_ulpadding->LoadFromCss(css.boxPadding);
  group_ulmargin->LoadFromCss(css.boxMargin);
  chb_width->setChecked(css.specifyWidth);
  ed_width->setText(QString::fromStdString(css.width));
  // Any unit other than % is shown as px.
  cmb_widthunit->setCurrentIndex(css.widthUnit == "%" ? 1 : 0);
  group_libg->LoadFromCss(css.item);
  group_limargin->LoadFromCss(css.item);
  group_lipadding->LoadFromCss(css.item);
  group_liborder->LoadFromCss(css.item);
  loading_ = false;
}

// Fills the tabs and panels only for a style under edit, but rebuilds the page in either case, so
// it also serves to show the plain list of styles.
void ListStylesDialog::ShowItem() {
  if (richdoc::ListStyle* style = Edited(); style && editing_) {
    loading_ = true;
    const ListLevelTabs tabs = LevelTabsOf(*style);
    for (size_t at = 0; at < tabs.size(); ++at) {
      // On a list box that is not editable, setCurrentText selects a matching entry and leaves the
      // selection alone when there is none, so the text must be one of ListTypeChoices.
      cmb_type[at]->setCurrentText(QString::fromStdString(ChoiceOfListType(tabs[at].listType)));
      cmb_position[at]->setCurrentIndex(tabs[at].outside ? 1 : 0);
      se_leftindent[at]->setValue(tabs[at].leftIndent);
      se_markerindent[at]->setValue(tabs[at].markerIndent);
    }
    loading_ = false;
    ShowLevelPanels();
  }
  RebuildPage();
}

// The order matters: going from the first tab to the third stores the panels as entry 0, sets
// level_ to 2, moves panel_css into the third tab and loads entry 2. Changing level_ first would
// store the first level's CSS in the third.
void ListStylesDialog::LevelChanged(int level) {
  if (level < 0 || level == level_) return;
  StoreItem();
  level_ = level;
  pc_levels->widget(level)->layout()->addWidget(panel_css);
  ShowLevelPanels();
}

void ListStylesDialog::RunCommand(const props::PreviewCommand& command) {
  using props::PreviewVerb;
  if (command.verb == PreviewVerb::kDeleteItem) {
    const int number = ParseInt(command.value, 0);
    // Template styles and numbers past the end cannot be deleted, so the command ends here and
    // never reaches the base class.
    if (number < kTemplateListStyles || number >= static_cast<int>(working_.listStyles.size())) return;
    SetStyleListTexts({"Delete List " + working_.listStyles[static_cast<size_t>(number)].styleName +
                           "?\r\nAll text formatted with this list style will use default style instead!",
                       kAddPrompt, kListNameMissing, kListNameTaken});
  }
  // Every list command shows a style from its first level.
  if (command.verb != PreviewVerb::kLetThrough && level_ != 0) {
    // Has to come before level_ is reset, because StoreLevelPanels files the panels under level_.
    StoreItem();
    // With the signals blocked LevelChanged does not run, so level_ and panel_css are moved by
    // hand.
    const QSignalBlocker quiet(pc_levels);
    pc_levels->setCurrentIndex(0);
    level_ = 0;
    pc_levels->widget(0)->layout()->addWidget(panel_css);
  }
  props::PreviewDialogFrame::RunCommand(command);
}

void ListStylesDialog::ShowSettingsSide(bool shown) { panel_right->setVisible(shown); }

// Bullet pictures are named after the style's number and level, and currentItem_ is such a number
// too; taking an entry out of the list would shift both for the styles after it.
void ListStylesDialog::DeleteItem(const props::PreviewCommand& command) {
  const int number = ParseInt(command.value, 0);
  if (number >= kTemplateListStyles && number < static_cast<int>(working_.listStyles.size()))
    HideListStyle(working_.listStyles[static_cast<size_t>(number)]);
}

void ListStylesDialog::AddItem(const std::string& name) {
  if (!IsListStyleName(name)) {
    ShowMessage("A list name is one word of letters, digits, _ or -!", kIconInformation);
    return;
  }
  // Stores the style edited so far before currentItem_ moves on, or its values would land in the
  // new style. A refused name returns earlier and changes nothing.
  StoreItem();
  currentItem_ = AddListStyle(working_, name);
  ShowSettingsSide(true);
  // Must be set before ShowItem, which leaves the controls unfilled while editing_ is false.
  editing_ = true;
  ShowItem();
}

void ListStylesDialog::ChooseBullet(int level) {
  if (!editing_) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings_.LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return;
  // The folder is remembered even if the picture is then refused, so the next attempt starts in
  // the same place.
  settings_.LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  if (!IsGifFile(chosen)) {
    ShowMessage("Please choose a GIF picture for the bullet.", kIconInformation);
    return;
  }
  const std::string folder = projectFolder_ + "web/extimages/";
  EnsureFolder(folder);
  // The picture is copied at once, not on OK, under a name made from the style number and level.
  // If the copy fails, the type and position keep their values.
  if (!CopyFileTo(chosen, folder + ListBulletFileName(currentItem_, level))) {
    ShowMessage("The bullet picture could not be copied into " + folder, kIconError);
    return;
  }
  const size_t at = static_cast<size_t>(level);
  cmb_type[at]->setCurrentText("Picture");
  cmb_position[at]->setCurrentIndex(1);
  // Setting the two boxes from code does not fire activated, so the store and refresh are called
  // directly.
  StoreAndRefresh();
}

void ListStylesDialog::RebuildPage() {
  const ListStylesPreview list =
      BuildListStylesPreview(working_, editing_ ? currentItem_ : -1, projectFolder_ + "web/");
  namesList = list.names;
  ShowPreviewPage(props::BuildPreviewPage("fontdialog.ini", {"", list.mainStyles, list.styles}));
}

void ListStylesDialog::Ok() {
  // Picks up what the controls hold now before the file is written. On a FileError the dialog
  // stays open with working_ intact, so the user can try OK again.
  StoreItem();
  try {
    SaveListStyles(projectFolder_ + "lists.ini", working_);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return;
  }
  accept();
}

bool ShowListStylesDialog(TWebIni& settings, QWidget* parent) {
  ListStylesDialog dialog(settings, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vlm
