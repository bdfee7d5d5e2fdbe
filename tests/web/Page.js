// The browser tests' hands on the game's page: serves the bundle (web/serve.py on a free
// loopback port), opens it in headless chromium, reads the game's state through its probe
// (Module._HexscapeProbe), and touches it as a player would: taps and holds at the screen
// point of a slot or the preview, pinches, hides and shows the page, reloads it.
//   const server = await Page.Serve(bundle);
//   const page = await Page.Open(server, {hasTouch: true, ...}, '?scene=GameScene');
//   await page.Tap((await page.State()).slots[0]);
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {chromium} = require('playwright-core');

const root = path.join(__dirname, '..', '..');
const chromiumPath = process.env.HEXSCAPE_CHROMIUM || '/usr/bin/chromium';
const shots = process.env.HEXSCAPE_SHOTS || path.join(root, 'build', 'web', 'shots');
const timeout = 60000;

let browser = null;

function Sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

class Page {
  // Starts the bundle's server; resolves with {process, url} once it listens.
  static Serve(bundle) {
    if (!fs.existsSync(path.join(bundle, 'hexscape.wasm')))
      throw new Error(`No web bundle in ${bundle}: build it with ./tools/web.sh --build-only`);
    const server = spawn('python3', [path.join(root, 'web', 'serve.py'), '--quiet', '--port', '0',
                                     bundle], {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
      let text = '';
      server.stdout.on('data', (chunk) => {
        text += chunk;
        const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
        if (address) resolve({process: server, url: address[0]});
      });
      server.on('exit', (code) => reject(new Error(`The bundle's server ended (${code})`)));
    });
  }

  static async Close(server) {
    if (browser) await browser.close();
    browser = null;
    if (server) server.process.kill();
  }

  static async Browser() {
    if (!browser)
      browser = await chromium.launch({
        executablePath: chromiumPath,
        headless: true,
        args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
      });
    return browser;
  }

  // Opens the page in a new browser context (a storage of its own) and waits until the game
  // runs, or until the page says why it does not (withoutWebGL2: the page sees no WebGL2).
  static async Open(server, contextOptions, query, {withoutWebGL2 = false} = {}) {
    const context = await (await Page.Browser()).newContext(contextOptions);
    const page = await context.newPage();
    const console = [];
    page.on('console', (message) => console.push(message.text()));
    page.on('pageerror', (error) => console.push(`page error: ${error.message}`));
    if (withoutWebGL2)
      await page.addInitScript(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
          return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
        };
      });
    const opened = new Page(server, context, page, console, contextOptions);
    await opened.Goto(query);
    return opened;
  }

  constructor(server, context, page, console, options) {
    this.server = server;
    this.context = context;
    this.page = page;
    this.console = console;
    this.touch = !!options.hasTouch;
  }

  async Goto(query) {
    await this.page.goto(this.server.url + query);
    await this.Until(() => window.hexscape.state !== 'loading');
  }

  // Resolves with what `fn(arg)` gives in the page. Unlike playwright's evaluate, this is no
  // gesture of the player's: only taps, clicks and keys are, as in a player's browser (where
  // the page's sound waits for one).
  async Run(fn, arg) {
    if (!this.session) this.session = await this.context.newCDPSession(this.page);
    const {result, exceptionDetails} = await this.session.send('Runtime.evaluate', {
      expression: `(${fn})(${JSON.stringify(arg)})`, returnByValue: true, awaitPromise: true,
      userGesture: false,
    });
    if (exceptionDetails)
      throw new Error(`In the page: ${exceptionDetails.exception?.description ||
                                      exceptionDetails.text}`);
    return result.value;
  }

  // Polls until `fn(arg)` holds in the page (a page still loading counts as not yet).
  async Until(fn, arg) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if (await this.Run(fn, arg).catch(() => false)) return;
      await Sleep(50);
    }
    throw new Error(`Timed out waiting for ${fn}\n` + this.console.slice(-20).join('\n'));
  }

  Reload(query) { return this.Goto(query); }

  async Close() { await this.context.close(); }

  // The game's state as its probe reports it.
  async State() {
    return JSON.parse(await this.Run(() => UTF8ToString(Module._HexscapeProbe())));
  }

  // Polls the state until `holds(state)`; fails with the last state and the page's log.
  async WaitFor(holds, ms = timeout) {
    const end = Date.now() + ms;
    let state = null;
    while (Date.now() < end) {
      state = await this.State();
      if (holds(state)) return state;
      await Sleep(50);
    }
    throw new Error(`Timed out waiting; last state ${JSON.stringify(state)}\n` +
                    this.console.slice(-20).join('\n'));
  }

  // Waits until the game stepped `count` more frames.
  async Frames(count) {
    const start = (await this.State()).frames;
    await this.WaitFor((state) => state.frames >= start + count);
  }

  // The page point of a place the probe reports (canvas pixels from the bottom left).
  async PagePoint(place) {
    const [width, height] = (await this.State()).screen;
    const viewport = this.page.viewportSize();
    return {x: place.screenX * viewport.width / width,
            y: (height - place.screenY) * viewport.height / height};
  }

  async Tap(place) {
    const {x, y} = await this.PagePoint(place);
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  // Touches the place and lets go after `ms` milliseconds.
  async Hold(place, ms) {
    const {x, y} = await this.PagePoint(place);
    const session = await this.context.newCDPSession(this.page);
    await session.send('Input.dispatchTouchEvent',
                       {type: 'touchStart', touchPoints: [{x, y, id: 1}]});
    await Sleep(ms);
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await session.detach();
  }

  // Two fingers on either side of `centre`, from `from` to `to` page pixels apart.
  async Pinch(centre, from, to, steps = 12) {
    const session = await this.context.newCDPSession(this.page);
    const points = (distance) => [{x: centre.x - distance / 2, y: centre.y, id: 1},
                                  {x: centre.x + distance / 2, y: centre.y, id: 2}];
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points(from)});
    for (let i = 1; i <= steps; ++i) {
      await Sleep(30);
      await session.send('Input.dispatchTouchEvent',
                         {type: 'touchMove', touchPoints: points(from + (to - from) * i / steps)});
    }
    await Sleep(30);
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await session.detach();
  }

  // Hides the page as a switch to another tab would (the browser's visibility notice).
  async Hide() {
    this.savesBefore = await this.Run(() => Module.hexscapeStorage.saves);
    await this.SetHidden(true);
  }

  // Shows the hidden page again, as a switch back to its tab would.
  Show() { return this.SetHidden(false); }

  SetHidden(hidden) {
    return this.Run((hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      Object.defineProperty(document, 'visibilityState',
                            {value: hidden ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // Waits until the browser's storage holds what the game wrote since Hide.
  async WaitForStorage() {
    const before = this.savesBefore || 0;
    await this.Until((saves) => {
      const state = Module.hexscapeStorage;
      return state.saves > saves && !state.busy && !state.pending;
    }, before);
  }

  // A PNG of the page, kept under build/web/shots; resolves with its bytes.
  async Screenshot(name) {
    fs.mkdirSync(shots, {recursive: true});
    return this.page.screenshot({path: path.join(shots, name)});
  }

  // Whether the screenshot around a place differs clearly from the sky at the page's left
  // edge (the colour the board stands on).
  async DiffersFromSky(png, place) {
    const [width, height] = (await this.State()).screen;
    return this.page.evaluate(async ({data, x, y, width, height}) => {
      const image = await createImageBitmap(
          await (await fetch(`data:image/png;base64,${data}`)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const scale = image.width / width;
      const mean = (cx, cy) => {
        const pixels = context.getImageData(Math.round(cx * scale) - 3,
                                            Math.round(cy * scale) - 3, 7, 7).data;
        const sum = [0, 0, 0];
        for (let i = 0; i < pixels.length; i += 4)
          for (let c = 0; c < 3; ++c) sum[c] += pixels[i + c];
        return sum.map((value) => value / (pixels.length / 4));
      };
      const sky = mean(8, height / 2);
      const here = mean(x, height - y);
      return Math.hypot(...sky.map((value, c) => value - here[c])) > 40;
    }, {data: png.toString('base64'), x: place.screenX, y: place.screenY, width, height});
  }
}

module.exports = {Page};
