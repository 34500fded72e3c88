// The administrator's entries on a served site's entry pages (blogs, a
// photoblog, a podcast, a calendar), posted through the pages' own forms,
// for the tests of what visitors see of them.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "tools/tests/back_end_site.h"

namespace vlm::testing {

// A blog, a photoblog, a podcast and a calendar, at 91, 93, 95 and 97.
inline std::vector<AddedPage> EntryPageRows() {
  return {{.id = 91, .type = 137, .name = "News", .text = {"Workshop news."}},
          {.id = 93, .type = 138, .name = "Photos", .text = {"Our bikes."}},
          {.id = 95, .type = 143, .name = "Talks", .text = {"Our talks."}},
          {.id = 97, .type = 136, .name = "Events", .text = {"Our dates."}}};
}

// Their scripts as served, with further blogs of a test's own.
struct EntryPages {
  std::vector<std::string> blogs = {"/en/91_blog.php"};
  std::string photoblog = "/en/93_photoblog.php", podcast = "/en/95_podcast.php", calendar = "/en/97_calendar.php";
};

// Posts Fields (with the form's token of Page) and Files to Action.
inline void PostWithFiles(const SiteBrowser& browser, const std::string& page, const std::string& action,
                          FormFields fields, const FormFields& files = {}) {
  fields.push_back({"csrf", CsrfTokenIn(browser.Get(page).body)});
  browser.PostFiles(action, fields, files);
}

// An entry titled Title on each of Pages: a post with a photo or a sound
// where the page wants one, an event on 2031-05-18.
inline void PostEntries(BackEndSite& site, const SiteBrowser& admin, const EntryPages& pages,
                        const std::string& title) {
  const std::string audio = site.Scratch() + "talk.mp3";
  std::ofstream(audio, std::ios::binary) << std::string("ID3\x03", 4) << std::string(64, '\0');
  const std::string photo = std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png";
  const FormFields post = {{"title", title}, {"content", "<p>Text</p>"}, {"excerpt", ""}};
  for (const std::string& blog : pages.blogs) PostWithFiles(admin, blog, blog + "?action=post", post);
  PostWithFiles(admin, pages.photoblog, pages.photoblog + "?action=post", post, {{"photo", photo}});
  PostWithFiles(admin, pages.podcast, pages.podcast + "?action=post", post, {{"audio", audio}});
  PostWithFiles(admin, pages.calendar, pages.calendar + "?action=event",
                {{"date", "2031-05-18"}, {"title", title}, {"text", ""}, {"places", "0"}});
}

}  // namespace vlm::testing
