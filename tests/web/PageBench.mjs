// SPDX-License-Identifier: MIT
// Measures the page in headless chromium and prints a table: the module's size, the time
// from navigation to the first paint, and the time of one drag step with a shape of 1,024
// vertices, from the pointer event to the canvas holding the new picture and to the next
// frame. Rows carry the limit each figure is held to; the exit status is 1 if one is missed.
//   node PageBench.mjs --page <built page folder> [--loads 15] [--steps 200]
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { ServeFolder } from '../../web/serve.mjs';
import { LaunchChromium } from './Browser.mjs';
import { OpenPage } from './Sessions.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    loads: { type: 'string', default: '15' },
    steps: { type: 'string', default: '200' },
  },
});

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// First paint and first contentful paint of fresh loads, in milliseconds from navigation.
async function MeasureLoads(browser, url, loads) {
  const paints = [];
  for (let k = 0; k < loads; ++k) {
    const page = await OpenPage(browser, url, 1);
    paints.push(await page.evaluate(() => new Promise((done) => {
      const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
      const wait = () => (seen() ? done(seen().startTime) : requestAnimationFrame(wait));
      wait();
    })));
    await page.close();
  }
  return paints;
}

// The vertices of a zigzag spiral about the surface's middle: each step runs 5 pixels along
// the spiral and 5 pixels in or out, so that vertex entry keeps every vertex (each lies over
// 4 pixels from the last, and turns it by a right angle).
function SpiralVertices(count) {
  const points = [];
  let angle = 0;
  for (let k = 0; k < count; ++k) {
    const radius = 25 + (85 * k) / count + (k % 2) * 5;
    angle += 5 / radius;
    points.push([132 + radius * Math.cos(angle), 120 + radius * Math.sin(angle)]);
  }
  return points;
}

// A surface pixel of the first shape's fill with none but fill around it, to press on.
async function InsideFirstShape(page) {
  return page.$eval('#picture1', (canvas) => {
    const ratio = canvas.width / 265;
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const isFill = (x, y) => {
      const at = 4 * (Math.round(y * ratio) * canvas.width + Math.round(x * ratio));
      return data[at] === 255 && data[at + 1] === 207 && data[at + 2] === 207;
    };
    for (let y = 120; y < 236; ++y) {
      for (let x = 30; x < 260; ++x) {
        let clear = true;
        for (let dy = -3; dy <= 3 && clear; ++dy) {
          for (let dx = -3; dx <= 3 && clear; ++dx) clear = isFill(x + dx, y + dy);
        }
        if (clear) return [x, y];
      }
    }
    return null;
  });
}

// Per drag step at `count` vertices and device pixel ratio `ratio`, in milliseconds: from the
// event's dispatch to the end of its handling, when the canvas holds the new picture; and
// from the event's creation to the next animation frame, which adds the browser's wait for
// the frame that it aligns pointer moves to.
async function MeasureDragSteps(browser, url, count, steps, ratio) {
  const page = await OpenPage(browser, url, ratio);
  const box = await page.$eval('#picture1', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return { left: rect.left, top: rect.top };
  });
  await page.click('#option1-0');
  for (const [x, y] of SpiralVertices(count)) await page.mouse.click(box.left + x, box.top + y);
  await page.click('#option1-2');
  // The window's capturing listener runs before the page's own, the surface's listener added
  // here after it, once the step is drawn.
  await page.evaluate(() => {
    window.stepTimes = [];
    let dispatched = 0;
    window.addEventListener('pointermove', () => { dispatched = performance.now(); }, true);
    document.getElementById('picture1').addEventListener('pointermove', (event) => {
      if (event.buttons === 0) return;
      const drawn = performance.now() - dispatched;
      requestAnimationFrame((frame) => window.stepTimes.push([drawn, frame - event.timeStamp]));
    });
  });
  const picture = () => page.$eval('#picture1', (canvas) => canvas.toDataURL());
  const before = await picture();
  const inside = await InsideFirstShape(page);
  if (!inside) throw new Error('the first shape has no fill to press on');
  const [x, y] = inside;
  await page.mouse.move(box.left + x, box.top + y);
  await page.mouse.down();
  for (let k = 1; k <= steps; ++k) {
    await page.mouse.move(box.left + x + (k % 20), box.top + y + (k % 7));
    await page.evaluate(() => new Promise(requestAnimationFrame));
  }
  await page.mouse.up();
  if ((await picture()) === before) throw new Error('the drag moved nothing');
  const times = await page.evaluate(() => window.stepTimes);
  await page.close();
  return { drawn: times.map((t) => t[0]), frame: times.map((t) => t[1]) };
}

const server = await ServeFolder(options.page);
const url = `http://127.0.0.1:${server.address().port}/`;
const chromium = await LaunchChromium();
let rows;
try {
  const size = statSync(join(options.page, 'shape-intersect.wasm')).size;
  const paints = await MeasureLoads(chromium.browser, url, Number(options.loads));
  const frame = 1000 / 60;
  rows = [
    ['module size (KB)', size / 1024, 400, size <= 400 * 1024],
    [`first paint, median of ${paints.length} loads (ms)`, Median(paints), 150, Median(paints) <= 150],
    [`first paint, slowest load (ms)`, Math.max(...paints), '', true],
  ];
  for (const ratio of [1, 2]) {
    const drag = await MeasureDragSteps(chromium.browser, url, 1024, Number(options.steps), ratio);
    rows.push(
      [`drag step at 1,024 vertices, ratio ${ratio}: event to canvas, median of ${drag.drawn.length} (ms)`,
       Median(drag.drawn), frame, Median(drag.drawn) < frame],
      [`drag step at 1,024 vertices, ratio ${ratio}: event to canvas, slowest (ms)`,
       Math.max(...drag.drawn), '', true],
      [`drag step at 1,024 vertices, ratio ${ratio}: input to next frame, median (ms)`,
       Median(drag.frame), '', true]);
  }
} finally {
  await chromium.Close();
  server.close();
}
const width = Math.max(...rows.map((row) => row[0].length));
console.log(`${'page in headless chromium'.padEnd(width)}  ${'value'.padStart(8)}  ${'limit'.padStart(8)}`);
for (const [name, value, limit, met] of rows) {
  const shown = typeof limit === 'number' ? limit.toFixed(1) : limit;
  console.log(`${name.padEnd(width)}  ${value.toFixed(1).padStart(8)}  ${shown.padStart(8)}${met ? '' : '  MISSED'}`);
}
process.exit(rows.every((row) => row[3]) ? 0 : 1);
