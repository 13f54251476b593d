// All that the game asks of a page: $(function) runs once the page is ready, and
// $(selector).html(markup) fills an element, if the page has it.
function $(subject) {
  if (typeof subject === "function") {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", subject);
    else subject();
    return undefined;
  }
  var element = document.querySelector(subject);
  return {
    html: function (markup) { if (element) element.innerHTML = markup; },
    text: function (text) { if (element) element.textContent = text; }
  };
}

// Runs one of the game's named actions, and leaves the page on screen.
function runAction(name, params) {
  if (typeof App === "undefined") return;
  var message = JSON.stringify({ name: name, params: params || {}, visible: 1 });
  App.call(encodeURIComponent(message).replace(/'/g, "%27"));
}

function queryValue(name) {
  var match = new RegExp("[?&]" + name + "=([^&]*)").exec(location.search);
  return match ? decodeURIComponent(match[1].replace(/\+/g, " ")) : "";
}
