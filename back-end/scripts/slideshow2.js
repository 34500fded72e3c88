/* Slideshows of the built pages. A page lists its slides as arrays of Slide
   records and makes one SlideShow per array; its links call openC (show a
   slide in a container over the page), openCI (in the page's main view
   picture, named "mainview" + id, else in the container), showCI (in the
   main view only), RunShow (start or stop the show), Next and Prev. An
   image viewer's sound track plays through ViewerMusic. */

function Slide(image, height, width, caption, link) {
  this.image = image;
  this.height = height | 0;
  this.width = width | 0;
  this.caption = caption || "";
  this.link = link || "";
}

function SlideShow(slides, height, width, id, root) {
  this.slides = slides || [];
  this.height = height | 0;
  this.width = width | 0;
  this.id = id === undefined ? 0 : id;
  this.root = root;
  this.current = 0;
  this.timer = null;
  this.speed = 4000;
  this.box = null;
}

SlideShow.prototype.mainView = function () {
  var named = document.getElementsByName("mainview" + this.id);
  return named.length ? named[0] : document.getElementById("mainview" + this.id) ||
    document.getElementById("arunmainview" + this.id);
};

SlideShow.prototype.slide = function (index) {
  var count = this.slides.length;
  if (!count) return null;
  this.current = ((index % count) + count) % count;
  return this.slides[this.current];
};

SlideShow.prototype.showCaption = function (slide) {
  // The template's caption layer names its box "slidecaption_" + id.
  var caption = document.getElementById("slidecaption" + this.id) ||
    document.getElementById("slidecaption_" + this.id);
  if (caption) caption.textContent = slide.caption;
};

/* The slide in the main view; false when the page has none. */
SlideShow.prototype.showInView = function (index) {
  var view = this.mainView();
  var slide = this.slide(index);
  if (!view || !slide) return false;
  view.src = slide.image;
  view.alt = slide.caption;
  view.title = slide.caption;
  this.showCaption(slide);
  return true;
};

/* The container over the page: the slide, its caption, back, next and close. */
SlideShow.prototype.showInBox = function (index) {
  var slide = this.slide(index);
  if (!slide) return;
  var show = this;
  if (!this.box) {
    var box = document.createElement("div");
    box.className = "vlm-slidebox";
    box.innerHTML = '<div class="vlm-slidebox-frame"><img class="vlm-slidebox-picture" alt="">' +
      '<div class="vlm-slidebox-caption"></div><div class="vlm-slidebox-controls">' +
      '<button type="button" class="vlm-slidebox-prev">&lsaquo;</button>' +
      '<button type="button" class="vlm-slidebox-next">&rsaquo;</button>' +
      '<button type="button" class="vlm-slidebox-close">&times;</button></div></div>';
    box.querySelector(".vlm-slidebox-prev").onclick = function () { show.showInBox(show.current - 1); };
    box.querySelector(".vlm-slidebox-next").onclick = function () { show.showInBox(show.current + 1); };
    box.querySelector(".vlm-slidebox-close").onclick = function () { show.closeBox(); };
    box.onclick = function (event) { if (event.target === box) show.closeBox(); };
    document.body.appendChild(box);
    this.box = box;
  }
  var picture = this.box.querySelector(".vlm-slidebox-picture");
  picture.src = slide.image;
  picture.alt = slide.caption;
  this.box.querySelector(".vlm-slidebox-caption").textContent = slide.caption;
  this.box.style.display = "block";
};

SlideShow.prototype.closeBox = function () {
  if (this.box) this.box.style.display = "none";
  stopShow(this);
};

function stopShow(show) {
  if (show.timer) clearInterval(show.timer);
  show.timer = null;
}

function openC(show, index) {
  show.showInBox(index);
  return false;
}

function openCI(show, index, id) {
  if (!show.showInView(index)) show.showInBox(index);
  return false;
}

function showCI(show, index, id) {
  show.showInView(index);
  return false;
}

function Next(show, id) {
  if (!show.showInView(show.current + 1)) show.showInBox(show.current + 1);
  return false;
}

function Prev(show, id) {
  if (!show.showInView(show.current - 1)) show.showInBox(show.current - 1);
  return false;
}

/* Starts the show, or stops it when it runs; the start link's picture,
   named "startstop" + id, shows stop.gif while it runs and show.gif else. */
function RunShow(show, id) {
  var button = document.getElementsByName("startstop" + id)[0];
  if (show.timer) {
    stopShow(show);
    if (button) button.src = button.src.replace(/stop\.gif$/i, "show.gif");
    return false;
  }
  show.timer = setInterval(function () { Next(show, id); }, show.speed);
  if (button) button.src = button.src.replace(/show\.gif$/i, "stop.gif");
  return false;
}

/* An image viewer's sound track in the audio element named Id: the tracks
   play in turn, the first again after the last. */
function ViewerMusic(id, tracks) {
  var audio = document.getElementById(id);
  if (!audio || !tracks.length) return;
  var current = 0;
  audio.addEventListener("ended", function () {
    current = (current + 1) % tracks.length;
    audio.src = tracks[current];
    var started = audio.play();
    if (started && started.catch) started.catch(function () {});
  });
}
