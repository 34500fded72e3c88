/*
 * Renders the shared page model as a Hugo source tree: configuration, one Markdown file per page
 * and language, a small theme and copied pictures. PageText supplies the blocks and spans,
 * PageMarkdown and SpanMarkdown turn them into Markdown, and FrontMatter places the page in the
 * menu. WriteHugoSite creates the tree at revision 0; ChangeHugoPage rewrites one file in it at
 * revision 1. Text is written unescaped, so the model must supply plain words.
 */
#include "bench/site/hugo_site.h"

#include <filesystem>
#include <stdexcept>

#include "foundation/core/files/writing/atomic_file.h"

namespace vlm::bench {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, so callers can name paths in a tree that does not exist yet. A
// result other than kWritten becomes an exception, and files written earlier stay in place.
void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  if (TryWriteFileAtomic(path, text) != AtomicWriteResult::kWritten) throw std::runtime_error("cannot write " + path);
}

// File name, slug and menu identifier share this id-based form, so links and menu parents match
// without a lookup table.
std::string Slug(const SitePage& page) { return "page-" + std::to_string(page.id); }

std::string SpanMarkdown(const TextSpan& span) {
  switch (span.kind) {
    case TextSpan::Bold: return "**" + span.text + "**";
    case TextSpan::Italic: return "*" + span.text + "*";
    // Hugo serves a page from its own folder by default, so "../" leaves it first: a link to id
    // 101 becomes "../page-101/" and stays within the language. A link span must have its target
    // set.
    case TextSpan::Link: return "[" + span.text + "](../" + Slug(*span.target) + "/)";
    case TextSpan::Plain: break;
  }
  return span.text;
}

std::string FrontMatter(const std::vector<SitePage>& pages, const SitePage& page) {
  std::string front = "---\ntitle: \"" + page.title + "\"\nslug: \"" + Slug(page) + "\"\n";
  if (page.inMenu) {
    // Hugo takes a weight of 0 as unset and sorts it last, so page 0 gets weight 1.
    front +=
        "menu:\n  main:\n    identifier: \"" + Slug(page) + "\"\n    weight: " + std::to_string(page.number + 1) + "\n";
    // SitePages gives level 1 to menu pages whose number ends in 4 or 9, so the page just before
    // is the parent: page 4 hangs under page 3. This needs a page's number to be its index in
    // `pages`.
    if (page.level == 1) front += "    parent: \"" + Slug(pages[page.number - 1]) + "\"\n";
  }
  return front + "---\n\n";
}

std::string PageMarkdown(const std::vector<SitePage>& pages, const SitePage& page, int revision) {
  std::string md = FrontMatter(pages, page);
  bool inTable = false, inList = false;
  for (const TextBlock& block : PageText(pages, page, revision)) {
    // The blank line that ends a list or table waits until another kind of block arrives, because
    // bullets and rows must stay on adjacent lines.
    if (inList && block.kind != TextBlock::Bullet) md += "\n", inList = false;
    if (inTable && block.kind != TextBlock::TableRow) md += "\n", inTable = false;
    switch (block.kind) {
      case TextBlock::Heading: md += "# " + block.spans[0].text + "\n\n"; break;
      case TextBlock::Paragraph:
        for (const TextSpan& span : block.spans) md += SpanMarkdown(span);
        md += "\n\n";
        break;
      case TextBlock::Bullet:
        md += "- " + SpanMarkdown(block.spans[0]) + "\n";
        inList = true;
        break;
      case TextBlock::TableRow: {
        std::string row = "|";
        for (const TextSpan& cell : block.spans) row += " " + cell.text + " |";
        md += row + "\n";
        // The separator goes under the first row only, which makes that row the header. Its four
        // columns must match the four cells PageText puts in a row.
        if (!inTable) md += "|---|---|---|---|\n";
        inTable = true;
        break;
      }
      case TextBlock::Picture: md += "![" + block.spans[0].text + "](/images/" + block.picture + ")\n\n"; break;
    }
  }
  return md;
}

std::string Config(const SiteSize& size) {
  std::string config =
      "baseURL = \"https://www.example.com/\"\ntitle = \"Bench Site\"\ntheme = \"vlmbench\"\n"
      "defaultContentLanguage = \"en\"\ndisableKinds = [\"taxonomy\", \"term\", \"RSS\"]\n\n";
  int weight = 1;
  for (const SiteLanguage& language : SiteLanguages(size.languages))
    config += "[languages." + language.code + "]\ncontentDir = \"content/" + language.code + "\"\nlanguageName = \"" +
              language.name + "\"\nweight = " + std::to_string(weight++) + "\n\n";
  return config;
}

constexpr const char* kBaseOf = R"(<!DOCTYPE html>
<html lang="{{ .Site.Language.Lang }}">
<head>
<meta charset="utf-8">
<title>{{ .Title }} - {{ .Site.Title }}</title>
<link rel="stylesheet" href="/style.css">
</head>
<body>
<header><div class="site">{{ .Site.Title }}</div>
<nav><ul class="menu">
{{- range .Site.Menus.main }}
<li><a href="{{ .URL }}">{{ .Name }}</a>
{{- if .HasChildren }}<ul>{{ range .Children }}<li><a href="{{ .URL }}">{{ .Name }}</a></li>{{ end }}</ul>{{ end }}
</li>
{{- end }}
</ul></nav></header>
<main>{{ block "main" . }}{{ end }}</main>
<footer>Bench Site - example footer</footer>
</body>
</html>
)";
constexpr const char* kSingle = "{{ define \"main\" }}{{ .Content }}{{ end }}\n";
constexpr const char* kList = "{{ define \"main\" }}{{ .Content }}{{ end }}\n";
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:0}header{background:#234;color:#fff}"
    ".menu li{display:inline-block;position:relative}.menu ul{display:none;position:absolute}"
    ".menu li:hover ul{display:block}main{padding:1em}table{border-collapse:collapse}td,th{border:1px solid #999}\n";

}  // namespace

void WriteHugoSite(const SiteSize& size, const std::string& imagesFolder, const std::string& folder) {
  Write(folder + "hugo.toml", Config(size));
  const std::string theme = folder + "themes/vlmbench/";
  Write(theme + "layouts/_default/baseof.html", kBaseOf);
  Write(theme + "layouts/_default/single.html", kSingle);
  Write(theme + "layouts/_default/list.html", kList);
  Write(theme + "static/style.css", kStyle);
  fs::create_directories(folder + "static/images");
  for (const auto& entry : fs::directory_iterator(imagesFolder))
    fs::copy_file(entry.path(), folder + "static/images/" + entry.path().filename().string(),
                  fs::copy_options::overwrite_existing);
  const std::vector<SiteLanguage> languages = SiteLanguages(size.languages);
  for (int l = 0; l < size.languages; ++l) {
    const std::vector<SitePage> pages = SitePages(size, l);
    for (const SitePage& page : pages)
      Write(folder + "content/" + languages[l].code + "/" + Slug(page) + ".md", PageMarkdown(pages, page, 0));
  }
}

void ChangeHugoPage(const SiteSize& size, const std::string& folder, int number) {
  const std::vector<SitePage> pages = SitePages(size, 0);
  if (number < 0 || number >= static_cast<int>(pages.size()))
    throw std::runtime_error("no page " + std::to_string(number) + " in the " + size.name + " site");
  const std::string code = SiteLanguages(1)[0].code;
  // Title and id do not depend on the revision, so this replaces the same file and keeps its front
  // matter; only the generated words differ. Repeating the call gives the same text again.
  Write(folder + "content/" + code + "/" + Slug(pages[number]) + ".md", PageMarkdown(pages, pages[number], 1));
}

}  // namespace vlm::bench
