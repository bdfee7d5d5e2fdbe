// Browser tests of the web bundle: Debian's chromium, headless, WebGL2 through SwiftShader,
// driven by playwright-core; the bundle served on the loopback address by web/serve.py,
// started here. Run: tests/web/run.sh [BUNDLE [SHOTS]] (ctest's browser.games, label
// "browser"); the screenshots stay in build/web/shots.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test, before, after} = require('node:test');
const {Page} = require('./Page');

const bundle = process.env.HEXSCAPE_BUNDLE ||
               path.join(__dirname, '..', '..', 'build', 'web', 'bundle');
let server;

before(async () => { server = await Page.Serve(bundle); });
after(async () => { await Page.Close(server); });

// A phone held upright: touch, 390x844 page pixels at twice the density.
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 2, hasTouch: true,
               isMobile: true};

test('a Classic game is played with touch and continues after a reload', async () => {
  const page = await Page.Open(server, phone, '?scene=GameScene&mode=classic&seed=7&tutorial=off');
  try {
    const start = await page.WaitFor((state) => state.slots && state.slots.length > 0 &&
                                                state.tiles && state.tiles.length === 1);
    assert.equal(start.touchCamera, true, 'a touch screen gets the touch camera');
    assert.deepEqual(start.screen, [780, 1688], 'the canvas fills the page at its density');
    await page.Screenshot('touch-start.png');

    // Tap a slot: the preview stands on it. Tap the preview: it turns, where the tile has
    // another rotation that fits (else the next slot is tried). Hold it: it is placed.
    // Three times.
    let turned = false;
    for (let placed = 1; placed <= 3; ++placed) {
      const state = await page.State();
      const slots = state.slots.slice().sort((a, b) => a.x - b.x || a.y - b.y);
      let preview = null;
      for (const slot of slots) {
        await page.Tap(slot);
        const previewed = await page.WaitFor(
            (s) => s.preview && s.preview.x === slot.x && s.preview.y === slot.y);
        await page.Tap(previewed.preview);
        await page.Frames(10);
        preview = (await page.State()).preview;
        if (preview.rotation !== previewed.preview.rotation) {
          turned = true;
          break;
        }
      }
      await page.Hold(preview, 1600);
      await page.WaitFor((s) => s.tiles.length === placed + 1 && !s.preview);
    }
    assert.ok(turned, 'a tap on the preview turned it at least once');
    const board = await page.State();
    assert.equal(board.tiles.length, 4);
    assert.ok(board.score > start.score, 'the placements scored');

    // The board is drawn where its tiles stand, the sky around it.
    const shot = await page.Screenshot('touch-three-tiles.png');
    for (const tile of board.tiles)
      assert.ok(await page.DiffersFromSky(shot, tile), `tile at ${tile.x}:${tile.y} is drawn`);
    assert.ok(!(await page.DiffersFromSky(shot, {screenX: 40, screenY: 500})),
              'the sky shows away from the board');

    // Pinch to zoom out: the camera goes further from the board.
    const beforePinch = board.camera;
    await page.Pinch({x: 195, y: 450}, 120, 40);
    const pinched = await page.WaitFor((s) => s.camera[1] !== beforePinch[1]);
    assert.ok(pinched.camera[1] > beforePinch[1], 'pinching in moves the camera back');
    assert.deepEqual(await page.page.evaluate(() => [visualViewport.scale, scrollX, scrollY]),
                     [1, 0, 0], 'the page itself neither zooms nor scrolls');
    await page.Screenshot('touch-pinched.png');

    // The page going hidden is the application going to the background: the game is saved
    // into the browser's storage, and a reload continues it on the same board.
    await page.Hide();
    await page.WaitForStorage();
    await page.Reload('?scene=GameScene&mode=classic&seed=8&tutorial=off');
    const resumed = await page.WaitFor((s) => s.tiles && s.tiles.length === 4 && s.slots &&
                                               s.slots.length > 0);
    const key = (t) => `${t.x}:${t.y}:${t.rotation}`;
    assert.deepEqual(resumed.tiles.map(key).sort(), board.tiles.map(key).sort());
    assert.equal(resumed.score, board.score);
    await page.Screenshot('touch-resumed.png');

    // Turned sideways, the canvas follows at the same density.
    await page.page.setViewportSize({width: 844, height: 390});
    await page.WaitFor((s) => s.screen[0] === 1688 && s.screen[1] === 780);

    // WebGL refuses a draw that reads a texture of the frame it draws into; none did.
    const refused = page.console.filter((line) => line.includes('GL_INVALID'));
    assert.deepEqual(refused, [], 'every draw was accepted');
  } finally {
    await page.Close();
  }
});

test('the page opens on the menu, and a tap on Classic starts a game', async () => {
  const page = await Page.Open(server, phone, '?seed=7&tutorial=off');
  try {
    const menu = await page.WaitFor((s) => s.scene === 'MenuScene' &&
                                           s.buttons.some((b) => b.name === 'Classic'));
    const classic = menu.buttons.find((b) => b.name === 'Classic');
    const [width, height] = menu.screen;
    assert.ok(classic.screenX > 0 && classic.screenX < width && classic.screenY > 0 &&
              classic.screenY < height, 'the Classic card lies on the screen of the phone');
    await page.Screenshot('menu.png');
    await page.Tap(classic);
    const game = await page.WaitFor((s) => s.scene === 'GameScene' && s.tiles &&
                                           s.tiles.length === 1 && s.slots && s.slots.length > 0);
    assert.equal(game.touchCamera, true);
    await page.Screenshot('menu-classic-game.png');
  } finally {
    await page.Close();
  }
});

test('a mouse-only page keeps the desktop camera; errors unwind as on the desktop', async () => {
  const page = await Page.Open(server, {viewport: {width: 960, height: 600}},
                               '?scene=GameScene&mode=blitz&seed=7&tutorial=off');
  try {
    const state = await page.WaitFor((s) => s.tiles && s.tiles.length === 1);
    assert.equal(state.touchCamera, false);
    assert.deepEqual(state.screen, [960, 600]);
    // Growing a board is for Classic games: the error is thrown and caught inside the
    // program, which goes on.
    assert.equal(await page.page.evaluate(() => Module._HexscapeGrowBoard(10)), 0);
    await page.Frames(5);
    assert.ok(page.console.some((line) => line.includes('grows in a Classic game only')));
  } finally {
    await page.Close();
  }
});

test('a browser without WebGL2 gets a clear message instead of the game', async () => {
  const page = await Page.Open(server, phone, '', {withoutWebGL2: true});
  try {
    const shown = await page.page.evaluate(() => ({
      state: window.hexscape.state,
      text: document.getElementById('message').textContent,
      loaded: typeof Module !== 'undefined',
    }));
    assert.equal(shown.state, 'failed');
    assert.match(shown.text, /needs WebGL2/);
    assert.equal(shown.loaded, false, 'the game is not even downloaded');
  } finally {
    await page.Close();
  }
});

// The sound plays through the page's audio context, which the browser holds until a gesture
// of the player's: a tap starts it, a hidden page silences it, the page shown again sounds.
test('sound starts with the first tap and rests while the page is hidden', async () => {
  const page = await Page.Open(server, phone, '?scene=GameScene&mode=classic&seed=7&tutorial=off');
  try {
    const start = await page.WaitFor((s) => s.slots && s.slots.length > 0 &&
                                            s.audio.playing > 0);
    assert.equal(start.audio.context, 'suspended', 'no sound before a gesture');
    // Counts the sounds that the page's audio starts from here on.
    await page.Run(() => {
      window.soundsStarted = 0;
      const startSound = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function(...rest) {
        ++window.soundsStarted;
        return startSound.apply(this, rest);
      };
    });

    // The tap itself starts the sound (not the next sound the game starts after it).
    await page.Tap(start.slots[0]);
    const running = await page.WaitFor((s) => s.audio.context === 'running', 10000);
    const sounding = await page.WaitFor((s) => s.audio.seconds > running.audio.seconds + 0.2);
    assert.ok(sounding.audio.playing > 0, 'the music plays');
    // A button clicks when tapped.
    const pause = sounding.buttons.find((b) => b.name === 'Pause Button');
    await page.Tap(pause);
    await page.Until(() => window.soundsStarted > 0);

    await page.Hide();
    const hidden = await page.WaitFor((s) => s.audio.context === 'suspended');
    await page.Frames(3);
    assert.ok((await page.State()).audio.seconds - hidden.audio.seconds < 0.05,
              'a hidden page plays nothing');
    await page.Show();
    const shown = await page.WaitFor((s) => s.audio.context === 'running');
    await page.WaitFor((s) => s.audio.seconds > shown.audio.seconds + 0.2);
    assert.ok(!page.console.some((line) => line.startsWith('page error')), page.console.join('\n'));
  } finally {
    await page.Close();
  }
});

// The strip of upcoming tiles stays a modest part of the bottom left, away from the board
// in the middle and the counter and score at the top, however the screen is held.
test('the pending strip keeps to the bottom left of every screen', async () => {
  const layouts = [
    {name: 'phone upright', options: phone, viewport: phone.viewport},
    {name: 'phone sideways', options: phone, viewport: {width: 844, height: 390}},
    {name: 'desktop', options: {viewport: {width: 1280, height: 720}},
     viewport: {width: 1280, height: 720}},
  ];
  for (const layout of layouts) {
    const page = await Page.Open(server, layout.options,
                                 '?scene=GameScene&mode=classic&seed=7&tutorial=off');
    try {
      await page.page.setViewportSize(layout.viewport);
      const density = layout.options.deviceScaleFactor || 1;
      const size = [layout.viewport.width * density, layout.viewport.height * density];
      await page.WaitFor((s) => s.screen[0] === size[0] && s.screen[1] === size[1] && s.strip &&
                                s.tiles && s.tiles.length === 1);
      await page.Frames(30);  // the models grow into place
      const {strip, tiles, screen: [width, height]} = await page.State();
      const where = `${layout.name}: ${JSON.stringify(strip)} of ${width}x${height}`;
      assert.ok(strip.left >= 0 && strip.bottom >= 0, where);
      assert.ok(strip.right <= width * 0.45 && strip.top <= height * 0.3, where);
      assert.ok(strip.right - strip.left >= Math.min(width, height) * 0.2, `big enough: ${where}`);
      const [tile] = tiles;
      assert.ok(tile.screenX > strip.right || tile.screenY > strip.top, `clear of the board: ${where}`);
      await page.Screenshot(`strip-${layout.name.replace(' ', '-')}.png`);
    } finally {
      await page.Close();
    }
  }
});
