// The site's pages the administration script deals with, as the PHP array
// body it receives: the special pages whose entries it manages, the login
// pages, the pages that hold a login form and the protected pages with the
// login page that guards each.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// 'id'=>array('name'=>…,'url'=>…,'type'=>…,'login'=>…,'login_url'=>…),… for
// every special, login and protected page of Pages and every page that
// LoginForms (the project's "W_ID@0|" list) names (addresses relative to the
// web folder; "login" is a protected page's login page, "" when it has
// none). The cursor is put back where it stood. "" without a page table.
std::string GetSitePagesArray(Dataset* pages, const std::string& loginForms = "");
// The ids of every page of Pages as a PHP array body ("1,2,7"), for the
// scripts that take only the site's own pages (the visit counter). The
// cursor is put back where it stood. "" without a page table.
std::string GetSitePageIds(Dataset* pages);

}  // namespace vlm
