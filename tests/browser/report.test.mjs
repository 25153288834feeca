// Opens the report page of a model in headless Chromium and uses it the way a reader would:
// expands the menus and the ribbon by clicking, hovers a pull-down menu, a submenu and a split
// button, switches ribbon tabs, follows a "used by" link into a collapsed section, prints every
// section open, and takes a screenshot that must not be blank. Any console error, script error, failed request or request
// for anything but the page itself and data: URIs fails the test.
//
//   node report.test.mjs CUIKIT_TOOL MODEL_FILE
//
// Exit status: 0 passed, 1 failed, 77 skipped (no Chromium on PATH, or playwright-core not
// installed: run `npm ci --prefix tests/browser`). The test installs nothing itself.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

const SKIP = 77;
const here = path.dirname(fileURLToPath(import.meta.url));

function skip(why) {
  console.log(`SKIP: ${why}`);
  process.exit(SKIP);
}

function onPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir || '.', name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        if (fs.statSync(file).isFile()) return file;
      } catch {}
    }
  }
  return null;
}

// Decodes an 8-bit, non-interlaced RGB or RGBA PNG (what Chromium writes for screenshots) and
// returns its size, how many distinct colours it has, and the share of pixels that differ from
// the top-left one.
export function pngStats(buffer) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (buffer.length < 33 || !buffer.subarray(0, 8).equals(signature)) throw new Error('not a PNG');
  let width = 0, height = 0, depth = 0, colour = 0, interlace = 0;
  const data = [];
  for (let at = 8; at + 8 <= buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      [depth, colour, interlace] = [body[8], body[9], body[12]];
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  if (!width || !height) throw new Error('PNG without a size');
  if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0)
    throw new Error(`PNG layout not handled: depth ${depth}, colour type ${colour}, interlace ${interlace}`);
  const channels = colour === 6 ? 4 : 3;
  const stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(data));
  if (raw.length < (stride + 1) * height) throw new Error('PNG data is short');
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[out + x - channels] : 0;
      const b = y > 0 ? pixels[out - stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[out - stride + x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else if (filter !== 0) throw new Error(`PNG filter ${filter} is unknown`);
      pixels[out + x] = (line[x] + predictor) & 0xff;
    }
  }
  const colours = new Set();
  let differing = 0;
  const first = pixels.readUIntBE(0, 3);
  for (let i = 0; i < pixels.length; i += channels) {
    const rgb = pixels.readUIntBE(i, 3);
    colours.add(rgb);
    if (rgb !== first) ++differing;
  }
  return { width, height, colours: colours.size, inked: differing / (width * height) };
}

const [tool, model] = process.argv.slice(2);
if (!tool || !model) {
  console.error('usage: node report.test.mjs CUIKIT_TOOL MODEL_FILE');
  process.exit(2);
}
if (Number(process.versions.node.split('.')[0]) < 20)
  skip(`node ${process.versions.node} is too old for playwright-core; it needs node 20 or later`);
const executablePath = onPath(['chromium', 'chromium-browser']);
if (!executablePath) skip('chromium is not on PATH (Debian package chromium)');
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  skip(`playwright-core is not installed in ${here}; run the install step: npm ci --prefix tests/browser`);
}

const failures = [];
function check(condition, what) {
  if (!condition) failures.push(what);
  return condition;
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'cuikit-report-browser-'));
const pageFile = path.join(work, 'report.html');
const shotFile = path.join(work, 'report.png');
try {
  execFileSync(tool, ['report', model, '-o', pageFile], { stdio: ['ignore', 'ignore', 'inherit'] });
} catch (error) {
  console.error(`FAIL: ${tool} report ${model} did not write the page (${error.message.split('\n')[0]})`);
  fs.rmSync(work, { recursive: true, force: true });
  process.exit(1);
}
const pageUrl = pathToFileURL(pageFile).href;

const context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
  executablePath,
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run'],
  viewport: { width: 1200, height: 900 },
  timeout: 60000,
});
try {
  context.setDefaultTimeout(15000);
  // Everything the page asks for, from any frame or worker, is checked: only the page's own file
  // and data: URIs may be requested at all.
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('data:') && url.split('#')[0] !== pageUrl)
      failures.push(`request for ${url}`);
  });
  context.on('requestfailed', (request) =>
    failures.push(`request failed: ${request.url()} (${request.failure()?.errorText})`));
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('console', (message) => {
    if (message.type() === 'error') failures.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => failures.push(`script error: ${error.message}`));

  await page.goto(pageUrl, { waitUntil: 'load' });
  // The findings start open; every other section starts collapsed.
  const open = await page.locator('details.sec[open]').evaluateAll((all) => all.map((d) => d.id));
  check(open.length === 1 && open[0] === 'findings', `sections start expanded: ${open}`);

  // Menus: the bar is hidden until the section opens; a pull-down opens on hover, and a submenu
  // opens to the right of the item that holds it.
  const menus = page.locator('details#menus');
  const top = menus.locator('.mbar > .top').first();
  check(!(await top.isVisible()), 'the menu bar shows while its section is collapsed');
  await menus.locator('> summary').click();
  check(await menus.evaluate((d) => d.open), 'clicking the menus summary does not open it');
  if (check(await top.isVisible(), 'the menu bar is not visible after opening its section')) {
    const pulldown = top.locator('> .menu');
    check(!(await pulldown.isVisible()), 'a pull-down menu shows before it is hovered');
    await top.hover();
    if (check(await pulldown.isVisible(), 'hovering the menu bar does not open the pull-down')) {
      const items = pulldown.locator('> .mi');
      check(await items.count() > 0 && await items.first().isVisible(), 'the pull-down shows no item');
      check(/\S/.test(await items.first().getAttribute('title') ?? ''),
            'a menu item does not show what it runs on hover');
      const holder = pulldown.locator('> .mi:has(> .menu)').first();
      if (await holder.count()) {
        const submenu = holder.locator('> .menu');
        check(!(await submenu.isVisible()), 'a submenu shows before its item is hovered');
        await holder.hover();
        if (check(await submenu.isVisible(), 'hovering a submenu item does not open the submenu')) {
          const [outer, inner] = [await holder.boundingBox(), await submenu.boundingBox()];
          check(inner.x >= outer.x + outer.width - 2, 'the submenu does not open beside its item');
          check(await submenu.locator('.mi').first().isVisible(), 'the submenu shows no item');
        }
      }
    }
  }

  // Ribbon: opening the section shows the first tab's panels; clicking each tab shows its own
  // page and no other; hovering a split button opens its list.
  const ribbon = page.locator('details#ribbon');
  const tabs = ribbon.locator('.ribbon > .tabs > button');
  check(!(await ribbon.locator('.page.on .panel').first().isVisible()),
        'a ribbon panel shows while its section is collapsed');
  await ribbon.locator('> summary').click();
  const tabCount = await tabs.count();
  check(tabCount > 0, 'the ribbon shows no tab');
  for (let i = tabCount - 1; i >= 0; --i) {
    const tab = tabs.nth(i);
    await tab.click();
    const pageId = await tab.getAttribute('data-tab');
    const shown = await ribbon.locator('.ribbon > .page').evaluateAll((pages) =>
      pages.filter((p) => getComputedStyle(p).display !== 'none').map((p) => p.id));
    check(shown.length === 1 && shown[0] === pageId,
          `clicking tab ${i} shows pages [${shown}] instead of ${pageId}`);
    check(await tab.evaluate((b) => b.classList.contains('on')), `tab ${i} is not marked as chosen`);
  }
  const panel = ribbon.locator('.ribbon > .page.on .panel').first();
  if (check(await panel.isVisible(), 'no ribbon panel is visible after choosing a tab')) {
    check((await panel.locator('.ptitle').innerText()).trim() !== '', 'the panel shows no title');
    check(await panel.locator('.rb').first().isVisible(), 'the panel shows no button');
  }
  const split = ribbon.locator('.page.on .rb:has(> .menu)').first();
  if (await split.count()) {
    const list = split.locator('> .menu');
    check(!(await list.isVisible()), 'a split button list shows before it is hovered');
    await split.hover();
    check(await list.isVisible() && await list.locator('.mi').first().isVisible(),
          'hovering a split button does not open its list');
  }

  await page.mouse.move(0, 0);
  await page.screenshot({ path: shotFile, fullPage: true });
  const shot = pngStats(fs.readFileSync(shotFile));
  check(shot.width >= 600 && shot.height >= 400, `the screenshot is ${shot.width}x${shot.height}`);
  check(shot.colours >= 16 && shot.inked >= 0.02,
        `the screenshot looks blank: ${shot.colours} colours, ${(shot.inked * 100).toFixed(1)}% inked`);
  console.log(`screenshot ${shot.width}x${shot.height}, ${shot.colours} colours, ` +
              `${(shot.inked * 100).toFixed(1)}% differs from the corner`);

  // Printed, every section shows open by the style sheet alone, however it was left on screen
  // (emulating print media fires no beforeprint event).
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.emulateMedia({ media: 'print' });
  const closedBodies = await page.locator('details:not([open]) > .body').evaluateAll((bodies) =>
    bodies.filter((b) => !b.checkVisibility()).map((b) => b.parentElement.id));
  check(closedBodies.length === 0, `printed, these sections stay closed: ${closedBodies}`);
  check(!(await page.locator('#expand').isVisible()), 'the "Expand all" button is printed');
  await page.emulateMedia({ media: 'screen' });
  check(!(await page.locator('details#macrosec > .body').isVisible()),
        'a collapsed section shows on screen after printing');

  // A "used by" link in the macros table opens the collapsed sections around its target.
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.locator('details#macrosec > summary').click();
  const link = page.locator('#macros a[href^="#at/ribbon/"]').first();
  if (await link.count()) {
    const target = (await link.getAttribute('href')).slice(1);
    await link.click();
    const element = page.locator(`[id="${target}"]`);
    check(await ribbon.evaluate((d) => d.open), 'following a link does not open the ribbon section');
    check(await element.isVisible(), `following a link does not show ${target}`);
    check(await element.evaluate((e) => e.classList.contains('hit')), 'the link target is not marked');
  }
} catch (error) {
  // Playwright's call log follows the first line; its colour codes make no sense in a CTest log.
  const lines = String(error.message).replace(/\x1b\[[0-9;]*m/g, '').split('\n');
  failures.push(`test stopped: ${lines.slice(0, 4).join('\n  ')}`);
} finally {
  await context.close();
}

if (failures.length) {
  for (const failure of failures) console.error(`FAIL: ${failure}`);
  console.error(`page, screenshot and browser profile kept in ${work}`);
  process.exit(1);
}
fs.rmSync(work, { recursive: true, force: true });
console.log('report page: no errors, no outside requests; menus and ribbon expand and show');
