// SPDX-License-Identifier: MIT
// Writes the outer rings of Natural Earth's country borders (world-atlas, TopoJSON) as
// outlines in surface pixels, one ring a line: "<country id>\t<country name>\t<x y ...>".
// Longitude and latitude go to pixels by an equirectangular projection with y down,
// `pixelsPerDegree` pixels to the degree, snapped to multiples of 1/64 so that a float
// holds every coordinate exactly; repeated points and the closing point are dropped.
// A ring that crosses the antimeridian is kept in one piece: where a step between
// neighbours would jump by more than half the globe, the longitudes that follow are moved
// by a full turn, so the ring reaches past x = 0 or 360 degrees. Holes are left out,
// since a shape is one outline.
//   node outlines.mjs <countries-NNm.json> <pixels per degree> > outlines.txt
import { readFileSync } from "node:fs";
import { feature } from "topojson-client";

const [file, pixelsPerDegreeText] = process.argv.slice(2);
if (!file || !pixelsPerDegreeText) {
  console.error("usage: node outlines.mjs <countries.json> <pixels per degree>");
  process.exit(2);
}
const pixelsPerDegree = Number(pixelsPerDegreeText);
const topology = JSON.parse(readFileSync(file, "utf8"));
const countries = feature(topology, topology.objects.countries);

const snap = (value) => Math.round(value * 64) / 64;

// The ring in pixels, without repeated points and without its closing point.
function projectRing(ring) {
  const points = [];
  let turn = 0;
  let previous = null;
  for (const [longitude, latitude] of ring) {
    if (previous !== null && longitude + turn - previous > 180) turn -= 360;
    if (previous !== null && longitude + turn - previous < -180) turn += 360;
    previous = longitude + turn;
    const x = snap((previous + 180) * pixelsPerDegree);
    const y = snap((90 - latitude) * pixelsPerDegree);
    const last = points[points.length - 1];
    if (last && last[0] === x && last[1] === y) continue;
    points.push([x, y]);
  }
  while (points.length > 1 && points[0][0] === points[points.length - 1][0] &&
         points[0][1] === points[points.length - 1][1]) {
    points.pop();
  }
  return points;
}

const lines = [];
countries.features.forEach((country, index) => {
  const geometry = country.geometry;
  if (!geometry) return;
  const polygons = geometry.type === "Polygon" ? [geometry.coordinates]
                 : geometry.type === "MultiPolygon" ? geometry.coordinates : [];
  const id = country.id ?? `n${index}`;
  const name = (country.properties?.name ?? "").replace(/[\t\n]/g, " ");
  for (const polygon of polygons) {
    const ring = projectRing(polygon[0]);
    if (ring.length < 3) continue;
    lines.push(`${id}\t${name}\t${ring.map(([x, y]) => `${x} ${y}`).join(" ")}`);
  }
});
process.stdout.write(lines.join("\n") + "\n");
