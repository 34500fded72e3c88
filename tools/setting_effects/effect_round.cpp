/*
 * Plays a list of request steps against the served site and returns one text that can be compared
 * with the text of another round. RunRound resolves each step's path, sends it from the visitor's
 * or the administrator's browser, appends the answer and then the site's mails, and passes the
 * whole through MaskVarying. The site must be serving before a round starts, since both browsers
 * take their address from its server.
 */
#include "tools/setting_effects/effect_round.h"

#include <regex>

#include "foundation/core/text/search/text_replace.h"
#include "tools/setting_effects/effect_site.h"

namespace vlm::testing {

// "@id" is replaced first, or a path beginning with it would be taken for the "@" script prefix.
// For page 90 of a blog, "@?x=1" becomes "/en/90_blog.php?x=1".
std::string ResolvePath(const EffectSite& site, const std::string& path) {
  std::string resolved = ReplaceAll(path, "@id", std::to_string(site.PageId()));
  if (resolved.starts_with("@")) return site.PageUrl(site.PageId(), true) + resolved.substr(1);
  if (resolved.starts_with("#")) return site.PageUrl(site.PageId(), false) + resolved.substr(1);
  return resolved;
}

std::string MaskVarying(const std::string& text) {
  static const std::vector<std::pair<std::regex, std::string>> masks = {
      {std::regex(R"([0-9a-f]{24,})"), "<hex>"},
      {std::regex(R"([A-Za-z0-9+/=_-]{32,})"), "<token>"},
      {std::regex(R"(PHPSESSID=[^;\s]+)"), "PHPSESSID=<id>"},
      {std::regex(R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun)[a-z]*,? \d{1,2} [A-Z][a-z]{2} \d{4} [0-9:]+( [+-]\d{4}| GMT)?)"),
       "<date>"},
      {std::regex(R"(\d{4}-\d{2}-\d{2}([ T]\d{2}:\d{2}(:\d{2})?)?)"), "<date>"},
      {std::regex(R"(\d{1,2}[./]\d{1,2}[./]\d{2,4})"), "<date>"},
      {std::regex(R"(\b\d{1,2}:\d{2}(:\d{2})?\b)"), "<time>"},
      {std::regex(R"(\b1[6-9]\d{8}\b)"), "<stamp>"},
      {std::regex(
           R"((January|February|March|April|May|June|July|August|September|October|November|December)( \d{1,2},?)? \d{4})"),
       "<month>"},
      {std::regex(R"(\b(January|February|March|April|May|June|July|August|September|October|November|December)\b)"),
       "<monthname>"},
      {std::regex(R"(\b(Mon|Tue|Wed|Thu|Fri|Sat|Sun)[a-z]*\b)"), "<day>"},
      {std::regex(R"(jar\d+)"), "jar"},
  };
  std::string masked = text;
  // Each mask works on the result of the one before, so whole dates must come ahead of lone times,
  // months and weekdays: "Fri, 05 Jan 2024 10:00:00 GMT" becomes one "<date>", not a "<day>" with
  // leftovers.
  for (const auto& [pattern, replacement] : masks) masked = std::regex_replace(masked, pattern, replacement);
  return masked;
}

std::string RunRound(EffectSite& site, const std::vector<RoundStep>& steps) {
  const SiteBrowser visitor = site.Visitor();
  const SiteBrowser admin = site.Administrator();
  std::string transcript;
  for (const RoundStep& step : steps) {
    // Both browsers last for the whole round, so the administrator's login serves all the admin
    // steps.
    const SiteBrowser& browser = step.who == Who::kVisitor ? visitor : admin;
    const std::string path = ResolvePath(site, step.path);
    HttpAnswer answer;
    if (step.post.empty() && step.files.empty()) {
      answer = browser.Get(path);
    } else {
      FormFields fields = step.post;
      for (auto& [name, value] : fields) value = ReplaceAll(value, "@id", std::to_string(site.PageId()));
      const std::string tokenPage = step.tokenPage.empty() ? path : ResolvePath(site, step.tokenPage);
      // The token is fetched with the same browser just before the post; that extra answer stays
      // out of the transcript.
      fields.push_back({"csrf", CsrfTokenIn(browser.Get(tokenPage).body)});
      FormFields files = step.files;
      for (auto& [name, file] : files) file = ReplaceAll(file, "@scratch/", site.Scratch());
      answer = files.empty() ? browser.Post(path, fields) : browser.PostFiles(path, fields, files);
    }
    // The path is written as the step gives it, unresolved, so the heading does not depend on the
    // page's id.
    transcript += std::string(kStepMark) + std::string(step.who == Who::kVisitor ? "visitor " : "admin ") +
                  (step.post.empty() ? "GET " : "POST ") + step.path + " -> " + std::to_string(answer.status) + " " +
                  answer.location + "\n" + answer.body + "\n";
  }
  transcript += std::string(kStepMark) + "mails\n" + site.Mails();
  return MaskVarying(transcript);
}

}  // namespace vlm::testing
