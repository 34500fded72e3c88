// The CSRF field of the site's login forms. They stand in plain HTML pages,
// which cannot hold a session's token, so a short script right after the
// field fills it from the administration script the form posts to (a
// same-origin request; another site cannot read the answer). A browser
// without scripts posts without it and gets the administration's own login
// form, which carries the token.
#pragma once
#include <string>

namespace vlm {

// The hidden "csrf" input and its script, placed inside the login form.
std::string LoginFormTokenField();

}  // namespace vlm
