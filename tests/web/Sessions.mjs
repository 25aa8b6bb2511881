// SPDX-License-Identifier: MIT
// The sessions of sessions.txt (its head says the lines), and their replay on the page as a
// person's pointer and keyboard would make them, through chromium's input events.
import { readFileSync } from 'node:fs';

export const Verdicts = ['（交差）', '（交差していない）'];

// [{ name, events: [{ kind, x, y, button, modifiers, index }] }] in file order.
export function ReadSessions(path) {
  const sessions = [];
  for (const full of readFileSync(path, 'utf8').split('\n')) {
    const words = full.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (words.length === 0) continue;
    const [kind, ...rest] = words;
    if (kind === 'session') {
      sessions.push({ name: rest[0], events: [] });
      continue;
    }
    if (!['mode', 'click', 'press', 'move', 'release'].includes(kind)) {
      throw new Error(`${path}: no such event: ${full}`);
    }
    const event = { kind };
    if (kind === 'mode') event.index = Number(rest[0]);
    else {
      event.x = Number(rest[0]);
      event.y = Number(rest[1]);
      const named = kind === 'move' || kind === 'click' ? rest.slice(2) : rest.slice(3);
      event.button = kind === 'press' || kind === 'release' ? rest[2] : 'left';
      event.modifiers = (named[0] ?? '').split('+').filter(Boolean);
    }
    sessions.at(-1).events.push(event);
  }
  return sessions;
}

const keyOf = { shift: 'Shift', ctrl: 'Control', alt: 'Alt' };

// Opens the page at `url` in a new tab at device pixel ratio `ratio` and waits for the
// start-up scene: its verdict in the title. `watch`, if given, gets the tab before it
// navigates, to listen from the first request on.
export async function OpenPage(browser, url, ratio, watch = () => {}) {
  const page = await browser.newPage();
  await watch(page);
  await page.setViewport({ width: 640, height: 420, deviceScaleFactor: ratio });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction((verdicts) => verdicts.includes(document.title), {}, Verdicts);
  return page;
}

// Replays `events` on the open page. Returns the log as the window's replay writes it: for
// each event the text of the dialog it opened, if any, which is then dismissed with its OK
// button, and the title after it; and how many dialogs came up over the picture as it was
// before their event, as the window's message box does. `afterEvent(index)`, if given, runs
// after each event.
export async function Replay(page, events, afterEvent = async () => {}) {
  const box = await page.$eval('#picture1', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return { left: rect.left, top: rect.top };
  });
  const held = new Set();
  const log = [];
  let overOldPicture = 0;
  const picture = () => page.$eval('#picture1', (canvas) => canvas.toDataURL());
  for (const [index, event] of events.entries()) {
    const before = event.kind === 'press' || event.kind === 'click' ? await picture() : null;
    if (event.kind === 'mode') {
      await page.click(`#option1-${event.index}`);
    } else {
      await HoldKeys(page, held, event.modifiers);
      const x = box.left + event.x;
      const y = box.top + event.y;
      if (event.kind === 'move') await page.mouse.move(x, y);
      if (event.kind === 'press' || event.kind === 'click') {
        await page.mouse.move(x, y);
        await page.mouse.down({ button: event.button });
      }
      if (event.kind === 'release' || event.kind === 'click') {
        await page.mouse.up({ button: event.button });
      }
    }
    if (await page.$eval('#message-box', (box) => box.open)) {
      log.push(`dialog ${await page.$eval('#message-box-text', (text) => text.textContent)}`);
      overOldPicture += before === (await picture());
      await page.click('#message-box button');
      // The press goes on to its repaint once the dialog has closed.
      await page.waitForFunction(() => !document.getElementById('message-box').open);
      await page.evaluate(() => new Promise(requestAnimationFrame));
    }
    log.push(`title ${await page.title()}`);
    await afterEvent(index);
  }
  await HoldKeys(page, held, []);
  return { log, overOldPicture };
}

// Presses and releases modifier keys until exactly `names` are held.
async function HoldKeys(page, held, names) {
  for (const name of [...held]) {
    if (!names.includes(name)) {
      await page.keyboard.up(keyOf[name]);
      held.delete(name);
    }
  }
  for (const name of names) {
    if (!held.has(name)) {
      await page.keyboard.down(keyOf[name]);
      held.add(name);
    }
  }
}

// The canvas's pixels as bytes red, green, blue, alpha, and its size.
export async function CanvasPixels(page) {
  const { width, height, data } = await page.$eval('#picture1', (canvas) => {
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let binary = '';
    for (let k = 0; k < image.data.length; k += 8192) {
      binary += String.fromCharCode(...image.data.subarray(k, k + 8192));
    }
    return { width: canvas.width, height: canvas.height, data: btoa(binary) };
  });
  return { width, height, pixels: Buffer.from(data, 'base64') };
}
