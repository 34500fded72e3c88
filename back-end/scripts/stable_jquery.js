/* Sortable tables: a click (or Enter) on a cell of a table.sortable's first
   row sorts the rows below it by that column, numbers as numbers, and a
   second click turns the order round. */
(function () {
  function cellText(row, column) {
    var cell = row.cells[column];
    return cell ? cell.textContent.trim() : "";
  }
  function compare(a, b) {
    var x = parseFloat(a.replace(",", ".")), y = parseFloat(b.replace(",", "."));
    if (!isNaN(x) && !isNaN(y) && isFinite(a.replace(",", ".")) && isFinite(b.replace(",", "."))) return x - y;
    return a.localeCompare(b);
  }
  function sortBy(table, head, column) {
    var descending = head.getAttribute("aria-sort") === "ascending";
    var rows = Array.prototype.slice.call(table.rows, 1);
    rows.sort(function (r1, r2) {
      var order = compare(cellText(r1, column), cellText(r2, column));
      return descending ? -order : order;
    });
    for (var i = 0; i < head.parentNode.cells.length; i++) head.parentNode.cells[i].removeAttribute("aria-sort");
    head.setAttribute("aria-sort", descending ? "descending" : "ascending");
    for (var j = 0; j < rows.length; j++) rows[j].parentNode.appendChild(rows[j]);
  }
  function setUp() {
    var tables = document.querySelectorAll("table.sortable");
    for (var t = 0; t < tables.length; t++) {
      var table = tables[t];
      if (table.rows.length < 2) continue;
      var heads = table.rows[0].cells;
      for (var c = 0; c < heads.length; c++) {
        (function (table, head, column) {
          head.style.cursor = "pointer";
          head.setAttribute("tabindex", "0");
          head.addEventListener("click", function () { sortBy(table, head, column); });
          head.addEventListener("keydown", function (e) {
            if (e.key === "Enter") sortBy(table, head, column);
          });
        })(table, heads[c], c);
      }
    }
  }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", setUp);
  else setUp();
})();
