/* The timeline view of blog and guestbook entries. A list of class
   "vlm_timeline" holds the entries, each with its date in data-date
   (YYYY-MM-DD ...); the script orders them by date, newest first when the
   list has data-reversed="1", puts a year label before each new year and
   sets the entries left and right of the line in turn. */
(function () {
  "use strict";
  function arrange(list) {
    var entries = Array.prototype.slice.call(list.querySelectorAll("[data-date]"));
    var newestFirst = list.getAttribute("data-reversed") === "1";
    entries.sort(function (a, b) {
      var order = a.getAttribute("data-date") < b.getAttribute("data-date") ? -1 : 1;
      return newestFirst ? -order : order;
    });
    var year = "";
    entries.forEach(function (entry, index) {
      var entryYear = entry.getAttribute("data-date").substring(0, 4);
      if (entryYear !== year) {
        year = entryYear;
        var label = document.createElement("div");
        label.className = "tl_year";
        label.textContent = year;
        list.appendChild(label);
      }
      entry.className += index % 2 === 0 ? " tl_entry tl_left" : " tl_entry tl_right";
      list.appendChild(entry);
    });
  }
  function start() {
    Array.prototype.forEach.call(document.querySelectorAll(".vlm_timeline"), arrange);
  }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
  else start();
})();
