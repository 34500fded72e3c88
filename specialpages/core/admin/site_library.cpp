/*
 * Holds the list of shared PHP libraries and copies them from the program's shared folder to the
 * site's documents folder. The list alone decides what is installed, so a new library reaches the
 * site only once it is named there.
 */
#include "specialpages/core/admin/site_library.h"

#include "foundation/core/files/writing/copy_if_changed.h"

namespace vlm {

// Plain file names without a folder, since the installer puts the same name behind both the source
// and the target folder.
std::vector<std::string> SiteLibraryScripts() {
  return {"utils.php",
          "vlm_store.php",
          "vlm_page.php",
          "vlm_posts.php",
          "vlm_entries.php",
          "vlm_engine.php",
          "vlm_calendar_views.php",
          "vlm_guestbook.php",
          "vlm_blog.php",
          "vlm_blog_view.php",
          "vlm_blog_views.php",
          "vlm_blog_trackback.php",
          "vlm_blog_timeline.php",
          "vlm_feed.php",
          "vlm_site.php",
          "vlm_entry_feeds.php",
          "vlm_menu_categories.php",
          "vlm_entry_categories.php",
          "vlm_social_comments.php",
          "vlm_lister_night_phone.php",
          "vlm_uploads.php",
          "vlm_users.php",
          "vlm_login_limits.php",
          "ca_sections.php",
          "vlm_areas.php",
          "vlm_lister.php",
          "vlm_lister_db.php",
          "vlm_lister_view.php",
          "vlm_lister_checkout.php",
          "vlm_lister_payment.php",
          "vlm_lister_feed.php",
          "vlm_lister_downloads.php",
          "vlm_lister_admin.php",
          "vlm_lister_comments.php",
          "vlm_safe_html.php",
          "vlm_lister_layout.php",
          "vlm_lister_paths.php",
          "vlm_lister_tax.php",
          "vlm_lister_coupons.php"};
}

void InstallSiteLibrary(const std::string& sharedFolder, const std::string& documentsFolder) {
  for (const std::string& library : SiteLibraryScripts())
    CopyFileIfChanged(sharedFolder + library, documentsFolder + library);
}

}  // namespace vlm
