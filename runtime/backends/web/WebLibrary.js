// The browser's side of the web backend, linked with --js-library: the page's parameters
// and notices, touch capability, new tabs, sound, and the data directory kept in IndexedDB.
mergeInto(LibraryManager.library, {
  HexscapePageParameter__deps: ['malloc'],
  HexscapePageParameter: function(name) {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || '';
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
  },
  HexscapePageHasTouch: function() {
    return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window) ? 1 : 0;
  },
  HexscapePageOpen: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },
  HexscapePageNotice: function(name, text) {
    const hook = Module[UTF8ToString(name)];
    if (hook) hook(UTF8ToString(text));
  },

  // Sizes the canvas's drawing buffer and tells GLFW's window, whose size is the
  // framebuffer's here. (glfwSetWindowSize would go fullscreen instead whenever the size
  // equals the screen's.)
  HexscapeFitCanvas__deps: ['$GLFW', '$Browser'],
  HexscapeFitCanvas: function(width, height) {
    Browser.setCanvasSize(width, height);
    const win = GLFW.active;
    if (!win) return;
    win.width = width;
    win.height = height;
    GLFW.onWindowSizeChanged();
    GLFW.onFramebufferSizeChanged();
  },

  // Emscripten's GLFW turns the first touch into the mouse too; the backend keeps touches
  // as touches.
  HexscapeTouchesAlone__deps: ['$GLFW'],
  HexscapeTouchesAlone: function() {
    const canvas = Module['canvas'];
    canvas.removeEventListener('touchmove', GLFW.onMousemove, true);
    canvas.removeEventListener('touchstart', GLFW.onMouseButtonDown, true);
    canvas.removeEventListener('touchcancel', GLFW.onMouseButtonUp, true);
    canvas.removeEventListener('touchend', GLFW.onMouseButtonUp, true);
  },

  // Sound. Emscripten's OpenAL plays through one Web Audio context per OpenAL context, made
  // at start-up, which the browser keeps suspended until a gesture of the player's. Its own
  // resume listens once for a touchstart, which the browser does not count as a gesture, and
  // for a mousedown, which a phone never sends here (the page's touches make no mouse
  // events): so every gesture that counts (a finger lifted, a click, a key) resumes the
  // contexts here, while the page shows. A hidden page suspends them; the shown page resumes
  // them.
  $HexscapeAudio__deps: ['$AL'],
  $HexscapeAudio: {
    hidden: false,
    contexts: function() {
      return Object.keys(AL.contexts).map(function(id) { return AL.contexts[id].audioCtx; });
    },
    resume: function() {
      if (HexscapeAudio.hidden) return;
      HexscapeAudio.contexts().forEach(function(context) {
        if (context.state !== 'running' && context.state !== 'closed')
          context.resume().catch(function() {});
      });
    },
  },
  HexscapeAudioAttach__deps: ['$HexscapeAudio'],
  HexscapeAudioAttach: function() {
    ['pointerup', 'touchend', 'mousedown', 'click', 'keydown'].forEach(function(name) {
      document.addEventListener(name, HexscapeAudio.resume, true);
    });
  },
  HexscapeAudioShown__deps: ['$HexscapeAudio'],
  HexscapeAudioShown: function(shown) {
    HexscapeAudio.hidden = !shown;
    if (shown) {
      HexscapeAudio.resume();
      return;
    }
    HexscapeAudio.contexts().forEach(function(context) {
      if (context.state === 'running') context.suspend();
    });
  },
  // The first context's state: 0 none, 1 suspended, 2 running, 3 closed, 4 another
  // (a browser's own interruption).
  HexscapeAudioState__deps: ['$HexscapeAudio'],
  HexscapeAudioState: function() {
    const context = HexscapeAudio.contexts()[0];
    if (!context) return 0;
    const states = {suspended: 1, running: 2, closed: 3};
    return states[context.state] || 4;
  },
  HexscapeAudioSeconds__deps: ['$HexscapeAudio'],
  HexscapeAudioSeconds: function() {
    const context = HexscapeAudio.contexts()[0];
    return context ? context.currentTime : 0;
  },
  HexscapeAudioPlaying__deps: ['$AL'],
  HexscapeAudioPlaying: function() {
    let playing = 0;
    Object.keys(AL.contexts).forEach(function(id) {
      const sources = AL.contexts[id].sources;
      Object.keys(sources).forEach(function(source) {
        if (sources[source].state === 0x1012 /* AL_PLAYING */) playing++;
      });
    });
    return playing;
  },

  HexscapeStorageMount__deps: ['$FS', '$IDBFS'],
  HexscapeStorageMount: function(folder) {
    const path = UTF8ToString(folder);
    Module['hexscapeStorage'] = {saves: 0, pending: false, busy: false};
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) { Module['_HexscapeStorageLoaded'](error ? 0 : 1); });
  },
  // IndexedDB takes one copy at a time: a change during a copy asks for one more after it.
  HexscapeStorageSave__deps: ['$FS'],
  HexscapeStorageSave: function() {
    const state = Module['hexscapeStorage'];
    state.pending = true;
    if (state.busy) return;
    const copy = function() {
      state.pending = false;
      state.busy = true;
      FS.syncfs(false, function(error) {
        state.busy = false;
        if (error) Module['_HexscapeStorageFailed']();
        else state.saves++;
        if (state.pending) copy();
      });
    };
    copy();
  },
});
