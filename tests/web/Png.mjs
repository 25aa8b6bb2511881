// SPDX-License-Identifier: MIT
// Reads the PNG images chromium's screenshots give: 8 bits per channel, RGB or RGBA, not
// interlaced.
import { inflateSync } from 'node:zlib';

// The image's width, height and pixels as bytes red, green, blue, alpha, row by row.
export function DecodePng(bytes) {
  const buffer = Buffer.from(bytes);
  let width = 0, height = 0, colourType = 0;
  const data = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0 || (colourType !== 2 && colourType !== 6)) {
        throw new Error('only 8-bit RGB or RGBA PNG without interlace is read');
      }
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = colourType === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) Unfilter(raw, rows, y, stride, channels);
  const pixels = Buffer.alloc(width * height * 4);
  for (let k = 0; k < width * height; ++k) {
    for (let c = 0; c < 3; ++c) pixels[4 * k + c] = rows[channels * k + c];
    pixels[4 * k + 3] = channels === 4 ? rows[channels * k + 3] : 255;
  }
  return { width, height, pixels };
}

// Undoes row y's filter (none, sub, up, average, Paeth) from `raw` into `rows`.
function Unfilter(raw, rows, y, stride, channels) {
  const filter = raw[y * (stride + 1)];
  const source = y * (stride + 1) + 1;
  const row = y * stride;
  for (let x = 0; x < stride; ++x) {
    const left = x >= channels ? rows[row + x - channels] : 0;
    const up = y > 0 ? rows[row - stride + x] : 0;
    const upLeft = y > 0 && x >= channels ? rows[row - stride + x - channels] : 0;
    let predicted = 0;
    if (filter === 1) predicted = left;
    else if (filter === 2) predicted = up;
    else if (filter === 3) predicted = (left + up) >> 1;
    else if (filter === 4) {
      const p = left + up - upLeft;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
      predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    }
    rows[row + x] = (raw[source + x] + predicted) & 255;
  }
}
