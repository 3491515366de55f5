// A stand-in speech server on a Unix socket in a fresh folder: it answers the desktop game's
// speech client as speech-dispatcher does and records what it is asked to say.
import {mkdtemp, rm} from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

/// Starts the server. Returns its address (for SPEECHD_ADDRESS), what it heard so far (each
/// spoken text, and whether it cut off what came before: a CANCEL since the last one), and
/// close().
export async function startSpeechServer() {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'zorelle-speech-'));
  const socket = path.join(dir, 'speechd.sock');
  const heard = [];
  const clients = new Set();
  const server = net.createServer((client) => {
    clients.add(client);
    client.on('close', () => clients.delete(client));
    client.on('error', () => {});
    let input = '', message = null, cancelled = false;
    const reply = (text) => client.write(text);
    client.on('data', (chunk) => {
      input += chunk.toString('utf8');
      for (let eol = input.indexOf('\r\n'); eol >= 0; eol = input.indexOf('\r\n')) {
        let line = input.slice(0, eol);
        input = input.slice(eol + 2);
        if (message !== null) {
          if (line === '.') {
            heard.push({text: message.join('\n'), interrupting: cancelled});
            message = null;
            cancelled = false;
            reply('225-1\r\n225 OK MESSAGE QUEUED\r\n');
          } else {
            if (line.startsWith('..')) line = line.slice(1);
            message.push(line);
          }
          continue;
        }
        const command = line.toUpperCase();
        if (command === 'SPEAK') {
          message = [];
          reply('230 OK RECEIVING DATA\r\n');
          continue;
        }
        // The client sets the message's priority between its CANCEL and its SPEAK.
        if (command.startsWith('CANCEL')) {
          cancelled = true;
          reply('210 OK CANCELED\r\n');
        } else if (command.startsWith('QUIT')) reply('231 HAPPY HACKING\r\n');
        else if (command.startsWith('HISTORY GET CLIENT_ID')) reply('245-1\r\n245 OK CLIENT ID SENT\r\n');
        else reply('208 OK\r\n');
      }
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(socket, resolve);
  });
  return {
    address: `unix_socket:${socket}`,
    heard,
    async close() {
      for (const c of clients) c.destroy();
      await new Promise((resolve) => server.close(resolve));
      await rm(dir, {recursive: true, force: true});
    },
  };
}
