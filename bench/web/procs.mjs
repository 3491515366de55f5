// The browser's processes as Linux shows them: each one's kind (--type=...) and resident size.
import fs from 'node:fs';

function read(pid, file) {
  try {
    return fs.readFileSync(`/proc/${pid}/${file}`, 'utf8');
  } catch {
    return null;  // gone meanwhile
  }
}

function all() {
  const out = [];
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = read(name, 'stat'), cmd = read(name, 'cmdline'), status = read(name, 'status');
    if (!stat || !cmd || !status) continue;
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    // Chromium rewrites its children's command lines into one string: read switches by text.
    const args = cmd.split(/[\0 ]/);
    const type = (args.find((a) => a.startsWith('--type=')) || '--type=browser').slice(7) +
        (args.includes('--top-chrome-webui') ? '-ui' : '');
    const rss = Number((/VmRSS:\s+(\d+)/.exec(status) || [0, 0])[1]) * 1024;
    out.push({pid: Number(name), ppid, args, type, rss});
  }
  return out;
}

/// The processes of the browser whose main process was started with the switch MARKER: its
/// main process and every descendant, as {pid, type, rss (bytes)}; type is Chromium's
/// --type (browser for the main process; renderer-ui for the browser's own pages).
export function browserProcesses(marker) {
  const procs = all();
  const main = procs.find((p) => p.type === 'browser' && p.args.includes(marker));
  if (!main) return [];
  const tree = [main];
  for (let grew = true; grew;) {
    grew = false;
    for (const p of procs) {
      if (!tree.includes(p) && tree.some((t) => t.pid === p.ppid)) {
        tree.push(p);
        grew = true;
      }
    }
  }
  return tree.map(({pid, type, rss}) => ({pid, type, rss}));
}
