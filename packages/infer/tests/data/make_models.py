#!/usr/bin/python3
"""Writes the tiny test models and their enciphered copies.

Run with the system Python (python3-onnx, python3-numpy, python3-cryptography):
    /usr/bin/python3 make_models.py <output folder>
The key is a test key only; real model files are enciphered with the key from the settings.
"""
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper
from cryptography.hazmat.primitives.ciphers.aead import ChaCha20Poly1305

TEST_KEY = bytes(range(32))
MAGIC = bytes.fromhex("5d1f0ac48e7b2931")


def encipher(plain: bytes, nonce: bytes) -> bytes:
    sealed = ChaCha20Poly1305(TEST_KEY).encrypt(nonce, plain, None)
    ciphertext, tag = sealed[:-16], sealed[-16:]
    return MAGIC + nonce + tag + ciphertext


def save(model, folder, name):
    onnx.checker.check_model(model)
    plain = model.SerializeToString()
    with open(os.path.join(folder, name + ".onnx"), "wb") as f:
        f.write(plain)
    with open(os.path.join(folder, name + ".eonnx"), "wb") as f:
        f.write(encipher(plain, bytes(range(100, 112))))


def value(name, shape):
    return helper.make_tensor_value_info(name, TensorProto.FLOAT, shape)


def two_inputs():
    # Outputs deliberately not in alphabetical order: "diff" then "sum".
    nodes = [helper.make_node("Sub", ["a", "b"], ["diff"]), helper.make_node("Add", ["a", "b"], ["sum"])]
    graph = helper.make_graph(nodes, "two_inputs", [value("a", [1, 4]), value("b", [1, 4])],
                              [value("diff", [1, 4]), value("sum", [1, 4])])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


def flat():
    # A one-dimensional input and output.
    offset = numpy_helper.from_array(np.array([1, 2, 3, 4], dtype=np.float32), "offset")
    graph = helper.make_graph([helper.make_node("Add", ["v", "offset"], ["w"])], "flat", [value("v", [4])],
                              [value("w", [4])], initializer=[offset])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


def resize_align_corners(rows, cols):
    # Bilinear resize with corners onto corners, the reference for the tensor resize.
    sizes = numpy_helper.from_array(np.array([1, 1, rows, cols], dtype=np.int64), "sizes")
    node = helper.make_node("Resize", ["x", "", "", "sizes"], ["y"], mode="linear",
                            coordinate_transformation_mode="align_corners")
    graph = helper.make_graph([node], "resize", [value("x", [1, 1, 5, 7])], [value("y", [1, 1, rows, cols])],
                              initializer=[sizes])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


def conv1x1(rng, name, out_ch, in_ch, scale=0.1):
    return numpy_helper.from_array((rng.standard_normal((out_ch, in_ch, 1, 1)) * scale).astype(np.float32), name)


def sam_encoder():
    # 16 x 16 mean pooling and a 1 x 1 convolution: 1 x 3 x 1024 x 1024 -> 1 x 256 x 64 x 64.
    rng = np.random.default_rng(7)
    nodes = [helper.make_node("AveragePool", ["x"], ["pooled"], kernel_shape=[16, 16], strides=[16, 16]),
             helper.make_node("Conv", ["pooled", "w"], ["image_embeddings"], kernel_shape=[1, 1])]
    graph = helper.make_graph(nodes, "sam_encoder", [value("x", [1, 3, 1024, 1024])],
                              [value("image_embeddings", [1, 256, 64, 64])], initializer=[conv1x1(rng, "w", 256, 3)])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


DECODER_H, DECODER_W = 48, 80


def sam_decoder(rows=None, cols=None):
    rows, cols = rows or DECODER_H, cols or DECODER_W
    # Uses every input; masks are the embeddings' four projections shifted by what the prompts add.
    rng = np.random.default_rng(11)
    i64 = lambda name, values: numpy_helper.from_array(np.array(values, dtype=np.int64), name)
    n = helper.make_node
    nodes = [
        n("Conv", ["image_embeddings", "we"], ["e"], kernel_shape=[1, 1]),
        n("Transpose", ["point_coords"], ["pc_t"], perm=[0, 2, 1]),
        n("Unsqueeze", ["pc_t", "axis3"], ["pc_u"]),
        n("GlobalAveragePool", ["pc_u"], ["pc_g"]),
        n("Conv", ["pc_g", "wp"], ["pc_c"], kernel_shape=[1, 1]),
        n("Unsqueeze", ["point_labels", "axis1"], ["pl_u1"]),
        n("Unsqueeze", ["pl_u1", "axis3"], ["pl_u2"]),
        n("GlobalAveragePool", ["pl_u2"], ["pl_g"]),
        n("Conv", ["pl_g", "wl"], ["pl_c"], kernel_shape=[1, 1]),
        n("GlobalAveragePool", ["mask_input"], ["m_g"]),
        n("Conv", ["m_g", "wm"], ["m_c"], kernel_shape=[1, 1]),
        n("Reshape", ["has_mask_input", "shape1111"], ["h_r"]),
        n("Conv", ["h_r", "wh"], ["h_c"], kernel_shape=[1, 1]),
        n("Reshape", ["orig_im_size", "shape1211"], ["o_r"]),
        n("Conv", ["o_r", "wo"], ["o_c"], kernel_shape=[1, 1]),
        n("Add", ["pc_c", "pl_c"], ["s1"]),
        n("Add", ["s1", "m_c"], ["s2"]),
        n("Add", ["s2", "h_c"], ["s3"]),
        n("Add", ["s3", "o_c"], ["s"]),
        n("Resize", ["s", "", "", "size64"], ["s_up"], mode="nearest"),
        n("Add", ["e", "s_up"], ["t"]),
        n("Resize", ["t", "", "", "size_hw"], ["masks"], mode="linear", coordinate_transformation_mode="align_corners"),
        n("Resize", ["t", "", "", "size256"], ["low_res_masks"], mode="linear",
          coordinate_transformation_mode="align_corners"),
        n("GlobalAveragePool", ["t"], ["t_g"]),
        n("Reshape", ["t_g", "shape14"], ["iou_predictions"]),
    ]
    inits = [conv1x1(rng, "we", 4, 256, 0.2), conv1x1(rng, "wp", 4, 2, 0.001), conv1x1(rng, "wl", 4, 1),
             conv1x1(rng, "wm", 4, 1), conv1x1(rng, "wh", 4, 1), conv1x1(rng, "wo", 4, 2, 0.0001),
             i64("axis1", [1]), i64("axis3", [3]), i64("shape1111", [1, 1, 1, 1]), i64("shape1211", [1, 2, 1, 1]),
             i64("shape14", [1, 4]), i64("size64", [1, 4, 64, 64]), i64("size_hw", [1, 4, rows, cols]),
             i64("size256", [1, 4, 256, 256])]
    inputs = [value("image_embeddings", [1, 256, 64, 64]), value("point_coords", [1, "N", 2]),
              value("point_labels", [1, "N"]), value("mask_input", [1, 1, 256, 256]), value("has_mask_input", [1]),
              value("orig_im_size", [2])]
    outputs = [value("masks", [1, 4, rows, cols]), value("iou_predictions", [1, 4]),
               value("low_res_masks", [1, 4, 256, 256])]
    graph = helper.make_graph(nodes, "sam_decoder", inputs, outputs, initializer=inits)
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    save(two_inputs(), out, "two_inputs")
    save(resize_align_corners(11, 9), out, "resize")
    save(flat(), out, "flat")
    os.makedirs(os.path.join(out, "sam"), exist_ok=True)
    save(sam_encoder(), os.path.join(out, "sam"), "sam_encoder_vit_b")
    save(sam_decoder(), os.path.join(out, "sam"), "sam_decoder_vit_b")
    # The decoder for the whole-layer overview of the 212 x 212 orthophoto of the shared data.
    os.makedirs(os.path.join(out, "ortho212", "sam"), exist_ok=True)
    save(sam_decoder(212, 212), os.path.join(out, "ortho212", "sam"), "sam_decoder_vit_b")
    with open(os.path.join(out, "not_a_model.eonnx"), "wb") as f:
        f.write(encipher(b"this is not an ONNX model", bytes(12)))
    with open(os.path.join(out, "one_byte.eonnx"), "wb") as f:
        f.write(encipher(b"A", bytes(12)))
