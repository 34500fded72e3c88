/* Parallax boxes (class parallax_c): the box's background picture moves
   slower than the page as it scrolls. data-speed (0 to 10) sets how much
   slower, data-offset shifts the picture in pixels. Plain JavaScript. */
(function () {
  function place(box) {
    var speed = parseFloat(box.getAttribute("data-speed"));
    var offset = parseFloat(box.getAttribute("data-offset"));
    if (isNaN(speed)) speed = 3;
    if (isNaN(offset)) offset = 0;
    var top = box.getBoundingClientRect().top;
    box.style.backgroundPosition = "50% " + Math.round(offset - top * (10 - Math.min(Math.max(speed, 0), 10)) / 10) + "px";
  }
  function placeAll() {
    var boxes = document.querySelectorAll(".parallax_c");
    for (var i = 0; i < boxes.length; i++) place(boxes[i]);
  }
  document.addEventListener("DOMContentLoaded", placeAll);
  window.addEventListener("scroll", placeAll, {passive: true});
  window.addEventListener("resize", placeAll);
})();
