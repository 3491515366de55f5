// The phone the figures play on: Debian's Chromium, headless, in a 390x844 portrait context at
// device pixel ratio 3 with touch, and the game's buttons as points on its canvas.
import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';

export const chromiumPath = '/usr/lib/chromium/chromium';
export const phone = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true
};

/// A headless Chromium. EXTRA: more command-line switches.
export function launch(extra = []) {
  return chromium.launch({executablePath: chromiumPath, headless: true, args: extra});
}

/// A fresh context (empty cache, storage and service workers) in the phone's shape.
export function phoneContext(browser) { return browser.newContext(phone); }

/// Resolves once the page has drawn its title screen (or its first complete frame).
export function waitReady(page, timeout = 30000) {
  return page.waitForFunction(
      () => document.documentElement.dataset.ready === 'true', null, {timeout, polling: 'raf'});
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The content area as src/app/config.cpp and Viewport::fit make it for a canvas of W x H pixels.
export function contentArea(w, h) {
  const r = h / w;
  const cw = r > 1.5 ? 800 : Math.min(900, Math.ceil(1200 / r));
  const ch = r < 1.5 ? 1200 : Math.ceil(800 * r);
  const scale = Math.min(w / cw, h / ch);
  return {w: cw, h: ch, scale, offsetX: (w - cw * scale) / 2, offsetY: (h - ch * scale) / 2};
}

/// Button points in content units for a content area of W x H, read from tests/e2e/layout.cmake
/// (in tenths of a unit over w = W*10 and h = H*10), and each question's right answer.
export function layout(repoRoot, w, h) {
  const text = fs.readFileSync(path.join(repoRoot, 'tests/e2e/layout.cmake'), 'utf8');
  const points = {};
  const evalTenths = (expr, k) =>
      Function(`"use strict"; return (${
          expr.replace(/\bw\b/g, w * 10).replace(/\bh\b/g, h * 10).replace(/\$\{k\}/g, k)});`)() /
      10;
  for (const m of text.matchAll(/^\s*_point\((\w+?)(\$\{k\})? "([^"]+)" "([^"]+)"\)/gm)) {
    const [, name, each, x, y] = m;
    for (const k of each ? [1, 2, 3, 4] : [0]) {
      points[each ? name + k : name] = {x: evalTenths(x, k), y: evalTenths(y, k)};
    }
  }
  for (const want of ['START', 'NEXT', 'ANSWER1', 'ANSWER4']) {
    if (!points[want]) throw new Error(`layout.cmake: no point ${want}`);
  }
  const bank = JSON.parse(fs.readFileSync(path.join(repoRoot, 'assets/questions.json'), 'utf8'));
  const right = bank.map((q) => points['ANSWER' + q.rightAnswer]);
  return {points, right};
}

/// The game's canvas as a mapping from content units to CSS pixels, with the layout's points.
export async function board(page, repoRoot) {
  const c = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, cssW: r.width, w: canvas.width, h: canvas.height};
  });
  const area = contentArea(c.w, c.h);
  const dpr = c.w / c.cssW;
  const {points, right} = layout(repoRoot, area.w, area.h);
  const css = (p) => ({
    x: c.left + (area.offsetX + p.x * area.scale) / dpr,
    y: c.top + (area.offsetY + p.y * area.scale) / dpr
  });
  return {
    area,
    canvas: c,
    tap: (p) => {
      const q = css(p);
      return page.touchscreen.tap(q.x, q.y);
    },
    points,
    right,
  };
}

/// An init script counting requestAnimationFrame callbacks run (window.__rafCalls).
export const countFrames = () => {
  window.__rafCalls = 0;
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    ++window.__rafCalls;
    cb(t);
  });
};

/// An init script noting when the page declares itself ready: window.__readyAt, ms after
/// navigation start, and window.__readyWall, the same as wall-clock ms; and when the title is
/// first on the screen, window.__titleAt and window.__titleWall: the game's page says so with
/// data-title (painted by the page itself before its code runs, or by the game), the plain page
/// with data-ready.
export const noteReady = () => {
  new MutationObserver((changes, observer) => {
    const now = performance.now(), root = document.documentElement;
    if ((root.dataset.title || root.dataset.ready === 'true') && window.__titleAt === undefined) {
      window.__titleAt = now;
      window.__titleWall = performance.timeOrigin + now;
    }
    if (root.dataset.ready === 'true' && window.__readyAt === undefined) {
      window.__readyAt = now;
      window.__readyWall = performance.timeOrigin + now;
      observer.disconnect();
    }
  }).observe(document, {attributes: true, attributeFilter: ['data-ready', 'data-title'],
                        subtree: true});
};
