/* WebFont.load for the online editor of editable pages: the families of the
   web-font service (config.google.families, "Family:400,700") as one style
   sheet of that service (its address in the script tag's data-service), and custom families from their own style sheets
   (config.custom.urls); then config.active() once every sheet loaded, or
   config.inactive() when one did not. Loaded from the site itself, so the
   page asks no other host for the loader. */
(function () {
  if (window.WebFont) return;
  var script = document.currentScript;
  var serviceSheet = script ? script.getAttribute("data-service") : null;
  function load(config) {
    config = config || {};
    var sheets = [];
    if (serviceSheet && config.google && config.google.families && config.google.families.length)
      sheets.push(serviceSheet + config.google.families.map(function (family) {
        return encodeURIComponent(family).replace(/%20/g, "+").replace(/%3A/g, ":").replace(/%2C/g, ",");
      }).join("|"));
    if (config.custom && config.custom.urls) sheets = sheets.concat(config.custom.urls);
    var waiting = sheets.length, failed = false;
    function settle() {
      if (--waiting > 0) return;
      var done = failed ? config.inactive : config.active;
      if (typeof done === "function") done();
    }
    if (waiting === 0) {
      waiting = 1;
      settle();
      return;
    }
    if (typeof config.loading === "function") config.loading();
    sheets.forEach(function (href) {
      var link = document.createElement("link");
      link.rel = "stylesheet";
      link.href = href;
      link.onload = settle;
      link.onerror = function () { failed = true; settle(); };
      document.head.appendChild(link);
    });
  }
  window.WebFont = {load: load};
})();
