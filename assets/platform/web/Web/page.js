// The page object that a web page's scripts see (docs/web.md), built on the one native function.
(function (window, host) {
  'use strict';
  delete window.host;

  var ROOT = 0;

  function EventTarget() {}
  EventTarget.prototype.addEventListener = function (type, listener) {
    this.listeners = this.listeners || {};
    this.listeners[type] = (this.listeners[type] || []).concat(listener);
  };

  function dispatch(target, event) {
    ((target.listeners || {})[event.type] || []).forEach(function (listener) {
      listener.call(target, event);
    });
    var handler = target['on' + event.type];
    if (!handler && target instanceof Element) {
      handler = new Function('event', target.getAttribute('on' + event.type) || '');
    }
    if (handler && handler.call(target, event) === false) event.preventDefault();
  }

  function Event(type, target) {
    this.type = type;
    this.target = target;
  }
  Event.prototype.preventDefault = function () { this.defaultPrevented = true; };
  Event.prototype.stopPropagation = function () { this.cancelBubble = true; };

  function Element(node) { this.node = node; }
  Element.prototype = Object.create(EventTarget.prototype);

  var elements = {};
  function elementOf(node) {
    return node < 0 ? null : (elements[node] = elements[node] || new Element(node));
  }

  Element.prototype.getAttribute = function (name) { return host(this.node, 'attribute', name); };
  Element.prototype.setAttribute = function (name, value) {
    host(this.node, 'setAttribute', name, value);
  };
  Element.prototype.querySelectorAll = function (selector) {
    return JSON.parse(host(this.node, 'select', selector)).map(elementOf);
  };
  Element.prototype.querySelector = function (selector) {
    return this.querySelectorAll(selector)[0] || null;
  };
  Object.defineProperties(Element.prototype, {
    tagName: { get: function () { return host(this.node, 'tag').toUpperCase(); } },
    parentNode: { get: function () { return elementOf(Number(host(this.node, 'parent'))); } },
    innerHTML: {
      get: function () { return host(this.node, 'html'); },
      set: function (html) { host(this.node, 'setHtml', html); }
    },
    textContent: {
      get: function () { return host(this.node, 'text'); },
      set: function (text) {
        this.innerHTML = String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;');
      }
    }
  });

  var root = elementOf(ROOT);
  var document = new EventTarget();
  document.readyState = 'loading';
  document.body = root.querySelector('body');
  document.querySelector = root.querySelector.bind(root);
  document.querySelectorAll = root.querySelectorAll.bind(root);
  document.getElementById = function (id) { return root.querySelector('#' + id); };

  function navigate(url) { host('window', 'navigate', url); }
  var location = Object.defineProperties({}, {
    href: { get: function () { return host('window', 'url'); }, set: navigate },
    search: { get: function () { return /^[^?#]*([^#]*)/.exec(this.href)[1]; } }
  });
  Object.defineProperty(window, 'location', { get: function () { return location; }, set: navigate });

  function ignore() {}
  window.window = window;
  window.document = document;
  window.addEventListener = EventTarget.prototype.addEventListener.bind(window);
  window.console = { log: ignore, warn: ignore, error: ignore };
  window.navigator = { userAgent: host('window', 'userAgent') };
  window.history = { back: function () { host('window', 'back'); } };
  window.App = { call: function (message) { host('window', 'message', message); } };
  window.localStorage = {
    getItem: function (key) { return host('storage', 'get', key); },
    setItem: function (key, value) { host('storage', 'set', key, value); },
    removeItem: function (key) { host('storage', 'remove', key); },
    clear: function () { host('storage', 'clear'); }
  };

  Object.defineProperty(window, '__page', { value: {
    ready: function () {
      document.readyState = 'interactive';
      dispatch(document, new Event('DOMContentLoaded', document));
    },
    load: function () {
      document.readyState = 'complete';
      var event = new Event('load', document);
      dispatch(window, event);
      if (document.body) dispatch(document.body, event);
    },
    click: function (node) {
      var event = new Event('click', elementOf(node));
      for (var element = event.target; element; element = element.parentNode) {
        if (!event.cancelBubble) dispatch(element, event);
      }
      if (!event.cancelBubble) dispatch(document, event);
      if (event.defaultPrevented) host('window', 'preventDefault');
    }
  } });
})(this, host);
