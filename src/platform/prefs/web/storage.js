// The saved game in the browser: SDL keeps the data folder under /libsdl, which lives in the page's
// memory. Before the game starts it is filled from the browser's storage (IndexedDB); after each
// save the store calls Module.keepSaved, which copies it back. One copy runs at a time, and a save
// made during a copy is copied once that one ends, so the newest store is always the last written.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saved-game');
  FS.syncfs(true, function (error) {
    if (error) err('The saved game could not be read from the browser\'s storage: ' + error);
    removeRunDependency('saved-game');
  });
});

(function () {
  var copying = false;
  var again = false;
  function copy() {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) err('The game could not be saved in the browser\'s storage: ' + error);
      copying = false;
      if (again) copy();
      else if (Module.onSavedToStorage) Module.onSavedToStorage();
    });
  }
  Module.keepSaved = function () {
    if (copying) again = true;
    else copy();
  };
})();
