// Page types (W_PAGETYPE): their names, tree icons, help contexts, script
// suffixes and the groups of types that behave alike. One table holds them.
#pragma once
#include <string>

namespace vlm {

namespace page_type {
inline constexpr int kNormal = 0;
inline constexpr int kHtmlEditor = 2;
inline constexpr int kRequest = 18;
inline constexpr int kRequestAlt = 19;
inline constexpr int kOnlineEditable = 20;
inline constexpr int kLogin = 22;
inline constexpr int kIntro = 110;
inline constexpr int kFooter = 111;
inline constexpr int kSubmitDetail = 117;
inline constexpr int kNewsletter = 133;
inline constexpr int kNewsletterSubmit = 134;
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
