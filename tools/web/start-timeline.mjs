// Where a busy-kitchen program's first picture goes, in the same browser as tools/web/busy-kitchen.mjs:
// the page's fetches, the WebAssembly's compile, the WebGL context, the uploads and the first frame,
// on the page's clock from the address being opened, each run's and their medians; then, from the
// last run's CPU profile up to the end of the first frame's callback, the functions that took the
// most (build with --profiling-funcs for names; TOP=N of them, FOCUS=NAME only those under NAME).
//   node tools/web/start-timeline.mjs DIR [RUNS] [floor|engine ...]     (VERBOSE=1: every mark)
import { openBenchBrowser } from './bench-browser.mjs';
import { serveSite } from './serve.mjs';

const [dir, runsText, ...asked] = process.argv.slice(2);
const runs = Number(runsText || 3);
const programs = asked.length ? asked : ['floor', 'engine'];
const server = await serveSite(dir, 0);

// Installed before the page's own scripts: times what the program asks of the browser.
function hooks() {
  const marks = (window.startMarks = []);
  const spent = (window.startSpent = {});
  const mark = (name) => marks.push([name, performance.now()]);
  const timed = (owner, name, label) => {
    const original = owner[name];
    if (!original) return;
    owner[name] = function (...args) {
      const start = performance.now();
      try { return original.apply(this, args); } finally {
        const s = (spent[label] ||= { ms: 0, calls: 0 });
        s.ms += performance.now() - start;
        s.calls += 1;
      }
    };
  };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    mark(`getContext(${args[0]}, ${JSON.stringify(args[1])}) start`);
    const context = getContext.apply(this, args);
    mark(`getContext(${args[0]}) end`);
    return context;
  };
  for (const gl of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ['texImage2D', 'texSubImage2D', 'compileShader', 'linkProgram', 'getProgramParameter',
                        'getShaderParameter', 'drawArrays', 'drawElements', 'bufferData', 'bufferSubData'])
      timed(gl, name, `gl.${name}`);
  }
  for (const name of ['instantiateStreaming', 'instantiate', 'compileStreaming', 'compile']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      mark(`WebAssembly.${name} start`);
      return original.apply(this, args).then((r) => { mark(`WebAssembly.${name} done`); return r; });
    };
  }
  const requestFrame = window.requestAnimationFrame.bind(window);
  let frames = 0;
  window.requestAnimationFrame = (callback) => requestFrame(function startTimelineFrame(time) {
    const n = frames++;
    if (n < 2) mark(`frame ${n} start`);
    callback(time);
    if (n < 2) mark(`frame ${n} end`);
  });
  addEventListener('DOMContentLoaded', () => mark('DOMContentLoaded'));
}

async function run(program) {
  const { page, close } = await openBenchBrowser();
  await page.evaluateOnNewDocument(hooks);
  const cdp = await page.target().createCDPSession();
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  const line = new Promise((resolve) => page.on('console', (m) => m.text().startsWith('BK ') && resolve(m.text())));
  await cdp.send('Profiler.start');
  await page.goto(`http://127.0.0.1:${server.address().port}/bench.html?program=${program}`);
  const text = await line;
  const { profile: cpu } = await cdp.send('Profiler.stop');
  const seen = await page.evaluate(() => ({
    marks: startMarks, spent: startSpent,
    resources: performance.getEntriesByType('resource').map((r) => [r.name.split('/').pop(), r.fetchStart, r.responseStart, r.responseEnd, r.transferSize]),
    nav: performance.getEntriesByType('navigation').map((r) => [r.responseEnd, r.domContentLoadedEventEnd])[0],
  }));
  await close();
  return { program, first: Number(/first_frame_ms=([0-9.]+)/.exec(text)[1]), cpu, ...seen };
}

// Inclusive time of each function over the samples up to the end of the first frame's callback
// (FOCUS=NAME: only those under that function).
const focus = process.env.FOCUS;
function firstFrameFunctions(cpu) {
  const byId = new Map(cpu.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of cpu.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const stackOf = (id) => {
    const names = [];
    for (let at = id; at !== undefined; at = parent.get(at)) names.push(byId.get(at).callFrame.functionName || '(anonymous)');
    return names;
  };
  const inclusive = new Map();
  let inFrame = false, total = 0;
  for (let i = 0; i < cpu.samples.length; ++i) {
    const stack = stackOf(cpu.samples[i]);
    const framing = stack.includes('startTimelineFrame');
    if (inFrame && !framing) break;
    inFrame ||= framing;
    if (focus && !stack.includes(focus)) continue;
    const ms = (cpu.timeDeltas[i + 1] ?? 0) / 1000;
    total += ms;
    for (const name of new Set(stack)) inclusive.set(name, (inclusive.get(name) || 0) + ms);
  }
  return { total, top: [...inclusive].filter(([n]) => n !== '(root)').sort((a, b) => b[1] - a[1]).slice(0, Number(process.env.TOP || 45)) };
}

// The moments every run has, for the medians at the end.
const moments = {
  'wasm fetched': (t) => t.resources.find(([name]) => name.endsWith('.wasm'))?.[3],
  'wasm ready': (t) => t.marks.filter(([name]) => / done$/.test(name)).pop()?.[1],
  'context asked': (t) => t.marks.find(([name]) => name.startsWith('getContext') && name.endsWith('start'))?.[1],
  'context made': (t) => t.marks.find(([name]) => name.startsWith('getContext') && name.endsWith('end'))?.[1],
  'frame 0 start': (t) => t.marks.find(([name]) => name === 'frame 0 start')?.[1],
  'frame 0 end': (t) => t.marks.find(([name]) => name === 'frame 0 end')?.[1],
};
const seenMoments = Object.fromEntries(programs.map((p) => [p, []]));
const median = (a) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
for (let r = 0; r < runs; ++r) {
  for (const program of programs) {
    const t = await run(program);
    const at = Object.fromEntries(Object.entries(moments).map(([name, f]) => [name, f(t)]));
    seenMoments[program].push({ ...at, 'first picture': t.first });
    console.log(`${program} run ${r + 1}: ` + Object.entries(at).map(([n, v]) => `${n} ${v?.toFixed(1)}`).join(', ') +
                `, first_frame_ms ${t.first}`);
    if (process.env.VERBOSE) {
      for (const [name, start, response, end, size] of t.resources)
        console.log(`  fetch ${name}: ${start.toFixed(1)} .. first byte ${response.toFixed(1)} .. ${end.toFixed(1)} (${size} B)`);
      for (const [name, when] of t.marks) console.log(`  ${when.toFixed(1)} ${name}`);
      for (const [name, s] of Object.entries(t.spent)) console.log(`  ${name}: ${s.ms.toFixed(1)} ms in ${s.calls} calls`);
    }
    if (r === runs - 1 && Number(process.env.TOP || 45) > 0) {
      const { total, top } = firstFrameFunctions(t.cpu);
      console.log(`  profile up to the first frame's end: ${total.toFixed(1)} ms sampled`);
      for (const [name, ms] of top) console.log(`    ${ms.toFixed(1).padStart(7)}  ${name}`);
    }
  }
}
for (const program of programs) {
  const all = seenMoments[program];
  console.log(`${program}, medians of ${all.length}: ` +
              Object.keys(all[0]).map((n) => `${n} ${median(all.map((m) => m[n] ?? NaN)).toFixed(1)}`).join(', '));
}
server.close();
