/* The site's sound core: one track plays at a time. The list and button
   players call it; "?autoStart=1" on this script's address starts the first
   list on load. */
(function () {
  'use strict';
  var current = null;
  var script = document.currentScript;
  var autoStart = !!(script && /[?&]autoStart=1/.test(script.src));

  function stop() {
    var playing = current;
    current = null;
    if (playing) {
      playing.audio.pause();
      playing.onStop();
    }
  }

  function play(url, onStop, onEnd) {
    stop();
    var audio = new Audio(url);
    var entry = { audio: audio, onStop: onStop || function () {} };
    current = entry;
    audio.addEventListener('ended', function () {
      if (current !== entry) return;
      current = null;
      entry.onStop();
      if (onEnd) onEnd();
    });
    var started = audio.play();
    if (started && started.catch) started.catch(function () { if (current === entry) stop(); });
    return audio;
  }

  window.soundManager = { play: play, stop: stop, autoStart: autoStart };
})();
