// The page around the program (web_backend.cpp calls in here): the canvas, the queue of keyboard,
// mouse and touch events, the on-screen keys, the speaker on Web Audio, the drives a: and c: in the
// browser's storage (IndexedDB), the printout, the service worker, and the page's buttons. Loaded
// before kurvino.js, which emscripten makes.
'use strict';

var Kurvino = (() => {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const keys = document.getElementById('keys');
  const status = document.getElementById('status');
  const benchMode = new URLSearchParams(location.search).has('bench');

  // What the tests and the benchmark read.
  const page = {
    frames: 0, idleWaits: 0, syncs: 0, syncing: false, started: false, ended: false, events: [],
    shown: null, played: [], printouts: 0,
  };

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

  // `idle`: the program waits for input (not a pause of its own); the tests count those waits.
  page.wait = (ms, idle) => new Promise((resolve) => {
    if (ms <= 0 || page.events.length > 0) {
      afterTurn.push(resolve);
      turn.port2.postMessage(0);
      return;
    }
    if (idle) page.idleWaits++;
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
      if (!event.repeat) print('view');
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

  // The hidden text field holds one selected zero-width character that typing replaces: a field
  // with a selection shows no caret, whose blinking would cost the browser two frames a second.
  const placeholder = '\u200b';
  function armKeys() {
    keys.value = placeholder;
    keys.select();
  }
  function takeTypedText() {
    const text = keys.value.split(placeholder).join('');
    armKeys();
    if (text) pushText(text);
  }
  keys.addEventListener('focus', armKeys);
  keys.addEventListener('input', (event) => {
    if (event.isComposing) return;
    // A device's own keyboard deletes in the field rather than sending the key.
    if (event.inputType === 'deleteContentBackward') {
      armKeys();
      push({ kind: KEY, text: 'Backspace\n' });
      return;
    }
    takeTypedText();
  });
  keys.addEventListener('compositionend', takeTypedText);

  // ---- Mouse and touch -------------------------------------------------------------------------
  // Pointer events, so that a tap on a touch screen is a left click like the mouse's.
  let lastU = 0, lastV = 0;
  function fractions(event) {
    const box = canvas.getBoundingClientRect();
    lastU = (event.clientX - box.left) / box.width;
    lastV = (event.clientY - box.top) / box.height;
  }
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') useTouch(false);
    fractions(event);
    push({ kind: MOVE, u: lastU, v: lastV });
  });
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    startAudio();
    if (event.pointerType === 'touch') useTouch(true);
    else if (event.pointerType === 'mouse') useTouch(false);
    // The device's own keyboard comes up only when asked for (the on-screen key for it).
    if (event.pointerType !== 'touch') keys.focus();
    fractions(event);
    push({ kind: BUTTON_DOWN, u: lastU, v: lastV, button: event.button });
  });
  // A button let go outside the canvas is let go all the same.
  window.addEventListener('pointerup', (event) => {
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

  // ---- On-screen keys ----------------------------------------------------------------------------
  // Shown on a touch device (or once the screen is touched), hidden as soon as a mouse is used;
  // each sends what the real key sends.
  function useTouch(touch) { document.body.classList.toggle('touch', touch); }
  useTouch(matchMedia('(pointer: coarse)').matches);
  for (const button of document.querySelectorAll('#touch-keys button')) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());  // the focus stays
    button.addEventListener('click', () => {
      startAudio();
      if (button.dataset.key) push({ kind: KEY, text: `${button.dataset.key}\n` });
      else if (button.dataset.text) pushText(button.dataset.text);
      else keys.focus();  // the device's keyboard
    });
  }

  page.hideHostCursor = (hidden) => { canvas.style.cursor = hidden ? 'none' : 'default'; };

  // ---- Picture ---------------------------------------------------------------------------------
  // `shown` tells where the text cursor and the mouse pointer are drawn over the screen.
  // Only `changed` (left, top, right, bottom; right and bottom exclusive) differs from the last present.
  page.present = (pixels, width, height, changed, shown) => {
    page.shown = shown;
    let { left, top, right, bottom } = changed;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      [left, top, right, bottom] = [0, 0, width, height];
    }
    context.putImageData(new ImageData(pixels, width, height), 0, 0, left, top, right - left, bottom - top);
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
    printRequests.shift();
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

  // ---- Printout -------------------------------------------------------------------------------
  // The print key and the buttons "Drucken" and "PDF" ask the program; with the screen-print driver
  // loaded on the graph screen it hands over the printout (page.printout), else the PNG.
  const printRequests = [];  // 'view', 'pdf' or 'png' (the PNG whatever is loaded)
  function print(how) {
    keys.focus();
    printRequests.push(how);
    push({ kind: PRINT, text: how });
  }

  const pointsPerCentimetre = 72 / 2.54;
  const pageWidthCm = 29.7, pageHeightCm = 21;

  // The picture as one A4 landscape page, in the browser's print view or as a PDF download.
  page.printout = (rgb, width, height, pixelsPerCentimetre, printedAt, name) => {
    const how = printRequests.shift() || 'view';
    const made = how === 'pdf' ? downloadPdf(rgb, width, height, pixelsPerCentimetre, printedAt, name)
                               : showPrintView(rgb, width, height, pixelsPerCentimetre);
    made.then(() => page.printouts++,
              (error) => showStatus(`Druck fehlgeschlagen / printing failed: ${error.message || error}`));
    return true;
  };

  function rgbToRgba(rgb, width, height) {
    const rgba = new Uint8ClampedArray(width * height * 4);
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      rgba[j] = rgb[i];
      rgba[j + 1] = rgb[i + 1];
      rgba[j + 2] = rgb[i + 2];
      rgba[j + 3] = 255;
    }
    return new ImageData(rgba, width, height);
  }

  async function showPrintView(rgb, width, height, pixelsPerCentimetre) {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    picture.getContext('2d').putImageData(rgbToRgba(rgb, width, height), 0, 0);
    const blob = await new Promise((resolve) => picture.toBlob(resolve, 'image/png'));
    const image = document.getElementById('printout-picture');
    if (image.src) URL.revokeObjectURL(image.src);
    image.src = URL.createObjectURL(blob);
    image.style.width = `${(width / pixelsPerCentimetre).toFixed(3)}cm`;
    image.style.height = `${(height / pixelsPerCentimetre).toFixed(3)}cm`;
    await image.decode();
    document.body.classList.add('printout');
    window.print();
  }

  // pdf-lib (bundled by the build) is read only when the first PDF is made.
  let pdfLib = null;
  function loadPdfLib() {
    pdfLib = pdfLib || new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'pdf-lib.min.js';
      script.onload = () => resolve(window.PDFLib);
      script.onerror = () => reject(new Error('pdf-lib.min.js'));
      document.head.appendChild(script);
    });
    return pdfLib;
  }

  // The page the window's printout writes: A4 landscape, the picture as one RGB image of its
  // pixels (never smoothed), centred at `pixelsPerCentimetre`; the machine's time as its date.
  async function downloadPdf(rgb, width, height, pixelsPerCentimetre, printedAt, name) {
    const { PDFDocument, pushGraphicsState, concatTransformationMatrix, drawObject, popGraphicsState } = await loadPdfLib();
    const pdf = await PDFDocument.create();
    const [pageWidth, pageHeight] = [pageWidthCm * pointsPerCentimetre, pageHeightCm * pointsPerCentimetre];
    const sheet = pdf.addPage([pageWidth, pageHeight]);
    const image = pdf.context.register(pdf.context.flateStream(rgb, {
      Type: 'XObject', Subtype: 'Image', Width: width, Height: height, ColorSpace: 'DeviceRGB', BitsPerComponent: 8,
    }));
    const imageName = sheet.node.newXObject('Screen', image);
    const [w, h] = [width / pixelsPerCentimetre * pointsPerCentimetre, height / pixelsPerCentimetre * pointsPerCentimetre];
    sheet.pushOperators(pushGraphicsState(), concatTransformationMatrix(w, 0, 0, h, (pageWidth - w) / 2, (pageHeight - h) / 2),
                        drawObject(imageName), popGraphicsState());
    const date = new Date(printedAt);  // local time, as the machine's clock
    pdf.setTitle('Kurvino');
    pdf.setCreator('Kurvino');
    pdf.setProducer('Kurvino');
    pdf.setCreationDate(date);
    pdf.setModificationDate(date);
    const bytes = await pdf.save({ useObjectStreams: false });
    download(new Blob([bytes], { type: 'application/pdf' }), name);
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
    sound(toneHz);
  }

  // A silent speaker costs nothing: the audio rests until the next tone.
  function restWhenSilent() {
    clearTimeout(restTimer);
    restTimer = setTimeout(() => {
      if (audio && toneHz === 0 && beepsUntil <= audio.currentTime) audio.suspend();
    }, 1000);
  }

  // What the speaker played, for the tests: "tone HZ", "off", "beep" as kurvino-script logs them.
  page.setTone = (hz) => {
    page.played.push(hz > 0 ? `tone ${hz}` : 'off');
    toneHz = hz;
    sound(hz);
  };

  function sound(hz) {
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
  }

  // About 900 Hz for 0.15 s; beeps in a row stay apart by a short pause.
  page.beep = () => {
    page.played.push('beep');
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
    keys.focus();
  });
  // The speaker's volume now (the tests' view of the mute button); null before sound has started.
  page.volume = () => (master ? master.gain.value : null);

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

  document.getElementById('png').addEventListener('click', () => print('png'));
  document.getElementById('print').addEventListener('click', () => print('view'));
  document.getElementById('pdf').addEventListener('click', () => print('pdf'));
  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);

  page.programEnded = (exitCode) => {
    page.ended = true;
    showStatus('Programm beendet; neu laden startet es wieder / program ended; reload to start again');
    status.onclick = null;
  };

  // ---- Offline ---------------------------------------------------------------------------------
  // The service worker keeps the page's files for visits without the network (service-worker.js).
  if ('serviceWorker' in navigator && !benchMode) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }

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
