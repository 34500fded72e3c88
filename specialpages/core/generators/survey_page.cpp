/*
 * Turns the shared survey template into the page's PHP script. The engine script is installed
 * under the data folder, then the loaded template passes through Script: each step rewrites it,
 * and WriteScript stores it at the end. A step that changes Script therefore has to stand between
 * LoadTemplate and WriteScript.
 */
#include "specialpages/core/generators/survey_page.h"

#include "site/core/pages/page_types.h"
#include "specialpages/core/generators/script_fill.h"
#include "specialpages/core/generators/script_literals.h"

namespace vlm {

void TSurveyPage::Generate() {
  const std::string kindFolder = SharedTemplatesFolder() + "survey/";
  InstallLanguageSet(page_type::kSurvey);
  InstallEngineScript(kindFolder, "survey_src.php", DataFolder(), "survey.php");
  LoadTemplate(kindFolder + "survey.php");

  using enum FillMode;
  Script = ApplyFills(Script, {
                                  {"%ID%", std::to_string(PageId), kAllAnyCase},
                                  {"%NOTIFICATION_SUBJECT%", SubjectLiteral("E-MAILSUBJECT"), kAllAnyCase},
                                  // The engine fills the answers in for "%SURVEY_DATA%".
                                  {"%NOTIFICATION_MESSAGE%", MessageLiteral("E-MAILMESSAGE"), kAllAnyCase},
                              });
  FillLanguageMacros(page_type::kSurvey, 0, "");
  // The sender address goes into the first "%FROM_EMAIL%" alone, whereas "%ADMIN_EMAIL%" and
  // "%NOTIFY%" are filled wherever they stand.
  Script = ApplyFills(Script, {
                                  {"%PAGENAMESCRIPT%", PhpText(LinkFileName()), kAllAnyCase},
                                  {"%FROM_EMAIL%", SubjectLiteral("E-MAIL_FROM"), kFirst},
                                  {"%ADMIN_EMAIL%", SubjectLiteral("E-MAIL"), kAll},
                                  {"%NOTIFY%", SwitchSetting("NOTIFY"), kAll},
                              });
  AddProtectionInclude();
  WriteScript(OutputPath());
}

}  // namespace vlm
