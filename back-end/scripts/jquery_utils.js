/* Functions that the generated pages call: the mobile index's menus, the
   mobile page's menu, the back-to-top arrow, the detached menu, smooth
   scrolling to bookmarks, sticky blocks, fluid videos, HTML polls, tooltips and pop-up links. Plain JavaScript;
   the jQuery plug-ins are only added when jQuery is there. */

/* Opens or closes the list below a mobile index head: the pages of a menu,
   or, for a language, the menus of that language. */
function openmenu(head) {
  var item = head.parentNode;
  var list = item.querySelector("ul");
  if (!list && item.parentNode) list = item.parentNode.nextElementSibling;
  if (!list) return;
  var open = !list.classList.contains("ms_open");
  if (open) list.classList.add("ms_open"); else list.classList.remove("ms_open");
  head.setAttribute("aria-expanded", open ? "true" : "false");
}

/* The keyboard among the heads of a tab list or an accordion: the arrows
   of its direction step to the next or previous head (round the ends),
   Home and End to the first and the last, Enter and Space stay on the head
   to open it. Answers the head to go to, or -1 for a key the heads leave
   to the page. */
function headKeyTarget(event, at, count, vertical) {
  switch (event.key) {
    case vertical ? "ArrowDown" : "ArrowRight": return (at + 1) % count;
    case vertical ? "ArrowUp" : "ArrowLeft": return (at + count - 1) % count;
    case "Home": return 0;
    case "End": return count - 1;
    case "Enter": case " ": return at;
  }
  return -1;
}

/* A panel's text can be scrolled by keyboard once the box that scrolls takes
   the focus: the panel's only child when that one scrolls, else the panel. */
function focusScrollingBox(panel) {
  var inner = panel.firstElementChild;
  var style = inner && inner === panel.lastElementChild ? getComputedStyle(inner) : null;
  var box = style && /auto|scroll/.test(style.overflowX + style.overflowY) ? inner : panel;
  box.setAttribute("tabindex", "0");
}

/* Gives an element without an id one made of a stem and a number. */
function ensureId(element, stem) {
  if (!element.id) {
    var n = 1;
    while (document.getElementById(stem + n)) n++;
    element.id = stem + n;
  }
  return element.id;
}

/* Mobile index heads answer the keyboard as buttons do. */
document.addEventListener("DOMContentLoaded", function () {
  var heads = document.querySelectorAll(".start_mmenu");
  for (var i = 0; i < heads.length; i++) {
    heads[i].setAttribute("tabindex", "0");
    heads[i].setAttribute("role", "button");
    heads[i].setAttribute("aria-expanded", "false");
    heads[i].addEventListener("keydown", function (event) {
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        openmenu(this);
      }
    });
  }
});

/* A mobile page shows the menu of the mobile index (its home link). */
function load_menu() {
  var home = document.getElementById("i_home");
  var target = document.getElementById("i_menu");
  if (!home || !target || !window.fetch) return;
  var address = new URL(home.getAttribute("href"), location.href);
  fetch(address).then(function (response) { return response.text(); }).then(function (html) {
    var start = html.indexOf("<!--menu-->");
    var end = html.indexOf("<!--/menu-->");
    if (start < 0 || end < start) return;
    target.innerHTML = html.substring(start + 11, end);
    var links = target.querySelectorAll("a[href]");
    for (var i = 0; i < links.length; i++) links[i].href = new URL(links[i].getAttribute("href"), address).href;
    var heads = target.querySelectorAll(".start_mmenu");
    for (var j = 0; j < heads.length; j++) heads[j].setAttribute("tabindex", "0");
  });
}

/* An arrow that appears after scrolling and takes the reader back up. */
function arrowScrollTop() {
  var arrow = document.createElement("a");
  arrow.href = "#";
  arrow.className = "scroll_top";
  arrow.setAttribute("aria-label", "Top");
  arrow.textContent = "\u2191";
  arrow.style.display = "none";
  arrow.addEventListener("click", function (event) {
    event.preventDefault();
    window.scrollTo({top: 0, behavior: "smooth"});
  });
  document.body.appendChild(arrow);
  window.addEventListener("scroll", function () {
    arrow.style.display = window.pageYOffset > 300 ? "block" : "none";
  });
}

/* The main menu stays at the top of the window once scrolled past. */
function detachMenu() {
  var nav = document.getElementById("site-nav") || document.getElementById("mmenu");
  if (!nav) return;
  var top = nav.getBoundingClientRect().top + window.pageYOffset;
  window.addEventListener("scroll", function () {
    if (window.pageYOffset > top) nav.classList.add("detached"); else nav.classList.remove("detached");
  });
}

if (window.jQuery) {
  (function ($) {
    /* Bookmark links scroll smoothly over the given time. */
    $.SmoothScroll = function (duration) {
      $(document).on("click", "a.vlBookmark[href^='#'], a[href^='#'].vlBookmark", function (event) {
        var target = $(this.getAttribute("href"));
        if (!target.length) return;
        event.preventDefault();
        $("html, body").animate({scrollTop: target.offset().top}, duration);
      });
    };
    /* Blocks that stay in view while the page scrolls past them. */
    $.fn.stickyC = function () {
      return this.each(function () {
        this.style.position = "sticky";
        this.style.top = "0";
      });
    };
    /* Embedded videos keep their proportions at every width. */
    $.fn.fitVids = function () {
      return this.each(function () {
        $(this).find("iframe, video").each(function () {
          var width = this.getAttribute("width"), height = this.getAttribute("height");
          if (!width || !height) return;
          this.style.width = "100%";
          this.style.height = "auto";
          this.style.aspectRatio = width + " / " + height;
        });
      });
    };
    /* An HTML poll: fills its placeholder from the site's poll script with
       the title, the answers as a form and, once voted, the counts as bars.
       Every text from the poll goes in as text, never as markup. */
    $.fn.poll = function (options) {
      var address = (options.root == 1 ? "" : "../") + "vlm_data/poll.php";
      return this.each(function () {
        var box = $(this);
        function show(data) {
          var pc = box.find(".pc").empty();
          box.find("h1.poll_title").remove();
          box.prepend($("<h1 class='poll_title'>").text(data.title));
          var total = 0;
          $.each(data.answers, function (i, answer) { total += answer.votes; });
          if (data.voted) {
            $.each(data.answers, function (i, answer) {
              var share = total ? Math.round(100 * answer.votes / total) : 0;
              pc.append($("<p>").text(answer.text + " (" + answer.votes + " " + data.votes + ")"));
              pc.append($("<div class='bar bar" + (i + 1) + "'>").css({height: "8px", width: share + "%"}));
            });
            pc.append($("<p class='total'>").text(data.total + ": " + total));
          } else {
            var form = $("<form method='post'>");
            $.each(data.answers, function (i, answer) {
              var choice = "poll_" + options.id + "_" + i;
              var line = $("<p>");
              line.append($("<input type='radio' name='answer'>").attr({id: choice, value: i}));
              line.append($("<label>").attr("for", choice).text(answer.text));
              form.append(line);
            });
            form.append($("<p>").append($("<input type='submit'>").val(data.submit)));
            form.on("submit", function (event) {
              event.preventDefault();
              var answer = form.find("input[name=answer]:checked").val();
              if (answer === undefined) return;
              $.post(address, {poll: options.id, answer: answer, csrf: data.csrf}, show, "json");
            });
            pc.append(form);
          }
          box.find(".loader").hide();
        }
        $.ajax({url: address, data: {poll: options.id}, dataType: "json", cache: false, success: show});
      });
    };
    /* Tooltips of the site's tooltip styles: the element's title ("title|text"
       gives a heading and a text) in a box of the style's class, beside the
       element while the pointer is on it (sticky: until a click elsewhere). */
    $.fn.cluetip = function (options) {
      var o = $.extend({className: "hhint", width: 0, height: 0, sticky: false, arrows: false, dir: ""}, options);
      var box = null;
      function hide() { if (box) { box.remove(); box = null; } }
      function show(element) {
        hide();
        var parts = $(element).data("vlmTip").split("|");
        var tip = $("<div class='tip'>");
        if (parts.length > 1) tip.append($("<div class='tip-title'>").text(parts.shift()));
        tip.append($("<div class='tip-text'>").text(parts.join("|")));
        if (o.width) tip.css("width", o.width + "px");
        if (o.height) tip.css("min-height", o.height + "px");
        box = $("<div role='tooltip'>").addClass(o.className).css({position: "absolute", zIndex: 1000}).append(tip);
        $("body").append(box);
        var at = $(element).offset(), above = o.dir === "top";
        // The arrow's look comes from the tooltip style's CSS (".name.arrow").
        if (o.arrows) box.addClass(above ? "arrow above" : "arrow");
        box.css({left: at.left + "px",
                 top: (above ? at.top - box.outerHeight() - 6 : at.top + $(element).outerHeight() + 6) + "px"});
      }
      if (o.sticky) $(document).on("click", hide);
      return this.each(function () {
        var text = $(this).attr("title");
        if (!text) return;
        $(this).data("vlmTip", text).removeAttr("title");
        $(this).on("mouseenter focus", function () { show(this); });
        if (!o.sticky) $(this).on("mouseleave blur", hide);
      });
    };
  })(window.jQuery);
}

/* A pop-up link: a picture (isPage 0) shown alone in a window of the given
   size with its caption as the window's title, or a page (isPage 1);
   closeAfter milliseconds above 0 close the window again. Without a window
   (a pop-up blocker) the link opens in place. */
function openhtml(caption, url, width, height, closeAfter, isPage) {
  var features = "width=" + width + ",height=" + height + ",resizable=yes,scrollbars=yes";
  var address = new URL(url, window.location.href).href;
  var popup = window.open(isPage ? address : "", "_blank", features);
  if (!popup) {
    window.location.href = address;
    return;
  }
  if (!isPage) {
    var page = popup.document;
    page.title = caption;
    page.body.style.margin = "0";
    var picture = page.createElement("img");
    picture.src = address;
    picture.alt = caption;
    picture.style.maxWidth = "100%";
    page.body.appendChild(picture);
  }
  if (closeAfter > 0) setTimeout(function () { popup.close(); }, closeAfter);
}

/* Hidden layers. show_Hdiv shows the layer after delay milliseconds at a
   place (0 where its style puts it, 1 centred in the window, 2 top left,
   3 top right, 4 bottom left, 5 bottom right), pinned to the window or
   scrolling with the page; with once set only at a visitor's first visit. */
function show_Hdiv(id, delay, unused, show, place, pinned, once) {
  var layer = document.getElementById(id);
  if (!layer) return;
  if (once == 1) {
    var mark = "hdiv_" + id + "=1";
    if (document.cookie.indexOf(mark) >= 0) return;
    document.cookie = mark + "; path=/; max-age=31536000";
  }
  setTimeout(function () {
    layer.style.display = "block";
    if (place == 0) return;
    layer.style.position = pinned == 1 ? "fixed" : "absolute";
    var scrollX = pinned == 1 ? 0 : window.pageXOffset, scrollY = pinned == 1 ? 0 : window.pageYOffset;
    var room = { w: window.innerWidth - layer.offsetWidth, h: window.innerHeight - layer.offsetHeight };
    var left = [0, room.w / 2, 0, room.w, 0, room.w][place] || 0;
    var top = [0, room.h / 2, 0, 0, room.h, room.h][place] || 0;
    layer.style.left = Math.max(0, left) + scrollX + "px";
    layer.style.top = Math.max(0, top) + scrollY + "px";
    layer.style.right = "auto";
    layer.style.bottom = "auto";
  }, delay || 0);
}

function hide_Hdiv(id) {
  var layer = document.getElementById(id);
  if (layer) layer.style.display = "none";
}

/* With closeOutside set, a click outside a shown layer hides it. */
function initLogin(id, closeOutside) {
  if (closeOutside != 1) return;
  document.addEventListener("click", function (event) {
    var layer = document.getElementById(id);
    if (layer && layer.style.display == "block" && !layer.contains(event.target)) hide_Hdiv(id);
  });
}

/* Randomizers: getRandomArea shows one of the selected containers, chosen
   at random; loopAreas shows them in turn, one at a time, each for the
   delay (milliseconds) of its options. */
if (window.jQuery) {
  jQuery.fn.getRandomArea = function () {
    if (this.length == 0) return this;
    return this.eq(Math.floor(Math.random() * this.length)).css("display", "block");
  };
  jQuery.fn.loopAreas = function (options) {
    var areas = this, delay = (options && options.delay) || 4000, at = 0;
    if (areas.length == 0) return this;
    areas.hide().eq(0).show();
    if (areas.length > 1)
      setInterval(function () {
        areas.eq(at).hide();
        at = (at + 1) % areas.length;
        areas.eq(at).show();
      }, delay);
    return this;
  };
}

/* Retractable boxes: a box shows its first min pixels with an arrow below;
   the arrow opens it to max pixels and closes it again. */
if (window.jQuery) {
  jQuery.fn.rtable = function (options) {
    var o = jQuery.extend({min: 40, max: 280, asize: 25, acolor: "#242424"}, options);
    return this.each(function () {
      var box = this, open = false;
      box.style.overflow = "hidden";
      box.style.height = o.min + "px";
      var arrow = document.createElement("a");
      arrow.href = "#";
      arrow.className = "rtable_arrow";
      arrow.setAttribute("role", "button");
      arrow.setAttribute("aria-expanded", "false");
      arrow.style.cssText = "display:block;width:0;height:0;margin:4px auto;border-style:solid;" +
        "border-color:" + o.acolor + " transparent transparent transparent;" +
        "border-width:" + Math.round(o.asize / 2) + "px " + Math.round(o.asize / 2) + "px 0 " + Math.round(o.asize / 2) + "px;";
      box.parentNode.insertBefore(arrow, box.nextSibling);
      arrow.addEventListener("click", function (event) {
        event.preventDefault();
        open = !open;
        jQuery(box).animate({height: (open ? o.max : o.min) + "px"}, 300);
        arrow.setAttribute("aria-expanded", open ? "true" : "false");
        arrow.style.borderColor = open ? "transparent transparent " + o.acolor + " transparent" :
          o.acolor + " transparent transparent transparent";
        arrow.style.borderWidth = open ? "0 " + Math.round(o.asize / 2) + "px " + Math.round(o.asize / 2) + "px" :
          Math.round(o.asize / 2) + "px " + Math.round(o.asize / 2) + "px 0";
      });
    });
  };
}

/* Drop-down boxes: a box is a details element whose caption calls ToggleBody
   before it opens or closes. Opening one closes the page's other open boxes,
   so one stays open at a time, unless the page sets tog=0. */
function ToggleBody(id) {
  var box = document.getElementById(id);
  if (!box || box.open || window.tog === 0) return;
  var boxes = document.querySelectorAll("details[open]");
  for (var i = 0; i < boxes.length; i++) {
    var caption = boxes[i].querySelector("summary");
    if (boxes[i] !== box && caption && /ToggleBody\(/.test(caption.getAttribute("onclick") || "")) boxes[i].open = false;
  }
}

/* Tab blocks: horizontal tabs (dir "h": .htab titles over .hdiv pages) and
   vertical tabs (dir "v": .vtab titles beside .vdiv pages). The updAct
   event on a title shows its page and stops the autoplay; with anim the
   pages fade in transDur milliseconds, with autoplay they change every
   slideInt milliseconds. Pages laid over each other give their box the
   shown page's height unless ah is 0. The titles are tabs of a tab list
   for the keyboard and screen readers: one tab stop, arrows between them;
   the keyboard in the block stops the autoplay. */
if (window.jQuery) {
  jQuery.fn.x_tabs = function (options) {
    var o = jQuery.extend({dir: "h", slideInt: 3000, transDur: 1000, updAct: "click", autoplay: true,
                           anim: true, ah: 1}, options);
    var vertical = o.dir == "v";
    var updAct = o.updAct == "mouseover" ? "mouseover" : "click";
    return this.each(function () {
      var box = jQuery(this), current = -1, timer = null;
      var titles = box.find(vertical ? ".vtab" : ".htab");
      var items = box.find("li.litab");
      var pages = box.find(vertical ? ".vdiv" : ".hdiv");
      var area = vertical ? box.find("[id$='_di']").first() : box.find(".di").first();
      var frame = box.find(".d").first();
      if (pages.length == 0) return;
      function mark(set, at) {
        set.removeClass("ct_act").addClass("ct");
        set.eq(at).removeClass("ct").addClass("ct_act");
      }
      function fit() {
        var page = pages.eq(current);
        if (!vertical && o.ah && page.css("position") == "absolute") frame.height(page.outerHeight(true));
      }
      function show(at, fade) {
        if (at == current || at < 0 || at >= pages.length) return;
        var before = current;
        current = at;
        mark(titles, at);
        mark(items, at);
        mark(pages, at);
        titles.attr({"aria-selected": "false", tabindex: "-1"});
        titles.eq(at).attr({"aria-selected": "true", tabindex: "0"});
        if (fade && o.anim !== false && before >= 0) {
          pages.eq(before).stop(true, true).fadeOut(o.transDur / 2);
          pages.eq(at).stop(true, true).fadeIn(o.transDur / 2, fit);
        } else {
          pages.hide().eq(at).show();
        }
        fit();
      }
      function stop() {
        if (timer) clearInterval(timer);
        timer = null;
      }
      var stem = ensureId(this, "tabs") + "_";
      titles.first().closest("ul").attr({role: "tablist", "aria-orientation": vertical ? "vertical" : "horizontal"});
      items.attr("role", "presentation");
      titles.each(function (at) {
        var page = pages.get(at);
        jQuery(this).attr({role: "tab", "aria-selected": "false", tabindex: "-1"});
        if (!page) return;
        jQuery(this).attr("aria-controls", ensureId(page, stem + "page"));
        jQuery(page).attr({role: "tabpanel", "aria-labelledby": ensureId(this, stem + "tab")});
        focusScrollingBox(page);
      });
      area.show();
      var start = titles.index(titles.filter(".ct_act").first());
      show(start < 0 ? 0 : start, false);
      titles.each(function (at) {
        jQuery(this).on(updAct, function (event) {
          event.preventDefault();
          stop();
          show(at, true);
        });
      });
      titles.on("keydown", function (event) {
        var to = headKeyTarget(event, titles.index(this), titles.length, vertical);
        if (to < 0) return;
        event.preventDefault();
        stop();
        show(to, true);
        titles.get(to).focus();
      });
      box.on("focusin", stop);
      if (o.autoplay && o.anim !== false && pages.length > 1)
        timer = setInterval(function () { show((current + 1) % pages.length, true); }, o.slideInt);
    });
  };
}

/* Accordion lists: the header elements open the tab element that follows
   each; active names the one open first (false for none), collapsible lets
   an open one close again. The headers are buttons for the keyboard and
   screen readers, the arrows step between them. */
if (window.jQuery) {
  jQuery.fn.x_accordion = function (options) {
    var o = jQuery.extend({collapsible: true, autoHeight: false, active: 0, header: "", tab: ""}, options);
    if (o.header.length < 2 || o.tab.length < 2 || o.header == o.tab) return this;
    return this.each(function () {
      var heads = jQuery(this).find(o.header);
      var pageOf = function (head) { return jQuery(head).nextAll(o.tab).first(); };
      var stem = ensureId(this, "accordion") + "_";
      jQuery(this).find(o.tab).hide();
      heads.each(function () {
        var page = pageOf(this).get(0);
        jQuery(this).attr({role: "button", tabindex: "0", "aria-expanded": "false"});
        if (page) jQuery(this).attr("aria-controls", ensureId(page, stem + "part"));
      });
      if (o.active !== false && o.active >= 0 && o.active < heads.length) {
        pageOf(heads.get(o.active)).show();
        heads.eq(o.active).addClass("active").attr("aria-expanded", "true");
      }
      heads.css("cursor", "pointer").on("click", function (event) {
        event.preventDefault();
        var head = jQuery(this), page = pageOf(this), open = head.hasClass("active");
        heads.not(head).removeClass("active").attr("aria-expanded", "false").each(function () {
          pageOf(this).slideUp(200);
        });
        if (open && o.collapsible) {
          head.removeClass("active").attr("aria-expanded", "false");
          page.slideUp(200);
        } else {
          head.addClass("active").attr("aria-expanded", "true");
          page.slideDown(200);
        }
      });
      heads.on("keydown", function (event) {
        var at = heads.index(this), to = headKeyTarget(event, at, heads.length, true);
        if (to < 0) return;
        event.preventDefault();
        if (to == at) jQuery(this).trigger("click"); else heads.get(to).focus();
      });
    });
  };
}
