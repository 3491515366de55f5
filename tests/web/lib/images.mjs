// Pictures as pixels: decoding PNGs, comparing two of the same size, and reading a region's
// colour.
import {PNG} from 'pngjs';

/// {width, height, data} (RGBA, 8 bits) of a PNG's bytes.
export function decode(bytes) {
  const png = PNG.sync.read(bytes);
  return {width: png.width, height: png.height, data: png.data};
}

export function encode({width, height, data}) {
  const png = new PNG({width, height});
  data.copy(png.data);
  return PNG.sync.write(png);
}

/// How far apart two pictures of one size are: the mean absolute difference per colour channel
/// (0 to 255, alpha ignored), the share of pixels whose largest channel difference is over
/// `over`, and a picture of where they differ (grey copy of a, differing pixels in magenta).
export function difference(a, b, over = 48) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  const n = a.width * a.height;
  const map = Buffer.alloc(n * 4);
  let sum = 0, far = 0;
  for (let i = 0; i < n * 4; i += 4) {
    const dr = Math.abs(a.data[i] - b.data[i]);
    const dg = Math.abs(a.data[i + 1] - b.data[i + 1]);
    const db = Math.abs(a.data[i + 2] - b.data[i + 2]);
    sum += dr + dg + db;
    const grey = (a.data[i] + a.data[i + 1] + a.data[i + 2]) / 12;
    if (Math.max(dr, dg, db) > over) {
      far++;
      map[i] = 255, map[i + 1] = 0, map[i + 2] = 255;
    } else {
      map[i] = map[i + 1] = map[i + 2] = grey;
    }
    map[i + 3] = 255;
  }
  return {mean: sum / (n * 3), share: far / n, map: {width: a.width, height: a.height, data: map}};
}

/// The mean colour [r, g, b] of a rectangle of a picture, in pixels.
export function meanColour(img, x0, y0, w, h) {
  const sum = [0, 0, 0];
  for (let y = Math.round(y0); y < Math.round(y0 + h); y++) {
    for (let x = Math.round(x0); x < Math.round(x0 + w); x++) {
      const i = (y * img.width + x) * 4;
      for (let c = 0; c < 3; c++) sum[c] += img.data[i + c];
    }
  }
  const n = Math.round(w) * Math.round(h);
  return sum.map((s) => s / n);
}

/// The share of pixels of a rectangle that differ (largest channel over `over`) between two
/// pictures.
export function changed(a, b, x0, y0, w, h, over = 48) {
  let far = 0, n = 0;
  for (let y = Math.round(y0); y < Math.round(y0 + h); y++) {
    for (let x = Math.round(x0); x < Math.round(x0 + w); x++) {
      const i = (y * a.width + x) * 4;
      n++;
      if (Math.max(
              Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]),
              Math.abs(a.data[i + 2] - b.data[i + 2])) > over) {
        far++;
      }
    }
  }
  return far / n;
}

/// The largest difference of mean colour over the size x size blocks of two pictures of one size
/// (0 to 255, the largest channel's), and the block's top left corner in pixels. Edges drawn a
/// little differently average out over a block; a thing missing or moved does not.
export function blockDifference(a, b, size = 32) {
  let worst = {value: 0, x: 0, y: 0};
  for (let by = 0; by + size <= a.height; by += size) {
    for (let bx = 0; bx + size <= a.width; bx += size) {
      const sum = [0, 0, 0];
      for (let y = by; y < by + size; y++) {
        for (let i = (y * a.width + bx) * 4, end = i + size * 4; i < end; i += 4) {
          sum[0] += a.data[i] - b.data[i];
          sum[1] += a.data[i + 1] - b.data[i + 1];
          sum[2] += a.data[i + 2] - b.data[i + 2];
        }
      }
      const value = Math.max(...sum.map(Math.abs)) / (size * size);
      if (value > worst.value) worst = {value, x: bx, y: by};
    }
  }
  return worst;
}
