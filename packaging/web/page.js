// The page around the game: it loads the bundle into the game's file system, keeps the player's
// own question file in the browser's IndexedDB, fits the picture to the window, and shows what
// the game wrote to stderr when it stops on an error.
'use strict';

(function () {
  const PLAYER_FOLDER = '/player';
  const PLAYER_FILE = PLAYER_FOLDER + '/quizdata.dat';
  const NAME_KEY = 'yontaku.questionFileName';
  const EXTRAS_KEY = 'yontaku.extras';
  // The bundled sounds of the extras mode, named by make-site.
  const SOUNDS = @SOUNDS@;

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const fileInput = document.getElementById('file-input');
  const useBundledButton = document.getElementById('use-bundled');
  const inUse = document.getElementById('questions-in-use');
  const failure = document.getElementById('failure');
  const failureText = document.getElementById('failure-text');
  const failureBundled = document.getElementById('failure-bundled');
  const stderrLines = [];
  let playerFileInUse = false;

  // The largest whole number of times the picture fits; never smaller than the picture itself.
  function fitCanvas() {
    const full = document.fullscreenElement === stage;
    const width = full ? window.innerWidth : document.documentElement.clientWidth - 16;
    const height = full ? window.innerHeight : window.innerHeight - 96;
    const scale = Math.max(1, Math.floor(Math.min(width / 640, height / 320)));
    canvas.style.width = 640 * scale + 'px';
    canvas.style.height = 320 * scale + 'px';
  }

  function syncPlayerFiles(fromStorage) {
    return new Promise(resolve => FS.syncfs(fromStorage, error => {
      if (error) console.warn('yontaku: the browser storage did not answer', error);
      resolve();
    }));
  }

  function showQuestionsInUse() {
    const name = localStorage.getItem(NAME_KEY) || 'quizdata.dat';
    inUse.textContent = playerFileInUse ? 'いまの問題: ' + name : 'いまの問題: 付属の問題';
    useBundledButton.hidden = !playerFileInUse;
  }

  function showFailure(lines) {
    // The game's lines begin with its name, as on a terminal; the page says whose they are.
    failureText.textContent = lines.map(line => line.replace(/^yontaku: /, '')).join('\n');
    failureBundled.hidden = !playerFileInUse;
    failure.hidden = false;
    document.getElementById('loading').hidden = true;
  }

  // What the game writes below /player reaches IndexedDB a moment later: after a file written
  // there is closed, renamed into place or removed.
  let saving = null;
  function savePlayerFilesSoon() {
    if (saving === null) saving = setTimeout(() => syncPlayerFiles(false).then(() => { saving = null; }), 100);
  }
  function watchPlayerFiles() {
    const inPlayerFolder = path => typeof path === 'string' && path.startsWith(PLAYER_FOLDER + '/');
    const changes = {
      close: stream => inPlayerFolder(stream.path) && (stream.flags & 3) !== 0,  // opened for writing
      rename: (from, to) => inPlayerFolder(to),
      unlink: path => inPlayerFolder(path),
    };
    for (const [name, changesPlayerFiles] of Object.entries(changes)) {
      const call = FS[name];
      FS[name] = function (...args) {
        const result = call.apply(FS, args);
        if (changesPlayerFiles(...args)) savePlayerFilesSoon();
        return result;
      };
    }
  }

  // The bundle goes below /game, the folder that stands for the game's own; the player's files
  // come from IndexedDB before the game starts.
  function prepareFiles() {
    const failed = url => () => showFailure(['ファイル ' + url + ' を読み込めませんでした。ページを読み込み直してください。']);
    FS.mkdirTree('/game/data');
    FS.mkdirTree('/game/fonts');
    FS.mkdirTree('/game/data/sounds');
    const bundle = [['/game/data', 'data/quizdata.dat'], ['/game/fonts', 'fonts/BIZUDGothic-Bold.ttf'],
                    ...SOUNDS.map(name => ['/game/data/sounds', 'data/sounds/' + name])];
    for (const [folder, url] of bundle) {
      FS.createPreloadedFile(folder, url.split('/').pop(), url, true, false, undefined, failed(url));
    }
    FS.mkdir(PLAYER_FOLDER);
    FS.mount(IDBFS, {}, PLAYER_FOLDER);
    addRunDependency('player-files');
    syncPlayerFiles(true).then(() => {
      playerFileInUse = FS.analyzePath(PLAYER_FILE).exists;
      showQuestionsInUse();
      watchPlayerFiles();
      removeRunDependency('player-files');
    });
  }

  async function playPlayerFile(file) {
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    FS.writeFile(PLAYER_FILE, bytes);
    localStorage.setItem(NAME_KEY, file.name);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    await syncPlayerFiles(false);
    location.reload();
  }

  async function playBundled() {
    if (FS.analyzePath(PLAYER_FILE).exists) FS.unlink(PLAYER_FILE);
    localStorage.removeItem(NAME_KEY);
    await syncPlayerFiles(false);
    location.reload();
  }

  const extrasSwitch = document.getElementById('extras-mode');
  extrasSwitch.checked = localStorage.getItem(EXTRAS_KEY) === '1';
  extrasSwitch.addEventListener('change', () => {
    localStorage.setItem(EXTRAS_KEY, extrasSwitch.checked ? '1' : '0');
    location.reload();
  });

  window.Module = {
    canvas: canvas,
    arguments: extrasSwitch.checked ? ['--extras'] : [],
    preRun: [prepareFiles],
    print: text => console.log(text),
    printErr: text => {
      console.warn(text);
      stderrLines.push(text);
    },
    onRuntimeInitialized: () => {
      document.getElementById('loading').hidden = true;
    },
    // Only a failure before the game's first wait ends up here (Asyncify hands the status of a
    // main that has slept to no one); the question file is read before that.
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

  document.getElementById('open-file').addEventListener('click', () => fileInput.click());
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
  const script = document.createElement('script');
  script.src = 'yontaku.js';
  document.body.appendChild(script);
})();
