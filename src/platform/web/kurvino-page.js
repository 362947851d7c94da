// The page around the program (web_backend.cpp calls in here): the canvas, the queue of keyboard
// and mouse events, the speaker on Web Audio, the drives a: and c: in the browser's storage
// (IndexedDB), and the page's buttons. Loaded before kurvino.js, which emscripten makes.
'use strict';

var Kurvino = (() => {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const keys = document.getElementById('keys');
  const status = document.getElementById('status');
  const benchMode = new URLSearchParams(location.search).has('bench');

  // What the tests and the benchmark read.
  const page = { frames: 0, idleWaits: 0, syncs: 0, syncing: false, started: false, ended: false, events: [], shown: null };

  // ---- Input events, taken by the program in Poll ----------------------------------------------
  // Kinds as in web_backend.cpp.
  const TEXT = 1, KEY = 2, MOVE = 3, BUTTON_DOWN = 4, BUTTON_UP = 5, PRINT = 6, WHEEL = 7;
  let waking = null;  // ends the program's wait when input comes

  function push(event) {
    page.events.push(event);
    if (waking) waking();
  }

  // One turn of the browser without the clamping of setTimeout: a message to ourselves.
  const turn = new MessageChannel();
  let afterTurn = [];
  turn.port1.onmessage = () => {
    const callbacks = afterTurn;
    afterTurn = [];
    for (const callback of callbacks) callback();
  };

  page.wait = (ms) => new Promise((resolve) => {
    if (ms <= 0 || page.events.length > 0) {
      afterTurn.push(resolve);
      turn.port2.postMessage(0);
      return;
    }
    page.idleWaits++;
    const timer = setTimeout(() => { waking = null; resolve(); }, ms);
    waking = () => { waking = null; clearTimeout(timer); resolve(); };
  });

  // The keys the program takes as key codes rather than text; the browser must not act on them.
  const programKeys = /^(Enter|Escape|Backspace|Tab|Arrow(Up|Down|Left|Right)|Home|End|Page(Up|Down)|Insert|Delete|F([1-9]|10))$/;

  function pushText(text) {
    // The program takes a few characters per event.
    const characters = Array.from(text);
    for (let i = 0; i < characters.length; i += 16) push({ kind: TEXT, text: characters.slice(i, i + 16).join('') });
  }

  window.addEventListener('keydown', (event) => {
    startAudio();
    if (event.key === 'Enter' && event.altKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    // As in the window, F12 as well: desktops often take Print for themselves.
    if (event.key === 'PrintScreen' || event.key === 'F12') {
      event.preventDefault();
      if (!event.repeat) push({ kind: PRINT });
      return;
    }
    if (programKeys.test(event.key) || event.key === 'Unidentified') {
      event.preventDefault();
      push({ kind: KEY, text: event.key + '\n' + event.code });
      return;
    }
    // Characters, dead keys and compositions arrive through the hidden text field.
    if (document.activeElement !== keys && !(document.activeElement instanceof HTMLSelectElement)) keys.focus();
  }, true);

  function takeTypedText() {
    const text = keys.value;
    keys.value = '';
    if (text) pushText(text);
  }
  keys.addEventListener('input', (event) => { if (!event.isComposing) takeTypedText(); });
  keys.addEventListener('compositionend', takeTypedText);

  // ---- Mouse -----------------------------------------------------------------------------------
  let lastU = 0, lastV = 0;
  function fractions(event) {
    const box = canvas.getBoundingClientRect();
    lastU = (event.clientX - box.left) / box.width;
    lastV = (event.clientY - box.top) / box.height;
  }
  canvas.addEventListener('mousemove', (event) => {
    fractions(event);
    push({ kind: MOVE, u: lastU, v: lastV });
  });
  canvas.addEventListener('mousedown', (event) => {
    event.preventDefault();
    startAudio();
    keys.focus();
    fractions(event);
    push({ kind: BUTTON_DOWN, u: lastU, v: lastV, button: event.button });
  });
  // A button let go outside the canvas is let go all the same.
  window.addEventListener('mouseup', (event) => {
    if (event.target === canvas) fractions(event);
    push({ kind: BUTTON_UP, u: lastU, v: lastV, button: event.button });
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // The wheel in whole steps, positive towards the user as the mouse driver counts them: a notch is
  // about 100 pixels or 3 lines of scrolling; what a touchpad gives in between is summed up.
  let wheelRest = 0;
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    wheelRest += event.deltaY / [100, 3, 1][event.deltaMode];
    const steps = Math.trunc(wheelRest);
    wheelRest -= steps;
    if (steps !== 0) push({ kind: WHEEL, button: steps });
  }, { passive: false });

  page.hideHostCursor = (hidden) => { canvas.style.cursor = hidden ? 'none' : 'default'; };

  // ---- Picture ---------------------------------------------------------------------------------
  // `shown` tells where the text cursor and the mouse pointer are drawn over the screen.
  page.present = (pixels, width, height, shown) => {
    page.shown = shown;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    page.frames++;
  };

  function timeStamp() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
           `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`;
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The screen without cursor and pointer, as the window's Print key saves it.
  page.savePng = (pixels, width, height) => {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    picture.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    picture.toBlob((blob) => download(blob, `kurvino-${timeStamp()}.png`), 'image/png');
  };

  // The largest 4:3 area in the space the page leaves for the picture, whatever the picture's
  // own height (400 lines in text mode, 480 in graphics mode), as a VGA monitor shows both.
  const machine = document.getElementById('machine');
  function fitPicture() {
    const width = Math.max(160, Math.min(machine.clientWidth, machine.clientHeight * 4 / 3));
    canvas.style.width = `${Math.floor(width)}px`;
    canvas.style.height = `${Math.floor(width * 3 / 4)}px`;
  }
  new ResizeObserver(fitPicture).observe(machine);
  fitPicture();

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else machine.requestFullscreen().catch(() => {});
    keys.focus();
  }

  // ---- Speaker ---------------------------------------------------------------------------------
  // Browsers start sound only after a key or a click; until then tones are remembered, not heard.
  let audio = null, master = null, tone = null, toneGain = null;
  let toneHz = 0, muted = false, beepsUntil = 0, restTimer = null;
  const volume = 0.15;

  function startAudio() {
    if (audio) {
      if (audio.state === 'suspended' && (toneHz > 0 || beepsUntil > audio.currentTime)) audio.resume();
      return;
    }
    try {
      audio = new AudioContext();
    } catch (error) {
      return;
    }
    master = audio.createGain();
    master.gain.value = muted ? 0 : volume;
    master.connect(audio.destination);
    tone = audio.createOscillator();
    tone.type = 'square';
    toneGain = audio.createGain();
    toneGain.gain.value = 0;
    tone.connect(toneGain).connect(master);
    tone.start();
    page.setTone(toneHz);
  }

  // A silent speaker costs nothing: the audio rests until the next tone.
  function restWhenSilent() {
    clearTimeout(restTimer);
    restTimer = setTimeout(() => {
      if (audio && toneHz === 0 && beepsUntil <= audio.currentTime) audio.suspend();
    }, 1000);
  }

  page.setTone = (hz) => {
    toneHz = hz;
    if (!audio) return;
    const now = audio.currentTime;
    if (hz > 0) {
      if (audio.state === 'suspended') audio.resume();
      tone.frequency.setValueAtTime(hz, now);
      toneGain.gain.setValueAtTime(1, now);
    } else {
      toneGain.gain.setValueAtTime(0, now);
      restWhenSilent();
    }
  };

  // About 900 Hz for 0.15 s; beeps in a row stay apart by a short pause.
  page.beep = () => {
    if (!audio) return;
    if (audio.state === 'suspended') audio.resume();
    const start = Math.max(audio.currentTime, beepsUntil);
    const beep = audio.createOscillator();
    beep.type = 'square';
    beep.frequency.value = 900;
    beep.connect(master);
    beep.start(start);
    beep.stop(start + 0.15);
    beepsUntil = start + 0.2;
    restWhenSilent();
  };

  const muteButton = document.getElementById('mute');
  muteButton.addEventListener('click', () => {
    muted = !muted;
    if (master) master.gain.value = muted ? 0 : volume;
    muteButton.textContent = muted ? 'Ton an / Sound on' : 'Ton aus / Sound off';
  });

  // ---- Drives ----------------------------------------------------------------------------------
  // a: and c: are folders of the program's file system kept in IndexedDB; they are read before
  // the program starts and written back after each save.
  const driveFolder = (letter) => `/kurvino/${letter}`;

  function mountDrives() {
    for (const letter of ['a', 'c']) {
      FS.mkdirTree(driveFolder(letter));
      FS.mount(IDBFS, {}, driveFolder(letter));
    }
    addRunDependency('kurvino-drives');
    FS.syncfs(true, (error) => {
      if (error) showStatus('Laufwerke nicht lesbar / drives unreadable');
      removeRunDependency('kurvino-drives');
    });
  }

  let syncAgain = false;
  page.syncDrives = () => {
    if (page.syncing) {
      syncAgain = true;
      return;
    }
    page.syncing = true;
    FS.syncfs(false, (error) => {
      page.syncing = false;
      if (error) showStatus('Speichern im Browser fehlgeschlagen / saving in the browser failed');
      else page.syncs++;
      if (syncAgain) {
        syncAgain = false;
        page.syncDrives();
      }
    });
  };

  function showStatus(text) {
    status.textContent = text;
    setTimeout(() => { if (status.textContent === text) status.textContent = ''; }, 5000);
  }

  // The equation file of the chosen drive, matched without regard to case as DOS does.
  function equationFilePath() {
    const folder = driveFolder(document.getElementById('drive').value);
    const name = FS.readdir(folder).find((entry) => entry.toLowerCase() === 'graph1.grp');
    return name ? `${folder}/${name}` : null;
  }

  document.getElementById('download').addEventListener('click', () => {
    keys.focus();
    const path = equationFilePath();
    if (!path) {
      showStatus('Keine graph1.grp auf diesem Laufwerk / no graph1.grp on this drive');
      return;
    }
    download(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }), 'graph1.grp');
  });

  const uploadFile = document.getElementById('upload-file');
  document.getElementById('upload').addEventListener('click', () => uploadFile.click());
  uploadFile.addEventListener('change', async () => {
    const file = uploadFile.files[0];
    uploadFile.value = '';
    keys.focus();
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const path = equationFilePath() || `${driveFolder(document.getElementById('drive').value)}/graph1.grp`;
    FS.writeFile(path, bytes);
    page.syncDrives();
    showStatus('graph1.grp hochgeladen / uploaded');
  });

  document.getElementById('png').addEventListener('click', () => { keys.focus(); push({ kind: PRINT }); });
  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);

  page.programEnded = (exitCode) => {
    page.ended = true;
    showStatus('Programm beendet; neu laden startet es wieder / program ended; reload to start again');
    status.onclick = null;
  };

  // ---- Start -----------------------------------------------------------------------------------
  window.Module = {
    canvas,
    noInitialRun: benchMode,
    preRun: [mountDrives],
    onRuntimeInitialized() {
      page.started = true;
      keys.focus();
      if (benchMode) {
        // Once the page has settled, so that loading does not count.
        setTimeout(() => {
          const result = ccall('kurvino_bench', 'string', [], []);
          document.getElementById('bench').textContent = result;
          page.bench = JSON.parse(result);
        }, 200);
      }
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  return page;
})();
