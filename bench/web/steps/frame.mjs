// 5. The heaviest frame: the celebration screen 1000 ms after its entry, drawn again and again
// by the game's own painter from the commands it drew then, against the plain frame page
// drawing the same quads. Each sample is one frame and a one-pixel read that waits for the
// GPU (SwiftShader here), so the time includes the drawing itself.
import os from 'node:os';

import {busy, cores} from '../machine.mjs';
import {answerRight, board, checkPainter, keepFrameAfterRelease, keptFrameQuads, levelLines, recordFrames, timeKeptFrame} from '../game.mjs';
import {phoneContext, sleep, waitReady} from '../phone.mjs';
import {median, ms, percentile, row} from '../table.mjs';

export async function frame({browser, repo, gameServer, plainServer, batches, perBatch}) {
  const busyBefore = await busy(1000), load = os.loadavg()[0];
  const gameContext = await phoneContext(browser), plainContext = await phoneContext(browser);
  try {
    const game = await gameContext.newPage(), plain = await plainContext.newPage();
    const levels = levelLines(game);
    await game.goto(gameServer.url);
    await waitReady(game);
    await checkPainter(game);
    const b = await board(game, repo);
    await b.tap(b.points.START);
    await sleep(1500);
    await recordFrames(game);
    // The right answer opens the celebration at once; its next button's slide ends at 2 s,
    // after which nothing moves.
    await answerRight(game, b, 1, levels);
    await sleep(1000);
    const kept = await keepFrameAfterRelease(game, 1000);
    const job = await keptFrameQuads(game);
    await plain.goto(plainServer.url);
    await plain.evaluate((quads) => setup({quads}), job.quads);
    const gameTimes = [], plainTimes = [];
    // A few frames each first: texts rasterised again, textures made resident.
    await timeKeptFrame(game, 5);
    await plain.evaluate(() => time(5));
    for (let i = 0; i < batches; ++i) {
      gameTimes.push(...(await timeKeptFrame(game, perBatch)));
      plainTimes.push(...(await plain.evaluate((k) => time(k), perBatch)));
    }
    const gm = median(gameTimes), pm = median(plainTimes);
    const g95 = percentile(gameTimes, 95), p95 = percentile(plainTimes, 95);
    return {
      figures: {median: gm, p95: g95},
      rows: [
        row('5. celebration frame at 1000 ms, median', gm, pm, ms, '<= 0.60 x plain',
            gm <= 0.6 * pm),
        row('5. celebration frame at 1000 ms, p95', g95, p95, ms, '<= 0.60 x plain',
            g95 <= 0.6 * p95),
      ],
      notes:
          [`frame: the frame drawn ${Math.round(kept.offset)} ms after the answer's release, ` +
           `${kept.count} commands (${job.kinds.image} images, ${job.kinds.text} texts, ` +
           `${job.kinds.rect} rounded rectangles), ${batches * perBatch} samples a side in ` +
           `batches of ${perBatch} taking turns, at ${b.canvas.w}x${b.canvas.h} px; the plain ` +
           'page draws the texts and the panel from textures of their drawn size; on cores ' +
           `${cores()}, ${busyBefore.toFixed(0)} % busy in the second before; load average ` +
           `${load.toFixed(1)} at the start, ${os.loadavg()[0].toFixed(1)} at the end`],
    };
  } finally {
    await gameContext.close();
    await plainContext.close();
  }
}
