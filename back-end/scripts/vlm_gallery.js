/* The gallery strip of the built pages: every box of class "fotorama"
   becomes a stage that shows one of its pictures (an <img>, or a <div
   data-img> that may hold a link and a text), with its caption, arrows, a
   strip of thumbnails or dots, and optionally autoplay, shuffle and full
   screen, as the box's data attributes ask. */
(function ($) {
  "use strict";

  function Gallery(box) {
    var self = this;
    this.box = box;
    this.frames = box.children("img, div[data-img]").map(function () {
      var item = $(this), html = item.is("div") ? item.children() : $();
      return { src: item.attr("data-img") || item.attr("src"), caption: item.attr("data-caption") || "",
        title: item.attr("alt") || item.attr("title") || "", html: html.detach() };
    }).get();
    box.children().remove();
    if (!this.frames.length) return;
    if (box.attr("data-shuffle") === "true") this.frames.sort(function () { return Math.random() - 0.5; });
    var width = box.attr("data-width"), height = box.attr("data-height");
    this.stage = $("<div class=\"fotorama__stage\"></div>").css({ position: "relative", overflow: "hidden",
      width: width ? (/^\d+$/.test(width) ? width + "px" : width) : "100%" });
    if (height) this.stage.css("height", /^\d+$/.test(height) ? height + "px" : height);
    this.picture = $("<img class=\"fotorama__img\" alt=\"\">").css({ display: "block", width: "100%" });
    this.overlay = $("<div class=\"fotorama__html\"></div>").css({ position: "absolute", left: 0, top: 0,
      width: "100%", height: "100%" });
    this.captionWrap = $("<div class=\"fotorama__caption__wrap\"><div class=\"fotorama__caption\"></div></div>")
      .css({ position: "absolute", left: 0, bottom: 0 });
    this.stage.append(this.picture, this.overlay, this.captionWrap);
    box.addClass("fotorama--ready").append(this.stage);
    if (box.attr("data-arrows") === "true") {
      var prev = $("<a class=\"fotorama__arr fotorama__arr--prev\">Prev</a>"),
        next = $("<a class=\"fotorama__arr fotorama__arr--next\">Next</a>");
      prev.on("click", function () { self.show(self.current - 1); return false; });
      next.on("click", function () { self.show(self.current + 1); return false; });
      this.stage.append(prev, next);
    }
    if (box.attr("data-allowfullscreen") === "true") {
      var full = $("<a class=\"fotorama__fullscreen-icon\">Full screen</a>");
      full.on("click", function () {
        var node = self.stage.get(0);
        if (document.fullscreenElement) document.exitFullscreen();
        else if (node.requestFullscreen) node.requestFullscreen();
        return false;
      });
      this.stage.append(full);
    }
    this.buildNav();
    this.show(0);
    if (box.attr("data-autoplay") === "true")
      setInterval(function () { self.show(self.current + 1); }, 5000);
  }

  Gallery.prototype.buildNav = function () {
    var self = this, thumbs = this.box.attr("data-nav") === "thumbs";
    var size = parseInt(this.box.attr("data-thumbwidth"), 10) || 64;
    var tall = parseInt(this.box.attr("data-thumbheight"), 10) || 64;
    this.nav = $("<div class=\"fotorama__nav\"></div>").addClass(thumbs ? "fotorama__nav--thumbs" : "fotorama__nav--dots");
    $.each(this.frames, function (i, frame) {
      var item = $("<a class=\"fotorama__nav__frame\"></a>");
      if (thumbs) item.append($("<img alt=\"\">").attr("src", frame.src).css({ width: size, height: tall }));
      item.on("click", function () { self.show(i); return false; });
      self.nav.append(item);
    });
    if (this.box.attr("data-navposition") === "top") this.box.prepend(this.nav);
    else this.box.append(this.nav);
  };

  Gallery.prototype.show = function (index) {
    var count = this.frames.length;
    index = ((index % count) + count) % count;
    var frame = this.frames[index];
    this.current = index;
    this.picture.attr({ src: frame.src, alt: frame.title });
    this.overlay.children().detach();
    this.overlay.append(frame.html);
    this.captionWrap.toggle(!!frame.caption).find(".fotorama__caption").text(frame.caption);
    this.nav.children().removeClass("fotorama__active").eq(index).addClass("fotorama__active");
  };

  $(function () {
    $(".fotorama").each(function () {
      var box = $(this);
      if (!box.data("gallery")) box.data("gallery", new Gallery(box));
    });
  });
})(jQuery);
