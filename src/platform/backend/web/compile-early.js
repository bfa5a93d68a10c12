// The game's WebAssembly is fetched and compiled from the first line of its script, not from the
// last: the browser compiles it while the rest of the script runs and the data file arrives, so the
// game starts sooner.
(function () {
  var script = typeof document !== 'undefined' && document.currentScript;
  if (!script || typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function') return;
  var url = script.src.replace(/\.js(\?.*)?$/, '.wasm');
  var compiled = WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' })).catch(function () {
    // Served without the WebAssembly type, it cannot stream: compiled from its bytes instead.
    return fetch(url, { credentials: 'same-origin' })
      .then(function (response) { return response.arrayBuffer(); })
      .then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  Module.instantiateWasm = function (imports, receive) {
    compiled
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      })
      .catch(function (reason) {
        err('The game could not be loaded: ' + reason);
        abort(reason);
      });
    return {};
  };
})();
