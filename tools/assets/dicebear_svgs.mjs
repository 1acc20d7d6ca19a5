// Writes avatar_<n>.svg for n = 1..count into outDir, drawn by the DiceBear
// "notionists" style with a fixed seed per n, so reruns give the same faces.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [npmDir, outDir, countText] = process.argv.slice(2);
const load = (p) => import(pathToFileURL(join(npmDir, 'node_modules', p, 'lib', 'index.js')).href);
const { createAvatar } = await load('@dicebear/core');
const notionists = await load('@dicebear/notionists');

// Soft backgrounds of our own choosing; the drawings are black line art.
const backgrounds = ['f3d9c6', 'cfe3f5', 'd8ecd2', 'f6e7a8', 'e4d6f0', 'f5cfd6', 'd2ecec', 'ece3d3', 'dde1ea', 'fbe0c4'];

mkdirSync(outDir, { recursive: true });
const count = Number(countText || 100);
for (let n = 1; n <= count; n++) {
  const svg = createAvatar(notionists, {
    seed: `xihei-face-${n}`,
    size: 256,
    backgroundColor: [backgrounds[(n * 7) % backgrounds.length]],
    backgroundType: ['solid'],
  }).toString();
  writeFileSync(join(outDir, `avatar_${n}.svg`), svg);
}
