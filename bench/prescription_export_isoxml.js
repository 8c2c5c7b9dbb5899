// Peer of the TaskData benchmark: the isoxml package builds a grid of 1 m cells from the zones as
// GeoJSON and packs the TaskData archive. Prints the milliseconds of that work (start-up and
// reading the GeoJSON not counted). Usage: node prescription_export_isoxml.js <module dir> <zones.geojson>
'use strict';
const fs = require('fs');
const path = require('path');
const { ISOXMLManager, ExtendedGrid, createGridParamsGenerator } = require(path.join(process.argv[2], 'isoxml'));
const geoJSON = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
(async () => {
  const start = process.hrtime.bigint();
  const manager = new ISOXMLManager({ gridParamsGenerator: createGridParamsGenerator(1, 1) });
  const grid = ExtendedGrid.fromGeoJSON(geoJSON, ['rate'], manager);
  const zip = await manager.saveISOXML();
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  console.log(JSON.stringify({ ms, cells: grid.attributes.GridMaximumColumn * grid.attributes.GridMaximumRow, bytes: zip.length }));
})();
