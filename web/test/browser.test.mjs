// Plays the browser build in headless Chromium as a phone would: a 390x844 viewport at three
// device pixels a point, touch only. Run by ./test; needs the page built (scripts/web-build)
// and Chromium on PATH or in DECANT_CHROMIUM.
//
//   DECANT_PAGE_DIR        the built page (default: build-web/page beside this project)
//   DECANT_SCREENSHOT_DIR  where the screenshots go (default: build-web/screenshots)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolders } from './serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = process.env.DECANT_PAGE_DIR || join(root, 'build-web/page');
const shotDir = process.env.DECANT_SCREENSHOT_DIR || join(root, 'build-web/screenshots');
const scriptDir = join(root, 'tests/scripts');

function findChromium() {
  if (process.env.DECANT_CHROMIUM) return process.env.DECANT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* not this one */ }
  }
  throw new Error('Chromium is not on PATH; install it or set DECANT_CHROMIUM');
}

let server, context, profile;
const problems = [];

before(async () => {
  mkdirSync(shotDir, { recursive: true });
  server = await serveFolders({ '/': pageDir, '/scripts/': scriptDir });
  profile = mkdtempSync(join(tmpdir(), 'decant-chromium-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    // The machine's network is closed: no background fetches that would only fail.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
  });
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// A page whose console errors fail the test that opened it.
async function openPage(query = '') {
  const page = context.pages()[0] || await context.newPage();
  page.removeAllListeners('console');
  page.removeAllListeners('pageerror');
  problems.length = 0;
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  await page.goto(server.url + query);
  return page;
}

function assertCleanConsole() {
  assert.deepEqual(problems, [], 'the browser console showed errors');
}

const probe = (page, question) => page.evaluate((q) => window.decantPage.probe(q), question);

async function until(what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await check();
    if (last) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function gameRunning(page) {
  await page.waitForFunction(() => window.decantPage && window.decantPage.running, null,
                             { timeout: 60000 });
}

// The widget's rectangle once it stands still on the canvas (panels slide and grow in).
async function settled(page, name) {
  let before = null;
  return until(`${name} to settle`, async () => {
    // The middle, since a tile inviting the next tap pulses about it.
    const r = await probe(page, `widget ${name}`);
    const still = !r.error && before && r.w > 0 &&
      Math.abs(r.x + r.w / 2 - (before.x + before.w / 2)) < 1 &&
      Math.abs(r.y + r.h / 2 - (before.y + before.h / 2)) < 1;
    before = r.error ? null : r;
    return still ? r : null;
  });
}

// Taps the widget's middle with a finger, or clicks it when `input` is 'mouse'.
async function tapWidget(page, name, input = 'touch') {
  const rect = await settled(page, name);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const [x, y] = [(rect.x + rect.w / 2) / ratio, (rect.y + rect.h / 2) / ratio];
  if (input === 'mouse') await page.mouse.click(x, y);
  else await page.touchscreen.tap(x, y);
}

// Taps the widget until `done` holds: a widget that is still fading in ignores the tap.
async function tapUntil(page, name, done, input = 'touch', tries = 5) {
  for (let i = 0; i < tries; i++) {
    await tapWidget(page, name, input);
    const end = Date.now() + 2000;
    while (Date.now() < end) {
      if (await done()) return;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`tapping ${name} ${tries} times did nothing`);
}

async function tapBottle(page, k) {
  const p = await probe(page, `bottle ${k}`);
  assert.ok(!p.error, p.error);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap(p.x / ratio, p.y / ratio);
}

// The store's copy reaches the browser's storage after the game's last write.
async function storeSaved(page, after) {
  await until('the store to reach the browser\'s storage', () => page.evaluate((n) => {
    const p = window.decantPage;
    return p.persisted > n && !p.syncing && !p.pending;
  }, after));
}

test('Easy 1 is won with touch and the progress is still there after a reload', async () => {
  const page = await openPage('?seed=1');
  await gameRunning(page);
  await until('the menu', async () => (await probe(page, 'scene')) === 'MainMenu');
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(shotDir, 'web-menu.png') });
  await tapUntil(page, 'PlayButton', async () => !(await probe(page, 'widget EasyButton')).error);
  await tapUntil(page, 'EasyButton', async () => !(await probe(page, 'widget LevelTile1')).error);
  // An interstitial may come between the modes and the levels, as on the desktop, and
  // takes a moment to load.
  await page.waitForTimeout(2000);
  if (!(await probe(page, 'widget AdCloseButton')).error)
    await tapUntil(page, 'AdCloseButton', async () => (await probe(page, 'widget AdCloseButton')).error);
  await tapUntil(page, 'LevelTile1', async () => (await probe(page, 'scene')) === 'Main');
  assert.equal(await probe(page, 'progress Easy'), 0);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(shotDir, 'web-board.png') });
  const persistedBefore = await page.evaluate(() => window.decantPage.persisted);

  for (const [from, to] of [[0, 2], [1, 0], [1, 2]]) {
    await tapBottle(page, from);
    await page.waitForTimeout(150);
    await tapBottle(page, to);
    await page.waitForTimeout(1400);
  }
  await settled(page, 'ContinueButton');
  await page.screenshot({ path: join(shotDir, 'web-complete.png') });
  assert.equal(await probe(page, 'progress Easy'), 1);
  await storeSaved(page, persistedBefore);
  assertCleanConsole();

  await page.reload();
  await gameRunning(page);
  await until('the menu after the reload', async () => (await probe(page, 'scene')) === 'MainMenu');
  assert.equal(await probe(page, 'progress Easy'), 1, 'the win did not survive the reload');
  assertCleanConsole();
});

// The desktop's play scripts, run by the same game in the page, headless on a fresh store.
test('the play scripts pass in the page as on the desktop', async (t) => {
  const scripts = readdirSync(scriptDir).filter((f) => f.endsWith('.script'));
  assert.ok(scripts.length > 0, `no play scripts in ${scriptDir}`);
  for (const file of scripts) {
    const name = file.replace(/\.script$/, '');
    await t.test(name, async () => {
      const page = await openPage(`?script=${name}`);
      const result = await page.waitForFunction(() => window.decantPage && window.decantPage.result,
                                                null, { timeout: 120000 });
      const { status, output } = await result.jsonValue();
      assert.equal(status, 0, `${file} failed in the page:\n${output.join('\n')}`);
      assertCleanConsole();
    });
  }
});

test('the canvas fills the viewport upright and on its side', async () => {
  const page = await openPage('?seed=1');
  await gameRunning(page);
  for (const [width, height] of [[844, 390], [390, 844]]) {
    await page.setViewportSize({ width, height });
    const fits = () => page.evaluate(([w, h]) => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return r.width === w && r.height === h && c.width === w * devicePixelRatio &&
             c.height === h * devicePixelRatio;
    }, [width, height]);
    await until(`the canvas to fill ${width}x${height}`, fits, 10);
    // The interface is laid out again for the new shape: the play button stays on screen.
    const play = await until('the play button', async () => {
      const r = await probe(page, 'widget PlayButton');
      return r.error ? null : r;
    });
    assert.ok(play.x >= 0 && play.y >= 0 && play.x + play.w <= width * 3 && play.y + play.h <= height * 3,
              `the play button ${JSON.stringify(play)} is off the ${width}x${height} screen`);
  }
  // A drag across the page scrolls nothing: every touch belongs to the game.
  const scrolled = await page.evaluate(() => window.scrollY + document.documentElement.scrollTop);
  assert.equal(scrolled, 0);
  assertCleanConsole();
});

test('a hidden tab stops the game, which goes on where it was once shown again', async () => {
  const page = await openPage('?seed=1');
  await gameRunning(page);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible',
                                                          configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await page.waitForTimeout(500);
  await setHidden(true);
  await page.waitForTimeout(100);
  const hiddenAt = await probe(page, 'time');
  await page.waitForTimeout(1000);
  assert.equal(await probe(page, 'time'), hiddenAt, 'the game ran on in a hidden tab');
  await setHidden(false);
  await until('the game to go on', async () => (await probe(page, 'time')) > hiddenAt, 5);
  // The time away is no game time: the clock goes on from where it stopped.
  assert.ok((await probe(page, 'time')) - hiddenAt < 0.5, 'the hidden second counted as play');
  assertCleanConsole();
});

test('a damaged store is set aside with a message and a fresh one takes its place', async () => {
  const page = await openPage('?seed=1');
  await gameRunning(page);
  const saved = await page.evaluate(() => window.decantPage.persisted);
  await page.evaluate(() => {
    const FS = window.Module.FS;
    for (const name of FS.readdir('/decant'))
      if (name.startsWith('store.sqlite3')) FS.writeFile('/decant/' + name, 'not a store at all');
    window.decantPage.persist();
  });
  await storeSaved(page, saved);
  await page.reload();
  await gameRunning(page);
  await until('the menu on a fresh store', async () => (await probe(page, 'scene')) === 'MainMenu');
  const { output, files } = await page.evaluate(() => ({
    output: window.decantPage.output, files: window.Module.FS.readdir('/decant'),
  }));
  assert.ok(output.some((line) => /store .* was unreadable .*; moved it to .* started a fresh store/.test(line)),
            `no line said the store was set aside:\n${output.join('\n')}`);
  assert.ok(files.some((f) => f.startsWith('store.sqlite3') && f !== 'store.sqlite3' &&
                              !f.endsWith('-wal') && !f.endsWith('-journal')),
            `the damaged store was not kept beside the fresh one: ${files.join(', ')}`);
  assert.equal(await probe(page, 'progress Easy'), 0);
  assertCleanConsole();
});

test('More Games opens its https address in a new tab', async () => {
  // The network is closed: whatever the tab asks for gets a stand-in page.
  await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) =>
    route.fulfill({ status: 200, contentType: 'text/html', body: 'stand-in' }));
  const page = await openPage('?seed=1');
  await gameRunning(page);
  await until('the menu', async () => (await probe(page, 'scene')) === 'MainMenu');
  const opened = context.waitForEvent('page', { timeout: 15000 });
  await tapWidget(page, 'MoreGamesButton');
  const tab = await opened;
  assert.match(tab.url(), /^https:\/\//);
  assert.notEqual(tab, page);
  await tab.close();
  await context.unrouteAll();
  assertCleanConsole();
});

test('the sound switch turns the sound off and on, and the choice outlives a reload', async () => {
  const page = await openPage('?seed=1');
  await gameRunning(page);
  await until('the menu', async () => (await probe(page, 'scene')) === 'MainMenu');
  assert.equal(await probe(page, 'sound'), true);
  assert.ok(await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext)),
            'the game opened no sound device in the page');
  const saved = await page.evaluate(() => window.decantPage.persisted);
  await tapUntil(page, 'SoundToggle', async () => (await probe(page, 'sound')) === false);
  await storeSaved(page, saved);
  await page.reload();
  await gameRunning(page);
  await until('the menu after the reload', async () => (await probe(page, 'scene')) === 'MainMenu');
  assert.equal(await probe(page, 'sound'), false, 'the sound came back on after a reload');
  await tapUntil(page, 'SoundToggle', async () => (await probe(page, 'sound')) === true);
  assertCleanConsole();
});

test('a mouse plays as well as a finger', async () => {
  const page = await openPage('?seed=1');
  await gameRunning(page);
  await until('the menu', async () => (await probe(page, 'scene')) === 'MainMenu');
  await tapUntil(page, 'PlayButton', async () => !(await probe(page, 'widget EasyButton')).error,
                 'mouse');
  assertCleanConsole();
});
