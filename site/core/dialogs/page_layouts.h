// Page layout presets: page content files in the program's install/wizard/
// folder named <base>.r<kind> (kind with at least two digits), and the
// further page kinds the new-site wizard knows (codes from 200).
#pragma once
#include <string>

namespace vlm {

// The program's preset folder (install/wizard/) and the wizard's icons
// (wizard/media/icons/).
std::string PageLayoutFolder();
std::string WizardIconFolder();

// ".r" + Kind with at least two digits (".r00", ".r148").
std::string PageLayoutExtension(int kind);

// The preset files of exactly that kind, names with extension, each followed
// by CRLF. For kind 0 only the user's own presets: those without a wizard
// icon (the icons are looked up once per run and kept in the application
// settings' icon cache).
std::string ListPageLayouts(int kind);

// The title of wizard page kind Code (200 for the first); empty when unknown.
std::string GetWizardPageType(int code);
// 199 + the title's position among the wizard page kinds (trimmed, any case);
// 0 when it is not one.
int GetWizardPageTypeCode(const std::string& title);

// The layout ids the wizard's preferences list for a page title, each
// followed by CRLF; blank layouts are left out. PrefsText is the text of
// wizard/prefs.xml.
std::string WizardLayoutIds(const std::string& prefsText, const std::string& title);
// The same from the program's wizard/prefs.xml.
std::string GetWizardLayoutIds(const std::string& title);

}  // namespace vlm
