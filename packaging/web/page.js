// The page around the game: it loads the bundle into the game's file system, keeps the player's
// own files in the browser's IndexedDB, fits the picture to the window, and shows what the game
// wrote to stderr when it stops on an error.
'use strict';

(function () {
  // The build fills in its own names for the folders and files (packaging/web/make-site).
  const PLAYER_FOLDER = '@PLAYER_FOLDER@';
  const QUESTION_FILE = '@QUESTION_FILE@';
  const PLAYER_FILE = PLAYER_FOLDER + '/' + QUESTION_FILE;
  const BUNDLE_FOLDER = '@BUNDLE_FOLDER@';
  const BUNDLED_QUESTIONS = '@BUNDLED_QUESTIONS@';
  const BUNDLED_SOUNDS = '@BUNDLED_SOUNDS@';
  const FONT_FILE = 'fonts/@FONT_FILE@';
  const PICTURE_WIDTH = @PICTURE_WIDTH@, PICTURE_HEIGHT = @PICTURE_HEIGHT@;
  const NAME_KEY = 'yontaku.questionFileName';
  const EXTRAS_KEY = 'yontaku.extras';
  // Without site data the switch of the extras mode lives in the page's address instead.
  const EXTRAS_HASH = '#extras';
  // The bundled sounds of the extras mode, named by make-site.
  const SOUNDS = @SOUNDS@;

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const loading = document.getElementById('loading');
  const notice = document.getElementById('notice');
  const fileInput = document.getElementById('file-input');
  const openFileButton = document.getElementById('open-file');
  const useBundledButton = document.getElementById('use-bundled');
  const inUse = document.getElementById('questions-in-use');
  const failure = document.getElementById('failure');
  const failureText = document.getElementById('failure-text');
  const failureBundled = document.getElementById('failure-bundled');
  const stderrLines = [];
  let playerFileInUse = false;

  // Blocked site data makes every use of localStorage throw; the page then keeps nothing.
  const storage = (() => {
    try {
      const s = window.localStorage;
      s.getItem(EXTRAS_KEY);
      return s;
    } catch (error) {
      return null;
    }
  })();
  // False once the browser refused its storage: the game is played without saving.
  let canSave = storage !== null;

  function remembered(key) {
    try {
      return storage ? storage.getItem(key) : null;
    } catch (error) {
      return null;
    }
  }

  function remember(key, value) {
    try {
      if (!storage) return;
      if (value === null) storage.removeItem(key);
      else storage.setItem(key, value);
    } catch (error) {
      console.warn('yontaku: the browser storage refused', key, error);
    }
  }

  function say(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  function sayNothingIsSaved() {
    say('このブラウザーではこのページのデータを保存できないため、保存せずに遊びます（記録・設定・開いた問題ファイルは残りません）。');
    openFileButton.disabled = true;
  }

  // The picture at the largest whole number of times that fits the window, every pixel sharp; a
  // window narrower than the picture itself (a phone, a large zoom) gets it scaled down smoothly
  // to fit instead, since cutting it off would hide choices.
  function fitCanvas() {
    const full = document.fullscreenElement === stage;
    const width = full ? window.innerWidth : document.documentElement.clientWidth - 16;
    const height = full ? window.innerHeight : window.innerHeight - 96;
    const fit = Math.min(width / PICTURE_WIDTH, height / PICTURE_HEIGHT);
    const scale = fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.1);
    canvas.style.width = PICTURE_WIDTH * scale + 'px';
    canvas.style.height = PICTURE_HEIGHT * scale + 'px';
    canvas.classList.toggle('smooth', fit < 1);
  }

  function showQuestionsInUse() {
    const name = remembered(NAME_KEY) || QUESTION_FILE;
    inUse.textContent = playerFileInUse ? 'いまの問題: ' + name : 'いまの問題: 付属の問題';
    useBundledButton.hidden = !playerFileInUse;
  }

  function showFailure(lines) {
    // The game's lines begin with its name, as on a terminal; the page says whose they are.
    failureText.textContent = lines.map(line => line.replace(/^yontaku: /, '')).join('\n');
    failureBundled.hidden = !playerFileInUse;
    failure.hidden = false;
    loading.hidden = true;
  }

  // The player's folder reaches IndexedDB file by file, one write after another: only what this
  // tab wrote, renamed or removed is written, so that a tab opened earlier never puts its older
  // copy of the folder over the files that another tab stored since. The format is IDBFS's own,
  // which loads the folder when the page starts.
  const known = new Map();  // the stored time of each file as this tab last read or wrote it
  const changed = new Set();
  let saveTimer = null;
  let lastSave = Promise.resolve();

  function storedFiles() {
    const found = [];
    const walk = folder => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        found.push(path);
        if (FS.isDir(FS.stat(path).mode)) walk(path);
      }
    };
    walk(PLAYER_FOLDER);
    return found;
  }

  // With its folders below the player's folder first, which IDBFS makes before the files.
  function withFolders(paths) {
    const all = new Set();
    for (const path of paths) {
      const parts = path.slice(PLAYER_FOLDER.length + 1).split('/');
      for (let n = 1; n <= parts.length; ++n) all.add(PLAYER_FOLDER + '/' + parts.slice(0, n).join('/'));
    }
    return [...all].sort();
  }

  function openStore() {
    return new Promise((resolve, reject) => IDBFS.getDB(PLAYER_FOLDER, (error, db) => {
      if (error) return reject(error);
      try {
        resolve(db.transaction([IDBFS.DB_STORE_NAME], 'readwrite'));
      } catch (e) {
        reject(e);
      }
    }));
  }

  // Writes each path as it is now in the game's folder (or removes it when it is gone). A file
  // that another tab stored since this one read it is left as it is and named in the answer,
  // unless `overwrite` (the player chose the file).
  async function store(paths, overwrite) {
    const transaction = await openStore();
    const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
    const skipped = [];
    const written = new Map();
    const done = new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onabort = () => reject(transaction.error || new Error('abort'));
    });
    // A write that fails (the quota) aborts the transaction, and nothing of it is kept.
    const fail = error => {
      console.warn('yontaku: a file of the player could not be read', error);
      transaction.abort();
    };
    for (const path of withFolders(paths)) {
      const lookup = files.get(path);
      lookup.onsuccess = () => {
        const before = lookup.result;
        const isFolder = before && FS.isDir(before.mode);
        if (!overwrite && before && !isFolder && before.timestamp.getTime() !== known.get(path)) {
          skipped.push(path);
          return;
        }
        if (FS.analyzePath(path).exists) {
          IDBFS.loadLocalEntry(path, (error, entry) => {
            if (error) return fail(error);
            written.set(path, entry.timestamp.getTime());
            files.put(entry, path);
          });
        } else if (before) {
          written.set(path, undefined);
          files.delete(path);
        }
      };
    }
    await done;
    for (const [path, time] of written) {
      if (time === undefined) known.delete(path);
      else known.set(path, time);
    }
    return skipped;
  }

  function describe(error) {
    return error && error.name ? error.name + (error.message ? ': ' + error.message : '') : String(error);
  }

  // Saves what changed so far, after the saves before it; the promise fails as the storage did.
  function saveChanges(overwrite) {
    clearTimeout(saveTimer);
    saveTimer = null;
    const paths = [...changed];
    changed.clear();
    const save = lastSave.then(() => (canSave && paths.length ? store(paths, overwrite) : []));
    lastSave = save.then(skipped => {
      if (skipped.length) {
        const names = skipped.map(path => path.slice(PLAYER_FOLDER.length + 1)).join('、');
        say('別のタブで ' + names + ' が変わったため、このタブの変更は保存しませんでした。' +
            'ページを読み込み直すと、保存された内容で続きます。');
      }
    }, error => say('このブラウザーに保存できませんでした（' + describe(error) + '）。'));
    return save;
  }

  // The game writes each file under a hidden name first and renames it into place: only the
  // file in place is worth keeping.
  function noteChange(path) {
    if (path.slice(path.lastIndexOf('/') + 1).startsWith('.')) return;
    changed.add(path);
    if (saveTimer === null) saveTimer = setTimeout(() => saveChanges(false), 100);
  }

  // A file written there is saved once it is closed, renamed into place or removed.
  function watchPlayerFiles() {
    const inPlayerFolder = path => typeof path === 'string' && path.startsWith(PLAYER_FOLDER + '/');
    const changes = {
      close: stream => (inPlayerFolder(stream.path) && (stream.flags & 3) !== 0 ? [stream.path] : []),
      rename: (from, to) => [from, to].filter(inPlayerFolder),
      unlink: path => (inPlayerFolder(path) ? [path] : []),
    };
    for (const [name, pathsChanged] of Object.entries(changes)) {
      const call = FS[name];
      FS[name] = function (...args) {
        const paths = pathsChanged(...args);
        const result = call.apply(FS, args);
        paths.forEach(noteChange);
        return result;
      };
    }
  }

  function loadPlayerFiles() {
    return new Promise(resolve => FS.syncfs(true, error => resolve(error)));
  }

  // The bundle goes below the folder that stands for the game's own, laid out as on the site;
  // the player's files come from IndexedDB before the game starts.
  function prepareFiles() {
    const failed = url => () => showFailure(['ファイル ' + url + ' を読み込めませんでした。ページを読み込み直してください。']);
    const bundle = [BUNDLED_QUESTIONS, FONT_FILE, ...SOUNDS.map(name => BUNDLED_SOUNDS + '/' + name)];
    for (const url of bundle) {
      const slash = url.lastIndexOf('/');
      const folder = BUNDLE_FOLDER + '/' + url.slice(0, slash);
      FS.mkdirTree(folder);
      FS.createPreloadedFile(folder, url.slice(slash + 1), url, true, false, undefined, failed(url));
    }
    FS.mkdir(PLAYER_FOLDER);
    if (!canSave) {
      sayNothingIsSaved();
      showQuestionsInUse();
      return;
    }
    // The game makes each file it writes durable with fsync, which IDBFS answers by putting this
    // tab's whole folder over the stored one, deleting what another tab stored since: the page
    // stores the files itself (store above), and the folder's own sync only ever loads.
    const playerFolderType = Object.assign({}, IDBFS, {
      syncfs: (mount, populate, done) => (populate ? IDBFS.syncfs(mount, true, done) : done(null)),
    });
    FS.mount(playerFolderType, {}, PLAYER_FOLDER);
    addRunDependency('player-files');
    loadPlayerFiles().then(error => {
      if (error) {
        console.warn('yontaku: the browser storage did not answer', error);
        canSave = false;
        sayNothingIsSaved();
      }
      for (const path of storedFiles()) known.set(path, FS.stat(path).mtime.getTime());
      playerFileInUse = FS.analyzePath(PLAYER_FILE).exists;
      showQuestionsInUse();
      watchPlayerFiles();
      removeRunDependency('player-files');
    });
  }

  // A game that ends after it first slept returns to no one: Asyncify hands the status of the
  // resumed main to the promise of whenDone, and only a failure is worth showing.
  function watchForTheEnd() {
    if (typeof Asyncify === 'undefined' || !Asyncify.currData) return;
    Asyncify.whenDone().then(status => {
      if (status !== 0) showFailure(stderrLines);
    }, error => {
      // exit() was called: onExit has the status.
      if (error && error.name === 'ExitStatus') return;
      showFailure(stderrLines.concat(['内部エラー: ' + describe(error)]));
    });
  }

  async function keepAndReload(action) {
    try {
      await action();
      location.reload();
    } catch (error) {
      say('問題ファイルをこのブラウザーに保存できませんでした（' + describe(error) + '）。いまの問題のままです。');
    }
  }

  function playPlayerFile(file) {
    if (!file) return;
    if (!canSave) {
      sayNothingIsSaved();
      return;
    }
    keepAndReload(async () => {
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
      FS.writeFile(PLAYER_FILE, bytes);
      changed.add(PLAYER_FILE);
      await saveChanges(true);
      remember(NAME_KEY, file.name);
    });
  }

  function playBundled() {
    keepAndReload(async () => {
      if (FS.analyzePath(PLAYER_FILE).exists) FS.unlink(PLAYER_FILE);
      changed.add(PLAYER_FILE);
      await saveChanges(true);
      remember(NAME_KEY, null);
    });
  }

  const extrasSwitch = document.getElementById('extras-mode');
  extrasSwitch.checked = storage ? remembered(EXTRAS_KEY) === '1' : location.hash === EXTRAS_HASH;
  extrasSwitch.addEventListener('change', () => {
    if (storage) {
      remember(EXTRAS_KEY, extrasSwitch.checked ? '1' : '0');
    } else {
      history.replaceState(null, '', location.pathname + location.search + (extrasSwitch.checked ? EXTRAS_HASH : ''));
    }
    location.reload();
  });

  window.Module = {
    canvas: canvas,
    arguments: extrasSwitch.checked ? ['--extras'] : [],
    preRun: [prepareFiles],
    postRun: [watchForTheEnd],
    print: text => console.log(text),
    printErr: text => {
      console.warn(text);
      stderrLines.push(text);
    },
    onRuntimeInitialized: () => {
      loading.hidden = true;
    },
    // A failure before the game's first wait ends here, the question file's among them.
    onExit: status => {
      if (status !== 0) showFailure(stderrLines);
    },
    onAbort: what => showFailure(stderrLines.concat(['内部エラー: ' + what])),
  };

  // A button keeps the keyboard's focus after a click, and Space would press it again or scroll
  // the page: Space is the game's, whatever has the focus.
  window.addEventListener('keydown', event => {
    if (event.code === 'Space' && !(event.target instanceof HTMLInputElement)) event.preventDefault();
  }, true);
  for (const button of document.querySelectorAll('button')) button.addEventListener('click', () => button.blur());

  openFileButton.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => playPlayerFile(fileInput.files[0]));
  useBundledButton.addEventListener('click', playBundled);
  failureBundled.addEventListener('click', playBundled);
  document.getElementById('full-screen').addEventListener('click', () => stage.requestFullscreen());
  document.addEventListener('dragover', event => event.preventDefault());
  document.addEventListener('drop', event => {
    event.preventDefault();
    playPlayerFile(event.dataTransfer.files[0]);
  });
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  fitCanvas();

  // A page opened as a file cannot fetch the game's other files.
  if (location.protocol === 'file:') {
    showFailure(['このページは Web サーバーから開いてください（例: このフォルダーで python3 -m http.server 8000 を実行し、',
                 'http://localhost:8000/ を開く）。']);
    return;
  }
  // The game is WebAssembly; a browser without it (or with it turned off) cannot run it at all.
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showFailure(['このブラウザーでは WebAssembly が使えないため、ゲームを動かせません。',
                 'WebAssembly に対応した新しいブラウザーで開くか、WebAssembly を止めている設定を外してください。']);
    return;
  }
  const script = document.createElement('script');
  script.src = 'yontaku.js';
  document.body.appendChild(script);
})();
