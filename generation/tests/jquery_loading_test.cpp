// jQuery on a finished page: gone where nothing calls it, deferred where
// something does, with the inline calls run once the deferred scripts ran.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/program_home.h"
#include "generation/core/headfix/jquery_loading.h"

namespace vlm {
namespace {

// Runs small HTML strings through LoadJqueryWhereUsed and WithoutDefaultScriptTypes and examines
// the page text that comes back. Page() wraps a test's head tags and body in a minimal HTML5
// document, so a case spells out just the scripts it is about. The large table looks for fragments
// that must or must not occur; the later tests mostly compare whole pages, and a page that needs
// no change has to come back identical.
constexpr const char* kJquery = "<script type=\"text/javascript\" src=\"../jquery.js\"></script>\r\n";
constexpr const char* kUtils = "<script type=\"text/javascript\" src=\"../jquery_utils.js\"></script>\r\n";

// The scripts mark after the head tags gives a test a place to insert further tags later. The
// default body holds no script, so a case that leaves it out is decided by its head tags.
std::string Page(const std::string& head, const std::string& body = "<p>text</p>") {
  return "<!DOCTYPE html>\r\n<html><head>\r\n" + head + "<!--scripts-->\r\n</head><body>" + body + "</body></html>";
}

TEST(LoadJqueryWhereUsed, DropsOrDefersJqueryByWhatThePageCalls) {
  const testing::ScopedProgramFolder program(testing::BuiltProgramFolder());  // its jquery_utils.js
  // An empty list adds no check. The fragment jquery.js does not occur in jquery_utils.js, so it
  // can be absent while the utilities stay on the page.
  struct Case {
    const char* name;
    std::string html;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const std::string cdn =
      "<script type=\"text/javascript\" src=\"https://cdnjs.cloudflare.com/ajax/libs/jquery/1.11.2/jquery.min.js\">"
      "</script>\r\n";
  // An inline script runs during parsing, before deferred files, so its $ would be undefined; the
  // expected wrapper holds it back until DOMContentLoaded, which fires after them. Code that
  // already waits has its own listener swapped for a direct call, because a listener added to the
  // document during that event is not called for it. The wrapper also makes top-level names local,
  // hence the expected copies such as window.show=show. A handler attribute runs later, on a
  // click, and needs no wrapper.
  const Case cases[] = {
      {"nothing calls it",
       Page(std::string(kJquery) + kUtils),
       {"src=\"../jquery_utils.js\" defer></script>"},
       {"jquery.js"}},
      {"nothing calls the network's copy", Page(cdn + kUtils), {"jquery_utils.js\" defer>"}, {"jquery.min.js"}},
      {"plain start-up code",
       Page(std::string(kJquery) + kUtils + "<script>window.shown = 1;</script>\r\n"),
       {"<script>window.shown = 1;</script>"},
       {"jquery.js"}},
      {"an inline call in the body",
       Page(std::string(kJquery) + kUtils, "<script>$(\"#a\").hide();</script>"),
       {"src=\"../jquery.js\" defer></script>", "jquery_utils.js\" defer>",
        "document.addEventListener(\"DOMContentLoaded\",run);else run();})(function(){\r\n$(\"#a\").hide();"},
       {}},
      {"a call of the deferred utilities",
       Page(std::string(kJquery) + kUtils, "<script>load_menu();</script>"),
       {"else run();})(function(){\r\nload_menu();"},
       {"jquery.js"}},
      {"a parse listener in code that waits itself",
       Page(std::string(kJquery),
            "<script>document.addEventListener(\"DOMContentLoaded\", function () { go(); });\r\n"
            "$(\"#a\").hide();</script>"),
       {"(function(run){run();})( function () { go(); });"},
       {"addEventListener(\"DOMContentLoaded\", function"}},
      {"a handler attribute",
       Page(std::string(kJquery), "<a onclick=\"$(this).toggle()\">x</a>"),
       {"src=\"../jquery.js\" defer>", "onclick=\"$(this).toggle()\""},
       {}},
      {"a plug-in file",
       Page(cdn + "<script src=\"../jquery.marquee.min.js\"></script>\r\n"),
       {"jquery.min.js\" defer>", "jquery.marquee.min.js\" defer>"},
       {}},
      {"top-level functions stay global",
       Page(std::string(kJquery) + "<script>\r\nfunction show(id) { $(id).show(); }\r\nvar shown = 0;\r\n</script>"),
       {"if(typeof show!==\"undefined\")window.show=show;", "if(typeof shown!==\"undefined\")window.shown=shown;"},
       {}},
      {"other kinds of script stay as they are",
       Page(std::string(kJquery) + "<script type=\"application/ld+json\">{\"a\":\"$(b)\"}</script>"),
       {"<script type=\"application/ld+json\">{\"a\":\"$(b)\"}</script>", "jquery.js\" defer>"},
       {}},
      {"code in PHP stays as it is",
       Page(std::string(kJquery) + "<?php echo '<script>$(\"#a\").hide();</script>'; ?>"),
       {"<?php echo '<script>$(\"#a\").hide();</script>'; ?>", "jquery.js\" defer>"},
       {"DOMContentLoaded"}},
      {"XHTML spells the attribute out",
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">" +
           Page(std::string(kJquery), "<script>$.noop();</script>"),
       {"jquery.js\" defer=\"defer\">"},
       {}},
  };
  for (const Case& c : cases) {
    const std::string page = LoadJqueryWhereUsed(c.html);
    for (const std::string& part : c.present)
      EXPECT_TRUE(Contains(page, part)) << c.name << ": " << part << "\n" << page;
    for (const std::string& part : c.absent)
      EXPECT_FALSE(Contains(page, part)) << c.name << ": " << part << "\n" << page;
  }
}

TEST(LoadJqueryWhereUsed, LeavesPagesWithoutJqueryAlone) {
  // A $ call without a jQuery tag gives nothing to defer: the same page is expected back, with
  // x.js not deferred either.
  const std::string page = Page("<script>$(\"#a\").hide();</script>\r\n<script src=\"x.js\"></script>");
  EXPECT_EQ(LoadJqueryWhereUsed(page), page);
  const std::string deferred = Page(std::string("<script src=\"../jquery.js\" defer></script>\r\n") +
                                    "<script>document.addEventListener(\"DOMContentLoaded\",function(){$.noop();});"
                                    "</script>");
  EXPECT_FALSE(Contains(LoadJqueryWhereUsed(deferred), "defer defer")) << "a deferred tag keeps one defer";
}

TEST(LoadJqueryWhereUsed, APagePassedAgainKeepsOneOfEachTag) {
  const std::string once =
      LoadJqueryWhereUsed(Page(std::string(kJquery) + kUtils, "<script>$(\"#a\").hide();</script>"));
  // Plain copies of both tags go in before the mark that the first pass left in the page. The
  // second pass has to drop them in favour of the deferred ones and must not wrap the inline call
  // again, or the result would differ from the first.
  const std::string again = std::string(kJquery) + kUtils;
  const std::string twice = LoadJqueryWhereUsed(ReplaceFirst(once, "<!--scripts-->", again + "<!--scripts-->"));
  EXPECT_EQ(twice, once) << "the start-up code waits once";
}

// HTML5 leaves out the JavaScript default type; XHTML and PHP code keep theirs,
// and a script of another type keeps its own.
TEST(WithoutDefaultScriptTypes, DropsTheDefaultTypeOnHtml5PagesOnly) {
  // Two spellings of the default type, one with capitals and single quotes, stand beside a JSON
  // type and a tag inside a PHP string.
  const std::string scripts =
      "<script type=\"text/javascript\" src=\"a.js\"></script><SCRIPT TYPE='Text/JavaScript'>go();</SCRIPT>"
      "<script type=\"application/ld+json\">{}</script>"
      "<?php echo '<script type=\"text/javascript\">x();</script>'; ?>";
  // The attribute goes together with the space before it; the second tag keeps its capitals.
  EXPECT_EQ(WithoutDefaultScriptTypes(Page(scripts)),
            Page("<script src=\"a.js\"></script><SCRIPT>go();</SCRIPT>"
                 "<script type=\"application/ld+json\">{}</script>"
                 "<?php echo '<script type=\"text/javascript\">x();</script>'; ?>"));
  const std::string xhtml = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\r\n<html><head>" +
                            scripts + "</head><body></body></html>";
  EXPECT_EQ(WithoutDefaultScriptTypes(xhtml), xhtml);
}

}  // namespace
}  // namespace vlm
