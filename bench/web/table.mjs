// The figures' table, in the same columns as bench/run.sh's: benchmark, game, floor, ratio,
// goal, met.

export const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
export const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
export const ms = (v) => `${v < 100 ? v.toFixed(2) : v.toFixed(0)} ms`;

export function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

export function percentile(values, p) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)];
}

/// One row. GAME and FLOOR are numbers shown through SHOW (FLOOR may be null); MET is a boolean.
export function row(name, game, floor, show, goal, met, ratioDigits = 2) {
  const ratio = floor ? (game / floor).toFixed(ratioDigits) : '-';
  return {
    name,
    game: show(game),
    floor: floor === null ? '-' : show(floor),
    ratio,
    goal,
    met: met ? 'ok' : 'NO'
  };
}

export function render(rows, notes) {
  const dashes = (n) => '-'.repeat(n);
  const lines = [
    `| ${'benchmark'.padEnd(44)} | ${'game'.padStart(14)} | ${'floor'.padStart(14)} | ` +
        `${'ratio'.padStart(7)} | ${'goal'.padEnd(22)} | ${'met'.padEnd(4)} |`,
    `|${dashes(46)}|${dashes(15)}:|${dashes(15)}:|${dashes(8)}:|${dashes(24)}|${dashes(6)}|`,
  ];
  for (const r of rows) {
    lines.push(
        `| ${r.name.padEnd(44)} | ${r.game.padStart(14)} | ${r.floor.padStart(14)} | ` +
        `${r.ratio.padStart(7)} | ${r.goal.padEnd(22)} | ${r.met.padEnd(4)} |`);
  }
  lines.push('');
  for (const n of notes) lines.push(`- ${n}`);
  return lines.join('\n') + '\n';
}
