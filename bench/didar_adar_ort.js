// The magic tool's network alone in onnxruntime-node: four batches of 15,625 cells of 3 x 32 x 32
// (the values of BM_NetworkBatches), run `repeats` times; prints cells per second.
// usage: NODE_PATH=<folder holding onnxruntime-node> node didar_adar_ort.js <model.onnx> [repeats]
const ort = require('onnxruntime-node');

async function main() {
    const [modelPath, repeatsText] = process.argv.slice(2);
    const repeats = Number(repeatsText || 3);
    const session = await ort.InferenceSession.create(modelPath, {executionProviders: ['cpu']});
    const batch = 15625, s = 32;
    const values = new Float32Array(batch * 3 * s * s);
    for (let i = 0; i < values.length; ++i)
        values[i] = (i % 251) / 255;
    const input = new ort.Tensor('float32', values, [batch, 3, s, s]);
    await session.run({input});  // warm-up
    const start = process.hrtime.bigint();
    for (let r = 0; r < repeats; ++r)
        for (let b = 0; b < 4; ++b)
            await session.run({input});
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    console.log(JSON.stringify({cellsPerSecond: 4 * batch * repeats / seconds, seconds}));
}
main().catch((error) => { console.error(String(error)); process.exit(1); });
