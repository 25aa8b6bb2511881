// SPDX-License-Identifier: MIT
// The page in headless chromium against the Qt window. For each session of the session file,
// at device pixel ratios 1 and 2, the session is replayed on the page with real input events
// and in the window by window_replay; the test then requires, event by event, the same title
// (a verdict) and the same dialogs, and at the end the same back image, pixel for pixel, in
// the canvas; the screen shows the canvas one pixel per screen pixel. The console must stay
// free of errors, and the page opened from disk must say how to serve it.
//   node PageTest.mjs --page <built page folder> --sessions sessions.txt
//        --window-replay <window_replay> --work <scratch folder>
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

import { ServeFolder } from '../../web/serve.mjs';
import { LaunchChromium } from './Browser.mjs';
import { DecodePng } from './Png.mjs';
import { CanvasPixels, OpenPage, ReadSessions, Replay, Verdicts } from './Sessions.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    sessions: { type: 'string' },
    'window-replay': { type: 'string' },
    work: { type: 'string' },
  },
});
const ratios = [1, 2];
const failures = [];
function Check(condition, text) {
  if (!condition) failures.push(text);
  return condition;
}

// The window's pictures and logs of every session at `ratio`, in <work>/window-<ratio>.
function ReplayInWindow(ratio) {
  const folder = join(options.work, `window-${ratio}`);
  // Afresh, so that no picture of an earlier run stands in for a missing one.
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  if (!existsSync(options['window-replay'])) {
    throw new Error(`${options['window-replay']} is missing: build the ci preset first`);
  }
  execFileSync(options['window-replay'], [options.sessions, folder], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(ratio) },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  return folder;
}

// Where two pictures of the same size differ: the count and the first few places.
function Differences(a, b, width) {
  const places = [];
  let count = 0;
  for (let k = 0; k < a.length; k += 4) {
    if (a[k] !== b[k] || a[k + 1] !== b[k + 1] || a[k + 2] !== b[k + 2] || a[k + 3] !== b[k + 3]) {
      if (++count <= 5) places.push(`(${(k / 4) % width}, ${Math.floor(k / 4 / width)})`);
    }
  }
  return { count, places };
}

// Console errors and warnings, failed loads and uncaught exceptions of `page`.
function WatchConsole(page, name) {
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      failures.push(`${name}: console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => failures.push(`${name}: uncaught ${error.message}`));
  page.on('requestfailed', (request) => failures.push(`${name}: failed to load ${request.url()}`));
}

// `suspends`: whether the page's module may wait for the dialog; false hides the browser's
// means for it (JSPI), as a browser without it would.
async function CheckSession(browser, url, session, ratio, windowFolder, suspends = true) {
  const name = `${session.name} at ratio ${ratio}${suspends ? '' : ', dialog without waiting'}`;
  const page = await OpenPage(browser, url, ratio, async (tab) => {
    WatchConsole(tab, name);
    if (!suspends) await tab.evaluateOnNewDocument(() => { delete WebAssembly.Suspending; });
  });
  const { log, overOldPicture } = await Replay(page, session.events);
  const dialogs = log.filter((line) => line.startsWith('dialog ')).length;
  Check(overOldPicture === (suspends ? dialogs : 0),
        `${name}: ${overOldPicture} of ${dialogs} dialogs came up over the picture before the press`);
  const windowLog = readFileSync(join(windowFolder, `${session.name}.log`), 'utf8')
    .split('\n').filter(Boolean);
  for (let k = 0; k < Math.max(log.length, windowLog.length); ++k) {
    if (!Check(log[k] === windowLog[k], `${name}: line ${k + 1} of the log is "${log[k]}", the window's "${windowLog[k]}"`)) break;
  }
  const canvas = await CanvasPixels(page);
  const window = readFileSync(join(windowFolder, `${session.name}.rgba`));
  Check(canvas.width === 265 * ratio && canvas.height === 241 * ratio,
        `${name}: canvas is ${canvas.width} x ${canvas.height}`);
  if (canvas.pixels.length === window.length) {
    const { count, places } = Differences(canvas.pixels, window, canvas.width);
    Check(count === 0, `${name}: ${count} pixels differ from the window's, at ${places.join(' ')}`);
  } else {
    Check(false, `${name}: the canvas holds ${canvas.pixels.length} bytes, the window ${window.length}`);
  }
  await CheckScreen(page, canvas, name);
  await page.close();
  return log;
}

// The page follows a change of the screen's ratio from 1 to 2 after the first event of
// `session` (the page moved to a finer screen): at the end the canvas holds the window's
// picture at ratio 2.
async function CheckRatioChange(browser, url, session, windowFolder) {
  const name = `${session.name}, ratio 1 changed to 2`;
  const page = await OpenPage(browser, url, 1, (tab) => WatchConsole(tab, name));
  const viewport = page.viewport();
  await Replay(page, session.events, async (index) => {
    if (index !== 0) return;
    await page.setViewport({ ...viewport, deviceScaleFactor: 2 });
  });
  const canvas = await CanvasPixels(page);
  const window = readFileSync(join(windowFolder, `${session.name}.rgba`));
  if (Check(canvas.pixels.length === window.length, `${name}: the canvas is ${canvas.width} x ${canvas.height}`)) {
    const { count, places } = Differences(canvas.pixels, window, canvas.width);
    Check(count === 0, `${name}: ${count} pixels differ from the window's, at ${places.join(' ')}`);
  }
  await CheckScreen(page, canvas, name);
  await page.close();
}

// The screen shows the canvas unscaled: a screenshot of its box is its pixels.
async function CheckScreen(page, canvas, name) {
  const element = await page.$('#picture1');
  const shot = DecodePng(await element.screenshot({ type: 'png' }));
  if (!Check(shot.width === canvas.width && shot.height === canvas.height,
             `${name}: the screen shows the canvas at ${shot.width} x ${shot.height}`)) return;
  const { count, places } = Differences(shot.pixels, canvas.pixels, shot.width);
  Check(count === 0, `${name}: ${count} screen pixels differ from the canvas, at ${places.join(' ')}`);
}

// The verdict flips both ways during the sessions, and the dialog comes where the window's box did.
function CheckSessionsCover(logs) {
  const titles = logs.flat().filter((line) => line.startsWith('title '));
  let flips = 0;
  for (let k = 1; k < titles.length; ++k) flips += titles[k] !== titles[k - 1];
  Check(Verdicts.every((verdict) => titles.includes(`title ${verdict}`)), 'some verdict never showed');
  Check(flips >= 2, `the verdict flipped ${flips} times`);
  Check(logs.flat().includes('dialog エラー'), 'no session showed the dialog "エラー"');
}

// Opened from disk, where module scripts and fetches are refused, the page says how to serve it.
async function CheckOpenedFromDisk(browser) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(join(options.page, 'index.html')).href, { waitUntil: 'load' });
  const note = await page.$eval('#serve-note', (note) => (note.hidden ? '' : note.textContent));
  Check(note.includes('scripts/web.sh'), `opened from disk, the page says "${note}"`);
  await page.close();
}

const sessions = ReadSessions(options.sessions);
const server = await ServeFolder(options.page);
const url = `http://127.0.0.1:${server.address().port}/`;
const chromium = await LaunchChromium();
try {
  for (const ratio of ratios) {
    const windowFolder = ReplayInWindow(ratio);
    const logs = [];
    for (const session of sessions) {
      logs.push(await CheckSession(chromium.browser, url, session, ratio, windowFolder));
    }
    CheckSessionsCover(logs);
    for (const session of sessions.filter((session) => session.name === 'message-box')) {
      await CheckSession(chromium.browser, url, session, ratio, windowFolder, false);
    }
    console.log(`ratio ${ratio}: ${sessions.length} sessions replayed`);
  }
  await CheckRatioChange(chromium.browser, url, sessions.find((session) => session.name === 'translate'),
                         join(options.work, 'window-2'));
  await CheckOpenedFromDisk(chromium.browser);
} finally {
  await chromium.Close();
  server.close();
}
for (const failure of failures) console.log(`FAIL ${failure}`);
console.log(failures.length === 0 ? 'page: all checks passed' : `page: ${failures.length} checks failed`);
process.exit(failures.length === 0 ? 0 : 1);
