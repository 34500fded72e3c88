/* Menus that hide the protected pages (shipped as
   extimages/scripts/menu_access.js): the items of those pages are built
   hidden ("hidden", with the id "mi" or "ci" and the page id), and
   "updateMenu" shows the ones the visitor is logged in for, as the site's
   administration names them. Without an answer they stay hidden. */
if (window.jQuery) {
  (function ($) {
    /* Root: whether the page lies in the site's top folder. */
    $.fn.updateMenu = function (root) {
      var items = this;
      if (!items.length) return items;
      $.ajax({url: (root ? "" : "../") + "documents/centraladmin.php?process=menuaccess", dataType: "json",
              cache: false}).done(function (open) {
        if (!$.isArray(open)) return;
        items.each(function () {
          var id = /^[mc]i(\d+)$/.exec(this.id || "");
          if (id && $.inArray(id[1], open) >= 0) $(this).removeClass("hidden");
        });
      });
      return items;
    };
  })(window.jQuery);
}
