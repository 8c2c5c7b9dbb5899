// Reads a TaskData ZIP with the isoxml package and checks every attribute of TASKDATA.XML against
// the package's attribute tables (type, required, minimum, maximum, fraction digits). Prints one
// JSON object: {warnings: [...], problems: [...], elements: n, version, gridCells, zones: [{code, rates}]}.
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
  }));
})().catch(e => { console.log(JSON.stringify({ error: String(e) })); process.exit(1); });
