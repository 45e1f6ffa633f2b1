// Writes the WebAssembly module that a JavaScript file carries as a base64 data URL.
// usage: node wasm-from-js.js <input.js> <output.wasm>
'use strict';
const fs = require('fs');
const [input, output] = process.argv.slice(2);
const text = fs.readFileSync(input, 'latin1');
const found = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(text);
if (!found) {
    console.error(`no embedded module in ${input}`);
    process.exit(1);
}
fs.writeFileSync(output, Buffer.from(found[1], 'base64'));
