/* Picture uploads of the photoblog's administration: sends the chosen files
   one after the other to the upload address the page names. */
function vlmPhotoUpload(form, address, done) {
  var files = form.querySelector('input[type=file]').files;
  var next = function (index) {
    if (index >= files.length) { if (done) { done(); } return; }
    var data = new FormData();
    data.append('picture', files[index]);
    var request = new XMLHttpRequest();
    request.open('POST', address);
    request.onload = function () { next(index + 1); };
    request.send(data);
  };
  next(0);
}
