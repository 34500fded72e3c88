/* Small-screen and phone detection for the mobile site: the mobile index
   offers the desktop site, and a page may send phones to its mobile copy. */
var vlmDetect = {
  isPhone: function () {
    return /iPhone|iPod|Android.+Mobile|Windows Phone/.test(navigator.userAgent);
  },
  isSmallScreen: function () {
    return window.matchMedia ? window.matchMedia("(max-width: 640px)").matches : screen.width <= 640;
  },
  wantsDesktop: function () {
    return location.search.indexOf("desktop") >= 0;
  },
  goMobile: function (address, phonesOnly) {
    if (vlmDetect.wantsDesktop()) return;
    if (phonesOnly ? vlmDetect.isPhone() : vlmDetect.isSmallScreen()) location.replace(address);
  }
};
