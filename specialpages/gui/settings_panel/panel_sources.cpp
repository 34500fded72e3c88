/*
 * Builds the (stored, shown) pairs for the lists whose items come from the project instead of a
 * fixed text. PanelSourceItems compares the source name and hands over to one builder, which walks
 * the page table, parses a field definition text or splits a text into lines. Apart from the form
 * themes nothing is kept between calls, so a list shows new pages or fields once it is filled
 * again. The page walks move the shared cursor of tabWeb_clone and leave it at the end.
 */
#include "specialpages/gui/settings_panel/panel_sources.h"

#include <string>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/core/editor/editor_config.h"
#include "specialpages/core/lister/data_fields.h"
#include "specialpages/core/settings_panel/panel_state.h"

namespace vlm::sp_panel {
namespace {

// The same line is both stored and shown. With keepEmpty a blank line becomes an item of its own,
// which lets a list offer "nothing chosen".
std::vector<std::pair<QString, QString>> PanelLinesAsItems(const std::string& text, bool keepEmpty) {
  std::vector<std::pair<QString, QString>> items;
  for (const std::string& line : SplitTextLines(text))
    if (keepEmpty || !line.empty()) items.emplace_back(QString::fromStdString(line), QString::fromStdString(line));
  return items;
}

// Guestbooks other than the page that share no other page's entries themselves.
std::vector<std::pair<QString, QString>> PanelLinkableGuestbooks(int pageId) {
  // This item stores its own caption, and it is there even when the page table is not open.
  std::vector<std::pair<QString, QString>> items{
      {QString::fromStdString(std::string(kNotLinked)), QString::fromStdString(std::string(kNotLinked))}};
  Dataset& pages = dm().tabWeb_clone;
  if (!pages.Active()) return items;
  for (pages.First(); !pages.Eof(); pages.Next()) {
    const int id = pages.FieldByName("W_ID").AsInteger();
    if (id == pageId || pages.FieldByName("W_PAGETYPE").AsInteger() != page_type::kGuestbook) continue;
    // A page that already takes its entries from elsewhere is left out, so links stay one step
    // long: when page 7 is linked to page 3, page 9 is offered 3 but not 7.
    if (!pageSettingsStore().ReadPageSetting(id, "LINKEDID", "").empty()) continue;
    items.emplace_back(QString::number(id), QString::number(id));
  }
  return items;
}

// Shops and catalogs that a shop (with "not linked" first) or a catalog can take its data from.
std::vector<std::pair<QString, QString>> PanelLinkableListers(const PanelState& state) {
  std::vector<std::pair<QString, QString>> items;
  // A catalog gets no "not linked" item, so its list is empty when no other page qualifies.
  if (state.Page().pageType == page_type::kShop)
    items.emplace_back(QString(kNotLinked.data()), QString(kNotLinked.data()));
  Dataset& pages = dm().tabWeb_clone;
  if (!pages.Active()) return items;
  for (pages.First(); !pages.Eof(); pages.Next()) {
    const int id = pages.FieldByName("W_ID").AsInteger();
    const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
    if (id == state.Page().pageId || (type != page_type::kShop && type != page_type::kCatalog)) continue;
    if (!pageSettingsStore().ReadPageSetting(id, "LINKEDID", "").empty()) continue;
    items.emplace_back(QString::number(id), QString::number(id));
  }
  return items;
}

std::vector<FFieldEntry> PanelFields(const std::string& text) {
  std::vector<FFieldEntry> fields;
  ParseDataFields(text, fields);
  return fields;
}

// The fields a shop or catalog can order its categories page by, "name|display".
std::vector<std::pair<QString, QString>> PanelOrderFields(const PanelState& state) {
  const bool shop = state.Page().pageType == page_type::kShop;
  std::vector<std::pair<QString, QString>> items{{"none|none", "none"}};
  if (shop) items.emplace_back("pid|product id", "product id");
  // Reads the stored fields, not the pending ones that PanelListerFields uses, so field edits show
  // up here only after they are saved.
  const std::string own = pageSettingsStore().ReadPageSetting(state.Page().pageId, "LISTER_FIELDS",
                                                              shop ? DefaultShopFields() : DefaultListerFields());
  for (const FFieldEntry& field : PanelFields(own)) {
    // The types are matched as parts of the text: "decimal(15,4)" and "varchar(255)" both match,
    // but a varchar field counts only while its "it" is empty.
    const bool listed = field.type.find("decimal") != std::string::npos ||
                        field.type.find("timestamp") != std::string::npos ||
                        (field.type.find("varchar") != std::string::npos && field.it.empty());
    if (listed)
      items.emplace_back(QString::fromStdString(field.name + "|" + field.display),
                         QString::fromStdString(field.display));
  }
  return items;
}

// The price fields (shops: by their kind or type, catalogs by type) or the yes/no fields to limit by.
std::vector<std::pair<QString, QString>> PanelListerFields(const PanelState& state, bool prices) {
  std::vector<std::pair<QString, QString>> items{{"", ""}};
  // The pending text is used so that fields just edited or linked are offered before a save.
  const auto fields = state.pending.find("LISTER_FIELDS");
  if (fields == state.pending.end()) return items;
  for (const FFieldEntry& field : PanelFields(fields->second)) {
    // A shop's "price" field counts whatever its type. Otherwise the type must be exactly
    // decimal(15,4), so a catalog's decimal(10,2) is not listed. Yes/no fields marked system "1"
    // are left out.
    const bool listed =
        prices ? (state.Page().pageType == page_type::kShop && field.it == "price") || field.type == "decimal(15,4)"
               : field.it == "bool" && field.system != "1";
    if (listed) items.emplace_back(QString::fromStdString(field.name), QString::fromStdString(field.name));
  }
  return items;
}

std::vector<std::pair<QString, QString>> PanelProtectedPages(int pageId) {
  std::vector<std::pair<QString, QString>> items;
  for (const std::string& line : SplitTextLines(ListPagesByLoginId(dm(), pageId))) {
    // Only the first bar splits: "12|News|Old" stores "12" and shows "News|Old". A line without a
    // bar is dropped.
    const size_t bar = line.find('|');
    if (bar != std::string::npos)
      items.emplace_back(QString::fromStdString(line.substr(0, bar)), QString::fromStdString(line.substr(bar + 1)));
  }
  // Put in front last, because its words depend on whether any page was found. It stores "0"
  // either way.
  items.insert(items.begin(), {"0", items.empty() ? "There are no protected pages controlled by this login."
                                                  : "First protected page within section"});
  return items;
}

}  // namespace

std::vector<std::pair<QString, QString>> PanelDetailPages(int pageId) {
  TWeb_Tree* tree = MainWebTree();
  return PanelLinesAsItems(tree ? tree->ListDetailPages(pageId) : std::string("\r\n"), true);
}

std::vector<std::pair<QString, QString>> PanelSourceItems(std::string_view source, const PanelState& state) {
  const int pageId = state.Page().pageId;
  if (source == kDetailPages) return PanelDetailPages(pageId);
  if (source == kFormThemes) {
    // The themes do not change while the program runs.
    static const std::string themes = ListFormThemes(ProgramFolder(), false);
    return PanelLinesAsItems(themes, true);
  }
  if (source == kLinkableGuestbooks) return PanelLinkableGuestbooks(pageId);
  if (source == kProtectedPages) return PanelProtectedPages(pageId);
  if (source == kLinkableListers) return PanelLinkableListers(state);
  if (source == kOrderFields) return PanelOrderFields(state);
  if (source == kPriceFields) return PanelListerFields(state, true);
  if (source == kLimitFields) return PanelListerFields(state, false);
  // An unknown source gives no items, and filling a list with them empties it.
  return {};
}

}  // namespace vlm::sp_panel
