// The peer of infer_bench: session creation and one run of the plain tiny test models with
// onnxruntime-node on the CPU, one thread. Run: NODE_PATH=<folder with onnxruntime-node> node bench/infer_ort_node.js
const ort = require('onnxruntime-node');
const data = require('path').join(__dirname, '..', 'packages', 'infer', 'tests', 'data');
async function timeit(label, n, fn) {
  await fn();
  const t0 = process.hrtime.bigint();
  for (let i = 0; i < n; ++i) await fn();
  const ms = Number(process.hrtime.bigint() - t0) / 1e6 / n;
  console.log(label.padEnd(28), ms.toFixed(3), 'ms');
}
(async () => {
  const opts = {executionProviders: ['cpu'], intraOpNumThreads: 1, interOpNumThreads: 1};
  await timeit('session two_inputs', 50, () => ort.InferenceSession.create(data + '/two_inputs.onnx', opts));
  await timeit('session sam_encoder', 50, () => ort.InferenceSession.create(data + '/sam/sam_encoder_vit_b.onnx', opts));
  await timeit('session sam_decoder', 50, () => ort.InferenceSession.create(data + '/sam/sam_decoder_vit_b.onnx', opts));
  const enc = await ort.InferenceSession.create(data + '/sam/sam_encoder_vit_b.onnx', opts);
  const x = new ort.Tensor('float32', new Float32Array(3 * 1024 * 1024), [1, 3, 1024, 1024]);
  await timeit('infer sam_encoder', 20, () => enc.run({x}));
  const dec = await ort.InferenceSession.create(data + '/sam/sam_decoder_vit_b.onnx', opts);
  const feeds = {
    image_embeddings: new ort.Tensor('float32', new Float32Array(256 * 64 * 64), [1, 256, 64, 64]),
    point_coords: new ort.Tensor('float32', new Float32Array([10, 20, 0, 0]), [1, 2, 2]),
    point_labels: new ort.Tensor('float32', new Float32Array([1, -1]), [1, 2]),
    mask_input: new ort.Tensor('float32', new Float32Array(256 * 256), [1, 1, 256, 256]),
    has_mask_input: new ort.Tensor('float32', new Float32Array([0]), [1]),
    orig_im_size: new ort.Tensor('float32', new Float32Array([48, 80]), [2]),
  };
  await timeit('infer sam_decoder', 50, () => dec.run(feeds));
})();
