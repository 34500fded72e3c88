/* The button player: each button plays its track, a second click stops it. */
document.addEventListener('DOMContentLoaded', function () {
  'use strict';
  var sound = window.soundManager;
  if (!sound) return;
  Array.prototype.forEach.call(document.querySelectorAll('a.sm2_button'), function (button) {
    button.addEventListener('click', function (event) {
      event.preventDefault();
      if (button.classList.contains('sm2_playing')) {
        sound.stop();
        return;
      }
      button.classList.add('sm2_playing');
      sound.play(button.href, function () { button.classList.remove('sm2_playing'); });
    });
  });
});
