// Measures the web bundle in headless chromium (run by hand, not a test):
//   node tests/web/Measure.js [BUNDLE]
// the bundle's files (bytes and gzip), the time from navigation to the first drawn frame
// (median of 5 fresh pages), and the cost of a frame's step on a compact board of 500 tiles
// (App::CompactBoard, as bench/FrameCost builds it) in a 1280x720 page, with the frames the
// page draws per second.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {Page} = require('./Page');

const bundle = process.argv[2] || path.join(__dirname, '..', '..', 'build', 'web', 'bundle');
const desktop = {viewport: {width: 1280, height: 720}};
const query = '?scene=GameScene&mode=classic&seed=42&tutorial=off';

function Median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The animation frames the page gets through in three seconds, per second.
function DrawnPerSecond(page) {
  return page.page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      ++frames;
      if (performance.now() - start < 3000) requestAnimationFrame(count);
      else resolve(frames / ((performance.now() - start) / 1000));
    };
    requestAnimationFrame(count);
  }));
}

(async () => {
  let total = 0;
  for (const name of ['hexscape.wasm', 'hexscape.js', 'hexscape.data', 'index.html']) {
    const bytes = fs.readFileSync(path.join(bundle, name));
    const gzip = zlib.gzipSync(bytes, {level: 9}).length;
    total += gzip;
    console.log(`${name}: ${bytes.length} bytes, ${gzip} gzip`);
  }
  console.log(`bundle: ${total} bytes gzip (${(total / 1048576).toFixed(2)} MiB)`);

  const server = await Page.Serve(bundle);
  try {
    const firstFrames = [];
    for (let i = 0; i < 5; ++i) {
      const page = await Page.Open(server, desktop, query);
      firstFrames.push(await page.page.evaluate(() => window.hexscape.firstFrameAt));
      await page.Close();
    }
    console.log(`first frame: ${Median(firstFrames).toFixed(0)} ms after navigation (median of ` +
                `${firstFrames.map((t) => t.toFixed(0)).join(', ')})`);

    const page = await Page.Open(server, desktop, query);
    await page.WaitFor((s) => s.slots && s.slots.length > 0);
    await page.Frames(150);
    const opening = await page.State();
    console.log(`first tile: frame step ${opening.frameMilliseconds.toFixed(2)} ms, ` +
                `${(await DrawnPerSecond(page)).toFixed(1)} frames drawn per second`);
    if (!(await page.page.evaluate(() => Module._HexscapeGrowBoard(500))))
      throw new Error(`The board did not grow:\n${page.console.slice(-5).join('\n')}`);
    await page.Frames(150);
    const drawn = await DrawnPerSecond(page);
    const after = await page.State();
    console.log(`500 tiles: ${after.tiles.length} on the board; frame step ` +
                `${after.frameMilliseconds.toFixed(2)} ms (median of 120 frames), ${drawn.toFixed(1)} ` +
                `frames drawn per second`);
    await page.Close();
  } finally {
    await Page.Close(server);
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
