/* The 3D slider of the built pages: $("ul.sb-slider").slicebox(options)
   shows one list item at a time and turns the next one in like the side of
   a cube. Options: interval and speed in ms, autoplay, onAfterChange(pos).
   The returned object has next(), previous(), jump(pos), play() and
   pause(); after each turn the list triggers "sbchange" with the position. */
(function ($) {
  "use strict";

  var defaults = { interval: 4000, speed: 500, autoplay: true, onAfterChange: null };

  function Slicebox(list, options) {
    this.list = list;
    this.o = $.extend({}, defaults, options);
    this.items = list.children("li");
    this.current = 0;
    list.addClass("sb-started").css({ position: "relative", perspective: "1200px", listStyle: "none" });
    this.items.css({ backfaceVisibility: "hidden", transformOrigin: "50% 50%" }).hide().first().show();
    if (this.o.autoplay) this.play();
  }

  Slicebox.prototype.turn = function (pos, forward) {
    var self = this, count = this.items.length;
    if (this.busy || count < 2) return;
    pos = ((pos % count) + count) % count;
    if (pos === this.current) return;
    var from = this.items.eq(this.current), to = this.items.eq(pos), half = this.o.speed / 2, sign = forward ? 1 : -1;
    this.busy = true;
    from.css({ transition: "transform " + half + "ms ease-in", transform: "rotateY(" + (-90 * sign) + "deg)" });
    setTimeout(function () {
      from.hide().css({ transition: "", transform: "" });
      to.css({ transition: "", transform: "rotateY(" + (90 * sign) + "deg)" }).show();
      setTimeout(function () {
        to.css({ transition: "transform " + half + "ms ease-out", transform: "rotateY(0deg)" });
        setTimeout(function () {
          self.current = pos;
          self.busy = false;
          self.list.trigger("sbchange", [pos]);
          if (self.o.onAfterChange) self.o.onAfterChange(pos);
        }, half);
      }, 20);
    }, half);
  };

  Slicebox.prototype.next = function () { this.turn(this.current + 1, true); };
  Slicebox.prototype.previous = function () { this.turn(this.current - 1, false); };
  Slicebox.prototype.jump = function (pos) { this.turn(pos, pos > this.current); };
  Slicebox.prototype.play = function () {
    var self = this;
    this.pause();
    this.timer = setInterval(function () { self.next(); }, this.o.interval + this.o.speed);
  };
  Slicebox.prototype.pause = function () {
    if (this.timer) clearInterval(this.timer);
    this.timer = null;
  };

  $.fn.slicebox = function (options) {
    var list = this.first(), api = list.data("slicebox");
    if (!api && list.length) {
      api = new Slicebox(list, options || {});
      list.data("slicebox", api);
    }
    return api;
  };
})(jQuery);
