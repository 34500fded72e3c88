/* The site's jQuery add-ons that only some pages call, shipped as
   extimages/scripts/jquery_plus.js and loaded after jquery_utils.js, whose
   keyboard helpers they share: the slide bar ("scrollbar") and the
   horizontal accordion ("easyAccordion"). Their looks come from the CSS the
   page writes for them; their controls are buttons, and what moves by
   itself holds still while the pointer or the keyboard focus is inside. */
if (window.jQuery) {
  (function ($) {
    /* Whether the pointer or the focus is inside Box; Changed runs after
       either comes or goes. */
    function visitorInside(box, changed) {
      var pointer = false, focus = false;
      box.on("mouseenter", function () { pointer = true; changed(); });
      box.on("mouseleave", function () { pointer = false; changed(); });
      box.on("focusin", function () { focus = true; changed(); });
      box.on("focusout", function (event) { focus = box[0].contains(event.relatedTarget); changed(); });
      return function () { return pointer || focus; };
    }

    /* The slide bar: in the box #id, a window (#id_t) over a strip (#id_tc)
       of slides (div.tb), max of them in view. The buttons #id_prev and
       #id_next move it by a slide, by max slides with scrollBymax; with inf
       they go round the ends. cid is the first slide in view (from 0). With
       autoplay it moves on after delay and then every slideInt milliseconds;
       navbar adds a button per stop (numbered unless nb_numbers is false;
       with nb_hide shown only while the visitor is at the bar); the mouse
       wheel moves it unless mw is 0; rtl lays the slides from the right;
       with sc the window has a scroll bar of its own. */
    $.fn.scrollbar = function (options) {
      var o = $.extend({max: 3, autoplay: false, slideInt: 4000, delay: 4000, navbar: false, nb_hide: false,
                        nb_numbers: true, rtl: false, scrollBymax: 0, sc: false, inf: 0, mw: 1, cid: 0}, options);
      return this.each(function () {
        var box = $(this), id = this.id;
        var view = $("#" + id + "_t"), strip = $("#" + id + "_tc"), slides = strip.children("div.tb");
        if (!slides.length) return;
        var shown = Math.max(1, o.max), step = o.scrollBymax ? shown : 1;
        var last = Math.max(0, slides.length - shown), at = -1;
        var stops = [];
        for (var stop = 0; stop < last; stop += step) stops.push(stop);
        stops.push(last);
        var button = function (label) {
          return $("<button type='button'>").attr({"aria-label": label, "aria-controls": view.attr("id")});
        };
        var prev = button("Previous").attr("id", id + "_prev"), next = button("Next").attr("id", id + "_next");
        view.before(prev).after(next);
        var bar = o.navbar && stops.length > 1 ? $("<div>").addClass(id + "_tc_navbar").appendTo(box) : $();
        $.each(stops, function (n, slide) {
          button("Slide " + (slide + 1)).addClass(id + "_tc_navbar_item").text(o.nb_numbers === false ? "" : n + 1)
            .on("click", function () { go(slide); }).appendTo(bar);
        });
        var inside = visitorInside(box, function () { if (o.nb_hide) bar.toggle(inside()); });
        if (o.nb_hide) bar.hide();
        if (o.rtl) slides.css("float", "right");
        if (o.sc) view.css("overflow-x", "auto").attr("tabindex", "0");

        function slideWidth() { return slides.first().outerWidth(true); }
        function offset(slide) {
          if (!o.rtl) return -slide * slideWidth();
          return -(strip.outerWidth() - slide * slideWidth() - view.innerWidth());
        }
        function forward() { return at >= last ? (o.inf ? 0 : last) : Math.min(at + step, last); }
        function back() { return at <= 0 ? (o.inf ? last : 0) : Math.max(at - step, 0); }
        function go(slide, still) {
          if (slide == at) return;
          at = slide;
          if (o.sc) {
            view.stop().animate({scrollLeft: at * slideWidth()}, still ? 0 : 400);
          } else {
            strip.stop().animate({left: offset(at) + "px"}, still ? 0 : 500);
            // Slides out of view take no focus, so the keyboard never lands out of sight.
            slides.each(function (n) { this.inert = n < at || n >= at + shown; });
          }
          prev.attr("aria-disabled", !o.inf && at == 0 ? "true" : "false");
          next.attr("aria-disabled", !o.inf && at == last ? "true" : "false");
          var reached = 0;
          $.each(stops, function (n, stopAt) { if (stopAt <= at) reached = n; });
          bar.children().removeClass("active").removeAttr("aria-current")
            .eq(reached).addClass("active").attr("aria-current", "true");
        }
        prev.on("click", function () { go(back()); });
        next.on("click", function () { go(forward()); });
        if (o.sc) view.on("scroll", function () { at = Math.round(view.scrollLeft() / slideWidth()); });
        if (o.mw != 0)
          box.on("wheel", function (event) {
            var delta = event.originalEvent.deltaY || event.originalEvent.deltaX;
            var to = delta > 0 ? forward() : back();
            if (o.sc || to == at) return;
            event.preventDefault();
            if (!strip.is(":animated")) go(to);
          });
        go(Math.min(Math.max(0, parseInt(o.cid, 10) || 0), last), true);
        if (o.autoplay && last > 0) {
          var tick = function () {
            if (!inside()) go(at >= last ? 0 : forward());
            setTimeout(tick, o.slideInt);
          };
          setTimeout(tick, o.delay);
        }
      });
    };

    /* The horizontal accordion: in the box's dl each dt heads the dd after
       it, one part open at a time: the one whose dt has the class active,
       else the first. A head opens its part on a click, on Enter or Space
       and, with onHover, under the pointer; the arrows step between heads.
       With autoStart the next part opens every slideInterval milliseconds
       while the visitor is not at the accordion. */
    $.fn.easyAccordion = function (options) {
      var o = $.extend({onHover: 0, autoStart: 0, slideInterval: 5000}, options);
      return this.each(function () {
        var stem = ensureId(this, "accordion") + "_";
        var terms = $(this).children("dl").first().children("dt");
        if (!terms.length) return;
        terms.wrapInner("<div class='acc_head' role='button' tabindex='0'></div>");
        var heads = terms.children(".acc_head"), parts = terms.next("dd"), open = -1;
        heads.each(function (n) {
          var part = terms.eq(n).next("dd").get(0);
          $(this).attr({id: stem + "head" + (n + 1), "aria-expanded": "false"});
          if (part) $(this).attr("aria-controls", ensureId(part, stem + "part"));
        });
        function show(n) {
          if (n == open) return;
          open = n;
          terms.removeClass("active").eq(n).addClass("active");
          heads.attr("aria-expanded", "false").eq(n).attr("aria-expanded", "true");
          parts.prop("hidden", true);
          var part = terms.eq(n).next("dd");
          part.prop("hidden", false);
          if (part.length) focusScrollingBox(part.get(0));
        }
        terms.on(o.onHover ? "click mouseenter" : "click", function () { show(terms.index(this)); });
        heads.on("keydown", function (event) {
          var at = heads.index(this), to = headKeyTarget(event, at, heads.length, false);
          if (to < 0) return;
          event.preventDefault();
          if (to == at) show(at); else heads.get(to).focus();
        });
        var first = terms.index(terms.filter(".active").first());
        show(first < 0 ? 0 : first);
        if (o.autoStart && terms.length > 1) {
          var inside = visitorInside($(this), function () {});
          setInterval(function () { if (!inside()) show((open + 1) % terms.length); }, o.slideInterval);
        }
      });
    };
  })(window.jQuery);
}
