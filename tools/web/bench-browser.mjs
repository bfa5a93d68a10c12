// The browser a busy-kitchen run opens: a fresh headless Chromium with its own profile, software
// WebGL and nothing of its own running in the background, in a 1920x1080 page. The bench and the
// start timeline use the same one, so their figures can be read together.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const chromium = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

// Returns the browser, its page and close(), which also removes the profile.
export async function openBenchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'nk-bench-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile, protocolTimeout: 300000,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1920,1080'],
  });
  const [page] = await browser.pages();
  await page.setViewport({ width: 1920, height: 1080 });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, page, close };
}
