// make web-test: the web page (build/web) served from 127.0.0.1 and driven in the system's headless
// Chromium. The scenario scripts of scenarios/ run natively in kurvino-script first; their `snap png`
// pictures are what the page's canvas must show at the same points, read back pixel by pixel, and
// their `snap tones` logs what the page's speaker must have played. Typed text goes in as on a
// German keyboard (^, â and é through dead keys); the scenarios named "touch" run with touch, their
// keys from the on-screen row and their clicks as taps. Besides: the curve of y = x², the page's
// buttons, the printout (the PDF against the screen's pixels, the print view's page), the page after
// its network is cut and after an update on the server, mute. Then the page's benchmark is compared
// with the native one and the waiting main menu's processor use is measured: the two speed figures
// are printed with their targets as met or not met; they never decide the run, which other work on
// the machine slows.
//
// node run-web-test.mjs [--bench | --idle] PAGE_DIR KURVINO_SCRIPT SWEEP_BENCH OUT_DIR
// --bench: only the speed figures (make bench-web), no scenarios; --idle: only the waiting page's.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const idleOnly = process.argv[2] === '--idle';
const benchOnly = process.argv[2] === '--bench' || idleOnly;
const [pageDir, scriptTool, benchTool, outDir] = process.argv.slice(benchOnly ? 3 : 2).map((arg) => path.resolve(arg));
if (!outDir) {
  console.error('usage: node run-web-test.mjs [--bench | --idle] PAGE_DIR KURVINO_SCRIPT SWEEP_BENCH OUT_DIR');
  process.exit(2);
}
const scenarioDir = path.join(path.dirname(fileURLToPath(import.meta.url)), 'scenarios');
const scenarios = benchOnly ? [] : fs.readdirSync(scenarioDir).filter((name) => name.endsWith('.kvs')).sort();
// The scenarios run with touch: their keys from the on-screen row, their clicks as taps.
const touchScenario = (name) => name.includes('touch');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';
// The clock of kurvino-script's start, so that the dates and times on the screens agree.
const scriptStartTime = Date.UTC(1996, 2, 5, 9, 5, 7);
const unitLength = 30;  // when the first scenario draws
// The targets of the two speed figures: the sweep in the page at most 1.5 times the native time, the
// waiting main menu at most 1 % of one core above an empty page.
const sweepRatioTarget = 1.5, idleCpuTarget = 1;
// One measurement of the processor use; the clock ticks of a process's user and system time.
const idleWindowMs = 10000;
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
const testsDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'tests');

// The key names of the scripts as the browser's keyboard names them.
const keyNames = {
  enter: 'Enter', esc: 'Escape', tab: 'Tab', backspace: 'Backspace', space: ' ', up: 'ArrowUp',
  down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', home: 'Home', end: 'End', pgup: 'PageUp',
  pgdn: 'PageDown', ins: 'Insert', del: 'Delete', print: 'PrintScreen',
};
// What a German keyboard types with a dead key: the accent's key, then the letter's (or the blank).
const deadKeys = {
  '^': ['^', ' '], 'â': ['^', 'a'], 'ê': ['^', 'e'], 'î': ['^', 'i'], 'ô': ['^', 'o'], 'û': ['^', 'u'],
  'é': ['´', 'e'], 'á': ['´', 'a'], 'ó': ['´', 'o'], 'ú': ['´', 'u'],
};

let passed = 0, failed = 0;
function report(ok, name, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'not ok'} - ${name}${detail ? `: ${detail}` : ''}`);
}

// The whole run is bounded: a hang ends it as a failure.
const watchdog = setTimeout(() => {
  console.error('web-test: no end after 10 minutes');
  process.exit(1);
}, 10 * 60 * 1000);

fs.rmSync(outDir, { recursive: true, force: true });
const nativeDir = path.join(outDir, 'native'), webDir = path.join(outDir, 'web');
for (const dir of [path.join(nativeDir, 'a'), path.join(nativeDir, 'c'), webDir]) fs.mkdirSync(dir, { recursive: true });

// ---- Native: the scenarios in a row on one pair of drives, as the page keeps them ---------------
for (const name of scenarios) {
  try {
    execFileSync(scriptTool, ['--out', nativeDir, path.join(scenarioDir, name)], {
      cwd: nativeDir, stdio: ['ignore', 'ignore', 'inherit'],
      env: { ...process.env, KURVINO_DRIVE_A: path.join(nativeDir, 'a'), KURVINO_DRIVE_C: path.join(nativeDir, 'c'), COMSPEC: '' },
    });
    report(true, `native ${name}`);
  } catch (error) {
    report(false, `native ${name}`, `kurvino-script exited with ${error.status}`);
  }
}

// A speed figure with its target, printed only: it shows whether the target is met.
function printFigure(label, value, target, unit) {
  console.log(`# ${label}: ${value.toFixed(unit === '%' ? 1 : 2)}${unit}, target at most ${target}${unit}: ` +
              `${value <= target ? 'met' : 'not met'}`);
}

// ---- The page's server ------------------------------------------------------------------------
// python3's http.server on FOLDER at PORT (0: any free one).
async function serve(folder, port) {
  const child = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', folder],
                        { stdio: ['ignore', 'pipe', 'pipe'] });
  const chosen = await new Promise((resolve, reject) => {
    let said = '';
    const timer = setTimeout(() => reject(new Error(`the server did not start: ${said}`)), 10000);
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const match = /port (\d+)/.exec(said);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    });
    child.on('exit', (code) => reject(new Error(`the server ended with ${code}: ${said}`)));
  });
  child.stderr.resume();  // its request log
  return { process: child, port: chosen };
}
const { process: server, port } = await serve(pageDir, 0);
const url = `http://127.0.0.1:${port}/index.html`;

const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--no-sandbox'] });
let exitCode = 1;
try {
  if (!benchOnly) {
    await runPage();
    await runTouchScenarios();
    await checkOffline();
  }
  await measureIdleCpu();
  if (!idleOnly) await runBenchmark();
  exitCode = failed === 0 ? 0 : 1;
} catch (error) {
  report(false, 'web-test', error.stack || String(error));
} finally {
  await browser.close();
  server.kill();
  clearTimeout(watchdog);
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(exitCode);
}

// ---- The scenarios in the page ------------------------------------------------------------------
async function newPage(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 820 }, timezoneId: 'UTC', acceptDownloads: true, ...options });
  // The browser's print dialog, which a headless browser never closes, only counted.
  await context.addInitScript(() => { window.print = () => { window.printDialogs = (window.printDialogs || 0) + 1; }; });
  const page = await context.newPage();
  page.on('pageerror', (error) => report(false, 'page error', error.message));
  return page;
}

async function started(page) {
  await page.waitForFunction(() => window.Kurvino && Kurvino.started, null, { timeout: 30000 });
}

async function runPage() {
  const page = await newPage();
  await page.clock.setFixedTime(scriptStartTime);
  for (const [index, name] of scenarios.filter((name) => !touchScenario(name)).entries()) {
    if (index === 0) {
      await page.goto(url);
    } else {
      // The drives are written back after each save (the first scenario saves); the reload must
      // come after that.
      await page.waitForFunction((first) => (!first || Kurvino.syncs > 0) && !Kurvino.syncing, index === 1, { timeout: 10000 });
      await page.reload();

    }
    await started(page);
    await runScenario(page, name);
    if (index === 0) await checkPageButtons(page);
  }
  await page.context().close();
}

// After the save: the download button gives drive a's graph1.grp as kurvino-script wrote it, the
// upload button puts a file on the chosen drive, and the PNG button downloads the screen.
async function checkPageButtons(page) {
  const saved = fs.readFileSync(path.join(nativeDir, 'a', 'graph1.grp'));
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  const downloaded = fs.readFileSync(await download.path());
  report(download.suggestedFilename() === 'graph1.grp' && downloaded.equals(saved),
         'the download button gives graph1.grp of drive a', `${download.suggestedFilename()}, ${downloaded.length} bytes`);

  await page.selectOption('#drive', 'c');
  await page.setInputFiles('#upload-file', path.join(nativeDir, 'a', 'graph1.grp'));
  await page.waitForFunction(() => FS.readdir('/kurvino/c').includes('graph1.grp'), null, { timeout: 5000 });
  const uploaded = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/kurvino/c/graph1.grp'))));
  report(uploaded.equals(saved), 'the upload button puts graph1.grp on drive c');
  await page.selectOption('#drive', 'a');

  // Without the screen-print driver the print key and both print buttons save the PNG too; a text
  // screen's PNG has the window's 4:3 shape.
  for (const [what, act] of [['the PNG button', () => page.click('#png')], ['the Drucken button', () => page.click('#print')],
                             ['the PDF button', () => page.click('#pdf')], ['the print key', () => page.keyboard.press('PrintScreen')]]) {
    const [picture] = await Promise.all([page.waitForEvent('download'), act()]);
    const png = fs.readFileSync(await picture.path());
    const size = png.length > 24 ? [png.readUInt32BE(16), png.readUInt32BE(20)] : [];
    report(png.subarray(1, 4).toString() === 'PNG' && size.join(' x ') === '640 x 480' && /\.png$/.test(picture.suggestedFilename()),
           `${what} downloads the text screen as a PNG of 640 x 480`, `${picture.suggestedFilename()}, ${size.join(' x ')}`);
  }
  await checkMute(page);
}

// The mute button silences the speaker (the page's volume 0) and gives it back; what is played is
// played all the same.
async function checkMute(page) {
  const volume = () => page.evaluate(() => Kurvino.volume());
  const before = await volume();
  await page.click('#mute');
  const muted = await volume();
  await page.click('#mute');
  const again = await volume();
  report(before > 0 && muted === 0 && again === before, 'the mute button silences the speaker and gives it back',
         `volume ${before}, muted ${muted}, then ${again}`);
}

async function runScenario(page, name, touch = false) {
  await runScenarioFile(page, path.join(scenarioDir, name), name, touch);
}

async function runScenarioFile(page, file, name, touch = false) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  for (const [index, line] of lines.entries()) {
    const [command, ...rest] = line.split(' ');
    const where = `${name}:${index + 1}`;
    if (command === 'key') {
      const key = rest.join(' ');
      await untilWaiting(page, where);
      const name = keyNames[key] || (/^f([1-9]|10)$/.test(key) ? key.toUpperCase() : key);
      if (touch && name.length > 1) await tapOnScreenKey(page, name);
      else await page.keyboard.press(name);
    } else if (command === 'type') {
      await untilWaiting(page, where);
      await typeOnGermanKeyboard(page, line.slice('type '.length));
    } else if (command === 'click') {
      await untilWaiting(page, where);
      await click(page, Number(rest[1]), Number(rest[2]), rest[0], touch);
    } else if (command === 'wheel') {
      await untilWaiting(page, where);
      await wheel(page, Number(rest[0]));
    } else if (command === 'wait') {
      await untilWaiting(page, where);
      await page.waitForTimeout(Number(rest[0]));
    } else if (command === 'snap' && rest[0] === 'png') {
      const shown = await untilCanvasShows(page, rest[1]);
      report(shown.ok, `${where} canvas shows ${rest[1]}`, shown.detail);
      if (rest[1] === 'graph.png') await checkParabola(page);
      if (rest[1] === 'printout.png') await checkPrintout(page);
    } else if (command === 'snap' && rest[0] === 'tones') {
      await untilWaiting(page, where);
      const want = fs.readFileSync(path.join(nativeDir, rest[1]), 'utf8').split('\n').filter(Boolean)
        .map((entry) => entry.slice(entry.indexOf(' ') + 1));
      const played = await page.evaluate(() => Kurvino.played);
      const same = played.length === want.length && played.every((entry, i) => entry === want[i]);
      report(same, `${where} the speaker played ${rest[1]}`, same ? `${played.length} events` :
             `the page played ${played.length} events, kurvino-script ${want.length}; ` +
             `the first difference at ${played.findIndex((entry, i) => entry !== want[i])}: ${played.slice(0, 8).join(', ')}`);
    }
    // Expectations were checked in the native run; the pictures carry them here.
  }
}

// The program has handled what it was given and waits again: it has begun an idle wait in the
// browser since, with no input left (kurvino-page.js counts them).
async function untilWaiting(page, where) {
  const before = await page.evaluate(() => Kurvino.idleWaits);
  try {
    await page.waitForFunction((count) => Kurvino.events.length === 0 && Kurvino.idleWaits > count, before,
                               { timeout: 20000, polling: 10 });
  } catch {
    throw new Error(`${where}: the program does not wait for input`);
  }
}

// A click at X, Y in the driver's units of the mode shown: the middle of that unit on the canvas.
async function click(page, x, y, button, touch = false) {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, textMode: canvas.height === 400 };
  });
  const [unitsX, unitsY, cell] = box.textMode ? [640, 200, 8] : [640, 480, 1];
  if (touch) {
    await page.touchscreen.tap(box.left + (x + cell / 2) / unitsX * box.width, box.top + (y + cell / 2) / unitsY * box.height);
    return;
  }
  await page.mouse.move(box.left + (x + cell / 2) / unitsX * box.width, box.top + (y + cell / 2) / unitsY * box.height);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
  // Off the canvas again: the browser repeats the last position when the picture changes mode,
  // which would move the driver's pointer where kurvino-script leaves it alone.
  await page.mouse.move(1, box.top + box.height + 20);
}

// N steps of the wheel, 100 pixels of scrolling a step, over the canvas's top left pixel: where
// kurvino-script's pointer stands on the graph screen (the close box, off the picture).
async function wheel(page, steps) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  await page.mouse.move(box.left + 0.5 / 640 * box.width, box.top + 0.5 / 480 * box.height);
  await page.mouse.wheel(0, 100 * steps);
  await page.mouse.move(1, box.top + box.height + 20);
}

// Waits up to 10 s until the canvas equals the native picture, blinking cells in their shown
// phase; the text cursor's cell and the mouse pointer are left out, as the native picture has
// neither, and so is the graph screen's readout of the pointer's position. On failure the canvas is kept beside the native pictures.
async function untilCanvasShows(page, name) {
  const expected = fs.readFileSync(path.join(nativeDir, name)).toString('base64');
  const result = await page.evaluate(async ({ expected, timeoutMs }) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${expected}`)).blob());
    const scratch = new OffscreenCanvas(image.width, image.height).getContext('2d');
    scratch.drawImage(image, 0, 0);
    const want = scratch.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const end = performance.now() + timeoutMs;
    let last = '';
    for (;;) {
      if (canvas.width === image.width && canvas.height === image.height) {
        const have = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const masks = [];
        const shown = Kurvino.shown || {};
        const textMode = canvas.height === 400;
        if (shown.cursorColumn > 0) masks.push([(shown.cursorColumn - 1) * 8, (shown.cursorRow - 1) * 16, 8, 16]);
        // The status bar's readout of the pointer's position follows the browser's pointer.
        if (!textMode) masks.push([552, 458, 88, 22]);
        if (shown.pointerShown) {
          masks.push(textMode ? [Math.floor(shown.pointerX / 8) * 8, Math.floor(shown.pointerY / 8) * 16, 8, 16]
                              : [shown.pointerX - 1, shown.pointerY - 1, 18, 22]);
        }
        const masked = (x, y) => masks.some(([mx, my, mw, mh]) => x >= mx && x < mx + mw && y >= my && y < my + mh);
        let differing = 0, firstX = -1, firstY = -1;
        for (let y = 0; y < canvas.height; y++) {
          for (let x = 0; x < canvas.width; x++) {
            const i = 4 * (y * canvas.width + x);
            if ((have[i] !== want[i] || have[i + 1] !== want[i + 1] || have[i + 2] !== want[i + 2]) && !masked(x, y)) {
              if (differing++ === 0) [firstX, firstY] = [x, y];
            }
          }
        }
        if (differing === 0) return { ok: true };
        last = `${differing} pixels differ, the first at (${firstX}, ${firstY})`;
      } else {
        last = `canvas ${canvas.width} x ${canvas.height}, expected ${image.width} x ${image.height}`;
      }
      if (performance.now() > end) return { ok: false, detail: last, png: canvas.toDataURL('image/png') };
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }, { expected, timeoutMs: 10000 });
  if (!result.ok) {
    fs.writeFileSync(path.join(webDir, name), Buffer.from(result.png.split(',')[1], 'base64'));
    result.detail += ` (the canvas is in ${path.join(webDir, name)})`;
  }
  return result;
}

// The curve of y = x² at the unit length of the scenario, looked for at its own pixels: in every
// column from x = -2 to 2 the colour of the first equation lies within a pixel of the rows that
// the curve passes in that column, and not 30 rows below them.
async function checkParabola(page, when = '') {
  const misses = await page.evaluate((unit) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const blue = (x, y) => {
      const i = 4 * (y * canvas.width + x);
      return data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0xaa;
    };
    const row = (x) => -unit * x * x + 239;
    const misses = [];
    for (let column = 319 - 2 * unit; column <= 319 + 2 * unit; column++) {
      const [left, right] = [(column - 319 - 0.5) / unit, (column - 319 + 0.5) / unit];
      const rows = [row(left), row(right)];
      if (left < 0 && right > 0) rows.push(row(0));
      const top = Math.floor(Math.min(...rows)) - 1, bottom = Math.ceil(Math.max(...rows)) + 1;
      let near = false;
      for (let y = top; y <= bottom; y++) near = near || blue(column, y);
      if (!near || blue(column, bottom + 30)) misses.push(column);
    }
    return misses;
  }, unitLength);
  report(misses.length === 0, `${when}the curve lies where y = x² is`, misses.length ? `not so in the columns ${misses.join(', ')}` : '');
}

// ---- Keyboards and touch ------------------------------------------------------------------------
// Text as a German keyboard types it: the dead keys as the browser delivers them on Linux, a
// keydown of "Dead" and a composition that the next key ends with the composed character;
// everything else (umlauts included) as the keys' own text.
async function typeOnGermanKeyboard(page, text) {
  const cdp = await page.context().newCDPSession(page);
  for (const character of text) {
    const dead = deadKeys[character];
    if (!dead) {
      await page.keyboard.type(character);
      continue;
    }
    await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Dead', code: dead[0] === '^' ? 'Backquote' : 'Equal' });
    await cdp.send('Input.imeSetComposition', { text: dead[0], selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Dead', code: dead[0] === '^' ? 'Backquote' : 'Equal' });
    await cdp.send('Input.insertText', { text: character });
  }
  await cdp.detach();
}

// A key of the on-screen row, tapped.
async function tapOnScreenKey(page, name) {
  const key = page.locator(`#touch-keys button[data-key="${name}"]`);
  await key.tap();
}

// The touch scenarios in a page with touch, on drives of their own: the row of on-screen keys is
// shown, and the scenario's keys and clicks go through it and as taps.
async function runTouchScenarios() {
  for (const name of scenarios.filter(touchScenario)) {
    const page = await newPage({ hasTouch: true });
    await page.clock.setFixedTime(scriptStartTime);
    await page.goto(url);
    await started(page);
    const shown = await page.locator('#touch-keys').isVisible();
    report(shown, 'with touch the on-screen keys are shown');
    if (shown) await runScenario(page, name, true);
    await page.context().close();
  }
  const page = await newPage();
  await page.goto(url);
  await started(page);
  report(!(await page.locator('#touch-keys').isVisible()), 'with mouse and keyboard the on-screen keys are hidden');
  await page.context().close();
}

// ---- Printout -----------------------------------------------------------------------------------
// With the screen-print driver loaded on the graph screen: the PDF button gives the window's PDF
// (checked as tests/check-print-pdf checks the window's, against the screen's pixels, and centred
// on the page); the Drucken button and the print key open the browser's print dialog on a page
// that Chromium's own PDF of the print view shows as one A4 landscape page holding the picture
// alone at 21.69 x 16.27 cm, centred.
async function checkPrintout(page) {
  const pixels = path.join(nativeDir, 'printout.pixels');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#pdf')]);
  const pdf = path.join(webDir, 'printout.pdf');
  fs.copyFileSync(await download.path(), pdf);
  let detail = download.suggestedFilename();
  try {
    execFileSync(path.join(testsDir, 'check-print-pdf'), [pdf, pixels], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    detail += `: ${error.stderr.trim()}`;
  }
  report(/^kurvino-\d{8}-\d{6}\.pdf$/.test(download.suggestedFilename()) && !detail.includes(':'),
         'the PDF button gives one A4 landscape page with the screen as one 640 x 480 image at 29.5 pixels/cm', detail);
  reportPlacement('the PDF', pdf);

  for (const [what, act] of [['the Drucken button', () => page.click('#print')], ['the print key', () => page.keyboard.press('PrintScreen')]]) {
    const before = await page.evaluate(() => [window.printDialogs || 0, Kurvino.printouts]);
    await act();
    try {
      await page.waitForFunction(([dialogs, printouts]) => window.printDialogs > dialogs && Kurvino.printouts > printouts, before, { timeout: 10000 });
      report(true, `${what} opens the print dialog`);
    } catch {
      report(false, `${what} opens the print dialog`);
      continue;
    }
    const view = path.join(webDir, 'print-view.pdf');
    await page.pdf({ path: view, preferCSSPageSize: true, printBackground: true });
    const info = execFileSync('pdfinfo', [view], { encoding: 'utf8' });
    const images = execFileSync('pdfimages', ['-list', view], { encoding: 'utf8' }).split('\n').slice(2).filter(Boolean);
    const pages = /^Pages:\s+(\d+)/m.exec(info)?.[1];
    const size = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info);
    const millimetres = size ? [1, 2].map((i) => Number(size[i]) / 72 * 25.4) : [];
    const fields = images[0]?.trim().split(/\s+/) ?? [];
    const a4 = millimetres.length === 2 && Math.abs(millimetres[0] - 297) < 0.5 && Math.abs(millimetres[1] - 210) < 0.5;
    report(pages === '1' && a4 && images.length === 1 && fields[3] === '640' && fields[4] === '480' && fields[9] === 'no',
           `${what}: the print view is one A4 landscape page holding one 640 x 480 image, not interpolated`,
           `${pages} page(s) of ${millimetres.map((mm) => mm.toFixed(1)).join(' x ')} mm; images: ${images.map((row) => row.trim().split(/\s+/).slice(3, 10).join(' ')).join('; ')}`);
    reportPlacement(`${what}: the print view`, view);
  }
}

// Where a PDF's one image lies: the transformation of each drawing of an image (q, Q and cm
// followed through the page's content streams), in centimetres, against 640 x 480 pixels at
// 29.5 pixels/cm centred on A4 landscape.
function reportPlacement(what, file) {
  const data = fs.readFileSync(file);
  const text = data.toString('latin1');
  const boxes = [];
  for (let at = text.indexOf('stream'); at >= 0; at = text.indexOf('stream', at + 6)) {
    const start = at + (text[at + 6] === '\r' ? 8 : 7);
    const end = text.indexOf('endstream', start);
    if (end < 0) break;
    let content;
    try {
      content = zlib.inflateSync(data.subarray(start, end)).toString('latin1');
    } catch {
      content = data.subarray(start, end).toString('latin1');
    }
    if (!/\bDo\b/.test(content)) continue;
    let matrix = [1, 0, 0, 1, 0, 0];
    const stack = [];
    const numbers = [];
    for (const token of content.split(/\s+/)) {
      if (/^-?[\d.]+$/.test(token)) numbers.push(Number(token));
      else {
        if (token === 'q') stack.push(matrix);
        else if (token === 'Q') matrix = stack.pop() || matrix;
        else if (token === 'cm') {
          const [a, b, c, d, e, f] = numbers.slice(-6);
          const [A, B, C, D, E, F] = matrix;
          matrix = [a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D, e * A + f * C + E, e * B + f * D + F];
        } else if (token === 'Do') {
          const [a, , , d, e, f] = matrix;
          boxes.push({ width: Math.abs(a), height: Math.abs(d), left: Math.min(e, e + a), bottom: Math.min(f, f + d) });
        }
        numbers.length = 0;
      }
    }
  }
  const cm = 72 / 2.54;
  const [pageWidth, pageHeight] = [29.7 * cm, 21 * cm];
  const box = boxes[0];
  const ok = boxes.length === 1 && Math.abs(box.width / cm - 640 / 29.5) < 0.01 && Math.abs(box.height / cm - 480 / 29.5) < 0.01 &&
             Math.abs(box.left + box.width / 2 - pageWidth / 2) < 1 && Math.abs(box.bottom + box.height / 2 - pageHeight / 2) < 1;
  report(ok, `${what} holds the picture at 21.69 x 16.27 cm, centred`, box ?
         `${(box.width / cm).toFixed(2)} x ${(box.height / cm).toFixed(2)} cm, left ${(box.left / cm).toFixed(2)} cm, bottom ${(box.bottom / cm).toFixed(2)} cm` +
         (boxes.length !== 1 ? `; ${boxes.length} drawings` : '') : 'no drawing of an image');
}

// ---- Offline and updates ---------------------------------------------------------------------------
// After one visit the page opens with its server gone and draws a typed polynomial; after a
// change of the page on the server, the next visit still shows the kept page and the one after
// that the new one.
async function checkOffline() {
  const copy = path.join(outDir, 'served');
  fs.cpSync(pageDir, copy, { recursive: true });
  let own = await serve(copy, 0);
  const address = `http://127.0.0.1:${own.port}/index.html`;
  const page = await newPage();
  await page.clock.setFixedTime(scriptStartTime);
  await page.goto(address);
  await started(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  own.process.kill();
  await new Promise((resolve) => own.process.on('exit', resolve));
  try {
    await page.reload();
    await started(page);
    await untilCanvasShows(page, 'title.png').then((shown) => report(shown.ok, 'without the network the page shows the title', shown.detail));
    await runKeys(page, 'offline', ['key enter']);
    await untilCanvasShows(page, 'menu.png').then((shown) => report(shown.ok, 'without the network the page shows the main menu', shown.detail));
    await runKeys(page, 'offline', ['key g', 'key g', 'type 1', 'key enter', 'type 2', 'key enter', 'type 0', 'key enter',
                                    'type 0', 'key enter', 'key n', 'key z', 'wait 1000']);
    await checkParabola(page, 'without the network ');
  } catch (error) {
    report(false, 'the page without the network', error.message);
  }

  // A new version on the server: a changed page, and so a changed service worker.
  const indexFile = path.join(copy, 'index.html'), workerFile = path.join(copy, 'service-worker.js');
  fs.writeFileSync(indexFile, fs.readFileSync(indexFile, 'utf8').replace('<title>Kurvino</title>', '<title>Kurvino (neu)</title>'));
  fs.writeFileSync(workerFile, fs.readFileSync(workerFile, 'utf8').replace(/const version = '([^']*)'/, "const version = '$1-new'"));
  own = await serve(copy, own.port);
  const titles = [];
  for (let visit = 0; visit < 2; visit++) {
    await page.goto(address);
    await started(page);
    titles.push(await page.title());
    // The browser looks at the worker at the visit, keeps the new version meanwhile and then
    // throws the old one away.
    for (let tries = 0; tries < 100; tries++) {
      const names = await page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0].endsWith('-new')) break;
      await page.waitForTimeout(200);
    }
  }
  report(titles[0] === 'Kurvino' && titles[1] === 'Kurvino (neu)', 'an update on the server shows from the visit after the next one',
         titles.join(', then '));
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const errors = installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito');
  report(errors.length === 0, 'the page can be installed as an app', errors.join(', ') || 'manifest, icons and service worker as wanted');
  await page.context().close();
  own.process.kill();
}

// Script lines run in the page alone.
async function runKeys(page, where, lines) {
  const file = path.join(outDir, `${where}.kvs`);
  fs.writeFileSync(file, lines.join('\n'));
  await runScenarioFile(page, file, where);
}

// ---- Performance --------------------------------------------------------------------------------
// The same workload natively and in the page by turns, three times each after a first run in the
// page, the best of each compared; three times more when the first three miss the target, since
// another program busy on the machine slows one side or the other.
async function runBenchmark() {
  const page = await newPage();
  const best = (runs, key) => Math.min(...runs.map((run) => run[key]));
  const native = [], web = [];
  // One load of the page: the browser compiles the program's hot code fully only after a while.
  await page.goto(`${url}?bench`);
  await page.waitForFunction(() => Kurvino.bench, null, { timeout: 60000, polling: 100 });
  web.push(await page.evaluate(() => Kurvino.bench));
  for (let round = 0; round < 6; round++) {
    if (round === 3 && best(web, 'sweep_ms') <= sweepRatioTarget * best(native, 'sweep_ms')) break;
    native.push(JSON.parse(execFileSync(benchTool, { encoding: 'utf8' })));
    web.push(await page.evaluate(() => JSON.parse(ccall('kurvino_bench', 'string', [], []))));
  }
  await page.context().close();
  report(native[0].checksum === web[0].checksum, 'the page computes what the native build computes',
         `checksums ${native[0].checksum} and ${web[0].checksum}`);
  const ratio = (key) => best(web, key) / best(native, key);
  for (const [key, label] of [['sweep_ms', 'sweep'], ['evaluator_ms', 'evaluator alone']]) {
    console.log(`# ${label}: web ${best(web, key).toFixed(1)} ms, native ${best(native, key).toFixed(1)} ms, ratio ${ratio(key).toFixed(2)}`);
  }
  printFigure('sweep ratio, web to native', ratio('sweep_ms'), sweepRatioTarget, '');
}

// The processor time of Chromium's processes (all below this one but the server) while the main
// menu waits, over 10 s, as a share of one core, beside that of an empty page; and the time of the
// page's main thread (Chromium's own count).
async function measureIdleCpu() {
  const settleMs = 30000;
  const page = await newPage();
  // The browser settles as long as the page will: its own chores of the first half minute must
  // not count for the empty page and against the waiting one.
  await page.goto('about:blank');
  await page.waitForTimeout(settleMs);
  // Each three times, the median taken: the browser's own chores now and then, and another
  // program busy on the machine, move single ones.
  const median = (runs) => [...runs].sort((a, b) => a.total - b.total)[1];
  const empties = [await processorUse(page), await processorUse(page), await processorUse(page)];
  const empty = median(empties);
  await page.goto(url);
  await started(page);
  await untilWaiting(page, 'title');
  await page.keyboard.press('Enter');
  await untilWaiting(page, 'main menu');
  // The browser compiles the program's code fully in the background over the first half minute,
  // as the code runs: that is the page's start, not its waiting.
  await page.waitForTimeout(settleMs);
  const counts = () => page.evaluate(() => [Kurvino.frames, Kurvino.idleWaits]);
  const before = await counts();
  const runs = [await processorUse(page), await processorUse(page), await processorUse(page)];
  const menu = median(runs);
  const [framesShown, waits] = (await counts()).map((count, i) => (count - before[i]) / 3);
  await page.context().close();
  const own = menu.total - empty.total;
  console.log(`# waiting main menu: Chromium's processes ${runs.map((run) => run.total.toFixed(2)).join(', ')} % of one core (median ${menu.total.toFixed(2)} %), with an empty page ` +
              `${empties.map((run) => run.total.toFixed(2)).join(', ')} % (median ${empty.total.toFixed(2)} %); the page's main thread ${menu.thread.toFixed(2)} %; ` +
              `${framesShown.toFixed(1)} frames and ${waits.toFixed(1)} waits in ${idleWindowMs / 1000} s`);
  printFigure('waiting page above an empty one, of one core', own, idleCpuTarget, '%');
}

async function processorUse(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const mainThread = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const [threadsBefore, mainBefore, wallBefore] = [browserThreadTimes(), await mainThread(), performance.now()];
  await page.waitForTimeout(idleWindowMs);
  const [threadsAfter, mainAfter, wallAfter] = [browserThreadTimes(), await mainThread(), performance.now()];
  await cdp.detach();
  let ns = 0;
  for (const [thread, time] of threadsAfter) ns += time - (threadsBefore.get(thread) || 0);
  const seconds = (wallAfter - wallBefore) / 1000;
  return { total: ns / 1e9 / seconds * 100, thread: (mainAfter - mainBefore) / seconds * 100 };
}

// The time each thread of every process below this one (the server left out) has run, in
// nanoseconds, by process and thread id: the scheduler's own count, far finer than the 10 ms ticks
// of user and system time, which serve where a kernel keeps no such count. A thread that ends
// within a window takes its time with it; the browser's threads live on while a page waits.
function threadRunNs(taskDir) {
  try {
    return Number(fs.readFileSync(`${taskDir}/schedstat`, 'utf8').split(' ')[0]);
  } catch {
    const stat = fs.readFileSync(`${taskDir}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return (Number(fields[11]) + Number(fields[12])) * 1e9 / ticksPerSecond;
  }
}

function browserThreadTimes() {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // ended meanwhile
    }
  }
  const below = (pid) => {
    for (let p = parents.get(pid); p; p = parents.get(p)) if (p === process.pid) return true;
    return false;
  };
  const times = new Map();
  for (const pid of parents.keys()) {
    if (pid === server.pid || !below(pid)) continue;
    try {
      for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
        times.set(`${pid}/${tid}`, threadRunNs(`/proc/${pid}/task/${tid}`));
      }
    } catch {
      // ended meanwhile
    }
  }
  return times;
}
