// SPDX-License-Identifier: MIT
// The system's chromium, headless, for the page's tests and benchmarks: found on PATH or
// named by SHAPES_CHROMIUM, started with a fresh profile and nothing that reaches out to the
// network, and driven by puppeteer-core, which never downloads a browser of its own.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The chromium executable: SHAPES_CHROMIUM if set, else the first chromium on PATH.
export function ChromiumPath() {
  if (process.env.SHAPES_CHROMIUM) return process.env.SHAPES_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(folder || '.', 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium is not on PATH (scripts/setup.sh installs it; SHAPES_CHROMIUM may name it)');
}

// A headless chromium with a profile of its own; Close() ends it and removes the profile.
export async function LaunchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'shape-intersect-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
    // Screenshots in the page's own colours, with no display profile applied.
    '--force-color-profile=srgb',
  ];
  // The sandbox cannot start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: ChromiumPath(),
    headless: true,
    args,
    ignoreDefaultArgs: ['--user-data-dir'],
  });
  return {
    browser,
    async Close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
