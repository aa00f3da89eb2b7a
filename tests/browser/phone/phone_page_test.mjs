// The phone page in headless Chromium at a phone's size, driven through the DevTools
// protocol: it loads with no request leaving the file, two items ticked by tapping stay
// ticked when the page is reloaded (offline) and when it is closed and opened again,
// "Clear ticks" clears them, and the page follows the phone's dark mode.
//   node phone_page_test.mjs PAGE.htm SCREENSHOT.png
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [pagePath, screenshotPath] = process.argv.slice(2);
const pageUrl = pathToFileURL(pagePath).href;
const failures = [];
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
};

const profile = mkdtempSync(join(tmpdir(), 'grocella-phone-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--allow-file-access-from-files'],
});

// Every request a page makes is recorded; anything but the page itself is refused, so
// nothing can leave the file even if the page tried.
const elsewhere = [];
async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                           hasTouch: true });
  await page.setRequestInterception(true);
  page.on('request', request => {
    if (request.url() === pageUrl) return request.continue();
    elsewhere.push(request.url());
    return request.abort();
  });
  await page.goto(pageUrl, { waitUntil: 'load' });
  return page;
}

const ticked = page => page.$$eval('.item', items => items.map(i => i.classList.contains('ticked')));
const tickedNames = async page =>
  (await page.$$eval('.item', items => items.filter(i => i.classList.contains('ticked'))
                                            .map(i => i.textContent)));

try {
  let page = await openPage();
  const names = await page.$$eval('.item', items => items.map(i => i.textContent));
  check(names.length >= 4, `the page shows the list's items (${names.length})`);
  check(await page.evaluate(() => document.documentElement.scrollWidth <= 390),
        'nothing is wider than the phone');
  const heights = await page.$$eval('.item', items => items.map(i => i.getBoundingClientRect().height));
  check(heights.every(h => h >= 44), `every item is a large tap target (${Math.min(...heights)} px)`);
  check((await page.$$eval('h2', hs => hs.map(h => h.textContent))).join('|') === 'Dairy|Produce|special',
        'categories stand as headings in the printed order');

  const items = await page.$$('.item');
  await items[1].tap();
  await items[3].tap();
  const two = [names[1], names[3]];
  check(JSON.stringify(await tickedNames(page)) === JSON.stringify(two), `tapping ticks ${two.join(', ')}`);
  check(await page.$eval('.item.ticked', i => getComputedStyle(i).textDecorationLine === 'line-through'),
        'a ticked item is struck through');
  const keys = await page.evaluate(() => Object.keys(localStorage));
  check(keys.length === 1 && keys[0].includes('My Shopping List') && keys[0].includes('2026-03-07'),
        `the ticks are kept under the list's name and date (${keys})`);

  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  check(JSON.stringify(await tickedNames(page)) === JSON.stringify(two),
        'reloaded with no network, the two stay ticked');
  await page.close();
  // The browser takes a closed page's last storage writes in on its own time; a person
  // opens the page again no sooner than this.
  await new Promise(resolve => setTimeout(resolve, 500));

  page = await openPage();
  check(JSON.stringify(await tickedNames(page)) === JSON.stringify(two),
        'closed and opened again, the two stay ticked');
  await page.screenshot({ path: screenshotPath, fullPage: true });
  console.log(`screenshot ${screenshotPath}`);

  await page.tap('#clear');
  check((await ticked(page)).every(t => !t), '"Clear ticks" clears every tick');
  await page.reload({ waitUntil: 'load' });
  check((await ticked(page)).every(t => !t), 'and they stay cleared after a reload');

  const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  const light = await background();
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  const dark = await background();
  const level = colour => colour.match(/\d+/g).slice(0, 3).reduce((a, b) => a + Number(b), 0);
  check(level(light) > 600 && level(dark) < 150, `it follows dark mode (${light} -> ${dark})`);
  await page.close();

  check(elsewhere.length === 0, `no request leaves the file (${elsewhere.join(' ') || 'none'})`);
} catch (e) {
  check(false, `the test ran to its end: ${e.stack || e}`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
