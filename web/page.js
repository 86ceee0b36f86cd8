'use strict';
// The page around the game: what the address asks for, where the game's files live, sound
// once the player first touches the page, and copies of the store in the browser's own
// storage so progress survives a reload.
//
//   ?script=NAME   plays scripts/NAME.script headless instead, on a fresh store; the outcome
//                  lands in decantPage.result as {status, output}
//   ?seed=N        a fixed seed, for play that must go the same way each time
//   ?mute          starts with the sound off
(function () {
  const params = new URLSearchParams(location.search);
  const script = params.get('script');
  const storeDir = '/decant';
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');

  // What tests and the curious can read: whether the game runs, how many copies of the
  // store reached the browser's storage, and a script's outcome.
  const page = window.decantPage = {
    running: false, persisted: 0, syncing: false, pending: false, output: [], result: null,
    persist,
    probe: (question) => JSON.parse(Module.ccall('decant_probe', 'string', ['string'], [question])),
  };

  function say(text) {
    status.textContent = text;
    status.style.display = text ? 'flex' : 'none';
  }

  function args() {
    const a = ['--levels', '/levels'];
    // Play scripts run on seed 1, as on the desktop, unless the address names another.
    if (params.has('seed') || script !== null) a.push('--seed', params.get('seed') || '1');
    if (params.has('mute')) a.push('--mute');
    if (script !== null)
      return a.concat(['--headless', '--data-dir', '/tmp/script-store',
                       '--script', '/scripts/' + script + '.script']);
    return a.concat(['--data-dir', storeDir]);
  }

  // One copy at a time; a write during a copy asks for one more after it, so the last
  // write always reaches the browser's storage.
  function persist() {
    if (script !== null) return;
    if (page.syncing) { page.pending = true; return; }
    page.syncing = true;
    Module.FS.syncfs(false, (err) => {
      page.syncing = false;
      if (err) console.error('decant: progress could not be saved in this browser: ' + err);
      else page.persisted++;
      if (page.pending) { page.pending = false; persist(); }
    });
  }

  // SDL's sound waits for the first touch or key, as browsers ask; a hidden tab falls
  // silent and the sound comes back with it only if it was playing.
  let soundWasOn = false;
  document.addEventListener('visibilitychange', () => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;
    if (document.hidden) {
      soundWasOn = ctx.state === 'running';
      ctx.suspend();
    } else if (soundWasOn) {
      ctx.resume();
    }
  });
  window.addEventListener('pagehide', persist);

  // No long-press menu, no page scroll or pinch: every touch on the page belongs to the game.
  for (const type of ['contextmenu', 'selectstart', 'gesturestart'])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  function safeScriptName(name) { return /^[A-Za-z0-9_-]+$/.test(name); }

  window.Module = {
    canvas,
    noInitialRun: true,
    print: (line) => { page.output.push(line); console.log(line); },
    printErr: (line) => { page.output.push(line); console.warn(line); },
    decantPersist: persist,
    preRun: [() => {
      const FS = Module.FS;
      if (script !== null) {
        if (!safeScriptName(script)) {
          page.result = { status: 2, output: ['decant: no script is named "' + script + '"'] };
          throw new Error(page.result.output[0]);
        }
        Module.addRunDependency('script');
        fetch('scripts/' + script + '.script').then((r) => {
          if (!r.ok) throw new Error('scripts/' + script + '.script: HTTP ' + r.status);
          return r.text();
        }).then((text) => {
          FS.mkdirTree('/scripts');
          FS.writeFile('/scripts/' + script + '.script', text);
          Module.removeRunDependency('script');
        }).catch((e) => {
          page.result = { status: 2, output: ['decant: ' + e.message] };
          say(page.result.output[0]);
        });
        return;
      }
      FS.mkdir(storeDir);
      FS.mount(FS.filesystems.IDBFS, {}, storeDir);
      Module.addRunDependency('store');
      FS.syncfs(true, (err) => {
        // The game then starts on an empty store and says so, as it does for a lost file.
        if (err) console.error('decant: the saved progress could not be read: ' + err);
        Module.removeRunDependency('store');
      });
    }],
    onRuntimeInitialized: () => {
      say('');
      if (script !== null) {
        const status = Module.callMain(args());
        page.result = { status, output: page.output.slice() };
        return;
      }
      // main() never returns once it hands the frames to the browser, and then no status
      // has been set; any status means the game stopped at once, say on a bad parameter.
      const status = Module.callMain(args());
      if (status === undefined || status === 0) page.running = true;
      else say('Decant could not start: ' + (page.output[page.output.length - 1] || 'status ' + status));
    },
    onAbort: (what) => say('Decant stopped: ' + what),
  };
})();
