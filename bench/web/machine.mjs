// The cores a run may use and how busy they were: on a shared machine the load average is the
// whole machine's, so a figure taken on cores set aside for it also says how quiet those were.
import fs from 'node:fs';

/// The cores this process (and so every browser it starts) may run on, as the kernel lists
/// them ("12-14"), or 'all'.
export function cores() {
  const line = /^Cpus_allowed_list:\s*(.*)$/m.exec(fs.readFileSync('/proc/self/status', 'utf8'));
  return line ? line[1] : 'all';
}

// The numbers of a kernel list such as "4-11,13".
function numbers(list) {
  return list.split(',').flatMap((part) => {
    const [a, b = a] = part.split('-').map(Number);
    return Array.from({length: b - a + 1}, (_, i) => a + i);
  });
}

// Per core: [busy, total] clock ticks since boot, from /proc/stat.
function ticks() {
  const out = new Map();
  for (const line of fs.readFileSync('/proc/stat', 'utf8').split('\n')) {
    const m = /^cpu(\d+)\s+(.*)$/.exec(line);
    if (!m) continue;
    const t = m[2].trim().split(/\s+/).map(Number);
    const total = t.reduce((s, v) => s + v, 0), idle = t[3] + (t[4] || 0);
    out.set(Number(m[1]), [total - idle, total]);
  }
  return out;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// How busy this process's cores were over the next MS milliseconds, in per cent of their time
/// (other programs' work and any of ours that runs meanwhile).
export async function busy(ms = 1000) {
  const list = cores() === 'all' ? null : numbers(cores());
  const before = ticks();
  await sleep(ms);
  const after = ticks();
  let work = 0, all = 0;
  for (const [cpu, [b, t]] of after) {
    if (list && !list.includes(cpu)) continue;
    const [b0, t0] = before.get(cpu) || [b, t];
    work += b - b0;
    all += t - t0;
  }
  return all ? (100 * work) / all : 0;
}
