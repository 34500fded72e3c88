/*
 * Answers questions about a page type from its numeric code. Names, icons, help, script suffix,
 * groups and main-record distance come from one table: FindInfo scans it, InfoOf falls back to the
 * first row for an unknown code, and InGroup says no to one. Other tests compare codes or ranges
 * directly. A new type therefore needs a row here and a check of those tests too.
 */
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

// Rows fill these by position: the second number is for a protected page in the menu, the third
// for a hidden one.
struct TreeIcons {
  int inMenu, protectedInMenu, hidden, protectedHidden;
};

// Each value is a separate bit, so a row can combine groups with "|"; a new group needs the next
// free bit, 8.
enum TypeGroup : unsigned {
  kNoGroup = 0,
  kSubRecord = 1,
  kScriptPage = 2,
  kScriptNamed = 4,  // besides the script pages
};

// The table fills this by position, so a field added between others shifts the values behind it in
// each row.
struct PageTypeInfo {
  int code;
  const char* name;
  int helpContext;
  const char* scriptSuffix;
  TreeIcons icons;
  unsigned groups;
  int mainDistance;  // W_ID distance of a sub-record's main record
};

constexpr TreeIcons kPlainIcons{9, 11, 10, 12};
constexpr TreeIcons kFormIcons{27, 29, 28, 30};
constexpr TreeIcons kDetailIcons{53, 53, 10, 12};
constexpr TreeIcons kListerIcons{17, 19, 18, 20};

// Codes not listed here behave as code 0.
constexpr PageTypeInfo kPageTypes[] = {
    {0, "Normal_Page", 902, "", kPlainIcons, kNoGroup, 0},
    {18, "Request_Page", 907, "", kFormIcons, kNoGroup, 0},
    {19, "Request_Page", 907, "", kFormIcons, kNoGroup, 0},
    {20, "wub_page", 910, "_vlmedit.php", {13, 15, 14, 16}, kScriptPage, 0},
    {22, "Login_Page", 916, "", {55, 55, 56, 56}, kNoGroup, 0},
    {110, "INDEX_PAGE", 900, "", {7, 7, 8, 8}, kNoGroup, 0},
    {111, "Footer_PAGE", 901, "", kPlainIcons, kNoGroup, 0},
    {117, "Php_Submit_Detail_Page", 907, "", kDetailIcons, kSubRecord | kScriptNamed, 1},
    {118, "Normal_Page", 902, "", kPlainIcons, kSubRecord, 1},
    {133, "Php_newsletter_page", 905, "", kFormIcons, kNoGroup, 0},
    {134, "Php_newsletter_submit_Page", 907, "", kDetailIcons, kSubRecord | kScriptNamed, 1},
    {135, "Normal_Page", 902, "", kPlainIcons, kSubRecord, 1},
    {136, "php_calendar_page", 911, "_calendar.php", {31, 33, 32, 34}, kScriptPage, 0},
    {137, "php_blog_page", 912, "_blog.php", {35, 37, 36, 38}, kScriptPage, 0},
    {138, "php_photoblog_page", 913, "_photoblog.php", {39, 41, 40, 42}, kScriptPage, 0},
    {139, "php_photoblog_gallery_page", 902, "", kDetailIcons, kSubRecord, 1},
    {143, "php_podcast_page", 914, "_podcast.php", {43, 45, 44, 46}, kScriptPage, 0},
    {144, "php_guestbook_page", 915, "_guestbook.php", {47, 49, 48, 50}, kScriptPage, 0},
    {145, "Normal_Page", 902, "", {57, 57, 10, 12}, kNoGroup, 0},
    {146, "Search_PAGE", 902, "", kPlainIcons, kNoGroup, 0},
    {147, "mysql_survey_page", 917, "_survey.php", {43, 45, 44, 46}, kScriptPage, 0},
    {148, "php_blog_detail_page", 902, "", {59, 59, 10, 12}, kSubRecord, 0},
    {149, "Error_page", 902, "", kPlainIcons, kNoGroup, 0},
    {150, "php_photoblog_detail_page", 902, "", {59, 59, 10, 12}, kSubRecord, 0},
    {181, "mysql_shop_page", 908, "_lister.php", kListerIcons, kScriptPage, 0},
    {182, "mysql_shop_categories_page", 908, "", {24, 24, 54, 54}, kSubRecord, 6},
    {183, "mysql_shop_detail_page", 908, "", {23, 23, 54, 54}, kSubRecord, 5},
    {184, "mysql_shop_basket_page", 908, "", {21, 21, 54, 54}, kSubRecord, 4},
    {185, "mysql_shop_checkout_page", 908, "", {22, 22, 54, 54}, kSubRecord, 3},
    {186, "mysql_shop_return_page", 908, "", {53, 53, 54, 54}, kSubRecord, 2},
    {187, "mysql_shop_error_page", 908, "", {53, 53, 54, 54}, kSubRecord, 1},
    {190, "mysql_php_lister_page", 909, "_lister.php", kListerIcons, kScriptPage, 0},
    {191, "mysql_php_lister_cats_page", 908, "", {24, 24, 54, 54}, kSubRecord, 2},
    {192, "mysql_php_lister_detail_page", 908, "", {23, 23, 54, 54}, kSubRecord, 1},
    // Form kinds of the form generators, not records.
    {-1, "Request_Form", 902, "", kPlainIcons, kNoGroup, 0},
    {-2, "newsletter_Form", 902, "", kPlainIcons, kNoGroup, 0},
    {-3, "Login_Form", 902, "", kPlainIcons, kNoGroup, 0},
};

// The first row with the code wins, so a second row for it would never be reached.
const PageTypeInfo* FindInfo(int pageType) {
  for (const PageTypeInfo& info : kPageTypes)
    if (info.code == pageType) return &info;
  return nullptr;
}

// Codes without a row of their own behave as code 0, but belong to no group.
const PageTypeInfo& InfoOf(int pageType) {
  const PageTypeInfo* info = FindInfo(pageType);
  // The fallback goes by position, so code 0 must stay the first row.
  return info != nullptr ? *info : kPageTypes[0];
}

bool InGroup(int pageType, unsigned group) {
  const PageTypeInfo* info = FindInfo(pageType);
  // One shared bit is enough: the row for 117 holds 1 + 4 = 5, and the mask 2 + 4 = 6 of
  // IsScriptNamedType meets it in 4.
  return info != nullptr && (info->groups & group) != 0;
}

}  // namespace

std::string GetPageTypeName(int pageType, bool mysqlEnabled) {
  // The table holds one name per code, so the MySQL guestbook is picked out before the look-up.
  if (pageType == page_type::kGuestbook && mysqlEnabled) return "php_guestbook_page_sql";
  return InfoOf(pageType).name;
}

int GetPageTypeIcon(int pageType, bool inMenu, bool isProtected) {
  const TreeIcons& icons = InfoOf(pageType).icons;
  // Type 20, hidden and protected, gives the fourth icon of its row, 16.
  if (inMenu) return isProtected ? icons.protectedInMenu : icons.inMenu;
  return isProtected ? icons.protectedHidden : icons.hidden;
}

int GetPageTypeHelpContext(int pageType) { return InfoOf(pageType).helpContext; }

bool IsSubRecordType(int pageType) { return InGroup(pageType, kSubRecord); }
bool IsScriptPageType(int pageType) { return InGroup(pageType, kScriptPage); }
bool IsScriptNamedType(int pageType) { return InGroup(pageType, kScriptPage | kScriptNamed); }

bool IsBlogEntryType(int pageType) {
  return pageType == page_type::kBlogEntry || pageType == page_type::kPhotoblogEntry;
}

// Every row needs a suffix text, even an empty one: building a string from a null pointer is
// undefined.
std::string ScriptSuffix(int pageType) { return InfoOf(pageType).scriptSuffix; }

// 0 stands for a main record but also for blog entries, whose blog lies at no fixed distance;
// GetMainPageId sorts those out before it asks here.
int MainRecordDistance(int pageType) { return InfoOf(pageType).mainDistance; }

bool UsesMainRecordScript(int pageType) { return IsShopOrCatalogPart(pageType); }

bool IsListerPageType(int pageType) {
  using namespace page_type;
  // Takes in main pages and their parts alike. The ranges hold only while the shop and catalog
  // codes stay in one run each.
  return (pageType >= kShop && pageType <= kShopError) || (pageType >= kCatalog && pageType <= kCatalogDetail);
}

bool IsShopOrCatalogPart(int pageType) {
  using namespace page_type;
  // Starts at the categories, leaving the shop and catalog pages out: these have a script of their
  // own, so MainScriptFileName must not answer for them.
  return (pageType >= kShopCategories && pageType <= kShopError) || pageType == kCatalogCategories ||
         pageType == kCatalogDetail;
}

bool IsPageTemplateType(int pageType) {
  return pageType >= page_type::kFirstPageTemplate && pageType <= page_type::kLastPageTemplate;
}

bool TooltipsAlwaysScripted(int pageType) {
  using namespace page_type;
  return pageType == kCalendar || pageType == kPhotoblog || pageType == kPhotoblogGallery || IsBlogEntryType(pageType);
}

bool IsWholeFormPageType(int pageType) {
  using namespace page_type;
  return pageType == kRequest || pageType == kRequestAlt || pageType == kNewsletter || pageType == kShopCheckout;
}

// Giving a table row kScriptPage also makes the type admin-controlled here and lets
// IsDuplicablePageType accept it.
bool IsAdminControlledPageType(int pageType) {
  return IsScriptPageType(pageType) || pageType == page_type::kNewsletter;
}

bool IsFileNameFixedType(int pageType) {
  using namespace page_type;
  // A photoblog entry is the one sub-record whose file name is not fixed.
  return (IsSubRecordType(pageType) && pageType != kPhotoblogEntry) || pageType == kMenuSplitter;
}

// A plain range of codes: 0 to 4 fall out below it, and a type numbered above kOnlineEditable
// stays out as well.
bool TitleChangeRefreshesMenus(int pageType) {
  constexpr int kFirstMenuTitleType = 5;
  return pageType >= kFirstMenuTitleType && pageType <= page_type::kOnlineEditable;
}

bool IsDuplicablePageType(int pageType) {
  using namespace page_type;
  return pageType == kNormal || pageType == kSavedLayout || pageType == kRequest || pageType == kRequestAlt ||
         pageType == kNewsletter || IsScriptPageType(pageType) || IsPageTemplateType(pageType);
}

bool IsCategoryRecordType(int pageType) {
  return pageType == page_type::kShopCategories || pageType == page_type::kCatalogCategories;
}

bool IsDetailPageType(int pageType) { return IsSubRecordType(pageType); }

}  // namespace vlm
