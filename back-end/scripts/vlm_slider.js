/* The viewport slider of the built pages: $(box).nivoSlider(options) turns a
   box of pictures (each maybe inside a link) into one picture at a time with
   a transition, a caption, previous/next arrows and bullets or thumbnails.
   Options: effect (a transition name or "random"), animSpeed and pauseTime
   in ms, directionNav, controlNav, controlNavThumbs, pauseOnHover,
   randomStart, scale, captionAni, hideCap. */
(function ($) {
  "use strict";

  var defaults = {
    effect: "random", animSpeed: 1000, pauseTime: 3900, directionNav: true, controlNav: false,
    controlNavThumbs: false, pauseOnHover: true, randomStart: false, scale: true, captionAni: false, hideCap: false
  };
  var effects = ["sliceDownRight", "sliceDownLeft", "sliceUpRight", "sliceUpLeft", "sliceUpDown", "sliceUpDownLeft",
    "boxRandom", "boxRain", "boxRainReverse", "boxRainGrow", "boxRainGrowReverse", "fold", "fade", "pushLeft",
    "slideInLeft", "slideInRight"];

  function Slider(box, options) {
    var self = this;
    this.box = box;
    this.o = $.extend({}, defaults, options);
    this.slides = box.children().map(function () {
      var item = $(this), img = item.is("img") ? item : item.find("img").first();
      return { item: item, img: img, link: item.is("a") ? item : null };
    }).get();
    if (!this.slides.length) return;
    box.addClass("nivoSlider").css("position", "relative");
    $.each(this.slides, function (i, s) { s.item.hide(); });
    this.current = this.o.randomStart ? Math.floor(Math.random() * this.slides.length) : 0;
    this.main = $("<img class=\"nivo-main-image\" alt=\"\">").css({ display: "block", width: this.o.scale ? "100%" : "" });
    this.stage = $("<a class=\"nivo-imageLink\"></a>").css({ display: "block" }).append(this.main);
    box.prepend(this.stage);
    this.caption = $("<div class=\"nivo-caption\"></div>");
    box.append(this.caption);
    if (this.o.directionNav) {
      var nav = $("<div class=\"nivo-directionNav\"><a class=\"nivo-prevNav\">Prev</a><a class=\"nivo-nextNav\">Next</a></div>");
      nav.find(".nivo-prevNav").on("click", function () { self.go(self.current - 1); return false; });
      nav.find(".nivo-nextNav").on("click", function () { self.go(self.current + 1); return false; });
      box.append(nav);
    }
    if (this.o.controlNav) this.buildControls();
    if (this.o.pauseOnHover)
      box.on("mouseenter", function () { self.stop(); }).on("mouseleave", function () { self.start(); });
    this.show(this.current);
    this.start();
  }

  Slider.prototype.buildControls = function () {
    var self = this, nav = $("<div class=\"nivo-controlNav\"></div>");
    $.each(this.slides, function (i, s) {
      var control = $("<a class=\"nivo-control\"></a>").attr("rel", i);
      var thumb = s.img.attr("data-thumb");
      if (self.o.controlNavThumbs && thumb) control.append($("<img alt=\"\">").attr("src", thumb));
      else control.text(String(i + 1));
      control.on("click", function () { self.go(i); return false; });
      nav.append(control);
    });
    (this.box.parent().length ? this.box.parent() : this.box).append(nav);
    this.controls = nav;
  };

  Slider.prototype.start = function () {
    var self = this;
    this.stop();
    if (this.slides.length > 1) this.timer = setInterval(function () { self.go(self.current + 1); }, this.o.pauseTime);
  };

  Slider.prototype.stop = function () {
    if (this.timer) clearInterval(this.timer);
    this.timer = null;
  };

  Slider.prototype.show = function (index) {
    var s = this.slides[index];
    this.current = index;
    this.main.attr({ src: s.img.attr("src"), alt: s.img.attr("alt") || "" });
    if (s.link) this.stage.attr({ href: s.link.attr("href"), target: s.link.attr("target") || null });
    else this.stage.removeAttr("href").removeAttr("target");
    this.showCaption(s);
    if (this.controls) this.controls.children().removeClass("active").eq(index).addClass("active");
  };

  Slider.prototype.showCaption = function (s) {
    var title = s.img.attr("title") || "", alt = s.img.attr("alt") || "";
    if (this.o.hideCap || !title) { this.caption.hide(); return; }
    var parts = title.split("~");
    this.caption.empty().append($("<span class=\"s_title\"></span>").text(parts[0]));
    var slogan = parts.length > 1 ? parts[1] : (alt !== title ? alt : "");
    if (slogan) this.caption.append("<br>").append($("<span class=\"s_slogan\"></span>").text(slogan));
    if (this.o.captionAni) this.caption.hide().fadeIn(this.o.animSpeed);
    else this.caption.show();
  };

  Slider.prototype.effect = function () {
    var e = this.o.effect;
    return $.inArray(e, effects) >= 0 ? e : effects[Math.floor(Math.random() * effects.length)];
  };

  /* The next picture laid over the old one as slices, boxes or one layer,
     moved in by the effect; the main picture takes it when they are done. */
  Slider.prototype.go = function (index) {
    var self = this, count = this.slides.length;
    if (this.busy || count < 2) return;
    index = ((index % count) + count) % count;
    var src = this.slides[index].img.attr("src"), effect = this.effect();
    var width = this.box.width() || this.main.width(), height = this.box.height() || this.main.height();
    var layer = $("<div class=\"nivo-layer\"></div>").css({ position: "absolute", left: 0, top: 0, width: width,
      height: height, overflow: "hidden", zIndex: 5 });
    var pieces = [], columns = /^box/.test(effect) ? 8 : (/^slice|fold/.test(effect) ? 10 : 1);
    var rows = /^box/.test(effect) ? 4 : 1;
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < columns; c++) {
        var w = Math.ceil(width / columns), h = Math.ceil(height / rows);
        pieces.push($("<div></div>").css({ position: "absolute", left: c * w, top: r * h, width: w, height: h,
          opacity: 0, background: "url(\"" + src + "\") no-repeat -" + (c * w) + "px -" + (r * h) + "px",
          backgroundSize: width + "px " + height + "px" }).appendTo(layer));
      }
    }
    if (/Reverse|Left$/.test(effect)) pieces.reverse();
    if (effect === "boxRandom") pieces.sort(function () { return Math.random() - 0.5; });
    this.box.append(layer);
    this.busy = true;
    var step = pieces.length > 1 ? this.o.animSpeed / (pieces.length * 2) : 0, left = pieces.length;
    var done = function () {
      if (--left > 0) return;
      self.show(index);
      layer.remove();
      self.busy = false;
    };
    $.each(pieces, function (i, piece) {
      var from = {}, to = { opacity: 1 };
      if (/^slideIn|pushLeft/.test(effect)) { from.left = effect === "slideInRight" ? width : -width; to.left = 0; }
      if (/Down/.test(effect)) { from.top = -height; to.top = 0; }
      if (/Up/.test(effect)) { from.top = height; to.top = 0; }
      if (/Grow|fold/.test(effect)) { from.width = 0; to.width = piece.width(); }
      piece.css(from);
      setTimeout(function () { piece.animate(to, self.o.animSpeed - step * i, done); }, step * i);
    });
  };

  $.fn.nivoSlider = function (options) {
    return this.each(function () {
      var box = $(this);
      if (!box.data("nivoslider")) box.data("nivoslider", new Slider(box, options || {}));
    });
  };
})(jQuery);
