/* Flash movies play in no current browser: the embeds keep the content they
   hold in their place (an audio or video element, a list of tracks, a link). */
(function () {
  'use strict';
  var keep = function () { return false; };
  window.swfobject = window.swfobject || {
    embedSWF: keep,
    registerObject: keep,
    hasFlashPlayerVersion: keep,
    getFlashPlayerVersion: function () { return { major: 0, minor: 0, release: 0 }; }
  };
})();
