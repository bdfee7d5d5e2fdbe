// The online leaderboards from the browser: a Redis of the test's own and hexscape-leaderboard
// on the loopback address, allowing one page origin. The game's page of that origin signs in,
// reports its new best when it goes to the background, and signs in again after a reload;
// the same page served from another port is refused by the browser and plays on. Skipped
// without redis-server or the server's program (HEXSCAPE_LEADERBOARD_SERVER, else the debug or
// release build's).
'use strict';

const assert = require('node:assert/strict');
const {spawn, spawnSync} = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {test, before, after} = require('node:test');
const {Page} = require('./Page');

const root = path.join(__dirname, '..', '..');
const bundle = process.env.HEXSCAPE_BUNDLE || path.join(root, 'build', 'web', 'bundle');
const serverProgram = process.env.HEXSCAPE_LEADERBOARD_SERVER ||
    ['debug', 'release'].map((preset) => path.join(root, 'build', preset, 'hexscape-leaderboard'))
        .find((candidate) => fs.existsSync(candidate));
const hasRedis = spawnSync('redis-server', ['--version']).status === 0;
const missing = !hasRedis ? 'redis-server is not installed' :
    !serverProgram || !fs.existsSync(serverProgram) ? 'hexscape-leaderboard is not built' : '';

const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 2, hasTouch: true,
               isMobile: true};
const query = '?scene=GameScene&mode=classic&seed=7&tutorial=off';
const processes = [];
let folder;
let leaderboard;
let allowed;
let other;

function Sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

function FreePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Starts `program` and resolves once a line of its output matches `ready`.
function Start(program, args, ready) {
  const child = spawn(program, args, {stdio: ['ignore', 'pipe', 'pipe']});
  processes.push(child);
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`${program} did not start:\n${text}`)), 10000);
    const listen = (chunk) => {
      text += chunk;
      if (ready.test(text)) {
        clearTimeout(timer);
        resolve(child);
      }
    };
    child.stdout.on('data', listen);
    child.stderr.on('data', listen);
    child.on('exit', (code) => reject(new Error(`${program} ended (${code}):\n${text}`)));
  });
}

// The server's own view of the Classic leaderboard's best ten.
async function ClassicTop() {
  const answer = await fetch(`${leaderboard}/v1/leaderboards/leaderboard_classic?top=10`);
  assert.equal(answer.status, 200);
  return (await answer.json()).top;
}

async function LogLine(page, pattern, ms = 20000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const line = page.console.find((text) => pattern.test(text));
    if (line) return line;
    await Sleep(50);
  }
  throw new Error(`No log line like ${pattern}:\n${page.console.slice(-20).join('\n')}`);
}

// Plays one tile onto the first free slot (tap, then hold), so that the game has a score.
async function PlaceOneTile(page) {
  const start = await page.WaitFor((s) => s.tiles && s.tiles.length === 1 && s.slots &&
                                          s.slots.length > 0);
  const slot = start.slots[0];
  await page.Tap(slot);
  await page.WaitFor((s) => s.preview && s.preview.x === slot.x && s.preview.y === slot.y);
  // The preview settles on its slot before it is held.
  await page.Frames(10);
  await page.Hold((await page.State()).preview, 1600);
  const placed = await page.WaitFor((s) => s.tiles.length === 2 && !s.preview);
  assert.ok(placed.score > 0, 'the placement scored');
  return placed.score;
}

before(async () => {
  if (missing) return;
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hexscape-leaderboard-'));
  const redisPort = await FreePort();
  await Start('redis-server', ['--bind', '127.0.0.1', '--port', String(redisPort), '--save', '',
                               '--appendonly', 'no', '--dir', folder], /Ready to accept/);
  const port = await FreePort();
  leaderboard = `http://127.0.0.1:${port}`;
  const settings = {leaderboardServer: leaderboard};
  allowed = await Page.Serve(bundle, settings);
  other = await Page.Serve(bundle, settings);
  const origin = allowed.url.replace(/\/$/, '');
  await Start(serverProgram, ['--port', String(port), '--redis', `127.0.0.1:${redisPort}`,
                              '--allow-origin', origin], /listening/);
});

after(async () => {
  if (missing) return;
  await Page.Close(allowed);
  if (other) other.process.kill();
  for (const child of processes) child.kill();
  fs.rmSync(folder, {recursive: true, force: true});
});

test('the allowed page signs in, reports its best and signs in again after a reload',
     {skip: missing || false}, async () => {
  const page = await Page.Open(allowed, phone, query);
  try {
    const signedIn = await LogLine(page, /Setting filter value [0-9a-f]{32}/);
    const player = signedIn.match(/[0-9a-f]{32}/)[0];
    const score = await PlaceOneTile(page);

    // Going to the background collects the statistics: a new best goes to the server.
    await page.Hide();
    await LogLine(page, new RegExp(`Reported new highscore ${score}`));
    await page.WaitForStorage();
    let top = [];
    for (let i = 0; i < 100 && !top.length; ++i, await Sleep(50)) top = await ClassicTop();
    assert.deepEqual(top, [{playerId: player, name: 'Player', score, rank: 1}]);
    assert.ok(!page.console.some((line) => /Could not report/.test(line)));
    await page.Screenshot('leaderboard-reported.png');

    // The sign-in was kept in the browser's storage: the reloaded page is the same player.
    page.console.length = 0;
    await page.Reload(query);
    const again = await LogLine(page, /Setting filter value [0-9a-f]{32}/);
    assert.equal(again.match(/[0-9a-f]{32}/)[0], player);
  } finally {
    await page.Close();
  }
});

test('a page of another origin is refused, logs it and plays on', {skip: missing || false},
     async () => {
  const earlier = await ClassicTop();
  const page = await Page.Open(other, phone, query);
  try {
    await LogLine(page, /The leaderboard server .* did not answer/);
    await PlaceOneTile(page);
    await page.Hide();
    await LogLine(page, /User is not sighed in! Could not set new highscore/);
    await page.Frames(10);
    assert.deepEqual(await ClassicTop(), earlier, 'nothing arrived from the refused page');
    await page.Screenshot('leaderboard-refused.png');
  } finally {
    await page.Close();
  }
});
