/*
 * Edits the settings of a drop-down box, packed into one tag string. EditDropDownPlugin drives it:
 * LoadParams spreads the tag over the widgets, the user edits them, and Tag gathers them into a
 * new string. The widgets hold the working state, except for the default row, which is kept in
 * defaultRow_ and shown by MarkDefaultRow as a star in the row headers. Preview and presets are
 * both built from Tag, so they follow what OK would return. The address list over the grid reports
 * back through ChooseAddress, which writes the cell and redraws the preview.
 */
#include "plugins/gui/widgets/dropdown_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/gui/font_family_combo.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/settings/tagged_settings.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "properties/gui/presets/preset_bar.h"
#include "plugins/core/widgets/dropdown_settings.h"
#include "plugins/core/widgets/dropdown_widget.h"
#include "plugins/gui/preview/widget_preview.h"
#include "plugins/gui/widgets/dropdown_address_chooser.h"
#include "content/core/links/url_properties.h"
#include "foundation/core/ports/name_prompter.h"
#include "properties/core/links/link_files.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

// A starting count, not a limit: LoadParams and ImportRows add rows when the data needs more.
constexpr int kInitialRows = 20;
// Runs parallel to the entries of cmb_dropdown__target: "New Window" at index 2 stands for
// "_blank", "Same Frame" at 4 for "_self". A change of order or count here has to be made in the
// combo's entries and in the loop bound of ShowTarget too.
const char* const kTargets[] = {"", "_top", "_blank", "_pop", "_self", "_parent"};

// A grid cell that was never filled has no item, so item() gives null there; such a cell reads as
// empty text.
std::string CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text().toStdString() : std::string();
}

// The width or height declaration of the style edits: "auto" or empty writes none.
std::string SizeDeclaration(const char* property, const QLineEdit* edit) {
  // The unit is stripped before AddPxUnit runs, so "200" and "200px" both give "width:200px;".
  const std::string value = Trim(edit->text().toStdString());
  if (value.empty() || value == "auto") return {};
  return std::string(property) + ":" + AddPxUnit(StripCssUnits(value)) + ";";
}

}  // namespace

// Creates the widgets, then the layout, then the connections. The callbacks handed to the panels
// and the preset bar end in RefreshPreview, which reads the widgets through Tag and draws into
// chrome, so none of them may run before chrome exists.
Tfrm_DROPDOWN::Tfrm_DROPDOWN(int charset, const std::string& previewFile, int pageType, QWidget* parent)
    : TfrmDefaultDialog(parent), charset_(charset), pageType_(pageType) {
  setObjectName("frm_DROPDOWN");
  setWindowTitle("Drop-Down");
  auto* form = new QFormLayout;
  sgDropDownFields = Named(new QTableWidget(kInitialRows, 2, panelMain), "sgDropDownFields");
  sgDropDownFields->setHorizontalHeaderLabels({"Value", "Url"});
  sgDropDownFields->horizontalHeader()->setStretchLastSection(true);
  // With this policy Qt builds the grid's context menu from the actions attached to it, in the
  // order they were added.
  sgDropDownFields->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto command = [this](const char* caption, void (Tfrm_DROPDOWN::*run)()) {
    auto* action = new QAction(caption, sgDropDownFields);
    connect(action, &QAction::triggered, this, run);
    sgDropDownFields->addAction(action);
  };
  command("Insert", &Tfrm_DROPDOWN::InsertRow);
  command("Delete", &Tfrm_DROPDOWN::DeleteRow);
  command("Import", &Tfrm_DROPDOWN::Import);
  command("Clear All", &Tfrm_DROPDOWN::ClearAll);
  command("Set As Default ", &Tfrm_DROPDOWN::SetAsDefault);
  lb_urlType =
      new DropDownAddressChooser(sgDropDownFields, [this](int choice, int row) { ChooseAddress(choice, row); });
  // Decided once, while the dialog is built: it takes both loaded web settings and a bound
  // project.
  lb_urlType->SetInternalPageAvailable(WebIni() && AppState() == kProjectBound);
  ud_size = Named(new QSpinBox(panelMain), "ud_size");
  ud_size->setRange(1, 500);
  cmb_dropdown__target = Named(new QComboBox(panelMain), "cmb_dropdown__target");
  // ShowTarget depends on this: it puts a target missing from kTargets into the edit line, and a
  // combo that is not editable would ignore such text.
  cmb_dropdown__target->setEditable(true);
  cmb_dropdown__target->addItems({"", "Whole page", "New Window", "Popup", "Same Frame", "Parent"});
  ed_width = Named(new QLineEdit("auto", panelMain), "ed_width");
  ed_height = Named(new QLineEdit("auto", panelMain), "ed_height");
  panels = Named(new props::PanelStack(panelMain), "panels");
  group_font = panels->Add(Named(new props::TFontGroup(panels), "group_font"));
  FillFontFamilyCombo(*group_font->FontFamily, false, SharedTemplateFolder(ProgramFolder()));
  panels->Add(Named(new props::TBackgroundGroup(panels), "group_background"));
  panels->Add(Named(new props::TpaddingGroup(panels), "group_padding"));
  panels->Add(Named(new props::TBorderGroup(panels), "group_borders"));
  panels->Add(Named(new props::TBorderRadiusGroup(panels), "group_borderradius"));
  panels->Add(Named(new props::TBoxShadowGroup(panels), "group_boxshadow"));
  panels->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  props::ExtImagesBackgroundHooks(*panels, "../extimages/", "dropdown.png");
  presets = new PresetBar(
      "dropdown.ini", [this] { return PresetText(); },
      [this](const std::string& text) {
        LoadPresetText(text);
        RefreshPreview();
      },
      panelMain);
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  chrome = Named(new WidgetPreview(previewFile, panelMain), "chrome");
  form->addRow(presets);
  form->addRow(sgDropDownFields);
  form->addRow("Drop-Down Size", ud_size);
  ud_size->setToolTip("use size 1 for drop-down or size > 1 for listbox");
  form->addRow("Target", cmb_dropdown__target);
  form->addRow("Width", ed_width);
  form->addRow("Height", ed_height);
  form->addRow(panels);
  PlaceBesidePreview(panelMain, form, btn_refresh, chrome);
  resize(QSize(960, 560).expandedTo(minimumSizeHint()));
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_DROPDOWN::RefreshPreview);
  // editingFinished comes on Enter or when the field loses focus, so a half-typed size does not
  // rebuild the preview. Grid, size and target edits are not connected here and show at the next
  // refresh.
  for (QLineEdit* edit : {ed_width, ed_height})
    connect(edit, &QLineEdit::editingFinished, this, &Tfrm_DROPDOWN::RefreshPreview);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the widgets from a tag without drawing the preview; the caller does that afterwards. Old
// cell contents go first, so a shorter item list leaves no rows of the former one behind.
void Tfrm_DROPDOWN::LoadParams(const std::string& params) {
  const DropDownSettings s = ReadDropDownTag(params);
  defaultRow_ = s.defaultRow;
  ud_size->setValue(s.size);
  sgDropDownFields->clearContents();
  // A blank tag gets one starter label, and target and style stay as the constructor set them.
  if (Trim(params).empty()) {
    sgDropDownFields->setItem(0, 0, new QTableWidgetItem("Select item..."));
  } else {
    // The grid grows to fit the items but is not cut down, so spare rows stay for typing.
    if (static_cast<int>(s.items.size()) > sgDropDownFields->rowCount())
      sgDropDownFields->setRowCount(static_cast<int>(s.items.size()));
    for (int row = 0; row < static_cast<int>(s.items.size()); ++row) {
      sgDropDownFields->setItem(row, 0, new QTableWidgetItem(Q(s.items[row].first)));
      sgDropDownFields->setItem(row, 1, new QTableWidgetItem(Q(s.items[row].second)));
    }
    ShowTarget(s.target);
    ShowStyle(s.style);
  }
  MarkDefaultRow();
}

// Takes the rows in grid order, empty ones included, so item n is grid row n and defaultRow_
// counts over the same rows.
std::string Tfrm_DROPDOWN::Tag() const {
  DropDownSettings s;
  for (int row = 0; row < sgDropDownFields->rowCount(); ++row)
    s.items.emplace_back(CellText(sgDropDownFields, row, 0), CellText(sgDropDownFields, row, 1));
  const int target = cmb_dropdown__target->findText(cmb_dropdown__target->currentText());
  s.target = target >= 1 ? kTargets[target] : cmb_dropdown__target->currentText().trimmed().toStdString();
  s.defaultRow = defaultRow_;
  s.size = ud_size->value();
  // Width, height and the panels' CSS share one style string, which ShowStyle takes apart again on
  // loading.
  s.style = SizeDeclaration("width", ed_width) + SizeDeclaration("height", ed_height) + panels->CollectCss();
  return DropDownTag(s);
}

// Selects the entry whose kTargets value equals the target. "main" is treated as "_self" and so
// shows "Same Frame" (index 4); an empty target matches index 0. Any other unknown value appears
// in the edit line as it stands.
void Tfrm_DROPDOWN::ShowTarget(const std::string& target) {
  const std::string known = target == "main" ? "_self" : target;
  int index = -1;
  for (int i = 0; i < 6; ++i)
    if (known == kTargets[i]) index = i;
  if (index >= 0)
    cmb_dropdown__target->setCurrentIndex(index);
  else
    cmb_dropdown__target->setCurrentText(Q(target));
}

// Takes the style by value because it cuts pieces out of it. "auto" stands in for a missing
// declaration, and SizeDeclaration turns "auto" back into no declaration, so an unset size stays
// unset over load and save.
void Tfrm_DROPDOWN::ShowStyle(std::string style) {
  ed_width->setText(Q(ExtractBetween(style, "width:", ";", "auto")));
  ed_height->setText(Q(ExtractBetween(style, "height:", ";", "auto")));
  for (const char* property : {"width:", "height:"}) {
    const std::string declaration = ExtractBetweenWithMarkers(style, property, ";", true);
    // What the width and height fields already show is removed before the panels see the style:
    // "width:200px;color:red;" reaches them as "color:red;". The check matters because find would
    // give npos for a missing declaration.
    if (!declaration.empty()) style.erase(style.find(declaration), declaration.size());
  }
  panels->LoadCss(style);
}

// Reads its own tag back to get the three values in the form a saved tag would yield, and leaves
// the items and the default row out.
std::string Tfrm_DROPDOWN::PresetText() const {
  const DropDownSettings s = ReadDropDownTag(Tag());
  return MakeTagValue(std::to_string(s.size), "size") + MakeTagValue(s.style, "style") +
         MakeTagValue(s.target, "target");
}

// Touches size, style and target only, so applying a preset keeps the rows typed so far. A missing
// or unreadable size becomes 1, and the spin box holds any number within 1 to 500.
void Tfrm_DROPDOWN::LoadPresetText(const std::string& text) {
  ud_size->setValue(ParseInt(ReadTagValue(text, "size", "1"), 1));
  ShowStyle(ReadTagValue(text, "style"));
  ShowTarget(ReadTagValue(text, "target"));
}

void Tfrm_DROPDOWN::InsertRow() {
  // The new row goes above the current one. Without a current cell currentRow() is -1, and max
  // turns that into row 0.
  sgDropDownFields->insertRow(std::max(0, sgDropDownFields->currentRow()));
  MarkDefaultRow();
}

void Tfrm_DROPDOWN::DeleteRow() {
  if (sgDropDownFields->currentRow() >= 0) sgDropDownFields->removeRow(sgDropDownFields->currentRow());
  MarkDefaultRow();
}

// Empties the cells but keeps rows and headers, so the star needs no redrawing.
void Tfrm_DROPDOWN::ClearAll() { sgDropDownFields->clearContents(); }

void Tfrm_DROPDOWN::Import() {
  const QString file = SelectFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), this,
                                  "Select source file with key/value combination delimted  with pipe \"|\"",
                                  "Text(*.txt);Csv(*.csv)|*.txt;*.csv|", false);
  if (file.isEmpty()) return;
  try {
    // Loading comes before any cell is written, so a file that cannot be read leaves the grid as
    // it was and only brings up the message.
    ImportRows(LoadTextFile(file.toStdString()));
  } catch (const std::exception& error) {
    ShowMessage(error.what(), kIconError);
  }
  RefreshPreview();
}

// Overwrites from the top row; rows below the last imported line keep their contents.
// "Home|index.html" puts "Home" and "index.html" into one row, and a third field would be ignored.
void Tfrm_DROPDOWN::ImportRows(const std::string& text) {
  int row = 0;
  for (const std::string& line : SplitTextLines(text)) {
    // A line without the separator is skipped and uses up no row, so the imported rows stay
    // without gaps.
    if (line.find('|') == std::string::npos) continue;
    if (row >= sgDropDownFields->rowCount()) sgDropDownFields->setRowCount(row + 1);
    sgDropDownFields->setItem(row, 0, new QTableWidgetItem(Q(GetFieldBy(line, 1, '|'))));
    sgDropDownFields->setItem(row, 1, new QTableWidgetItem(Q(GetFieldBy(line, 2, '|'))));
    ++row;
  }
  MarkDefaultRow();
}

void Tfrm_DROPDOWN::SetAsDefault() {
  // Grid rows count from 0 and defaultRow_ from 1, so the top row is stored as 1. Without a
  // current row the old default stays.
  if (sgDropDownFields->currentRow() >= 0) defaultRow_ = sgDropDownFields->currentRow() + 1;
  MarkDefaultRow();
}

// Writes every header anew from defaultRow_. It has to follow each step that adds, removes or
// moves rows, since a new row has no header item and Qt would show its number there.
void Tfrm_DROPDOWN::MarkDefaultRow() {
  for (int row = 0; row < sgDropDownFields->rowCount(); ++row)
    sgDropDownFields->setVerticalHeaderItem(row, new QTableWidgetItem(row + 1 == defaultRow_ ? "*" : ""));
}

// Each kind yields either an address or a LinkedFile with a url and perhaps a message. A cancelled
// prompt leaves both empty, and then the cell keeps its text and the preview is not redrawn.
void Tfrm_DROPDOWN::ChooseAddress(int choice, int row) {
  const std::string current = CellText(sgDropDownFields, row, DropDownAddressChooser::kAddressColumn);
  const TWebIni* web = WebIni();
  const QString imageFolder = web ? Q(web->LAST_SINGLEIMAGESFOLDER) : QString();
  std::string address;
  LinkedFile linked;
  switch (choice) {
    case DropDownAddressChooser::kInternalPage: address = InternalPageAddress(current); break;
    case DropDownAddressChooser::kMailto:
      if (const std::string mail = namePrompter().AskName("Recipient e-mail address:", "", ""); !mail.empty())
        address = "mailto:" + mail;
      break;
    case DropDownAddressChooser::kPicture:
      if (const QString picture =
              SelectPictureFile(this, imageFolder, "Graphics(*.jpeg;*.jpg;*.gif)|*.jpeg;*.jpg;*.gif|All(*.*)|*.*");
          web && !picture.isEmpty())
        linked = CopyLinkedPicture(web->ProjectFolder(), picture.toStdString());
      break;
    case DropDownAddressChooser::kExternalFile:
      if (const QString file = SelectFile(imageFolder, this, "Select File", {}, false); web && !file.isEmpty())
        linked = CopyExtDocsFile(web->ProjectFolder(), file.toStdString());
      break;
    default: return;  // "url": the cell keeps its text
  }
  // The message is shown apart from the result: a url that comes with it is still used.
  if (!linked.message.empty()) ShowMessage(linked.message, kIconWarning);
  if (address.empty()) address = linked.url;
  if (address.empty()) return;
  // setItem hands the new item to the grid, which deletes the one it replaces.
  sgDropDownFields->setItem(row, DropDownAddressChooser::kAddressColumn, new QTableWidgetItem(Q(address)));
  RefreshPreview();
}

std::string Tfrm_DROPDOWN::InternalPageAddress(const std::string& current) {
  // The picker opens on the page the cell names, and on its anchor.
  TM_Url_properties link("", charset_, charset_ == -1);
  const std::string bare = DropDownBareAddress(current);
  // The page is looked up without its anchor: for "page.html#top" only "page.html" is searched.
  // Without "#" find gives npos and substr keeps the whole text. An empty cell starts with id 0.
  link.LinkId = bare.empty() ? 0 : FindPageIdByLink(dm(), bare.substr(0, bare.find('#')));
  QString picked = Q(bare), caption;
  // picked goes in holding the cell's address and is read again below as the choice. The empty
  // return on cancel makes ChooseAddress leave the cell alone.
  if (!props::SelectInternalLink(this, lb_urlType, false, false, link, picked, caption)) return {};
  const TWeb_Tree* tree = MainWebTree();
  return DropDownPageAddress(picked.toStdString(), pageType_, tree ? tree->GetNodePath(link.LinkId, "/") : "");
}

// Generates from the current widgets, not from the tag that was loaded, so edits show before OK.
void Tfrm_DROPDOWN::RefreshPreview() { chrome->Show(GenerateDropDownPlugin(Tag()), "Drop-Down preview", charset_); }

// The preview is drawn once by hand before exec, because LoadParams does not do it.
std::string EditDropDownPlugin(const PluginEditorCall& call) {
  Tfrm_DROPDOWN dialog(call.charset, PageFolderPreviewFile(call), call.request.pageType);
  dialog.LoadParams(call.params);
  dialog.RefreshPreview();
  return dialog.exec() == QDialog::Accepted ? dialog.Tag() : call.params;
}

}  // namespace vlm
