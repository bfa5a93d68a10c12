// The busy kitchen in the browser, paired: the shared bench's plain SDL2 floor program and the
// engine's busy kitchen, both built with emcc and paced by requestAnimationFrame, each run in a fresh
// headless Chromium (a warm-up pair, then floor, engine, floor, engine ...), in a 1920x1080 page.
//   node tools/web/busy-kitchen.mjs DIR PAIRS     (DIR holds bench.html, floor.js, engine.js and their files)
// Prints each run's BK line with its mean time in a frame's callback (frame_busy_ms), then
// engine/floor per frame (that time), first picture and time between frames as min / median / max.
import { openBenchBrowser } from './bench-browser.mjs';
import { serveSite } from './serve.mjs';

const [dir, pairsText] = process.argv.slice(2);
const pairs = Number(pairsText || 5);
const server = await serveSite(dir, 0);
const median = (a) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function run(program) {
  const { page, close } = await openBenchBrowser();
  const line = new Promise((resolve) => page.on('console', (m) => m.text().startsWith('BK ') && resolve(m.text())));
  await page.goto(`http://127.0.0.1:${server.address().port}/bench.html?program=${program}`);
  const text = await line;
  // The first frame's callback loads the pictures into WebGL: that is in the first picture's time.
  const busy = (await page.evaluate(() => frameBusyMs)).slice(1);  // the page's clock ticks in 0.1 ms: the mean
  await close();
  const field = (name) => Number(new RegExp(`${name}=(-?[0-9.]+)`).exec(text)[1]);
  const frame = busy.reduce((a, b) => a + b, 0) / busy.length;
  console.log(`${program}: ${text} frame_busy_ms=${frame.toFixed(3)}`);
  return { frame, first: field('first_frame_ms'), between: field('loop_ms_per_frame'), checksum: field('checksum') };
}

const frame = [], first = [], between = [];
for (let i = 0; i <= pairs; ++i) {
  const floor = await run('floor');
  const engine = await run('engine');
  if (engine.checksum !== floor.checksum) throw new Error(`checksums differ: ${engine.checksum} ${floor.checksum}`);
  if (i === 0) continue;  // the warm-up pair
  frame.push(engine.frame / floor.frame);
  first.push(engine.first / floor.first);
  between.push(engine.between / floor.between);
}
server.close();
const spread = (a) => {
  const s = [...a].sort((x, y) => x - y);
  return `x${s[0].toFixed(2)} / x${median(s).toFixed(2)} / x${s[s.length - 1].toFixed(2)}`;
};
console.log(`${pairs} pairs, engine/floor (min / median / max): per frame ${spread(frame)}, first picture ${spread(first)}, between frames ${spread(between)}`);
