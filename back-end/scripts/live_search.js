/* Live search (shipped as extimages/scripts/live_search.js): while the
   visitor types in the site's search box, the pages that hold the words are
   listed under it as links. Down moves from the box into the list, Up and
   Down through it, Escape closes it and goes back to the box; Enter on the
   box still sends the form to the full search. */
if (window.jQuery) {
  (function ($) {
    $.fn.livesearch = function (options) {
      var o = $.extend({delay: 300, minLength: 2, max: 10}, options);
      return this.each(function () {
        var box = $(this), form = box.closest("form");
        if (!form.length) return;
        var listId = (this.id || "search") + "_live";
        var list = $("<ul class=\"search_blocks_dropdown\" hidden></ul>").attr("id", listId).insertAfter(box);
        box.attr({"aria-controls": listId, "aria-expanded": "false", autocomplete: "off"});
        var timer = null, asked = "", request = null;

        function close() { list.attr("hidden", true).empty(); box.attr("aria-expanded", "false"); }
        function links() { return list.find("a"); }
        function show(found, action) {
          list.empty();
          $.each(found.slice(0, o.max), function (index, page) {
            var link = $("<a></a>").attr("href", new URL(page.url, action).href).text(page.title);
            $("<li></li>").addClass(index % 2 ? "search_even" : "search_odd").append(link).appendTo(list);
          });
          if (found.length) { list.removeAttr("hidden"); box.attr("aria-expanded", "true"); } else close();
        }
        function ask() {
          var words = $.trim(box.val());
          if (words === asked) return;
          asked = words;
          if (request) request.abort();
          if (words.length < o.minLength) return close();
          var action = new URL(form.attr("action") || "", document.baseURI).href;
          var fields = form.serializeArray().filter(function (field) { return field.name !== "q"; });
          fields.push({name: "q", value: words}, {name: "format", value: "json"});
          request = $.ajax({url: action, data: $.param(fields), dataType: "json", cache: false})
            .done(function (found) { if ($.isArray(found)) show(found, action); });
        }

        box.on("input", function () { clearTimeout(timer); timer = setTimeout(ask, o.delay); });
        box.on("keydown", function (event) {
          if (event.key === "ArrowDown" && links().length) { event.preventDefault(); links().first().focus(); }
          if (event.key === "Escape") { close(); asked = ""; }
        });
        list.on("keydown", "a", function (event) {
          var all = links(), at = all.index(this);
          if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            event.preventDefault();
            var next = at + (event.key === "ArrowDown" ? 1 : -1);
            (next < 0 ? box : all.eq(Math.min(next, all.length - 1))).focus();
          }
          if (event.key === "Escape") { close(); asked = ""; box.focus(); }
        });
        form.on("focusout", function (event) {
          if (!form[0].contains(event.relatedTarget)) close();
        });
      });
    };
  })(window.jQuery);
}
