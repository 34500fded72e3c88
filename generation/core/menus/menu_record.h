// What the menu builders read of the page record a cursor stands on. Optional
// columns that the table lacks read as empty or 0.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The column's text, or "" when the table has no such column.
std::string FieldTextOrEmpty(Dataset& pages, const char* column);
// The column's integer, or 0 when the table lacks it or the value is null.
int FieldIntOrZero(Dataset& pages, const char* column);

// W_MENULEVEL: 0 a page of the menu, 1 a sub-page, 2 a sub-record.
int MenuLevelOf(Dataset& pages);
// The tooltip of the page's menu: the text inside "<category_title>" …
// "</category_title>" of W_MENUTITLE.
std::string CategoryTitleOf(Dataset& pages);
// W_MENUTITLE without its category-title block.
std::string PageTitleOf(Dataset& pages);
// The login page that protects the page (column Icon); 0 or less for none.
int LoginPageOf(Dataset& pages);
// Icon when W_PROTECT is true, else 0.
int LoginPageIfProtected(Dataset& pages);
// A record the split and combined menus list: in the menu, of the language
// (ASCII case ignored), and a sub-page only while sub-pages show in the menu.
bool PassesMenuItemTest(Dataset& pages, const TWebIni& settings, const std::string& language);

}  // namespace vlm
