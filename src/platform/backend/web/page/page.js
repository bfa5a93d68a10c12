// The page around the game: the command line from ?args=, the canvas that fills the window, full
// screen and sound at the first tap, clear words when the game cannot run, and the offline copy.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var message = document.getElementById('message');
  var errors = [];

  function show(text) {
    message.textContent = text;
    message.hidden = false;
    document.body.dataset.problem = text;
  }

  function missing() {
    if (typeof WebAssembly !== 'object') return 'This browser cannot run Noodle Kitchen: it has no WebAssembly.';
    var probe = document.createElement('canvas');
    if (!(probe.getContext('webgl2') || probe.getContext('webgl')))
      return 'This browser cannot run Noodle Kitchen: it has no WebGL (turn on hardware acceleration, or try another browser).';
    return null;
  }

  // ?args=--seed%204%20--scene%20Selection: words separated by spaces, as on a command line.
  function commandLine() {
    var args = new URLSearchParams(location.search).get('args');
    return args ? args.split(' ').filter(function (w) { return w.length > 0; }) : [];
  }

  var args = commandLine();
  var size = args.indexOf('--size');
  var sized = size >= 0 && /^(\d+)x(\d+)$/.exec(args[size + 1] || '');
  if (sized) {  // a fixed size, as a window of that size would have
    canvas.classList.add('sized');
    canvas.style.width = sized[1] + 'px';
    canvas.style.height = sized[2] + 'px';
  }

  // The first touch, click or key that lets a page do so (a finger's lifting, not its landing):
  // full screen in landscape where the browser allows, and the sound, which browsers start only then.
  var asked = false;
  function gesture() {
    var root = document.documentElement;
    if (!asked && !sized && !document.fullscreenElement && root.requestFullscreen) {
      asked = true;
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
    var sound = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (sound && sound.state === 'suspended') sound.resume();
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) { window.addEventListener(type, gesture, true); });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  var problem = missing();
  if (problem) {
    show(problem);
    return;
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    // The browser's language is the game's, as the desktop's LANG is there.
    preRun: [function () { ENV.LANG = (navigator.language || 'en').replace('-', '_') + '.UTF-8'; }],
    print: function (line) { console.log(line); },
    printErr: function (line) {
      console.warn(line);
      if (/^noodle-kitchen: /.test(line)) errors.push(line.replace(/^noodle-kitchen: /, ''));
    },
    onRuntimeInitialized: function () { message.hidden = true; },
    onExit: function (status) {
      document.body.dataset.exitStatus = String(status);
      if (status !== 0) show('Noodle Kitchen stopped.\n' + (errors.join('\n') || 'Exit status ' + status + '.'));
    },
    onAbort: function (what) {
      show('Noodle Kitchen stopped with an error.\n' + (errors.join('\n') || String(what)));
    },
  };
  window.addEventListener('error', function (e) {
    if (!message.hidden) return;
    show('Noodle Kitchen could not start: ' + e.message);
  });

  var game = document.createElement('script');
  game.src = 'noodle-kitchen.js';
  game.onerror = function () { show('Noodle Kitchen could not be loaded. Check the connection and reload.'); };
  document.body.appendChild(game);

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
})();
