// Reads a TaskData ZIP with the isoxml package and checks every attribute of TASKDATA.XML against
// the package's attribute tables (type, required, minimum, maximum, fraction digits). Prints one
// JSON object: {warnings: [...], problems: [...], elements: n, version, gridCells, zones: [{code, rates}],
// treated: {cells, area, amount, outside}}: the grid cells with a rate above 0, their square metres
// and what they get (rate x area in the rates' units per m²), and how many of them have their
// centre outside the partfield's boundary polygons or inside one of their holes (by more than 1 cm).
'use strict';
const fs = require('fs');
const path = require('path');
const { ISOXMLManager } = require('isoxml');
const { XMLParser } = require('fast-xml-parser');

const base = path.join(path.dirname(require.resolve('isoxml')), 'baseEntities');
const constants = require(path.join(base, 'constants.js'));
const classOfTag = {};
for (const [name, tag] of Object.entries(constants.TAGS)) classOfTag[tag] = name;

// The tables are module constants of the generated entity files.
const tables = {};
function tableOf(tag) {
  if (tag in tables) return tables[tag];
  const file = path.join(base, `${classOfTag[tag]}.js`);
  let table = null;
  if (classOfTag[tag] && fs.existsSync(file)) {
    const source = fs.readFileSync(file, 'utf8');
    const match = source.match(/const ATTRIBUTES = (\{[\s\S]*?\n\});/);
    if (match) table = eval(`(${match[1]})`);
  }
  return (tables[tag] = table);
}

function checkElement(tag, attrs, problems) {
  const table = tableOf(tag);
  if (!table) { problems.push(`${tag}: no attribute table`); return; }
  for (const [key, spec] of Object.entries(table)) {
    if (!spec.isOptional && !(key in attrs)) problems.push(`${tag}.${key} (${spec.name}) missing`);
  }
  for (const [key, value] of Object.entries(attrs)) {
    const spec = table[key];
    if (!spec) { problems.push(`${tag}.${key} unknown`); continue; }
    const numeric = /decimal|double|long|int|short|byte/i.test(spec.type);
    if (numeric) {
      if (!/^-?\d+(\.\d+)?([eE][-+]?\d+)?$/.test(value)) { problems.push(`${tag}.${key}="${value}" not a number`); continue; }
      const v = Number(value);
      if (spec.minValue !== undefined && v < spec.minValue) problems.push(`${tag}.${key}=${value} < ${spec.minValue}`);
      if (spec.maxValue !== undefined && v > spec.maxValue) problems.push(`${tag}.${key}=${value} > ${spec.maxValue}`);
      if (/unsigned|integer|long|int|short|byte/i.test(spec.type) && !/^-?\d+$/.test(value))
        problems.push(`${tag}.${key}="${value}" not an integer`);
      if (spec.fractionDigits !== undefined) {
        const digits = (value.split('.')[1] || '').replace(/[eE].*/, '').length;
        if (digits > spec.fractionDigits) problems.push(`${tag}.${key}="${value}" has ${digits} > ${spec.fractionDigits} fraction digits`);
      }
    } else if (spec.type === 'xs:string') {
      if (spec.maxLength !== undefined && [...value].length > spec.maxLength)
        problems.push(`${tag}.${key} longer than ${spec.maxLength}`);
    } else if (spec.type === 'xs:hexBinary') {
      if (!/^[0-9A-F]*$/.test(value)) problems.push(`${tag}.${key}="${value}" not upper-case hex`);
    }
  }
}

function walk(node, tag, problems, counter) {
  if (Array.isArray(node)) { node.forEach(n => walk(n, tag, problems, counter)); return; }
  if (typeof node !== 'object' || node === null) return;
  const attrs = {};
  for (const [k, v] of Object.entries(node)) if (k.startsWith('@_')) attrs[k.slice(2)] = String(v);
  if (tag !== 'ISO11783_TaskData') { checkElement(tag, attrs, problems); counter.n++; }
  for (const [k, v] of Object.entries(node)) if (!k.startsWith('@_') && k !== '#text') walk(v, k, problems, counter);
}

// Whether a point lies inside a ring of [east, north] points (even-odd rule).
function inRing(ring, east, north) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if ((yi > north) !== (yj > north) && east < ((xj - xi) * (north - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Metres from a point to the nearest edge of the rings (locally flat: degrees scaled at the point).
function edgeDistance(rings, east, north) {
  const my = Math.PI / 180 * 6371008.8, mx = my * Math.cos(north * Math.PI / 180);
  let best = Infinity;
  for (const ring of rings)
    for (let i = 0, j = ring.points.length - 1; i < ring.points.length; j = i++) {
      const ax = (ring.points[j][0] - east) * mx, ay = (ring.points[j][1] - north) * my;
      const bx = (ring.points[i][0] - east) * mx, by = (ring.points[i][1] - north) * my;
      const dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
      const t = l2 > 0 ? Math.max(0, Math.min(1, -(ax * dx + ay * dy) / l2)) : 0;
      best = Math.min(best, Math.hypot(ax + t * dx, ay + t * dy));
    }
  return best;
}

function treatedCells(manager, task, grid, zones) {
  if (!grid || !grid.binaryData) return null;
  const a = grid.attributes;
  const polygons = [];
  for (const field of manager.rootElement.attributes.Partfield || [])
    for (const polygon of field.attributes.PolygonnonTreatmentZoneonly || []) {
      // The package keeps enumerations as their texts ("1": a boundary, "2" for an interior ring).
      if (String(polygon.attributes.PolygonType) !== '1') continue;
      const rings = (polygon.attributes.LineString || []).map(line => ({
        hole: String(line.attributes.LineStringType) === '2',
        points: (line.attributes.Point || []).map(p => [Number(p.attributes.PointEast), Number(p.attributes.PointNorth)]),
      }));
      polygons.push(rings);
    }
  const onField = (east, north) => polygons.some(rings =>
    rings.some(r => !r.hole && inRing(r.points, east, north)) && !rings.some(r => r.hole && inRing(r.points, east, north)));
  const rateOf = {};
  for (const zone of zones) rateOf[zone.code] = zone.rates.length ? Number(zone.rates[0]) : 0;
  const north0 = Number(a.GridMinimumNorthPosition), east0 = Number(a.GridMinimumEastPosition);
  const dn = Number(a.GridCellNorthSize), de = Number(a.GridCellEastSize);
  const columns = Number(a.GridMaximumColumn), rows = Number(a.GridMaximumRow);
  // A centre on the edge itself is on the field: the file's coordinates are rounded to 1e-9 degrees.
  const offField = (east, north) => !onField(east, north) && polygons.every(rings => edgeDistance(rings, east, north) > 0.01);
  let cells = 0, outside = 0, area = 0, amount = 0;
  for (let r = 0; r < rows; ++r) {
    const north = north0 + (r + 0.5) * dn;
    // Square metres of a cell on the WGS 84 sphere of the mean radius.
    const cellArea = (dn * Math.PI / 180 * 6371008.8) * (de * Math.PI / 180 * 6371008.8 * Math.cos(north * Math.PI / 180));
    for (let c = 0; c < columns; ++c) {
      const rate = rateOf[grid.binaryData[r * columns + c]] || 0;
      if (!(rate > 0)) continue;
      ++cells;
      area += cellArea;
      amount += rate * cellArea;
      if (offField(east0 + (c + 0.5) * de, north)) ++outside;
    }
  }
  return { cells, area, amount, outside };
}

(async () => {
  const zip = fs.readFileSync(process.argv[2]);
  const manager = new ISOXMLManager();
  await manager.parseISOXMLFile(new Uint8Array(zip), 'application/zip');
  const xml = await manager.getParsedFile('TASKDATA.XML', false);
  const parser = new XMLParser({ ignoreAttributes: false, parseAttributeValue: false, isArray: () => true });
  const doc = parser.parse(xml);
  const problems = [];
  const counter = { n: 0 };
  walk(doc.ISO11783_TaskData, 'ISO11783_TaskData', problems, counter);
  const tasks = manager.rootElement.attributes.Task || [];
  const grid = tasks.length && tasks[0].attributes.Grid ? tasks[0].attributes.Grid[0] : null;
  // The treatment zones of the first task with the values of their process data variables.
  const zones = (tasks.length && tasks[0].attributes.TreatmentZone ? tasks[0].attributes.TreatmentZone : []).map(zone => ({
    code: zone.attributes.TreatmentZoneCode,
    rates: (zone.attributes.ProcessDataVariable || []).map(variable => variable.attributes.ProcessDataValue),
  }));
  console.log(JSON.stringify({
    warnings: manager.getWarnings(),
    problems,
    elements: counter.n,
    version: manager.options.version,
    gridCells: grid && grid.binaryData ? grid.binaryData.length : -1,
    zones,
    treated: treatedCells(manager, tasks[0], grid, zones),
  }));
})().catch(e => { console.log(JSON.stringify({ error: String(e) })); process.exit(1); });
