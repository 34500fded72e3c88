/*
 * Edits a list of tooltip styles in memory and writes it to hintstyles.ini on OK. One set of
 * controls serves the three tabs: currentItem_ picks the entry and page_ picks which of its CSS
 * texts the controls stand for. StoreItem carries the controls into that text and ShowControls
 * carries it back, so a store must come before either index changes and a load after. The preview
 * is built from the entries, not from the controls, so a change shows only once it is stored.
 * Entries 0 and 1 can be neither renamed nor deleted.
 */
#include "templates/gui/styles/tooltip_styles_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/browser/browser_view.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/gui/font_family_combo.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/styles/tooltip_style_list.h"
#include "templates/gui/styles/style_name_field.h"

namespace vlm {
namespace {

constexpr const char* kTooltipNameMissing = "Tooltip Style name is missing!";
constexpr const char* kTooltipNameTaken = "Tooltip Style with same name already exists!";

std::string TooltipFieldText(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

// The settings are kept by reference and must outlive the dialog. The styles are loaded here once;
// later changes stay in entries_ until Ok saves them.
TooltipStylesDialog::TooltipStylesDialog(const TWebIni& settings, QWidget* parent)
    : props::PreviewDialogFrame(props::PreviewDialogKind::kStyleList, settings.ProjectFolder(), parent),
      settings_(settings),
      entries_(LoadTooltipStyles(settings.ProjectFolder() + "hintstyles.ini")) {
  setObjectName("web_hintstyles_frm");
  setWindowTitle("Tooltip Styles");
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 140, metrics.lineSpacing() * 46);
  setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 32);

  auto* main = new QHBoxLayout(panelMain);
  main->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout();
  main->addLayout(left, 1);
  // Saving a preset stores the controls first, so that it holds edits not yet in the entry.
  // Loading one changes the entry and then shows it again.
  presets = AddPresetBar(
      panelMain, "hint.ini", settings.ProjectFolder() + "web/extimages/",
      [this] {
        StoreItem();
        return TooltipPresetText(entries_[currentItem_]);
      },
      [this](const std::string& text) {
        LoadTooltipPreset(entries_[currentItem_], text);
        ShowItem();
      });
  // Both callbacks index entries_ with currentItem_ directly, so the bar stays disabled until
  // ShowSettingsSide opens the settings of a style.
  presets->setEnabled(false);
  left->addWidget(presets);
  left->addWidget(chrome, 1);
  BuildSettingsSide();
  main->addWidget(panel_right);

  connect(btn_Ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  SetHelpEntry(1362140623);
  // The question asked before a deletion names the style, so RunCommand sets these texts again for
  // each one.
  SetStyleListTexts({"", "New Tooltip Style Name?", kTooltipNameMissing, kTooltipNameTaken});
}

QGroupBox* TooltipStylesDialog::BuildOptions() {
  group_options = Named(new QGroupBox("OPTIONS"), "group_options");
  auto* grid = new QGridLayout(group_options);
  ed_moreoptions = Named(new QLineEdit(group_options), "ed_moreoptions");
  ed_moreoptions->setToolTip("offsets:{x:16,y:-70}");
  ed_height = Named(new QLineEdit(group_options), "ed_height");
  ed_tipWidth = Named(new QLineEdit(group_options), "ed_tipWidth");
  cmb_isMaxWidth = Named(new QCheckBox("Max", group_options), "cmb_isMaxWidth");
  chb_sticky = Named(new QCheckBox("Sticky", group_options), "chb_sticky");
  // The hidden box still has a task: ShowControls loads entry.sticky into it and StoreItem writes
  // it back, so the stored value survives an edit.
  chb_sticky->hide();
  chb_arrows = Named(new QCheckBox("Arrows", group_options), "chb_arrows");
  cmb_position = Named(new QComboBox(group_options), "cmb_position");
  // These captions are also the stored values: StoreItem writes the current text and ShowControls
  // looks it up, so rewording one would break the match with saved styles.
  cmb_position->addItems({"auto", "top", "bottom", "left", "right"});
  grid->addWidget(new QLabel("More Options", group_options), 0, 0);
  grid->addWidget(ed_moreoptions, 0, 1, 1, 2);
  grid->addWidget(new QLabel("Width", group_options), 1, 0);
  grid->addWidget(ed_tipWidth, 1, 1);
  grid->addWidget(cmb_isMaxWidth, 1, 2);
  grid->addWidget(new QLabel("Height", group_options), 2, 0);
  grid->addWidget(ed_height, 2, 1);
  grid->addWidget(new QLabel("Position", group_options), 3, 0);
  grid->addWidget(cmb_position, 3, 1);
  grid->addWidget(chb_arrows, 4, 0);
  grid->addWidget(chb_sticky, 4, 1);
  // Leaving a text field also ends its editing, so this can run when no style is open; editing_
  // keeps it from storing then.
  const auto storeAndRefresh = [this] {
    if (editing_) StoreAndRefresh();
  };
  for (QLineEdit* edit : {ed_moreoptions, ed_height, ed_tipWidth})
    connect(edit, &QLineEdit::editingFinished, this, storeAndRefresh);
  // clicked and activated come from the user alone, not from setChecked or setCurrentIndex, so
  // ShowControls can fill these controls without a store halfway through.
  for (QCheckBox* box : {cmb_isMaxWidth, chb_sticky, chb_arrows})
    connect(box, &QCheckBox::clicked, this, storeAndRefresh);
  connect(cmb_position, &QComboBox::activated, this, storeAndRefresh);
  return group_options;
}

void TooltipStylesDialog::BuildSettingsSide() {
  panel_right = Named(new QWidget(panelMain), "panel_right");
  // The width follows the font but stays at 300 or more: an average character of 7 pixels gives
  // 322, while one of 6 gives 276 and so 300.
  panel_right->setFixedWidth(std::max(300, fontMetrics().averageCharWidth() * 46));
  auto* column = new QVBoxLayout(panel_right);
  column->setContentsMargins(0, 0, 0, 0);

  auto* nameBox = Named(new QGroupBox("STYLE NAME", panel_right), "group_stylename");
  auto* nameRow = new QHBoxLayout(nameBox);
  ed_style_name = Named(new QLineEdit(nameBox), "ed_style_name");
  TurnTypedBlanksIntoUnderscores(ed_style_name);
  btn_refreshMenuSettings = Named(new QPushButton("Apply", nameBox), "btn_refreshMenuSettings");
  btn_refreshMenuSettings->setToolTip("Apply changes to project");
  connect(btn_refreshMenuSettings, &QPushButton::clicked, this, &TooltipStylesDialog::Rename);
  nameRow->addWidget(ed_style_name, 1);
  nameRow->addWidget(btn_refreshMenuSettings);
  column->addWidget(nameBox);

  pc_css = Named(new QTabWidget(panel_right), "pc_css");
  // The tab order is the page numbering: PlaceOnPage and StoreItem use the tab index as the page,
  // and BODY has to stay at kTooltipBody.
  for (auto [name, caption] : {std::pair{"tabSheetMain", "BODY"}, std::pair{"tabSheetTtitle", "TITLE AREA"},
                               std::pair{"tabSheetText", "TEXT AREA"}}) {
    auto* sheet = Named(new QWidget(), name);
    new QVBoxLayout(sheet);
    sheet->layout()->setContentsMargins(0, 0, 0, 0);
    pc_css->addTab(sheet, caption);
  }
  column->addWidget(pc_css, 1);

  // This single panel holds the controls of all three tabs; PlaceOnPage moves it from one to the
  // next.
  panel_css = Named(new QWidget(), "panel_css");
  auto* cssColumn = new QVBoxLayout(panel_css);
  cssColumn->setContentsMargins(0, 0, 0, 0);
  stack_ = new props::PanelStack(panel_css);
  cssColumn->addWidget(stack_);
  stack_->AddWidget(BuildOptions());
  group_font = stack_->Add(Named(new props::TFontGroup(), "group_font"));
  FillFontFamilyCombo(*group_font->FontFamily, false, SharedTemplateFolder(ProgramFolder()));
  group_bg = stack_->Add(Named(new props::TBackgroundGroup(), "group_bg"));
  group_borders = stack_->Add(Named(new props::TBorderGroup(), "group_borders"));
  group_border_radius = stack_->Add(Named(new props::TBorderRadiusGroup(), "group_border_radius"));
  group_padding = stack_->Add(Named(new props::TpaddingGroup(), "group_padding"));
  group_margin = stack_->Add(Named(new props::TMarginGroup(), "group_margin"));
  group_boxshadow = stack_->Add(Named(new props::TBoxShadowGroup(), "group_boxshadow"));
  group_additional = stack_->Add(Named(new props::TAdditionalGroup(), "group_additional"));
  group_additional->setTitle("DISPLAY");
  // The box panels rebuild the preview over the stored style; FONT also
  // shows the style again.
  stack_->SetPreview([this](props::TSettingsGroup& panel) {
    if (!editing_) return;
    if (&panel == group_font) {
      StoreAndRefresh();
      return;
    }
    StoreItem();
    RebuildPage();
  });
  // A picture is kept in the project under web/extimages/, but the CSS names it as ../extimages/.
  // For a generated one, extimages/tbg.png becomes ../extimages/tbg.png.
  stack_->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) { ChooseBackgroundPicture(panel, {"web/extimages/"}, "../extimages/"); },
      [this](props::TBackgroundGroup& panel) {
        RunBackgroundGenerator(panel, "patterns", false, "tbg.png", [](const std::string& image) {
          return ReplaceFirst(image, "extimages/", "../extimages/");
        });
      });
  // Connected only now because adding the first tab already emits currentChanged, when the panels
  // PageChanged works on did not exist yet.
  connect(pc_css, &QTabWidget::currentChanged, this, &TooltipStylesDialog::PageChanged);
  PlaceOnPage(kTooltipBody);
  panel_right->hide();
}

// Adding the panel to another tab's layout takes it away from the former tab. Qt hides a widget
// that gets a new parent, hence the show(). This does not load any CSS; the caller follows with
// ShowControls.
void TooltipStylesDialog::PlaceOnPage(int page) {
  page_ = page;
  pc_css->widget(page)->layout()->addWidget(panel_css);
  panel_css->show();
  group_font->setVisible(page != kTooltipBody);
  group_options->setVisible(page == kTooltipBody);
}

void TooltipStylesDialog::PageChanged(int page) {
  // Nothing is done for the page already shown, nor for -1, which Qt sends when no tab is current.
  if (page == page_ || page < 0) return;
  // The store has to come first: page_ still names the tab being left, whose CSS the controls
  // hold. After PlaceOnPage the same call would write the title's values over the text area's, for
  // example.
  StoreItem();
  PlaceOnPage(page);
  ShowControls();
}

// Builds the current page's CSS from the panels and replaces the entry's text for that page; the
// other two pages stay as they are. The tooltip options belong to the whole entry and are written
// from any page. Without a valid currentItem_ nothing happens.
void TooltipStylesDialog::StoreItem() {
  if (currentItem_ < 0 || currentItem_ >= static_cast<int>(entries_.size())) return;
  FHintEntry& entry = entries_[currentItem_];
  std::string css = group_bg->GetCss() + group_borders->GetCss() + group_padding->GetCss() + group_margin->GetCss() +
                    group_border_radius->GetCss() + group_boxshadow->GetCss();
  if (page_ == kTooltipBody) css += group_additional->GetCss();
  // On the two area pages the size fields are hidden, but ShowControls filled them from the same
  // page's CSS, so a size found there is written back rather than lost.
  css += TooltipSizeCss({TooltipFieldText(ed_tipWidth), cmb_isMaxWidth->isChecked(), TooltipFieldText(ed_height)});
  if (page_ != kTooltipBody) css += group_font->GetCss(true);
  entry.arrows = chb_arrows->isChecked();
  entry.position = cmb_position->currentText().toStdString();
  entry.sticky = chb_sticky->isChecked();
  entry.more = TooltipFieldText(ed_moreoptions);
  TooltipPageCss(entry, page_) = css;
}

// The reverse of StoreItem: fills every control from the entry and from the CSS of page_,
// including the groups hidden on this page, so that nothing from the style or page shown before
// remains in them.
void TooltipStylesDialog::ShowControls() {
  if (currentItem_ < 0 || currentItem_ >= static_cast<int>(entries_.size())) return;
  const FHintEntry& entry = entries_[currentItem_];
  ed_style_name->setEnabled(currentItem_ > 1);
  ed_style_name->setText(QString::fromStdString(entry.name));
  chb_arrows->setChecked(entry.arrows);
  chb_sticky->setChecked(entry.sticky);
  ed_moreoptions->setText(QString::fromStdString(entry.more));
  // A position not in the list gives -1, which leaves the box blank; the next StoreItem then
  // stores an empty position.
  cmb_position->setCurrentIndex(cmb_position->findText(QString::fromStdString(entry.position)));
  const std::string& css = TooltipPageCss(entry, page_);
  group_bg->LoadFromCss(css);
  group_borders->LoadFromCss(css);
  group_border_radius->LoadFromCss(css);
  group_boxshadow->LoadFromCss(css);
  group_additional->LoadFromCss(css);
  group_padding->LoadFromCss(css);
  group_margin->LoadFromCss(css);
  const TooltipSize size = ReadTooltipSize(css);
  ed_tipWidth->setText(QString::fromStdString(size.width));
  cmb_isMaxWidth->setChecked(size.maxWidth);
  ed_height->setText(QString::fromStdString(size.height));
  group_font->LoadFromCss(css);
}

void TooltipStylesDialog::ShowItem() {
  // currentItem_ may already name another style, as after AddItem. An unblocked tab change would
  // run PageChanged, whose StoreItem would put the former style's controls into that entry. So the
  // signal is held back and the panel is moved by hand.
  if (backToFirstPage_ && page_ != kTooltipBody) {
    const QSignalBlocker quiet(pc_css);
    pc_css->setCurrentIndex(kTooltipBody);
    PlaceOnPage(kTooltipBody);
  }
  ShowControls();
  RebuildPage();
}

// Renders the whole list from entries_ and hands the names in it to the frame along with the page.
void TooltipStylesDialog::RebuildPage() {
  const TooltipListPage list = TooltipStylesListHtml(entries_, editing_, currentItem_,
                                                     SharedTemplateFolder(ProgramFolder()) + "images/display.png");
  namesList = list.names;
  ShowPreviewPage(TooltipPreviewPage(list, settings_.GetJQueryScriptTags(false)));
}

void TooltipStylesDialog::RunCommand(const props::PreviewCommand& command) {
  using props::PreviewVerb;
  // The number is checked before the frame asks anything. Of five entries, "3" asks about
  // entries_[3]; "1" is refused, and so is a text that is no number, as it falls back to 0.
  if (command.verb == PreviewVerb::kDeleteItem) {
    const int number = ParseInt(command.value, 0);
    if (number < 2 || number >= static_cast<int>(entries_.size())) return;
    SetStyleListTexts({"Delete Tooltip style " + entries_[number].name + "?", "New Tooltip Style Name?",
                       kTooltipNameMissing, kTooltipNameTaken});
  }
  // Every list command shows a style's box first.
  backToFirstPage_ = command.verb == PreviewVerb::kEditItem || command.verb == PreviewVerb::kCloseItem ||
                     command.verb == PreviewVerb::kDeleteItem || command.verb == PreviewVerb::kAddItem;
  props::PreviewDialogFrame::RunCommand(command);
  // The flag holds only during the frame's handling of the command, so a ShowItem after a rename
  // or a loaded preset stays on the tab in use.
  backToFirstPage_ = false;
}

void TooltipStylesDialog::ShowSettingsSide(bool shown) {
  panel_right->setVisible(shown);
  presets->setEnabled(shown);
}

// Checks the range again, independently of RunCommand. Erasing moves later styles down: after
// number 3 goes, the former 4 is 3.
void TooltipStylesDialog::DeleteItem(const props::PreviewCommand& command) {
  const int number = ParseInt(command.value, 0);
  if (number >= 2 && number < static_cast<int>(entries_.size())) entries_.erase(entries_.begin() + number);
}

void TooltipStylesDialog::AddItem(const std::string& name) {
  // The open style is stored while currentItem_ still points at it, before the list and the index
  // change.
  if (editing_) StoreItem();
  AddTooltipEntry(entries_, name);
  currentItem_ = 0;
  ShowItem();
}

// The name is checked before anything is stored, so a refused one leaves the entry as it was.
// ShowItem then puts the name as CleanNewStyleName returned it into the field and the list.
void TooltipStylesDialog::Rename() {
  if (currentItem_ < 2 || currentItem_ >= static_cast<int>(entries_.size())) return;
  const std::string typed = ed_style_name->text().toStdString();
  switch (CheckTooltipRename(entries_, currentItem_, typed)) {
    case props::NewStyleName::kMissing: ShowMessage(kTooltipNameMissing, kIconInformation); return;
    case props::NewStyleName::kTaken: ShowMessage(kTooltipNameTaken, kIconInformation); return;
    case props::NewStyleName::kAccepted: break;
  }
  StoreItem();
  entries_[currentItem_].name = props::CleanNewStyleName(typed);
  ShowItem();
}

void TooltipStylesDialog::Ok() {
  // Edits still in the controls are stored first, or the file would lack them.
  if (editing_) StoreItem();
  try {
    SaveTooltipStyles(projectFolder_ + "hintstyles.ini", entries_);
  } catch (const FileError& error) {
    // After a failed write the dialog stays open with entries_ intact, so the user can try OK
    // again.
    ShowMessage(error.what(), kIconError);
    return;
  }
  accept();
}

}  // namespace vlm
