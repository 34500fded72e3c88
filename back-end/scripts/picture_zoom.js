/* The zooms a page offers on its pictures, shipped as
   extimages/scripts/picture_zoom.js on the pages that use them: the inline
   zoom ("resizeImg": the picture grows in place to the size its rel holds)
   and the side zoom ("xzoom": a magnified view beside the picture, or with
   loupe a lens over it). Both answer the keyboard as they answer the mouse. */
if (window.jQuery) {
  (function ($) {
    /* What the visitor focuses to use Picture: the link around it, or the
       picture itself made focusable. */
    function focusTarget(picture, role, label) {
      var link = picture.closest("a[href]");
      if (link.length) return link;
      return picture.attr({tabindex: 0, role: role, "aria-label": picture.attr("alt") || label});
    }

    /* The larger picture: the link's target when it is a picture, else the
       picture itself. */
    function largeSource(picture) {
      var href = picture.closest("a[href]").attr("href") || "";
      return /\.(jpe?g|png|gif|webp|svg)(\?.*)?$/i.test(href) ? href : picture.attr("src");
    }

    /* Inline zoom: rel="width,height" is the grown size; a click, Enter or
       Space switches between it and the size the picture had. */
    $.fn.resizeImg = function () {
      return this.each(function () {
        var picture = $(this), size = String(picture.attr("rel") || "").split(",");
        var grown = {width: parseInt(size[0], 10), height: parseInt(size[1], 10)};
        if (!(grown.width > 0 && grown.height > 0)) return;
        var small = picture.attr("src"), large = largeSource(picture), open = false;
        var control = focusTarget(picture, "button", "zoom").attr("aria-expanded", "false");
        function toggle(event) {
          event.preventDefault();
          open = !open;
          // Closed, the picture takes the size its page gives it again.
          picture.attr("src", open ? large : small).css(open ? grown : {width: "", height: ""});
          control.attr("aria-expanded", String(open));
        }
        control.on("click", toggle);
        if (!control.is("a")) control.on("keydown", function (event) {
          if (event.key === "Enter" || event.key === " ") toggle(event);
        });
      });
    };

    /* Side zoom: while the pointer or the focus is on the picture, a view
       beside it (with loupe, a lens over it) shows the larger picture
       magnified around the pointer; by keyboard the arrows move that spot
       and Escape closes the view. */
    $.fn.xzoom = function (options) {
      var o = $.extend({loupe: 0, lens: 160, step: 0.1}, options);
      return this.each(function () {
        var picture = $(this), source = largeSource(picture), spot = {x: 0.5, y: 0.5}, big = null;
        var view = $("<div class=\"xzoom-view\" aria-hidden=\"true\"></div>").css({
          position: "absolute", display: "none", zIndex: 1000, pointerEvents: "none", backgroundRepeat: "no-repeat",
          backgroundColor: "#fff", boxShadow: "0 2px 8px rgba(0,0,0,.4)", borderRadius: o.loupe ? "50%" : 0,
          backgroundImage: "url(\"" + String(source).replace(/["\\]/g, "\\$&") + "\")"}).appendTo("body");
        var loader = new Image();
        loader.onload = function () { big = {width: loader.naturalWidth, height: loader.naturalHeight}; };
        loader.src = source;
        function show() {
          if (!big) return;
          var at = picture.offset(), w = picture.outerWidth(), h = picture.outerHeight();
          var bigW = Math.max(big.width, w * 2), bigH = Math.max(big.height, h * 2);
          var box = o.loupe ? {width: o.lens, height: o.lens, left: at.left + spot.x * w - o.lens / 2,
                               top: at.top + spot.y * h - o.lens / 2}
                            : {width: w, height: h, left: at.left + w + 10, top: at.top};
          view.css($.extend(box, {display: "block", backgroundSize: bigW + "px " + bigH + "px",
            backgroundPosition: (box.width / 2 - spot.x * bigW) + "px " + (box.height / 2 - spot.y * bigH) + "px"}));
        }
        function hide() { view.css("display", "none"); }
        picture.on("mousemove", function (event) {
          var at = picture.offset();
          spot = {x: (event.pageX - at.left) / picture.outerWidth(), y: (event.pageY - at.top) / picture.outerHeight()};
          show();
        }).on("mouseleave", hide);
        var control = focusTarget(picture, "img", "zoom");
        control.on("focus", function () { spot = {x: 0.5, y: 0.5}; show(); }).on("blur", hide);
        control.on("keydown", function (event) {
          var moves = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]}[event.key];
          if (event.key === "Escape") return hide();
          if (!moves) return;
          event.preventDefault();
          spot = {x: Math.min(1, Math.max(0, spot.x + moves[0] * o.step)),
                  y: Math.min(1, Math.max(0, spot.y + moves[1] * o.step))};
          show();
        });
      });
    };
  })(window.jQuery);
}
