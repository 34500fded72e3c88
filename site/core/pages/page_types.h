// Page types (W_PAGETYPE): their names, tree icons, help contexts, script
// suffixes and the groups of types that behave alike. One table holds them.
#pragma once
#include <string>

namespace vlm {

namespace page_type {
inline constexpr int kNormal = 0;
// The new-page dialog's entry for a saved layout; a record of this type is
// an ordinary page.
inline constexpr int kSavedLayout = 1;
inline constexpr int kHtmlEditor = 2;
inline constexpr int kRequest = 18;
inline constexpr int kRequestAlt = 19;
inline constexpr int kOnlineEditable = 20;
inline constexpr int kLogin = 22;
// Internal records, never shown in the page tree.
inline constexpr int kInternal = 55;
inline constexpr int kInternalAlt = 56;
inline constexpr int kIntro = 110;
inline constexpr int kFooter = 111;
inline constexpr int kSubmitDetail = 117;
// Sub-records of older projects, deleted when the tree is loaded.
inline constexpr int kObsoleteRequestSub = 118;
inline constexpr int kNewsletter = 133;
inline constexpr int kNewsletterSubmit = 134;
inline constexpr int kObsoleteNewsletterSub = 135;
inline constexpr int kCalendar = 136;
inline constexpr int kBlog = 137;
inline constexpr int kPhotoblog = 138;
inline constexpr int kPhotoblogGallery = 139;
inline constexpr int kPodcast = 143;
inline constexpr int kGuestbook = 144;
inline constexpr int kMenuSplitter = 145;
inline constexpr int kSearch = 146;
inline constexpr int kSurvey = 147;
inline constexpr int kBlogEntry = 148;
inline constexpr int kErrorPage = 149;
inline constexpr int kPhotoblogEntry = 150;
inline constexpr int kShop = 181;
inline constexpr int kShopCategories = 182;
inline constexpr int kShopDetail = 183;
inline constexpr int kShopCart = 184;
inline constexpr int kShopCheckout = 185;
inline constexpr int kShopReturn = 186;
inline constexpr int kShopError = 187;
inline constexpr int kCatalog = 190;
inline constexpr int kCatalogCategories = 191;
inline constexpr int kCatalogDetail = 192;
// The new-page dialog's entries for the page templates of the application
// settings (200 + i); a record of such a type is an ordinary page.
inline constexpr int kFirstPageTemplate = 200;
inline constexpr int kLastPageTemplate = 255;
}  // namespace page_type

// The name of a type; every code without one of its own is "Normal_Page".
// A guestbook is named for its MySQL variant when the project uses MySQL.
std::string GetPageTypeName(int pageType, bool mysqlEnabled);
// Image index of the page tree's icon for a record.
int GetPageTypeIcon(int pageType, bool inMenu, bool isProtected);
int GetPageTypeHelpContext(int pageType);

// Detail records of special pages (sub-records, entries, shop and catalog
// parts), which never become menu items or index entries.
bool IsDetailPageType(int pageType);
// Records that belong to a main record created right before them.
bool IsSubRecordType(int pageType);
// Pages generated as a PHP script whose link is the script.
bool IsScriptPageType(int pageType);
// Types whose page file is always named after W_ID.
bool IsScriptNamedType(int pageType);
// Blog and photoblog entries, which follow their blog in W_INDEX order.
bool IsBlogEntryType(int pageType);
// The shop's and the catalog's pages: main records and their parts.
bool IsListerPageType(int pageType);
// The parts that follow a shop or catalog main record.
bool IsShopOrCatalogPart(int pageType);
// Types made from one of the application's page templates.
bool IsPageTemplateType(int pageType);
// Pages whose page text always needs the tooltip scripts.
bool TooltipsAlwaysScripted(int pageType);
// Pages that are one whole form: each field may be required.
bool IsWholeFormPageType(int pageType);
// Pages whose admin section the on-line administration controls; they
// generate their own login and user navigation.
bool IsAdminControlledPageType(int pageType);
// Records whose file name the program chooses: the sub-records but photoblog
// entries, and menu splitters.
bool IsFileNameFixedType(int pageType);
// Types whose title, typed in, asks for the menus to be rebuilt: the codes
// from 5 up to the online-editable page, the request pages among them.
bool TitleChangeRefreshesMenus(int pageType);
// Main pages a user may duplicate.
bool IsDuplicablePageType(int pageType);

// The suffix a script page's base name takes ("_blog.php"); "" for others.
std::string ScriptSuffix(int pageType);

// How far before a sub-record its main record lies (W_ID distance), for the
// types whose main record sits at a fixed distance; 0 for every other type,
// blog entries included.
int MainRecordDistance(int pageType);
// Shop and catalog parts, which run on their main record's script; the
// category parts add "?category=all".
bool UsesMainRecordScript(int pageType);
bool IsCategoryRecordType(int pageType);

}  // namespace vlm
