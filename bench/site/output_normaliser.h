// What the benchmark's correctness guard compares of a build's output: the
// files and their bytes without what changes from build to build (the "?d="
// stamps on links, the date meta tags and the sitemap's <lastmod> values) or
// from project to project (the back-end's project id).
#pragma once
#include <string>
#include <string_view>

namespace vlm::bench {

// The text without "?d=<letters and digits>", `<meta name="date" …>`,
// `<lastmod>…</lastmod>` and the value of `$f->project_id='…'`, each taken
// within one line; everything else stays.
std::string NormaliseOutput(std::string_view text);

// SHA-256 (lower-case hex) over the tree's regular files in byte order of
// their "./relative/path", each as "== ./path\n" and its normalised bytes.
std::string NormalisedTreeHash(const std::string& folder);

}  // namespace vlm::bench
