/* The list player: a click on a track plays it (or stops it while it
   plays) and the next track follows at its end; after the last the list
   starts again, unless it is marked "playlist_once". The player's screen
   beside the list names the track playing; its Play starts the list or
   stops it. */
document.addEventListener('DOMContentLoaded', function () {
  'use strict';
  var sound = window.soundManager;
  if (!sound) return;
  var lists = document.querySelectorAll('ul.playlist');
  Array.prototype.forEach.call(lists, function (list, listIndex) {
    var links = list.querySelectorAll('li > a');
    var once = list.classList.contains('playlist_once');
    var box = list.parentNode;
    var screen = box && box.classList && box.classList.contains('playerbox') ? box : null;
    var now = screen ? screen.querySelector('.p_now') : null;
    var button = screen ? screen.querySelector('.p_play') : null;
    var playing = -1;
    function playAt(i) {
      var link = links[i];
      if (!link) return;
      var item = link.parentNode;
      var next = i + 1 < links.length ? i + 1 : once ? -1 : 0;
      item.classList.add('sm2_playing');
      playing = i;
      if (now) now.textContent = link.textContent;
      sound.play(link.href, function () {
        item.classList.remove('sm2_playing');
        if (playing === i) playing = -1;
      }, function () { playAt(next); });
    }
    if (button) {
      button.addEventListener('click', function (event) {
        event.preventDefault();
        if (playing >= 0) sound.stop();
        else playAt(0);
      });
    }
    Array.prototype.forEach.call(links, function (link, i) {
      link.addEventListener('click', function (event) {
        event.preventDefault();
        if (link.parentNode.classList.contains('sm2_playing')) sound.stop();
        else playAt(i);
      });
    });
    if (sound.autoStart && listIndex === 0) playAt(0);
  });
});
