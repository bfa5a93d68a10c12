// The game in a real browser: Debian's Chromium, headless, driven through puppeteer-core against the
// built site, as a child on a tablet would play it.
//   node tools/web/browser-test.mjs SITE_DIR NATIVE_GAME_BINARY
// Chromium is found on the PATH (or CHROMIUM names it). Prints one line per case and a closing
// "N passed, N failed" line; exits 1 when any case failed.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from './serve.mjs';

const [site, nativeGame] = process.argv.slice(2);
if (!site || !nativeGame) {
  console.error('usage: node tools/web/browser-test.mjs SITE_DIR NATIVE_GAME_BINARY');
  process.exit(2);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on the PATH (set CHROMIUM)');
}

const server = await serveSite(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'nk-chromium-'));
const browser = await puppeteer.launch({
  executablePath: findChromium(),
  headless: true,
  userDataDir: profile,
  args: [
    // Chromium will not start as root with its sandbox; a user's run keeps it.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    // WebGL drawn in software, as there is no GPU here.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ],
});

const tablet = { width: 1024, height: 768, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A page of the game with ?args=ARGS; its console lines are collected as they come.
async function openGame(args, viewport = tablet, page = null) {
  page = page || (await browser.newPage());
  await page.setViewport(viewport);
  const lines = page.lines || [];
  if (!page.lines) {
    page.lines = lines;
    page.on('console', (m) => lines.push(m.text()));
    page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  }
  lines.length = 0;
  await page.goto(`${origin}/?args=${encodeURIComponent(args)}`, { waitUntil: 'load' });
  page.waitForLine = async (pattern, ms = 20000) => {
    for (const until = Date.now() + ms; Date.now() < until; await sleep(50)) {
      const line = lines.find((l) => pattern.test(l));
      if (line) return line;
    }
    throw new Error(`no console line ${pattern} within ${ms} ms; last lines:\n  ` + lines.slice(-8).join('\n  '));
  };
  page.exitStatus = () => page.evaluate(() => document.body.dataset.exitStatus);
  return page;
}

// The files the page keeps in the browser's storage (the data folder's IndexedDB database): each
// path with its text.
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/libsdl');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = {};
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const cursor = store.openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(files);
        files[String(at.key)] = at.value.contents ? new TextDecoder().decode(at.value.contents) : '';
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
  }));
}

async function touchDrag(page, from, to, steps = 20) {
  await page.touchscreen.touchStart(from.x, from.y);
  await sleep(100);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await sleep(30);
  }
  await sleep(100);
  await page.touchscreen.touchEnd();
}

const cases = [];
const test = (name, body) => cases.push({ name, body });

test('the headless autoplay of a dish prints the native line for the same seed', async () => {
  const data = mkdtempSync(join(tmpdir(), 'nk-native-'));
  const native = execFileSync(nativeGame, ['--headless', '--autoplay', '--dishes', '1', '--seed', '4', '--data-dir', data],
                              { encoding: 'utf8' }).split('\n').filter((l) => l.startsWith('dish '));
  rmSync(data, { recursive: true, force: true });
  const page = await openGame('--headless --autoplay --dishes 1 --seed 4');
  await page.waitForLine(/^dish 1:/, 60000);
  for (let i = 0; i < 100 && (await page.exitStatus()) === undefined; ++i) await sleep(50);
  const web = page.lines.filter((l) => l.startsWith('dish '));
  if (JSON.stringify(web) !== JSON.stringify(native))
    throw new Error(`web ${JSON.stringify(web)} != native ${JSON.stringify(native)}`);
  if ((await page.exitStatus()) !== '0') throw new Error(`exit status ${await page.exitStatus()}`);
  await page.close();
});

// The coins the page's saved game holds, read by the game itself after a reload.
async function savedCoins(page) {
  await openGame('--print-prefs', tablet, page);
  for (let i = 0; i < 200 && (await page.exitStatus()) === undefined; ++i) await sleep(50);
  const line = page.lines.find((l) => l.startsWith('TotalScore='));
  return line ? Number(line.slice('TotalScore='.length)) : 0;
}

test('a one-finger drag in a tablet viewport makes the first mixing drop, whose coins outlast a reload', async () => {
  const page = await browser.newPage();
  const before = await savedCoins(page);
  await openGame('--scene MixingScene --trace -', tablet, page);
  await page.waitForLine(/"event":"first_frame"/);
  await sleep(3000);  // the hand comes to the milk
  // The milk carton to the middle of the bowl, as the scene stands in a 1024x768 window.
  await touchDrag(page, { x: 790, y: 440 }, { x: 510, y: 440 });
  await page.waitForLine(/hit is::milk/, 5000);
  // The coins fly to the counter and are saved within half a second of landing (game time) ...
  const landed = JSON.parse(await page.waitForLine(/"event":"coins_changed"/, 10000));
  if (landed.total !== before + 2) throw new Error(`the counter shows ${landed.total}, not ${before} + 2`);
  const saved = JSON.parse(await page.waitForLine(/"event":"prefs_saved"/, 2000));
  if (saved.t - landed.t > 0.5) throw new Error(`saved ${saved.t - landed.t} s after the coins came`);
  // ... then copied whole to the browser's storage, with no temporary file left there.
  let files = {};
  const prefs = () => Object.entries(files).find(([path]) => path.endsWith('/prefs.json'))?.[1] || '';
  for (let i = 0; i < 40 && !prefs().includes(`"TotalScore": ${before + 2}`); ++i) {
    await sleep(50);
    files = await storedFiles(page);
  }
  if (!prefs().includes(`"TotalScore": ${before + 2}`)) throw new Error('storage holds ' + JSON.stringify(files));
  if (Object.keys(files).some((f) => f.endsWith('.tmp'))) throw new Error('a temporary file in storage');
  const after = await savedCoins(page);
  if (after !== before + 2) throw new Error(`${after} coins saved, not ${before} + 2 for the milk`);
  await page.close();
});

test('a second finger during a drag of the milk moves nothing, and the milk still drops', async () => {
  const page = await openGame('--scene MixingScene --trace -');
  await page.waitForLine(/"event":"first_frame"/);
  await sleep(3000);  // the hand comes to the milk
  const glide = async (finger, from, to, steps = 10) => {
    for (let i = 1; i <= steps; ++i) {
      await finger.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
      await sleep(30);
    }
  };
  const milk = await page.touchscreen.touchStart(790, 440);
  await sleep(100);
  await glide(milk, { x: 790, y: 440 }, { x: 650, y: 440 });
  // A second finger on the flour carries it to the bowl too, and is still down when the milk drops.
  const flour = await page.touchscreen.touchStart(935, 480);
  await glide(flour, { x: 935, y: 480 }, { x: 560, y: 420 });
  await glide(milk, { x: 650, y: 440 }, { x: 510, y: 440 });
  await sleep(100);
  await milk.end();
  await page.waitForLine(/hit is::milk/, 5000);
  await glide(flour, { x: 560, y: 420 }, { x: 500, y: 450 }, 5);
  await flour.end();
  await page.waitForLine(/"event":"coins_changed"/, 10000);
  await sleep(1000);
  const hits = page.lines.filter((l) => l.includes('hit is::'));
  if (hits.length !== 1) throw new Error('drops: ' + JSON.stringify(hits));
  const errors = page.lines.filter((l) => l.startsWith('pageerror'));
  if (errors.length) throw new Error(errors.join('\n'));
  if ((await page.exitStatus()) !== undefined) throw new Error(`the game ended with ${await page.exitStatus()}`);
  await page.close();
});

test('the canvas fills 16:9 and 4:3 viewports and follows a rotation', async () => {
  const page = await openGame('--scene MainMenu --trace -', { width: 1280, height: 720 });
  await page.waitForLine(/"event":"first_frame"/);
  // Landscape, a 4:3 tablet, the tablet turned (the same kind of screen: no reload of the page).
  for (const viewport of [{ width: 1280, height: 720 }, { width: 1024, height: 768 }, { width: 768, height: 1024 }]) {
    await page.setViewport(viewport);
    await sleep(500);
    const canvas = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      const c = document.getElementById('canvas');
      return { x: r.x, y: r.y, w: r.width, h: r.height, pw: c.width, ph: c.height };
    });
    const want = { x: 0, y: 0, w: viewport.width, h: viewport.height, pw: viewport.width, ph: viewport.height };
    if (JSON.stringify(canvas) !== JSON.stringify(want))
      throw new Error(`${viewport.width}x${viewport.height}: canvas ${JSON.stringify(canvas)}`);
  }
  await page.close();
});

test('the frames come at the display\'s refresh, not as fast as they can be made', async () => {
  const page = await openGame('--scene MainMenu --trace -', { width: 1280, height: 720 });
  await page.waitForLine(/"event":"first_frame"/);
  await sleep(1000);
  const frames = () => page.lines.filter((l) => l.includes('"event":"frame"')).length;
  const before = frames();
  const rate = await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const start = performance.now();
    const count = () => (performance.now() - start < 2000 ? (++n, requestAnimationFrame(count)) : resolve(n / 2));
    requestAnimationFrame(count);
  }));
  const perSecond = (frames() - before) / 2;
  if (perSecond > rate * 1.15 + 2 || perSecond < rate * 0.5)
    throw new Error(`${perSecond} game frames a second against the display's ${rate}`);
  await page.close();
});

test('a hidden tab pauses the game and saves, runs no frames, and plays on when shown again', async () => {
  const page = await openGame('--scene MainMenu --trace -');
  await page.waitForLine(/"event":"first_frame"/);
  // Another tab in front hides this one, as going to the home screen does on a tablet.
  const other = await browser.newPage();
  await other.bringToFront();
  const paused = JSON.parse(await page.waitForLine(/"event":"game_paused"/, 5000));
  if (paused.reason !== 'background') throw new Error(`paused for ${paused.reason}`);
  const saved = page.lines.findIndex((l) => l.includes('"event":"prefs_saved"') && JSON.parse(l).t >= paused.t);
  if (saved < 0) throw new Error('nothing saved when the tab was hidden');
  const frames = () => page.lines.filter((l) => l.includes('"event":"frame"')).length;
  const hiddenFrames = frames();
  await sleep(500);
  if (frames() > hiddenFrames + 1) throw new Error(`${frames() - hiddenFrames} frames ran in a hidden tab`);
  await page.bringToFront();
  await page.waitForLine(/"event":"game_resumed"/, 5000);
  await other.close();
  await page.close();
});

test('a second visit with the network cut plays from the kept site', async () => {
  const page = await openGame('--scene MainMenu --trace -');
  await page.waitForLine(/"event":"first_frame"/);
  // The first visit's worker has kept every file once it is ready.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.setOfflineMode(true);
  const fromNetwork = [];
  page.on('response', (r) => r.fromServiceWorker() || fromNetwork.push(r.url()));
  await openGame('--scene MainMenu --trace -', tablet, page);
  await page.waitForLine(/"event":"first_frame"/);
  if (fromNetwork.length) throw new Error('from the network: ' + fromNetwork.join(' '));
  await page.setOfflineMode(false);
  await page.close();
});

test('a scene that does not exist shows its message on the page', async () => {
  const page = await openGame('--scene NoSuchScene');
  for (let i = 0; i < 200 && !(await page.evaluate(() => document.body.dataset.problem)); ++i) await sleep(50);
  const problem = await page.evaluate(() => document.body.dataset.problem || '');
  if (!problem.includes('NoSuchScene')) throw new Error(`page says ${JSON.stringify(problem)}`);
  await page.close();
});

let passed = 0, failed = 0;
for (const { name, body } of cases) {
  try {
    await body();
    ++passed;
    console.log(`ok: ${name}`);
  } catch (e) {
    ++failed;
    console.log(`FAILED: ${name}\n  ${e.message}`);
  }
}
await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
