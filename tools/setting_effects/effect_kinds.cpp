/*
 * Builds the table of page kinds on which settings are tried out, each with its page type, layout,
 * starting values and two scripts of web requests. The seed fills a new page with content, and the
 * round then visits it and posts to it as a visitor and as the administrator. Nothing is sent from
 * here: the steps are plain data, and their paths keep the markers @, # and @id. The rounds
 * address entries, events and items by number, so they depend on the order in which the seeds
 * create them. EffectKinds puts the scripts together with the settings listed for each kind.
 */
#include "tools/setting_effects/effect_kinds.h"

#include "tools/setting_effects/listed_settings.h"

namespace vlm::testing {
namespace {

constexpr Who V = Who::kVisitor;
constexpr Who A = Who::kAdministrator;
constexpr const char* kAdministration = "/documents/centraladmin.php";
// The literals are joined by the compiler, so VLM_SAMPLE_PROJECT has to be a string literal that
// ends with its own slash.
constexpr const char* kPhoto = VLM_SAMPLE_PROJECT "images/bicycle.png";

// Long enough for the limits of lines and excerpts, with an address for the
// settings that forbid them.
const FormFields kPost = {{"title", "Spring ride"},
                          {"excerpt", "Short"},
                          {"content",
                           "<p>One</p>\n<p>Two</p>\n<p>Three <a href=\"https://bikes.example/\">bikes</a></p>\n"
                           "<p>Four <img src=\"../images/arrows.png\" alt=\"\"></p>\n<p>Five</p>\n<p>Six</p>\n"
                           "<p>Seven</p>\n<p>Eight</p>"}};
const FormFields kComment = {{"name", "Bob"}, {"email", "bob@example.com"}, {"content", "Count me in"}};
// A comment with an address in it, which a page forbidding addresses refuses.
const FormFields kLinkComment = {
    {"name", "Eve"}, {"email", "eve@example.com"}, {"content", "Cheap watches at https://spam.example/"}};

// Works on a copy, so the shared constants stay as they are. Fields are appended and not replaced:
// kComment with the name Cy holds the name twice, Bob and then Cy. PHP keeps the last of repeated
// names, so put the values that should win in the second argument.
FormFields With(FormFields fields, const FormFields& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// Three posts by the administrator, a visitor's comment on the first.
std::vector<RoundStep> PostsAndAComment(const FormFields& files) {
  std::vector<RoundStep> steps;
  // The first title equals the one already in kPost, the others override it. The same files go
  // with each post, and an empty list means a post without an upload.
  for (const char* title : {"Spring ride", "Summer ride", "Autumn ride"})
    steps.push_back(
        {.who = A, .path = "@?action=post", .post = With(kPost, {{"title", title}}), .tokenPage = "@", .files = files});
  // All three comments go to entry 1, so these steps must follow the posts. Entry 2 stays without
  // comments until the round writes there. Each step names the page of the entry as the one to
  // take its token from.
  for (const char* name : {"Bob", "Cy", "Dee"})
    steps.push_back({.who = V,
                     .path = "@?action=comment&entry=1",
                     .post = With(kComment, {{"name", name}}),
                     .tokenPage = "@?entry=1"});
  return steps;
}

// Shared by blogs and the guestbook. The views come first, so they show the page as the seed left
// it. Then a plain comment and one with an address go to entry 2, and the last step reads that
// entry again, which is where a setting that refuses or holds back comments becomes visible.
std::vector<RoundStep> EntriesRound() {
  return {{.who = V, .path = "@"},
          {.who = V, .path = "#"},
          {.who = V, .path = "@?entry=1"},
          {.who = V, .path = "@?page=2"},
          {.who = V, .path = "@?rss=1"},
          {.who = V, .path = "@?timeline=1"},
          {.who = V, .path = "@?archive=1"},
          {.who = V, .path = "@?search=ride"},
          {.who = A, .path = "@"},
          {.who = A, .path = "@?entry=1"},
          {.who = A, .path = kAdministration},
          {.who = V, .path = "@?action=comment&entry=2", .post = kComment, .tokenPage = "@?entry=2"},
          {.who = V, .path = "@?action=comment&entry=2", .post = kLinkComment, .tokenPage = "@?entry=2"},
          {.who = V, .path = "@?entry=2"}};
}

// A blog's round: its entries, then a trackback and the owner's new post.
std::vector<RoundStep> PostsRound(const FormFields& files) {
  std::vector<RoundStep> steps = EntriesRound();
  // A trackback comes from another site, which has no page to take a token from, so this post
  // names none.
  steps.push_back({.who = V,
                   .path = "@?trackback=1",
                   .post = {{"url", "https://other.example/a"}, {"title", "Linked"}, {"blog_name", "Other"}}});
  // Posted only after all the views of EntriesRound, so that their output does not depend on it;
  // the front page is read once more below to show it.
  steps.push_back({.who = A,
                   .path = "@?action=post",
                   .post = With(kPost, {{"title", "Winter ride"}}),
                   .tokenPage = "@",
                   .files = files});
  steps.push_back({.who = V, .path = "@"});
  return steps;
}

// Entries of a few lines, so that the limits of lines per entry and per
// feed item have something to cut.
std::vector<RoundStep> GuestbookSeed() {
  // Holds no name, since the loop below adds one for each entry. The line breaks in the content
  // make up the three lines.
  const FormFields entry = {{"email", "bob@example.com"},
                            {"content", "Count me in\nSee you at the dock\nBring a pump"}};
  std::vector<RoundStep> steps;
  // Visitors write the entries here, not the administrator as in a blog, and the token comes from
  // the page itself.
  for (const char* name : {"Ann", "Cy", "Dee"})
    steps.push_back({.who = V, .path = "@?action=post", .post = With(entry, {{"name", name}}), .tokenPage = "@"});
  for (const char* name : {"Bob", "Eli", "Gus"})
    steps.push_back({.who = V,
                     .path = "@?action=comment&entry=1",
                     .post = With(kComment, {{"name", name}}),
                     .tokenPage = "@?entry=1"});
  return steps;
}

// Events of May 2031, the first with places and a visitor's reservation,
// one long past and one invisible, so that reservations, attendees, expired
// and invisible events have something to act on.
std::vector<RoundStep> CalendarSeed() {
  std::vector<RoundStep> steps;
  // Added to every event, so each has three lines and a picture for settings that cut or strip the
  // text.
  const FormFields text = {
      {"text", "Bring your bike\nMeet at the dock\nBack by noon <img src=\"../images/arrows.png\" alt=\"\">"}};
  // The order matters, because later steps address events by number: the lake ride has to stay
  // event 1, as the only one with places, and the hill ride event 2, on which the round comments.
  // New events belong at the end. The event of 2020 is the expired one and is posted like the rest
  // from the page of May 2031.
  const FormFields events[] = {{{"date", "2031-05-17"}, {"title", "Lake ride"}, {"places", "3"}},
                               {{"date", "2031-05-18"}, {"title", "Hill ride"}},
                               {{"date", "2031-05-20"}, {"title", "Night ride"}},
                               {{"date", "2020-05-10"}, {"title", "Old ride"}},
                               {{"date", "2031-05-25"}, {"title", "Secret ride"}, {"invisible", "1"}}};
  for (const FormFields& event : events)
    steps.push_back(
        {.who = A, .path = "@?action=event&month=2031-05", .post = With(event, text), .tokenPage = "@?month=2031-05"});
  // Takes one of the three places of the lake ride, so the round finds a booked event with places
  // left.
  steps.push_back({.who = V,
                   .path = "@?action=reserve&event=1",
                   .post = {{"name", "Ann Rider"}, {"email", "ann@example.com"}},
                   .tokenPage = "@?event=1"});
  // Several comments on one event give a limit or an order of comments something to act on; event
  // 2 is left free for the round.
  for (const char* name : {"Bob", "Cy", "Dee"})
    steps.push_back({.who = V,
                     .path = "@?action=comment&event=1",
                     .post = With(kComment, {{"name", name}}),
                     .tokenPage = "@?event=1"});
  return steps;
}

// Follows the pattern of EntriesRound with months and events in place of pages and entries. The
// month of May 2020 is fetched for the expired event alone. The comments go to event 2 at the end,
// followed by a last look at it.
std::vector<RoundStep> CalendarRound() {
  return {{.who = V, .path = "@"},
          {.who = V, .path = "#"},
          {.who = V, .path = "@?month=2031-05"},
          {.who = V, .path = "@?view=month&month=2031-05"},
          {.who = V, .path = "@?month=2020-05"},
          {.who = V, .path = "@?event=1"},
          {.who = V, .path = "@?rss=1"},
          {.who = A, .path = "@?month=2031-05"},
          {.who = A, .path = "@?event=1"},
          {.who = A, .path = kAdministration},
          {.who = V, .path = "@?action=comment&event=2", .post = kComment, .tokenPage = "@?event=2"},
          {.who = V, .path = "@?action=comment&event=2", .post = kLinkComment, .tokenPage = "@?event=2"},
          {.who = V, .path = "@?event=2"}};
}

std::vector<RoundStep> ShopSeed() {
  std::vector<RoundStep> steps;
  // The items are saved in this order, and the round counts on it: id 1 is the tube, 2 the saddle
  // and 3 the rim. Their fields differ on purpose: only the tube has a stock, a VAT rate and a
  // subcategory, and only the saddle has the short description that the search for leather finds.
  const FormFields items[] = {
      {{"code", "T1"},
       {"name", "Tube"},
       {"category", "Wheels"},
       {"subcategory", "Tubes"},
       {"price", "4.5"},
       {"stock", "3"},
       {"publish", "1"},
       {"vat", "20"}},
      {{"code", "S1"},
       {"name", "Saddle"},
       {"category", "Seats"},
       {"price", "29.9"},
       {"publish", "1"},
       {"short_description", "Soft leather"}},
      {{"code", "W1"}, {"name", "Rim"}, {"category", "Wheels"}, {"price", "40"}, {"publish", "1"}}};
  // Each item goes through the administration's own form with an empty id, as a new item and not a
  // change to an existing one.
  for (const FormFields& item : items)
    steps.push_back({.who = A,
                     .path = kAdministration,
                     .post = With(item, {{"ca_do", "lister_save"}, {"lister", "@id"}, {"id", ""}}),
                     .tokenPage = std::string(kAdministration) + "?lister=@id"});
  // A first comment makes the comments' table whole before the rounds.
  steps.push_back(
      {.who = V, .path = "@?action=comment&id=3", .post = With(kComment, {{"rating", "5"}}), .tokenPage = "@?id=3"});
  return steps;
}

// Items by category, then by price (a catalog has none: by code, where the
// rim's W1 follows the tube's T1 against their names), so that both orders
// and their directions show on the two wheels.
std::map<std::string, std::string> ListerOrder(bool shop) {
  // In ascending order the shop shows the saddle under Seats, then under Wheels the tube at 4.5
  // before the rim at 40. The catalog sorts the wheels by code, T1 before W1, where sorting by
  // name would put Rim before Tube.
  return {{"cmb_OrderBy", "category"}, {"cmb_OrderByII", shop ? "price" : "code"}};
}

// Reads the lists first, then comments on item 2, then buys. The steps of the purchase build on
// one another: the add fills the basket that the checkout and the order need, so they cannot be
// moved or left out singly. Two tubes are ordered, which the stock of three covers. The last step
// shows the administrator's list after the order. The catalog gets the same round, shop steps
// included.
std::vector<RoundStep> ListerRound() {
  return {{.who = V, .path = "@"},
          {.who = V, .path = "#"},
          {.who = V, .path = "@?page=2"},
          {.who = V, .path = "@?category=Wheels"},
          {.who = V, .path = "@?id=1"},
          {.who = V, .path = "@?rss=1"},
          {.who = V, .path = "@?q=leather"},
          {.who = A, .path = "@"},
          {.who = A, .path = std::string(kAdministration) + "?lister=@id"},
          {.who = V, .path = "@?action=comment&id=2", .post = With(kComment, {{"rating", "4"}}), .tokenPage = "@?id=2"},
          {.who = V, .path = "@?action=comment&id=2", .post = kLinkComment, .tokenPage = "@?id=2"},
          {.who = V, .path = "@?id=2"},
          {.who = V, .path = "@?action=add", .post = {{"id", "1"}, {"quantity", "2"}}, .tokenPage = "@"},
          {.who = V, .path = "@?action=basket"},
          {.who = V, .path = "@?action=checkout"},
          {.who = V,
           .path = "@?action=order",
           .post = {{"name", "Ann Rider"},
                    {"email", "ann@example.com"},
                    {"address", "Dock 4"},
                    {"city", "Porthaven"},
                    {"ec_PaymentMethod", "bankwire"}},
           .tokenPage = "@?action=checkout"},
          {.who = V, .path = "@?action=done"},
          {.who = A, .path = std::string(kAdministration) + "?lister=@id"}};
}

// The page as a visitor and the administrator see it, then Posts.
std::vector<RoundStep> PageRound(const std::vector<RoundStep>& posts) {
  // Five views come before the posts, so that each setting shows its effect on the untouched page
  // to both kinds of user first.
  std::vector<RoundStep> steps = {{.who = V, .path = "#"},
                                  {.who = V, .path = "@"},
                                  {.who = A, .path = "#"},
                                  {.who = A, .path = "@"},
                                  {.who = A, .path = kAdministration}};
  steps.insert(steps.end(), posts.begin(), posts.end());
  return steps;
}

// Adds to the shared round what only a guestbook allows: visitors posting entries of their own,
// one plain and one with an address. The page is read again afterwards, then the administration,
// where an entry that was held back or refused can be told from one that was published.
std::vector<RoundStep> GuestbookRound() {
  std::vector<RoundStep> steps = EntriesRound();
  steps.push_back({.who = V, .path = "@?action=post", .post = With(kComment, {{"name", "Fay"}}), .tokenPage = "@"});
  steps.push_back({.who = V, .path = "@?action=post", .post = kLinkComment, .tokenPage = "@"});
  steps.push_back({.who = V, .path = "@"});
  steps.push_back({.who = A, .path = kAdministration});
  return steps;
}

// Creates a user with access to all pages. The round of the login page signs in with this name and
// password, so a change here has to be made there too.
const FormFields kRider = {{"ca_do", "adduser"},
                           {"username", "rider"},
                           {"password", "pedal power"},
                           {"email", "rider@example.com"},
                           {"pages[]", "all"}};

}  // namespace

// GoogleTest allows only letters, digits and underscores in the names of parameterized tests, so
// "request form" becomes "request_form". Only spaces are replaced: the name of a new kind may hold
// no hyphen or other sign, and it must still differ from the rest after the change.
std::string KindTestName(const EffectKind& kind) {
  std::string name = kind.name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

// Builds the whole table anew on each call, so a caller may change its copy freely. A kind needs a
// seed only if its round relies on existing content or an account: the survey, the newsletter and
// the request form do without. The values in tabValues switch on features whose settings would
// otherwise have nothing to act on.
std::vector<EffectKind> EffectKinds() {
  // Related kinds share their scripts: a podcast is a blog whose posts carry a sound file, a
  // photoblog one whose posts carry a picture, and the upload has to be given to both the seed and
  // the round. Shop and catalog have the same seed and round and differ in sort order and listed
  // settings; they are the two kinds marked as needing MySQL. A change to a shared builder
  // therefore reaches several kinds at once.
  return {
      // Comments, the event manager and reservations are off until switched
      // on; feeds in HTML, so that their pictures' width shows.
      {.name = "calendar",
       .pageType = 136,
       .layout = "calendar.r136",
       .tabValues = {{"chb_cal_enableComments", "TRUE"},
                     {"chb_calendar_em", "TRUE"},
                     {"chb_calendar_reservations", "TRUE"},
                     {"chb_cal_leavehtml_INRSS", "TRUE"}},
       .seed = CalendarSeed(),
       .round = CalendarRound(),
       .listed = CalendarListed()},
      {.name = "blog",
       .pageType = 137,
       .layout = "blog.r137",
       .tabValues = {{"chb_allblogs_leavehtml_INRSS", "TRUE"}},
       .seed = PostsAndAComment({}),
       .round = PostsRound({}),
       .listed = BlogListed()},
      {.name = "podcast",
       .pageType = 143,
       .layout = "podcast.r143",
       .tabValues = {{"chb_allblogs_leavehtml_INRSS", "TRUE"}},
       .seed = PostsAndAComment({{"audio", "@scratch/episode.mp3"}}),
       .round = PostsRound({{"audio", "@scratch/episode.mp3"}}),
       .listed = BlogListed()},
      {.name = "photoblog",
       .pageType = 138,
       .layout = "photoblog.r138",
       .seed = PostsAndAComment({{"photo", kPhoto}}),
       .round = PostsRound({{"photo", kPhoto}}),
       .listed = PhotoblogListed()},
      {.name = "guestbook",
       .pageType = 144,
       .layout = "guestbook.r144",
       .seed = GuestbookSeed(),
       .round = GuestbookRound(),
       .listed = GuestbookListed()},
      {.name = "survey",
       .pageType = 147,
       .layout = "survey.r147",
       .round = PageRound({{.who = V, .path = "@", .post = {{"q0", "1"}}},
                           {.who = V, .path = "@"},
                           {.who = A, .path = kAdministration}}),
       .listed = SurveyListed()},
      {.name = "editable page",
       .pageType = 20,
       .layout = "editable.r20",
       .seed = {{.who = A, .path = kAdministration, .post = kRider}},
       .round = PageRound({{.who = A, .path = "@", .post = {{"content", "<p>Changed by the owner</p>"}}},
                           {.who = V, .path = "#"},
                           {.who = V, .path = "@"}}),
       .listed = EditableListed()},
      {.name = "newsletter",
       .pageType = 133,
       .layout = "newsletter.r133",
       .round = PageRound({{.who = V,
                            .path = "/en/newsletter_@id.php?action=subscribe",
                            .post = {{"email", "ann@example.com"}, {"subscribe", "Subscribe"}},
                            .tokenPage = "#"},
                           {.who = V,
                            .path = "/en/newsletter_@id.php?action=unsubscribe",
                            .post = {{"email", "ann@example.com"}},
                            .tokenPage = "#"},
                           {.who = A, .path = kAdministration}}),
       .listed = NewsletterListed()},
      // The reply to the visitor is on, so that its texts show in the mails.
      {.name = "request form",
       .pageType = 18,
       .layout = "request.r18",
       .tabValues = {{"chb_phprequest_areply", "TRUE"}},
       .round = PageRound(
           {{.who = V,
             .path = "/en/vlmmail_@id.php",
             .post = {{"name", "Ann"}, {"email", "ann@example.com"}, {"message", "Call me"}},
             .tokenPage = "#"},
            {.who = V,
             .path = "/en/vlmmail_@id.php",
             .post = {{"name", "Eve"}, {"email", "eve@example.com"}, {"message", "See https://spam.example/"}},
             .tokenPage = "#"}}),
       .listed = RequestListed()},
      {.name = "login page",
       .pageType = 22,
       .layout = "Default.r22",
       .seed = {{.who = A, .path = kAdministration, .post = kRider}},
       .round = PageRound({{.who = V,
                            .path = "/documents/centraladmin.php?pageid=-1",
                            .post = {{"pv_username", "rider"}, {"pv_password", "pedal power"}},
                            .tokenPage = "#"}}),
       .listed = LoginListed()},
      {.name = "shop",
       .pageType = 181,
       .layout = "shop.r181",
       .mysql = true,
       .tabValues = ListerOrder(true),
       .seed = ShopSeed(),
       .round = ListerRound(),
       .listed = ListerListed(true)},
      {.name = "catalog",
       .pageType = 190,
       .layout = "catalog.r190",
       .mysql = true,
       .tabValues = ListerOrder(false),
       .seed = ShopSeed(),
       .round = ListerRound(),
       .listed = ListerListed(false)},
  };
}

}  // namespace vlm::testing
