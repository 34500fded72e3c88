/*
 * Moves the relative addresses in a page text by plain text replacement, in two sweeps: addresses
 * get the prefix wholesale, then those that must not have it lose it again. The text sits in one
 * Relocation object that the helpers change in turn, so each step sees what the earlier ones left.
 * UndoFixedAddresses() looks for the prefix in front of known beginnings, so it has to follow the
 * href, player and src steps.
 */
#include "generation/core/wrappers/relative_paths.h"

#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// One page text and the prefix it is moved by.
class Relocation {
 public:
  Relocation(std::string html, std::string prefix) : html_(std::move(html)), p_(std::move(prefix)) {}
  std::string take() { return std::move(html_); }

  void Replace(const std::string& from, const std::string& to) { ReplaceAllIn(html_, from, to); }
  void ReplaceForms(const std::string& from, const std::string& to) { ReplaceAllCasesIn(html_, from, to); }
  void PrefixAfter(const std::string& lead) { Replace(lead, lead + p_); }
  // The prefix goes again where it must not stand in front of Part.
  void Unprefix(const std::string& part) { Replace(p_ + part, part); }
  const std::string& p() const { return p_; }

 private:
  std::string html_;
  std::string p_;
};

void PlayerFolders(Relocation& r, bool randomizer, int pageType) {
  const std::string& p = r.p();
  // The podcast case is tested before the randomizer. With prefix "../" the folder is podcast/php,
  // with "../blog/" it is ../podcast/php.
  if (pageType == page_type::kPodcast)
    r.ReplaceForms("mp3dir=mp3", p != "../" ? "mp3dir=../podcast/php" : "mp3dir=podcast/php");
  else if (randomizer)
    r.ReplaceForms("mp3dir=mp3", "mp3dir=../documents/mp3");
  else
    r.ReplaceForms("mp3dir=mp3", "mp3dir=" + p + "mp3");
  // Here the randomizer comes first, so a podcast page gets a new skindir only together with it
  // and otherwise keeps skindir=mp3.
  if (randomizer)
    r.Replace("skindir=mp3", "skindir=../documents/mp3");
  else if (pageType != page_type::kPodcast)
    r.Replace("skindir=mp3", "skindir=" + p + "mp3");
}

void EmbeddedSources(Relocation& r) {
  for (const char* lead : {",\"src\",\"", "\"src\", \"", "<param name=\"Filename\" value=\"", "flash\" data=\"",
                           "<param name=\"src\" value=\"", "audurl=", "\"movie\",\"", "\"movie\", \""})
    r.PrefixAfter(lead);
  r.Replace("subdir=flash", "subdir=" + r.p() + "flash");
  const std::string quickTime =
      projectOutputValues().htmlOutput == "XHTML" ? "QT_WriteOBJECT_XHTML('" : "QT_WriteOBJECT('";
  r.ReplaceForms(quickTime, quickTime + r.p());
  r.Replace("<param name=movie value=\"poll", "<param name=movie value=\"" + r.p() + "poll");
  r.Replace("<param name=\"movie\" value=\"pollengine", "<param name=\"movie\" value=\"" + r.p() + "pollengine");
  r.Replace("xmlURL=pollengine.php", "xmlURL=" + r.p() + "pollengine.php");
}

void UndoFixedAddresses(Relocation& r, int pageType) {
  const std::string& p = r.p();
  // Scripts go one folder up whatever the prefix. With "../blog/", a script address that began
  // with http now begins with ../blog/http, turns into ../http here, and is bare again after the
  // ="../http step below.
  r.Replace("<script type=\"text/javascript\" src=\"" + p, "<script type=\"text/javascript\" src=\"../");
  r.Replace("<iframe src=\"" + p, "<iframe src=\"");
  // An address that already started with ../ is restored too: "../blog/../a.html" goes back to
  // "../a.html".
  for (const char* part : {"http", "/", "../"}) r.Unprefix(part);
  if (pageType == page_type::kGuestbook) r.Replace("href=\"" + p + "%", "href=\"%");
  r.Unprefix("&#109;ailto");
  r.Unprefix("skype:");
  for (const char* part : {"%LINK_TO_ADMIN", "%listen", "%download", "%item_url", "%permalink", "%excerpt",
                           "%freefield", "%fullarticleurl", "%commentsurl", "javascript:"}) {
    r.Replace(std::string("../documents/") + part, part);
    r.Unprefix(part);
  }
  r.Unprefix("http://");
  r.Unprefix("https://");
  r.Replace("=\"../http", "=\"http");
  r.Replace("=\"../https", "=\"https");
}

}  // namespace

std::string RelocateRelativePaths(const std::string& html, const std::string& prefix, bool randomizer, int pageType) {
  Relocation r(html, prefix);
  r.Replace("href=\"", "href=\"" + prefix);
  r.Replace("href=\"" + prefix + "#", "href=\"#");
  PlayerFolders(r, randomizer, pageType);
  EmbeddedSources(r);
  r.Replace("href=\"" + prefix + "javascript", "href=\"javascript");
  r.Replace("src=\"", "src=\"" + prefix);
  UndoFixedAddresses(r, pageType);
  // The target is known only when the script runs, so the prefix is joined to the argument inside
  // the script.
  r.ReplaceForms("parent.location.href = OpenPage.arguments[0];",
                 "parent.location.href = \"" + prefix + "\" +OpenPage.arguments[0];");
  r.Replace("action=\"vlmmail", "action=\"" + prefix + "vlmmail");
  return r.take();
}

}  // namespace vlm
