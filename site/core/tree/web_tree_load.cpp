// Building the tree from the page table, with the repairs a table may need:
// rows without W_INDEX go, a missing intro page and missing footers are
// created, obsolete sub-records are dropped.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/memory/heap_room.h"
#include "foundation/core/ports/cleanup_step.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/pages/page_from_template.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

int IntOf(Dataset& pages, const char* column) { return pages.FieldByName(column).AsInteger(); }

// A large tree's nodes are made together, a page node and often a menu node
// for each record; each fresh heap page they land on would cost a fault of
// its own. The room's huge pages are what saves those, and one huge page
// more than the nodes need covers them wherever the heap's top lies. A small
// tree is not worth the room.
void PrepareRoomForNodes(int records) {
  constexpr std::size_t kBytesPerRecord = 2 * (sizeof(PageTreeNode) + 48);  // with texts and list places
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t bytes = static_cast<std::size_t>(records) * kBytesPerRecord;
  if (bytes >= kHugePage / 2) PrepareHeapRoom(bytes + kHugePage);
}

bool IsSkippedType(int type) { return type == page_type::kInternal || type == page_type::kInternalAlt; }
bool IsObsoleteSubRecord(int type) {
  return type == page_type::kObsoleteRequestSub || type == page_type::kObsoleteNewsletterSub;
}

// Keeps the table's controls disabled and its busy mark set while the tree
// walks it; the record that was current is current again afterwards.
class TableWalk {
 public:
  explicit TableWalk(Dataset& pages) : pages_(pages), wasBusy_(!IsDataSetIdle(pages)) {
    pages_.DisableControls();
    SetDataSetBusy(pages_);
  }
  ~TableWalk() {
    if (!wasBusy_) ClearDataSetBusy(pages_);
    RunCleanupStep("Showing the page table again", [this] { pages_.EnableControls(); });
  }

 private:
  Dataset& pages_;
  bool wasBusy_;
};

}  // namespace

void TWeb_Tree::InitIndexRecord() {
  Dataset& pages = dm().tabWeb;
  pages.FieldByName("W_PAGETYPE").SetInteger(page_type::kIntro);
  pages.FieldByName("W_NAME").SetString("");
  pages.FieldByName("W_INDEX").SetInteger(-1);
  pages.FieldByName("W_MENULEVEL").SetInteger(-1);
  pages.FieldByName("W_CHANGED").SetBoolean(true);
  LoadContentTemplateIfPresent(ProgramFolder() + "install/index.rvf", pages);
  if (TWebIni* settings = WebIni()) settings->RequestMenuRefresh();
}

PageTreeNode* TWeb_Tree::LanguageNodeFor(const std::string& decodedLanguage) {
  PageTreeNode* node = FindLanguageNode(decodedLanguage);
  return node ? node : AddLanguageNode(decodedLanguage);
}

namespace {

// The fields of a field list, empty ones included ("20||22|" → 20, "", 22).
std::vector<std::string> FieldsOf(const std::string& list) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = list.find(FieldSeparator(), start)) != std::string::npos; start = end + 1)
    fields.push_back(list.substr(start, end - start));
  if (start < list.size()) fields.push_back(list.substr(start));
  return fields;
}

}  // namespace

void TWeb_Tree::AddLanguageFooters() {
  TWebIni* settings = WebIni();
  if (!settings) return;
  Dataset& pages = dm().tabWeb;
  // Linear for many languages: every footer is looked up first (W_ID is the
  // hashed key, and no post in between invalidates the hash), the missing
  // ones are then appended in file order without re-sorting the table after
  // each, and the settings are saved once.
  std::vector<std::string> footers = FieldsOf(settings->FOOTERS);
  const int languages = settings->GetLanguageCount();
  std::vector<int> footerIds(languages + 1, -1);
  std::vector<int> missing;
  for (int i = 1; i <= languages; ++i) {
    footerIds[i] = ParseInt(i <= static_cast<int>(footers.size()) ? footers[i - 1] : std::string(), -1);
    const bool found =
        pages.Locate("W_ID", Value(std::int64_t{footerIds[i]})) && IntOf(pages, "W_PAGETYPE") == page_type::kFooter;
    if (!found) missing.push_back(i);
  }
  if (!missing.empty()) {
    const std::string index = pages.IndexFieldNames();
    const bool wasBatch = dm().BatchInsert;
    dm().BatchInsert = true;
    pages.SetIndexFieldNames("");
    auto finish = [&] {
      pages.SetIndexFieldNames(index);
      dm().BatchInsert = wasBatch;
      std::string list;
      for (const std::string& id : footers) list += id + FieldSeparator();
      settings->FOOTERS = list;
      settings->SaveSettings();
    };
    try {
      for (const int i : missing) {
        pages.Append();
        pages.FieldByName("W_PAGETYPE").SetInteger(page_type::kFooter);
        pages.FieldByName("W_NAME").SetString("footer");
        pages.FieldByName("W_INDEX").SetInteger(0);
        pages.FieldByName("W_MENULEVEL").SetInteger(-1);
        pages.Post();
        footerIds[i] = IntOf(pages, "W_ID");
        if (static_cast<int>(footers.size()) < i) footers.resize(i);
        footers[i - 1] = std::to_string(footerIds[i]);
      }
    } catch (...) {
      finish();  // footers already added keep their place in FOOTERS
      throw;
    }
    finish();
  }
  const std::vector<std::u16string> names = settings->GetLanguageDisplayNames();
  for (int i = 1; i <= languages; ++i)
    AddFooterNode(footerIds[i], AddLanguageNode(codepage::Utf16ToUtf8(names[i - 1])));
}

namespace {

// A column of the page table found by name once per walk instead of once per
// record, and only when first read: a table that lacks one fails only when
// a record needs it.
class WalkColumn {
 public:
  WalkColumn(Dataset& pages, const char* name) : pages_(pages), name_(name) {}
  const Field& operator*() {
    if (!field_) field_ = pages_.FieldByName(name_);
    return *field_;
  }
  int Int() { return (**this).AsInteger(); }
  // The stored text without a copy while it is text; Spare holds any other
  // value's text.
  std::string_view Text(std::string& spare) {
    if (const std::string* text = (**this).AsValue().AsTextPtr()) return *text;
    spare = (**this).AsString();
    return spare;
  }

 private:
  Dataset& pages_;
  const char* name_;
  std::optional<Field> field_;
};

// A column the table may lack: false when missing or null.
class OptionalFlagColumn {
 public:
  OptionalFlagColumn(Dataset& pages, const char* name) : pages_(pages), name_(name) {}
  bool IsTrue() {
    if (!looked_) {
      field_ = pages_.FindField(name_);
      looked_ = true;
    }
    return field_ && !field_->IsNull() && field_->AsBoolean();
  }

 private:
  Dataset& pages_;
  const char* name_;
  std::optional<Field> field_;
  bool looked_ = false;
};

}  // namespace

void TWeb_Tree::AddPageNodes(Dataset& pages) {
  WalkColumn typeColumn(pages, "W_PAGETYPE"), indexColumn(pages, "W_INDEX"), languageColumn(pages, "W_LANGUAGE"),
      menuColumn(pages, "W_CATEGORY"), levelColumn(pages, "W_MENULEVEL"), nameColumn(pages, "W_MENUNAME"),
      notInMenuColumn(pages, "W_NOTINMENU"), idColumn(pages, "W_ID");
  OptionalFlagColumn archiveColumn(pages, "W_ARCHIVE"), protectColumn(pages, "W_PROTECT");
  PageTreeNode* languageNode = nullptr;
  PageTreeNode* menuNode = nullptr;
  PageTreeNode* pageNode = nullptr;
  PageTreeNode* subpageNode = nullptr;
  std::string language, menu, spareLanguage, spareMenu, spareName;
  pages.First();
  while (!pages.Eof()) {
    const int type = typeColumn.Int();
    if (indexColumn.Int() <= 0 || IsSkippedType(type)) {
      pages.Next();
      continue;
    }
    const std::string_view recordLanguage = languageColumn.Text(spareLanguage);
    const std::string_view recordMenu = menuColumn.Text(spareMenu);
    if (!languageNode || !SameTextAscii(recordLanguage, language)) {
      language = recordLanguage;
      languageNode = LanguageNodeFor(DecodePageText(recordLanguage, -1));
      menuNode = nullptr;
    }
    if (!menuNode || !SameTextAscii(recordMenu, menu)) {
      menu = recordMenu;
      menuNode = AddChildNode(languageNode, DecodePageText(recordMenu, -1), tree_image::kMenu);
      pageNode = subpageNode = nullptr;
    }
    const int menuLevel = levelColumn.Int();
    const bool follower = pageNode && (menuLevel == 1 || menuLevel == 2);
    if (follower && IsObsoleteSubRecord(type)) {
      pages.Delete();  // moves on to the next record
      continue;
    }
    PageTreeNode* parent = !follower ? menuNode : menuLevel == 1 ? pageNode : subpageNode ? subpageNode : pageNode;
    std::string name = DecodePageText(nameColumn.Text(spareName), -1);
    const bool archived = archiveColumn.IsTrue();
    // The shop's "protected only at checkout" is read from its settings.
    const bool isProtected = protectColumn.IsTrue() && IsPageProtected(pages);
    const Field& notInMenu = *notInMenuColumn;
    const bool inMenu = notInMenu.IsNull() || !notInMenu.AsBoolean();
    PageTreeNode* node = AddPageNode(parent, std::move(name),
                                     {.pageType = type,
                                      .pageId = idColumn.Int(),
                                      .archived = archived,
                                      .isProtected = isProtected,
                                      .inMenu = inMenu});
    if (!follower) {
      pageNode = node;
      subpageNode = nullptr;
    } else if (menuLevel == 1) {
      subpageNode = node;
    }
    pages.Next();
  }
}

void TWeb_Tree::LoadFromTable() {
  Tdm& module = dm();
  Dataset& pages = module.tabWeb;
  view_.BeginUpdate();
  view_.Clear();
  if (!pages.Active() || pages.IsEmpty()) {
    view_.EndUpdate();
    return;
  }
  const int currentId = pages.FieldByName("W_ID").AsInteger();
  const bool keptFlags = module.KeepChangedFlags;
  module.KeepChangedFlags = true;
  {
    TableWalk walk(pages);
    pages.SetIndexFieldNames("W_INDEX");
    pages.First();
    while (!pages.Eof() && pages.FieldByName("W_INDEX").IsNull()) pages.Delete();

    if (!pages.Locate("W_INDEX", Value(std::int64_t{-1}))) {
      pages.Append();
      InitIndexRecord();
      pages.Post();
    }
    AddIntroNode(IntOf(pages, "W_ID"), IsPageInMenu(pages));
    AddLanguageFooters();
    PrepareRoomForNodes(pages.RecordCount());
    AddPageNodes(pages);
    if (!pages.Locate("W_ID", Value(std::int64_t{currentId}))) pages.First();
  }
  module.KeepChangedFlags = keptFlags;
  for (const auto& root : view_.Roots()) root->expanded = true;
  view_.EndUpdate();
  view_.Changed();
  SelectPageById(IntOf(pages, "W_ID"));
}

void TWeb_Tree::CopyFrom(const PageTree& other) {
  view_.BeginUpdate();
  view_.Clear();
  std::function<void(PageTreeNode*, const PageTreeNode&)> copy = [&](PageTreeNode* parent, const PageTreeNode& from) {
    PageTreeNode* node = view_.Add(parent, from.text, from.image, from.tag);
    node->selectedImage = from.selectedImage;
    node->expanded = from.expanded;
    for (const auto& child : from.children) copy(node, *child);
  };
  for (const auto& root : other.Roots()) copy(nullptr, *root);
  view_.EndUpdate();

  const PageTreeNode* selected = other.Selected();
  if (!selected) return;
  const int index = other.AbsoluteIndex(selected);
  PageTreeNode* match = nullptr;
  switch (selected->Level()) {
    case 0:
      for (PageTreeNode* node = view_.Next(view_.NodeAt(index)); node && !match; node = view_.Next(node))
        if (node->image == tree_image::kMenu) match = node;
      break;
    case 1:
      match = view_.NodeAt(index);
      if (match && match->image == tree_image::kFooter) {
        const int position = match->IndexInParent();
        const auto& siblings = match->parent->children;
        match = position + 1 < static_cast<int>(siblings.size()) ? siblings[position + 1].get() : nullptr;
      }
      break;
    case 2:
    case 3:
      match = view_.NodeAt(index);
      if (!match && selected->Level() == 3) match = view_.NodeAt(other.AbsoluteIndex(selected->parent->parent));
      break;
    default: break;
  }
  if (!match) return;
  view_.Select(match);
  view_.SetExpanded(match, true);
}

}  // namespace vlm
