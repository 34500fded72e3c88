/* The site's lightbox. Links of class "mbox" open their target in a box
   above the page: rel="lightbox[group],..." shows a picture, rel="noDesc[group]"
   a page, at "width:W,height:H" when the rel gives them; links of one group
   page through each other. A rollover picture's rel holds its hover picture
   first and the lightbox value after a "|". The page's start script calls
   multibox(options): zicon puts a zoom sign on the links, heff:false keeps
   their pictures from fading under the pointer. */
(function () {
  "use strict";
  var parts = null, shown = [], at = 0;

  function lightboxRel(link) {
    var values = (link.getAttribute("rel") || "").split("|");
    for (var i = values.length - 1; i >= 0; i--)
      if (/^(lightbox|noDesc)/.test(values[i])) return values[i];
    return "noDesc";
  }

  function targetOf(link) {
    var rel = lightboxRel(link), href = link.getAttribute("href") || "";
    var group = /^[A-Za-z]+\[([^\]]*)\]/.exec(rel), width = /width:(\d+)/.exec(rel), height = /height:(\d+)/.exec(rel);
    return {
      href: href,
      group: group ? group[1] : "",
      picture: rel.indexOf("lightbox") === 0 || /\.(jpe?g|gif|png|webp|svg)([?#]|$)/i.test(href),
      width: width ? Number(width[1]) : 0,
      height: height ? Number(height[1]) : 0,
      title: link.getAttribute("title") || ""
    };
  }

  function element(tag, className, parent) {
    var made = document.createElement(tag);
    made.className = className;
    if (parent) parent.appendChild(made);
    return made;
  }

  function build() {
    var overlay = element("div", "mbox_overlay", document.body);
    var frame = element("div", "mbox_frame", overlay);
    parts = {
      overlay: overlay,
      frame: frame,
      content: element("div", "mbox_content", frame),
      caption: element("div", "mbox_caption", frame),
      previous: element("a", "mbox_prev", frame),
      next: element("a", "mbox_next", frame),
      close: element("a", "mbox_close", frame)
    };
    parts.previous.href = parts.next.href = parts.close.href = "#";
    parts.previous.innerHTML = "&#8249;";
    parts.next.innerHTML = "&#8250;";
    parts.close.innerHTML = "&#215;";
    parts.close.title = "Close";
    overlay.addEventListener("click", function (event) {
      if (event.target === overlay) close();
    });
    parts.close.addEventListener("click", function (event) { event.preventDefault(); close(); });
    parts.previous.addEventListener("click", function (event) { event.preventDefault(); step(-1); });
    parts.next.addEventListener("click", function (event) { event.preventDefault(); step(1); });
    document.addEventListener("keydown", function (event) {
      if (parts.overlay.style.display !== "block") return;
      if (event.key === "Escape") close();
      else if (event.key === "ArrowLeft") step(-1);
      else if (event.key === "ArrowRight") step(1);
    });
  }

  function show(index) {
    var target = shown[index], view;
    at = index;
    parts.content.innerHTML = "";
    if (target.picture) {
      view = element("img", "mbox_picture", parts.content);
      view.alt = target.title;
      view.src = target.href;
    } else {
      view = element("iframe", "mbox_page", parts.content);
      view.src = target.href;
      view.style.width = (target.width || Math.round(window.innerWidth * 0.8)) + "px";
      view.style.height = (target.height || Math.round(window.innerHeight * 0.8)) + "px";
    }
    if (target.picture && target.width) view.style.maxWidth = target.width + "px";
    parts.caption.textContent = target.title;
    parts.caption.style.display = target.title ? "block" : "none";
    parts.previous.style.display = parts.next.style.display = shown.length > 1 ? "block" : "none";
    parts.overlay.style.display = "block";
  }

  function step(by) {
    if (shown.length > 1) show((at + by + shown.length) % shown.length);
  }

  function close() {
    parts.overlay.style.display = "none";
    parts.content.innerHTML = "";
  }

  function open(link, links) {
    var own = targetOf(link);
    if (!parts) build();
    shown = [];
    at = 0;
    for (var i = 0; i < links.length; i++) {
      var other = targetOf(links[i]);
      if (links[i] === link) {
        at = shown.length;
        shown.push(own);
      } else if (own.group && other.group === own.group) {
        shown.push(other);
      }
    }
    show(at);
  }

  window.multibox = function (options) {
    var links = document.querySelectorAll("a.mbox");
    options = options || {};
    Array.prototype.forEach.call(links, function (link) {
      if (options.zicon) link.className += " mbox_zoom";
      if (options.heff !== false) link.className += " mbox_fade";
      link.addEventListener("click", function (event) {
        event.preventDefault();
        open(link, links);
      });
    });
  };
})();
