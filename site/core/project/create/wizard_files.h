// The new-site wizard's side in the program: its files unpacked into the
// program folder, the preferences and lists its page is offered, and the
// answer its page gives turned into a new project.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "site/core/project/create/new_project.h"

namespace vlm {

// The program folder's wizard/ (the start page, its script and prefs.xml).
std::string WizardFolder();

// Unpacks webtemplates/___shared/wizard.zip into the program folder when its
// size differs from WIZARDSIZE and WIZARDSIZE is 1 or above 100 (2 to 100,
// and 0 or below, keep the unpacked files as they are), then remembers the
// archive's size. Renews the template list when webtemplates/ lacks
// templatesuser.ini or a webtemplates.js of at least 500 bytes. True when
// the archive was unpacked.
bool PrepareWizardFiles();

// The wizard's preferences: wizard/prefs.xml with the profile's
// existingProjects@list set to the projects holding a web.ini ("a|b|") and the
// last chosen project type's pages@defaultLayouts set to
// WIZARD_LAYOUTDEFAULTS; the file is saved back and its text returned as one
// line. Empty when prefs.xml is missing or not well-formed.
std::string BuildWizardPrefs();

// A style the wizard offers: "template/style", its picture ("" when it has
// none) and whether its pages are dark.
struct WizardTemplateChoice {
  std::string design;
  std::string picture;
  bool dark = false;
  bool operator==(const WizardTemplateChoice&) const = default;
};

// One for each style folder of webtemplates/ holding a site.ini, sorted by
// design; the shared folder is not a template.
std::vector<WizardTemplateChoice> WizardTemplateChoices();

// What the wizard page answers: "key=value" pairs joined by "&", each value
// URL-encoded.
struct WizardAnswer {
  std::string projName, siteName, lang, pageList, layoutList, categoryList, siteDesc;
  std::string layoutDefaults, projID, templateID, styleID;
};

// Splits first and decodes each value, so an "&" inside a value stays in it;
// an empty or missing "lang" is English.
WizardAnswer ParseWizardResult(std::string_view posted);

// Remembers the answer's layout defaults and project type in the program's
// settings and makes the project. An answer without a project name makes
// nothing (code 0).
NewProjectOutcome CreateProjectFromWizard(const WizardAnswer& answer);

}  // namespace vlm
