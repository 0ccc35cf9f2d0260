// page.js: the page's side of the browser build, run before the game (emcc --pre-js). It keeps the store in
// IndexedDB, tells the game when the page is hidden or the back gesture is made, keeps the page still under
// fingers, shows the quit screen, registers the offline copy's worker and, with ?driver=1, the test interface
// (window.kestrune).
"use strict";

Module.preRun = Module.preRun || [];
Module.kestrunePage = (function () {
  // SDL's preference folder in a page is under /libsdl: the store lives there.
  const storeRoot = "/libsdl";
  // A commit reaches IndexedDB within this long; commits in the same span share one copy.
  const syncDelayMs = 250;
  const retryDelayMs = 1000;
  const korean = (navigator.language || "").toLowerCase().startsWith("ko");
  const words = korean
    ? { notKept: "이 브라우저 창에서는 진행 상황을 저장할 수 없습니다", again: "다시 하려면 누르세요" }
    : { notKept: "Progress cannot be kept in this browser window", again: "Tap to play again" };

  // When each step of the start was reached (ms since navigation), for bench/web's account of the first frame.
  const marks = { script: performance.now() };
  const mark = (name) => { marks[name] = performance.now(); };
  let kept = false;       // the store's folder is mounted on IndexedDB and was read from it
  let syncing = false;    // one copy at a time
  let again = false;      // a commit came during a copy: copy once more after it
  let timer = null;
  let running = true;

  function log(level, message) {
    (level === "error" ? console.error : console.log)("[" + level + "] " + message);
  }

  function toast(text) {
    const note = document.createElement("div");
    note.className = "kestrune-note";
    note.textContent = text;
    document.body.appendChild(note);
    setTimeout(() => note.remove(), 6000);
  }

  // Said once, and only when the browser refuses storage (private mode, storage switched off).
  function cannotKeep(reason) {
    if (kept === null) return;
    kept = null;
    log("error", "progress cannot be kept: " + reason);
    toast(words.notKept);
  }

  // A page being left cannot wait for IndexedDB: the copy started then may never end. So the store's files
  // are also put, at once, in localStorage (which writes before it returns), and put back into the folder at
  // the next start, before the game opens the store; a copy to IndexedDB begun after them drops them.
  const stashKey = "kestrune-unsaved-store";
  let stashedAt = 0;
  function storeFiles(dir, into) {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const path = dir + "/" + name;
      const mode = FS.stat(path).mode;
      if (FS.isDir(mode)) storeFiles(path, into);
      else if (FS.isFile(mode) && name.endsWith(".db")) into[path] = FS.readFile(path);
    }
    return into;
  }
  function stash() {
    if (kept !== true) return;
    try {
      // (No destructuring in loops: emscripten's JavaScript optimiser mangles it.)
      const files = {}, found = storeFiles(storeRoot, {});
      for (const path of Object.keys(found)) {
        const bytes = found[path];
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        files[path] = btoa(text);
      }
      localStorage.setItem(stashKey, JSON.stringify(files));
      stashedAt = performance.now();
    } catch (e) {
      log("error", "cannot keep the store while the page is left: " + e);
    }
  }
  function unstash() {
    let files = null;
    try {
      files = JSON.parse(localStorage.getItem(stashKey) || "null");
    } catch (e) {
      log("error", "the store kept while the page was left cannot be read: " + e);
    }
    if (!files) return false;
    for (const path of Object.keys(files)) {
      const text = files[path];
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
    }
    log("info", "the store kept while the page was left is back");
    return true;
  }

  // The copy of the store's folder into IndexedDB. It runs between the game's frames, so it never sees a
  // commit half-written; IDBFS writes every changed file in one transaction.
  function sync() {
    timer = null;
    if (kept !== true) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    const began = performance.now();
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        log("error", "saving to IndexedDB failed (" + err + "); trying again");
        if (!timer) timer = setTimeout(sync, retryDelayMs);
        return;
      }
      Module.kestrunePage.syncs++;
      if (began > stashedAt) {
        try {
          localStorage.removeItem(stashKey);
        } catch (e) {}
      }
      if (again) {
        again = false;
        sync();
      }
    });
  }

  function committed() {
    if (!timer) timer = setTimeout(sync, syncDelayMs);
  }

  function flush() {
    if (timer) clearTimeout(timer);
    sync();
  }

  // Opening the store's IndexedDB database is slow (on a first visit it is made): the page opened it as it was
  // read (index.html), while the game's script and code downloaded. The read that fills the store's folder waits
  // for the game's memory: the files it writes there are checked against it.
  Module.preRun.push(mountStore);

  function mountStore() {
    mark("wasm");
    FS.mkdir(storeRoot);
    if (typeof indexedDB === "undefined") {
      cannotKeep("this browser has no IndexedDB");
      return;
    }
    try {
      FS.mount(IDBFS, {}, storeRoot);
    } catch (e) {
      cannotKeep(String(e));
      return;
    }
    addRunDependency("kestrune-store");
    (Module.kestruneStoreDatabase || Promise.resolve(null)).then((db) => {
      // The page's connection, unless IDBFS has changed how it keeps its database (it then opens its own).
      if (db && db.version === IDBFS.DB_VERSION && !IDBFS.dbs[storeRoot]) IDBFS.dbs[storeRoot] = db;
      else if (db) db.close();
      FS.syncfs(true, (err) => {
        if (err) cannotKeep("IndexedDB refused the store (" + err + ")");
        else kept = true;
        if (kept === true && unstash()) committed();
        mark("store");
        removeRunDependency("kestrune-store");
      });
    });
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then((granted) => log("info", "persistent storage " + (granted ? "granted" : "not granted")));
  }

  // Hidden or left, the page saves and pauses at once (the browser stops its frames), then copies the store.
  function away() {
    if (!running || !Module._kestrune_background) return;
    Module._kestrune_background(1);
    stash();
    flush();
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") away();
    else if (running && Module._kestrune_background) Module._kestrune_background(0);
  });
  window.addEventListener("pagehide", away);

  // The phone's back gesture steps the page's history back: one entry of ours stands in front of the page,
  // and each step back is the game's back button, after which the entry is put back. Browsers skip entries
  // made without a touch, so it is made at the first one (stillUnderFingers).
  let guarded = false;
  function guardHistory() {
    if (guarded || !running) return;
    guarded = true;
    history.pushState({ kestrune: true }, "");
  }
  window.addEventListener("popstate", () => {
    guarded = false;
    if (!running) return;
    if (Module._kestrune_back) Module._kestrune_back();
    wake();
    guardHistory();
  });

  // Fingers: the canvas takes each touch as SDL's finger events, and nothing else may. Cancelling the touch
  // stops the browser's own gestures (scroll, zoom, pull-to-refresh) and the mouse events it would emulate
  // from it, which the game would take as a second pointer.
  function stillUnderFingers(canvas) {
    const cancel = (e) => {
      if (e.cancelable) e.preventDefault();
    };
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
      canvas.addEventListener(type, cancel, { passive: false });
    canvas.addEventListener("contextmenu", cancel);
    document.addEventListener("gesturestart", cancel);
    // Browsers start sound only after a touch, and count a finger's touch as one only as it lifts: SDL's
    // audio context resumes then (its own resume, on the press, comes too early for a finger).
    const touched = () => {
      // The history entry too: one made before the touch counts is skipped by the browser's back button.
      if (!navigator.userActivation || navigator.userActivation.isActive) guardHistory();
      const audio = Module.SDL2 && Module.SDL2.audioContext;
      if (audio && audio.state === "suspended") audio.resume();
    };
    for (const type of ["pointerdown", "pointerup", "touchend", "keydown"])
      window.addEventListener(type, touched, { capture: true });
  }

  // A mouse drag that leaves the canvas, over the page's bars beside it, goes on along the canvas's edge, as
  // it does over a window's bars: SDL takes a move only inside its canvas, and the shape would stop short.
  // A move outside while the button that pressed on the canvas is held reaches the canvas at its nearest
  // point instead.
  function mouseDragsPastTheCanvas(canvas) {
    let pressed = false;
    canvas.addEventListener("mousedown", () => { pressed = true; });
    window.addEventListener("mouseup", () => { pressed = false; }, { capture: true });
    window.addEventListener("blur", () => { pressed = false; });
    window.addEventListener("mousemove", (e) => {
      if (!pressed) return;
      const r = canvas.getBoundingClientRect();
      const x = Math.min(Math.max(e.clientX, r.left), r.right - 1);
      const y = Math.min(Math.max(e.clientY, r.top), r.bottom - 1);
      if (x === e.clientX && y === e.clientY) return;
      e.stopPropagation();
      canvas.dispatchEvent(new MouseEvent("mousemove", { clientX: x, clientY: y, screenX: e.screenX + x - e.clientX,
        screenY: e.screenY + y - e.clientY, buttons: e.buttons, bubbles: true, cancelable: true }));
    }, { capture: true });
  }

  // The player quit: the game has saved and stopped its sound. The page keeps still until a tap starts
  // it again; an installed app also tries to close its window.
  function quit() {
    running = false;
    stash();
    flush();
    const screen = document.getElementById("quit-screen");
    screen.textContent = words.again;
    screen.hidden = false;
    screen.addEventListener("click", () => location.reload(), { once: true });
    if (matchMedia("(display-mode: standalone), (display-mode: fullscreen)").matches) window.close();
  }

  // The game's loop sleeps while nothing moves; anything that may change the picture wakes it.
  let alarm = null;
  const fingers = new Set();
  window.addEventListener("pointerdown", (e) => fingers.add(e.pointerId), { capture: true });
  for (const type of ["pointerup", "pointercancel"])
    window.addEventListener(type, (e) => fingers.delete(e.pointerId), { capture: true });
  window.addEventListener("blur", () => fingers.clear());
  function wake() {
    if (alarm) clearTimeout(alarm);
    alarm = null;
    if (running && Module._kestrune_wake) Module._kestrune_wake();
  }
  function sleep(seconds) {
    if (alarm) clearTimeout(alarm);
    alarm = isFinite(seconds) ? setTimeout(wake, Math.max(0, seconds * 1000 - 4)) : null;
  }
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart", "touchmove",
                      "touchend", "touchcancel", "mousedown", "mousemove", "mouseup", "wheel", "keydown", "keyup",
                      "resize", "orientationchange", "focus", "blur"])
    window.addEventListener(type, wake, { capture: true, passive: true });
  document.addEventListener("visibilitychange", wake);

  // The offline copy is made once the game is on screen: its worker fetches every file of the build again,
  // which would compete with the page's own first load. Without a service worker (blocked, or not a secure
  // page) the game still plays, only not offline.
  function keepOfflineCopy() {
    if ("serviceWorker" in navigator)
      navigator.serviceWorker.register("sw.js").catch((e) => log("info", "no offline copy: " + e));
  }

  function firstFrame() {
    mark("firstFrame");
    const ms = performance.now();
    Module.kestrunePage.firstFrameMs = ms;
    if (window.kestrune) {
      window.kestrune.firstFrameMs = ms;
      window.kestrune.ready = true;
    }
    const loading = document.getElementById("loading");
    if (loading) loading.remove();
    keepOfflineCopy();
  }

  // Web Share where the browser has it, the clipboard otherwise; a refusal (the player closed the sheet,
  // no permission) is logged.
  function share(subject, text) {
    if (typeof navigator.share === "function") {
      navigator.share({ title: subject, text: text }).catch((e) => log("info", "sharing ended: " + e));
    } else if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch((e) => log("error", "cannot put the link on the clipboard: " + e));
    } else if (!copySelected(text)) {
      log("error", "this browser can neither share nor use the clipboard");
    }
  }

  // A page that is not secure (served over plain http to a phone on the same network) has neither the share
  // sheet nor the clipboard's API, and the game would say the link was copied when it was not. Copying a
  // selected text, the older way, still works there while the tap's activation holds.
  function copySelected(text) {
    const focused = document.activeElement;
    const field = document.createElement("textarea");
    field.value = text;
    field.setAttribute("readonly", "");
    field.style.cssText = "position: fixed; top: 0; left: 0; opacity: 0;";
    document.body.appendChild(field);
    field.select();
    let copied = false;
    try {
      copied = document.execCommand("copy");
    } catch (e) {
      log("error", "cannot copy the link: " + e);
    }
    field.remove();
    if (focused && focused.focus) focused.focus();
    return copied;
  }

  // ?driver=1: window.kestrune.command(LINE) runs one driver line on the live game and returns what it
  // printed; a bad line throws with the driver's message.
  function offerDriver() {
    window.kestrune = window.kestrune || { ready: false, firstFrameMs: null };
    window.kestrune.command = function (line) {
      const result = ccall("kestrune_command", "number", ["string"], [String(line)]);
      const text = UTF8ToString(result);
      _free(result);
      wake();
      if (text[0] !== "1") throw new Error(text.slice(1));
      return text.slice(1);
    };
    // Mouse presses that reached the canvas: a touch must bring none (the browser's emulated ones are
    // cancelled), or the game would take one finger as two pointers.
    window.kestrune.mouseDowns = 0;
    Module.canvas.addEventListener("mousedown", () => window.kestrune.mouseDowns++);
    window.kestrune.frames = () => Module._kestrune_frames();
    // The animation frames the game stepped in, and the milliseconds of its steps and of the deferred work
    // (pictures, sounds) in them.
    window.kestrune.work = () =>
      ({ steps: Module._kestrune_steps(), stepMs: Module._kestrune_step_ms(), jobsMs: Module._kestrune_jobs_ms() });
    // syncing: a copy is due or under way; copying: under way.
    window.kestrune.storage = () =>
      ({ kept: kept === true, syncs: Module.kestrunePage.syncs, syncing: syncing || !!timer, copying: syncing });
  }

  // The canvas's drawing context, made here rather than by SDL so that it keeps its pixels from one frame to the
  // next (by default WebGL clears them once a frame is shown): the game then draws only what changed. It is made
  // once SDL has sized the canvas, just before the renderer takes it: every resize of a canvas that has a context
  // reallocates its drawing buffer (SDL's window resizes it four times, some 8 ms each at a phone's pixel ratio).
  function makeCanvasContext() {
    if (!Module.canvas || Module.preinitializedWebGLContext) return;
    const gl = Module.canvas.getContext("webgl", { alpha: false, depth: false, stencil: false, antialias: false,
                                                   preserveDrawingBuffer: true });
    if (gl) Module.preinitializedWebGLContext = gl;
  }

  const held = () => fingers.size > 0;
  return { mark, marks, committed, quit, firstFrame, share, offerDriver, stillUnderFingers, mouseDragsPastTheCanvas, sleep, held, makeCanvasContext,
           syncs: 0, firstFrameMs: null };
})();
